<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>Captions</name>
    <message>
        <source>RUN</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>amplitude - frequency - phase</source>
        <translation>amplitud - frecuencia - fase</translation>
    </message>
    <message>
        <source>amplitude-frequency-phase</source>
        <translation>amplitud-frecuencia-fase</translation>
    </message>
    <message>
        <source>wave 1</source>
        <translation>onda 1</translation>
    </message>
    <message>
        <source>wave 2</source>
        <translation>onda 2</translation>
    </message>
    <message>
        <source>wave %1 amplitude</source>
        <translation>amplitud de la oscilación %1</translation>
    </message>
    <message>
        <source>wave %1 frequency</source>
        <translation>frecuencia de la oscilación %1</translation>
    </message>
    <message>
        <source>wave %1 phase</source>
        <translation>fase inicial de la oscilación %1</translation>
    </message>
    <message>
        <source>wave 1 phasor</source>
        <translation>fasor de la oscilación 1</translation>
    </message>
    <message>
        <source>wave 2 phasor</source>
        <translation>fasor de la oscilación 2</translation>
    </message>
    <message>
        <source>wave 1 against time</source>
        <translation>oscilación 1 en función del tiempo</translation>
    </message>
    <message>
        <source>wave 2 against time</source>
        <translation>oscilación 2 en función del tiempo</translation>
    </message>
    <message>
        <source>sum phasor</source>
        <translation>fasor resultante</translation>
    </message>
    <message>
        <source>sum against time</source>
        <translation>suma en función del tiempo</translation>
    </message>
    <message>
        <source>1 s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>common period T in seconds</source>
        <translation>período común T en segundos</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Beats</source>
        <translation>Pulsaciones</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Interferencia destructiva</translation>
    </message>
    <message>
        <source>Equal waves half a turn apart: the sum stays at zero.</source>
        <translation>Oscilaciones iguales en oposición de fase: la suma se queda en cero.</translation>
    </message>
    <message>
        <source>Reinforcing</source>
        <translation>Interferencia constructiva</translation>
    </message>
    <message>
        <source>Equal waves in step: the sum is twice as tall.</source>
        <translation>Oscilaciones iguales en fase: la suma tiene el doble de amplitud.</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
    <message>
        <source>1 Hz and 2 Hz: the sum repeats every second.</source>
        <translation>1 Hz y 2 Hz: la suma se repite cada segundo.</translation>
    </message>
    <message>
        <source>Opposite turning</source>
        <translation>Fasores en sentidos opuestos</translation>
    </message>
    <message>
        <source>Phasors turning opposite ways: the tip of the sum moves along a line.</source>
        <translation>Fasores que giran en sentidos opuestos: la punta de la suma se mueve sobre una recta.</translation>
    </message>
    <message>
        <source>Unequal amplitudes</source>
        <translation>Amplitudes distintas</translation>
    </message>
    <message>
        <source>Beats that never fall silent: the sum swells between 3 and 7.</source>
        <translation>Pulsaciones que nunca se apagan: la amplitud de la suma varía entre 3 y 7.</translation>
    </message>
    <message>
        <source>Close frequencies: the sum swells and falls silent every 5 s, a beat frequency of 0.2 Hz.</source>
        <translation>Frecuencias cercanas: la suma crece y se apaga cada 5 s; frecuencia de las pulsaciones 0.2 Hz.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Number too large</source>
        <translation>Número demasiado grande</translation>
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
        <translation>%1 admite los instantes de A y B en segundos como A,B, no '%2'.</translation>
    </message>
    <message>
        <source>%1: '%2' is not a number of seconds.</source>
        <translation>%1: '%2' no es un número de segundos.</translation>
    </message>
    <message>
        <source>%1 takes times from 0 to 5 s, the panel's width, not %2 s.</source>
        <translation>%1 admite instantes de 0 a 5 s, el ancho del panel, no %2 s.</translation>
    </message>
    <message>
        <source>The graph cannot be heard: %1.</source>
        <translation>La gráfica no se puede oír: %1.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Go on from here at the chosen pace</source>
        <translation>Continuar desde aquí a la velocidad elegida</translation>
    </message>
    <message>
        <source>Hold the run between two steps</source>
        <translation>Pausar la animación entre dos pasos</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avanzar un paso</translation>
    </message>
    <message>
        <source>0.02 s of the paused run, step by step</source>
        <translation>0.02 s de la animación en pausa, paso a paso</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound (paced runs only)</source>
        <translation>Sonido (solo tiempo real o cámara lenta)</translation>
    </message>
    <message>
        <source>Sound is heard in paced runs only: choose Real time or Slow motion.</source>
        <translation>El sonido solo se oye en tiempo real o cámara lenta: elija uno de los dos.</translation>
    </message>
    <message>
        <source>Sound (no output)</source>
        <translation>Sonido (sin salida)</translation>
    </message>
    <message>
        <source>No sound: %1.</source>
        <translation>Sin sonido: %1.</translation>
    </message>
    <message>
        <source>Hear the sum of the waves</source>
        <translation>Oír la suma de las oscilaciones</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>Lo más rápido posible</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Slow motion ×4</source>
        <translation>Cámara lenta ×4</translation>
    </message>
    <message>
        <source>Slow motion ×10</source>
        <translation>Cámara lenta ×10</translation>
    </message>
    <message>
        <source>%1 × real time</source>
        <translation>%1 × tiempo real</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>The length of the sum's phasor, ±, behind the sum against time, from the next RUN or RESET</source>
        <translation>La longitud del fasor de la suma, ±, detrás de la suma en función del tiempo, desde el próximo INICIAR o REINICIAR</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>Llenar la pantalla</translation>
    </message>
    <message>
        <source>The whole window as large as the screen allows, for a projector; Ctrl++ and Ctrl+- make it larger or smaller, Ctrl+0 gives the design's size</source>
        <translation>Toda la ventana tan grande como lo permita la pantalla, para un proyector; Ctrl++ y Ctrl+- amplían o reducen por pasos, Ctrl+0 vuelve al tamaño original</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Guardar datos…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>As the browser</source>
        <translation>Idioma del navegador</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Two cursors, A and B, across the graphs against time: read the beat period off the graph, with the mouse or the keys of the sum's panel</source>
        <translation>Dos cursores, A y B, sobre las gráficas en función del tiempo: medir el período de las pulsaciones en la gráfica, con el ratón o con las teclas del panel de la suma</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show this help; then quit.</source>
        <translation>Mostrar esta ayuda; después salir.</translation>
    </message>
    <message>
        <source>Show the program's version; then quit.</source>
        <translation>Mostrar la versión del programa; después salir.</translation>
    </message>
    <message>
        <source>Simulated seconds per second: max (as fast as the machine draws), 1 or realtime, or a number from 0.01 to 100 (0.1 is ten times slower than real time).</source>
        <translation>Segundos simulados por segundo: max (tan rápido como dibuje el equipo), 1 o realtime, o un número de 0.01 a 100 (0.1 es diez veces más lento que el tiempo real).</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>How large the whole window is drawn: fit (as large as the screen allows) or a number from 1 to 4 (2 is twice the design's size).</source>
        <translation>Tamaño con que se dibuja toda la ventana: fit (tan grande como lo permita la pantalla) o un número de 1 a 4 (2 es el doble del tamaño original).</translation>
    </message>
    <message>
        <source>Amplitude, frequency (Hz) and phase (rad) of wave 1, as typed in its fields.</source>
        <translation>Amplitud, frecuencia (Hz) y fase inicial (rad) de la oscilación 1, como se escriben en sus campos.</translation>
    </message>
    <message>
        <source>Amplitude, frequency (Hz) and phase (rad) of wave 2, as typed in its fields.</source>
        <translation>Amplitud, frecuencia (Hz) y fase inicial (rad) de la oscilación 2, como se escriben en sus campos.</translation>
    </message>
    <message>
        <source>Press RUN once the window is shown.</source>
        <translation>Pulsar INICIAR en cuanto se muestre la ventana.</translation>
    </message>
    <message>
        <source>Save the picture of the fields and panels as PNG when the run of --run ends, or once the window is shown without --run; then quit.</source>
        <translation>Guardar la imagen de los campos y paneles como PNG cuando termine la animación de --run, o sin --run en cuanto se muestre la ventana; después salir.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Save the steps of the run of --run as CSV when it ends; then quit.</source>
        <translation>Guardar los pasos de la animación de --run como CSV cuando termine; después salir.</translation>
    </message>
    <message>
        <source>Hear the sum of the waves during paced runs.</source>
        <translation>Oír la suma de las oscilaciones en tiempo real o cámara lenta.</translation>
    </message>
    <message>
        <source>Write the sound of the run of --run at its pace to a WAV file (48 kHz, 16-bit mono) without waiting for it; then quit.</source>
        <translation>Escribir el sonido de la animación de --run a su velocidad en un archivo WAV (48 kHz, 16 bits mono) sin esperar; después salir.</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum (the length of its phasor) behind its trace.</source>
        <translation>Dibujar la envolvente de la suma (la longitud de su fasor) detrás de su curva.</translation>
    </message>
    <message>
        <source>--pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.</source>
        <translation>--pace admite max, 1, realtime o un número de 0.01 a 100, no '%1'.</translation>
    </message>
    <message>
        <source>--zoom takes fit or a number from 1 to 4, not '%1'.</source>
        <translation>--zoom admite fit o un número de 1 a 4, no '%1'.</translation>
    </message>
    <message>
        <source>%1 takes amplitude, frequency and phase as A,F,P, each a number RUN can use, not '%2'.</source>
        <translation>%1 admite amplitud, frecuencia y fase inicial como A,F,P, cada una un número que INICIAR pueda usar, no '%2'.</translation>
    </message>
    <message>
        <source>--%1 needs the name of a file.</source>
        <translation>--%1 necesita el nombre de un archivo.</translation>
    </message>
    <message>
        <source>--save-data has nothing to save without --run.</source>
        <translation>--save-data no tiene nada que guardar sin --run.</translation>
    </message>
    <message>
        <source>--save-sound has nothing to save without --run.</source>
        <translation>--save-sound no tiene nada que guardar sin --run.</translation>
    </message>
    <message>
        <source>--save-sound writes the sound without running; save the picture or the data in another start.</source>
        <translation>--save-sound escribe el sonido sin animar; guarde la imagen o los datos en otro inicio.</translation>
    </message>
    <message>
        <source>--save-picture and --save-data name the same file, '%1'.</source>
        <translation>--save-picture y --save-data nombran el mismo archivo, '%1'.</translation>
    </message>
    <message>
        <source>Two harmonic oscillations and their sum, as phasors and against time.</source>
        <translation>Dos oscilaciones armónicas y su suma, como fasores y en función del tiempo.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Argumento inesperado '%1'.</translation>
    </message>
    <message>
        <source>--save-sound needs a pace (--pace): a run as fast as possible makes no sound.</source>
        <translation>--save-sound necesita una velocidad (--pace): una animación lo más rápida posible no suena.</translation>
    </message>
    <message>
        <source>Turn Measure on: the cursors A and B across the graphs against time, both at 0 s.</source>
        <translation>Activar Medir: los cursores A y B sobre las gráficas en función del tiempo, ambos en 0 s.</translation>
    </message>
    <message>
        <source>Turn Measure on with the cursors A and B at these times, in seconds from 0 to 5.</source>
        <translation>Activar Medir con los cursores A y B en estos instantes, en segundos de 0 a 5.</translation>
    </message>
    <message>
        <source>Start with FILE, a recording of two tones (WAV, FLAC, Ogg, or a CSV of time and value), fitted: the fitted tones fill the fields.</source>
        <translation>Empezar con ARCHIVO, una grabación de dos tonos (WAV, FLAC, Ogg o un CSV de tiempo y valor), ya ajustada: los tonos ajustados rellenan los campos.</translation>
    </message>
    <message>
        <source>With --open-sound, print the fit of its two tones, one quantity a line, without a window; then quit.</source>
        <translation>Con --open-sound, escribir el ajuste de sus dos tonos, una magnitud por línea, sin ventana; después salir.</translation>
    </message>
    <message>
        <source>--open-sound fills the fields with its fit; leave out --wave1 and --wave2.</source>
        <translation>--open-sound rellena los campos con su ajuste; omita --wave1 y --wave2.</translation>
    </message>
    <message>
        <source>--fit has nothing to fit without --open-sound.</source>
        <translation>--fit no tiene nada que ajustar sin --open-sound.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The lesson has ended. This page may be closed.</source>
        <translation>La lección ha terminado. Puede cerrar esta página.</translation>
    </message>
    <message>
        <source>the browser's storage</source>
        <translation>el almacenamiento del navegador</translation>
    </message>
    <message>
        <source>pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.</source>
        <translation>pace (la velocidad) admite max, 1, realtime o un número de 0.01 a 100, no '%1'.</translation>
    </message>
    <message>
        <source>%1 takes nothing, 1 or 0, not '%2'.</source>
        <translation>%1 admite 1, 0 o ningún valor, no '%2'.</translation>
    </message>
    <message>
        <source>lang: '%1' is not one of the page's languages.</source>
        <translation>lang: '%1' no es uno de los idiomas de la página.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option '%1'.</source>
        <translation>Opción desconocida '%1'.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>Falta un valor tras '%1'.</translation>
    </message>
    <message>
        <source>Unexpected value after '%1'.</source>
        <translation>Valor inesperado tras '%1'.</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>length %1   angle %2°</source>
        <translation>longitud %1   ángulo %2°</translation>
    </message>
    <message>
        <source>%1 of |a1| + |a2|</source>
        <translation>%1 veces (|a1| + |a2|)</translation>
    </message>
    <message>
        <source>t = %1 s   y = %2</source>
        <translation>t = %1 s   y = %2</translation>
    </message>
    <message>
        <source>envelope %1   beats %2 Hz</source>
        <translation>envolvente %1   frecuencia de las pulsaciones %2 Hz</translation>
    </message>
    <message>
        <source>no common period</source>
        <translation>sin período común</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not a sound, nor a CSV of time and value</source>
        <translation>no es un archivo de audio ni un CSV de tiempo y valor</translation>
    </message>
    <message>
        <source>a damaged sound file (%1)</source>
        <translation>un archivo de audio dañado (%1)</translation>
    </message>
    <message>
        <source>the sound file is cut short: it ends before its header says it does</source>
        <translation>el archivo de audio está truncado: termina antes de lo que indica su cabecera</translation>
    </message>
    <message>
        <source>the sound file holds no sound</source>
        <translation>el archivo de audio no contiene sonido</translation>
    </message>
    <message>
        <source>a sound file's rate must be from %1 to %2 samples a second</source>
        <translation>la frecuencia de muestreo de un archivo de audio debe ser de %1 a %2 muestras por segundo</translation>
    </message>
    <message>
        <source>a sound file must have from 1 to %1 channels</source>
        <translation>un archivo de audio debe tener de 1 a %1 canales</translation>
    </message>
    <message>
        <source>the sound file holds samples that are not numbers</source>
        <translation>el archivo de audio contiene muestras que no son números</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se ha podido leer el archivo</translation>
    </message>
    <message>
        <source>'%1': %2</source>
        <translation>'%1': %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>line %1 has one column: a CSV of time and value needs two</source>
        <translation>la línea %1 tiene una sola columna: un CSV de tiempo y valor necesita dos</translation>
    </message>
    <message>
        <source>line %1 holds something other than a time and a value in seconds</source>
        <translation>la línea %1 contiene algo distinto de un tiempo en segundos y un valor</translation>
    </message>
    <message>
        <source>fewer than two rows of time and value</source>
        <translation>menos de dos filas de tiempo y valor</translation>
    </message>
    <message>
        <source>line %1: the time does not increase from the line before</source>
        <translation>línea %1: el tiempo no aumenta respecto a la línea anterior</translation>
    </message>
    <message>
        <source>one tone at %1 Hz: no beats</source>
        <translation>un solo tono a %1 Hz: no hay pulsaciones</translation>
    </message>
    <message>
        <source>too short: a fit needs at least %1 s of sound</source>
        <translation>demasiado breve: el ajuste necesita al menos %1 s de sonido</translation>
    </message>
    <message>
        <source>too quiet: no tone stands out of the noise</source>
        <translation>demasiado débil: ningún tono destaca sobre el ruido</translation>
    </message>
    <message>
        <source>a sample rate below %1 Hz cannot hold a tone worth fitting</source>
        <translation>una frecuencia de muestreo inferior a %1 Hz no puede contener un tono que merezca la pena ajustar</translation>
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
        <translation>período de las pulsaciones = %1 s</translation>
    </message>
    <message>
        <source>only the first %1 s are used</source>
        <translation>solo se usan los primeros %1 s</translation>
    </message>
    <message>
        <source>clipped: %1 % of the samples were left out of the fit</source>
        <translation>saturada: se ha excluido del ajuste el %1 % de las muestras</translation>
    </message>
    <message>
        <source>a poor fit: two tones leave %1 % of the sound unexplained</source>
        <translation>ajuste deficiente: dos tonos dejan sin explicar el %1 % del sonido</translation>
    </message>
    <message>
        <source>|f₁ − f₂| is below %1 Hz, the least a recording this long resolves</source>
        <translation>|f₁ − f₂| es inferior a %1 Hz, lo mínimo que resuelve una grabación de esta duración</translation>
    </message>
    <message>
        <source>the tones fade, but the fields hold no fading: the model's envelope is undamped</source>
        <translation>los tonos se amortiguan, pero los campos no admiten amortiguamiento: la envolvente del modelo no está amortiguada</translation>
    </message>
    <message>
        <source>the library that reads sound files, %1, is not installed</source>
        <translation>la biblioteca que lee los archivos de audio, %1, no está instalada</translation>
    </message>
    <message>
        <source>the library that reads sound files could not be loaded (%1)</source>
        <translation>no se ha podido cargar la biblioteca que lee los archivos de audio (%1)</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>%1 in %2; using the default</source>
        <translation>%1 en %2; se usa el valor por defecto</translation>
    </message>
    <message>
        <source>cannot read the settings</source>
        <translation>no se pueden leer los ajustes</translation>
    </message>
    <message>
        <source>the remembered pace '%1' makes no sense</source>
        <translation>la velocidad guardada '%1' no tiene sentido</translation>
    </message>
    <message>
        <source>the remembered language '%1' is not one of the program's</source>
        <translation>el idioma guardado '%1' no es uno de los del programa</translation>
    </message>
    <message>
        <source>the remembered zoom '%1' makes no sense</source>
        <translation>el zoom guardado '%1' no tiene sentido</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound output was found</source>
        <translation>no se encontró ninguna salida de sonido</translation>
    </message>
    <message>
        <source>the sound output cannot play 48 kHz mono</source>
        <translation>la salida de sonido no puede reproducir 48 kHz mono</translation>
    </message>
    <message>
        <source>the sound output went away</source>
        <translation>la salida de sonido desapareció</translation>
    </message>
    <message>
        <source>%1; running without sound</source>
        <translation>%1; animación sin sonido</translation>
    </message>
    <message>
        <source>%1; running on without sound</source>
        <translation>%1; la animación sigue sin sonido</translation>
    </message>
    <message>
        <source>the sound library could not be loaded (%1)</source>
        <translation>no se pudo cargar la biblioteca de sonido (%1)</translation>
    </message>
    <message>
        <source>the sound library %1 is not installed</source>
        <translation>la biblioteca de sonido %1 no está instalada</translation>
    </message>
    <message>
        <source>the sound output did not start</source>
        <translation>la salida de sonido no se inició</translation>
    </message>
    <message>
        <source>this browser has no Web Audio</source>
        <translation>este navegador no tiene Web Audio</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>no se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>la escritura falló</translation>
    </message>
    <message>
        <source>cannot save %1: the picture could not be encoded</source>
        <translation>no se puede guardar %1: la imagen no se pudo codificar</translation>
    </message>
    <message>
        <source>cannot save %1: there is no run to save</source>
        <translation>no se puede guardar %1: no hay ninguna animación que guardar</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tablas CSV (*.csv)</translation>
    </message>
    <message>
        <source>cannot save %1: a field holds a number too large</source>
        <translation>no se puede guardar %1: un campo contiene un número demasiado grande</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot show the window: there is no display (set DISPLAY or WAYLAND_DISPLAY, or start with -platform offscreen)</source>
        <translation>no se puede mostrar la ventana: no hay pantalla (defina DISPLAY o WAYLAND_DISPLAY, o inicie con -platform offscreen)</translation>
    </message>
</context>
</TS>