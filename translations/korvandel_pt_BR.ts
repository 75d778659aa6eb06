<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR">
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
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>amplitude - frequency - phase</source>
        <translation>amplitude - frequência - fase</translation>
    </message>
    <message>
        <source>amplitude-frequency-phase</source>
        <translation>amplitude-frequência-fase</translation>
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
        <translation>amplitude da oscilação %1</translation>
    </message>
    <message>
        <source>wave %1 frequency</source>
        <translation>frequência da oscilação %1</translation>
    </message>
    <message>
        <source>wave %1 phase</source>
        <translation>fase inicial da oscilação %1</translation>
    </message>
    <message>
        <source>wave 1 phasor</source>
        <translation>fasor da oscilação 1</translation>
    </message>
    <message>
        <source>wave 2 phasor</source>
        <translation>fasor da oscilação 2</translation>
    </message>
    <message>
        <source>wave 1 against time</source>
        <translation>oscilação 1 em função do tempo</translation>
    </message>
    <message>
        <source>wave 2 against time</source>
        <translation>oscilação 2 em função do tempo</translation>
    </message>
    <message>
        <source>sum phasor</source>
        <translation>fasor resultante</translation>
    </message>
    <message>
        <source>sum against time</source>
        <translation>soma em função do tempo</translation>
    </message>
    <message>
        <source>1 s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>common period T in seconds</source>
        <translation>período comum T em segundos</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Beats</source>
        <translation>Batimentos</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Interferência destrutiva</translation>
    </message>
    <message>
        <source>Equal waves half a turn apart: the sum stays at zero.</source>
        <translation>Oscilações iguais em oposição de fase: a soma fica em zero.</translation>
    </message>
    <message>
        <source>Reinforcing</source>
        <translation>Interferência construtiva</translation>
    </message>
    <message>
        <source>Equal waves in step: the sum is twice as tall.</source>
        <translation>Oscilações iguais em fase: a soma tem o dobro da amplitude.</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oitava</translation>
    </message>
    <message>
        <source>1 Hz and 2 Hz: the sum repeats every second.</source>
        <translation>1 Hz e 2 Hz: a soma se repete a cada segundo.</translation>
    </message>
    <message>
        <source>Opposite turning</source>
        <translation>Fasores em sentidos opostos</translation>
    </message>
    <message>
        <source>Phasors turning opposite ways: the tip of the sum moves along a line.</source>
        <translation>Fasores girando em sentidos opostos: a ponta da soma se move sobre uma reta.</translation>
    </message>
    <message>
        <source>Unequal amplitudes</source>
        <translation>Amplitudes diferentes</translation>
    </message>
    <message>
        <source>Beats that never fall silent: the sum swells between 3 and 7.</source>
        <translation>Batimentos que nunca silenciam: a amplitude da soma varia entre 3 e 7.</translation>
    </message>
    <message>
        <source>Close frequencies: the sum swells and falls silent every 5 s, a beat frequency of 0.2 Hz.</source>
        <translation>Frequências próximas: a soma cresce e silencia a cada 5 s; frequência de batimento 0.2 Hz.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Number too large</source>
        <translation>Número grande demais</translation>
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
        <translation>%1 aceita os instantes de A e B em segundos como A,B, não '%2'.</translation>
    </message>
    <message>
        <source>%1: '%2' is not a number of seconds.</source>
        <translation>%1: '%2' não é um número de segundos.</translation>
    </message>
    <message>
        <source>%1 takes times from 0 to 5 s, the panel's width, not %2 s.</source>
        <translation>%1 aceita instantes de 0 a 5 s, a largura do painel, não %2 s.</translation>
    </message>
    <message>
        <source>The graph cannot be heard: %1.</source>
        <translation>O gráfico não pode ser ouvido: %1.</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Go on from here at the chosen pace</source>
        <translation>Continuar daqui na velocidade escolhida</translation>
    </message>
    <message>
        <source>Hold the run between two steps</source>
        <translation>Pausar a animação entre dois passos</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avançar um passo</translation>
    </message>
    <message>
        <source>0.02 s of the paused run, step by step</source>
        <translation>0.02 s da animação pausada, passo a passo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Sound (paced runs only)</source>
        <translation>Som (só tempo real ou câmera lenta)</translation>
    </message>
    <message>
        <source>Sound is heard in paced runs only: choose Real time or Slow motion.</source>
        <translation>O som só é ouvido em tempo real ou câmera lenta: escolha um dos dois.</translation>
    </message>
    <message>
        <source>Sound (no output)</source>
        <translation>Som (sem saída)</translation>
    </message>
    <message>
        <source>No sound: %1.</source>
        <translation>Sem som: %1.</translation>
    </message>
    <message>
        <source>Hear the sum of the waves</source>
        <translation>Ouvir a soma das oscilações</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>O mais rápido possível</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Tempo real</translation>
    </message>
    <message>
        <source>Slow motion ×4</source>
        <translation>Câmera lenta ×4</translation>
    </message>
    <message>
        <source>Slow motion ×10</source>
        <translation>Câmera lenta ×10</translation>
    </message>
    <message>
        <source>%1 × real time</source>
        <translation>%1 × tempo real</translation>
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
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envoltória</translation>
    </message>
    <message>
        <source>The length of the sum's phasor, ±, behind the sum against time, from the next RUN or RESET</source>
        <translation>O comprimento do fasor da soma, ±, atrás da soma em função do tempo, a partir do próximo INICIAR ou REDEFINIR</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>Preencher a tela</translation>
    </message>
    <message>
        <source>The whole window as large as the screen allows, for a projector; Ctrl++ and Ctrl+- make it larger or smaller, Ctrl+0 gives the design's size</source>
        <translation>A janela inteira tão grande quanto a tela permitir, para um projetor; Ctrl++ e Ctrl+- ampliam ou reduzem em passos, Ctrl+0 volta ao tamanho original</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Salvar dados…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>As the browser</source>
        <translation>Idioma do navegador</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Two cursors, A and B, across the graphs against time: read the beat period off the graph, with the mouse or the keys of the sum's panel</source>
        <translation>Dois cursores, A e B, sobre os gráficos em função do tempo: medir o período do batimento no gráfico, com o mouse ou com as teclas do painel da soma</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show this help; then quit.</source>
        <translation>Mostrar esta ajuda; depois sair.</translation>
    </message>
    <message>
        <source>Show the program's version; then quit.</source>
        <translation>Mostrar a versão do programa; depois sair.</translation>
    </message>
    <message>
        <source>Simulated seconds per second: max (as fast as the machine draws), 1 or realtime, or a number from 0.01 to 100 (0.1 is ten times slower than real time).</source>
        <translation>Segundos simulados por segundo: max (tão rápido quanto a máquina desenha), 1 ou realtime, ou um número de 0.01 a 100 (0.1 é dez vezes mais lento que o tempo real).</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>How large the whole window is drawn: fit (as large as the screen allows) or a number from 1 to 4 (2 is twice the design's size).</source>
        <translation>Tamanho com que a janela inteira é desenhada: fit (tão grande quanto a tela permitir) ou um número de 1 a 4 (2 é o dobro do tamanho original).</translation>
    </message>
    <message>
        <source>Amplitude, frequency (Hz) and phase (rad) of wave 1, as typed in its fields.</source>
        <translation>Amplitude, frequência (Hz) e fase inicial (rad) da oscilação 1, como digitadas em seus campos.</translation>
    </message>
    <message>
        <source>Amplitude, frequency (Hz) and phase (rad) of wave 2, as typed in its fields.</source>
        <translation>Amplitude, frequência (Hz) e fase inicial (rad) da oscilação 2, como digitadas em seus campos.</translation>
    </message>
    <message>
        <source>Press RUN once the window is shown.</source>
        <translation>Pressionar INICIAR assim que a janela aparecer.</translation>
    </message>
    <message>
        <source>Save the picture of the fields and panels as PNG when the run of --run ends, or once the window is shown without --run; then quit.</source>
        <translation>Salvar a imagem dos campos e painéis como PNG quando a animação de --run terminar, ou sem --run assim que a janela aparecer; depois sair.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Save the steps of the run of --run as CSV when it ends; then quit.</source>
        <translation>Salvar os passos da animação de --run como CSV quando terminar; depois sair.</translation>
    </message>
    <message>
        <source>Hear the sum of the waves during paced runs.</source>
        <translation>Ouvir a soma das oscilações em tempo real ou câmera lenta.</translation>
    </message>
    <message>
        <source>Write the sound of the run of --run at its pace to a WAV file (48 kHz, 16-bit mono) without waiting for it; then quit.</source>
        <translation>Gravar o som da animação de --run na sua velocidade em um arquivo WAV (48 kHz, 16 bits mono) sem esperar; depois sair.</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum (the length of its phasor) behind its trace.</source>
        <translation>Desenhar a envoltória da soma (o comprimento do seu fasor) atrás da sua curva.</translation>
    </message>
    <message>
        <source>--pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.</source>
        <translation>--pace aceita max, 1, realtime ou um número de 0.01 a 100, não '%1'.</translation>
    </message>
    <message>
        <source>--zoom takes fit or a number from 1 to 4, not '%1'.</source>
        <translation>--zoom aceita fit ou um número de 1 a 4, não '%1'.</translation>
    </message>
    <message>
        <source>%1 takes amplitude, frequency and phase as A,F,P, each a number RUN can use, not '%2'.</source>
        <translation>%1 aceita amplitude, frequência e fase inicial como A,F,P, cada uma um número que INICIAR possa usar, não '%2'.</translation>
    </message>
    <message>
        <source>--%1 needs the name of a file.</source>
        <translation>--%1 precisa do nome de um arquivo.</translation>
    </message>
    <message>
        <source>--save-data has nothing to save without --run.</source>
        <translation>--save-data não tem nada a salvar sem --run.</translation>
    </message>
    <message>
        <source>--save-sound has nothing to save without --run.</source>
        <translation>--save-sound não tem nada a salvar sem --run.</translation>
    </message>
    <message>
        <source>--save-sound writes the sound without running; save the picture or the data in another start.</source>
        <translation>--save-sound grava o som sem animar; salve a imagem ou os dados em outra execução.</translation>
    </message>
    <message>
        <source>--save-picture and --save-data name the same file, '%1'.</source>
        <translation>--save-picture e --save-data indicam o mesmo arquivo, '%1'.</translation>
    </message>
    <message>
        <source>Two harmonic oscillations and their sum, as phasors and against time.</source>
        <translation>Duas oscilações harmônicas e sua soma, como fasores e em função do tempo.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Argumento inesperado '%1'.</translation>
    </message>
    <message>
        <source>--save-sound needs a pace (--pace): a run as fast as possible makes no sound.</source>
        <translation>--save-sound precisa de uma velocidade (--pace): uma animação o mais rápida possível não tem som.</translation>
    </message>
    <message>
        <source>Turn Measure on: the cursors A and B across the graphs against time, both at 0 s.</source>
        <translation>Ativar Medir: os cursores A e B sobre os gráficos em função do tempo, ambos em 0 s.</translation>
    </message>
    <message>
        <source>Turn Measure on with the cursors A and B at these times, in seconds from 0 to 5.</source>
        <translation>Ativar Medir com os cursores A e B nestes instantes, em segundos de 0 a 5.</translation>
    </message>
    <message>
        <source>Start with FILE, a recording of two tones (WAV, FLAC, Ogg, or a CSV of time and value), fitted: the fitted tones fill the fields.</source>
        <translation>Começar com ARQUIVO, uma gravação de dois tons (WAV, FLAC, Ogg ou um CSV de tempo e valor), já ajustada: os tons ajustados preenchem os campos.</translation>
    </message>
    <message>
        <source>With --open-sound, print the fit of its two tones, one quantity a line, without a window; then quit.</source>
        <translation>Com --open-sound, mostrar o ajuste dos seus dois tons, uma grandeza por linha, sem janela; depois sair.</translation>
    </message>
    <message>
        <source>--open-sound fills the fields with its fit; leave out --wave1 and --wave2.</source>
        <translation>--open-sound preenche os campos com o seu ajuste; omita --wave1 e --wave2.</translation>
    </message>
    <message>
        <source>--fit has nothing to fit without --open-sound.</source>
        <translation>--fit não tem nada a ajustar sem --open-sound.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The lesson has ended. This page may be closed.</source>
        <translation>A lição terminou. Esta página pode ser fechada.</translation>
    </message>
    <message>
        <source>the browser's storage</source>
        <translation>o armazenamento do navegador</translation>
    </message>
    <message>
        <source>pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.</source>
        <translation>pace (a velocidade) aceita max, 1, realtime ou um número de 0.01 a 100, não '%1'.</translation>
    </message>
    <message>
        <source>%1 takes nothing, 1 or 0, not '%2'.</source>
        <translation>%1 aceita 1, 0 ou nenhum valor, não '%2'.</translation>
    </message>
    <message>
        <source>lang: '%1' is not one of the page's languages.</source>
        <translation>lang: '%1' não é um dos idiomas da página.</translation>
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
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option '%1'.</source>
        <translation>Opção desconhecida '%1'.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>Falta um valor após '%1'.</translation>
    </message>
    <message>
        <source>Unexpected value after '%1'.</source>
        <translation>Valor inesperado após '%1'.</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>length %1   angle %2°</source>
        <translation>comprimento %1   ângulo %2°</translation>
    </message>
    <message>
        <source>%1 of |a1| + |a2|</source>
        <translation>%1 vezes (|a1| + |a2|)</translation>
    </message>
    <message>
        <source>t = %1 s   y = %2</source>
        <translation>t = %1 s   y = %2</translation>
    </message>
    <message>
        <source>envelope %1   beats %2 Hz</source>
        <translation>envoltória %1   frequência de batimento %2 Hz</translation>
    </message>
    <message>
        <source>no common period</source>
        <translation>sem período comum</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>not a sound, nor a CSV of time and value</source>
        <translation>não é um arquivo de áudio nem um CSV de tempo e valor</translation>
    </message>
    <message>
        <source>a damaged sound file (%1)</source>
        <translation>um arquivo de áudio danificado (%1)</translation>
    </message>
    <message>
        <source>the sound file is cut short: it ends before its header says it does</source>
        <translation>o arquivo de áudio está truncado: termina antes do que indica o seu cabeçalho</translation>
    </message>
    <message>
        <source>the sound file holds no sound</source>
        <translation>o arquivo de áudio não contém som</translation>
    </message>
    <message>
        <source>a sound file's rate must be from %1 to %2 samples a second</source>
        <translation>a taxa de amostragem de um arquivo de áudio deve ser de %1 a %2 amostras por segundo</translation>
    </message>
    <message>
        <source>a sound file must have from 1 to %1 channels</source>
        <translation>um arquivo de áudio deve ter de 1 a %1 canais</translation>
    </message>
    <message>
        <source>the sound file holds samples that are not numbers</source>
        <translation>o arquivo de áudio contém amostras que não são números</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>'%1': %2</source>
        <translation>'%1': %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>line %1 has one column: a CSV of time and value needs two</source>
        <translation>a linha %1 tem uma só coluna: um CSV de tempo e valor precisa de duas</translation>
    </message>
    <message>
        <source>line %1 holds something other than a time and a value in seconds</source>
        <translation>a linha %1 contém algo diferente de um tempo em segundos e um valor</translation>
    </message>
    <message>
        <source>fewer than two rows of time and value</source>
        <translation>menos de duas linhas de tempo e valor</translation>
    </message>
    <message>
        <source>line %1: the time does not increase from the line before</source>
        <translation>linha %1: o tempo não aumenta em relação à linha anterior</translation>
    </message>
    <message>
        <source>one tone at %1 Hz: no beats</source>
        <translation>um único tom em %1 Hz: sem batimentos</translation>
    </message>
    <message>
        <source>too short: a fit needs at least %1 s of sound</source>
        <translation>breve demais: o ajuste precisa de pelo menos %1 s de som</translation>
    </message>
    <message>
        <source>too quiet: no tone stands out of the noise</source>
        <translation>baixo demais: nenhum tom se destaca do ruído</translation>
    </message>
    <message>
        <source>a sample rate below %1 Hz cannot hold a tone worth fitting</source>
        <translation>uma taxa de amostragem abaixo de %1 Hz não comporta um tom que valha a pena ajustar</translation>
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
        <translation>período do batimento = %1 s</translation>
    </message>
    <message>
        <source>only the first %1 s are used</source>
        <translation>apenas os primeiros %1 s são usados</translation>
    </message>
    <message>
        <source>clipped: %1 % of the samples were left out of the fit</source>
        <translation>saturada: %1 % das amostras ficaram fora do ajuste</translation>
    </message>
    <message>
        <source>a poor fit: two tones leave %1 % of the sound unexplained</source>
        <translation>ajuste ruim: dois tons deixam %1 % do som sem explicação</translation>
    </message>
    <message>
        <source>|f₁ − f₂| is below %1 Hz, the least a recording this long resolves</source>
        <translation>|f₁ − f₂| está abaixo de %1 Hz, o mínimo que uma gravação desta duração consegue resolver</translation>
    </message>
    <message>
        <source>the tones fade, but the fields hold no fading: the model's envelope is undamped</source>
        <translation>os tons se amortecem, mas os campos não comportam amortecimento: a envoltória do modelo não é amortecida</translation>
    </message>
    <message>
        <source>the library that reads sound files, %1, is not installed</source>
        <translation>a biblioteca que lê os arquivos de áudio, %1, não está instalada</translation>
    </message>
    <message>
        <source>the library that reads sound files could not be loaded (%1)</source>
        <translation>não foi possível carregar a biblioteca que lê os arquivos de áudio (%1)</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>%1 in %2; using the default</source>
        <translation>%1 em %2; usando o padrão</translation>
    </message>
    <message>
        <source>cannot read the settings</source>
        <translation>não é possível ler as configurações</translation>
    </message>
    <message>
        <source>the remembered pace '%1' makes no sense</source>
        <translation>a velocidade salva '%1' não faz sentido</translation>
    </message>
    <message>
        <source>the remembered language '%1' is not one of the program's</source>
        <translation>o idioma salvo '%1' não é um dos do programa</translation>
    </message>
    <message>
        <source>the remembered zoom '%1' makes no sense</source>
        <translation>o zoom salvo '%1' não faz sentido</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound output was found</source>
        <translation>nenhuma saída de som foi encontrada</translation>
    </message>
    <message>
        <source>the sound output cannot play 48 kHz mono</source>
        <translation>a saída de som não toca 48 kHz mono</translation>
    </message>
    <message>
        <source>the sound output went away</source>
        <translation>a saída de som desapareceu</translation>
    </message>
    <message>
        <source>%1; running without sound</source>
        <translation>%1; animação sem som</translation>
    </message>
    <message>
        <source>%1; running on without sound</source>
        <translation>%1; a animação continua sem som</translation>
    </message>
    <message>
        <source>the sound library could not be loaded (%1)</source>
        <translation>não foi possível carregar a biblioteca de som (%1)</translation>
    </message>
    <message>
        <source>the sound library %1 is not installed</source>
        <translation>a biblioteca de som %1 não está instalada</translation>
    </message>
    <message>
        <source>the sound output did not start</source>
        <translation>a saída de som não iniciou</translation>
    </message>
    <message>
        <source>this browser has no Web Audio</source>
        <translation>este navegador não tem Web Audio</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>não é possível salvar %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>a gravação falhou</translation>
    </message>
    <message>
        <source>cannot save %1: the picture could not be encoded</source>
        <translation>não é possível salvar %1: a imagem não pôde ser codificada</translation>
    </message>
    <message>
        <source>cannot save %1: there is no run to save</source>
        <translation>não é possível salvar %1: não há animação para salvar</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Salvar dados</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tabelas CSV (*.csv)</translation>
    </message>
    <message>
        <source>cannot save %1: a field holds a number too large</source>
        <translation>não é possível salvar %1: um campo contém um número grande demais</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot show the window: there is no display (set DISPLAY or WAYLAND_DISPLAY, or start with -platform offscreen)</source>
        <translation>não é possível mostrar a janela: não há tela (defina DISPLAY ou WAYLAND_DISPLAY, ou inicie com -platform offscreen)</translation>
    </message>
</context>
</TS>