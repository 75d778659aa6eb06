// The lesson's moves of the keyboard carried out among the page's controls,
// which the core names as the window does. Before each command the lesson
// is told which control has the keyboard now, wherever a click or Tab took it.
import type { EmVector } from 'korvandel-core';
import { KeyPlace } from 'korvandel-enums';

export class KeyboardMoves {
  // ring: the lesson's Tab ring as it is now, by name.
  constructor(private readonly controls: Record<string, HTMLElement>, private readonly ring: () => EmVector<string>) {
    // Tab and Shift+Tab go round the ring, in its order, closed.
    for (const control of Object.values(controls)) {
      control.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey) return;
        const now = this.order();
        const at = now.indexOf(control);
        if (at < 0) return;
        if (!event.shiftKey && at === now.length - 1) now[0].focus();
        else if (event.shiftKey && at === 0) now[now.length - 1].focus();
        else return;
        event.preventDefault();
      });
    }
    this.renumber();
  }

  // Carries out the lesson's move: to the control of that name, or nowhere
  // for "".
  moveTo(name: string): void {
    if (name) this.controls[name]?.focus({ preventScroll: true });
  }

  // The browser's own Tab order follows the ring's, after it changed.
  renumber(): void {
    this.order().forEach((control, i) => { control.tabIndex = i + 1; });
  }

  private order(): HTMLElement[] {
    const names = this.ring();
    const controls: HTMLElement[] = [];
    for (let i = 0; i < names.size(); ++i) controls.push(this.controls[names.get(i)]);
    names.delete();
    return controls;
  }

  // The control that has the keyboard: the lesson is told before each
  // command.
  holder(): KeyPlace {
    for (const [name, control] of Object.entries(this.controls)) if (document.activeElement === control) return KeyPlace[name as keyof typeof KeyPlace] ?? KeyPlace.Nowhere;
    return KeyPlace.Nowhere;
  }
}
