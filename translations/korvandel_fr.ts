<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>Captions</name>
    <message>
        <source>RUN</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>amplitude - frequency - phase</source>
        <translation>amplitude - fréquence - phase</translation>
    </message>
    <message>
        <source>amplitude-frequency-phase</source>
        <translation>amplitude-fréquence-phase</translation>
    </message>
    <message>
        <source>wave 1</source>
        <translation>onde 1</translation>
    </message>
    <message>
        <source>wave 2</source>
        <translation>onde 2</translation>
    </message>
    <message>
        <source>wave %1 amplitude</source>
        <translation>amplitude de l'oscillation %1</translation>
    </message>
    <message>
        <source>wave %1 frequency</source>
        <translation>fréquence de l'oscillation %1</translation>
    </message>
    <message>
        <source>wave %1 phase</source>
        <translation>phase à l'origine de l'oscillation %1</translation>
    </message>
    <message>
        <source>wave 1 phasor</source>
        <translation>vecteur de Fresnel de l'oscillation 1</translation>
    </message>
    <message>
        <source>wave 2 phasor</source>
        <translation>vecteur de Fresnel de l'oscillation 2</translation>
    </message>
    <message>
        <source>wave 1 against time</source>
        <translation>oscillation 1 en fonction du temps</translation>
    </message>
    <message>
        <source>wave 2 against time</source>
        <translation>oscillation 2 en fonction du temps</translation>
    </message>
    <message>
        <source>sum phasor</source>
        <translation>vecteur somme</translation>
    </message>
    <message>
        <source>sum against time</source>
        <translation>somme en fonction du temps</translation>
    </message>
    <message>
        <source>1 s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>common period T in seconds</source>
        <translation>période commune T en secondes</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Beats</source>
        <translation>Battements</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Interférence destructive</translation>
    </message>
    <message>
        <source>Equal waves half a turn apart: the sum stays at zero.</source>
        <translation>Oscillations égales en opposition de phase : la somme reste nulle.</translation>
    </message>
    <message>
        <source>Reinforcing</source>
        <translation>Interférence constructive</translation>
    </message>
    <message>
        <source>Equal waves in step: the sum is twice as tall.</source>
        <translation>Oscillations égales en phase : la somme a une amplitude double.</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>1 Hz and 2 Hz: the sum repeats every second.</source>
        <translation>1 Hz et 2 Hz : la somme se répète chaque seconde.</translation>
    </message>
    <message>
        <source>Opposite turning</source>
        <translation>Rotations en sens opposés</translation>
    </message>
    <message>
        <source>Phasors turning opposite ways: the tip of the sum moves along a line.</source>
        <translation>Vecteurs de Fresnel tournant en sens opposés : la pointe du vecteur somme se déplace sur une droite.</translation>
    </message>
    <message>
        <source>Unequal amplitudes</source>
        <translation>Amplitudes inégales</translation>
    </message>
    <message>
        <source>Beats that never fall silent: the sum swells between 3 and 7.</source>
        <translation>Battements qui ne s'éteignent jamais : l'amplitude de la somme varie entre 3 et 7.</translation>
    </message>
    <message>
        <source>Close frequencies: the sum swells and falls silent every 5 s, a beat frequency of 0.2 Hz.</source>
        <translation>Fréquences voisines : la somme enfle et s'éteint toutes les 5 s ; fréquence des battements 0.2 Hz.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Number too large</source>
        <translation>Nombre trop grand</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>A = %1 s</source>
        <translation>A = %1 s</translation>
    </message>
    <message>
        <source>B = %1 s</source>
        <translation>B = %1 s</translation>
    </message>
    <message>
        <source>Δt = %1 s</source>
        <translation>Δt = %1 s</translation>
    </message>
    <message>
        <source>1/Δt = —</source>
        <translation>1/Δt = —</translation>
    </message>
    <message>
        <source>1/Δt = %1 Hz</source>
        <translation>1/Δt = %1 Hz</translation>
    </message>
    <message>
        <source>|f₁ − f₂| = %1 Hz</source>
        <translation>|f₁ − f₂| = %1 Hz</translation>
    </message>
    <message>
        <source>%1 takes the times of A and B in seconds as A,B, not '%2'.</source>
        <translation>%1 accepte les instants de A et B en secondes sous la forme A,B, pas « %2 ».</translation>
    </message>
    <message>
        <source>%1: '%2' is not a number of seconds.</source>
        <translation>%1 : « %2 » n'est pas un nombre de secondes.</translation>
    </message>
    <message>
        <source>%1 takes times from 0 to 5 s, the panel's width, not %2 s.</source>
        <translation>%1 accepte des instants de 0 à 5 s, la largeur du graphique, pas %2 s.</translation>
    </message>
    <message>
        <source>The graph cannot be heard: %1.</source>
        <translation>Le graphique ne peut pas être entendu : %1.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Go on from here at the chosen pace</source>
        <translation>Reprendre d'ici à la vitesse choisie</translation>
    </message>
    <message>
        <source>Hold the run between two steps</source>
        <translation>Mettre l'animation en pause entre deux pas</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avancer d'un pas</translation>
    </message>
    <message>
        <source>0.02 s of the paused run, step by step</source>
        <translation>0.02 s de l'animation en pause, pas à pas</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound (paced runs only)</source>
        <translation>Son (seulement en temps réel ou au ralenti)</translation>
    </message>
    <message>
        <source>Sound is heard in paced runs only: choose Real time or Slow motion.</source>
        <translation>Le son s'entend uniquement en temps réel ou au ralenti : choisissez l'un des deux.</translation>
    </message>
    <message>
        <source>Sound (no output)</source>
        <translation>Son (pas de sortie)</translation>
    </message>
    <message>
        <source>No sound: %1.</source>
        <translation>Pas de son : %1.</translation>
    </message>
    <message>
        <source>Hear the sum of the waves</source>
        <translation>Entendre la somme des oscillations</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>Aussi vite que possible</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Slow motion ×4</source>
        <translation>Ralenti ×4</translation>
    </message>
    <message>
        <source>Slow motion ×10</source>
        <translation>Ralenti ×10</translation>
    </message>
    <message>
        <source>%1 × real time</source>
        <translation>%1 × temps réel</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Enveloppe</translation>
    </message>
    <message>
        <source>The length of the sum's phasor, ±, behind the sum against time, from the next RUN or RESET</source>
        <translation>La longueur du vecteur de Fresnel de la somme, ±, derrière la somme en fonction du temps, dès le prochain LANCER ou RAZ</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>Remplir l'écran</translation>
    </message>
    <message>
        <source>The whole window as large as the screen allows, for a projector; Ctrl++ and Ctrl+- make it larger or smaller, Ctrl+0 gives the design's size</source>
        <translation>Toute la fenêtre aussi grande que l'écran le permet, pour un vidéoprojecteur ; Ctrl++ et Ctrl+- zooment par paliers, Ctrl+0 rend la taille d'origine</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l'image…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Enregistrer les données…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>As the browser</source>
        <translation>Langue du navigateur</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Two cursors, A and B, across the graphs against time: read the beat period off the graph, with the mouse or the keys of the sum's panel</source>
        <translation>Deux curseurs, A et B, sur les graphiques en fonction du temps : mesurer la période des battements sur la courbe, à la souris ou avec les touches du graphique de la somme</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show this help; then quit.</source>
        <translation>Afficher cette aide ; puis quitter.</translation>
    </message>
    <message>
        <source>Show the program's version; then quit.</source>
        <translation>Afficher la version du programme ; puis quitter.</translation>
    </message>
    <message>
        <source>Simulated seconds per second: max (as fast as the machine draws), 1 or realtime, or a number from 0.01 to 100 (0.1 is ten times slower than real time).</source>
        <translation>Secondes simulées par seconde : max (aussi vite que la machine dessine), 1 ou realtime, ou un nombre de 0.01 à 100 (0.1 est dix fois plus lent que le temps réel).</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALEUR</translation>
    </message>
    <message>
        <source>How large the whole window is drawn: fit (as large as the screen allows) or a number from 1 to 4 (2 is twice the design's size).</source>
        <translation>Taille à laquelle toute la fenêtre est dessinée : fit (aussi grande que l'écran le permet) ou un nombre de 1 à 4 (2 est le double de la taille d'origine).</translation>
    </message>
    <message>
        <source>Amplitude, frequency (Hz) and phase (rad) of wave 1, as typed in its fields.</source>
        <translation>Amplitude, fréquence (Hz) et phase à l'origine (rad) de l'oscillation 1, comme saisies dans ses champs.</translation>
    </message>
    <message>
        <source>Amplitude, frequency (Hz) and phase (rad) of wave 2, as typed in its fields.</source>
        <translation>Amplitude, fréquence (Hz) et phase à l'origine (rad) de l'oscillation 2, comme saisies dans ses champs.</translation>
    </message>
    <message>
        <source>Press RUN once the window is shown.</source>
        <translation>Appuyer sur LANCER dès que la fenêtre s'affiche.</translation>
    </message>
    <message>
        <source>Save the picture of the fields and panels as PNG when the run of --run ends, or once the window is shown without --run; then quit.</source>
        <translation>Enregistrer l'image des champs et des graphiques en PNG à la fin de l'animation de --run, ou sans --run dès que la fenêtre s'affiche ; puis quitter.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Save the steps of the run of --run as CSV when it ends; then quit.</source>
        <translation>Enregistrer les pas de l'animation de --run en CSV à sa fin ; puis quitter.</translation>
    </message>
    <message>
        <source>Hear the sum of the waves during paced runs.</source>
        <translation>Entendre la somme des oscillations en temps réel ou au ralenti.</translation>
    </message>
    <message>
        <source>Write the sound of the run of --run at its pace to a WAV file (48 kHz, 16-bit mono) without waiting for it; then quit.</source>
        <translation>Écrire le son de l'animation de --run à sa vitesse dans un fichier WAV (48 kHz, 16 bits mono) sans attendre ; puis quitter.</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum (the length of its phasor) behind its trace.</source>
        <translation>Tracer l'enveloppe de la somme (la longueur de son vecteur de Fresnel) derrière sa courbe.</translation>
    </message>
    <message>
        <source>--pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.</source>
        <translation>--pace accepte max, 1, realtime ou un nombre de 0.01 à 100, pas « %1 ».</translation>
    </message>
    <message>
        <source>--zoom takes fit or a number from 1 to 4, not '%1'.</source>
        <translation>--zoom accepte fit ou un nombre de 1 à 4, pas « %1 ».</translation>
    </message>
    <message>
        <source>%1 takes amplitude, frequency and phase as A,F,P, each a number RUN can use, not '%2'.</source>
        <translation>%1 accepte amplitude, fréquence et phase à l'origine sous la forme A,F,P, chacune un nombre utilisable par LANCER, pas « %2 ».</translation>
    </message>
    <message>
        <source>--%1 needs the name of a file.</source>
        <translation>--%1 a besoin d'un nom de fichier.</translation>
    </message>
    <message>
        <source>--save-data has nothing to save without --run.</source>
        <translation>--save-data n'a rien à enregistrer sans --run.</translation>
    </message>
    <message>
        <source>--save-sound has nothing to save without --run.</source>
        <translation>--save-sound n'a rien à enregistrer sans --run.</translation>
    </message>
    <message>
        <source>--save-sound writes the sound without running; save the picture or the data in another start.</source>
        <translation>--save-sound écrit le son sans animer ; enregistrez l'image ou les données lors d'un autre lancement.</translation>
    </message>
    <message>
        <source>--save-picture and --save-data name the same file, '%1'.</source>
        <translation>--save-picture et --save-data désignent le même fichier, « %1 ».</translation>
    </message>
    <message>
        <source>Two harmonic oscillations and their sum, as phasors and against time.</source>
        <translation>Deux oscillations harmoniques et leur somme, en vecteurs de Fresnel et en fonction du temps.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>--save-sound needs a pace (--pace): a run as fast as possible makes no sound.</source>
        <translation>--save-sound a besoin d'une vitesse (--pace) : une animation aussi rapide que possible ne fait pas de son.</translation>
    </message>
    <message>
        <source>Turn Measure on: the cursors A and B across the graphs against time, both at 0 s.</source>
        <translation>Activer Mesurer : les curseurs A et B sur les graphiques en fonction du temps, tous deux à 0 s.</translation>
    </message>
    <message>
        <source>Turn Measure on with the cursors A and B at these times, in seconds from 0 to 5.</source>
        <translation>Activer Mesurer avec les curseurs A et B à ces instants, en secondes de 0 à 5.</translation>
    </message>
    <message>
        <source>Start with FILE, a recording of two tones (WAV, FLAC, Ogg, or a CSV of time and value), fitted: the fitted tones fill the fields.</source>
        <translation>Démarrer avec FICHIER, un enregistrement de deux sons (WAV, FLAC, Ogg ou un CSV de temps et de valeurs), après ajustement : les sons ajustés remplissent les champs.</translation>
    </message>
    <message>
        <source>With --open-sound, print the fit of its two tones, one quantity a line, without a window; then quit.</source>
        <translation>Avec --open-sound, afficher l'ajustement de ses deux sons, une grandeur par ligne, sans fenêtre ; puis quitter.</translation>
    </message>
    <message>
        <source>--open-sound fills the fields with its fit; leave out --wave1 and --wave2.</source>
        <translation>--open-sound remplit les champs avec son ajustement ; omettez --wave1 et --wave2.</translation>
    </message>
    <message>
        <source>--fit has nothing to fit without --open-sound.</source>
        <translation>--fit n'a rien à ajuster sans --open-sound.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The lesson has ended. This page may be closed.</source>
        <translation>La leçon est terminée. Cette page peut être fermée.</translation>
    </message>
    <message>
        <source>the browser's storage</source>
        <translation>le stockage du navigateur</translation>
    </message>
    <message>
        <source>pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.</source>
        <translation>pace (la vitesse) accepte max, 1, realtime ou un nombre de 0.01 à 100, pas « %1 ».</translation>
    </message>
    <message>
        <source>%1 takes nothing, 1 or 0, not '%2'.</source>
        <translation>%1 accepte 1, 0 ou aucune valeur, pas « %2 ».</translation>
    </message>
    <message>
        <source>lang: '%1' is not one of the page's languages.</source>
        <translation>lang : « %1 » n'est pas une des langues de la page.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Unknown option '%1'.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected value after '%1'.</source>
        <translation>Valeur inattendue après « %1 ».</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>length %1   angle %2°</source>
        <translation>longueur %1   angle %2°</translation>
    </message>
    <message>
        <source>%1 of |a1| + |a2|</source>
        <translation>%1 fois (|a1| + |a2|)</translation>
    </message>
    <message>
        <source>t = %1 s   y = %2</source>
        <translation>t = %1 s   y = %2</translation>
    </message>
    <message>
        <source>envelope %1   beats %2 Hz</source>
        <translation>enveloppe %1   fréquence des battements %2 Hz</translation>
    </message>
    <message>
        <source>no common period</source>
        <translation>pas de période commune</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not a sound, nor a CSV of time and value</source>
        <translation>ni un fichier audio, ni un CSV de temps et de valeurs</translation>
    </message>
    <message>
        <source>a damaged sound file (%1)</source>
        <translation>un fichier audio endommagé (%1)</translation>
    </message>
    <message>
        <source>the sound file is cut short: it ends before its header says it does</source>
        <translation>le fichier audio est tronqué : il s'arrête avant la fin qu'annonce son en-tête</translation>
    </message>
    <message>
        <source>the sound file holds no sound</source>
        <translation>le fichier audio ne contient aucun son</translation>
    </message>
    <message>
        <source>a sound file's rate must be from %1 to %2 samples a second</source>
        <translation>la fréquence d'échantillonnage d'un fichier audio doit être de %1 à %2 échantillons par seconde</translation>
    </message>
    <message>
        <source>a sound file must have from 1 to %1 channels</source>
        <translation>un fichier audio doit avoir de 1 à %1 canaux</translation>
    </message>
    <message>
        <source>the sound file holds samples that are not numbers</source>
        <translation>le fichier audio contient des échantillons qui ne sont pas des nombres</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n'a pas pu être lu</translation>
    </message>
    <message>
        <source>'%1': %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ce fichier n'existe pas</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>line %1 has one column: a CSV of time and value needs two</source>
        <translation>la ligne %1 n'a qu'une colonne : un CSV de temps et de valeurs en demande deux</translation>
    </message>
    <message>
        <source>line %1 holds something other than a time and a value in seconds</source>
        <translation>la ligne %1 contient autre chose qu'un temps en secondes et une valeur</translation>
    </message>
    <message>
        <source>fewer than two rows of time and value</source>
        <translation>moins de deux lignes de temps et de valeur</translation>
    </message>
    <message>
        <source>line %1: the time does not increase from the line before</source>
        <translation>ligne %1 : le temps n'augmente pas par rapport à la ligne précédente</translation>
    </message>
    <message>
        <source>one tone at %1 Hz: no beats</source>
        <translation>un seul son à %1 Hz : pas de battements</translation>
    </message>
    <message>
        <source>too short: a fit needs at least %1 s of sound</source>
        <translation>trop court : un ajustement demande au moins %1 s de son</translation>
    </message>
    <message>
        <source>too quiet: no tone stands out of the noise</source>
        <translation>trop faible : aucun son ne se détache du bruit</translation>
    </message>
    <message>
        <source>a sample rate below %1 Hz cannot hold a tone worth fitting</source>
        <translation>une fréquence d'échantillonnage inférieure à %1 Hz ne peut contenir aucun son qui vaille un ajustement</translation>
    </message>
    <message>
        <source>f₁ = %1 Hz</source>
        <translation>f₁ = %1 Hz</translation>
    </message>
    <message>
        <source>f₂ = %1 Hz</source>
        <translation>f₂ = %1 Hz</translation>
    </message>
    <message>
        <source>|f₁ − f₂| = %1 Hz</source>
        <translation>|f₁ − f₂| = %1 Hz</translation>
    </message>
    <message>
        <source>beat period = %1 s</source>
        <translation>période des battements = %1 s</translation>
    </message>
    <message>
        <source>only the first %1 s are used</source>
        <translation>l'ajustement porte uniquement sur les %1 premières secondes</translation>
    </message>
    <message>
        <source>clipped: %1 % of the samples were left out of the fit</source>
        <translation>écrêté : %1 % des échantillons ont été exclus de l'ajustement</translation>
    </message>
    <message>
        <source>a poor fit: two tones leave %1 % of the sound unexplained</source>
        <translation>ajustement médiocre : deux sons laissent %1 % du signal inexpliqué</translation>
    </message>
    <message>
        <source>|f₁ − f₂| is below %1 Hz, the least a recording this long resolves</source>
        <translation>|f₁ − f₂| est inférieur à %1 Hz, le plus petit écart que résout un enregistrement de cette durée</translation>
    </message>
    <message>
        <source>the tones fade, but the fields hold no fading: the model's envelope is undamped</source>
        <translation>les sons s'amortissent, mais les champs ne prévoient aucun amortissement : l'enveloppe du modèle n'est pas amortie</translation>
    </message>
    <message>
        <source>the library that reads sound files, %1, is not installed</source>
        <translation>la bibliothèque qui lit les fichiers audio, %1, n'est pas installée</translation>
    </message>
    <message>
        <source>the library that reads sound files could not be loaded (%1)</source>
        <translation>la bibliothèque qui lit les fichiers audio n'a pas pu être chargée (%1)</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>%1 in %2; using the default</source>
        <translation>%1 dans %2 ; la valeur par défaut est utilisée</translation>
    </message>
    <message>
        <source>cannot read the settings</source>
        <translation>impossible de lire les réglages</translation>
    </message>
    <message>
        <source>the remembered pace '%1' makes no sense</source>
        <translation>la vitesse mémorisée « %1 » n'a pas de sens</translation>
    </message>
    <message>
        <source>the remembered language '%1' is not one of the program's</source>
        <translation>la langue mémorisée « %1 » n'est pas une de celles du programme</translation>
    </message>
    <message>
        <source>the remembered zoom '%1' makes no sense</source>
        <translation>le zoom mémorisé « %1 » n'a pas de sens</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound output was found</source>
        <translation>aucune sortie son n'a été trouvée</translation>
    </message>
    <message>
        <source>the sound output cannot play 48 kHz mono</source>
        <translation>la sortie son ne peut pas jouer du 48 kHz mono</translation>
    </message>
    <message>
        <source>the sound output went away</source>
        <translation>la sortie son a disparu</translation>
    </message>
    <message>
        <source>%1; running without sound</source>
        <translation>%1 ; animation sans son</translation>
    </message>
    <message>
        <source>%1; running on without sound</source>
        <translation>%1 ; l'animation continue sans son</translation>
    </message>
    <message>
        <source>the sound library could not be loaded (%1)</source>
        <translation>la bibliothèque son n'a pas pu être chargée (%1)</translation>
    </message>
    <message>
        <source>the sound library %1 is not installed</source>
        <translation>la bibliothèque son %1 n'est pas installée</translation>
    </message>
    <message>
        <source>the sound output did not start</source>
        <translation>la sortie son n'a pas démarré</translation>
    </message>
    <message>
        <source>this browser has no Web Audio</source>
        <translation>ce navigateur n'a pas Web Audio</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>impossible d'enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c'est un dossier</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>l'écriture a échoué</translation>
    </message>
    <message>
        <source>cannot save %1: the picture could not be encoded</source>
        <translation>impossible d'enregistrer %1 : l'image n'a pas pu être encodée</translation>
    </message>
    <message>
        <source>cannot save %1: there is no run to save</source>
        <translation>impossible d'enregistrer %1 : aucune animation à enregistrer</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tableaux CSV (*.csv)</translation>
    </message>
    <message>
        <source>cannot save %1: a field holds a number too large</source>
        <translation>impossible d'enregistrer %1 : un champ contient un nombre trop grand</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot show the window: there is no display (set DISPLAY or WAYLAND_DISPLAY, or start with -platform offscreen)</source>
        <translation>impossible d'afficher la fenêtre : il n'y a pas d'écran (définissez DISPLAY ou WAYLAND_DISPLAY, ou lancez avec -platform offscreen)</translation>
    </message>
</context>
</TS>