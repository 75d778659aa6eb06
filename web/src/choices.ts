// The pace, the sound and the envelope chosen, remembered in the page's
// local storage as the window remembers them in its settings.
import type { Core } from 'korvandel-core';
import { RememberedChoice } from 'korvandel-enums';
import { notUsed } from './texts';

const Keys = { pace: 'korvandel.pace', sound: 'korvandel.sound', envelope: 'korvandel.envelope' };

function read(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function write(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Without storage a choice holds until the page is closed.
  }
}

export class Choices {
  pace = 0;
  sound = false;
  envelope = false;
  // A line saying why a remembered value was not used, or ''.
  problem: () => string = () => '';

  constructor(private readonly core: Core) {
    const pace = read(Keys.pace);
    if (pace !== null) {
      const parsed = core.readPace(pace);
      if (parsed.ok) this.pace = parsed.pace;
      else this.problem = () => notUsed(RememberedChoice.Pace, pace);
    }
    this.sound = read(Keys.sound) === 'true';
    this.envelope = read(Keys.envelope) === 'true';
  }

  choosePace(pace: number): void {
    this.pace = pace;
    write(Keys.pace, this.core.paceText(pace));
  }

  chooseSound(on: boolean): void {
    this.sound = on;
    write(Keys.sound, String(on));
  }

  chooseEnvelope(on: boolean): void {
    this.envelope = on;
    write(Keys.envelope, String(on));
  }
}
