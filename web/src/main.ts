// The page's window, Form1, on the controls Form1Ui makes: the four
// buttons' handlers, the menu's deeds and the frames that drive the core's
// runs. The core decides; this only wires events and shows.
import loadCore, { type Core, type EmVector } from 'korvandel-core';
import { Does, KeyPlace, MeasureDoes, type MeasureKey } from 'korvandel-enums';
import { Choices } from './choices';
import { Form1Ui } from './form1ui';
import { FrameClock } from './frames';
import { KeyboardMoves } from './keyboard';
import { wireKeys } from './keys';
import { onRatioChange } from './layout';
import { LessonItem, lessonMenu, menuItems, openMenuOnBackground } from './lessonmenu';
import { Measuring } from './measure';
import { Menu } from './menu';
import { keepOffline } from './offline';
import { readQuery } from './query';
import { wireReadouts } from './readouts';
import { pictureOf, saveData, savePicture } from './saving';
import { Hearing } from './sound';
import { arg, onLanguageChange, remember, rememberedChoice, rememberedProblem, say, tr, useCore, useLanguage } from './texts';

// A run as fast as possible draws for this long in each frame, then lets
// the page answer and show what it drew.
const FrameBudgetMillis = 12;

class Form1 extends Form1Ui {
  private readonly choices: Choices;
  private readonly hearing: Hearing;
  private readonly measuring: Measuring;
  private readonly keys: KeyboardMoves;
  private readonly menu: Menu;
  private readonly frames = new FrameClock(() => this.frame());
  private problems: (() => string)[] = [];
  private ended = false;

  constructor(core: Core) {
    super(core, new core.Page());
    this.choices = new Choices(core);
    this.hearing = new Hearing(core);
    this.hearing.onLost(() => this.soundLost());
    const controls: Record<string, HTMLElement> = {
      Command1: this.Command1, Command2: this.Command2, Command3: this.Command3, Command4: this.Command4,
      Picture6: this.panels[5].raster,
    };
    this.fields.forEach((field, i) => { controls[`Text${i + 1}`] = field; });
    this.keys = new KeyboardMoves(controls, () => this.page.tabRing());
    this.measuring = new Measuring(core, this.page, this.hearing, this.panels);
    this.measuring.onChange(() => {
      this.showProblems();
      if (this.measuring.on()) this.measuring.focus();
    });
    this.Command1.addEventListener('click', () => this.Command1_Click());
    this.Command2.addEventListener('click', () => this.Command2_Click());
    this.Command3.addEventListener('click', () => this.Command3_Click());
    this.Command4.addEventListener('click', () => this.Command4_Click());

    this.menu = new Menu(document.body, () => menuItems(this.lessonMenu(), (item) => this.carryOut(item)));
    wireReadouts(this.panels, this.page, this.measuring, this.tooltip);
    wireKeys({
      menu: this.menu, menuAnchor: this.Frame2, ended: () => this.ended, gesture: () => this.gesture(),
      measuring: () => this.measuring.hasFocus(), measureKey: (key) => this.measureKey(key),
      lessonMenu: () => this.lessonMenu(), carryOut: (item) => this.carryOut(item),
    });
    openMenuOnBackground(this.menu, () => this.ended);
    onLanguageChange(() => this.applyTexts());
    window.addEventListener('resize', () => this.layout());
    onRatioChange(() => this.layout());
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
    this.choices.sound = start.sound ?? this.choices.sound;
    this.choices.envelope = start.envelope ?? this.choices.envelope;
    this.page.setPace(this.choices.pace, KeyPlace.Nowhere);
    this.hearSound();
    this.page.setEnvelope(this.choices.envelope);
    useLanguage(start.language ?? rememberedChoice());
    this.layout();
    this.keys.moveTo(this.page.loaded(this.keys.holder()));
    this.showFrame();
    if (start.measure) this.measureOn(start.measure === true ? null : start.measure);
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
    this.caption();
    this.showPeriod();
    this.measuring.update(false);
    this.showProblems();
    if (this.ended) this.message.textContent = tr('Page', 'The lesson has ended. This page may be closed.');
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
    this.page.outputPlays(false);
    this.showProblems();
    // Said and shown together, not at the next frame.
    this.showState();
    this.frames.ask();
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
    if (!this.place()) return;
    this.measuring.layout(this.panels[5].pen);
    this.showFrame();
  }

  private texts(): EmVector<string> {
    const texts = new this.core.Texts();
    for (const field of this.fields) texts.push_back(field.value);
    return texts;
  }

  private Command1_Click(): void {
    if (this.ended) return;
    const texts = this.texts();
    const done = this.page.run(texts, performance.now(), this.keys.holder());
    texts.delete();
    if (done.refused >= 0) {
      this.refuse(done.refused);
      return;
    }
    this.hideRefusal();
    // An output that did not start for the last run is tried again.
    if (this.hearing.tryAgain()) {
      this.gesture();
      this.showProblems();
    }
    this.hearSound();
    performance.mark('korvandel-run');
    document.body.dataset.running = 'true';
    this.keys.moveTo(done.keyboard);
    this.showPeriod();
    this.measuring.update(false);
    this.showFrame();
    this.frames.ask();
  }

  private Command2_Click(): void {
    if (this.ended) return;
    this.keys.moveTo(this.page.stop(this.keys.holder()).keyboard);
    this.frames.ask();
  }

  private Command3_Click(): void {
    if (this.ended) return;
    // Runs and sound end; the page says it may be closed.
    this.ended = true;
    this.page.quit(this.keys.holder());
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
    const done = this.page.reset(texts, this.keys.holder());
    texts.delete();
    if (done.refused >= 0) {
      this.refuse(done.refused);
      return;
    }
    this.hideRefusal();
    this.showFrame();
    this.measuring.update(false);
    this.keys.moveTo(done.keyboard);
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
    this.keys.moveTo(this.page.pauseOrContinue(this.keys.holder()).keyboard);
    this.frames.ask();
  }

  private stepForward(): void {
    if (this.ended || !this.page.paused()) return;
    this.keys.moveTo(this.page.stepForward(this.keys.holder()).keyboard);
    this.frames.ask();
  }

  private choosePace(pace: number): void {
    this.choices.choosePace(pace);
    this.keys.moveTo(this.page.setPace(pace, this.keys.holder()).keyboard);
    this.hearSound();
    this.frames.ask();
  }

  // One animation frame: the core draws every step due by now, the canvases
  // show what changed, and the next frame is asked for when a step is due.
  private frame(): void {
    if (this.ended) return;
    const result = this.page.frame(performance.now(), FrameBudgetMillis, this.keys.holder());
    this.showFrame(result.panels);
    this.keys.moveTo(result.keyboard);
    if (result.runsEnded > 0 && !result.running) requestAnimationFrame(() => setTimeout(() => performance.mark('korvandel-run-shown'), 0));
    this.hearing.follow(result.cues, result.waves);
    this.showState(result.running, result.paused);
    this.frames.next(result.wakeAt);
  }

  // Whether a run goes on and is paused, for the tests; written only when
  // it changes, as a change of the body's attributes asks for a new style.
  private showState(isRunning = this.page.running(), isPaused = this.page.paused()): void {
    const running = String(isRunning);
    const paused = String(isPaused);
    const heard = String(this.hearing.playing());
    if (document.body.dataset.heard !== heard) document.body.dataset.heard = heard;
    if (document.body.dataset.running !== running) document.body.dataset.running = running;
    if (document.body.dataset.paused !== paused) document.body.dataset.paused = paused;
  }

  private showFrame(panels = this.page.panels()): void {
    this.panels.forEach((panel, i) => panel.show(panels[i]));
  }

  // Sound may start only after a user's gesture.
  private gesture(): void {
    if (this.choices.sound && !this.ended) this.hearing.open();
  }

  private saveDataAsked(): void {
    if (this.page.hasRecord()) saveData(this.page.csv());
  }

  private toggleSound(): void {
    this.choices.chooseSound(!this.choices.sound);
    if (this.choices.sound) this.hearing.open();
    this.hearSound();
    this.frames.ask();
  }

  // Sound as chosen, and whether the output plays: runs are heard only
  // with both.
  private hearSound(): void {
    this.page.chooseSound(this.choices.sound);
    this.page.outputPlays(this.hearing.noOutput() === '');
  }

  // The lesson's menu for the page's state now, flattened.
  private lessonMenu(): LessonItem[] {
    return lessonMenu(this.page, this.hearing.noOutput(), rememberedChoice());
  }

  // Does what a menu item or its key asks.
  private carryOut(item: LessonItem): void {
    switch (item.does) {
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
    else this.measureOn(null);
  }

  // Measure on: the sum's panel joins the Tab ring and takes the keyboard.
  private measureOn(at: { a: number; b: number } | null): void {
    const move = this.measuring.turnOn(at, this.keys.holder());
    this.keys.renumber();
    this.keys.moveTo(move);
  }

  // Measure off: the sum's panel leaves the Tab ring, and the keyboard goes
  // back where it was.
  private leaveMeasure(): void {
    this.keys.moveTo(this.measuring.turnOff(this.keys.holder()));
    this.showProblems();
  }

  private measureKey(key: MeasureKey): void {
    const done = this.measuring.key(key, this.keys.holder());
    if (done.measure === MeasureDoes.StopRun) {
      this.Command2_Click();
    } else if (done.measure === MeasureDoes.Leave) {
      // The lesson has turned Measure off already.
      this.measuring.hide();
      this.keys.moveTo(done.keyboard);
      this.showProblems();
    }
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
  useCore(core);
  const form = new Form1(core);
  form.load();
  keepOffline();
  window.korvandel = { picture: () => form.picture() };
});
