<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>Captions</name>
    <message>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>amplitude - frequency - phase</source>
        <translation>振幅 - 频率 - 初相</translation>
    </message>
    <message>
        <source>amplitude-frequency-phase</source>
        <translation>振幅-频率-初相</translation>
    </message>
    <message>
        <source>wave 1</source>
        <translation>振动 1</translation>
    </message>
    <message>
        <source>wave 2</source>
        <translation>振动 2</translation>
    </message>
    <message>
        <source>wave %1 amplitude</source>
        <translation>振动 %1 的振幅</translation>
    </message>
    <message>
        <source>wave %1 frequency</source>
        <translation>振动 %1 的频率</translation>
    </message>
    <message>
        <source>wave %1 phase</source>
        <translation>振动 %1 的初相</translation>
    </message>
    <message>
        <source>wave 1 phasor</source>
        <translation>振动 1 的旋转矢量</translation>
    </message>
    <message>
        <source>wave 2 phasor</source>
        <translation>振动 2 的旋转矢量</translation>
    </message>
    <message>
        <source>wave 1 against time</source>
        <translation>振动 1 随时间变化的图像</translation>
    </message>
    <message>
        <source>wave 2 against time</source>
        <translation>振动 2 随时间变化的图像</translation>
    </message>
    <message>
        <source>sum phasor</source>
        <translation>合矢量</translation>
    </message>
    <message>
        <source>sum against time</source>
        <translation>合振动随时间变化的图像</translation>
    </message>
    <message>
        <source>1 s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>common period T in seconds</source>
        <translation>公共周期 T（秒）</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Beats</source>
        <translation>拍现象</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>相消</translation>
    </message>
    <message>
        <source>Equal waves half a turn apart: the sum stays at zero.</source>
        <translation>相同的两个振动反相：合振动始终为零。</translation>
    </message>
    <message>
        <source>Reinforcing</source>
        <translation>相长</translation>
    </message>
    <message>
        <source>Equal waves in step: the sum is twice as tall.</source>
        <translation>相同的两个振动同相：合振幅加倍。</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>1 Hz and 2 Hz: the sum repeats every second.</source>
        <translation>1 Hz 和 2 Hz：合振动每秒重复一次。</translation>
    </message>
    <message>
        <source>Opposite turning</source>
        <translation>反向旋转</translation>
    </message>
    <message>
        <source>Phasors turning opposite ways: the tip of the sum moves along a line.</source>
        <translation>两个旋转矢量反向旋转：合矢量的端点沿直线运动。</translation>
    </message>
    <message>
        <source>Unequal amplitudes</source>
        <translation>振幅不等</translation>
    </message>
    <message>
        <source>Beats that never fall silent: the sum swells between 3 and 7.</source>
        <translation>合振幅永不为零的拍：合振幅在 3 和 7 之间起伏。</translation>
    </message>
    <message>
        <source>Close frequencies: the sum swells and falls silent every 5 s, a beat frequency of 0.2 Hz.</source>
        <translation>频率相近：合振动每 5 s 增强又消失一次，拍频 0.2 Hz。</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Number too large</source>
        <translation>数值太大</translation>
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
        <translation>%1 接受以秒为单位的 A 和 B 的时刻，格式为 A,B，而不是“%2”。</translation>
    </message>
    <message>
        <source>%1: '%2' is not a number of seconds.</source>
        <translation>%1：“%2”不是以秒为单位的数。</translation>
    </message>
    <message>
        <source>%1 takes times from 0 to 5 s, the panel's width, not %2 s.</source>
        <translation>%1 接受 0 到 5 s 之间的时刻（即图表的宽度），而不是 %2 s。</translation>
    </message>
    <message>
        <source>The graph cannot be heard: %1.</source>
        <translation>无法听到图线：%1。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Go on from here at the chosen pace</source>
        <translation>以所选速度从此处继续</translation>
    </message>
    <message>
        <source>Hold the run between two steps</source>
        <translation>在两步之间暂停运行</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>单步前进</translation>
    </message>
    <message>
        <source>0.02 s of the paused run, step by step</source>
        <translation>暂停的运行前进 0.02 s，逐步绘制</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Sound (paced runs only)</source>
        <translation>声音（仅限实时或慢动作）</translation>
    </message>
    <message>
        <source>Sound is heard in paced runs only: choose Real time or Slow motion.</source>
        <translation>只有实时或慢动作运行时才有声音：请选择其一。</translation>
    </message>
    <message>
        <source>Sound (no output)</source>
        <translation>声音（无输出）</translation>
    </message>
    <message>
        <source>No sound: %1.</source>
        <translation>没有声音：%1。</translation>
    </message>
    <message>
        <source>Hear the sum of the waves</source>
        <translation>聆听合振动</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>尽可能快</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Slow motion ×4</source>
        <translation>慢动作 ×4</translation>
    </message>
    <message>
        <source>Slow motion ×10</source>
        <translation>慢动作 ×10</translation>
    </message>
    <message>
        <source>%1 × real time</source>
        <translation>%1 × 实时</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>包络线</translation>
    </message>
    <message>
        <source>The length of the sum's phasor, ±, behind the sum against time, from the next RUN or RESET</source>
        <translation>合振幅（合振动旋转矢量的长度），±，画在合振动随时间变化的曲线后面，从下一次运行或重置开始</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Fill the screen</source>
        <translation>充满屏幕</translation>
    </message>
    <message>
        <source>The whole window as large as the screen allows, for a projector; Ctrl++ and Ctrl+- make it larger or smaller, Ctrl+0 gives the design's size</source>
        <translation>整个窗口在屏幕允许的范围内尽量放大，适合投影仪；Ctrl++ 和 Ctrl+- 逐级缩放，Ctrl+0 恢复原始大小</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>保存图片…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>保存数据…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>As the browser</source>
        <translation>浏览器语言</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Two cursors, A and B, across the graphs against time: read the beat period off the graph, with the mouse or the keys of the sum's panel</source>
        <translation>两条游标 A 和 B 横跨各随时间变化的图：用鼠标或合振动图中的按键，在图上量出拍的周期</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show this help; then quit.</source>
        <translation>显示本帮助，然后退出。</translation>
    </message>
    <message>
        <source>Show the program's version; then quit.</source>
        <translation>显示程序的版本，然后退出。</translation>
    </message>
    <message>
        <source>Simulated seconds per second: max (as fast as the machine draws), 1 or realtime, or a number from 0.01 to 100 (0.1 is ten times slower than real time).</source>
        <translation>每秒模拟的秒数：max（按机器绘制的最快速度）、1 或 realtime，或 0.01 到 100 之间的数（0.1 比实时慢十倍）。</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>值</translation>
    </message>
    <message>
        <source>How large the whole window is drawn: fit (as large as the screen allows) or a number from 1 to 4 (2 is twice the design's size).</source>
        <translation>整个窗口绘制的大小：fit（在屏幕允许的范围内尽量大）或 1 到 4 之间的数（2 为原始大小的两倍）。</translation>
    </message>
    <message>
        <source>Amplitude, frequency (Hz) and phase (rad) of wave 1, as typed in its fields.</source>
        <translation>振动 1 的振幅、频率（Hz）和初相（rad），与在输入框中键入的一样。</translation>
    </message>
    <message>
        <source>Amplitude, frequency (Hz) and phase (rad) of wave 2, as typed in its fields.</source>
        <translation>振动 2 的振幅、频率（Hz）和初相（rad），与在输入框中键入的一样。</translation>
    </message>
    <message>
        <source>Press RUN once the window is shown.</source>
        <translation>窗口显示后立即按下运行。</translation>
    </message>
    <message>
        <source>Save the picture of the fields and panels as PNG when the run of --run ends, or once the window is shown without --run; then quit.</source>
        <translation>在 --run 的运行结束时（没有 --run 时在窗口显示后）将输入框和图表保存为 PNG 图片，然后退出。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Save the steps of the run of --run as CSV when it ends; then quit.</source>
        <translation>在 --run 的运行结束时将各步保存为 CSV，然后退出。</translation>
    </message>
    <message>
        <source>Hear the sum of the waves during paced runs.</source>
        <translation>实时或慢动作运行时聆听合振动。</translation>
    </message>
    <message>
        <source>Write the sound of the run of --run at its pace to a WAV file (48 kHz, 16-bit mono) without waiting for it; then quit.</source>
        <translation>不等待运行，直接将 --run 按其速度运行的声音写入 WAV 文件（48 kHz，16 位单声道），然后退出。</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum (the length of its phasor) behind its trace.</source>
        <translation>在合振动曲线后面画出其包络线（合振幅，即合矢量的长度）。</translation>
    </message>
    <message>
        <source>--pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.</source>
        <translation>--pace 接受 max、1、realtime 或 0.01 到 100 之间的数，而不是“%1”。</translation>
    </message>
    <message>
        <source>--zoom takes fit or a number from 1 to 4, not '%1'.</source>
        <translation>--zoom 接受 fit 或 1 到 4 之间的数，而不是“%1”。</translation>
    </message>
    <message>
        <source>%1 takes amplitude, frequency and phase as A,F,P, each a number RUN can use, not '%2'.</source>
        <translation>%1 接受 A,F,P 形式的振幅、频率和初相，每项都须是运行可用的数，而不是“%2”。</translation>
    </message>
    <message>
        <source>--%1 needs the name of a file.</source>
        <translation>--%1 需要一个文件名。</translation>
    </message>
    <message>
        <source>--save-data has nothing to save without --run.</source>
        <translation>没有 --run 时 --save-data 无可保存。</translation>
    </message>
    <message>
        <source>--save-sound has nothing to save without --run.</source>
        <translation>没有 --run 时 --save-sound 无可保存。</translation>
    </message>
    <message>
        <source>--save-sound writes the sound without running; save the picture or the data in another start.</source>
        <translation>--save-sound 不运行就写出声音；请在另一次启动时保存图片或数据。</translation>
    </message>
    <message>
        <source>--save-picture and --save-data name the same file, '%1'.</source>
        <translation>--save-picture 和 --save-data 指向同一个文件“%1”。</translation>
    </message>
    <message>
        <source>Two harmonic oscillations and their sum, as phasors and against time.</source>
        <translation>两个简谐振动及其合振动，以旋转矢量和随时间变化的曲线显示。</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>--save-sound needs a pace (--pace): a run as fast as possible makes no sound.</source>
        <translation>--save-sound 需要速度（--pace）：尽可能快的运行没有声音。</translation>
    </message>
    <message>
        <source>Turn Measure on: the cursors A and B across the graphs against time, both at 0 s.</source>
        <translation>打开测量：游标 A 和 B 横跨各随时间变化的图，都位于 0 s。</translation>
    </message>
    <message>
        <source>Turn Measure on with the cursors A and B at these times, in seconds from 0 to 5.</source>
        <translation>打开测量，并将游标 A 和 B 置于这些时刻，以秒为单位，从 0 到 5。</translation>
    </message>
    <message>
        <source>Start with FILE, a recording of two tones (WAV, FLAC, Ogg, or a CSV of time and value), fitted: the fitted tones fill the fields.</source>
        <translation>启动时打开文件，即两个音的录音（WAV、FLAC、Ogg，或由时间和数值组成的 CSV），并进行拟合：拟合出的音填入输入框。</translation>
    </message>
    <message>
        <source>With --open-sound, print the fit of its two tones, one quantity a line, without a window; then quit.</source>
        <translation>与 --open-sound 一起使用时，不打开窗口，输出其两个音的拟合结果，每行一个量，然后退出。</translation>
    </message>
    <message>
        <source>--open-sound fills the fields with its fit; leave out --wave1 and --wave2.</source>
        <translation>--open-sound 会用拟合结果填写输入框；请去掉 --wave1 和 --wave2。</translation>
    </message>
    <message>
        <source>--fit has nothing to fit without --open-sound.</source>
        <translation>没有 --open-sound 时 --fit 无可拟合。</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The lesson has ended. This page may be closed.</source>
        <translation>本课已结束。可以关闭此页面。</translation>
    </message>
    <message>
        <source>the browser's storage</source>
        <translation>浏览器的存储</translation>
    </message>
    <message>
        <source>pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.</source>
        <translation>pace（速度）只接受 max、1、realtime 或 0.01 到 100 之间的数，而不是“%1”。</translation>
    </message>
    <message>
        <source>%1 takes nothing, 1 or 0, not '%2'.</source>
        <translation>%1 只接受 1、0 或不带值，而不是“%2”。</translation>
    </message>
    <message>
        <source>lang: '%1' is not one of the page's languages.</source>
        <translation>lang：“%1”不是本页面的语言之一。</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Unknown option '%1'.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>“%1”之后缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after '%1'.</source>
        <translation>“%1”之后有意外的值。</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>length %1   angle %2°</source>
        <translation>长度 %1   角度 %2°</translation>
    </message>
    <message>
        <source>%1 of |a1| + |a2|</source>
        <translation>为 |a1| + |a2| 的 %1 倍</translation>
    </message>
    <message>
        <source>t = %1 s   y = %2</source>
        <translation>t = %1 s   y = %2</translation>
    </message>
    <message>
        <source>envelope %1   beats %2 Hz</source>
        <translation>包络线 %1   拍频 %2 Hz</translation>
    </message>
    <message>
        <source>no common period</source>
        <translation>没有公共周期</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>not a sound, nor a CSV of time and value</source>
        <translation>既不是音频文件，也不是由时间和数值组成的 CSV</translation>
    </message>
    <message>
        <source>a damaged sound file (%1)</source>
        <translation>音频文件已损坏（%1）</translation>
    </message>
    <message>
        <source>the sound file is cut short: it ends before its header says it does</source>
        <translation>音频文件不完整：在文件头标明的结尾之前就已结束</translation>
    </message>
    <message>
        <source>the sound file holds no sound</source>
        <translation>音频文件中没有声音</translation>
    </message>
    <message>
        <source>a sound file's rate must be from %1 to %2 samples a second</source>
        <translation>音频文件的采样率必须在每秒 %1 到 %2 个采样点之间</translation>
    </message>
    <message>
        <source>a sound file must have from 1 to %1 channels</source>
        <translation>音频文件的声道数必须在 1 到 %1 之间</translation>
    </message>
    <message>
        <source>the sound file holds samples that are not numbers</source>
        <translation>音频文件中有不是数值的采样点</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>'%1': %2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <source>line %1 has one column: a CSV of time and value needs two</source>
        <translation>第 %1 行只有一列：由时间和数值组成的 CSV 需要两列</translation>
    </message>
    <message>
        <source>line %1 holds something other than a time and a value in seconds</source>
        <translation>第 %1 行的内容不是以秒为单位的时间和一个数值</translation>
    </message>
    <message>
        <source>fewer than two rows of time and value</source>
        <translation>时间和数值不足两行</translation>
    </message>
    <message>
        <source>line %1: the time does not increase from the line before</source>
        <translation>第 %1 行：时间没有比上一行增大</translation>
    </message>
    <message>
        <source>one tone at %1 Hz: no beats</source>
        <translation>只有一个 %1 Hz 的音：不产生拍</translation>
    </message>
    <message>
        <source>too short: a fit needs at least %1 s of sound</source>
        <translation>太短：拟合至少需要 %1 s 的声音</translation>
    </message>
    <message>
        <source>too quiet: no tone stands out of the noise</source>
        <translation>声音太弱：没有哪个音能从噪声中显现出来</translation>
    </message>
    <message>
        <source>a sample rate below %1 Hz cannot hold a tone worth fitting</source>
        <translation>采样率低于 %1 Hz，无法容纳值得拟合的音</translation>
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
        <translation>拍的周期 = %1 s</translation>
    </message>
    <message>
        <source>only the first %1 s are used</source>
        <translation>仅使用前 %1 s</translation>
    </message>
    <message>
        <source>clipped: %1 % of the samples were left out of the fit</source>
        <translation>录音过载（削波）：%1 % 的采样点未参与拟合</translation>
    </message>
    <message>
        <source>a poor fit: two tones leave %1 % of the sound unexplained</source>
        <translation>拟合较差：两个音无法解释 %1 % 的声音</translation>
    </message>
    <message>
        <source>|f₁ − f₂| is below %1 Hz, the least a recording this long resolves</source>
        <translation>|f₁ − f₂| 低于 %1 Hz，即这么长的录音所能分辨的最小值</translation>
    </message>
    <message>
        <source>the tones fade, but the fields hold no fading: the model's envelope is undamped</source>
        <translation>两个音在衰减，但输入框中没有衰减：模型的包络线不衰减</translation>
    </message>
    <message>
        <source>the library that reads sound files, %1, is not installed</source>
        <translation>未安装读取音频文件的库 %1</translation>
    </message>
    <message>
        <source>the library that reads sound files could not be loaded (%1)</source>
        <translation>无法加载读取音频文件的库（%1）</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>%1 in %2; using the default</source>
        <translation>%2 中%1；使用默认值</translation>
    </message>
    <message>
        <source>cannot read the settings</source>
        <translation>无法读取设置</translation>
    </message>
    <message>
        <source>the remembered pace '%1' makes no sense</source>
        <translation>保存的速度“%1”无意义</translation>
    </message>
    <message>
        <source>the remembered language '%1' is not one of the program's</source>
        <translation>保存的语言“%1”不是本程序提供的语言</translation>
    </message>
    <message>
        <source>the remembered zoom '%1' makes no sense</source>
        <translation>保存的缩放“%1”无意义</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound output was found</source>
        <translation>未找到声音输出</translation>
    </message>
    <message>
        <source>the sound output cannot play 48 kHz mono</source>
        <translation>声音输出无法播放 48 kHz 单声道</translation>
    </message>
    <message>
        <source>the sound output went away</source>
        <translation>声音输出已消失</translation>
    </message>
    <message>
        <source>%1; running without sound</source>
        <translation>%1；无声运行</translation>
    </message>
    <message>
        <source>%1; running on without sound</source>
        <translation>%1；继续无声运行</translation>
    </message>
    <message>
        <source>the sound library could not be loaded (%1)</source>
        <translation>无法加载声音库（%1）</translation>
    </message>
    <message>
        <source>the sound library %1 is not installed</source>
        <translation>未安装声音库 %1</translation>
    </message>
    <message>
        <source>the sound output did not start</source>
        <translation>声音输出没有启动</translation>
    </message>
    <message>
        <source>this browser has no Web Audio</source>
        <translation>此浏览器不支持 Web Audio</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <source>cannot save %1: the picture could not be encoded</source>
        <translation>无法保存 %1：图片无法编码</translation>
    </message>
    <message>
        <source>cannot save %1: there is no run to save</source>
        <translation>无法保存 %1：没有可保存的运行</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV 表格 (*.csv)</translation>
    </message>
    <message>
        <source>cannot save %1: a field holds a number too large</source>
        <translation>无法保存 %1：某个输入框中的数太大</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot show the window: there is no display (set DISPLAY or WAYLAND_DISPLAY, or start with -platform offscreen)</source>
        <translation>无法显示窗口：没有显示器（请设置 DISPLAY 或 WAYLAND_DISPLAY，或以 -platform offscreen 启动）</translation>
    </message>
</context>
</TS>