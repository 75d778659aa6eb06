// The six panels: a canvas showing the core's raster at the device's
// resolution with the marker's disc over it, and the labels inside. The
// core draws; a panel only copies what changed, and what the disc covered
// when it moves, then paints the disc.
import type { Page, PanelShown } from 'korvandel-core';
import { Fit, PanelBorder, Pictures, devicePixels, pixels, place, snap } from './layout';

export const PanelNames = ['Picture1', 'Picture2', 'Picture3', 'Picture4', 'Picture5', 'Picture6'];

export class Panel {
  readonly element: HTMLDivElement;
  readonly interior: HTMLDivElement;
  readonly raster: HTMLCanvasElement;
  readonly description: HTMLDivElement;
  // The labels inside, each with its position in device pixels of the raster.
  readonly labels: { element: HTMLElement; at: () => { x: number; y: number } }[] = [];
  private context: CanvasRenderingContext2D;
  private disc: { left: number; top: number; side: number } | null = null;
  private image: ImageData | null = null;
  ratio = 1;
  // The side in device pixels of a pixel of the design, as the core's pen draws.
  pen = 1;

  constructor(readonly index: number, parent: HTMLElement) {
    this.element = document.createElement('div');
    this.element.className = 'panel';
    this.element.id = PanelNames[index];
    this.element.setAttribute('role', 'img');
    this.description = document.createElement('div');
    this.description.id = `${PanelNames[index]}-readout`;
    this.description.className = 'readout-description';
    this.element.setAttribute('aria-describedby', this.description.id);
    this.interior = document.createElement('div');
    this.interior.className = 'interior';
    this.raster = document.createElement('canvas');
    this.raster.className = 'raster';
    // Nothing to show until the panel is placed.
    this.raster.width = 0;
    this.raster.height = 0;
    this.interior.append(this.raster);
    this.element.append(this.interior, this.description);
    parent.append(this.element);
    this.context = this.raster.getContext('2d', { alpha: false })!;
  }

  // Places the panel at fit, its interior on whole device pixels, and has
  // the core draw everything again at that resolution.
  layout(fit: Fit, frameLeft: number, frameTop: number, page: Page): void {
    const box = Pictures[this.index];
    const outer = snap(fit, frameLeft + pixels(box.left), frameTop + pixels(box.top), pixels(box.width), pixels(box.height));
    place(this.element, outer);
    const unit = fit.scale * fit.ratio;
    const border = devicePixels(fit, PanelBorder);
    const columns = Math.round(outer.width * fit.ratio) - 2 * border;
    const rows = Math.round(outer.height * fit.ratio) - 2 * border;
    this.element.style.borderWidth = `${border / fit.ratio}px`;
    this.interior.style.width = `${columns / fit.ratio}px`;
    this.interior.style.height = `${rows / fit.ratio}px`;
    this.raster.width = columns;
    this.raster.height = rows;
    this.raster.style.width = `${columns / fit.ratio}px`;
    this.raster.style.height = `${rows / fit.ratio}px`;
    this.ratio = fit.ratio;
    const designWidth = pixels(box.width) - 2 * PanelBorder;
    const designHeight = pixels(box.height) - 2 * PanelBorder;
    // One pixel of the design is a block of device pixels, one per unit of scale.
    const pen = Math.max(1, Math.round(unit));
    this.pen = pen;
    page.resizePanel(this.index, columns, rows, pen, designWidth, designHeight);
    this.disc = null;
    this.image = null;
    this.placeLabels();
  }

  placeLabels(): void {
    for (const label of this.labels) {
      const at = label.at();
      label.element.style.left = `${at.x / this.ratio}px`;
      label.element.style.top = `${at.y / this.ratio}px`;
    }
  }

  // Copies what the core drew since the last call, and where the disc was
  // and is, then paints the disc.
  show(shown: PanelShown): void {
    const area = shown;
    const disc = shown.disc;
    const moved = !this.disc || this.disc.left !== disc.left || this.disc.top !== disc.top || this.disc.side !== disc.side;
    if (this.raster.width === 0 || (area.width <= 0 && !moved)) return;
    // A view into the core's memory, made anew when that memory has grown.
    const view = shown.pixels;
    if (!this.image || this.image.data.buffer !== view.buffer || this.image.data.byteOffset !== view.byteOffset)
      this.image = new ImageData(new Uint8ClampedArray(view.buffer as ArrayBuffer, view.byteOffset, view.length), this.raster.width, this.raster.height);
    if (area.width > 0) this.context.putImageData(this.image, 0, 0, area.left, area.top, area.width, area.height);
    const covered = (d: { left: number; top: number; side: number }) => [Math.floor(d.left) - 2, Math.floor(d.top) - 2, Math.ceil(d.side) + 4, Math.ceil(d.side) + 4] as const;
    if (this.disc) this.context.putImageData(this.image, 0, 0, ...covered(this.disc));
    this.disc = { left: disc.left, top: disc.top, side: disc.side };
    if (!Number.isFinite(disc.left) || !Number.isFinite(disc.top)) return;
    if (area.width > 0) this.context.putImageData(this.image, 0, 0, ...covered(disc));
    // A red disc with a black rim one device pixel wide.
    const radius = disc.side / 2;
    const context = this.context;
    context.beginPath();
    context.ellipse(disc.left + radius, disc.top + radius, radius - 0.5, radius - 0.5, 0, 0, 2 * Math.PI);
    context.fillStyle = 'rgb(255, 0, 0)';
    context.fill();
    context.lineWidth = 1;
    context.strokeStyle = 'rgb(0, 0, 0)';
    context.stroke();
  }

  // From a point of the page (CSS pixels) to continuous device pixels of the
  // raster, counted from the first pixel's centre.
  devicePoint(clientX: number, clientY: number): { x: number; y: number } {
    const r = this.raster.getBoundingClientRect();
    return { x: (clientX - r.left) * this.ratio - 0.5, y: (clientY - r.top) * this.ratio - 0.5 };
  }
}
