"""Orca, from orca_speech.py, that listens instead of sleeping.

Each part of the desktop is waited for until it is there (the X socket, the
accessibility bus, Orca's first words, the program's window and its first
words), and each step listens until everything wanted has been said and Orca
has then been quiet a moment: a fast machine does not wait, a slow one gets a
generous time.
"""
import os, shutil, subprocess, time

from orca_speech import Orca, PACKAGES

POLL = 0.1
QUIET = 0.4


def wait_until(ready, timeout, poll=POLL):
    end = time.time() + timeout
    while not ready():
        if time.time() >= end:
            return False
        time.sleep(poll)
    return True


class ListeningOrca(Orca):
    def _run(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True)

    def start(self, argv, env=None, cwd=None, settle=60.0):
        """Starts the desktop, Orca and then argv; answers once the program's
        window is mapped and Orca has said its first words about it (or
        `settle` seconds have passed for either)."""
        missing = [p for p in PACKAGES if subprocess.run(["dpkg", "-s", p], capture_output=True).returncode]
        if missing:
            subprocess.run(["apt-get", "install", "-y", "-q", *missing], capture_output=True)
        home = os.path.join(self.dir, "home")
        for d in ("data", "config", "cache", "runtime"):
            os.makedirs(os.path.join(home, d), mode=0o700, exist_ok=True)
        base = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        base.update(DISPLAY=self.display, HOME=home, XDG_DATA_HOME=f"{home}/data",
                    XDG_CONFIG_HOME=f"{home}/config", XDG_CACHE_HOME=f"{home}/cache",
                    XDG_RUNTIME_DIR=f"{home}/runtime")
        self.env = base
        self._spawn(["Xvfb", self.display, "-screen", "0", self.size, "-nolisten", "tcp"], base, "xvfb")
        wait_until(lambda: self._run(["xdotool", "getdisplaygeometry"]).returncode == 0, 15)
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             env=base, capture_output=True, text=True).stdout.split()
        self.bus_pid = int(bus[1]) if len(bus) > 1 else None
        base["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        self._spawn(["openbox"], base, "openbox")
        for key in ("org.gnome.desktop.a11y.applications screen-reader-enabled true",
                    "org.gnome.desktop.interface toolkit-accessibility true"):
            if shutil.which("gsettings"):
                subprocess.run(["gsettings", "set", *key.split()], env=base, capture_output=True)
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], base, "atspi")
        has_owner = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                     "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]
        wait_until(lambda: "boolean true" in self._run(has_owner).stdout, 15)
        wrapper = os.path.join(self.dir, "orca_wrapper.py")
        with open(wrapper, "w") as f:
            f.write(self._wrapper())
        self._spawn(["/usr/bin/python3", wrapper, "--replace", f"--debug-file={self.log}"], base, "orca")
        wait_until(lambda: self.said(), settle)
        app_env = dict(base, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", **(env or {}))
        spoken = len(self.said())
        self.app = self._spawn(argv, app_env, "program")
        wait_until(lambda: self._run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)]).stdout.split(),
                   settle, 0.2)
        self.listen_until(lambda said: said, settle, since=spoken)
        return self

    def activate_program(self):
        """Gives the program's window the keyboard, as a user's click would."""
        windows = self._run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)]).stdout.split()
        if windows:
            self._run(["xdotool", "windowactivate", "--sync", windows[0]])

    @staticmethod
    def _wrapper():
        import orca_speech  # read at start, so a caller may have adapted it
        return orca_speech.ORCA_WRAPPER

    def listen_until(self, satisfied, timeout, since=None, at_least=0.0):
        """Listens until satisfied(what was said since `since`) holds and
        nothing new has been said for a quiet moment (and at least
        `at_least` seconds have passed), or until `timeout` seconds; answers
        what was said."""
        before = len(self.said()) if since is None else since
        started = changed = time.time()
        heard = self.said()[before:]
        while True:
            now = time.time()
            if (satisfied(heard) and now - changed >= QUIET and now - started >= at_least) or now - started >= timeout:
                return heard
            time.sleep(POLL)
            latest = self.said()[before:]
            if len(latest) != len(heard):
                heard, changed = latest, time.time()

    def listen(self, keys, wait, satisfied=lambda said: True, hold=False):
        """Presses the keys, then listens until satisfied(what was said) and
        quiet, for at most three times `wait` (and at least 3 s); at a key
        "..." it waits until Orca is quiet before pressing the next. With hold,
        it listens at least `wait` seconds, as when something must NOT be
        said."""
        before = len(self.said())
        *first, last = " ".join(keys).split(" ... ") if keys else [""]
        for part in first:
            self.step(part.split(), 0)
            self.listen_until(lambda said: True, max(3.0, 3 * wait))
        self.step(last.split(), 0)
        return self.listen_until(satisfied, max(3.0, 3 * wait), since=before, at_least=wait if hold else 0.0)
