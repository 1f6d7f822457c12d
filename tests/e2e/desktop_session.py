"""A private desktop for driving the real program from outside, as a user would.

One Xvfb display, one D-Bus session and one accessibility bus per test, all torn
down at the end. Widgets are found and read through the accessibility tree
(pyatspi); every action is a real input event (xdotool), because accessibility
actions would bypass the widgets' own signals.

Scripts exit with SKIP (77) when this machine lacks the tools; CTest reports that
as a skip, not a pass.
"""

import contextlib
import ctypes
import ctypes.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
MAIN_TITLE = "数位罗盘 v1.3"
NEEDED_PROGRAMS = ("Xvfb", "xdotool", "dbus-daemon", "xclip", "import")
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

pyatspi = None  # imported once the private buses exist; it binds to them at import


def skip(reason):
    print(f"SKIP: {reason}", flush=True)
    sys.exit(SKIP)


def require_desktop_tools():
    """Exits with SKIP, naming what is missing, when the desktop cannot be built."""
    missing = [p for p in NEEDED_PROGRAMS if shutil.which(p) is None]
    if not os.path.exists(AT_SPI_LAUNCHER):
        missing.append(AT_SPI_LAUNCHER)
    try:
        import importlib.util
        if importlib.util.find_spec("pyatspi") is None:
            missing.append("python3-pyatspi")
    except ImportError:
        missing.append("python3-pyatspi")
    if missing:
        skip("missing " + ", ".join(missing) + " (scripts/install_deps.sh installs them)")


def wait_until(condition, timeout, what, interval=0.05):
    """Polls `condition` until it returns something truthy; fails naming `what`."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def peak_rss_kib(pid):
    """The process's peak resident set (VmHWM) in KiB."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise AssertionError(f"no VmHWM for process {pid}")


def sanitizer_findings(text):
    """Lines of a sanitizer report in `text` (empty when there is none)."""
    marks = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "WARNING: ThreadSanitizer",
             "runtime error:", "ERROR: ThreadSanitizer", "SUMMARY: ")
    return [line for line in text.splitlines() if any(mark in line for mark in marks)]


class _XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessage), ("pad", ctypes.c_long * 24)]


def send_window_close(window_id):
    """Asks a top-level window to close the way a window manager's close button does:
    a WM_DELETE_WINDOW client message. The display runs no window manager, and this
    xdotool predates `windowclose`."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise AssertionError("cannot open the X display")
    try:
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.send_event = 1
        event.xclient.display = display
        event.xclient.window = window_id
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        if not x11.XSendEvent(display, window_id, 0, 0, ctypes.byref(event)):
            raise AssertionError("XSendEvent failed")
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


class Desktop:
    """Xvfb, a D-Bus session and the accessibility bus, private to one test."""

    def __init__(self, workdir, size="1280x1024"):
        self.workdir = workdir
        self.size = size
        self.processes = []  # (Popen, kill its whole group)

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def _spawn(self, args, group=False, **kwargs):
        process = subprocess.Popen(args, start_new_session=group, **kwargs)
        self.processes.append((process, group))
        return process

    def _start(self):
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        # -noreset: without it the server resets when the accessibility launcher's
        # connection closes, and the program loses its display.
        read_fd, write_fd = os.pipe()
        with open(os.path.join(self.workdir, "xvfb.log"), "wb") as log:
            self._spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{self.size}x24",
                         "-noreset", "-nolisten", "tcp"],
                        pass_fds=(write_fd,), stdout=log, stderr=log)
        os.close(write_fd)
        with os.fdopen(read_fd) as reader:
            number = reader.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start; see xvfb.log")
        os.environ["DISPLAY"] = ":" + number

        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        # The launcher starts the accessibility bus and its registry; they stay in its
        # process group, which is ended as a whole.
        self._spawn([AT_SPI_LAUNCHER, "--launch-immediately"], group=True,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        global pyatspi
        if pyatspi is None:
            import pyatspi as module
            pyatspi = module
        wait_until(self._accessibility_bus_ready, 15, "the accessibility bus")
        # Without event listeners the client's cache misses new windows and changed
        # states; read everything live.
        pyatspi.Registry.getDesktop(0).set_cache_mask(pyatspi.cache.NONE)

    def _accessibility_bus_ready(self):
        try:
            pyatspi.Registry.getDesktop(0).childCount
            return True
        except Exception:
            return False

    def stop(self):
        for process, group in reversed(self.processes):
            if process.poll() is None:
                with contextlib.suppress(ProcessLookupError):
                    if group:
                        os.killpg(process.pid, signal.SIGTERM)
                    else:
                        process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            elif group:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(process.pid, signal.SIGTERM)
        self.processes.clear()

    def screenshot(self, path, window="root"):
        subprocess.run(["import", "-window", str(window), path], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], check=True)

    def pointer(self):
        result = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True,
                                capture_output=True, text=True)
        fields = dict(line.split("=", 1) for line in result.stdout.split())
        return int(fields["X"]), int(fields["Y"])

    def click_at(self, x, y, button=1):
        # `mousemove --sync` waits for a motion event, which never comes when the pointer
        # is already there (it then gives up only after 15 s).
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", x, y)
        self.xdotool("click", button)

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def paste(self, text):
        """Puts `text` on the clipboard and pastes it with ctrl+v into the focused widget.
        Typing would go through the keyboard map, which has no Chinese characters."""
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"],
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        try:
            wait_until(lambda: self._clipboard() == text, 5, "the clipboard")
            self.key("ctrl+v")
            time.sleep(0.2)
        finally:
            owner.terminate()
            owner.wait()

    def _clipboard(self):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                                capture_output=True)
        return result.stdout.decode(errors="replace") if result.returncode == 0 else None


def copy_program(executable, directory):
    """Copies the program into `directory`, so its data directory (beside it) is a
    fresh one of the test's, not the build tree's."""
    os.makedirs(directory, exist_ok=True)
    target = os.path.join(directory, os.path.basename(executable))
    shutil.copy2(executable, target)
    return target


class App:
    """The program under test, started on the desktop and driven from outside."""

    def __init__(self, desktop, executable, server_url, workdir, extra_env=None):
        self.desktop = desktop
        self.workdir = workdir
        self._widgets = {}
        self._status_label = None
        env = dict(os.environ)
        env.update({
            "DIGIT_COMPASS_SERVER_URL": server_url,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
            "LC_ALL": "C.UTF-8",
        })
        env.update(extra_env or {})
        self.stdout_path = os.path.join(workdir, "app.stdout")
        self.stderr_path = os.path.join(workdir, "app.stderr")
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.process = subprocess.Popen([executable], cwd=workdir, env=env,
                                            stdout=out, stderr=err)
        try:
            self._attach()
        except BaseException:
            self.kill()
            raise

    def _attach(self):
        self.root = wait_until(self._find_application, 30, "the program's accessible tree")
        self.root.set_cache_mask(pyatspi.cache.NONE)
        self.window = wait_until(lambda: self.find("filler", MAIN_TITLE, depth=1), 15,
                                 "the main window")
        self.window_id = int(wait_until(self._window_id, 15, "the main window's X window"))
        # Looked up now, while the program is idle: a walk of the tree during a long
        # task crawls, one reply per node between the task's steps.
        self.status()
        self.widget("text", "统计结果")

    @property
    def pid(self):
        return self.process.pid

    def _find_application(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with {self.process.returncode}: "
                                 + self.stderr())
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            with contextlib.suppress(Exception):
                if app is not None and app.get_process_id() == self.pid:
                    return app
        return None

    def _window_id(self):
        result = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.pid),
                                 "--name", "^" + MAIN_TITLE + "$"],
                                capture_output=True, text=True)
        ids = result.stdout.split()
        return ids[0] if ids else None

    def window_named(self, title):
        """The X window of the program's whose title is exactly `title`, or None."""
        result = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.pid),
                                 "--name", "^" + title + "$"],
                                capture_output=True, text=True)
        ids = result.stdout.split()
        return ids[0] if ids else None

    def stdout(self):
        with open(self.stdout_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def stderr(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    # --- the accessible tree -------------------------------------------------

    def _walk(self, node, depth):
        yield node
        if depth == 0:
            return
        try:
            count = node.childCount
        except Exception:
            return
        for i in range(count):
            with contextlib.suppress(Exception):
                child = node.getChildAtIndex(i)
                if child is not None:
                    yield from self._walk(child, depth - 1)

    def find_all(self, role, name=None, within=None, depth=-1):
        found = []
        for node in self._walk(within or self.root, depth):
            with contextlib.suppress(Exception):
                if node.getRoleName() == role and (name is None or node.name == name):
                    found.append(node)
        return found

    def find(self, role, name=None, within=None, depth=-1):
        nodes = self.find_all(role, name, within, depth)
        return nodes[0] if nodes else None

    def widget(self, role, name, timeout=10):
        """A control of the main window. Found once: a walk of the live tree costs a
        round trip per node, and a control's accessible object lasts as long as it."""
        key = (role, name)
        if key not in self._widgets:
            self._widgets[key] = wait_until(lambda: self.find(role, name, within=self.window),
                                            timeout, f"{role} '{name}'")
        return self._widgets[key]

    def button(self, label):
        return self.widget("push button", label)

    @staticmethod
    def states(node):
        return node.getState()

    def is_enabled(self, node):
        return self.states(node).contains(pyatspi.STATE_ENABLED)

    def is_checked(self, node):
        return self.states(node).contains(pyatspi.STATE_CHECKED)

    @staticmethod
    def text(node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    @staticmethod
    def table_cell(table, row, column):
        """The text of a cell of a table view, as a screen reader reads it."""
        return table.queryTable().getAccessibleAt(row, column).name

    def status(self):
        """The status line: the label under the update buttons."""
        if self._status_label is None:
            group = self.widget("panel", "数据更新")
            self._status_label = self.find_all("label", within=group)[-1]
        return self._status_label.name

    def result_text(self):
        return self.text(self.widget("text", "统计结果"))

    @staticmethod
    def extents(node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    # --- input -----------------------------------------------------------------

    def _page_view(self):
        """The visible part of the scrolling page, in screen coordinates."""
        groups = self.widget("panel", "数据更新")
        content = groups.parent
        view = content.parent
        return self.extents(view)

    def _scroll_into_view(self, node):
        for _ in range(40):
            x, y, w, h = self.extents(node)
            vx, vy, vw, vh = self._page_view()
            top, bottom = y, y + h
            if top >= vy and bottom <= vy + vh:
                return
            # The bare page beside the groups scrolls with the wheel (buttons 4 and 5).
            self.desktop.click_at(vx + 3, vy + vh // 2, 4 if top < vy else 5)
            time.sleep(0.05)
        raise AssertionError(f"cannot scroll {node.name!r} into view")

    def click(self, node, button=1, in_page=True):
        if in_page:
            self._scroll_into_view(node)
        x, y, w, h = self.extents(node)
        if w <= 0 or h <= 0:
            raise AssertionError(f"{node.name!r} has no area on screen")
        self.desktop.click_at(x + w // 2, y + h // 2, button)

    def click_button(self, label, timeout=10):
        node = self.button(label)
        wait_until(lambda: self.is_enabled(node), timeout, f"'{label}' to be enabled")
        self.click(node)

    def press_button(self, label, timeout=10):
        """Presses the button through its accessible action, as a screen reader does: for
        a button deep in a tab that scrolls on its own, where the page's wheel cannot
        bring it into view."""
        node = self.button(label)
        wait_until(lambda: self.is_enabled(node), timeout, f"'{label}' to be enabled")
        node.queryAction().doAction(0)

    def set_checked(self, label, checked=True):
        node = self.widget("check box", label)
        if self.is_checked(node) != checked:
            self.click(node)
            wait_until(lambda: self.is_checked(node) == checked, 5, f"'{label}' to toggle")

    def replace_entry(self, accessible_name, text):
        node = self.widget("text", accessible_name)
        self.click(node)
        self.desktop.key("ctrl+a")
        self.desktop.paste(text)
        wait_until(lambda: self.text(node) == text, 5, f"'{accessible_name}' to read {text!r}")

    # --- message boxes and menus ----------------------------------------------------

    def alerts(self):
        """The open message boxes as (node, title, text), in the order they were opened.
        Each box is modal and opens over the ones before it, so the last is on top; as
        they all stand on the same spot, only that one can take a click."""
        boxes = []
        for node in self.find_all("alert", depth=1):
            with contextlib.suppress(Exception):
                if not self.states(node).contains(pyatspi.STATE_SHOWING):
                    continue
                labels = [label.name for label in self.find_all("label", within=node)]
                boxes.append((node, node.name, "\n".join(l for l in labels if l)))
        return boxes

    def answer_box(self, title=None, contains="", timeout=30, button="确定"):
        """Waits for a message box, checks that the topmost one is titled `title` (any
        title when None) and holds `contains`, presses its `button` (确定, or 是 or 否
        of a question) and returns (title, text). Answer boxes only once no more can
        arrive: a box that opens between the look and the click would take the click."""
        boxes = wait_until(self.alerts, timeout, "a message box")
        node, box_title, text = boxes[-1]
        if (title is not None and box_title != title) or contains not in text:
            shown = [(b[1], b[2]) for b in boxes]
            raise AssertionError(f"expected a box '{title}' with {contains!r}; shown: {shown}")
        # The program loads Qt's Chinese texts: 确定, and 是(Y) / 否(N) with their mnemonics.
        pressed = [b for b in self.find_all("push button", within=node)
                   if b.name == button or b.name.startswith(button + "(")]
        assert pressed, f"the box '{box_title}' has no button {button!r}"
        self.click(pressed[0], in_page=False)
        wait_until(lambda: not self._still_showing(node), 10, f"the box '{box_title}' to close")
        return box_title, text

    def _still_showing(self, node):
        try:
            return self.states(node).contains(pyatspi.STATE_SHOWING)
        except Exception:
            return False

    def open_menu_and_choose(self, button_label, entry):
        """Right-clicks the button and picks `entry` from the pop-up menu. A pop-up menu
        is not in the window's tree; it announces itself with a 'showing' event."""
        from gi.repository import GLib
        menus = []

        def on_showing(event):
            with contextlib.suppress(Exception):
                if event.detail1 == 1 and event.source.getRoleName() in ("popup menu", "menu"):
                    menus.append(event.source)

        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        try:
            self.click(self.button(button_label), button=3)
            context = GLib.MainContext.default()

            def menu_seen():
                while context.iteration(False):
                    pass
                return menus[-1] if menus else None
            menu = wait_until(menu_seen, 10, f"the menu of '{button_label}'")
        finally:
            pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
        item = wait_until(lambda: self.find("menu item", entry, within=menu), 5,
                          f"the menu entry '{entry}'")
        self.click(item, in_page=False)

    def show(self, node):
        """Scrolls the page so that `node` is in view, as for a screenshot."""
        self._scroll_into_view(node)

    def clear_result_area(self):
        """Empties the result area by hand: it is an editable text."""
        area = self.widget("text", "统计结果")
        self.click(area)
        self.desktop.key("ctrl+a")
        self.desktop.key("Delete")
        wait_until(lambda: self.text(area) == "", 10, "an empty result area")

    def select_tab(self, label):
        self.click(self.widget("page tab", label))

    # --- the end -------------------------------------------------------------------

    def close_window(self):
        send_window_close(self.window_id)

    def wait_exit(self, timeout):
        """Waits for the process to end; returns its status and the seconds it took."""
        start = time.monotonic()
        try:
            status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program was still running {timeout} s after the close")
        return status, time.monotonic() - start

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


@contextlib.contextmanager
def scratch_directory(prefix, keep_env="DIGIT_COMPASS_KEEP_TEST_DIRS"):
    """A temporary directory for one test, removed afterwards unless `keep_env` is set."""
    path = tempfile.mkdtemp(prefix=prefix)
    try:
        yield path
    finally:
        if not os.environ.get(keep_env):
            shutil.rmtree(path, ignore_errors=True)


def start_demo_server(executable, workdir):
    """Starts the demo draw server on a free loopback port; returns (process, base URL)."""
    port_file = os.path.join(workdir, "demo_server.port")
    with contextlib.suppress(FileNotFoundError):
        os.remove(port_file)
    process = subprocess.Popen([executable, "--port", "0", "--port-file", port_file],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_until(lambda: os.path.exists(port_file) and os.path.getsize(port_file) > 0, 15,
                   "the demo draw server")
    except AssertionError:
        process.kill()
        process.wait()
        raise
    with open(port_file) as f:
        port = int(f.read().strip())
    return process, f"http://127.0.0.1:{port}"


def stop_process(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
