// Values under the pointer, or under a finger held still on a panel: a
// tooltip, and the same text as the panel's accessible description.
import type { Page } from 'korvandel-core';
import { PartsApart } from 'korvandel-enums';
import type { Measuring } from './measure';
import type { Panel } from './panels';
import { say } from './texts';

// A finger held this long on a panel reads it, on the background opens the menu.
export const LongPressMillis = 500;

function readoutText(page: Page, panel: Panel, clientX: number, clientY: number): string {
  const at = panel.devicePoint(clientX, clientY);
  const parts = page.readingAt(panel.index, at.x, at.y);
  const said: string[] = [];
  for (let i = 0; i < parts.size(); ++i) said.push(say(parts.get(i)));
  parts.delete();
  return said.join(PartsApart);
}

export function wireReadouts(panels: Panel[], page: Page, measuring: Measuring, tooltip: HTMLElement): void {
  panels.forEach((panel, index) => {
    const show = (event: PointerEvent) => {
      // While Measure is on, the sum's panel says its line instead.
      if (measuring.ownsReadout(index)) return;
      const text = readoutText(page, panel, event.clientX, event.clientY);
      panel.description.textContent = text;
      tooltip.textContent = text;
      tooltip.hidden = false;
      const r = tooltip.getBoundingClientRect();
      tooltip.style.left = `${Math.min(event.clientX + 12, window.innerWidth - r.width - 2)}px`;
      tooltip.style.top = `${Math.min(event.clientY + 18, window.innerHeight - r.height - 2)}px`;
    };
    const hide = () => {
      tooltip.hidden = true;
      if (!measuring.ownsReadout(index)) panel.description.textContent = '';
    };
    let holding = 0;
    let held = false;
    panel.element.addEventListener('pointermove', (event) => {
      if (event.pointerType === 'mouse' || held) show(event);
      else if (holding) {
        clearTimeout(holding);
        holding = 0;
      }
    });
    panel.element.addEventListener('pointerdown', (event) => {
      // A finger on a time panel places Measure's cursors rather than reads it.
      if (event.pointerType === 'mouse' || measuring.takesPointer(index)) return;
      held = false;
      holding = window.setTimeout(() => {
        held = true;
        show(event);
      }, LongPressMillis);
      panel.element.setPointerCapture(event.pointerId);
    });
    const release = (event: PointerEvent) => {
      clearTimeout(holding);
      holding = 0;
      if (event.pointerType !== 'mouse' && held) setTimeout(hide, 1500);
      held = false;
    };
    panel.element.addEventListener('pointerup', release);
    panel.element.addEventListener('pointercancel', release);
    panel.element.addEventListener('pointerleave', (event) => {
      if (event.pointerType === 'mouse') hide();
    });
    panel.element.addEventListener('contextmenu', (event) => {
      // A long press on a panel reads it; the right button opens the menu.
      if ((event as PointerEvent).pointerType === 'touch' || held) event.preventDefault();
    });
  });
}
