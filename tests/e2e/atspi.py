"""What the end-to-end scripts share to read the real program over the
accessibility bus, as a screen reader does, and to tally their checks."""
import time

import pyatspi

failures = []


def check(what, condition, seen):
    print(("PASS   " if condition else "FAIL!  ") + what + (": " + repr(seen) if not condition else ""))
    if not condition:
        failures.append(what)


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
