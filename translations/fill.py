#!/usr/bin/env python3
"""Puts the translations below, where all five languages stand side by
side, into the .ts files that lupdate has brought up to date with the
sources. A text's translation is the one here, so a change made here
reaches the .ts files; a text not listed here keeps what the .ts file has
(from Qt Linguist, say). Run by scripts/translations after lupdate; a text
missing in both stays unfinished, which the test suite reports."""
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ["de", "es", "fr", "pt_BR", "zh_CN"]

# source: (German, Spanish, French, Brazilian Portuguese, Simplified Chinese)
T = {
# The window
"RUN": ("START", "INICIAR", "LANCER", "INICIAR", "运行"),
"STOP": ("STOPP", "PARAR", "ARRÊT", "PARAR", "停止"),
"RESET": ("NEU", "REINICIAR", "RAZ", "REDEFINIR", "重置"),
"QUIT": ("ENDE", "SALIR", "QUITTER", "SAIR", "退出"),
"amplitude - frequency - phase": ("Amplitude - Frequenz - Phase", "amplitud - frecuencia - fase", "amplitude - fréquence - phase", "amplitude - frequência - fase", "振幅 - 频率 - 初相"),
"amplitude-frequency-phase": ("Amplitude-Frequenz-Phase", "amplitud-frecuencia-fase", "amplitude-fréquence-phase", "amplitude-frequência-fase", "振幅-频率-初相"),
"wave 1": ("Welle 1", "onda 1", "onde 1", "onda 1", "振动 1"),
"wave 2": ("Welle 2", "onda 2", "onde 2", "onda 2", "振动 2"),
"wave %1 amplitude": ("Amplitude von Schwingung %1", "amplitud de la oscilación %1", "amplitude de l'oscillation %1", "amplitude da oscilação %1", "振动 %1 的振幅"),
"wave %1 frequency": ("Frequenz von Schwingung %1", "frecuencia de la oscilación %1", "fréquence de l'oscillation %1", "frequência da oscilação %1", "振动 %1 的频率"),
"wave %1 phase": ("Nullphasenwinkel von Schwingung %1", "fase inicial de la oscilación %1", "phase à l'origine de l'oscillation %1", "fase inicial da oscilação %1", "振动 %1 的初相"),
"wave 1 phasor": ("Zeiger von Schwingung 1", "fasor de la oscilación 1", "vecteur de Fresnel de l'oscillation 1", "fasor da oscilação 1", "振动 1 的旋转矢量"),
"wave 2 phasor": ("Zeiger von Schwingung 2", "fasor de la oscilación 2", "vecteur de Fresnel de l'oscillation 2", "fasor da oscilação 2", "振动 2 的旋转矢量"),
"wave 1 against time": ("Schwingung 1 über der Zeit", "oscilación 1 en función del tiempo", "oscillation 1 en fonction du temps", "oscilação 1 em função do tempo", "振动 1 随时间变化的图像"),
"wave 2 against time": ("Schwingung 2 über der Zeit", "oscilación 2 en función del tiempo", "oscillation 2 en fonction du temps", "oscilação 2 em função do tempo", "振动 2 随时间变化的图像"),
"sum phasor": ("Summenzeiger", "fasor resultante", "vecteur somme", "fasor resultante", "合矢量"),
"sum against time": ("Summe über der Zeit", "suma en función del tiempo", "somme en fonction du temps", "soma em função do tempo", "合振动随时间变化的图像"),
"1 s": ("1 s", "1 s", "1 s", "1 s", "1 s"),
"common period T in seconds": ("gemeinsame Periodendauer T in Sekunden", "período común T en segundos", "période commune T en secondes", "período comum T em segundos", "公共周期 T（秒）"),
"cannot save %1: a field holds a number too large": ("%1 kann nicht gespeichert werden: ein Feld enthält eine zu große Zahl", "no se puede guardar %1: un campo contiene un número demasiado grande", "impossible d'enregistrer %1 : un champ contient un nombre trop grand", "não é possível salvar %1: um campo contém um número grande demais", "无法保存 %1：某个输入框中的数太大"),
"no common period": ("keine gemeinsame Periodendauer", "sin período común", "pas de période commune", "sem período comum", "没有公共周期"),
"Number too large": ("Zahl zu groß", "Número demasiado grande", "Nombre trop grand", "Número grande demais", "数值太大"),
# The web page's own
"The lesson has ended. This page may be closed.": ("Die Lektion ist beendet. Diese Seite kann geschlossen werden.", "La lección ha terminado. Puede cerrar esta página.", "La leçon est terminée. Cette page peut être fermée.", "A lição terminou. Esta página pode ser fechada.", "本课已结束。可以关闭此页面。"),
"the browser's storage": ("dem Speicher des Browsers", "el almacenamiento del navegador", "le stockage du navigateur", "o armazenamento do navegador", "浏览器的存储"),
"pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.": ("pace (das Tempo) erwartet max, 1, realtime oder eine Zahl von 0.01 bis 100, nicht '%1'.", "pace (la velocidad) admite max, 1, realtime o un número de 0.01 a 100, no '%1'.", "pace (la vitesse) accepte max, 1, realtime ou un nombre de 0.01 à 100, pas « %1 ».", "pace (a velocidade) aceita max, 1, realtime ou um número de 0.01 a 100, não '%1'.", "pace（速度）只接受 max、1、realtime 或 0.01 到 100 之间的数，而不是“%1”。"),
"%1 takes nothing, 1 or 0, not '%2'.": ("%1 erwartet 1, 0 oder gar keinen Wert, nicht '%2'.", "%1 admite 1, 0 o ningún valor, no '%2'.", "%1 accepte 1, 0 ou aucune valeur, pas « %2 ».", "%1 aceita 1, 0 ou nenhum valor, não '%2'.", "%1 只接受 1、0 或不带值，而不是“%2”。"),
"lang: '%1' is not one of the page's languages.": ("lang: '%1' ist keine der Sprachen der Seite.", "lang: '%1' no es uno de los idiomas de la página.", "lang : « %1 » n'est pas une des langues de la page.", "lang: '%1' não é um dos idiomas da página.", "lang：“%1”不是本页面的语言之一。"),
"cannot show the window: there is no display (set DISPLAY or WAYLAND_DISPLAY, or start with -platform offscreen)": ("das Fenster kann nicht gezeigt werden: es gibt keinen Bildschirm (DISPLAY oder WAYLAND_DISPLAY setzen oder mit -platform offscreen starten)", "no se puede mostrar la ventana: no hay pantalla (defina DISPLAY o WAYLAND_DISPLAY, o inicie con -platform offscreen)", "impossible d'afficher la fenêtre : il n'y a pas d'écran (définissez DISPLAY ou WAYLAND_DISPLAY, ou lancez avec -platform offscreen)", "não é possível mostrar a janela: não há tela (defina DISPLAY ou WAYLAND_DISPLAY, ou inicie com -platform offscreen)", "无法显示窗口：没有显示器（请设置 DISPLAY 或 WAYLAND_DISPLAY，或以 -platform offscreen 启动）"),
# The menu
"Run": ("Start", "Iniciar", "Lancer", "Iniciar", "运行"),
"Stop": ("Stopp", "Parar", "Arrêter", "Parar", "停止"),
"Reset": ("Neu", "Reiniciar", "Remettre à zéro", "Redefinir", "重置"),
"Pause": ("Pause", "Pausa", "Pause", "Pausar", "暂停"),
"Continue": ("Weiter", "Continuar", "Reprendre", "Continuar", "继续"),
"Step forward": ("Schritt vorwärts", "Avanzar un paso", "Avancer d'un pas", "Avançar um passo", "单步前进"),
"0.02 s of the paused run, step by step": ("0.02 s der angehaltenen Animation, Schritt für Schritt", "0.02 s de la animación en pausa, paso a paso", "0.02 s de l'animation en pause, pas à pas", "0.02 s da animação pausada, passo a passo", "暂停的运行前进 0.02 s，逐步绘制"),
"Go on from here at the chosen pace": ("Von hier an im gewählten Tempo weiter", "Continuar desde aquí a la velocidad elegida", "Reprendre d'ici à la vitesse choisie", "Continuar daqui na velocidade escolhida", "以所选速度从此处继续"),
"Hold the run between two steps": ("Die Animation zwischen zwei Schritten anhalten", "Pausar la animación entre dos pasos", "Mettre l'animation en pause entre deux pas", "Pausar a animação entre dois passos", "在两步之间暂停运行"),
"As fast as possible": ("So schnell wie möglich", "Lo más rápido posible", "Aussi vite que possible", "O mais rápido possível", "尽可能快"),
"Real time": ("Echtzeit", "Tiempo real", "Temps réel", "Tempo real", "实时"),
"Slow motion ×4": ("Zeitlupe ×4", "Cámara lenta ×4", "Ralenti ×4", "Câmera lenta ×4", "慢动作 ×4"),
"Slow motion ×10": ("Zeitlupe ×10", "Cámara lenta ×10", "Ralenti ×10", "Câmera lenta ×10", "慢动作 ×10"),
"%1 × real time": ("%1 × Echtzeit", "%1 × tiempo real", "%1 × temps réel", "%1 × tempo real", "%1 × 实时"),
"Sound is heard in paced runs only: choose Real time or Slow motion.": ("Ton gibt es nur in Echtzeit oder Zeitlupe: eines von beiden wählen.", "El sonido solo se oye en tiempo real o cámara lenta: elija uno de los dos.", "Le son s'entend uniquement en temps réel ou au ralenti : choisissez l'un des deux.", "O som só é ouvido em tempo real ou câmera lenta: escolha um dos dois.", "只有实时或慢动作运行时才有声音：请选择其一。"),
"No sound: %1.": ("Kein Ton: %1.", "Sin sonido: %1.", "Pas de son : %1.", "Sem som: %1.", "没有声音：%1。"),
"Hear the sum of the waves": ("Die Summe der Schwingungen hören", "Oír la suma de las oscilaciones", "Entendre la somme des oscillations", "Ouvir a soma das oscilações", "聆听合振动"),
"Sound (paced runs only)": ("Ton (nur Echtzeit oder Zeitlupe)", "Sonido (solo tiempo real o cámara lenta)", "Son (seulement en temps réel ou au ralenti)", "Som (só tempo real ou câmera lenta)", "声音（仅限实时或慢动作）"),
"Sound": ("Ton", "Sonido", "Son", "Som", "声音"),
"Sound (no output)": ("Ton (keine Ausgabe)", "Sonido (sin salida)", "Son (pas de sortie)", "Som (sem saída)", "声音（无输出）"),
"Envelope": ("Einhüllende", "Envolvente", "Enveloppe", "Envoltória", "包络线"),
"The length of the sum's phasor, ±, behind the sum against time, from the next RUN or RESET": ("Die Länge des Summenzeigers, ±, hinter der Summe über der Zeit, ab dem nächsten START oder NEU", "La longitud del fasor de la suma, ±, detrás de la suma en función del tiempo, desde el próximo INICIAR o REINICIAR", "La longueur du vecteur de Fresnel de la somme, ±, derrière la somme en fonction du temps, dès le prochain LANCER ou RAZ", "O comprimento do fasor da soma, ±, atrás da soma em função do tempo, a partir do próximo INICIAR ou REDEFINIR", "合振幅（合振动旋转矢量的长度），±，画在合振动随时间变化的曲线后面，从下一次运行或重置开始"),
"Measure": ("Messen", "Medir", "Mesurer", "Medir", "测量"),
"Two cursors, A and B, across the graphs against time: read the beat period off the graph, with the mouse or the keys of the sum's panel": ("Zwei Messlinien, A und B, über den Diagrammen über der Zeit: die Periodendauer der Schwebung am Graphen ablesen, mit der Maus oder den Tasten im Diagramm der Summe", "Dos cursores, A y B, sobre las gráficas en función del tiempo: medir el período de las pulsaciones en la gráfica, con el ratón o con las teclas del panel de la suma", "Deux curseurs, A et B, sur les graphiques en fonction du temps : mesurer la période des battements sur la courbe, à la souris ou avec les touches du graphique de la somme", "Dois cursores, A e B, sobre os gráficos em função do tempo: medir o período do batimento no gráfico, com o mouse ou com as teclas do painel da soma", "两条游标 A 和 B 横跨各随时间变化的图：用鼠标或合振动图中的按键，在图上量出拍的周期"),
"Fill the screen": ("Bildschirm füllen", "Llenar la pantalla", "Remplir l'écran", "Preencher a tela", "充满屏幕"),
"The whole window as large as the screen allows, for a projector; Ctrl++ and Ctrl+- make it larger or smaller, Ctrl+0 gives the design's size": ("Das ganze Fenster so groß, wie der Bildschirm erlaubt, für einen Beamer; Strg++ und Strg+- zoomen stufenweise, Strg+0 gibt die ursprüngliche Größe", "Toda la ventana tan grande como lo permita la pantalla, para un proyector; Ctrl++ y Ctrl+- amplían o reducen por pasos, Ctrl+0 vuelve al tamaño original", "Toute la fenêtre aussi grande que l'écran le permet, pour un vidéoprojecteur ; Ctrl++ et Ctrl+- zooment par paliers, Ctrl+0 rend la taille d'origine", "A janela inteira tão grande quanto a tela permitir, para um projetor; Ctrl++ e Ctrl+- ampliam ou reduzem em passos, Ctrl+0 volta ao tamanho original", "整个窗口在屏幕允许的范围内尽量放大，适合投影仪；Ctrl++ 和 Ctrl+- 逐级缩放，Ctrl+0 恢复原始大小"),
"Examples": ("Beispiele", "Ejemplos", "Exemples", "Exemplos", "示例"),
"Language": ("Sprache", "Idioma", "Langue", "Idioma", "语言"),
"As the desktop": ("Systemsprache", "Idioma del sistema", "Langue du système", "Idioma do sistema", "系统语言"),
"As the browser": ("Sprache des Browsers", "Idioma del navegador", "Langue du navigateur", "Idioma do navegador", "浏览器语言"),
"Save picture…": ("Bild speichern…", "Guardar imagen…", "Enregistrer l'image…", "Salvar imagem…", "保存图片…"),
"Save data…": ("Daten speichern…", "Guardar datos…", "Enregistrer les données…", "Salvar dados…", "保存数据…"),
"Quit": ("Beenden", "Salir", "Quitter", "Sair", "退出"),
# Examples
"Beats": ("Schwebung", "Pulsaciones", "Battements", "Batimentos", "拍现象"),
"Close frequencies: the sum swells and falls silent every 5 s, a beat frequency of 0.2 Hz.": ("Nahe beieinander liegende Frequenzen: die Summe schwillt alle 5 s an und verstummt, Schwebungsfrequenz 0.2 Hz.", "Frecuencias cercanas: la suma crece y se apaga cada 5 s; frecuencia de las pulsaciones 0.2 Hz.", "Fréquences voisines : la somme enfle et s'éteint toutes les 5 s ; fréquence des battements 0.2 Hz.", "Frequências próximas: a soma cresce e silencia a cada 5 s; frequência de batimento 0.2 Hz.", "频率相近：合振动每 5 s 增强又消失一次，拍频 0.2 Hz。"),
"Cancelling": ("Auslöschung", "Interferencia destructiva", "Interférence destructive", "Interferência destrutiva", "相消"),
"Equal waves half a turn apart: the sum stays at zero.": ("Gleiche Schwingungen in Gegenphase: die Summe bleibt null.", "Oscilaciones iguales en oposición de fase: la suma se queda en cero.", "Oscillations égales en opposition de phase : la somme reste nulle.", "Oscilações iguais em oposição de fase: a soma fica em zero.", "相同的两个振动反相：合振动始终为零。"),
"Reinforcing": ("Verstärkung", "Interferencia constructiva", "Interférence constructive", "Interferência construtiva", "相长"),
"Equal waves in step: the sum is twice as tall.": ("Gleiche Schwingungen, gleichphasig: die Summe hat die doppelte Amplitude.", "Oscilaciones iguales en fase: la suma tiene el doble de amplitud.", "Oscillations égales en phase : la somme a une amplitude double.", "Oscilações iguais em fase: a soma tem o dobro da amplitude.", "相同的两个振动同相：合振幅加倍。"),
"Octave": ("Oktave", "Octava", "Octave", "Oitava", "八度"),
"1 Hz and 2 Hz: the sum repeats every second.": ("1 Hz und 2 Hz: die Summe wiederholt sich jede Sekunde.", "1 Hz y 2 Hz: la suma se repite cada segundo.", "1 Hz et 2 Hz : la somme se répète chaque seconde.", "1 Hz e 2 Hz: a soma se repete a cada segundo.", "1 Hz 和 2 Hz：合振动每秒重复一次。"),
"Opposite turning": ("Gegenläufige Zeiger", "Fasores en sentidos opuestos", "Rotations en sens opposés", "Fasores em sentidos opostos", "反向旋转"),
"Phasors turning opposite ways: the tip of the sum moves along a line.": ("Gegenläufige Zeiger: die Spitze des Summenzeigers bewegt sich auf einer Geraden.", "Fasores que giran en sentidos opuestos: la punta de la suma se mueve sobre una recta.", "Vecteurs de Fresnel tournant en sens opposés : la pointe du vecteur somme se déplace sur une droite.", "Fasores girando em sentidos opostos: a ponta da soma se move sobre uma reta.", "两个旋转矢量反向旋转：合矢量的端点沿直线运动。"),
"Unequal amplitudes": ("Ungleiche Amplituden", "Amplitudes distintas", "Amplitudes inégales", "Amplitudes diferentes", "振幅不等"),
"Beats that never fall silent: the sum swells between 3 and 7.": ("Schwebung ohne Stille: die Amplitude der Summe schwankt zwischen 3 und 7.", "Pulsaciones que nunca se apagan: la amplitud de la suma varía entre 3 y 7.", "Battements qui ne s'éteignent jamais : l'amplitude de la somme varie entre 3 et 7.", "Batimentos que nunca silenciam: a amplitude da soma varia entre 3 e 7.", "合振幅永不为零的拍：合振幅在 3 和 7 之间起伏。"),
# Readouts
"t = %1 s   y = %2": ("t = %1 s   y = %2", "t = %1 s   y = %2", "t = %1 s   y = %2", "t = %1 s   y = %2", "t = %1 s   y = %2"),
"envelope %1   beats %2 Hz": ("Einhüllende %1   Schwebungsfrequenz %2 Hz", "envolvente %1   frecuencia de las pulsaciones %2 Hz", "enveloppe %1   fréquence des battements %2 Hz", "envoltória %1   frequência de batimento %2 Hz", "包络线 %1   拍频 %2 Hz"),
"length %1   angle %2°": ("Länge %1   Winkel %2°", "longitud %1   ángulo %2°", "longueur %1   angle %2°", "comprimento %1   ângulo %2°", "长度 %1   角度 %2°"),
"%1 of |a1| + |a2|": ("das %1-Fache von |a1| + |a2|", "%1 veces (|a1| + |a2|)", "%1 fois (|a1| + |a2|)", "%1 vezes (|a1| + |a2|)", "为 |a1| + |a2| 的 %1 倍"),
# Measure: its line keeps the symbols and units in every language
"A = %1 s": ("A = %1 s", "A = %1 s", "A = %1 s", "A = %1 s", "A = %1 s"),
"B = %1 s": ("B = %1 s", "B = %1 s", "B = %1 s", "B = %1 s", "B = %1 s"),
"Δt = %1 s": ("Δt = %1 s", "Δt = %1 s", "Δt = %1 s", "Δt = %1 s", "Δt = %1 s"),
"1/Δt = %1 Hz": ("1/Δt = %1 Hz", "1/Δt = %1 Hz", "1/Δt = %1 Hz", "1/Δt = %1 Hz", "1/Δt = %1 Hz"),
"1/Δt = —": ("1/Δt = —", "1/Δt = —", "1/Δt = —", "1/Δt = —", "1/Δt = —"),
"|f₁ − f₂| = %1 Hz": ("|f₁ − f₂| = %1 Hz", "|f₁ − f₂| = %1 Hz", "|f₁ − f₂| = %1 Hz", "|f₁ − f₂| = %1 Hz", "|f₁ − f₂| = %1 Hz"),
"The graph cannot be heard: %1.": ("Der Graph ist nicht zu hören: %1.", "La gráfica no se puede oír: %1.", "Le graphique ne peut pas être entendu : %1.", "O gráfico não pode ser ouvido: %1.", "无法听到图线：%1。"),
"%1 takes the times of A and B in seconds as A,B, not '%2'.": ("%1 erwartet die Zeitpunkte von A und B in Sekunden als A,B, nicht '%2'.", "%1 admite los instantes de A y B en segundos como A,B, no '%2'.", "%1 accepte les instants de A et B en secondes sous la forme A,B, pas « %2 ».", "%1 aceita os instantes de A e B em segundos como A,B, não '%2'.", "%1 接受以秒为单位的 A 和 B 的时刻，格式为 A,B，而不是“%2”。"),
"%1: '%2' is not a number of seconds.": ("%1: '%2' ist keine Zeitangabe in Sekunden.", "%1: '%2' no es un número de segundos.", "%1 : « %2 » n'est pas un nombre de secondes.", "%1: '%2' não é um número de segundos.", "%1：“%2”不是以秒为单位的数。"),
"%1 takes times from 0 to 5 s, the panel's width, not %2 s.": ("%1 erwartet Zeitpunkte von 0 bis 5 s, die Breite des Diagramms, nicht %2 s.", "%1 admite instantes de 0 a 5 s, el ancho del panel, no %2 s.", "%1 accepte des instants de 0 à 5 s, la largeur du graphique, pas %2 s.", "%1 aceita instantes de 0 a 5 s, a largura do painel, não %2 s.", "%1 接受 0 到 5 s 之间的时刻（即图表的宽度），而不是 %2 s。"),
# Settings
"%1 in %2; using the default": ("%1 in %2; der Standardwert gilt", "%1 en %2; se usa el valor por defecto", "%1 dans %2 ; la valeur par défaut est utilisée", "%1 em %2; usando o padrão", "%2 中%1；使用默认值"),
"cannot read the settings": ("die Einstellungen sind nicht lesbar", "no se pueden leer los ajustes", "impossible de lire les réglages", "não é possível ler as configurações", "无法读取设置"),
"the remembered pace '%1' makes no sense": ("das gespeicherte Tempo '%1' ergibt keinen Sinn", "la velocidad guardada '%1' no tiene sentido", "la vitesse mémorisée « %1 » n'a pas de sens", "a velocidade salva '%1' não faz sentido", "保存的速度“%1”无意义"),
"the remembered zoom '%1' makes no sense": ("der gespeicherte Zoom '%1' ergibt keinen Sinn", "el zoom guardado '%1' no tiene sentido", "le zoom mémorisé « %1 » n'a pas de sens", "o zoom salvo '%1' não faz sentido", "保存的缩放“%1”无意义"),
"the remembered language '%1' is not one of the program's": ("die gespeicherte Sprache '%1' gibt es im Programm nicht", "el idioma guardado '%1' no es uno de los del programa", "la langue mémorisée « %1 » n'est pas une de celles du programme", "o idioma salvo '%1' não é um dos do programa", "保存的语言“%1”不是本程序提供的语言"),
# Sound
"no sound output was found": ("es wurde keine Tonausgabe gefunden", "no se encontró ninguna salida de sonido", "aucune sortie son n'a été trouvée", "nenhuma saída de som foi encontrada", "未找到声音输出"),
"the sound output cannot play 48 kHz mono": ("die Tonausgabe kann kein 48 kHz Mono abspielen", "la salida de sonido no puede reproducir 48 kHz mono", "la sortie son ne peut pas jouer du 48 kHz mono", "a saída de som não toca 48 kHz mono", "声音输出无法播放 48 kHz 单声道"),
"the sound output went away": ("die Tonausgabe ist verschwunden", "la salida de sonido desapareció", "la sortie son a disparu", "a saída de som desapareceu", "声音输出已消失"),
"this browser has no Web Audio": ("dieser Browser hat kein Web Audio", "este navegador no tiene Web Audio", "ce navigateur n'a pas Web Audio", "este navegador não tem Web Audio", "此浏览器不支持 Web Audio"),
"the sound output did not start": ("die Tonausgabe ist nicht angelaufen", "la salida de sonido no se inició", "la sortie son n'a pas démarré", "a saída de som não iniciou", "声音输出没有启动"),
"%1; running without sound": ("%1; Animation ohne Ton", "%1; animación sin sonido", "%1 ; animation sans son", "%1; animação sem som", "%1；无声运行"),
"%1; running on without sound": ("%1; die Animation läuft ohne Ton weiter", "%1; la animación sigue sin sonido", "%1 ; l'animation continue sans son", "%1; a animação continua sem som", "%1；继续无声运行"),
"the sound library could not be loaded (%1)": ("die Tonbibliothek konnte nicht geladen werden (%1)", "no se pudo cargar la biblioteca de sonido (%1)", "la bibliothèque son n'a pas pu être chargée (%1)", "não foi possível carregar a biblioteca de som (%1)", "无法加载声音库（%1）"),
"the sound library %1 is not installed": ("die Tonbibliothek %1 ist nicht installiert", "la biblioteca de sonido %1 no está instalada", "la bibliothèque son %1 n'est pas installée", "a biblioteca de som %1 não está instalada", "未安装声音库 %1"),
# Command line
"Two harmonic oscillations and their sum, as phasors and against time.": ("Zwei harmonische Schwingungen und ihre Summe, als Zeiger und über der Zeit.", "Dos oscilaciones armónicas y su suma, como fasores y en función del tiempo.", "Deux oscillations harmoniques et leur somme, en vecteurs de Fresnel et en fonction du temps.", "Duas oscilações harmônicas e sua soma, como fasores e em função do tempo.", "两个简谐振动及其合振动，以旋转矢量和随时间变化的曲线显示。"),
"Simulated seconds per second: max (as fast as the machine draws), 1 or realtime, or a number from 0.01 to 100 (0.1 is ten times slower than real time).": ("Simulierte Sekunden pro Sekunde: max (so schnell der Rechner zeichnet), 1 oder realtime, oder eine Zahl von 0.01 bis 100 (0.1 ist zehnmal langsamer als Echtzeit).", "Segundos simulados por segundo: max (tan rápido como dibuje el equipo), 1 o realtime, o un número de 0.01 a 100 (0.1 es diez veces más lento que el tiempo real).", "Secondes simulées par seconde : max (aussi vite que la machine dessine), 1 ou realtime, ou un nombre de 0.01 à 100 (0.1 est dix fois plus lent que le temps réel).", "Segundos simulados por segundo: max (tão rápido quanto a máquina desenha), 1 ou realtime, ou um número de 0.01 a 100 (0.1 é dez vezes mais lento que o tempo real).", "每秒模拟的秒数：max（按机器绘制的最快速度）、1 或 realtime，或 0.01 到 100 之间的数（0.1 比实时慢十倍）。"),
"Amplitude, frequency (Hz) and phase (rad) of wave 1, as typed in its fields.": ("Amplitude, Frequenz (Hz) und Nullphasenwinkel (rad) von Schwingung 1, wie in ihre Felder getippt.", "Amplitud, frecuencia (Hz) y fase inicial (rad) de la oscilación 1, como se escriben en sus campos.", "Amplitude, fréquence (Hz) et phase à l'origine (rad) de l'oscillation 1, comme saisies dans ses champs.", "Amplitude, frequência (Hz) e fase inicial (rad) da oscilação 1, como digitadas em seus campos.", "振动 1 的振幅、频率（Hz）和初相（rad），与在输入框中键入的一样。"),
"Amplitude, frequency (Hz) and phase (rad) of wave 2, as typed in its fields.": ("Amplitude, Frequenz (Hz) und Nullphasenwinkel (rad) von Schwingung 2, wie in ihre Felder getippt.", "Amplitud, frecuencia (Hz) y fase inicial (rad) de la oscilación 2, como se escriben en sus campos.", "Amplitude, fréquence (Hz) et phase à l'origine (rad) de l'oscillation 2, comme saisies dans ses champs.", "Amplitude, frequência (Hz) e fase inicial (rad) da oscilação 2, como digitadas em seus campos.", "振动 2 的振幅、频率（Hz）和初相（rad），与在输入框中键入的一样。"),
"Press RUN once the window is shown.": ("START drücken, sobald das Fenster erscheint.", "Pulsar INICIAR en cuanto se muestre la ventana.", "Appuyer sur LANCER dès que la fenêtre s'affiche.", "Pressionar INICIAR assim que a janela aparecer.", "窗口显示后立即按下运行。"),
"Save the picture of the fields and panels as PNG when the run of --run ends, or once the window is shown without --run; then quit.": ("Das Bild der Felder und Diagramme als PNG speichern, wenn die Animation von --run endet, oder ohne --run, sobald das Fenster erscheint; dann beenden.", "Guardar la imagen de los campos y paneles como PNG cuando termine la animación de --run, o sin --run en cuanto se muestre la ventana; después salir.", "Enregistrer l'image des champs et des graphiques en PNG à la fin de l'animation de --run, ou sans --run dès que la fenêtre s'affiche ; puis quitter.", "Salvar a imagem dos campos e painéis como PNG quando a animação de --run terminar, ou sem --run assim que a janela aparecer; depois sair.", "在 --run 的运行结束时（没有 --run 时在窗口显示后）将输入框和图表保存为 PNG 图片，然后退出。"),
"Save the steps of the run of --run as CSV when it ends; then quit.": ("Die Schritte der Animation von --run als CSV speichern, wenn sie endet; dann beenden.", "Guardar los pasos de la animación de --run como CSV cuando termine; después salir.", "Enregistrer les pas de l'animation de --run en CSV à sa fin ; puis quitter.", "Salvar os passos da animação de --run como CSV quando terminar; depois sair.", "在 --run 的运行结束时将各步保存为 CSV，然后退出。"),
"Hear the sum of the waves during paced runs.": ("Die Summe der Schwingungen in Echtzeit oder Zeitlupe hören.", "Oír la suma de las oscilaciones en tiempo real o cámara lenta.", "Entendre la somme des oscillations en temps réel ou au ralenti.", "Ouvir a soma das oscilações em tempo real ou câmera lenta.", "实时或慢动作运行时聆听合振动。"),
"Write the sound of the run of --run at its pace to a WAV file (48 kHz, 16-bit mono) without waiting for it; then quit.": ("Den Ton der Animation von --run in ihrem Tempo als WAV-Datei (48 kHz, 16 Bit mono) schreiben, ohne zu warten; dann beenden.", "Escribir el sonido de la animación de --run a su velocidad en un archivo WAV (48 kHz, 16 bits mono) sin esperar; después salir.", "Écrire le son de l'animation de --run à sa vitesse dans un fichier WAV (48 kHz, 16 bits mono) sans attendre ; puis quitter.", "Gravar o som da animação de --run na sua velocidade em um arquivo WAV (48 kHz, 16 bits mono) sem esperar; depois sair.", "不等待运行，直接将 --run 按其速度运行的声音写入 WAV 文件（48 kHz，16 位单声道），然后退出。"),
"Draw the envelope of the sum (the length of its phasor) behind its trace.": ("Die Einhüllende der Summe (die Länge des Summenzeigers) hinter ihre Kurve zeichnen.", "Dibujar la envolvente de la suma (la longitud de su fasor) detrás de su curva.", "Tracer l'enveloppe de la somme (la longueur de son vecteur de Fresnel) derrière sa courbe.", "Desenhar a envoltória da soma (o comprimento do seu fasor) atrás da sua curva.", "在合振动曲线后面画出其包络线（合振幅，即合矢量的长度）。"),
"Turn Measure on: the cursors A and B across the graphs against time, both at 0 s.": ("Messen einschalten: die Messlinien A und B über den Diagrammen über der Zeit, beide bei 0 s.", "Activar Medir: los cursores A y B sobre las gráficas en función del tiempo, ambos en 0 s.", "Activer Mesurer : les curseurs A et B sur les graphiques en fonction du temps, tous deux à 0 s.", "Ativar Medir: os cursores A e B sobre os gráficos em função do tempo, ambos em 0 s.", "打开测量：游标 A 和 B 横跨各随时间变化的图，都位于 0 s。"),
"Turn Measure on with the cursors A and B at these times, in seconds from 0 to 5.": ("Messen einschalten, mit den Messlinien A und B zu diesen Zeitpunkten, in Sekunden von 0 bis 5.", "Activar Medir con los cursores A y B en estos instantes, en segundos de 0 a 5.", "Activer Mesurer avec les curseurs A et B à ces instants, en secondes de 0 à 5.", "Ativar Medir com os cursores A e B nestes instantes, em segundos de 0 a 5.", "打开测量，并将游标 A 和 B 置于这些时刻，以秒为单位，从 0 到 5。"),
"VALUE": ("WERT", "VALOR", "VALEUR", "VALOR", "值"),
"FILE": ("DATEI", "ARCHIVO", "FICHIER", "ARQUIVO", "文件"),
"Show this help; then quit.": ("Diese Hilfe zeigen; dann beenden.", "Mostrar esta ayuda; después salir.", "Afficher cette aide ; puis quitter.", "Mostrar esta ajuda; depois sair.", "显示本帮助，然后退出。"),
"Show the program's version; then quit.": ("Die Version des Programms zeigen; dann beenden.", "Mostrar la versión del programa; después salir.", "Afficher la version du programme ; puis quitter.", "Mostrar a versão do programa; depois sair.", "显示程序的版本，然后退出。"),
# Qt's parser: the words around the options in --help, and its refusals
"Usage: %1": ("Aufruf: %1", "Uso: %1", "Utilisation : %1", "Uso: %1", "用法：%1"),
"[options]": ("[Optionen]", "[opciones]", "[options]", "[opções]", "[选项]"),
"Options:": ("Optionen:", "Opciones:", "Options :", "Opções:", "选项："),
"Unknown option '%1'.": ("Unbekannte Option '%1'.", "Opción desconocida '%1'.", "Option inconnue « %1 ».", "Opção desconhecida '%1'.", "未知选项“%1”。"),
"Unknown options: %1.": ("Unbekannte Optionen: %1.", "Opciones desconocidas: %1.", "Options inconnues : %1.", "Opções desconhecidas: %1.", "未知选项：%1。"),
"Missing value after '%1'.": ("Nach '%1' fehlt ein Wert.", "Falta un valor tras '%1'.", "Valeur manquante après « %1 ».", "Falta um valor após '%1'.", "“%1”之后缺少值。"),
"Unexpected value after '%1'.": ("Unerwarteter Wert nach '%1'.", "Valor inesperado tras '%1'.", "Valeur inattendue après « %1 ».", "Valor inesperado após '%1'.", "“%1”之后有意外的值。"),
"Unexpected argument '%1'.": ("Unerwartetes Argument '%1'.", "Argumento inesperado '%1'.", "Argument inattendu « %1 ».", "Argumento inesperado '%1'.", "意外的参数“%1”。"),
"--pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.": ("--pace erwartet max, 1, realtime oder eine Zahl von 0.01 bis 100, nicht '%1'.", "--pace admite max, 1, realtime o un número de 0.01 a 100, no '%1'.", "--pace accepte max, 1, realtime ou un nombre de 0.01 à 100, pas « %1 ».", "--pace aceita max, 1, realtime ou um número de 0.01 a 100, não '%1'.", "--pace 接受 max、1、realtime 或 0.01 到 100 之间的数，而不是“%1”。"),
"--zoom takes fit or a number from 1 to 4, not '%1'.": ("--zoom erwartet fit oder eine Zahl von 1 bis 4, nicht '%1'.", "--zoom admite fit o un número de 1 a 4, no '%1'.", "--zoom accepte fit ou un nombre de 1 à 4, pas « %1 ».", "--zoom aceita fit ou um número de 1 a 4, não '%1'.", "--zoom 接受 fit 或 1 到 4 之间的数，而不是“%1”。"),
"How large the whole window is drawn: fit (as large as the screen allows) or a number from 1 to 4 (2 is twice the design's size).": ("Wie groß das ganze Fenster gezeichnet wird: fit (so groß, wie der Bildschirm erlaubt) oder eine Zahl von 1 bis 4 (2 ist doppelt so groß wie ursprünglich).", "Tamaño con que se dibuja toda la ventana: fit (tan grande como lo permita la pantalla) o un número de 1 a 4 (2 es el doble del tamaño original).", "Taille à laquelle toute la fenêtre est dessinée : fit (aussi grande que l'écran le permet) ou un nombre de 1 à 4 (2 est le double de la taille d'origine).", "Tamanho com que a janela inteira é desenhada: fit (tão grande quanto a tela permitir) ou um número de 1 a 4 (2 é o dobro do tamanho original).", "整个窗口绘制的大小：fit（在屏幕允许的范围内尽量大）或 1 到 4 之间的数（2 为原始大小的两倍）。"),
"%1 takes amplitude, frequency and phase as A,F,P, each a number RUN can use, not '%2'.": ("%1 erwartet Amplitude, Frequenz und Nullphasenwinkel als A,F,P, jede eine Zahl, die START verwenden kann, nicht '%2'.", "%1 admite amplitud, frecuencia y fase inicial como A,F,P, cada una un número que INICIAR pueda usar, no '%2'.", "%1 accepte amplitude, fréquence et phase à l'origine sous la forme A,F,P, chacune un nombre utilisable par LANCER, pas « %2 ».", "%1 aceita amplitude, frequência e fase inicial como A,F,P, cada uma um número que INICIAR possa usar, não '%2'.", "%1 接受 A,F,P 形式的振幅、频率和初相，每项都须是运行可用的数，而不是“%2”。"),
"--%1 needs the name of a file.": ("--%1 braucht einen Dateinamen.", "--%1 necesita el nombre de un archivo.", "--%1 a besoin d'un nom de fichier.", "--%1 precisa do nome de um arquivo.", "--%1 需要一个文件名。"),
"--save-data has nothing to save without --run.": ("--save-data hat ohne --run nichts zu speichern.", "--save-data no tiene nada que guardar sin --run.", "--save-data n'a rien à enregistrer sans --run.", "--save-data não tem nada a salvar sem --run.", "没有 --run 时 --save-data 无可保存。"),
"--save-sound has nothing to save without --run.": ("--save-sound hat ohne --run nichts zu speichern.", "--save-sound no tiene nada que guardar sin --run.", "--save-sound n'a rien à enregistrer sans --run.", "--save-sound não tem nada a salvar sem --run.", "没有 --run 时 --save-sound 无可保存。"),
"--save-sound writes the sound without running; save the picture or the data in another start.": ("--save-sound schreibt den Ton ohne Animation; Bild oder Daten in einem anderen Start speichern.", "--save-sound escribe el sonido sin animar; guarde la imagen o los datos en otro inicio.", "--save-sound écrit le son sans animer ; enregistrez l'image ou les données lors d'un autre lancement.", "--save-sound grava o som sem animar; salve a imagem ou os dados em outra execução.", "--save-sound 不运行就写出声音；请在另一次启动时保存图片或数据。"),
"--save-picture and --save-data name the same file, '%1'.": ("--save-picture und --save-data nennen dieselbe Datei, '%1'.", "--save-picture y --save-data nombran el mismo archivo, '%1'.", "--save-picture et --save-data désignent le même fichier, « %1 ».", "--save-picture e --save-data indicam o mesmo arquivo, '%1'.", "--save-picture 和 --save-data 指向同一个文件“%1”。"),
"--save-sound needs a pace (--pace): a run as fast as possible makes no sound.": ("--save-sound braucht ein Tempo (--pace): eine Animation so schnell wie möglich hat keinen Ton.", "--save-sound necesita una velocidad (--pace): una animación lo más rápida posible no suena.", "--save-sound a besoin d'une vitesse (--pace) : une animation aussi rapide que possible ne fait pas de son.", "--save-sound precisa de uma velocidade (--pace): uma animação o mais rápida possível não tem som.", "--save-sound 需要速度（--pace）：尽可能快的运行没有声音。"),
# Saving
"cannot save %1: %2": ("%1 kann nicht gespeichert werden: %2", "no se puede guardar %1: %2", "impossible d'enregistrer %1 : %2", "não é possível salvar %1: %2", "无法保存 %1：%2"),
"it is a folder": ("es ist ein Ordner", "es una carpeta", "c'est un dossier", "é uma pasta", "它是一个文件夹"),
"writing failed": ("das Schreiben ist fehlgeschlagen", "la escritura falló", "l'écriture a échoué", "a gravação falhou", "写入失败"),
"cannot save %1: the picture could not be encoded": ("%1 kann nicht gespeichert werden: das Bild ließ sich nicht kodieren", "no se puede guardar %1: la imagen no se pudo codificar", "impossible d'enregistrer %1 : l'image n'a pas pu être encodée", "não é possível salvar %1: a imagem não pôde ser codificada", "无法保存 %1：图片无法编码"),
"cannot save %1: there is no run to save": ("%1 kann nicht gespeichert werden: es gibt keine Animation zu speichern", "no se puede guardar %1: no hay ninguna animación que guardar", "impossible d'enregistrer %1 : aucune animation à enregistrer", "não é possível salvar %1: não há animação para salvar", "无法保存 %1：没有可保存的运行"),
"Save picture": ("Bild speichern", "Guardar imagen", "Enregistrer l'image", "Salvar imagem", "保存图片"),
"PNG pictures (*.png)": ("PNG-Bilder (*.png)", "Imágenes PNG (*.png)", "Images PNG (*.png)", "Imagens PNG (*.png)", "PNG 图片 (*.png)"),
"Save data": ("Daten speichern", "Guardar datos", "Enregistrer les données", "Salvar dados", "保存数据"),
"CSV tables (*.csv)": ("CSV-Tabellen (*.csv)", "Tablas CSV (*.csv)", "Tableaux CSV (*.csv)", "Tabelas CSV (*.csv)", "CSV 表格 (*.csv)"),
}

def fill(path, language):
    tree = ET.parse(path)
    index = LANGUAGES.index(language)
    missing = 0
    for message in tree.getroot().iter("message"):
        source = message.find("source").text
        translation = message.find("translation")
        if source in T:
            translation.text = T[source][index]
            translation.attrib.pop("type", None)
        elif translation.get("type") is not None or not translation.text:
            missing += 1
    tree.write(path, encoding="utf-8", xml_declaration=True)
    return missing

if __name__ == "__main__":
    for path in sys.argv[1:]:
        language = path.rsplit("/", 1)[-1].removeprefix("korvandel_").removesuffix(".ts")
        if fill(path, language):
            print(f"{path}: some texts have no translation here", file=sys.stderr)
