// The page's window, Form1: its controls placed from the design's table, the
// four buttons' handlers, and the frames that drive the core's runs. The
// core decides; this only lays out, wires events and shows.
import loadCore, { type Core, type EmVector, type MenuItem as CoreMenuItem, type Page } from 'korvandel-core';
import { Choices } from './choices';
import {
  Commands, Fields, Fit, Form1Twips, Frame1Twips, Frame2Twips, HeadingFontPixels, Label5Twips, Label6Twips, Label7Twips,
  Label8Twips, SecondLabelTwips, TwipsPerPixel, fitTo, frame2Left, pixels, place, snap,
} from './layout';
import { MeasureDoes, MeasureKey, Measuring, measureKeyOf } from './measure';
import { Menu, MenuItem } from './menu';
import { keepOffline } from './offline';
import { Panel } from './panels';
import { readQuery } from './query';
import { pictureOf, saveData, savePicture } from './saving';
import { Hearing } from './sound';
import { arg, onLanguageChange, remember, rememberedChoice, rememberedProblem, say, tr, useLanguage } from './texts';

// A run as fast as possible draws for this long in each frame, then lets
// the page answer and show what it drew.
const FrameBudgetMillis = 12;
// A finger held this long on a panel reads it, on the background opens the menu.
const LongPressMillis = 500;

// The lesson's menu items: kinds and deeds in the order of lesson/menu.h.
const Kinds = ['command', 'check', 'radio', 'separator', 'submenu'] as const;
enum Does { Nothing, Run, Stop, Reset, PauseOrContinue, StepForward, ChoosePace, ToggleSound, ToggleEnvelope, ShowExample, ChooseLanguage, ToggleFillScreen, SavePicture, SaveData, Quit, ToggleMeasure }

// An item of the lesson's menu with its texts said.
type LessonItem = Omit<CoreMenuItem, 'text' | 'tooltip'> & { text: string; tooltip: string };

// Whether a key as the lesson writes it ("Alt+R", "Ctrl+Shift+S", "Esc")
// was pressed.
function pressed(key: string, event: KeyboardEvent): boolean {
  if (key === '' || event.metaKey) return false;
  const parts = key.split('+');
  const name = parts.pop()!;
  if (event.ctrlKey !== parts.includes('Ctrl') || event.altKey !== parts.includes('Alt') || event.shiftKey !== parts.includes('Shift')) return false;
  if (name === 'Esc') return event.key === 'Escape';
  // Letters by their place on the keyboard, so Alt+R works on any layout.
  return name.length === 1 ? event.code === `Key${name}` : event.key === name;
}

function element<K extends keyof HTMLElementTagNameMap>(tag: K, id: string, parent: HTMLElement, className = ''): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (id) made.id = id;
  if (className) made.className = className;
  parent.append(made);
  return made;
}

class Form1 {
  private readonly page: Page;
  private readonly choices: Choices;
  private readonly hearing: Hearing;
  private readonly measuring: Measuring;
  private readonly form = element('div', 'Form1', document.body);
  private readonly Frame2 = element('div', 'Frame2', this.form);
  private readonly Command1 = element('button', 'Command1', this.Frame2, 'command');
  private readonly Command2 = element('button', 'Command2', this.Frame2, 'command');
  private readonly Command4 = element('button', 'Command4', this.Frame2, 'command');
  private readonly Command3 = element('button', 'Command3', this.Frame2, 'command');
  private readonly Frame1 = element('div', 'Frame1', this.Frame2);
  private readonly frame1Border = element('div', '', this.Frame1, 'frame1-border');
  private readonly firstHeading = element('span', '', this.Frame1, 'heading');
  private readonly secondHeading = element('span', '', this.Frame1, 'heading');
  private readonly Label5 = element('div', 'Label5', this.Frame1, 'wave-label');
  private readonly Label6 = element('div', 'Label6', this.Frame1, 'wave-label');
  private readonly fields: HTMLInputElement[] = [];
  private readonly panels: Panel[] = [];
  private readonly secondLabels: HTMLDivElement[] = [];
  private readonly Label7: HTMLDivElement;
  private readonly Label8: HTMLDivElement;
  private readonly refusal = element('div', 'refusal', this.Frame2);
  private readonly tooltip = element('div', 'tooltip', document.body);
  private readonly message = element('div', 'message', document.body);
  private readonly menu: Menu;
  private fit: Fit = { scale: 1, ratio: 1, left: 0, top: 0 };
  private frameAsked = false;
  private timer = 0;
  private problems: (() => string)[] = [];
  private ended = false;
  // The pace the page started with, which the menu offers too.
  private startPace = 0;

  constructor(private readonly core: Core) {
    this.page = new core.Page();
    this.choices = new Choices(core);
    this.hearing = new Hearing(core);
    this.hearing.onLost(() => this.soundLost());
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
    // The design's Tab order, a closed ring; while Measure is on, the sum's
    // time panel closes it.
    const ring: HTMLElement[] = [this.fields[1], this.fields[5], this.fields[4], this.fields[3], this.fields[2], this.fields[0], this.Command4, this.Command3, this.Command1, this.Command2];
    const measured = this.panels[5].raster;
    [...ring, measured].forEach((control, i) => {
      if (control !== measured) control.tabIndex = i + 1;
      control.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey) return;
        const now = this.measuring.on() ? [...ring, measured] : ring;
        const at = now.indexOf(control);
        if (!event.shiftKey && at === now.length - 1) now[0].focus();
        else if (event.shiftKey && at === 0) now[now.length - 1].focus();
        else return;
        event.preventDefault();
      });
    });
    this.measuring = new Measuring(core, this.page, this.hearing, this.panels);
    this.measuring.onChange(() => {
      this.showProblems();
      if (this.measuring.on()) this.measuring.focus();
    });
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

    this.Command1.addEventListener('click', () => this.Command1_Click());
    this.Command2.addEventListener('click', () => this.Command2_Click());
    this.Command3.addEventListener('click', () => this.Command3_Click());
    this.Command4.addEventListener('click', () => this.Command4_Click());

    this.menu = new Menu(document.body, () => this.menuItems());
    this.wireReadouts();
    this.wireKeys();
    this.wireMenuGestures();
    onLanguageChange(() => this.applyTexts());
    window.addEventListener('resize', () => this.layout());
    this.watchRatio();
  }

  // Load: the choices of the URL and the remembered ones, the texts, the
  // layout and the empty graph paper; then RUN has the focus.
  load(): void {
    const start = readQuery(this.core, location.search);
    this.problems = start.problems;
    if (this.choices.problem() !== '') this.problems.push(this.choices.problem);
    if (rememberedProblem() !== '') this.problems.push(rememberedProblem);
    start.waves.forEach((texts, wave) => texts?.forEach((text, i) => (this.fields[wave * 3 + i].value = text)));
    this.choices.pace = start.pace ?? this.choices.pace;
    this.startPace = this.choices.pace;
    this.choices.sound = start.sound ?? this.choices.sound;
    this.choices.envelope = start.envelope ?? this.choices.envelope;
    this.page.setPace(this.choices.pace);
    this.page.chooseSound(this.choices.sound && this.soundAvailable());
    this.page.setEnvelope(this.choices.envelope);
    useLanguage(start.language ?? rememberedChoice());
    this.layout();
    this.Command1.focus();
    if (start.measure) this.measuring.turnOn(start.measure === true ? null : start.measure);
    document.body.dataset.ready = 'true';
    // For the bench: when the window was first painted. Then, while the
    // page is idle, the core's run is taken once unseen, so that the
    // browser has optimised it before the first RUN.
    requestAnimationFrame(() => setTimeout(() => {
      performance.mark('korvandel-painted');
      const warm = () => {
        this.core.warmUp();
        performance.mark('korvandel-warm');
      };
      if ('requestIdleCallback' in window) requestIdleCallback(warm, { timeout: 1000 });
      else setTimeout(warm, 100);
    }, 0));
    if (start.run) requestAnimationFrame(() => this.Command1_Click());
  }

  private applyTexts(): void {
    this.Command1.textContent = tr('Captions', 'RUN');
    this.Command2.textContent = tr('Captions', 'STOP');
    this.Command4.textContent = tr('Captions', 'RESET');
    this.Command3.textContent = tr('Captions', 'QUIT');
    const first = tr('Captions', 'amplitude - frequency - phase');
    const second = tr('Captions', 'amplitude-frequency-phase');
    this.firstHeading.textContent = first;
    this.secondHeading.textContent = second;
    this.Frame1.setAttribute('aria-label', `${first} ${second}`);
    this.Label5.textContent = tr('Captions', 'wave 1');
    this.Label6.textContent = tr('Captions', 'wave 2');
    const quantities = [tr('Captions', 'wave %1 amplitude'), tr('Captions', 'wave %1 frequency'), tr('Captions', 'wave %1 phase')];
    this.fields.forEach((field, i) => field.setAttribute('aria-label', arg(quantities[i % 3], String(Math.floor(i / 3) + 1))));
    const names = [
      tr('Captions', 'wave 1 phasor'), tr('Captions', 'wave 2 phasor'), tr('Captions', 'wave 1 against time'),
      tr('Captions', 'wave 2 against time'), tr('Captions', 'sum phasor'), tr('Captions', 'sum against time'),
    ];
    this.panels.forEach((panel, i) => panel.element.setAttribute('aria-label', names[i]));
    for (const label of this.secondLabels) label.textContent = tr('Captions', '1 s');
    this.Label7.textContent = 'T =';
    this.Label8.setAttribute('aria-label', tr('Captions', 'common period T in seconds'));
    this.showPeriod();
    this.measuring.update(false);
    this.showProblems();
    if (!this.refusal.hidden) this.refusal.textContent = tr('Fields', 'Number too large');
    if (this.ended) this.message.textContent = tr('Page', 'The lesson has ended. This page may be closed.');
    this.placeHeadings();
  }

  private showProblems(): void {
    if (this.ended) return;
    const lines = [...this.problems, () => this.soundProblem(), () => this.measuring.problem()].map((p) => p()).filter((line) => line !== '');
    this.message.textContent = lines.join('\n');
    this.message.hidden = lines.length === 0;
  }

  // The output opened for this run never started: the run goes on in
  // silence, and Sound shows why until the next run tries again.
  private soundLost(): void {
    this.page.chooseSound(false);
    this.showProblems();
    // Said and shown together, not at the next frame.
    this.showState();
    this.askFrame();
  }

  private soundProblem(): string {
    const reason = this.hearing.notStarted();
    return reason !== '' ? arg(tr('Sound', '%1; running on without sound'), reason) : '';
  }

  private showPeriod(): void {
    const period = this.page.period();
    this.Label8.textContent = period;
    // Before the first run the label is empty, and so is its description.
    if (period !== '') this.Label8.setAttribute('aria-description', say(this.page.periodDescribed()));
  }

  // The whole window scaled to fit the viewport, everything that shows
  // pixels on whole device pixels; the panels are drawn again, sharp.
  private layout(): void {
    // A frame of no size (a course page's hidden tab) shows nothing; the
    // window is placed when it gets a size.
    if (window.innerWidth < 1 || window.innerHeight < 1) return;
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
    this.measuring.layout(this.panels[5].pen);
    this.placeHeadings();
    this.showFrame();
  }

  // One title heads both groups of fields; the second heading starts where
  // it does in English, above wave 2's fields, however long the first is.
  private placeHeadings(): void {
    const s = this.fit.scale;
    // Measured a hundred times larger: an engine that gives a space a whole
    // pixel's width (4 px for 3.61) would otherwise add up the rounding of
    // each space in the runs.
    const style = getComputedStyle(this.firstHeading);
    const measure = document.createElement('canvas').getContext('2d')!;
    measure.font = `${style.fontWeight} ${parseFloat(style.fontSize) * 100}px ${style.fontFamily}`;
    const width = (text: string) => measure.measureText(text).width / 100;
    const lead = ' '.repeat(9);
    const firstAt = width(lead);
    const secondAt = width(`${lead}amplitude - frequency - phase${' '.repeat(21)}`);
    // The first heading as shown, whatever its spaces measure there.
    const firstWidth = this.firstHeading.getBoundingClientRect().width + width(' ');
    this.firstHeading.style.left = `${firstAt}px`;
    this.secondHeading.style.left = `${Math.max(secondAt, firstAt + firstWidth)}px`;
    this.frame1Border.style.top = `${(HeadingFontPixels * 0.75) * s}px`;
  }

  private watchRatio(): void {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    query.addEventListener('change', () => {
      this.layout();
      this.watchRatio();
    }, { once: true });
  }

  private texts(): EmVector<string> {
    const texts = new this.core.Texts();
    for (const field of this.fields) texts.push_back(field.value);
    return texts;
  }

  // A field whose number is too large is selected and says so beside it.
  private refuse(index: number): void {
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

  private hideRefusal(): void {
    this.refusal.hidden = true;
  }

  private Command1_Click(): void {
    if (this.ended) return;
    const texts = this.texts();
    const refused = this.page.run(texts, performance.now());
    texts.delete();
    if (refused >= 0) {
      this.refuse(refused);
      return;
    }
    this.hideRefusal();
    // An output that did not start for the last run is tried again.
    if (this.hearing.tryAgain()) {
      this.gesture();
      this.showProblems();
    }
    this.page.chooseSound(this.choices.sound && this.soundAvailable());
    performance.mark('korvandel-run');
    document.body.dataset.running = 'true';
    // Measure's keys go on working through a run started from its panel.
    if (!this.measuring.hasFocus()) this.Command2.focus();
    this.showPeriod();
    this.measuring.update(false);
    this.showFrame();
    this.askFrame();
  }

  private Command2_Click(): void {
    if (this.ended) return;
    this.page.stop();
    this.askFrame();
  }

  private Command3_Click(): void {
    if (this.ended) return;
    // Runs and sound end; the page says it may be closed.
    this.ended = true;
    this.page.quit();
    this.hearing.close();
    this.showState();
    this.menu.close();
    this.form.inert = true;
    this.message.textContent = tr('Page', 'The lesson has ended. This page may be closed.');
    this.message.hidden = false;
    this.message.classList.add('ended');
    document.body.dataset.ended = 'true';
  }

  private Command4_Click(): void {
    if (this.ended) return;
    const texts = this.texts();
    const refused = this.page.reset(texts);
    texts.delete();
    if (refused >= 0) {
      this.refuse(refused);
      return;
    }
    this.hideRefusal();
    this.showFrame();
    this.measuring.update(false);
    this.Command1.focus();
  }

  private showExample(index: number): void {
    if (this.ended) return;
    const list = this.core.examples();
    const example = list.get(index);
    for (let i = 0; i < 6; ++i) this.fields[i].value = example.texts.get(i);
    list.delete();
    this.Command4_Click();
  }

  private pauseOrContinue(): void {
    if (this.ended || !this.page.running()) return;
    this.page.pauseOrContinue();
    this.askFrame();
  }

  private stepForward(): void {
    if (this.ended || !this.page.paused()) return;
    this.page.stepForward();
    this.askFrame();
  }

  private choosePace(pace: number): void {
    this.choices.choosePace(pace);
    this.page.setPace(pace);
    this.page.chooseSound(this.choices.sound && this.soundAvailable());
    this.askFrame();
  }

  private askFrame(): void {
    if (this.frameAsked) return;
    this.frameAsked = true;
    requestAnimationFrame(() => this.frame());
  }

  // One animation frame: the core draws every step due by now, the canvases
  // show what changed, and the next frame is asked for when a step is due.
  private frame(): void {
    this.frameAsked = false;
    clearTimeout(this.timer);
    if (this.ended) return;
    const result = this.page.advance(performance.now(), FrameBudgetMillis);
    this.showFrame();
    // While Measure is on, its keys keep working after a run.
    if (result.runsEnded > 0 && !this.measuring.on()) this.fields[0].focus();
    if (result.runsEnded > 0 && !this.page.running()) requestAnimationFrame(() => setTimeout(() => performance.mark('korvandel-run-shown'), 0));
    this.hearing.follow(this.page);
    this.showState();
    if (result.wakeAt === 0) {
      this.askFrame();
    } else if (result.wakeAt > 0) {
      const wait = result.wakeAt - performance.now();
      if (wait < 20) this.askFrame();
      else this.timer = window.setTimeout(() => this.askFrame(), wait - 10);
    }
  }

  // Whether a run goes on and is paused, for the tests; written only when
  // it changes, as a change of the body's attributes asks for a new style.
  private showState(): void {
    const running = String(this.page.running());
    const paused = String(this.page.paused());
    const heard = String(this.hearing.playing());
    if (document.body.dataset.heard !== heard) document.body.dataset.heard = heard;
    if (document.body.dataset.running !== running) document.body.dataset.running = running;
    if (document.body.dataset.paused !== paused) document.body.dataset.paused = paused;
  }

  private showFrame(): void {
    for (const panel of this.panels) panel.show(this.page);
  }

  private readoutText(index: number, clientX: number, clientY: number): string {
    const at = this.panels[index].devicePoint(clientX, clientY);
    const parts = this.page.readingAt(index, at.x, at.y);
    const said: string[] = [];
    for (let i = 0; i < parts.size(); ++i) said.push(say(parts.get(i)));
    parts.delete();
    return said.join('   ');
  }

  // Values under the pointer, or under a finger held still on a panel: a
  // tooltip, and the same text as the panel's accessible description.
  private wireReadouts(): void {
    this.panels.forEach((panel, index) => {
      const show = (event: PointerEvent) => {
        // While Measure is on, the sum's panel says its line instead.
        if (this.measuring.ownsReadout(index)) return;
        const text = this.readoutText(index, event.clientX, event.clientY);
        panel.description.textContent = text;
        this.tooltip.textContent = text;
        this.tooltip.hidden = false;
        const r = this.tooltip.getBoundingClientRect();
        this.tooltip.style.left = `${Math.min(event.clientX + 12, window.innerWidth - r.width - 2)}px`;
        this.tooltip.style.top = `${Math.min(event.clientY + 18, window.innerHeight - r.height - 2)}px`;
      };
      const hide = () => {
        this.tooltip.hidden = true;
        if (!this.measuring.ownsReadout(index)) panel.description.textContent = '';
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
        if (event.pointerType === 'mouse' || this.measuring.takesPointer(index)) return;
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

  // The window's keys work wherever the focus is, also while typing in a
  // field; they are the lesson's, as its menu shows them. F5, Ctrl+R and
  // Ctrl+Q are the browser's own; Alt+R, Alt+N and Alt+Q take their places.
  private wireKeys(): void {
    document.addEventListener('keydown', (event) => {
      this.gesture();
      if (this.ended) return;
      const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
      // A character typed is no command: the lesson's menu is not asked for each.
      if (this.measuring.hasFocus() && !this.menu.isOpen()) {
        const key = measureKeyOf(event);
        if (key !== null) {
          event.preventDefault();
          event.stopPropagation();
          this.measureKey(key);
          return;
        }
      }
      if (plain && event.key.length === 1) return;
      let act: (() => void) | null = null;
      // Esc in an open menu closes the menu, not the run.
      const item = this.lessonMenu().find((i) => pressed(i.key, event) && !(i.key === 'Esc' && this.menu.isOpen()));
      if (item) {
        if (item.enabled) act = () => this.carryOut(item);
        else act = () => {};
      } else if ((event.shiftKey && event.key === 'F10' && !event.altKey && !event.ctrlKey) || (plain && event.key === 'ContextMenu')) {
        act = () => {
          const focus = (document.activeElement as HTMLElement | null) ?? this.Frame2;
          const r = focus.getBoundingClientRect();
          this.menu.popUp(r.left + r.width / 2, r.top + r.height / 2);
        };
      }
      if (!act) return;
      event.preventDefault();
      event.stopPropagation();
      act();
    }, true);
    document.addEventListener('pointerdown', () => this.gesture(), true);
  }

  // Sound may start only after a user's gesture.
  private gesture(): void {
    if (this.choices.sound && !this.ended) this.hearing.open();
  }

  private wireMenuGestures(): void {
    const onBackground = (target: EventTarget | null) => {
      const node = target as HTMLElement | null;
      return !!node && !node.closest('input, .panel, .menu, button');
    };
    document.addEventListener('contextmenu', (event) => {
      // The Menu key opened the page's menu at its keydown; some browsers
      // then ask for their own where the focus went, into that menu.
      if (this.menu.isOpen() && (event.target as HTMLElement | null)?.closest?.('.menu')) {
        event.preventDefault();
        return;
      }
      if (this.ended || !onBackground(event.target)) return;
      event.preventDefault();
      this.menu.popUp(event.clientX, event.clientY);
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
        this.menu.popUp(event.clientX, event.clientY);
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

  private saveDataAsked(): void {
    if (this.page.hasRecord()) saveData(this.page.csv());
  }

  private toggleSound(): void {
    if (!this.soundAvailable()) return;
    this.choices.chooseSound(!this.choices.sound);
    if (this.choices.sound) this.hearing.open();
    this.page.chooseSound(this.choices.sound && this.soundAvailable());
    this.askFrame();
  }

  private soundAvailable(): boolean {
    return this.choices.pace > 0 && this.hearing.noOutput() === '';
  }

  // The lesson's menu for the page's state now, flattened.
  private lessonMenu(): LessonItem[] {
    const list = this.core.menu({
      running: this.page.running(), paused: this.page.paused(), pace: this.choices.pace, startPace: this.startPace,
      soundChosen: this.choices.sound, noOutput: this.hearing.noOutput(), envelope: this.choices.envelope, measure: this.page.measureOn(),
      hasRecord: this.page.hasRecord(), language: rememberedChoice(), fillScreen: false,
    });
    const items: LessonItem[] = [];
    for (let i = 0; i < list.size(); ++i) {
      const item = list.get(i);
      items.push({ ...item, text: say(item.text), tooltip: say(item.tooltip) });
    }
    list.delete();
    return items;
  }

  // The lesson's menu as the page's menu shows it.
  private menuItems(): MenuItem[] {
    const flat = this.lessonMenu();
    const nest = (level: number): MenuItem[] => {
      const items: MenuItem[] = [];
      while (flat.length > 0 && flat[0].level === level) {
        const item = flat.shift()!;
        const shown: MenuItem = { kind: Kinds[item.kind], text: () => item.text, key: item.key || undefined, enabled: () => item.enabled, checked: () => item.checked, act: () => this.carryOut(item) };
        if (item.tooltip !== '') shown.tooltip = () => item.tooltip;
        if (item.kind === Kinds.indexOf('submenu')) {
          const inner = nest(level + 1);
          shown.items = () => inner;
        }
        items.push(shown);
      }
      return items;
    };
    return nest(0);
  }

  // Does what a menu item or its key asks.
  private carryOut(item: LessonItem): void {
    switch (item.does as Does) {
      case Does.Run: return this.Command1_Click();
      case Does.Stop: return this.Command2_Click();
      case Does.Reset: return this.Command4_Click();
      case Does.PauseOrContinue: return this.pauseOrContinue();
      case Does.StepForward: return this.stepForward();
      case Does.ChoosePace: return this.choosePace(item.pace);
      case Does.ToggleSound: return this.toggleSound();
      case Does.ToggleEnvelope:
        this.choices.chooseEnvelope(!this.choices.envelope);
        this.page.setEnvelope(this.choices.envelope);
        return;
      case Does.ShowExample: return this.showExample(item.example);
      case Does.ChooseLanguage: return this.chooseLanguage(item.language);
      case Does.SavePicture: return savePicture(this.Frame2, this.fit.ratio);
      case Does.SaveData: return this.saveDataAsked();
      case Does.Quit: return this.Command3_Click();
      case Does.ToggleMeasure: return this.toggleMeasure();
      case Does.ToggleFillScreen:
      case Does.Nothing:
        return;
    }
  }

  private toggleMeasure(): void {
    if (this.ended) return;
    if (this.measuring.on()) this.leaveMeasure();
    else this.measuring.turnOn();
  }

  // Measure off: the sum's panel leaves the Tab ring, RUN takes the focus.
  private leaveMeasure(): void {
    const focused = this.measuring.turnOff();
    this.showProblems();
    if (focused) this.Command1.focus();
  }

  private measureKey(key: MeasureKey): void {
    const does = this.measuring.key(key);
    if (does === MeasureDoes.StopRun) this.Command2_Click();
    else if (does === MeasureDoes.Leave) this.leaveMeasure();
  }

  private chooseLanguage(choice: string): void {
    remember(choice);
    useLanguage(choice);
  }

  // For the tests and the bench: the picture a save would download.
  picture(): string {
    return pictureOf(this.Frame2, this.fit.ratio).toDataURL('image/png');
  }
}

declare global {
  interface Window {
    korvandel?: { picture(): string };
  }
}

loadCore().then((core) => {
  const form = new Form1(core);
  form.load();
  keepOffline();
  window.korvandel = { picture: () => form.picture() };
});
