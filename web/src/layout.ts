// The window's layout in the design's twips (15 to a pixel at 96 dpi), and
// its fit to the browser's viewport: the whole window scales to fit, keeping
// its proportions, and everything that shows pixels is placed on whole
// device pixels so it stays sharp. The twips are the window's own table
// (lesson/layout.h), exported when the page is built.
import type { Headings } from 'korvandel-core';
import design from 'korvandel-layout';

export const TwipsPerPixel = design.twipsPerPixel;

export interface TwipsBox { left: number; top: number; width: number; height: number }

function designed(name: string): TwipsBox {
  const box = design.controls[name];
  if (!box) throw new Error(`the layout table has no control ${name}`);
  return box;
}

// The window's client area as designed, and Frame2 within it.
export const Form1Twips = designed('Form1');
export const Frame2Twips = designed('Frame2');

// Children of Frame2.
export const Commands = {
  Command1: designed('Command1'),
  Command2: designed('Command2'),
  Command4: designed('Command4'),
  Command3: designed('Command3'),
};
export const Frame1Twips = designed('Frame1');

// Picture1 ... Picture6, in the order of their names.
export const Pictures = [1, 2, 3, 4, 5, 6].map((n) => designed(`Picture${n}`));

// Children of Frame1.
export const Label5Twips = designed('Label5');
export const Label6Twips = designed('Label6');
// Text1 ... Text6.
export const Fields = [1, 2, 3, 4, 5, 6].map((n) => designed(`Text${n}`));

// In Picture6, from its interior's corner.
export const Label7Twips = designed('Label7');
export const Label8Twips = designed('Label8');
// "1 s" in the time panels.
export const SecondLabelTwips = design.secondLabel;

// A panel's sunken border, in the design's pixels.
export const PanelBorder = 2;

// The design's font sizes in pixels: Arial 9.75 point, and the ordinary one.
export const HeadingFontPixels = 13;
export const OrdinaryFontPixels = 12;

// The window's scale in the viewport and the device's pixel ratio.
export interface Fit {
  scale: number;
  ratio: number;
  // Form1's upper-left corner in the viewport, in CSS pixels.
  left: number;
  top: number;
}

export function fitTo(viewportWidth: number, viewportHeight: number, ratio: number): Fit {
  const width = Form1Twips.width / TwipsPerPixel;
  const height = Form1Twips.height / TwipsPerPixel;
  const scale = Math.min(viewportWidth / width, viewportHeight / height);
  // Centred across, a third of the way down, as the window places Frame2;
  // on whole device pixels.
  const g = grid(ratio);
  const left = (Math.round(((viewportWidth - width * scale) / 2) * ratio / g) * g) / ratio;
  const top = (Math.round(((viewportHeight - height * scale) / 3) * ratio / g) * g) / ratio;
  return { scale, ratio, left, top };
}

// The device pixels a box's edges are placed on: every pixel, or at a
// whole pixel ratio every whole CSS pixel, which a browser draws without
// snapping a canvas to another size.
export function grid(ratio: number): number {
  return Number.isInteger(ratio) ? ratio : 1;
}

// A length in the design's pixels, in device pixels on the grid, at least one step.
export function devicePixels(fit: Fit, designPixels: number): number {
  const g = grid(fit.ratio);
  return Math.max(g, Math.round((designPixels * fit.scale * fit.ratio) / g) * g);
}

// Frame2's left edge in the design's pixels: centred in Form1 from the
// outer sizes, halves rounded up, as the window does at load.
export function frame2Left(): number {
  return Math.floor((Form1Twips.width - Frame2Twips.width) / 2 / TwipsPerPixel + 0.5);
}

// A box given in the design's pixels, in CSS pixels on whole device pixels.
export interface CssBox { left: number; top: number; width: number; height: number }

export function snap(fit: Fit, left: number, top: number, width: number, height: number): CssBox {
  const unit = fit.scale * fit.ratio;
  // Sizes are rounded on their own, so that equal boxes stay equal (a square
  // panel square) wherever they lie.
  const g = grid(fit.ratio);
  const on = (length: number) => (Math.round((length * unit) / g) * g) / fit.ratio;
  return { left: on(left), top: on(top), width: on(width), height: on(height) };
}

export function pixels(twips: number): number {
  return Math.floor(twips / TwipsPerPixel + 0.5);
}

export function place(element: HTMLElement, box: CssBox): void {
  element.style.left = `${box.left}px`;
  element.style.top = `${box.top}px`;
  element.style.width = `${box.width}px`;
  element.style.height = `${box.height}px`;
}

// One title heads both groups of fields; the second heading starts where
// it does in English, above wave 2's fields, however long the first is.
export function placeHeadings(first: HTMLElement, second: HTMLElement, border: HTMLElement, scale: number, words: Headings): void {
  // Measured a hundred times larger: an engine that gives a space a whole
  // pixel's width (4 px for 3.61) would otherwise add up the rounding of
  // each space in the runs.
  const style = getComputedStyle(first);
  const measure = document.createElement('canvas').getContext('2d')!;
  measure.font = `${style.fontWeight} ${parseFloat(style.fontSize) * 100}px ${style.fontFamily}`;
  const width = (text: string) => measure.measureText(text).width / 100;
  const firstAt = width(' '.repeat(words.leadBlanks));
  const secondAt = width(words.secondAt);
  // The first heading as shown, whatever its spaces measure there.
  const firstWidth = first.getBoundingClientRect().width + width(' ');
  first.style.left = `${firstAt}px`;
  second.style.left = `${Math.max(secondAt, firstAt + firstWidth)}px`;
  border.style.top = `${(HeadingFontPixels * 0.75) * scale}px`;
}

// Calls changed whenever the device's pixel ratio changes: the window moved
// to another screen, or the browser zoomed.
export function onRatioChange(changed: () => void): void {
  const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  query.addEventListener('change', () => {
    changed();
    onRatioChange(changed);
  }, { once: true });
}
