// Hearing the sum through Web Audio: the core decides which run is heard
// and makes its samples, a short buffer at a time; they are queued a little
// ahead of the audio clock. A browser lets sound start only after a user's
// gesture, so the output is opened at the first one.
import type { Core, Page, Sound } from 'korvandel-core';

// Buffers of 50 ms, queued up to 150 ms ahead of what is heard.
const BufferSeconds = 0.05;
const AheadSeconds = 0.15;
// Fades out over a few milliseconds when the heard run holds or ends.
const FadeSeconds = 0.003;

const Play = 1;
const Follow = 2;
const Stop = 3;

export class Hearing {
  private context: AudioContext | null = null;
  private sound: Sound | null = null;
  private gain: GainNode | null = null;
  private nextTime = 0;
  private failure = '';

  constructor(private readonly core: Core) {
    if (typeof AudioContext === 'undefined') this.failure = 'this browser has no Web Audio';
  }

  // Why nothing can be heard, or ''.
  noOutput(): string {
    return this.failure;
  }

  // Opens the output; called from a user's gesture.
  open(): void {
    if (this.context || this.failure) return;
    try {
      this.context = new AudioContext({ sampleRate: this.core.sampleRate(), latencyHint: 'interactive' });
    } catch (error) {
      this.failure = String((error as Error).message ?? error);
    }
  }

  // Does what the core asked of the sound, then tops up the queue.
  follow(page: Page): void {
    const cues = page.takeSoundCues();
    for (let i = 0; i < cues.size(); ++i) {
      const cue = cues.get(i);
      if (cue.kind === Play) this.play(cue.pace, cue.omega1, cue.omega2, cue.t);
      else if (cue.kind === Follow && this.sound && this.context) {
        // From the next buffer on, where the drawing will be when it is heard.
        const t = cue.t + Math.max(0, this.nextTime - this.context.currentTime) * cue.pace;
        this.sound.anchor(this.sound.samplesMade(), t, cue.pace);
      } else if (cue.kind === Stop) this.silence();
    }
    cues.delete();
    this.topUp(page);
  }

  private play(pace: number, omega1: number, omega2: number, t: number): void {
    this.silence();
    const context = this.context;
    if (!context) return;
    if (context.state === 'suspended') void context.resume();
    this.sound = new this.core.Sound(pace, omega1, omega2);
    this.sound.anchor(0, t, pace);
    this.gain = context.createGain();
    this.gain.connect(context.destination);
    this.nextTime = context.currentTime + 0.02;
  }

  private topUp(page: Page): void {
    const context = this.context;
    if (!this.sound || !context) return;
    const rate = this.core.sampleRate();
    if (this.nextTime < context.currentTime) {
      // Fell behind (a hidden tab): go on from now; a run whose clock
      // started anew is followed there by the core's cue.
      this.nextTime = context.currentTime + 0.02;
    }
    const waves = page.waves();
    while (this.nextTime < context.currentTime + AheadSeconds) {
      const count = Math.round(BufferSeconds * rate);
      const samples = this.sound.generate(waves, count);
      const buffer = context.createBuffer(1, count, rate);
      const channel = buffer.getChannelData(0);
      for (let i = 0; i < count; ++i) channel[i] = samples.get(i);
      samples.delete();
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.gain!);
      source.start(this.nextTime);
      this.nextTime += BufferSeconds;
    }
  }

  // Fades what is queued and forgets the sound.
  silence(): void {
    if (!this.sound) return;
    const context = this.context!;
    const gain = this.gain!;
    gain.gain.setTargetAtTime(0, context.currentTime, FadeSeconds);
    setTimeout(() => gain.disconnect(), (AheadSeconds + 0.05) * 1000);
    this.sound.delete();
    this.sound = null;
    this.gain = null;
  }

  // Whether a sound is playing now.
  playing(): boolean {
    return this.sound !== null;
  }

  close(): void {
    this.silence();
    void this.context?.close();
    this.context = null;
  }
}
