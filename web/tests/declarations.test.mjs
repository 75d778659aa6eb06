// The page's declarations of the core (web/src/core.d.ts) against what the
// bindings export (web/core/*.cpp): a name declared and not bound, or bound
// and not declared, fails here, not in a browser at the first call.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const declarations = readFileSync(path.join(root, 'web/src/core.d.ts'), 'utf8');
const bindings = readdirSync(path.join(root, 'web/core'))
  .filter((name) => name.endsWith('.cpp'))
  .map((name) => readFileSync(path.join(root, 'web/core', name), 'utf8'))
  .join('\n');

// The members of every `export interface name { ... }` block of that name.
function declared(name) {
  const members = new Set();
  const block = new RegExp(`export interface ${name} \\{([\\s\\S]*?)\\n  \\}`, 'g');
  for (const [, body] of declarations.matchAll(block))
    for (const [, member] of body.matchAll(/^ {4}(\w+)(?:\(|: new)/gm)) members.add(member);
  members.delete('delete');
  return members;
}

// The functions bound on a class: the chain after class_<...>("name").
function boundOn(name) {
  const start = bindings.indexOf(`("${name}")`, bindings.search(new RegExp(`class_<\\w+>\\("${name}"\\)`)));
  const chain = bindings.slice(start, bindings.indexOf(';', start));
  return new Set([...chain.matchAll(/\.function\("(\w+)"/g)].map((m) => m[1]));
}

const sorted = (set) => [...set].sort();

test('the core\'s free functions and classes are those the page declares', () => {
  const bound = new Set([
    ...[...bindings.matchAll(/^ {4}function\("(\w+)"/gm)].map((m) => m[1]),
    ...[...bindings.matchAll(/class_<\w+>\("(\w+)"\)/g)].map((m) => m[1]),
  ]);
  const declaredCore = declared('Core');
  // Vectors the page makes itself are declared; those it only receives are not.
  for (const [, vector] of bindings.matchAll(/register_vector<[^>]+>\("(\w+)"\)/g)) if (declaredCore.has(vector)) bound.add(vector);
  assert.deepEqual(sorted(declaredCore), sorted(bound));
});

for (const name of [...bindings.matchAll(/class_<\w+>\("(\w+)"\)/g)].map((m) => m[1])) {
  test(`${name}'s methods are those the page declares`, () => {
    assert.deepEqual(sorted(declared(name)), sorted(boundOn(name)));
  });
}
