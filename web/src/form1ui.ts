// The controls of the design's window, Form1, as the page makes them: made
// with their roles, captioned in the language spoken, and placed from the
// design's table at the window's fit to the viewport, as Qt's generated
// form does for the desktop. Form1 (main.ts) gives them their handlers.
import type { Core, Headings, Page } from 'korvandel-core';
import {
  Commands, Fields, Fit, Form1Twips, Frame1Twips, Frame2Twips, Label5Twips, Label6Twips, Label7Twips,
  Label8Twips, SecondLabelTwips, TwipsPerPixel, fitTo, frame2Left, pixels, place, placeHeadings, snap,
} from './layout';
import { Panel } from './panels';
import { say, tr } from './texts';

function element<K extends keyof HTMLElementTagNameMap>(tag: K, id: string, parent: HTMLElement, className = ''): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (id) made.id = id;
  if (className) made.className = className;
  parent.append(made);
  return made;
}

export class Form1Ui {
  protected readonly form = element('div', 'Form1', document.body);
  protected readonly Frame2 = element('div', 'Frame2', this.form);
  protected readonly Command1 = element('button', 'Command1', this.Frame2, 'command');
  protected readonly Command2 = element('button', 'Command2', this.Frame2, 'command');
  protected readonly Command4 = element('button', 'Command4', this.Frame2, 'command');
  protected readonly Command3 = element('button', 'Command3', this.Frame2, 'command');
  protected readonly Frame1 = element('div', 'Frame1', this.Frame2);
  protected readonly frame1Border = element('div', '', this.Frame1, 'frame1-border');
  protected readonly firstHeading = element('span', '', this.Frame1, 'heading');
  protected readonly secondHeading = element('span', '', this.Frame1, 'heading');
  protected readonly Label5 = element('div', 'Label5', this.Frame1, 'wave-label');
  protected readonly Label6 = element('div', 'Label6', this.Frame1, 'wave-label');
  protected readonly fields: HTMLInputElement[] = [];
  protected readonly panels: Panel[] = [];
  protected readonly secondLabels: HTMLDivElement[] = [];
  protected readonly Label7: HTMLDivElement;
  protected readonly Label8: HTMLDivElement;
  protected readonly refusal = element('div', 'refusal', this.Frame2);
  protected readonly tooltip = element('div', 'tooltip', document.body);
  protected readonly message = element('div', 'message', document.body);
  protected fit: Fit = { scale: 1, ratio: 1, left: 0, top: 0 };
  private readonly headings: Headings;

  // page: where the panels' labels stand.
  constructor(protected readonly core: Core, protected readonly page: Page) {
    this.headings = core.headings();
    this.Frame1.setAttribute('role', 'group');
    this.message.setAttribute('role', 'status');
    this.refusal.setAttribute('role', 'alert');
    this.tooltip.setAttribute('role', 'tooltip');
    this.tooltip.hidden = true;
    this.refusal.hidden = true;
    const defaults = core.defaultTexts();
    for (let i = 0; i < 6; ++i) {
      const field = element('input', `Text${i + 1}`, this.Frame1, 'field');
      // Text, not a number field: the lenient reading takes blanks, "-" and
      // "e", which a numeric keyboard would refuse.
      field.type = 'text';
      field.inputMode = 'text';
      field.autocomplete = 'off';
      field.spellcheck = false;
      field.setAttribute('autocapitalize', 'off');
      field.value = defaults.get(i);
      field.addEventListener('input', () => this.hideRefusal());
      this.fields.push(field);
    }
    defaults.delete();
    for (let i = 0; i < 6; ++i) this.panels.push(new Panel(i, this.Frame2));
    for (const index of [2, 3, 5]) {
      const panel = this.panels[index];
      const label = element('div', `Label${[2, 3, 4][[2, 3, 5].indexOf(index)]}`, panel.interior, 'panel-label second');
      panel.labels.push({ element: label, at: () => this.page.secondLabel(index) });
      this.secondLabels.push(label);
    }
    const sum = this.panels[5];
    this.Label7 = element('div', 'Label7', sum.interior, 'panel-label period');
    this.Label8 = element('div', 'Label8', sum.interior, 'panel-label period');
    this.Label8.setAttribute('role', 'status');
    for (const [label, box] of [[this.Label7, Label7Twips], [this.Label8, Label8Twips]] as const)
      sum.labels.push({ element: label, at: () => ({ x: pixels(box.left) * this.fit.scale * this.fit.ratio, y: pixels(box.top) * this.fit.scale * this.fit.ratio }) });
  }

  // The controls' texts in the language spoken.
  protected caption(): void {
    const words = this.core.windowWords();
    for (let i = 0; i < words.size(); ++i) {
      const { control, name, text } = words.get(i);
      const shown = document.getElementById(control);
      if (name) shown?.setAttribute('aria-label', say(text));
      else if (shown) shown.textContent = say(text);
    }
    words.delete();
    const first = say(this.headings.first);
    const second = say(this.headings.second);
    this.firstHeading.textContent = first;
    this.secondHeading.textContent = second;
    this.Frame1.setAttribute('aria-label', `${first} ${second}`);
    const secondCaption = say(this.core.secondLabelCaption());
    for (const label of this.secondLabels) label.textContent = secondCaption;
    this.Label7.textContent = 'T =';
    if (!this.refusal.hidden) this.refusal.textContent = tr('Fields', 'Number too large');
    placeHeadings(this.firstHeading, this.secondHeading, this.frame1Border, this.fit.scale, this.headings);
  }

  // The whole window scaled to fit the viewport, everything that shows
  // pixels on whole device pixels. Gives whether it was placed.
  protected place(): boolean {
    // A frame of no size (a course page's hidden tab) shows nothing; the
    // window is placed when it gets a size.
    if (window.innerWidth < 1 || window.innerHeight < 1) return false;
    this.fit = fitTo(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1);
    const fit = this.fit;
    const s = fit.scale;
    document.documentElement.style.setProperty('--scale', String(s));
    place(this.form, { left: fit.left, top: fit.top, width: (Form1Twips.width / TwipsPerPixel) * s, height: (Form1Twips.height / TwipsPerPixel) * s });
    const frameLeft = frame2Left();
    place(this.Frame2, snap(fit, frameLeft, 0, pixels(Frame2Twips.width), pixels(Frame2Twips.height)));
    const inFrame = (box: { left: number; top: number; width: number; height: number }) => snap(fit, pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height));
    for (const [name, box] of Object.entries(Commands)) place(this[name as keyof typeof Commands], inFrame(box));
    place(this.Frame1, inFrame(Frame1Twips));
    place(this.Label5, inFrame(Label5Twips));
    place(this.Label6, inFrame(Label6Twips));
    this.fields.forEach((field, i) => place(field, inFrame(Fields[i])));
    // The panels lie in Frame2, whose corner is on a device pixel.
    for (const panel of this.panels) panel.layout(fit, 0, 0, this.page);
    for (const label of this.secondLabels) {
      label.style.minWidth = `${(SecondLabelTwips.width / TwipsPerPixel) * s}px`;
      label.style.height = `${pixels(SecondLabelTwips.height) * s}px`;
    }
    for (const [label, box] of [[this.Label7, Label7Twips], [this.Label8, Label8Twips]] as const) {
      label.style.minWidth = `${pixels(box.width) * s}px`;
      label.style.height = `${pixels(box.height) * s}px`;
    }
    this.panels.forEach((panel) => panel.placeLabels());
    placeHeadings(this.firstHeading, this.secondHeading, this.frame1Border, this.fit.scale, this.headings);
    return true;
  }

  // A field whose number is too large is selected and says so beside it.
  protected refuse(index: number): void {
    const field = this.fields[index];
    field.focus();
    field.select();
    const frame = this.Frame2.getBoundingClientRect();
    const box = field.getBoundingClientRect();
    this.refusal.textContent = tr('Fields', 'Number too large');
    this.refusal.style.left = `${box.left - frame.left}px`;
    this.refusal.style.top = `${box.bottom - frame.top}px`;
    this.refusal.hidden = false;
  }

  protected hideRefusal(): void {
    this.refusal.hidden = true;
  }
}
