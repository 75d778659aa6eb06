// The menu of the window: right-click on the background, a long press, or
// Shift+F10 (or the Menu key) opens it. Built afresh at each opening from
// its items, so texts and states are always current. ARIA roles menu and
// menuitem, worked with the arrow keys, Return, Space and Esc.

export interface MenuItem {
  kind: 'command' | 'check' | 'radio' | 'submenu' | 'separator';
  text?: () => string;
  key?: string;
  tooltip?: () => string;
  enabled?: () => boolean;
  checked?: () => boolean;
  act?: () => void;
  items?: () => MenuItem[];
}

export class Menu {
  private open: HTMLDivElement[] = [];
  private returnFocus: HTMLElement | null = null;

  constructor(private readonly root: HTMLElement, private readonly items: () => MenuItem[]) {
    document.addEventListener('pointerdown', (event) => {
      if (this.isOpen() && !this.open.some((m) => m.contains(event.target as Node))) this.close();
    }, true);
  }

  isOpen(): boolean {
    return this.open.length > 0;
  }

  // Opens at a point of the page, in CSS pixels.
  popUp(x: number, y: number): void {
    this.close();
    this.returnFocus = document.activeElement as HTMLElement | null;
    this.show(this.items(), x, y, null);
  }

  close(): void {
    for (const menu of this.open) menu.remove();
    const hadMenu = this.open.length > 0;
    this.open = [];
    if (hadMenu && this.returnFocus?.isConnected) this.returnFocus.focus();
    this.returnFocus = null;
  }

  private closeFrom(level: number): void {
    for (const menu of this.open.splice(level)) menu.remove();
  }

  private show(items: MenuItem[], x: number, y: number, opener: HTMLElement | null): void {
    const level = this.open.length;
    const menu = document.createElement('div');
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    if (opener) menu.setAttribute('aria-label', opener.dataset.text ?? '');
    const entries: HTMLElement[] = [];
    for (const item of items) {
      if (item.kind === 'separator') {
        const line = document.createElement('div');
        line.setAttribute('role', 'separator');
        line.className = 'separator';
        menu.append(line);
        continue;
      }
      const entry = document.createElement('div');
      entry.tabIndex = -1;
      entry.className = 'item';
      const role = item.kind === 'check' ? 'menuitemcheckbox' : item.kind === 'radio' ? 'menuitemradio' : 'menuitem';
      entry.setAttribute('role', role);
      const text = item.text?.() ?? '';
      entry.dataset.text = text;
      const mark = document.createElement('span');
      mark.className = 'mark';
      const label = document.createElement('span');
      label.className = 'label';
      label.textContent = text;
      const key = document.createElement('span');
      key.className = 'key';
      key.textContent = item.kind === 'submenu' ? '▸' : item.key ?? '';
      entry.append(mark, label, key);
      if (item.kind === 'check' || item.kind === 'radio') {
        const checked = item.checked?.() ?? false;
        entry.setAttribute('aria-checked', String(checked));
        mark.textContent = checked ? (item.kind === 'radio' ? '●' : '✓') : '';
      }
      if (item.key) entry.setAttribute('aria-keyshortcuts', item.key.replace(/\s/g, ''));
      const tooltip = item.tooltip?.();
      if (tooltip) {
        entry.title = tooltip;
        entry.setAttribute('aria-description', tooltip);
      }
      const enabled = item.enabled?.() ?? true;
      if (!enabled) entry.setAttribute('aria-disabled', 'true');
      if (item.kind === 'submenu') {
        entry.setAttribute('aria-haspopup', 'menu');
        entry.setAttribute('aria-expanded', 'false');
      }
      const openSubmenu = (focusFirst: boolean) => {
        this.closeFrom(level + 1);
        const r = entry.getBoundingClientRect();
        entry.setAttribute('aria-expanded', 'true');
        this.show(item.items?.() ?? [], r.right, r.top, entry);
        if (focusFirst) this.focusFirst(this.open[level + 1]);
      };
      const activate = () => {
        if (!enabled) return;
        if (item.kind === 'submenu') {
          openSubmenu(true);
          return;
        }
        // The menu is closed before the command runs.
        this.close();
        item.act?.();
      };
      entry.addEventListener('click', (event) => {
        event.stopPropagation();
        activate();
      });
      // Only a pointer that moves onto an item takes it: an item that comes
      // under a resting pointer, as a submenu opened from the keyboard may
      // put one, leaves the keyboard where it is.
      entry.addEventListener('pointermove', () => {
        if (item.kind === 'submenu' ? entry.getAttribute('aria-expanded') === 'true' : document.activeElement === entry) return;
        entry.focus();
        if (item.kind === 'submenu') openSubmenu(false);
        else this.closeFrom(level + 1);
      });
      entry.addEventListener('keydown', (event) => {
        const list = entries;
        const at = list.indexOf(entry);
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          const step = event.key === 'ArrowDown' ? 1 : -1;
          list[(at + step + list.length) % list.length].focus();
        } else if (event.key === 'Home') {
          list[0].focus();
        } else if (event.key === 'End') {
          list[list.length - 1].focus();
        } else if (event.key === 'Enter' || event.key === ' ') {
          activate();
        } else if (event.key === 'ArrowRight' && item.kind === 'submenu') {
          openSubmenu(true);
        } else if ((event.key === 'ArrowLeft' || event.key === 'Escape') && level > 0) {
          this.closeFrom(level);
          opener?.setAttribute('aria-expanded', 'false');
          opener?.focus();
        } else if (event.key === 'Escape' || event.key === 'Tab') {
          this.close();
        } else {
          return;
        }
        event.preventDefault();
        event.stopPropagation();
      });
      entries.push(entry);
      menu.append(entry);
    }
    this.root.append(menu);
    this.open.push(menu);
    // Kept inside the viewport.
    const r = menu.getBoundingClientRect();
    // A submenu without room on the right opens on the left of its menu.
    const parent = opener?.parentElement?.getBoundingClientRect();
    const wanted = parent && x + r.width > window.innerWidth ? parent.left - r.width : x;
    const left = Math.max(0, Math.min(wanted, window.innerWidth - r.width));
    const top = Math.max(0, Math.min(y, window.innerHeight - r.height));
    menu.style.left = `${left}px`;
    menu.style.top = `${top}px`;
    if (level === 0) this.focusFirst(menu);
  }

  private focusFirst(menu: HTMLDivElement | undefined): void {
    (menu?.querySelector('[role^="menuitem"]') as HTMLElement | null)?.focus();
  }
}
