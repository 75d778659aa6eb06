// The window's keys, which work wherever the focus is, also while typing in
// a field; they are the lesson's, as its menu shows them. F5, Ctrl+R and
// Ctrl+Q are the browser's own; Alt+R, Alt+N and Alt+Q take their places.
import type { LessonItem } from './lessonmenu';
import { MenuKeys, type MeasureKey } from 'korvandel-enums';
import { measureKeyOf } from './measure';
import type { Menu } from './menu';

// What the keys act on.
export interface KeyTarget {
  readonly menu: Menu;
  // Where the menu opens from the keyboard when nothing has the focus.
  readonly menuAnchor: HTMLElement;
  ended(): boolean;
  // A key is a user's gesture, which may open the sound.
  gesture(): void;
  // Whether Measure's keys are taken now.
  measuring(): boolean;
  measureKey(key: MeasureKey): void;
  lessonMenu(): LessonItem[];
  carryOut(item: LessonItem): void;
}

// The browser's names of the keys that Qt's portable text names otherwise.
const BrowserNames = new Map([['Esc', 'Escape'], ['Menu', 'ContextMenu']]);

// Whether a key as the lesson writes it ("Alt+R", "Ctrl+Shift+S", "Esc")
// was pressed.
function pressed(key: string, event: KeyboardEvent): boolean {
  if (key === '' || event.metaKey) return false;
  const parts = key.split('+');
  const name = parts.pop()!;
  if (event.ctrlKey !== parts.includes('Ctrl') || event.altKey !== parts.includes('Alt') || event.shiftKey !== parts.includes('Shift')) return false;
  const browserName = BrowserNames.get(name);
  if (browserName) return event.key === browserName;
  // Letters by their place on the keyboard, so Alt+R works on any layout.
  return name.length === 1 ? event.code === `Key${name}` : event.key === name;
}

export function wireKeys(target: KeyTarget): void {
  document.addEventListener('keydown', (event) => {
    target.gesture();
    if (target.ended()) return;
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
    // A character typed is no command: the lesson's menu is not asked for each.
    if (target.measuring() && !target.menu.isOpen()) {
      const key = measureKeyOf(event);
      if (key !== null) {
        event.preventDefault();
        event.stopPropagation();
        target.measureKey(key);
        return;
      }
    }
    if (plain && event.key.length === 1) return;
    let act: (() => void) | null = null;
    // Esc in an open menu closes the menu, not the run.
    const item = target.lessonMenu().find((i) => pressed(i.key, event) && !(i.key === 'Esc' && target.menu.isOpen()));
    if (item) {
      if (item.enabled) act = () => target.carryOut(item);
      else act = () => {};
    } else if (MenuKeys.some((key) => pressed(key, event))) {
      act = () => {
        const focus = (document.activeElement as HTMLElement | null) ?? target.menuAnchor;
        const r = focus.getBoundingClientRect();
        target.menu.popUp(r.left + r.width / 2, r.top + r.height / 2);
      };
    }
    if (!act) return;
    event.preventDefault();
    event.stopPropagation();
    act();
  }, true);
  document.addEventListener('pointerdown', () => target.gesture(), true);
}
