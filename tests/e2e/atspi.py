"""What the end-to-end scripts share to read the real program over the
accessibility bus, as a screen reader does, and to tally their checks."""
import subprocess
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


def eventually(read, done, seconds=10):
    """What read gives once done holds of it (done a test, or the value
    expected), or what it gave last when seconds have passed."""
    holds = done if callable(done) else (lambda seen: seen == done)
    seen = None
    deadline = time.time() + seconds
    while time.time() < deadline:
        seen = read()
        if holds(seen):
            return seen
        time.sleep(0.1)
    return seen


def keys(*names):
    # Typed into the window, as a user without a mouse does.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "KORVANDEL"],
                            capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    time.sleep(0.3)
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.2)
