#!/usr/bin/python3
"""Reads the real program over the accessibility bus, as a screen reader
does: started in German (LANGUAGE=de) its buttons, labels and heading
speak German and T still reads 5.00 after a run; in the C locale it speaks
the design's English. Run with a display, a session bus and the program's
path: tst_accessible_language.py KORVANDEL_BINARY"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

binary = sys.argv[1]
home = tempfile.mkdtemp()
failures = []


def check(what, condition, seen):
    print(("PASS   " if condition else "FAIL!  ") + what + (": " + repr(seen) if not condition else ""))
    if not condition:
        failures.append(what)


def start(environment):
    env = dict(os.environ, XDG_CONFIG_HOME=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(name, None)
    env.update(environment)
    return subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)


def application():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "korvandel":
                return app
        time.sleep(0.1)
    raise SystemExit("the program never appeared on the accessibility bus")


def nodes(node, depth=0):
    yield node
    if depth > 12:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child, depth + 1)


def named(app, role):
    return [node.name for node in nodes(app) if node.getRole() == role]


def find(app, role, name):
    for node in nodes(app):
        if node.getRole() == role and node.name == name:
            return node
    return None


def press(node):
    node.queryAction().doAction(0)


def eventually(read, expected, seconds=5):
    seen = None
    deadline = time.time() + seconds
    while time.time() < deadline:
        seen = read()
        if seen == expected:
            return seen
        time.sleep(0.1)
    return seen


def buttons(app):
    return sorted(named(app, pyatspi.ROLE_PUSH_BUTTON))


# The bus and its registry are up before the program looks for them.
pyatspi.Registry.getDesktop(0)
program = start({"LANG": "C", "LANGUAGE": "de"})
try:
    app = application()
    check("German buttons", eventually(lambda: buttons(app), ["ENDE", "NEU", "START", "STOPP"]) == ["ENDE", "NEU", "START", "STOPP"], buttons(app))
    check("German wave labels", {"Welle 1", "Welle 2"} <= set(named(app, pyatspi.ROLE_LABEL)), named(app, pyatspi.ROLE_LABEL))
    headings = [node.name for node in nodes(app) if "Amplitude - Frequenz - Phase" in (node.name or "")]
    check("German heading", len(headings) > 0, headings)

    press(find(app, pyatspi.ROLE_PUSH_BUTTON, "START"))
    period = find(app, pyatspi.ROLE_LABEL, "gemeinsame Periode T in Sekunden")
    check("T still reads 5.00", period is not None and eventually(lambda: period.description, "5.00") == "5.00",
          period.description if period else None)
finally:
    program.terminate()
    program.wait(10)

program = start({"LANG": "C"})
try:
    app = application()
    english = ["QUIT", "RESET", "RUN", "STOP"]
    check("the C locale speaks the design's English", eventually(lambda: buttons(app), english) == english, buttons(app))
    check("English wave labels", {"wave 1", "wave 2"} <= set(named(app, pyatspi.ROLE_LABEL)), named(app, pyatspi.ROLE_LABEL))
finally:
    program.terminate()
    program.wait(10)

sys.exit(1 if failures else 0)
