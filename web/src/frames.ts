// Asks for the animation frames that drive the core's runs: at once, or a
// little before the core's next step is due, never twice for one frame.
export class FrameClock {
  private asked = false;
  private timer = 0;

  constructor(private readonly frame: () => void) {}

  ask(): void {
    if (this.asked) return;
    this.asked = true;
    requestAnimationFrame(() => {
      this.asked = false;
      clearTimeout(this.timer);
      this.frame();
    });
  }

  // After a frame: wakeAt is the page's time of the next step due, 0 for at
  // once, below 0 for none (nothing runs, or a run is held).
  next(wakeAt: number): void {
    if (wakeAt === 0) {
      this.ask();
    } else if (wakeAt > 0) {
      const wait = wakeAt - performance.now();
      if (wait < 20) this.ask();
      else this.timer = window.setTimeout(() => this.ask(), wait - 10);
    }
  }
}
