// Hearing the sum through Web Audio: the core decides which run is heard
// and makes its samples, a short buffer at a time; they are queued a little
// ahead of the audio clock. A browser lets sound start only after a user's
// gesture, so the output is opened at the first one. The picture never
// waits for the sound: each buffer is made from where the picture will be
// when it is heard, and the core says when the sound must move there.
import type { Core, Cue, HeardSound, WaveParameters } from 'korvandel-core';
import { CueKind, OutputStartWaitMs } from 'korvandel-enums';
import { tr } from './texts';

// Buffers of 50 ms, queued up to 300 ms ahead of what is heard: a page
// kept waiting for a processor that long still has something to play.
const BufferSeconds = 0.05;
const AheadSeconds = 0.3;
// A sound begins this far ahead of the audio clock: the run's first buffer
// (or the first after its queue ran dry) and each of Measure's tones. Sooner,
// WebKitGTK loses the first milliseconds of an output just opened.
const LeadSeconds = 0.05;
// WebKitGTK lets its output stop while what it plays is silence, and then
// loses the start of the next sound (from 5 ms to 200 ms here, the longer
// the silence before). A constant this far below hearing keeps it playing.
const Undertone = 1e-4;
// Fades out over a few milliseconds when the heard run holds or ends.
const FadeSeconds = 0.003;
// How often a sound waiting for the output looks whether it plays yet.
const FlowingPollMillis = 5;


export class Hearing {
  private context: AudioContext | null = null;
  private sound: HeardSound | null = null;
  private gain: GainNode | null = null;
  // The audio clock's frame the next buffer plays from; -1 before the first.
  private nextFrame = -1;
  // Where the audio clock stood when the output was first seen running, or
  // -1. An engine says its output runs as soon as it has rendered a first
  // block, before the sound server has asked for any: its clock stands
  // there until then (for a third of a second in Chromium), and WebKitGTK
  // never plays that block. Sound goes out only once the clock moves on.
  private clockWhenRunning = -1;
  private flowingCheck = 0;
  // Why no output can be opened, in the language spoken when it is asked.
  private failure: () => string = () => (typeof AudioContext === 'undefined' ? tr('Sound', 'this browser has no Web Audio') : '');
  // The output opened for this run never started; the next run tries again.
  private unstarted = false;
  private startCheck = 0;
  private lost: () => void = () => {};
  // Measure's tone now playing, if any.
  private tone: { source: AudioBufferSourceNode; gain: GainNode; started: boolean } | null = null;

  constructor(private readonly core: Core) {}

  // Why nothing can be heard, or ''.
  noOutput(): string {
    return this.failure() || this.notStarted();
  }

  // Why nothing is heard in this run though an output was opened, or ''.
  notStarted(): string {
    return this.unstarted ? tr('Sound', 'the sound output did not start') : '';
  }

  // Called when an output opened by a gesture has not started in time.
  onLost(handler: () => void): void {
    this.lost = handler;
  }

  // Opens the output; called from a user's gesture.
  open(): void {
    if (this.context || this.failure() || this.unstarted) return;
    let context: AudioContext;
    try {
      // The output's own buffers as large as for playing music: the
      // smallest ones run dry on a busy machine. How late that makes the
      // sound is in the output's latency, which the sound allows for.
      context = new AudioContext({ sampleRate: this.core.sampleRate(), latencyHint: 'playback' });
    } catch (error) {
      const reason = String((error as Error).message ?? error);
      this.failure = () => reason;
      return;
    }
    this.context = context;
    this.clockWhenRunning = -1;
    if (typeof context.createConstantSource === 'function') {
      const undertone = context.createConstantSource();
      undertone.offset.value = Undertone;
      undertone.connect(context.destination);
      undertone.start();
    }
    this.startCheck = window.setTimeout(() => {
      if (this.context !== context || context.state === 'running') return;
      // Nothing was heard: the run is drawn in silence and says so.
      this.unstarted = true;
      this.silence();
      this.context = null;
      void context.close();
      this.lost();
    }, OutputStartWaitMs);
  }

  // A new run tries an output that did not start once more, from its
  // gesture. Gives whether there was one.
  tryAgain(): boolean {
    if (!this.unstarted) return false;
    this.unstarted = false;
    return true;
  }

  // Does what the core asked of the sound, then tops up the queue.
  follow(cues: Cue[], waves: WaveParameters): void {
    for (const cue of cues) {
      if (cue.kind === CueKind.Play) this.play(cue.pace, cue.omega1, cue.omega2);
      if (cue.kind === CueKind.Play || cue.kind === CueKind.Follow) this.sound?.follow(cue);
      else if (cue.kind === CueKind.Stop) this.silence();
    }
    this.topUp(waves);
  }

  private play(pace: number, omega1: number, omega2: number): void {
    this.silence();
    const context = this.context;
    if (!context) return;
    if (context.state === 'suspended') void context.resume();
    this.sound = new this.core.HeardSound(pace, omega1, omega2);
    this.gain = context.createGain();
    this.gain.connect(context.destination);
    // Queued from the first top-up at which the output plays.
    this.nextFrame = -1;
  }

  // Whether the output plays: it runs, and its clock has moved since it
  // was first seen running.
  private flowing(context: AudioContext): boolean {
    if (context.state !== 'running') return false;
    if (this.clockWhenRunning < 0) this.clockWhenRunning = context.currentTime;
    return context.currentTime > this.clockWhenRunning;
  }

  // Calls start once the output plays, at once if it does; never if the
  // output is closed first or another sound waits in its place.
  private whenFlowing(context: AudioContext, start: () => void): void {
    clearTimeout(this.flowingCheck);
    const look = () => {
      if (this.context !== context) return;
      if (this.flowing(context)) start();
      else this.flowingCheck = window.setTimeout(look, FlowingPollMillis);
    };
    look();
  }

  // The page's time (performance.now()) at which what is queued at the
  // audio clock's when is heard.
  private heardAt(context: AudioContext, when: number): number {
    const stamp: AudioTimestamp = typeof context.getOutputTimestamp === 'function' ? context.getOutputTimestamp() : {};
    const now = performance.now();
    const byClock = now + (when - context.currentTime + (context.outputLatency || context.baseLatency || 0)) * 1000;
    // A stamp refines the context's own time, where it agrees with it: one
    // from before the output was held is stale, and WebKit's stray by a
    // quarter of a second either way.
    if (!stamp.contextTime || !stamp.performanceTime) return byClock;
    const byStamp = stamp.performanceTime + (when - stamp.contextTime) * 1000;
    return Math.abs(byStamp - byClock) < 50 ? byStamp : byClock;
  }

  private topUp(waves: WaveParameters): void {
    const context = this.context;
    // Nothing is queued for an output that does not play yet: it would be
    // heard late, against a picture gone on meanwhile, or not at all.
    if (!this.sound || !context || !this.flowing(context)) return;
    const rate = this.core.sampleRate();
    // Whole frames of the audio clock, so that each buffer begins where the
    // one before ends, to the sample. The clock is read once: some engines'
    // goes on while this runs.
    const now = context.currentTime * rate;
    // The first buffer, or a queue that ran dry (a hidden tab): from a
    // little after now.
    if (this.nextFrame < now) this.nextFrame = Math.ceil(now + LeadSeconds * rate);
    const count = Math.round(BufferSeconds * rate);
    while (this.nextFrame < now + AheadSeconds * rate) {
      const when = this.nextFrame / rate;
      // Made from where the picture will be when this buffer is heard.
      const samples = this.sound.generate(waves, count, this.heardAt(context, when));
      const buffer = context.createBuffer(1, count, rate);
      buffer.getChannelData(0).set(samples);
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.gain!);
      source.start(when);
      this.nextFrame += count;
    }
  }

  // Fades what is queued and forgets the sound.
  silence(): void {
    if (!this.sound) return;
    this.sound.delete();
    this.sound = null;
    const gain = this.gain!;
    this.gain = null;
    const context = this.context;
    if (!context) return;
    gain.gain.setTargetAtTime(0, context.currentTime, FadeSeconds);
    setTimeout(() => gain.disconnect(), (AheadSeconds + 0.05) * 1000);
  }

  // Plays one of Measure's tones, made at the output's rate, through the
  // same output as the run's sound, whether Sound is chosen or not; it
  // cuts short the tone before. Called from a user's gesture. Gives why it
  // cannot be heard, or ''.
  playTone(make: (rate: number) => Float32Array<ArrayBuffer>): string {
    this.open();
    const context = this.context;
    if (!context) return this.noOutput() || tr('Sound', 'no sound output was found');
    this.stopTone();
    try {
      const samples = make(context.sampleRate);
      if (samples.length === 0) return '';
      const buffer = context.createBuffer(1, samples.length, context.sampleRate);
      buffer.copyToChannel(samples, 0);
      const source = context.createBufferSource();
      source.buffer = buffer;
      const gain = context.createGain();
      source.connect(gain);
      gain.connect(context.destination);
      const tone = { source, gain, started: false };
      source.onended = () => {
        gain.disconnect();
        if (this.tone === tone) this.tone = null;
      };
      if (context.state === 'suspended') void context.resume();
      this.tone = tone;
      // Whole from its first sample: not into an output that does not play yet.
      this.whenFlowing(context, () => {
        source.start(context.currentTime + LeadSeconds);
        tone.started = true;
      });
    } catch (error) {
      return String((error as Error).message ?? error);
    }
    return '';
  }

  stopTone(): void {
    const tone = this.tone;
    this.tone = null;
    const context = this.context;
    if (!tone || !context) return;
    if (!tone.started) {
      // Still waiting for the output: it never starts.
      clearTimeout(this.flowingCheck);
      tone.gain.disconnect();
      return;
    }
    // Faded over a few milliseconds, so that a tone cut short never clicks.
    tone.gain.gain.setTargetAtTime(0, context.currentTime, FadeSeconds);
    try {
      tone.source.stop(context.currentTime + 10 * FadeSeconds);
    } catch {
      // It had not started, or has ended.
    }
  }

  // Whether a sound is playing now.
  playing(): boolean {
    return this.sound !== null;
  }

  close(): void {
    clearTimeout(this.startCheck);
    clearTimeout(this.flowingCheck);
    this.silence();
    this.stopTone();
    void this.context?.close();
    this.context = null;
  }
}
