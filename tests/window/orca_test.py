#!/usr/bin/env python3
"""What the Orca screen reader says as a blind user works the phone, and then
its help, with the keyboard.

Runs the real Orca once, on a private X display, for all the flows, and checks
what it says at each step; each step listens until what it wants has been said
and Orca has gone quiet, not for a fixed time. With --print it only prints what was said.
Usage: orca_test.py [--print] TOOLS_DIR PHONE_DIR
  TOOLS_DIR: where orca_speech.py is; PHONE_DIR: the build folder with the
  phone, its dictionary and help (copied, so its settings file stays as it was).
"""
import glob, os, shutil, sys, tempfile, time

SKIP = 77


def free_display():
    if os.environ.get("KEYSPELL_ORCA_DISPLAY"):
        return os.environ["KEYSPELL_ORCA_DISPLAY"]
    for n in range(70, 100):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return f":{n}"
    return ":99"


def copy_phone(build, into):
    """The phone and its dictionary without the word counts beside it."""
    for name in ["keyspell", "KEYSPELL.DAT", "KEYSPELL.HLP", *map(os.path.basename, glob.glob(f"{build}/*.so"))]:
        shutil.copy2(os.path.join(build, name), into)
    for folder in ["help", "translations"]:
        if os.path.isdir(os.path.join(build, folder)):
            shutil.copytree(os.path.join(build, folder), os.path.join(into, folder))
    return os.path.join(into, "keyspell")


def isolate_from_other_orcas(orca_speech):
    """Orca ends every other Orca of the same user as it starts (and refuses to
    start beside one): on a machine where other screen-reader tests run, this
    Orca takes another process name and leaves the others alone."""
    start = 'runpy.run_path("/usr/bin/orca", run_name="__main__")'
    if start not in orca_speech.ORCA_WRAPPER:
        return
    isolated = (
        'source = open("/usr/bin/orca").read()\n'
        'source = source.replace("setProcessName(\'orca\')", "setProcessName(\'orca-keyspell\')")\n'
        'source = source.replace("if args.replace:", "if False:").replace("if otherOrcas():", "if False:")\n'
        'exec(compile(source, "/usr/bin/orca", "exec"), {"__name__": "__main__", "__file__": "/usr/bin/orca"})\n')
    orca_speech.ORCA_WRAPPER = orca_speech.ORCA_WRAPPER.replace(start, isolated)


# (what the user does, keys, seconds to listen, what must be said: each a part of
# one utterance[, what must not be said]); at PAUSE the keys wait until Orca is quiet.
PAUSE = "..."
FLOWS = [
    ("type 2255", ["2", "2", "5", "5"], 1.0, []),
    ("Backspace", ["BackSpace"], 1.0, ["225"]),
    ("Ctrl+N", ["ctrl+n"], 1.0, ["Number 2 2 5"]),
    ("Tab, folded", ["Tab"], 1.0, ["Number 2 2 5. Alt+A, S or J"]),
    ("Ctrl+B", ["ctrl+b"], 1.0, ["Tones on"]),
    ("Ctrl+B again", ["ctrl+b"], 1.0, ["Tones off"]),
    ("5", ["5"], 0.8, []),
    ("window menu, to Keep area code", ["shift+F10", "Down", "Down", "Down", "Down", "Down"], 1.2,
     ["Menu with 7 items.", "Keep area code", "not checked"]),
    ("Enter on it", ["Return"], 1.2, ["Keep area code: on"]),
    ("the menu again, Keep area code off", ["shift+F10", "Down", "Down", "Down", "Down", "Down", PAUSE, "Return"], 1.2,
     ["Keep area code checked", "Keep area code: off"]),
    # The copy has no word counts: the greyed item is reached and says why.
    ("the menu again, to Common words first", ["shift+F10"] + ["Down"] * 6, 1.5,
     ["Common words first", "Not available: the dictionary has no word counts"]),
    ("Escape from the menu", ["Escape"], 1.0, []),
    ("Alt+A", ["alt+a"], 2.0, ["BALK", "row 1 of 5"]),
    ("Down", ["Down"], 1.0, ["BALL"]),
    ("Enter", ["Return"], 1.0, ["BALL selected"], ["Selected keyspells"]),  # the focus stays
    ("Down", ["Down"], 1.0, ["CALK"]),
    ("Space", ["space"], 1.0, ["CALK selected"]),
    ("Tab", ["Tab"], 1.2, ["Selected keyspells", "BALL"]),
    ("Delete", ["Delete"], 1.0, ["BALL removed"]),
    ("Shift+Tab", ["shift+Tab"], 1.2, ["Possible keyspells", "CALK"]),
    ("list menu, What's This?", ["shift+F10", "Down", "Return"], 2.0, ["Possible Keyspells The keyspells found for your number."]),
    ("Escape", ["Escape"], 1.0, []),
    ("Tab, Delete, Shift+Tab", ["Tab", "Delete", "shift+Tab"], 1.2, ["CALK removed"]),
    ("# folds the lists", ["numbersign"], 1.2, ["Number 2 2 5 5. Alt+A, S or J"]),
    ("Tab, folded", ["Tab"], 1.0, ["Number 2 2 5 5."]),
    ("ten digits", ["Escape"] + ["2"] * 10, 1.0, []),
    ("Alt+J", ["alt+j"], 3.0, ["AAAAAAAAAA", "row 1 of 59,049"]),
]


# The help, walked with the keys a screen reader user uses: F1 says the first
# heading, Down and Up the next and the previous line, H the next heading and
# Shift+H the previous one, and a table's rows are read as text.
# (what the user does, keys, seconds to listen, what one utterance must be)
HELP_FLOWS = [
    ("F1", ["F1"], 6.0, lambda line: line.endswith("Keyspell/32.") or line == "Keyspell/32"),
    ("Down", ["Down"], 2.0, lambda line: line.startswith("Keyspell/32 turns a telephone number")),
    ("Up", ["Up"], 2.0, lambda line: line.startswith("Keyspell/32")),
    ("H", ["h"], 2.0, lambda line: "What keyspells are" in line),
    ("H again", ["h"], 2.0, lambda line: "The modern keypad" in line),
    ("Shift+H", ["shift+h"], 2.0, lambda line: "What keyspells are" in line),
    ("Down into the table", ["Down", "Down", "Down", "Down"], 2.0,
     lambda line: line.startswith("2") and "A B C" in line),
]


def all_said(wanted):
    return lambda said: all(any(part in utterance for utterance in said) for part in wanted)


def main(argv):
    printing = argv[:1] == ["--print"]
    if printing:
        argv = argv[1:]
    tools, build = argv
    if not shutil.which("orca") or not os.path.exists(os.path.join(tools, "orca_speech.py")):
        print("orca_test: no orca or no orca_speech.py; skipped")
        return SKIP
    sys.path.insert(0, tools)
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import orca_speech
    from listening_orca import ListeningOrca, wait_until
    isolate_from_other_orcas(orca_speech)

    failures = []

    def check(name, said, wanted, unwanted=()):
        print(f"{name}: {' | '.join(said)}", flush=True)
        for part in wanted:
            if not any(part in utterance for utterance in said):
                failures.append(f"{name}: expected '{part}' in {said}")
        for part in unwanted:
            if any(part in utterance for utterance in said):
                failures.append(f"{name}: '{part}' should not be said: {said}")

    def expect(what, said, wanted):
        print(f"{what}: {said}", flush=True)
        if not any(wanted(line) for line in said):
            failures.append(f"{what}: {said}")

    with tempfile.TemporaryDirectory(prefix="keyspell-orca-") as work, ListeningOrca(free_display()) as orca:
        phone = copy_phone(build, work)
        # Orca and the programs it starts run in the phone's folder, not in one of the build's.
        os.chdir(work)
        orca.start([phone], env={"LANG": "en_US.UTF-8", "LANGUAGE": "en"}, cwd=work)
        # Orca replaces any other Orca of the same user as it starts, and one
        # started meanwhile replaces this one: then there is nothing to hear.
        if not orca.said():
            print("orca_test: Orca said nothing at all (replaced by another Orca?); skipped")
            return SKIP
        start = ["Number, empty. Type a number, then Alt+A, S or J."]
        check("start", orca.listen_until(all_said(start), 20, since=0), start)
        # The help first, from the phone as it opened; Escape closes it again.
        orca.activate_program()
        help_starts = len(orca.said())
        for what, keys, wait, wanted in HELP_FLOWS:
            expect(what, orca.listen(keys, wait, lambda said: any(wanted(line) for line in said)), wanted)
        walked = orca.said()[help_starts:]
        print("all said of the help:", walked)
        if any("\ufdd0" in line or "\\ufdd0" in line for line in walked):
            failures.append("cell markers read: " + " | ".join(walked))
        print("Escape from the help:", " | ".join(orca.listen(["Escape"], 1.0)), flush=True)
        orca.activate_program()
        for name, keys, wait, wanted, *unwanted in FLOWS:
            check(name, orca.listen(keys, wait, all_said(wanted), hold=bool(unwanted)), wanted, *unwanted)
            if name.startswith("type"):
                digits = [u for u in orca.said()[-8:] if u.strip(". ").endswith("2") or u.strip(". ").endswith("5")]
                if any(u.startswith("notification") for u in digits):
                    failures.append(f"{name}: typed digits said twice: {digits}")
        # After Just letters of ten digits, the About box from the list's menu is spoken at once.
        orca.listen(["shift+F10", "Down", "Down", "Down"], 0.5)
        about = ["About Keyspell/32 dialog", "Have fun spelling!"]
        before = len(orca.said())
        started = time.time()
        orca.step(["Return"], 0)
        wait_until(lambda: any("About Keyspell/32" in u for u in orca.said()[before:]), 10, 0.05)
        seconds = time.time() - started
        check(f"About, after {seconds:.1f} s", orca.listen_until(all_said(about), 10, since=before), about)
        check("Escape", orca.listen(["Escape"], 1.0, all_said(["Keyspell/32"])), ["Keyspell/32"])

    if printing:
        return 0
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
