// The lesson's menu on the page: its items for the page's state now, as the
// page's menu shows them, and the right click or long press that opens it.
import type { MenuItem as CoreMenuItem, Page } from 'korvandel-core';
import { MenuKind } from 'korvandel-enums';
import type { Menu, MenuItem } from './menu';
import { LongPressMillis } from './readouts';
import { say } from './texts';

// How the page's menu shows each kind of the lesson's items.
const Kinds: Record<MenuKind, MenuItem['kind']> = {
  [MenuKind.Command]: 'command', [MenuKind.Check]: 'check', [MenuKind.Radio]: 'radio', [MenuKind.Separator]: 'separator', [MenuKind.Submenu]: 'submenu',
};

// An item of the lesson's menu with its texts said.
export type LessonItem = Omit<CoreMenuItem, 'text' | 'tooltip'> & { text: string; tooltip: string };

// The lesson's menu for the page's session now, flattened, with why the
// page has no sound output ('' when it has one) and the language chosen.
export function lessonMenu(page: Page, noOutput: string, language: string): LessonItem[] {
  const list = page.menu(noOutput, language);
  const items: LessonItem[] = [];
  for (let i = 0; i < list.size(); ++i) {
    const item = list.get(i);
    items.push({ ...item, text: say(item.text), tooltip: say(item.tooltip) });
  }
  list.delete();
  return items;
}

// The lesson's menu as the page's menu shows it, each item carried out by carryOut.
export function menuItems(flat: LessonItem[], carryOut: (item: LessonItem) => void): MenuItem[] {
  const nest = (level: number): MenuItem[] => {
    const items: MenuItem[] = [];
    while (flat.length > 0 && flat[0].level === level) {
      const item = flat.shift()!;
      const shown: MenuItem = { kind: Kinds[item.kind], text: () => item.text, key: item.key || undefined, enabled: () => item.enabled, checked: () => item.checked, act: () => carryOut(item) };
      if (item.tooltip !== '') shown.tooltip = () => item.tooltip;
      if (item.kind === MenuKind.Submenu) {
        const inner = nest(level + 1);
        shown.items = () => inner;
      }
      items.push(shown);
    }
    return items;
  };
  return nest(0);
}

// A right click, or a finger held, on the window's background opens the
// menu there, unless the lesson has ended.
export function openMenuOnBackground(menu: Menu, ended: () => boolean): void {
  const onBackground = (target: EventTarget | null) => {
    const node = target as HTMLElement | null;
    return !!node && !node.closest('input, .panel, .menu, button');
  };
  document.addEventListener('contextmenu', (event) => {
    // The Menu key opened the page's menu at its keydown; some browsers
    // then ask for their own where the focus went, into that menu.
    if (menu.isOpen() && (event.target as HTMLElement | null)?.closest?.('.menu')) {
      event.preventDefault();
      return;
    }
    if (ended() || !onBackground(event.target)) return;
    event.preventDefault();
    menu.popUp(event.clientX, event.clientY);
  });
  let press = 0;
  // The menu opens under the finger, moved to fit the window: the lift of
  // the finger that opened it is no tap on the item it lands over.
  let openedByPress = false;
  document.addEventListener('pointerdown', (event) => {
    openedByPress = false;
    if (event.pointerType !== 'touch' || !onBackground(event.target)) return;
    press = window.setTimeout(() => {
      openedByPress = true;
      menu.popUp(event.clientX, event.clientY);
    }, LongPressMillis);
  });
  document.addEventListener('click', (event) => {
    if (!openedByPress) return;
    openedByPress = false;
    event.preventDefault();
    event.stopPropagation();
  }, true);
  for (const type of ['pointerup', 'pointercancel', 'pointermove'] as const) {
    document.addEventListener(type, (event) => {
      if (type === 'pointermove' && (event as PointerEvent).pointerType !== 'touch') return;
      clearTimeout(press);
    });
  }
}
