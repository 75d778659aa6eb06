#!/usr/bin/env python3
"""Turns the program's translations (translations/*.ts) and its list of
offered languages (lesson/languages.cpp) into the page's JSON, so the page
speaks from the same texts as the window and keeps no copy of its own.

With --check ROOT instead, fails when a text the page looks up by its
context and English source (tr('Context', 'text') in web/src) has no
translation in one of the languages: a context renamed on the desktop
would otherwise leave the page speaking English."""
import json
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def offered_languages(source):
    # The table of {"code", "own name"} pairs the window offers.
    table = re.search(r"Offered\[\]\s*=\s*\{(.*?)\};", source, re.S)
    if not table:
        sys.exit("translations.py: no table of offered languages in lesson/languages.cpp")
    return [{"code": code, "ownName": name} for code, name in re.findall(r'\{\s*"([^"]+)"\s*,\s*"([^"]+)"\s*\}', table.group(1))]


def translations(path):
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            # Unfinished or obsolete translations are not used, as lrelease leaves them out.
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                texts[f"{name}\u0004{message.findtext('source')}"] = translation.text
    return texts


# tr('Context', 'text') or with double quotes; a text made at run time
# (an example's name) is not a literal and is checked where it is written.
LOOKUP = re.compile(r"""\btr\(\s*(['"])([^'"]+)\1\s*,\s*(?:'((?:[^'\\]|\\.)*)'|"((?:[^"\\]|\\.)*)")\s*\)""")


def looked_up(source_dir):
    found = set()
    for path in sorted(source_dir.glob("*.ts")):
        for match in LOOKUP.finditer(path.read_text(encoding="utf-8")):
            text = match.group(3) if match.group(3) is not None else match.group(4)
            found.add((path.name, match.group(2), re.sub(r"\\(.)", r"\1", text)))
    return found


def all_texts(root):
    languages = offered_languages((root / "lesson/languages.cpp").read_text(encoding="utf-8"))
    texts = {}
    for language in languages:
        path = root / "translations" / f"korvandel_{language['code']}.ts"
        if path.exists():
            texts[language["code"]] = translations(path)
        elif language["code"] != "en":
            sys.exit(f"translations.py: {path} is missing")
    return languages, texts


def check(root):
    _, texts = all_texts(root)
    missing = []
    for file, context, text in sorted(looked_up(root / "web/src")):
        for code, translated in sorted(texts.items()):
            if f"{context}\u0004{text}" not in translated:
                missing.append(f"web/src/{file}: {code} has no translation of '{text}' in the context {context}")
    for line in missing:
        print(line, file=sys.stderr)
    return 1 if missing else 0


def main():
    if sys.argv[1] == "--check":
        sys.exit(check(Path(sys.argv[2])))
    root = Path(sys.argv[1])
    out = Path(sys.argv[2])
    languages, texts = all_texts(root)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps({"languages": languages, "texts": texts}, ensure_ascii=False, sort_keys=True), encoding="utf-8")


if __name__ == "__main__":
    main()
