// Measure on the page: the lesson's cursors A and B drawn over the three
// time panels, its keys on the sum's time panel, its line on screen, as the
// panel's description and to a screen reader, and the graph heard. The
// lesson decides where the cursors go and what is said; this only shows,
// speaks and plays.
import type { Core, Done, Page } from 'korvandel-core';
import { type KeyPlace, MeasureDoes, MeasureKey, PartsApart } from 'korvandel-enums';
import type { Panel } from './panels';
import type { Hearing } from './sound';
import { say } from './texts';


// The time panels, Picture3, Picture4 and Picture6; the last is the sum's.
const TimePanels = [2, 3, 5];
const SumPanel = 5;

// The key of the sum's time panel a key press is, or null.
export function measureKeyOf(event: KeyboardEvent): MeasureKey | null {
  if (event.altKey || event.ctrlKey || event.metaKey) return null;
  if (event.key === 'ArrowLeft') return event.shiftKey ? MeasureKey.ShiftLeft : MeasureKey.Left;
  if (event.key === 'ArrowRight') return event.shiftKey ? MeasureKey.ShiftRight : MeasureKey.Right;
  if (event.shiftKey) return null;
  const keys: Record<string, MeasureKey> = { PageDown: MeasureKey.PageDown, PageUp: MeasureKey.PageUp, Home: MeasureKey.Home, End: MeasureKey.End, ' ': MeasureKey.Space, Escape: MeasureKey.Escape };
  if (event.key in keys) return keys[event.key];
  // By its place on the keyboard, as the menu's letters are.
  return event.code === 'KeyH' ? MeasureKey.H : null;
}

interface Overlay {
  panel: Panel;
  canvas: HTMLCanvasElement;
  context: CanvasRenderingContext2D;
  // What it shows, so that an unchanged cursor is not drawn again.
  drawn: string;
}

export class Measuring {
  // The line on screen, in the sum's time panel.
  readonly line: HTMLDivElement;
  // A polite live region: each new line is read out once.
  private readonly live: HTMLDivElement;
  private readonly overlays: Overlay[] = [];
  private readonly ink: string;
  private readonly sum: Panel;
  private pen = 1;
  private shown = '';
  // Why the graph could not be heard when last asked, or ''.
  private failure = '';
  // The pointer pressed in a time panel, until it is let go.
  private dragging: { id: number; mouse: boolean; panel: Panel } | null = null;
  private changed: () => void = () => {};
  // While on, a press in a time panel would otherwise take the focus from
  // the sum's panel to nowhere. Only then: a panel listening for the mouse
  // draws a browser's touch adjustment to it.
  private readonly keepFocus = (event: MouseEvent) => event.preventDefault();

  constructor(private readonly core: Core, private readonly page: Page, private readonly hearing: Hearing, panels: Panel[]) {
    const ink = core.cursorInk();
    this.ink = `rgb(${ink.red}, ${ink.green}, ${ink.blue})`;
    this.sum = panels[SumPanel];
    for (const index of TimePanels) {
      const panel = panels[index];
      const canvas = document.createElement('canvas');
      canvas.className = 'cursors';
      canvas.hidden = true;
      canvas.width = 0;
      canvas.height = 0;
      // Over the raster, under the panel's labels.
      panel.raster.after(canvas);
      this.overlays.push({ panel, canvas, context: canvas.getContext('2d')!, drawn: '' });
      this.wirePointer(panel);
    }
    this.line = document.createElement('div');
    this.line.id = 'measure-line';
    this.line.className = 'panel-label measure-line';
    this.line.hidden = true;
    this.sum.interior.append(this.line);
    this.live = document.createElement('div');
    this.live.id = 'measure-said';
    this.live.className = 'readout-description';
    this.live.setAttribute('aria-live', 'polite');
    document.body.append(this.live);
  }

  on(): boolean {
    return this.page.measureOn();
  }

  // Called when the cursors or the line changed from a pointer, so that the
  // window can keep the focus on the sum's panel.
  onChange(handler: () => void): void {
    this.changed = handler;
  }

  // Both cursors at 0 s, or at a and b; the sum's time panel can take the
  // keyboard. Gives where the lesson moves it, told who has it.
  turnOn(at: { a: number; b: number } | null, holder: KeyPlace): string {
    const move = at ? this.page.turnMeasureOnAt(at.a, at.b, holder) : this.page.turnMeasureOn(holder);
    const raster = this.sum.raster;
    raster.setAttribute('role', 'img');
    raster.setAttribute('aria-label', this.sum.element.getAttribute('aria-label') ?? '');
    raster.setAttribute('aria-describedby', this.sum.description.id);
    // An image's insides are hidden from a screen reader; the panel becomes
    // a group, so that its canvas is the image with the focus and the line.
    this.sum.element.setAttribute('role', 'group');
    this.sum.element.removeAttribute('aria-describedby');
    this.sizeOverlays(true);
    for (const overlay of this.overlays) overlay.panel.element.addEventListener('mousedown', this.keepFocus);
    this.line.hidden = false;
    this.shown = '';
    this.update(true);
    return move;
  }

  // The sum's panel leaves the Tab ring. Gives where the lesson moves the
  // keyboard, told who has it.
  turnOff(holder: KeyPlace): string {
    const move = this.page.turnMeasureOff(holder);
    this.hide();
    return move;
  }

  // What showed Measure goes, once the lesson has turned it off.
  hide(): void {
    this.hearing.stopTone();
    const raster = this.sum.raster;
    for (const name of ['tabindex', 'role', 'aria-label', 'aria-describedby']) raster.removeAttribute(name);
    this.sum.element.setAttribute('role', 'img');
    this.sum.element.setAttribute('aria-describedby', this.sum.description.id);
    this.sizeOverlays(false);
    for (const overlay of this.overlays) overlay.panel.element.removeEventListener('mousedown', this.keepFocus);
    this.line.hidden = true;
    this.line.textContent = '';
    this.sum.description.textContent = '';
    this.live.replaceChildren();
    this.shown = '';
    this.failure = '';
  }

  // Whether the sum's time panel has the keyboard's focus for Measure's keys.
  hasFocus(): boolean {
    return this.on() && document.activeElement === this.sum.raster;
  }

  focus(): void {
    this.sum.raster.focus({ preventScroll: true });
  }

  // Whether a panel's pointer places the cursors rather than reads it.
  takesPointer(index: number): boolean {
    return this.on() && TimePanels.includes(index);
  }

  // Whether the panel's readout is Measure's line now.
  ownsReadout(index: number): boolean {
    return this.on() && index === SumPanel;
  }

  // A key of the sum's time panel: what moves, is said and heard here; what
  // the window does (stop the run, leave Measure: the lesson has turned it
  // off, the window turns off what shows it) is given back.
  key(key: MeasureKey, holder: KeyPlace): Done {
    const done = this.page.measureKey(key, holder);
    switch (done.measure) {
      case MeasureDoes.Moved:
        this.update(true);
        this.play((rate) => this.page.measureTick(rate));
        break;
      case MeasureDoes.Switched:
        this.update(true);
        break;
      case MeasureDoes.Play:
        this.play((rate) => this.page.measureHearing(rate));
        break;
      case MeasureDoes.Nothing:
      case MeasureDoes.Leave:
      case MeasureDoes.StopRun:
        break;
    }
    return done;
  }

  // The panels took a new size: the cursors are drawn again at it.
  layout(pen: number): void {
    this.pen = pen;
    if (!this.on()) return;
    this.sizeOverlays(true);
    this.update(false);
  }

  // The cursors' canvases as large as the rasters they lie over, or, with
  // Measure off, of no size, so that they hold no memory.
  private sizeOverlays(on: boolean): void {
    for (const overlay of this.overlays) {
      const raster = overlay.panel.raster;
      overlay.canvas.width = on ? raster.width : 0;
      overlay.canvas.height = on ? raster.height : 0;
      overlay.canvas.style.width = raster.style.width;
      overlay.canvas.style.height = raster.style.height;
      overlay.canvas.hidden = !on;
      overlay.drawn = '';
    }
  }

  // The cursors and the line as the lesson has them now; said again to a
  // screen reader when asked (again), or when the line reads differently.
  update(again: boolean): void {
    if (!this.on()) return;
    this.drawCursors();
    const parts = this.page.measureLine();
    const said: string[] = [];
    for (let i = 0; i < parts.size(); ++i) said.push(say(parts.get(i)));
    parts.delete();
    const text = said.join(PartsApart);
    this.line.textContent = text;
    this.sum.description.textContent = text;
    if (again || text !== this.shown) {
      // A new text node is read out even when the words are the same.
      this.live.replaceChildren(document.createTextNode(text));
    }
    this.shown = text;
  }

  // The line saying why the graph cannot be heard, or ''.
  problem(): string {
    return this.failure === '' ? '' : say(this.core.measureCannotPlay(this.failure));
  }

  private drawCursors(): void {
    for (const overlay of this.overlays) {
      const { canvas, context } = overlay;
      const at = this.page.cursors(overlay.panel.index);
      const drawn = `${at.a} ${at.b} ${this.pen} ${canvas.width} ${canvas.height}`;
      if (drawn === overlay.drawn) continue;
      overlay.drawn = drawn;
      context.clearRect(0, 0, canvas.width, canvas.height);
      context.fillStyle = this.ink;
      // A line as wide as the traces' pen, from the cursor's column on.
      for (const column of [at.a, at.b]) if (column >= 0) context.fillRect(column, 0, this.pen, canvas.height);
    }
  }

  private play(make: (rate: number) => Float32Array<ArrayBuffer>): void {
    const why = this.hearing.playTone(make);
    if (why === this.failure) return;
    this.failure = why;
    this.changed();
  }

  // Press in a time panel: A there; drag and release: B there.
  private wirePointer(panel: Panel): void {
    const at = (event: MouseEvent) => panel.devicePoint(event.clientX, event.clientY);
    const press = (event: PointerEvent) => {
      const point = at(event);
      this.page.measurePress(panel.index, point.x, point.y);
      this.dragging = { id: event.pointerId, mouse: event.pointerType === 'mouse', panel };
      panel.element.setPointerCapture(event.pointerId);
      this.update(false);
      // The keys go on from where the pointer placed the cursors.
      this.focus();
    };
    panel.element.addEventListener('pointerdown', (event) => {
      if (this.on() && (event.pointerType !== 'mouse' || event.button === 0)) press(event);
    });
    // The left button pressed or let go while another is held comes as a
    // move (WebKitGTK holds the right one after a context menu refused).
    const chorded = (event: PointerEvent) => event.pointerType === 'mouse' && event.button === 0;
    panel.element.addEventListener('pointermove', (event) => {
      if (!this.on()) return;
      if (!this.dragging && chorded(event) && (event.buttons & 1) !== 0) return press(event);
      if (this.dragging?.id !== event.pointerId) return;
      if (chorded(event) && (event.buttons & 1) === 0) return release(event, true);
      const point = at(event);
      this.page.measureDrag(panel.index, point.x, point.y);
      this.update(false);
    });
    const release = (event: MouseEvent, placed: boolean) => {
      this.dragging = null;
      if (!this.on()) return;
      if (placed) {
        const point = at(event);
        this.page.measureDrag(panel.index, point.x, point.y);
      }
      this.update(true);
      this.changed();
    };
    panel.element.addEventListener('pointerup', (event) => {
      if (this.dragging?.id === event.pointerId) release(event, true);
    });
    panel.element.addEventListener('pointercancel', (event) => {
      if (this.dragging?.id === event.pointerId) release(event, false);
    });
    // Should an engine let the button go with a mouseup alone, that ends
    // the drag all the same.
    window.addEventListener('mouseup', (event) => {
      if (this.dragging?.mouse && this.dragging.panel === panel) release(event, true);
    }, true);
  }
}

