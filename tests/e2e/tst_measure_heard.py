#!/usr/bin/python3
"""Measures the beat period of the real program from the keyboard alone, as a
student who cannot aim the pointer does: after a run of 5, 2.0, 0 and
5, 2.4, 0, Alt+M, Page Down, Space, Page Down, Page Down, the sum's time
panel describes the measurement over the accessibility bus; then H plays
the sum's curve from A to B, recorded from a PulseAudio null sink: 2.5 s of
sound whose pitch is 440 x 2^(y/10) Hz for the sum's y at each moment. Run
with a display, a session bus, a sound server whose default sink is
korvandel_null, and the program's path:
tst_measure_heard.py KORVANDEL_BINARY"""
import math
import os
import struct
import subprocess
import sys
import tempfile
import time

import pyatspi
from atspi import application, check, eventually, failures, keys, nodes

binary = sys.argv[1]
home = tempfile.mkdtemp()
Rate = 48000


def find(app, name):
    for node in nodes(app):
        if node.name == name:
            return node
    return None


def sum_at(t):
    # The sum's displacement for 5, 2.0, 0 and 5, 2.4, 0.
    return 5 * math.sin(2 * math.pi * 2.0 * t) + 5 * math.sin(2 * math.pi * 2.4 * t)


def pitch_of(y):
    return 440 * 2 ** (max(-10.0, min(10.0, y)) / 10)


def upward_crossings(samples, start, end):
    # Where the sound passes zero going up, in samples, between two samples.
    found = []
    for i in range(max(start, 1), min(end, len(samples))):
        a, b = samples[i - 1], samples[i]
        if a < 0 <= b:
            found.append(i - 1 + a / (a - b))
    return found


pyatspi.Registry.getDesktop(0)
env = dict(os.environ, XDG_CONFIG_HOME=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LANG="C")
for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
    env.pop(name, None)
program = subprocess.Popen([binary, "--wave1", "5,2.0,0", "--wave2", "5,2.4,0", "--run"], env=env, stderr=subprocess.PIPE,
                           text=True)
recorder = None
keeper = None
try:
    app = application()
    # T is shown as the run starts; a run as fast as possible is over in a
    # second or two.
    period = eventually(lambda: find(app, "common period T in seconds"), lambda node: node is not None)
    shown = eventually(lambda: period.description, lambda text: text == "2.50")
    check("the run shows T", shown == "2.50", shown)
    time.sleep(4)
    panel = find(app, "sum against time")
    check("the sum's time panel is on the bus", panel is not None, None)

    keys("alt+m", "Next", "space", "Next", "Next")
    expected = "A = 1.25 s   B = 3.75 s   \u0394t = 2.50 s   1/\u0394t = 0.40 Hz   |f\u2081 \u2212 f\u2082| = 0.40 Hz"
    said = eventually(lambda: panel.description, lambda text: text == expected)
    check("the measurement read over the accessibility bus", said == expected, said)
    check("the panel has the keyboard", panel.getState().contains(pyatspi.STATE_FOCUSED), None)

    # H, recorded from the null sink: the ticks of the moves are over by now.
    # Into a file, which never fills as a pipe nobody reads does, with a
    # short latency, so that what was played is there when the recorder stops.
    # The null sink sends its monitor nothing while nothing plays, and a
    # stream that starts loses its first milliseconds there: silence kept
    # playing makes the recording one unbroken stretch of time.
    keeper = subprocess.Popen(["pacat", "--playback", "--raw", "--format=s16le", "--rate=48000", "--channels=1", "/dev/zero"])
    time.sleep(0.5)
    recording = os.path.join(home, "h.raw")
    with open(recording, "wb") as out:
        recorder = subprocess.Popen(["parec", "--device=korvandel_null.monitor", "--raw", "--format=s16le", "--rate=48000",
                                     "--channels=1", "--latency-msec=20"], stdout=out)
    time.sleep(1)
    keys("h")
    time.sleep(4)
    recorder.terminate()
    recorder.wait(10)
    with open(recording, "rb") as recorded:
        raw = recorded.read()
    samples = struct.unpack("<%dh" % (len(raw) // 2), raw[: len(raw) // 2 * 2])
    # The sounds heard, as stretches of samples louder than a hundredth of
    # full scale with no gap of 20 ms; the longest is the graph's.
    stretches = []
    for i, sample in enumerate(samples):
        if abs(sample) <= 327:
            continue
        if stretches and i - stretches[-1][1] <= 0.02 * Rate:
            stretches[-1][1] = i
        else:
            stretches.append([i, i])
    check("H was heard", len(stretches) > 0, len(samples))
    if stretches:
        first, last = max(stretches, key=lambda stretch: stretch[1] - stretch[0])
        # Where the output ran dry, the server played exact zeros, five or
        # more, which the tone never holds: they are not the tone's time.
        dry = []
        run = 0
        for i in range(first, last + 1):
            if samples[i] == 0:
                run += 1
                continue
            if run >= 5:
                dry.append((i - run, run))
            run = 0

        def tone_time(i):
            return (i - first - sum(length for start, length in dry if start < i)) / Rate

        length = tone_time(last)
        print("heard %.4f s from %.3f s into the recording; dry stretches (sample, length): %s" % (length, first / Rate, dry))
        check("H plays A to B at real time: 2.5 s", abs(length - 2.5) < 0.01, length)
        # Nothing else runs here: the output never runs dry, not a click in H.
        check("H never runs dry on a quiet machine", not dry, dry)
        # The pitch at a few moments, from the zero crossings of 12 ms around
        # each, against the formula at the curve's time then, averaged the
        # same way: the tone's time starts at A.
        for moment in (0.2, 0.5, 0.9, 1.25, 1.6, 2.0, 2.3):
            centre = first + int(moment * Rate)
            crossings = upward_crossings(samples, centre - int(0.006 * Rate), centre + int(0.006 * Rate))
            if len(crossings) < 3:
                check("pitch at %.2f s" % moment, False, crossings)
                continue
            heard = (len(crossings) - 1) / ((crossings[-1] - crossings[0]) / Rate)
            if any(centre - 0.006 * Rate <= start + length and start <= centre + 0.006 * Rate for start, length in dry):
                print("at %.2f s the output ran dry" % moment)
                continue
            span = [1.25 + tone_time(c) for c in (crossings[0], crossings[-1])]
            steps = 200
            turns = sum(pitch_of(sum_at(span[0] + (span[1] - span[0]) * (k + 0.5) / steps)) for k in range(steps)) / steps
            print("at %.2f s: heard %.1f Hz, the formula %.1f Hz" % (moment, heard, turns))
            check("pitch at %.2f s follows the curve" % moment, abs(heard / turns - 1) < 0.02, (heard, turns))
finally:
    for helper in (recorder, keeper):
        if helper is not None and helper.poll() is None:
            helper.kill()
    program.terminate()
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()
    errors = program.stderr.read()
    if errors:
        print(errors, end="")

sys.exit(1 if failures else 0)
