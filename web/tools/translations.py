#!/usr/bin/env python3
"""Turns the program's translations (translations/*.ts) and its list of
offered languages (window/language.cpp) into the page's JSON, so the page
speaks from the same texts as the window and keeps no copy of its own."""
import json
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def offered_languages(source):
    # The table of {"code", "own name"} pairs the window offers.
    table = re.search(r"Offered\[\]\s*=\s*\{(.*?)\};", source, re.S)
    if not table:
        sys.exit("translations.py: no table of offered languages in window/language.cpp")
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


def main():
    root = Path(sys.argv[1])
    out = Path(sys.argv[2])
    languages = offered_languages((root / "window/language.cpp").read_text(encoding="utf-8"))
    texts = {}
    for language in languages:
        path = root / "translations" / f"korvandel_{language['code']}.ts"
        if path.exists():
            texts[language["code"]] = translations(path)
        elif language["code"] != "en":
            sys.exit(f"translations.py: {path} is missing")
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps({"languages": languages, "texts": texts}, ensure_ascii=False, sort_keys=True), encoding="utf-8")


if __name__ == "__main__":
    main()
