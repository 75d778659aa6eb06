<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>Captions</name>
    <message>
        <source>RUN</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>amplitude - frequency - phase</source>
        <translation>Amplitude - Frequenz - Phase</translation>
    </message>
    <message>
        <source>amplitude-frequency-phase</source>
        <translation>Amplitude-Frequenz-Phase</translation>
    </message>
    <message>
        <source>wave 1</source>
        <translation>Welle 1</translation>
    </message>
    <message>
        <source>wave 2</source>
        <translation>Welle 2</translation>
    </message>
    <message>
        <source>wave %1 amplitude</source>
        <translation>Amplitude von Schwingung %1</translation>
    </message>
    <message>
        <source>wave %1 frequency</source>
        <translation>Frequenz von Schwingung %1</translation>
    </message>
    <message>
        <source>wave %1 phase</source>
        <translation>Nullphasenwinkel von Schwingung %1</translation>
    </message>
    <message>
        <source>wave 1 phasor</source>
        <translation>Zeiger von Schwingung 1</translation>
    </message>
    <message>
        <source>wave 2 phasor</source>
        <translation>Zeiger von Schwingung 2</translation>
    </message>
    <message>
        <source>wave 1 against time</source>
        <translation>Schwingung 1 über der Zeit</translation>
    </message>
    <message>
        <source>wave 2 against time</source>
        <translation>Schwingung 2 über der Zeit</translation>
    </message>
    <message>
        <source>sum phasor</source>
        <translation>Summenzeiger</translation>
    </message>
    <message>
        <source>sum against time</source>
        <translation>Summe über der Zeit</translation>
    </message>
    <message>
        <source>1 s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>common period T in seconds</source>
        <translation>gemeinsame Periodendauer T in Sekunden</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Beats</source>
        <translation>Schwebung</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Auslöschung</translation>
    </message>
    <message>
        <source>Equal waves half a turn apart: the sum stays at zero.</source>
        <translation>Gleiche Schwingungen in Gegenphase: die Summe bleibt null.</translation>
    </message>
    <message>
        <source>Reinforcing</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Equal waves in step: the sum is twice as tall.</source>
        <translation>Gleiche Schwingungen, gleichphasig: die Summe hat die doppelte Amplitude.</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>1 Hz and 2 Hz: the sum repeats every second.</source>
        <translation>1 Hz und 2 Hz: die Summe wiederholt sich jede Sekunde.</translation>
    </message>
    <message>
        <source>Opposite turning</source>
        <translation>Gegenläufige Zeiger</translation>
    </message>
    <message>
        <source>Phasors turning opposite ways: the tip of the sum moves along a line.</source>
        <translation>Gegenläufige Zeiger: die Spitze des Summenzeigers bewegt sich auf einer Geraden.</translation>
    </message>
    <message>
        <source>Unequal amplitudes</source>
        <translation>Ungleiche Amplituden</translation>
    </message>
    <message>
        <source>Beats that never fall silent: the sum swells between 3 and 7.</source>
        <translation>Schwebung ohne Stille: die Amplitude der Summe schwankt zwischen 3 und 7.</translation>
    </message>
    <message>
        <source>Close frequencies: the sum swells and falls silent every 5 s, a beat frequency of 0.2 Hz.</source>
        <translation>Nahe beieinander liegende Frequenzen: die Summe schwillt alle 5 s an und verstummt, Schwebungsfrequenz 0.2 Hz.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Number too large</source>
        <translation>Zahl zu groß</translation>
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
        <translation>%1 erwartet die Zeitpunkte von A und B in Sekunden als A,B, nicht '%2'.</translation>
    </message>
    <message>
        <source>%1: '%2' is not a number of seconds.</source>
        <translation>%1: '%2' ist keine Zeitangabe in Sekunden.</translation>
    </message>
    <message>
        <source>%1 takes times from 0 to 5 s, the panel's width, not %2 s.</source>
        <translation>%1 erwartet Zeitpunkte von 0 bis 5 s, die Breite des Diagramms, nicht %2 s.</translation>
    </message>
    <message>
        <source>The graph cannot be heard: %1.</source>
        <translation>Der Graph ist nicht zu hören: %1.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Go on from here at the chosen pace</source>
        <translation>Von hier an im gewählten Tempo weiter</translation>
    </message>
    <message>
        <source>Hold the run between two steps</source>
        <translation>Die Animation zwischen zwei Schritten anhalten</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Schritt vorwärts</translation>
    </message>
    <message>
        <source>0.02 s of the paused run, step by step</source>
        <translation>0.02 s der angehaltenen Animation, Schritt für Schritt</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound (paced runs only)</source>
        <translation>Ton (nur Echtzeit oder Zeitlupe)</translation>
    </message>
    <message>
        <source>Sound is heard in paced runs only: choose Real time or Slow motion.</source>
        <translation>Ton gibt es nur in Echtzeit oder Zeitlupe: eines von beiden wählen.</translation>
    </message>
    <message>
        <source>Sound (no output)</source>
        <translation>Ton (keine Ausgabe)</translation>
    </message>
    <message>
        <source>No sound: %1.</source>
        <translation>Kein Ton: %1.</translation>
    </message>
    <message>
        <source>Hear the sum of the waves</source>
        <translation>Die Summe der Schwingungen hören</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>So schnell wie möglich</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Slow motion ×4</source>
        <translation>Zeitlupe ×4</translation>
    </message>
    <message>
        <source>Slow motion ×10</source>
        <translation>Zeitlupe ×10</translation>
    </message>
    <message>
        <source>%1 × real time</source>
        <translation>%1 × Echtzeit</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Einhüllende</translation>
    </message>
    <message>
        <source>The length of the sum's phasor, ±, behind the sum against time, from the next RUN or RESET</source>
        <translation>Die Länge des Summenzeigers, ±, hinter der Summe über der Zeit, ab dem nächsten START oder NEU</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>Bildschirm füllen</translation>
    </message>
    <message>
        <source>The whole window as large as the screen allows, for a projector; Ctrl++ and Ctrl+- make it larger or smaller, Ctrl+0 gives the design's size</source>
        <translation>Das ganze Fenster so groß, wie der Bildschirm erlaubt, für einen Beamer; Strg++ und Strg+- zoomen stufenweise, Strg+0 gibt die ursprüngliche Größe</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Daten speichern…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>As the browser</source>
        <translation>Sprache des Browsers</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Two cursors, A and B, across the graphs against time: read the beat period off the graph, with the mouse or the keys of the sum's panel</source>
        <translation>Zwei Messlinien, A und B, über den Diagrammen über der Zeit: die Periodendauer der Schwebung am Graphen ablesen, mit der Maus oder den Tasten im Diagramm der Summe</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show this help; then quit.</source>
        <translation>Diese Hilfe zeigen; dann beenden.</translation>
    </message>
    <message>
        <source>Show the program's version; then quit.</source>
        <translation>Die Version des Programms zeigen; dann beenden.</translation>
    </message>
    <message>
        <source>Simulated seconds per second: max (as fast as the machine draws), 1 or realtime, or a number from 0.01 to 100 (0.1 is ten times slower than real time).</source>
        <translation>Simulierte Sekunden pro Sekunde: max (so schnell der Rechner zeichnet), 1 oder realtime, oder eine Zahl von 0.01 bis 100 (0.1 ist zehnmal langsamer als Echtzeit).</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>How large the whole window is drawn: fit (as large as the screen allows) or a number from 1 to 4 (2 is twice the design's size).</source>
        <translation>Wie groß das ganze Fenster gezeichnet wird: fit (so groß, wie der Bildschirm erlaubt) oder eine Zahl von 1 bis 4 (2 ist doppelt so groß wie ursprünglich).</translation>
    </message>
    <message>
        <source>Amplitude, frequency (Hz) and phase (rad) of wave 1, as typed in its fields.</source>
        <translation>Amplitude, Frequenz (Hz) und Nullphasenwinkel (rad) von Schwingung 1, wie in ihre Felder getippt.</translation>
    </message>
    <message>
        <source>Amplitude, frequency (Hz) and phase (rad) of wave 2, as typed in its fields.</source>
        <translation>Amplitude, Frequenz (Hz) und Nullphasenwinkel (rad) von Schwingung 2, wie in ihre Felder getippt.</translation>
    </message>
    <message>
        <source>Press RUN once the window is shown.</source>
        <translation>START drücken, sobald das Fenster erscheint.</translation>
    </message>
    <message>
        <source>Save the picture of the fields and panels as PNG when the run of --run ends, or once the window is shown without --run; then quit.</source>
        <translation>Das Bild der Felder und Diagramme als PNG speichern, wenn die Animation von --run endet, oder ohne --run, sobald das Fenster erscheint; dann beenden.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Save the steps of the run of --run as CSV when it ends; then quit.</source>
        <translation>Die Schritte der Animation von --run als CSV speichern, wenn sie endet; dann beenden.</translation>
    </message>
    <message>
        <source>Hear the sum of the waves during paced runs.</source>
        <translation>Die Summe der Schwingungen in Echtzeit oder Zeitlupe hören.</translation>
    </message>
    <message>
        <source>Write the sound of the run of --run at its pace to a WAV file (48 kHz, 16-bit mono) without waiting for it; then quit.</source>
        <translation>Den Ton der Animation von --run in ihrem Tempo als WAV-Datei (48 kHz, 16 Bit mono) schreiben, ohne zu warten; dann beenden.</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum (the length of its phasor) behind its trace.</source>
        <translation>Die Einhüllende der Summe (die Länge des Summenzeigers) hinter ihre Kurve zeichnen.</translation>
    </message>
    <message>
        <source>--pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.</source>
        <translation>--pace erwartet max, 1, realtime oder eine Zahl von 0.01 bis 100, nicht '%1'.</translation>
    </message>
    <message>
        <source>--zoom takes fit or a number from 1 to 4, not '%1'.</source>
        <translation>--zoom erwartet fit oder eine Zahl von 1 bis 4, nicht '%1'.</translation>
    </message>
    <message>
        <source>%1 takes amplitude, frequency and phase as A,F,P, each a number RUN can use, not '%2'.</source>
        <translation>%1 erwartet Amplitude, Frequenz und Nullphasenwinkel als A,F,P, jede eine Zahl, die START verwenden kann, nicht '%2'.</translation>
    </message>
    <message>
        <source>--%1 needs the name of a file.</source>
        <translation>--%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>--save-data has nothing to save without --run.</source>
        <translation>--save-data hat ohne --run nichts zu speichern.</translation>
    </message>
    <message>
        <source>--save-sound has nothing to save without --run.</source>
        <translation>--save-sound hat ohne --run nichts zu speichern.</translation>
    </message>
    <message>
        <source>--save-sound writes the sound without running; save the picture or the data in another start.</source>
        <translation>--save-sound schreibt den Ton ohne Animation; Bild oder Daten in einem anderen Start speichern.</translation>
    </message>
    <message>
        <source>--save-picture and --save-data name the same file, '%1'.</source>
        <translation>--save-picture und --save-data nennen dieselbe Datei, '%1'.</translation>
    </message>
    <message>
        <source>Two harmonic oscillations and their sum, as phasors and against time.</source>
        <translation>Zwei harmonische Schwingungen und ihre Summe, als Zeiger und über der Zeit.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Unerwartetes Argument '%1'.</translation>
    </message>
    <message>
        <source>--save-sound needs a pace (--pace): a run as fast as possible makes no sound.</source>
        <translation>--save-sound braucht ein Tempo (--pace): eine Animation so schnell wie möglich hat keinen Ton.</translation>
    </message>
    <message>
        <source>Turn Measure on: the cursors A and B across the graphs against time, both at 0 s.</source>
        <translation>Messen einschalten: die Messlinien A und B über den Diagrammen über der Zeit, beide bei 0 s.</translation>
    </message>
    <message>
        <source>Turn Measure on with the cursors A and B at these times, in seconds from 0 to 5.</source>
        <translation>Messen einschalten, mit den Messlinien A und B zu diesen Zeitpunkten, in Sekunden von 0 bis 5.</translation>
    </message>
    <message>
        <source>Start with FILE, a recording of two tones (WAV, FLAC, Ogg, or a CSV of time and value), fitted: the fitted tones fill the fields.</source>
        <translation>Mit DATEI starten, einer Aufnahme zweier Töne (WAV, FLAC, Ogg oder eine CSV-Datei mit Zeit und Wert), die angepasst wird: Die angepassten Töne füllen die Felder.</translation>
    </message>
    <message>
        <source>With --open-sound, print the fit of its two tones, one quantity a line, without a window; then quit.</source>
        <translation>Mit --open-sound das Ergebnis der Anpassung der beiden Töne ausgeben, eine Größe pro Zeile, ohne Fenster; dann beenden.</translation>
    </message>
    <message>
        <source>--open-sound fills the fields with its fit; leave out --wave1 and --wave2.</source>
        <translation>--open-sound füllt die Felder mit dem Ergebnis seiner Anpassung; --wave1 und --wave2 weglassen.</translation>
    </message>
    <message>
        <source>--fit has nothing to fit without --open-sound.</source>
        <translation>--fit hat ohne --open-sound nichts anzupassen.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The lesson has ended. This page may be closed.</source>
        <translation>Die Lektion ist beendet. Diese Seite kann geschlossen werden.</translation>
    </message>
    <message>
        <source>the browser's storage</source>
        <translation>dem Speicher des Browsers</translation>
    </message>
    <message>
        <source>pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.</source>
        <translation>pace (das Tempo) erwartet max, 1, realtime oder eine Zahl von 0.01 bis 100, nicht '%1'.</translation>
    </message>
    <message>
        <source>%1 takes nothing, 1 or 0, not '%2'.</source>
        <translation>%1 erwartet 1, 0 oder gar keinen Wert, nicht '%2'.</translation>
    </message>
    <message>
        <source>lang: '%1' is not one of the page's languages.</source>
        <translation>lang: '%1' ist keine der Sprachen der Seite.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option '%1'.</source>
        <translation>Unbekannte Option '%1'.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>Nach '%1' fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after '%1'.</source>
        <translation>Unerwarteter Wert nach '%1'.</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>length %1   angle %2°</source>
        <translation>Länge %1   Winkel %2°</translation>
    </message>
    <message>
        <source>%1 of |a1| + |a2|</source>
        <translation>das %1-Fache von |a1| + |a2|</translation>
    </message>
    <message>
        <source>t = %1 s   y = %2</source>
        <translation>t = %1 s   y = %2</translation>
    </message>
    <message>
        <source>envelope %1   beats %2 Hz</source>
        <translation>Einhüllende %1   Schwebungsfrequenz %2 Hz</translation>
    </message>
    <message>
        <source>no common period</source>
        <translation>keine gemeinsame Periodendauer</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a sound, nor a CSV of time and value</source>
        <translation>weder eine Audiodatei noch eine CSV-Datei mit Zeit und Wert</translation>
    </message>
    <message>
        <source>a damaged sound file (%1)</source>
        <translation>eine beschädigte Audiodatei (%1)</translation>
    </message>
    <message>
        <source>the sound file is cut short: it ends before its header says it does</source>
        <translation>die Audiodatei ist unvollständig: Sie endet früher, als ihr Dateikopf angibt</translation>
    </message>
    <message>
        <source>the sound file holds no sound</source>
        <translation>die Audiodatei enthält keine Audiodaten</translation>
    </message>
    <message>
        <source>a sound file's rate must be from %1 to %2 samples a second</source>
        <translation>die Abtastrate einer Audiodatei muss %1 bis %2 Abtastwerte pro Sekunde betragen</translation>
    </message>
    <message>
        <source>a sound file must have from 1 to %1 channels</source>
        <translation>eine Audiodatei muss 1 bis %1 Kanäle haben</translation>
    </message>
    <message>
        <source>the sound file holds samples that are not numbers</source>
        <translation>die Audiodatei enthält Abtastwerte, die keine Zahlen sind</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>'%1': %2</source>
        <translation>'%1': %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>line %1 has one column: a CSV of time and value needs two</source>
        <translation>Zeile %1 hat nur eine Spalte: Eine CSV-Datei mit Zeit und Wert braucht zwei</translation>
    </message>
    <message>
        <source>line %1 holds something other than a time and a value in seconds</source>
        <translation>Zeile %1 enthält etwas anderes als eine Zeit in Sekunden und einen Wert</translation>
    </message>
    <message>
        <source>fewer than two rows of time and value</source>
        <translation>weniger als zwei Zeilen mit Zeit und Wert</translation>
    </message>
    <message>
        <source>line %1: the time does not increase from the line before</source>
        <translation>Zeile %1: Die Zeit nimmt gegenüber der Zeile davor nicht zu</translation>
    </message>
    <message>
        <source>one tone at %1 Hz: no beats</source>
        <translation>nur ein Ton bei %1 Hz: keine Schwebung</translation>
    </message>
    <message>
        <source>too short: a fit needs at least %1 s of sound</source>
        <translation>zu kurz: Eine Anpassung braucht mindestens %1 s Ton</translation>
    </message>
    <message>
        <source>too quiet: no tone stands out of the noise</source>
        <translation>zu leise: Kein Ton hebt sich vom Rauschen ab</translation>
    </message>
    <message>
        <source>a sample rate below %1 Hz cannot hold a tone worth fitting</source>
        <translation>eine Abtastrate unter %1 Hz kann keinen Ton erfassen, dessen Anpassung sich lohnt</translation>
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
        <translation>Periodendauer der Schwebung = %1 s</translation>
    </message>
    <message>
        <source>only the first %1 s are used</source>
        <translation>nur die ersten %1 s werden verwendet</translation>
    </message>
    <message>
        <source>clipped: %1 % of the samples were left out of the fit</source>
        <translation>übersteuert: %1 % der Abtastwerte wurden bei der Anpassung nicht berücksichtigt</translation>
    </message>
    <message>
        <source>a poor fit: two tones leave %1 % of the sound unexplained</source>
        <translation>schlechte Anpassung: Zwei Töne lassen %1 % des Signals unerklärt</translation>
    </message>
    <message>
        <source>|f₁ − f₂| is below %1 Hz, the least a recording this long resolves</source>
        <translation>|f₁ − f₂| liegt unter %1 Hz, der kleinsten Differenz, die eine so lange Aufnahme auflöst</translation>
    </message>
    <message>
        <source>the tones fade, but the fields hold no fading: the model's envelope is undamped</source>
        <translation>die Töne klingen ab, aber die Felder kennen keine Dämpfung: Die Einhüllende des Modells ist ungedämpft</translation>
    </message>
    <message>
        <source>the library that reads sound files, %1, is not installed</source>
        <translation>die Bibliothek, die Audiodateien liest, %1, ist nicht installiert</translation>
    </message>
    <message>
        <source>the library that reads sound files could not be loaded (%1)</source>
        <translation>die Bibliothek, die Audiodateien liest, konnte nicht geladen werden (%1)</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>%1 in %2; using the default</source>
        <translation>%1 in %2; der Standardwert gilt</translation>
    </message>
    <message>
        <source>cannot read the settings</source>
        <translation>die Einstellungen sind nicht lesbar</translation>
    </message>
    <message>
        <source>the remembered pace '%1' makes no sense</source>
        <translation>das gespeicherte Tempo '%1' ergibt keinen Sinn</translation>
    </message>
    <message>
        <source>the remembered language '%1' is not one of the program's</source>
        <translation>die gespeicherte Sprache '%1' gibt es im Programm nicht</translation>
    </message>
    <message>
        <source>the remembered zoom '%1' makes no sense</source>
        <translation>der gespeicherte Zoom '%1' ergibt keinen Sinn</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound output was found</source>
        <translation>es wurde keine Tonausgabe gefunden</translation>
    </message>
    <message>
        <source>the sound output cannot play 48 kHz mono</source>
        <translation>die Tonausgabe kann kein 48 kHz Mono abspielen</translation>
    </message>
    <message>
        <source>the sound output went away</source>
        <translation>die Tonausgabe ist verschwunden</translation>
    </message>
    <message>
        <source>%1; running without sound</source>
        <translation>%1; Animation ohne Ton</translation>
    </message>
    <message>
        <source>%1; running on without sound</source>
        <translation>%1; die Animation läuft ohne Ton weiter</translation>
    </message>
    <message>
        <source>the sound library could not be loaded (%1)</source>
        <translation>die Tonbibliothek konnte nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>the sound library %1 is not installed</source>
        <translation>die Tonbibliothek %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>the sound output did not start</source>
        <translation>die Tonausgabe ist nicht angelaufen</translation>
    </message>
    <message>
        <source>this browser has no Web Audio</source>
        <translation>dieser Browser hat kein Web Audio</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot save %1: the picture could not be encoded</source>
        <translation>%1 kann nicht gespeichert werden: das Bild ließ sich nicht kodieren</translation>
    </message>
    <message>
        <source>cannot save %1: there is no run to save</source>
        <translation>%1 kann nicht gespeichert werden: es gibt keine Animation zu speichern</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>cannot save %1: a field holds a number too large</source>
        <translation>%1 kann nicht gespeichert werden: ein Feld enthält eine zu große Zahl</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot show the window: there is no display (set DISPLAY or WAYLAND_DISPLAY, or start with -platform offscreen)</source>
        <translation>das Fenster kann nicht gezeigt werden: es gibt keinen Bildschirm (DISPLAY oder WAYLAND_DISPLAY setzen oder mit -platform offscreen starten)</translation>
    </message>
</context>
</TS>