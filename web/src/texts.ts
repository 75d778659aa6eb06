// The page speaks from the program's own translations, converted at build
// time: a text is looked up by its context and English source, as tr() does.
import type { Core, Said } from 'korvandel-core';
import { RememberedChoice } from 'korvandel-enums';
import bundled from 'korvandel-texts';

export interface Language { code: string; ownName: string }

const StorageKey = 'korvandel.language';

let current = 'en';
const listeners: (() => void)[] = [];

export function tr(context: string, source: string): string {
  if (current === 'en') return source;
  return bundled.texts[current]?.[`${context}\u0004${source}`] ?? source;
}

let core: Core | null = null;

// The core that fills the texts in, as the window's are.
export function useCore(loaded: Core): void {
  core = loaded;
}

// text with %1, %2 ... filled with values.
export function arg(text: string, ...values: string[]): string {
  if (!core) throw new Error('texts are filled in only once the core is loaded');
  return core.fillIn(text, values);
}

// A lesson's text in the language now spoken. Its arguments are freed.
export function say(said: Said): string {
  return kept(said)();
}

// A lesson's text kept, to be said in the language spoken when asked.
// Its arguments are freed now.
export function kept(said: Said): () => string {
  const values: string[] = [];
  for (let i = 0; i < said.arguments.size(); ++i) values.push(said.arguments.get(i));
  said.arguments.delete();
  const { context, source } = said;
  return () => arg(context === '' ? source : tr(context, source), ...values);
}

// The code of an offered language matching a browser's language tag, if any.
export function matchLanguage(tag: string): string | undefined {
  const wanted = tag.replace('-', '_').toLowerCase();
  const codes = bundled.languages.map((l) => l.code);
  const exact = codes.find((c) => c.toLowerCase() === wanted);
  if (exact) return exact;
  const base = wanted.split('_')[0];
  return codes.find((c) => c.toLowerCase().split('_')[0] === base);
}

// The browser's first language the page has, else English.
export function browserLanguage(): string {
  for (const tag of navigator.languages ?? [navigator.language]) {
    const code = matchLanguage(tag);
    if (code) return code;
  }
  return 'en';
}

function stored(): string {
  try {
    return localStorage.getItem(StorageKey) ?? '';
  } catch {
    return '';
  }
}

// The remembered choice: a code, or '' for the browser's own.
export function rememberedChoice(): string {
  const value = stored();
  return bundled.languages.some((l) => l.code === value) ? value : '';
}

// A line saying why the remembered language is not used, or ''.
export function rememberedProblem(): string {
  const value = stored();
  if (value === '' || rememberedChoice() === value) return '';
  return notUsed(RememberedChoice.Language, value);
}

// The line saying the value remembered for a choice in the browser's
// storage is not used, as the lesson says it.
export function notUsed(choice: RememberedChoice, value: string): string {
  if (!core) throw new Error('texts are filled in only once the core is loaded');
  return say(core.usingTheDefault(say(core.rememberedValueWrong(choice, value)), tr('Page', "the browser's storage")));
}

export function remember(choice: string): void {
  try {
    localStorage.setItem(StorageKey, choice);
  } catch {
    // A page opened from disk in a locked-down browser may have no storage;
    // the choice then holds until the page is closed.
  }
}

export function useLanguage(choice: string): void {
  current = choice === '' ? browserLanguage() : choice;
  document.documentElement.lang = current.replace('_', '-');
  for (const listener of listeners) listener();
}

export function language(): string {
  return current;
}

export function onLanguageChange(listener: () => void): void {
  listeners.push(listener);
}
