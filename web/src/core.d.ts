// The core compiled to WebAssembly (web/core/bindings.cpp), as the page sees it.
declare module 'korvandel-core' {
  import type { CueKind, Does, MeasureDoes, MeasureKey, MenuKind } from 'korvandel-enums';
  export interface EmVector<T> {
    size(): number;
    get(i: number): T;
    push_back(value: T): void;
    delete(): void;
  }
  export interface Example { name: string; texts: EmVector<string>; lookFor: string }
  export interface Frame { drew: boolean; runsEnded: number; wakeAt: number }
  // Play a run from t, follow it at t with a new pace or clock, or fade it out;
  // the run's clock is at t at atMs, in performance.now()'s milliseconds.
  export interface Cue { kind: CueKind; pace: number; omega1: number; omega2: number; t: number; atMs: number }
  export interface Area { left: number; top: number; width: number; height: number }
  export interface Disc { left: number; top: number; side: number }
  export interface DevicePoint { x: number; y: number }
  export interface MenuState {
    running: boolean; paused: boolean; pace: number; startPace: number; soundChosen: boolean; noOutput: string;
    envelope: boolean; measure: boolean; hasRecord: boolean; language: string; fillScreen: boolean;
  }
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
    run(texts: EmVector<string>, now: number): number;
    stop(): void;
    reset(texts: EmVector<string>): number;
    quit(): void;
    ended(): boolean;
    pauseOrContinue(): void;
    stepForward(): void;
    setPace(pace: number): void;
    chooseSound(on: boolean): void;
    pace(): number;
    setEnvelope(on: boolean): void;
    advance(now: number, budget: number): Frame;
    running(): boolean;
    paused(): boolean;
    period(): string;
    hasRecord(): boolean;
    csv(): string;
    takeSoundCues(): EmVector<Cue>;
    resizePanel(panel: number, columns: number, rows: number, pen: number, designWidth: number, designHeight: number): void;
    columns(panel: number): number;
    rows(panel: number): number;
    pixels(panel: number): Uint8Array;
    takeChanged(panel: number): Area;
    marker(panel: number): Disc;
    secondLabel(panel: number): DevicePoint;
    // What a panel says under a device position, in parts joined by three blanks.
    readingAt(panel: number, deviceX: number, deviceY: number): EmVector<Said>;
    // What a screen reader is told T is.
    periodDescribed(): Said;
    waves(): WaveParameters;
    // Measure, over the waves of the last RUN or RESET.
    measureOn(): boolean;
    turnMeasureOn(): void;
    turnMeasureOnAt(a: number, b: number): void;
    turnMeasureOff(): void;
    // Where the keyboard goes now, told who has it: controls by name, "" for
    // none, or where it stays.
    keyboardLoaded(holder: string): string;
    keyboardRan(holder: string): string;
    keyboardReset(holder: string): string;
    keyboardRunEnded(holder: string): string;
    keyboardMeasureOn(holder: string): string;
    keyboardMeasureOff(holder: string): string;
    tabRing(): EmVector<string>;
    // key: the lesson's MeasureKey, in order; gives its MeasureDoes.
    measureKey(key: MeasureKey): MeasureDoes;
    // A press puts A (and B) at the time under a device position of a time panel; a drag or release puts B there.
    measurePress(panel: number, deviceX: number, deviceY: number): void;
    measureDrag(panel: number, deviceX: number, deviceY: number): void;
    cursors(panel: number): Cursors;
    // What Measure says, in parts joined by three blanks.
    measureLine(): EmVector<Said>;
    // What H plays and a move's tick, at rate samples a second.
    measureHearing(rate: number): Float32Array<ArrayBuffer>;
    measureTick(rate: number): Float32Array<ArrayBuffer>;
  }
  export interface Sound {
    // The picture will be at t, going on at pace, when the next sample is
    // heard: the sound follows it there if it drifted too far. Gives whether it moved.
    keepInStep(t: number, pace: number): boolean;
    generate(waves: WaveParameters, count: number): EmVector<number>;
    delete(): void;
  }
  export interface Core {
    Texts: new () => EmVector<string>;
    Page: new () => Page;
    Sound: new (pace: number, omega1: number, omega2: number) => Sound;
    examples(): EmVector<Example>;
    menu(state: MenuState): EmVector<MenuItem>;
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
    generate(waves: WaveParameters, count: number, heardAtMs: number): EmVector<number>;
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
