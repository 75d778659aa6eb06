// The core compiled to WebAssembly (web/core/bindings.cpp), as the page sees it.
declare module 'korvandel-core' {
  import type { CueKind, Does, KeyPlace, MeasureDoes, MeasureKey, MenuKind } from 'korvandel-enums';
  export interface EmVector<T> {
    size(): number;
    get(i: number): T;
    push_back(value: T): void;
    delete(): void;
  }
  export interface Example { name: string; texts: EmVector<string>; lookFor: string }
  // What a command did: the field refused (-1 none), where the keyboard goes
  // (a control's name, "" where it stays), what Measure's key asked for.
  export interface Done { refused: number; keyboard: string; measure: MeasureDoes }
  // A panel as a frame shows it: the area that changed, the marker's disc and
  // a view of the core's pixels, good until the core's memory grows.
  export interface PanelShown { left: number; top: number; width: number; height: number; disc: Disc; pixels: Uint8Array }
  // One animation frame: the next one wanted (0 at once, a time of
  // performance.now(), -1 none), what ended, where the keyboard goes, the
  // sound's cues and the six panels.
  export interface Frame {
    wakeAt: number; runsEnded: number; keyboard: string; running: boolean; paused: boolean; cues: Cue[]; waves: WaveParameters;
    panels: PanelShown[];
  }
  // Play a run from t, follow it at t with a new pace or clock, or fade it out;
  // the run's clock is at t at atMs, in performance.now()'s milliseconds.
  export interface Cue { kind: CueKind; pace: number; omega1: number; omega2: number; t: number; atMs: number }
  export interface Disc { left: number; top: number; side: number }
  export interface DevicePoint { x: number; y: number }
  // The lesson's menu, flattened: a submenu's items follow it one level deeper.
  export interface MenuItem {
    kind: MenuKind; does: Does; level: number; text: Said; tooltip: Said; enabled: boolean; checked: boolean;
    key: string; pace: number; example: number; language: string;
  }
  // A text of the lesson: looked up by its context and English source ("" context: shown as it stands),
  // its %1, %2, ... filled with the arguments.
  export interface Said { context: string; source: string; arguments: EmVector<string> }
  // Where Measure's cursors stand in a time panel: the raster's columns at their times (-1 off it).
  export interface Cursors { a: number; b: number; activeB: boolean }
  export interface Ink { red: number; green: number; blue: number }
  // A control's words, by its name in the design: shown on it, or (name) what a screen reader calls it.
  export interface ControlWords { control: string; name: boolean; text: Said }
  // The headings above the fields: the second starts as far in as secondAt is wide, or after the first.
  export interface Headings { first: Said; second: Said; leadBlanks: number; secondAt: string }
  // ?measure=A,B read: the times in seconds, or the reason why not.
  export interface MeasureRead { ok: boolean; a: number; b: number; reason: Said }
  export interface WaveParameters { Amp1: number; Freq1: number; Phase1: number; Amp2: number; Freq2: number; Phase2: number }

  export interface Page {
    // The window opened: where the keyboard goes.
    loaded(holder: KeyPlace): string;
    run(texts: EmVector<string>, now: number, holder: KeyPlace): Done;
    stop(holder: KeyPlace): Done;
    reset(texts: EmVector<string>, holder: KeyPlace): Done;
    quit(holder: KeyPlace): Done;
    ended(): boolean;
    pauseOrContinue(holder: KeyPlace): Done;
    stepForward(holder: KeyPlace): Done;
    setPace(pace: number, holder: KeyPlace): Done;
    chooseSound(on: boolean): void;
    outputPlays(plays: boolean): void;
    // The lesson's menu, told why there is no sound output ('') and the language chosen.
    menu(noOutput: string, language: string): EmVector<MenuItem>;
    pace(): number;
    setEnvelope(on: boolean): void;
    frame(now: number, budget: number, holder: KeyPlace): Frame;
    // The panels as a frame gives them, after a command or a new size.
    panels(): PanelShown[];
    running(): boolean;
    paused(): boolean;
    period(): string;
    hasRecord(): boolean;
    csv(): string;
    resizePanel(panel: number, columns: number, rows: number, pen: number, designWidth: number, designHeight: number): void;
    secondLabel(panel: number): DevicePoint;
    // What a panel says under a device position, in parts joined by three blanks.
    readingAt(panel: number, deviceX: number, deviceY: number): EmVector<Said>;
    // What a screen reader is told T is.
    periodDescribed(): Said;
    waves(): WaveParameters;
    // Measure, over the waves of the last RUN or RESET.
    measureOn(): boolean;
    // Each told who has the keyboard, and gives where it goes: a control's
    // name, "" where it stays.
    turnMeasureOn(holder: KeyPlace): string;
    turnMeasureOnAt(a: number, b: number, holder: KeyPlace): string;
    turnMeasureOff(holder: KeyPlace): string;
    tabRing(): EmVector<string>;
    // key: the lesson's MeasureKey, in order.
    measureKey(key: MeasureKey, holder: KeyPlace): Done;
    // A press puts A (and B) at the time under a device position of a time panel; a drag or release puts B there.
    measurePress(panel: number, deviceX: number, deviceY: number): Done;
    measureDrag(panel: number, deviceX: number, deviceY: number): Done;
    cursors(panel: number): Cursors;
    // What Measure says, in parts joined by three blanks.
    measureLine(): EmVector<Said>;
    // What H plays and a move's tick, at rate samples a second.
    measureHearing(rate: number): Float32Array<ArrayBuffer>;
    measureTick(rate: number): Float32Array<ArrayBuffer>;
  }
  export interface Core {
    Texts: new () => EmVector<string>;
    Page: new () => Page;
    examples(): EmVector<Example>;
    windowWords(): EmVector<ControlWords>;
    headings(): Headings;
    secondLabelCaption(): Said;
    readPace(text: string): { ok: boolean; pace: number };
    readWave(text: string): { ok: boolean; texts: EmVector<string> };
    paceText(pace: number): string;
    defaultTexts(): EmVector<string>;
    sampleRate(): number;
    warmUp(): void;
    readMeasure(text: string): MeasureRead;
    // text with each %1 ... %9 filled with the argument of that number.
    fillIn(text: string, arguments: string[]): string;
    // The line said when the graph finds no output, why filled in.
    measureCannotPlay(why: string): Said;
    cursorInk(): Ink;
  }
  const loadCore: () => Promise<Core>;
  export default loadCore;
}

declare module 'korvandel-texts' {
  const texts: {
    languages: { code: string; ownName: string }[];
    texts: Record<string, Record<string, string>>;
  };
  export default texts;
}

declare module 'korvandel-layout' {
  type Box = { left: number; top: number; width: number; height: number };
  const layout: {
    controls: Record<string, Box | undefined>;
    secondLabel: { width: number; height: number };
    twipsPerPixel: number;
  };
  export default layout;
}

// The lesson's rules the page calls rather than deciding them (web/core/rulebindings.cpp).
declare module 'korvandel-core' {
  import type { RememberedChoice } from 'korvandel-enums';
  // The sound of the heard run, a buffer at a time, each made from where the
  // run's clock will be when it is heard.
  export interface HeardSound {
    // The run's clock, from the cue that plays or follows it.
    follow(cue: Cue): void;
    // The next count samples, the first heard at heardAtMs, in performance.now()'s milliseconds.
    generate(waves: WaveParameters, count: number, heardAtMs: number): Float32Array<ArrayBuffer>;
    delete(): void;
  }
  export interface Core {
    HeardSound: new (pace: number, omega1: number, omega2: number) => HeardSound;
    // What is wrong with the remembered value of a choice, the value quoted.
    rememberedValueWrong(choice: RememberedChoice, value: string): Said;
    // The line about a remembered choice not used: what is wrong, as said, and where it was remembered.
    usingTheDefault(wrong: string, where: string): Said;
    // A value read from outside as a line quotes it, "…" after one cut short.
    quotedMarked(value: string): string;
  }
}
