// The command line becomes the URL's query, so a teacher can link a prepared
// lesson: ?wave1=5,2.0,0&wave2=5,2.2,0&pace=realtime&envelope&sound&lang=de&run&measure=1.25,3.75
// A bad value is ignored with one line saying why; the page still starts.
import type { Core } from 'korvandel-core';
import { arg, kept, matchLanguage, tr } from './texts';

export interface StartChoices {
  waves: (string[] | null)[];
  pace: number | null;
  envelope: boolean | null;
  sound: boolean | null;
  language: string | null;
  run: boolean;
  // Measure on from the start, with its cursors at 0 s (true) or at a and b.
  measure: { a: number; b: number } | boolean | null;
  // Each a line for the user, in the page's language when shown.
  problems: (() => string)[];
}

function flag(value: string): boolean | null {
  if (value === '' || value === '1' || value === 'true' || value === 'on') return true;
  if (value === '0' || value === 'false' || value === 'off') return false;
  return null;
}

export function readQuery(core: Core, search: string): StartChoices {
  const choices: StartChoices = { waves: [null, null], pace: null, envelope: null, sound: null, language: null, run: false, measure: null, problems: [] };
  const shown = (text: string) => core.quotedMarked(text);
  for (const [key, value] of new URLSearchParams(search)) {
    if (key === 'wave1' || key === 'wave2') {
      const read = core.readWave(value);
      if (read.ok) {
        const texts: string[] = [];
        for (let i = 0; i < read.texts.size(); ++i) texts.push(read.texts.get(i));
        choices.waves[key === 'wave1' ? 0 : 1] = texts;
      } else {
        choices.problems.push(() => arg(tr('Options', "%1 takes amplitude, frequency and phase as A,F,P, each a number RUN can use, not '%2'."), key, shown(value)));
      }
      read.texts.delete();
    } else if (key === 'pace') {
      const read = core.readPace(value);
      if (read.ok) choices.pace = read.pace;
      else choices.problems.push(() => arg(tr('Page', "pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'."), shown(value)));
    } else if (key === 'envelope' || key === 'sound' || key === 'run') {
      const on = flag(value);
      if (on === null) choices.problems.push(() => arg(tr('Page', "%1 takes nothing, 1 or 0, not '%2'."), key, shown(value)));
      else if (key === 'run') choices.run = on;
      else choices[key] = on;
    } else if (key === 'measure') {
      // Nothing, 1 or 0 as for the other choices; else the cursors' times.
      const on = flag(value);
      if (on !== null) {
        choices.measure = on;
      } else {
        const read = core.readMeasure(value);
        const reason = kept(read.reason);
        if (read.ok) choices.measure = { a: read.a, b: read.b };
        else choices.problems.push(reason);
      }
    } else if (key === 'lang') {
      const code = matchLanguage(value);
      if (code) choices.language = code;
      else choices.problems.push(() => arg(tr('Page', "lang: '%1' is not one of the page's languages."), shown(value)));
    } else {
      choices.problems.push(() => arg(tr('Options', "Unexpected argument '%1'."), shown(key)));
    }
  }
  return choices;
}
