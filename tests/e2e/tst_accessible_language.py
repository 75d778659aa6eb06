#!/usr/bin/python3
"""Reads the real program over the accessibility bus, as a screen reader
does: started in German (LANGUAGE=de) its buttons, labels and heading
speak German and T still reads 5.00 after a run; the Language menu, worked
from the keyboard, switches it to Spanish at once and back to the desktop's
German; in the C locale it speaks the design's English. On a desktop whose
locale writes a decimal comma (LANG=de_DE.UTF-8) a readout still reads with
a point. Run with a display, a session bus and the program's path:
tst_accessible_language.py KORVANDEL_BINARY"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from atspi import application, check, eventually, failures, keys, nodes

binary = sys.argv[1]
home = tempfile.mkdtemp()


def start(environment):
    env = dict(os.environ, XDG_CONFIG_HOME=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(name, None)
    env.update(environment)
    return subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)


def named(app, role):
    return [node.name for node in nodes(app) if node.getRole() == role]


def find(app, role, name):
    for node in nodes(app):
        if node.getRole() == role and node.name == name:
            return node
    return None


def press(node):
    node.queryAction().doAction(0)


def language_from_the_menu(steps):
    # Shift+F10 opens the menu; the enabled items before Language, with no
    # run and no pace, are Run, Stop, Reset, four paces, Envelope, Measure
    # and Examples. Right opens Language at "As the desktop"; the languages
    # follow in the order of the menu.
    keys("shift+F10", *(["Down"] * 11), "Right", *(["Down"] * steps), "Return")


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
    period = find(app, pyatspi.ROLE_LABEL, "gemeinsame Periodendauer T in Sekunden")
    check("T still reads 5.00", period is not None and eventually(lambda: period.description, "5.00") == "5.00",
          period.description if period else None)

    # The Language menu, from the keyboard, once the run has ended (during
    # one Pause is enabled too): Español, then the desktop's.
    time.sleep(1)
    language_from_the_menu(2)
    spanish = ["INICIAR", "PARAR", "REINICIAR", "SALIR"]
    check("Spanish at once from the menu", eventually(lambda: buttons(app), spanish) == spanish, buttons(app))
    language_from_the_menu(0)
    german = ["ENDE", "NEU", "START", "STOPP"]
    check("back to the desktop's German", eventually(lambda: buttons(app), german) == german, buttons(app))
finally:
    program.terminate()
    program.wait(10)

# A German desktop as it really is: its locale, whose numbers have a comma.
# The set-up generates it; without it this check would prove nothing.
locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
check("the German locale is there to start in", "de_DE.utf8" in locales, locales)
program = start({"LANG": "de_DE.UTF-8"})
try:
    app = application()
    german = ["ENDE", "NEU", "START", "STOPP"]
    check("German from the locale", eventually(lambda: buttons(app), german) == german, buttons(app))
    press(find(app, pyatspi.ROLE_PUSH_BUTTON, "START"))
    period = find(app, pyatspi.ROLE_LABEL, "gemeinsame Periodendauer T in Sekunden")
    check("T reads 5.00 with the German locale", period is not None and eventually(lambda: period.description, "5.00") == "5.00",
          period.description if period else None)
    time.sleep(1)
    # The time panels are the widest; the sum's is the lowest of them.
    def extents(node):
        try:
            return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            return None
    panels = [(box, node) for node in nodes(app) for box in [extents(node)] if box is not None and 500 <= box.width <= 700
              and 120 <= box.height <= 200]
    check("three time panels on the bus", len(panels) == 3, [(b.x, b.y, b.width, b.height) for b, _ in panels])
    box, sum_panel = max(panels, key=lambda pair: pair[0].y)
    # Tooltips, and with them the readouts, come to the active window.
    keys()
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 4)], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "mousemove_relative", "1", "0"], check=True)
    deadline = time.time() + 5
    while "t = " not in (sum_panel.description or "") and time.time() < deadline:
        time.sleep(0.1)
    readout = sum_panel.description
    check("the readout has a point, not a comma",
          re.search(r"t = \d+\.\d\d s", readout or "") is not None and re.search(r"\d,\d", readout or "") is None, readout)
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
