#!/usr/bin/env python3
"""What a blind user hears of the help, from the real Orca screen reader.

help_speech_test.py KEYSPELL DISPLAY: starts the phone under Orca on a private
X display, presses F1, and walks the help with the keys a screen reader user
uses: F1 says the first heading, Down and Up the next and the previous line, H
the next heading, and a table's rows are read as text. Skipped (77) when Orca
or the tool that runs it is not there.
"""
import os, shutil, subprocess, sys, time

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shared", "tools")
sys.path.insert(0, os.environ.get("KEYSPELL_SPEECH_TOOLS", TOOLS))
try:
    from orca_speech import Orca
except ImportError:
    print("orca_speech.py not found: skipped")
    sys.exit(77)
if not shutil.which("orca") or not shutil.which("Xvfb"):
    print("orca or Xvfb not installed: skipped")
    sys.exit(77)

program, display = sys.argv[1], sys.argv[2]
failures = []


def expect(what, said, wanted):
    print(f"{what}: {said}")
    if not any(wanted(line) for line in said):
        failures.append(f"{what}: {said}")


def walk_the_help():
    """Runs the steps once; answers whether Orca was there to say anything."""
    with Orca(display) as orca:
        orca.start([program], env={"LANG": "en_US.UTF-8"}, settle=10)
        # On a busy machine Orca may take a while to come up: the steps start once it has.
        ready = time.time() + 90
        while "Screen reader on." not in orca.said() and time.time() < ready:
            time.sleep(0.5)
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(orca.app.pid)],
                                 env=orca.env, capture_output=True, text=True).stdout.split()
        if windows:
            subprocess.run(["xdotool", "windowactivate", "--sync", windows[0]], env=orca.env, capture_output=True)
        time.sleep(2)
        said = orca.step(["F1"], wait=6)
        expect("F1", said, lambda line: line.endswith("Keyspell/32.") or line == "Keyspell/32")
        expect("Down", orca.step(["Down"], wait=2), lambda line: line.startswith("Keyspell/32 turns a telephone number"))
        expect("Up", orca.step(["Up"], wait=2), lambda line: line.startswith("Keyspell/32"))
        expect("H", orca.step(["h"], wait=2), lambda line: "What keyspells are" in line)
        expect("H again", orca.step(["h"], wait=2), lambda line: "The modern keypad" in line)
        expect("Shift+H", orca.step(["shift+h"], wait=2), lambda line: "What keyspells are" in line)
        said = orca.step(["Down", "Down", "Down", "Down"], wait=2)
        expect("Down into the table", said, lambda line: line.startswith("2") and "A B C" in line)
        everything = orca.said()
        print("all said:", everything)
        if any("\ufdd0" in line or "\\ufdd0" in line for line in everything):
            failures.append("cell markers read: " + " | ".join(everything))
        return any(line != "Screen reader on." for line in everything)


# Orca started with --replace ends any other Orca of the same user, so one
# started elsewhere meanwhile can silence this one: then the walk is retried.
for attempt in range(3):
    failures = []
    if walk_the_help():
        break
    print("Orca said nothing; again")

if failures:
    print("FAILED:\n" + "\n".join(failures))
    sys.exit(1)
