"""A desktop of its own for driving the built app from outside, as a person would.

The app runs as a separate process in a real window on a virtual X display. Its controls are found through the
accessibility bus (AT-SPI), by their accessible name and role, the same names the window tests use; they are
tapped and typed into through xdotool, at the element's centre, as a hand would. Every wait has a time-out and
polls; nothing sleeps blindly. A failure leaves a screenshot of the whole screen beside the test's output.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
gi.require_version("Gst", "1.0")
from gi.repository import Atspi, GLib, Gst  # noqa: E402

GLibError = GLib.Error

# The size of the display that the test program starts for a journey.
SCREEN = (1280, 800)
PATIENCE = 20.0
TRACE = bool(os.environ.get("JOURNEY_TRACE"))


class JourneyError(AssertionError):
    pass


def wait_until(what, condition, timeout=PATIENCE, interval=0.05):
    """Polls `condition` until it gives something true, and gives that; fails after `timeout` seconds."""
    began = time.monotonic()
    deadline = began + timeout
    while True:
        try:
            result = condition()
        except GLibError:
            result = None
        if result:
            if TRACE and time.monotonic() - began > 1:
                print(f"    waited {time.monotonic() - began:.1f} s for {what}", flush=True)
            return result
        if time.monotonic() > deadline:
            raise JourneyError(f"Timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Element:
    """A control of the app as the accessibility bus shows it."""

    def __init__(self, accessible):
        self.accessible = accessible

    @property
    def name(self):
        return self.accessible.get_name() or ""

    @property
    def role(self):
        return self.accessible.get_role_name()

    @property
    def description(self):
        return self.accessible.get_description() or ""

    def text(self):
        contents = self.accessible.get_text_iface()
        if contents is None:
            return self.name
        return contents.get_text(0, contents.get_character_count())

    def extents(self):
        box = self.accessible.get_extents(Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    def showing(self):
        states = self.accessible.get_state_set()
        if not states.contains(Atspi.StateType.SHOWING):
            return False
        x, y, width, height = self.extents()
        return width > 0 and height > 0 and x + width > 0 and y + height > 0 and x < SCREEN[0] and y < SCREEN[1]

    def checked(self):
        return self.accessible.get_state_set().contains(Atspi.StateType.CHECKED)

    def centre(self):
        x, y, width, height = self.extents()
        return x + width // 2, y + height // 2

    def __repr__(self):
        return f"<{self.role} {self.name!r} at {self.extents()}>"


class Desktop:
    """A session bus with the accessibility bus and an unlocked keyring on the X display that DISPLAY names (the
    test program starts one of the journey's own), and the folders of one device, which outlive an app so that it
    can be killed and started again on the same data."""

    def __init__(self, artefacts):
        self.artefacts = artefacts
        os.makedirs(artefacts, exist_ok=True)
        self.root = tempfile.mkdtemp(prefix="vontarel-journey-")
        self.home = os.path.join(self.root, "home")
        self.pictures = os.path.join(self.home, "Pictures")
        runtime = os.path.join(self.root, "runtime")
        for folder in (self.home, self.pictures, runtime):
            os.makedirs(folder, mode=0o700)
        self.environment = dict(os.environ)
        self.environment.update(
            HOME=self.home,
            XDG_DATA_HOME=os.path.join(self.root, "data"),
            XDG_CONFIG_HOME=os.path.join(self.root, "config"),
            XDG_RUNTIME_DIR=runtime,
            QT_QPA_PLATFORM="xcb",
            QT_QUICK_BACKEND="software",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_ACCESSIBILITY="1",
        )
        for name in ("WAYLAND_DISPLAY", "SESSION_MANAGER"):
            self.environment.pop(name, None)
        self.processes = []
        self._start_bus()
        self.app = None
        self.app_log = None
        Gst.init(None)

    def _start(self, arguments, **options):
        process = subprocess.Popen(arguments, env=self.environment, **options)
        self.processes.append(process)
        return process

    def _start_bus(self):
        bus = self._start(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE, text=True
        )
        address = bus.stdout.readline().strip()
        if not address:
            raise JourneyError("The session bus did not start")
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stderr=subprocess.DEVNULL)
        # Unlocking with a password on its input makes the login keyring, which then stays open.
        keyring = self._start(
            ["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
            stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        keyring.stdin.write(b"journey-keyring\n")
        keyring.stdin.close()
        wait_until("the keyring", self._serves_secrets)

    def _serves_secrets(self):
        answer = subprocess.run(
            [
                "dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets",
            ],
            env=self.environment, capture_output=True, text=True, timeout=5,
        )
        return "boolean true" in answer.stdout

    # The app

    def launch(self, program, environment):
        if self.app is not None:
            raise JourneyError("The app runs already")
        self.app_log = open(os.path.join(self.artefacts, "app-output.txt"), "a")
        self.app = subprocess.Popen(
            [program], env={**self.environment, **environment}, stdout=self.app_log, stderr=subprocess.STDOUT
        )
        self.window = wait_until("the app's window", self._window_or_exit, timeout=30)

    def _window_or_exit(self):
        if self.app.poll() is not None:
            self.app_log.flush()
            with open(self.app_log.name, encoding="utf-8", errors="replace") as output:
                said = output.read().strip()
            raise JourneyError(f"The app ended at its start with {self.app.returncode}:\n{said}")
        return self._window()

    def kill(self):
        """SIGKILL, as the system's memory killer or a flat battery would: nothing gets a chance to tidy up."""
        self.app.send_signal(signal.SIGKILL)
        self.app.wait(10)
        self.app = None
        self.app_log.close()
        wait_until("the app to leave the accessibility bus", lambda: self._window() is None)

    def quit(self):
        if self.app is None:
            return
        self.app.terminate()
        try:
            self.app.wait(15)
        except subprocess.TimeoutExpired:
            self.app.kill()
            self.app.wait(10)
        self.app = None
        self.app_log.close()

    def _window(self):
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is None or application.get_process_id() != getattr(self.app, "pid", -1):
                continue
            for window in range(application.get_child_count()):
                frame = application.get_child_at_index(window)
                if frame is not None and frame.get_role() == Atspi.Role.FRAME:
                    return frame
        return None

    # Finding

    def all(self, predicate=lambda element: True, showing=True):
        """Every element of the app's window that matches, in the tree's order; only those on screen by default."""
        found = []
        window = self._window()
        if window is None:
            return found

        def walk(accessible):
            for index in range(accessible.get_child_count()):
                child = accessible.get_child_at_index(index)
                if child is None:
                    continue
                element = Element(child)
                try:
                    if (not showing or element.showing()) and predicate(element):
                        found.append(element)
                except GLibError:
                    continue
                walk(child)

        walk(window)
        return found

    def named(self, name, role=None, showing=True):
        return [
            element for element in self.all(
                lambda element: element.name == name and (role is None or element.role == role), showing
            )
        ]

    def get(self, name, role=None, timeout=PATIENCE, index=0):
        """Waits until an element with this accessible name (and role) shows, and gives it."""
        what = f"{role or 'element'} {name!r}"
        return wait_until(what, lambda: (self.named(name, role)[index:] or [None])[0], timeout)

    def get_where(self, what, predicate, timeout=PATIENCE):
        return wait_until(what, lambda: (self.all(predicate) or [None])[0], timeout)

    def reveal(self, name, role=None, timeout=PATIENCE):
        """Scrolls the page under the pointer down, as a finger would, until the element shows whole."""
        began = time.monotonic()
        deadline = began + timeout
        while True:
            shown = [element for element in self.named(name, role) if self._whole(element)]
            if shown:
                if TRACE:
                    print(f"    revealed {name!r} in {time.monotonic() - began:.2f} s", flush=True)
                return shown[0]
            if time.monotonic() > deadline:
                raise JourneyError(f"{role or 'element'} {name!r} never scrolled into view")
            self.swipe_up()

    def swipe_up(self, distance=240):
        """Drags the page up at its left edge, where forms have their captions and no control takes the press."""
        x, y = "20", SCREEN[1] * 3 // 4
        self._xdotool("mousemove", x, str(y), "mousedown", "1")
        for step in range(1, 7):
            self._xdotool("mousemove", x, str(y - distance * step // 6))
        self._xdotool("mouseup", "1")
        self.settle()

    @staticmethod
    def _whole(element):
        x, y, width, height = element.extents()
        return y >= 56 and y + height <= SCREEN[1]

    def describe(self):
        """The window's elements on screen, one a line, for a failure's report."""
        lines = []
        for element in self.all():
            try:
                lines.append(f"{element.role:16} {element.name!r} {element.description!r} {element.extents()}")
            except GLibError:
                continue
        return "\n".join(lines) + "\n"

    def shows(self, name, role=None):
        return bool(self.named(name, role))

    def wait_gone(self, name, role=None, timeout=PATIENCE):
        wait_until(f"{role or 'element'} {name!r} to go", lambda: not self.named(name, role), timeout)

    def settle(self, timeout=PATIENCE):
        """Waits until the tree stands still for a moment: a page push animates, and a tap during it can miss."""
        previous = [None]
        stable = [0]

        def still():
            now = [(element.name, element.extents()) for element in self.all()]
            stable[0] = stable[0] + 1 if now == previous[0] else 0
            previous[0] = now
            return stable[0] >= 3

        wait_until("the window to stand still", still, timeout, interval=0.1)

    # Acting

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.environment, check=True, timeout=20)

    def steady(self, element, timeout=PATIENCE):
        """Waits until the element stands in one place: a page slides in, and a tap on its way lands elsewhere."""
        seen = []

        def still():
            seen.append(element.extents())
            return len(seen) >= 4 and len(set(seen[-4:])) == 1

        wait_until(f"{element!r} to stand still", still, timeout, interval=0.05)
        return element

    def tap(self, target, role=None):
        began = time.monotonic()
        element = target if isinstance(target, Element) else self.get(target, role)
        x, y = self.steady(element).centre()
        if TRACE:
            print(f"    tap {element!r} after {time.monotonic() - began:.2f} s", flush=True)
        self._xdotool("mousemove", str(x), str(y), "click", "1")
        return element

    def type(self, text):
        began = time.monotonic()
        self._xdotool("type", "--delay", "12", "--", text)
        if TRACE:
            print(f"    typed {len(text)} characters in {time.monotonic() - began:.2f} s", flush=True)

    def key(self, *keys):
        self._xdotool("key", "--delay", "30", *keys)

    def enter(self, target, text, role=None, replace=True):
        element = self.tap(target, role)
        if replace:
            self.key("ctrl+a")
        self.type(text)
        return element

    # Looking

    def screenshot(self, name):
        path = os.path.join(self.artefacts, name + ".png")
        pipeline = Gst.parse_launch(
            f"ximagesrc display-name={self.environment['DISPLAY']} use-damage=false num-buffers=1 "
            f"! videoconvert ! pngenc ! filesink location={path}"
        )
        pipeline.set_state(Gst.State.PLAYING)
        pipeline.get_bus().timed_pop_filtered(10 * Gst.SECOND, Gst.MessageType.EOS | Gst.MessageType.ERROR)
        pipeline.set_state(Gst.State.NULL)
        return path

    def close(self):
        self.quit()
        # The app's own log, beside the screenshots: what it did is half of what a failure says.
        logs = os.path.join(self.environment["XDG_DATA_HOME"], "vontarel-mirel", "logs")
        if os.path.isdir(logs):
            shutil.copytree(logs, os.path.join(self.artefacts, "app-logs"), dirs_exist_ok=True)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(5)
        shutil.rmtree(self.root, ignore_errors=True)
