#!/usr/bin/env python3
"""Drives a running xzav with a seeded random sequence of user actions on an X display.

Usage: fault-driver.py SEED SECONDS BUILD_DIR LOG_DIR

Starts `./xzav -f corridor.init` in BUILD_DIR and, until SECONDS have passed, picks actions
from the random generator seeded with SEED: clicks on the children of every mapped top-level
window (buttons, toggles, menu bar entries, posted menus, fields), clicks on random points,
keys and short texts typed into whatever has the focus, undo, the demo mode at full speed
(on, pause, off), and the window manager's close (WM_DELETE_WINDOW sent as a client message,
as there is no window manager) of every top-level window that takes it.

After every action the event loop must answer within a second. The probe resizes the main
window's shell by one pixel from the outside: only the program's own event loop, handling the
ConfigureNotify, resizes the shell's child to match. Input grabs of menus and modal dialogs do
not hold back this event, so the probe also works while a menu is posted or a dialog is up.

When the program ends with status 0 (exit button, File > Exit, Ctrl+Q, closing the main window)
it is started again. Any other status, a sanitizer report or an assertion in its error output,
or an event loop that does not answer fails the run: the seed and the action log are printed.
"""

import ctypes
import ctypes.util
import os
import random
import re
import signal
import subprocess
import sys
import time

LIVENESS_LIMIT = float(os.environ.get("XZAV_FAULT_LIVENESS", "1.0"))
REPORT = re.compile(
    r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|Assertion .* failed|"
    r"SUMMARY: (Address|Undefined|Leak)")

# ---------------------------------------------------------------------------------------------
# A few Xlib calls through ctypes: enough to walk the window tree, read geometry and attributes,
# send a client message and resize a window.
xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
Window = ctypes.c_ulong
Atom = ctypes.c_ulong


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", Window), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = ERROR_HANDLER(lambda d, e: 0)  # windows come and go between calls

xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = Window
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XInternAtom.restype = Atom
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window),
                            ctypes.POINTER(Window), ctypes.POINTER(ctypes.POINTER(Window)),
                            ctypes.POINTER(ctypes.c_uint)]
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window,
                                      ctypes.POINTER(XWindowAttributes)]
xlib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int,
                                       ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                       ctypes.POINTER(ctypes.c_int), ctypes.POINTER(Window)]
xlib.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
xlib.XGetWMProtocols.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.POINTER(Atom)),
                                 ctypes.POINTER(ctypes.c_int)]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long,
                            ctypes.POINTER(XEvent)]
xlib.XResizeWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_uint, ctypes.c_uint]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XRaiseWindow.argtypes = [ctypes.c_void_p, Window]
xlib.XSetErrorHandler.argtypes = [ERROR_HANDLER]


class X:
    def __init__(self):
        self.dpy = xlib.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("fault-driver: cannot open the display")
        xlib.XSetErrorHandler(_ignore_errors)
        self.root = xlib.XDefaultRootWindow(self.dpy)
        self.wm_protocols = xlib.XInternAtom(self.dpy, b"WM_PROTOCOLS", False)
        self.wm_delete = xlib.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", False)

    def children(self, w):
        """Children bottom to top (empty when the window is gone)."""
        root, parent = Window(), Window()
        kids, n = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not xlib.XQueryTree(self.dpy, w, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(kids), ctypes.byref(n)):
            return []
        out = [kids[i] for i in range(n.value)]
        if kids:
            xlib.XFree(kids)
        return out

    def attrs(self, w):
        a = XWindowAttributes()
        if not xlib.XGetWindowAttributes(self.dpy, w, ctypes.byref(a)):
            return None
        return a

    def viewable(self, w):
        a = self.attrs(w)
        return a is not None and a.map_state == 2 and a.width > 1 and a.height > 1

    def name(self, w):
        p = ctypes.c_char_p()
        if xlib.XFetchName(self.dpy, w, ctypes.byref(p)) and p.value is not None:
            s = p.value.decode("latin-1")
            xlib.XFree(p)
            return s
        return ""

    def takes_delete(self, w):
        atoms, n = ctypes.POINTER(Atom)(), ctypes.c_int()
        if not xlib.XGetWMProtocols(self.dpy, w, ctypes.byref(atoms), ctypes.byref(n)):
            return False
        found = any(atoms[i] == self.wm_delete for i in range(n.value))
        xlib.XFree(atoms)
        return found

    def centre(self, w):
        """Screen position of the window's centre, or None when it is gone."""
        a = self.attrs(w)
        if a is None:
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        if not xlib.XTranslateCoordinates(self.dpy, w, self.root, a.width // 2, a.height // 2,
                                          ctypes.byref(x), ctypes.byref(y), ctypes.byref(child)):
            return None
        return x.value, y.value

    def origin(self, w):
        a = self.attrs(w)
        if a is None:
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        xlib.XTranslateCoordinates(self.dpy, w, self.root, 0, 0, ctypes.byref(x),
                                   ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value, a.width, a.height

    def toplevels(self):
        """Mapped children of the root, in stacking order, with their override flag."""
        out = []
        for w in self.children(self.root):
            a = self.attrs(w)
            # Skip windows kept off the screen (the toolkit's drag window sits at -100,-100).
            if (a is not None and a.map_state == 2 and a.width > 1 and a.height > 1
                    and a.x + a.width > 0 and a.y + a.height > 0):
                out.append((w, bool(a.override_redirect)))
        return out

    def leaves(self, w, depth=0):
        """Viewable descendants without viewable children: buttons, fields, labels."""
        out = []
        for c in self.children(w):
            if not self.viewable(c):
                continue
            sub = self.leaves(c, depth + 1) if depth < 12 else []
            out.extend(sub if sub else [c])
        return out

    def wm_close(self, w):
        ev = XEvent()
        ev.xclient.type = 33  # ClientMessage
        ev.xclient.window = w
        ev.xclient.message_type = self.wm_protocols
        ev.xclient.format = 32
        ev.xclient.data[0] = self.wm_delete
        ev.xclient.data[1] = 0  # CurrentTime
        xlib.XSendEvent(self.dpy, w, False, 0, ctypes.byref(ev))
        xlib.XSync(self.dpy, False)

    def raise_(self, w):
        """Brings a top-level window to the front, as a window manager does on a click."""
        xlib.XRaiseWindow(self.dpy, w)
        xlib.XSync(self.dpy, False)

    def resize(self, w, width, height):
        xlib.XResizeWindow(self.dpy, w, width, height)
        xlib.XSync(self.dpy, False)


# ---------------------------------------------------------------------------------------------
def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=10)


class Failure(Exception):
    pass


class Driver:
    KEYS = ["Return", "Escape", "Tab", "shift+Tab", "space", "BackSpace", "Delete", "Up", "Down",
            "Left", "Right", "Home", "End", "ctrl+z", "ctrl+n", "ctrl+t", "ctrl+o",
            "F1", "alt+f", "alt+e", "osfCancel", "ctrl+a", "ctrl+e", "ctrl+k"]
    TEXTS = ["0", "1", "12", "-5", "07:30", "23:59", "24:61", "abc", "99999999999999999999",
             "1e9", " ", "::", "00:00:00", "x" * 300, "%s%n", "\\"]

    def __init__(self, seed, seconds, build, logdir):
        self.rnd = random.Random(seed)
        self.seed = seed
        self.seconds = seconds
        self.build = build
        self.logdir = logdir
        self.x = X()
        self.log = []
        self.proc = None
        self.runs = 0
        self.stderr_path = None
        self.shell = None
        self.probe_flip = 0

    # -- the program ---------------------------------------------------------------------------
    def start(self):
        # The server closes the windows of an ended program a moment after it ends: wait for
        # them to go, so that the old main window is not taken for the new one.
        deadline = time.monotonic() + 10
        while self.shell is not None and self.x.attrs(self.shell) is not None:
            if time.monotonic() > deadline:
                raise Failure("the windows of the ended program stay on the screen")
            time.sleep(0.05)
        self.runs += 1
        self.stderr_path = os.path.join(self.logdir, "xzav-%d.stderr" % self.runs)
        self.note("start xzav (run %d)" % self.runs)
        with open(self.stderr_path, "wb") as err:
            self.proc = subprocess.Popen(["./xzav", "-f", "corridor.init"], cwd=self.build,
                                         stdout=subprocess.DEVNULL, stderr=err)
        deadline = time.monotonic() + 90
        while time.monotonic() < deadline:
            self.check_exit(expect_running=True)
            for w, override in self.x.toplevels():
                if not override and self.x.name(w) == "xzav":
                    self.shell = w
                    time.sleep(0.5)
                    return
            time.sleep(0.1)
        raise Failure("the main window did not appear within 90 s")

    def check_report(self):
        with open(self.stderr_path, "r", errors="replace") as f:
            text = f.read()
        m = REPORT.search(text)
        if m:
            raise Failure("report in the program's error output (%s):\n%s" %
                          (self.stderr_path, text[max(0, m.start() - 200):m.start() + 4000]))

    def check_exit(self, expect_running=False):
        """True when the program has ended cleanly; raises on anything else."""
        rc = self.proc.poll()
        if rc is None:
            return False
        self.check_report()
        if rc != 0 or expect_running:
            raise Failure("xzav ended with status %d (error output in %s)" %
                          (rc, self.stderr_path))
        self.note("xzav ended with status 0")
        return True

    def stop(self):
        """Ends the program the way a user does and checks that it ends cleanly."""
        if self.proc is None or self.proc.poll() is not None:
            return
        for _ in range(3):
            xdotool("key", "Escape")
            self.x.wm_close(self.shell)
            try:
                self.proc.wait(timeout=10)
                break
            except subprocess.TimeoutExpired:
                pass
        else:
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait()
            raise Failure("xzav did not end after closing its main window")
        self.check_exit()

    # -- liveness ------------------------------------------------------------------------------
    def probe(self):
        """Resizes the main shell by a pixel and waits for the program to follow."""
        a = self.x.attrs(self.shell)
        if a is None:
            # An exit chosen by the last action (a menu item, a key) takes the window down
            # before the process ends: give the program time to end before calling it a fault.
            try:
                self.proc.wait(timeout=10)
                return
            except subprocess.TimeoutExpired:
                raise Failure("the main window is gone while the program runs")
        self.probe_flip ^= 1
        width = a.width + (1 if self.probe_flip else -1)
        self.x.resize(self.shell, width, a.height)
        deadline = time.monotonic() + LIVENESS_LIMIT
        while True:
            sa = self.x.attrs(self.shell)
            kids = [c for c in self.x.children(self.shell) if self.x.viewable(c)]
            if sa is not None and kids:
                ka = self.x.attrs(kids[-1])
                if ka is not None and (ka.width, ka.height) == (sa.width, sa.height):
                    return
            if self.proc.poll() is not None:
                return
            if time.monotonic() > deadline:
                # A program that is busy writing a sanitizer report or dumping its core does not
                # answer either: give it time to end and report that instead.
                try:
                    self.proc.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    pass
                if self.check_exit():  # raises when it has ended badly
                    return
                raise Failure("the event loop did not answer within %.1f s" % LIVENESS_LIMIT)
            time.sleep(0.01)

    # -- actions -------------------------------------------------------------------------------
    def note(self, text):
        self.log.append("%8.2f %s" % (time.monotonic() - self.t0, text))

    def pick_toplevel(self, with_override=True):
        """A random mapped window, raised unless it is a menu or a tip (no window manager: the
        windows overlap at the screen's corner)."""
        tops = [(w, o) for w, o in self.x.toplevels() if with_override or not o]
        if not tops:
            return None
        w, override = self.rnd.choice(tops)
        if not override:
            self.x.raise_(w)
        return w

    def click_at(self, pos, button=1):
        if pos is None:
            return
        xdotool("mousemove", pos[0], pos[1], "click", button)

    def work_area(self):
        """The main window's layout: the descendant with the most children (xwininfo order)."""
        best, best_n = None, 0
        stack = [self.shell]
        while stack:
            w = stack.pop()
            kids = self.x.children(w)
            if len(kids) > best_n:
                best, best_n = w, len(kids)
            stack.extend(kids)
        return list(reversed(self.x.children(best))) if best else []

    def main_child(self, index):
        kids = self.work_area()
        return kids[index - 1] if len(kids) >= index else None

    def act_click_child(self):
        top = self.pick_toplevel()
        if top is None:
            return "no window"
        leaves = self.x.leaves(top) or [top]
        w = self.rnd.choice(leaves)
        button = self.rnd.choice([1, 1, 1, 1, 2, 3])
        self.click_at(self.x.centre(w), button)
        return "click %d on child 0x%x of 0x%x" % (button, w, top)

    def act_click_point(self):
        top = self.pick_toplevel()
        g = self.x.origin(top) if top else None
        if g is None:
            return "no window"
        x0, y0, w, h = g
        x, y = x0 + self.rnd.randrange(w), y0 + self.rnd.randrange(h)
        self.click_at((x, y))
        return "click at %d,%d in 0x%x" % (x, y, top)

    def act_drag(self):
        top = self.pick_toplevel()
        g = self.x.origin(top) if top else None
        if g is None:
            return "no window"
        x0, y0, w, h = g
        a = (x0 + self.rnd.randrange(w), y0 + self.rnd.randrange(h))
        b = (x0 + self.rnd.randrange(w), y0 + self.rnd.randrange(h))
        xdotool("mousemove", a[0], a[1], "mousedown", 1, "mousemove", (a[0] + b[0]) // 2,
                (a[1] + b[1]) // 2, "mousemove", b[0], b[1], "mouseup", 1)
        return "drag %d,%d -> %d,%d in 0x%x" % (a[0], a[1], b[0], b[1], top)

    def act_key(self):
        k = self.rnd.choice(self.KEYS)
        xdotool("key", k)
        return "key " + k

    def act_type(self):
        top = self.pick_toplevel(with_override=False)
        leaves = self.x.leaves(top) if top else []
        if leaves:
            self.click_at(self.x.centre(self.rnd.choice(leaves)))
        t = self.rnd.choice(self.TEXTS)
        xdotool("type", "--delay", 2, t)
        if self.rnd.random() < 0.5:
            xdotool("key", "Return")
        return "type %r" % t[:40]

    def act_undo(self):
        if self.rnd.random() < 0.5:
            xdotool("key", "ctrl+z")
            return "undo (Ctrl+Z)"
        self.click_at(self.centre_of(5))
        return "undo (button)"

    def centre_of(self, index):
        self.x.raise_(self.shell)
        w = self.main_child(index)
        return self.x.centre(w) if w else None

    def act_wm_close(self):
        tops = [w for w, o in self.x.toplevels() if not o and self.x.takes_delete(w)]
        if not tops:
            return "no window to close"
        others = [w for w in tops if w != self.shell]
        # The main window's close ends the program: choose it less often than the others.
        if others and self.rnd.random() < 0.9:
            w = self.rnd.choice(others)
        elif self.rnd.random() < 0.15:
            w = self.shell
        else:
            return "main window spared"
        self.x.wm_close(w)
        return "close 0x%x %r" % (w, self.x.name(w))

    def act_demo(self):
        """Full demo speed, then on, pause, resume and off with short waits in between."""
        speed, demo, pause = self.centre_of(23), self.centre_of(12), self.centre_of(13)
        if not (speed and demo and pause):
            return "demo controls not found"
        self.click_at(speed)
        xdotool("key", "End", "key", "--repeat", 8, "BackSpace", "type", "1")
        xdotool("key", "Return")
        steps = ["demo on"]
        self.click_at(demo)
        for _ in range(self.rnd.randrange(1, 4)):
            time.sleep(self.rnd.uniform(0.1, 1.5))
            self.probe()
            self.click_at(pause)
            steps.append("pause")
        time.sleep(self.rnd.uniform(0.1, 1.0))
        self.click_at(demo)
        steps.append("demo off")
        return "speed 1, " + ", ".join(steps)

    def act_demo_toggle(self):
        which = self.rnd.choice([12, 13, 10, 11])
        self.click_at(self.centre_of(which))
        return "main child %d" % which

    def act_exit(self):
        how = self.rnd.choice(["button", "menu", "key"])
        if how == "button":
            self.click_at(self.centre_of(6))
        elif how == "key":
            xdotool("key", "ctrl+q")
        else:
            xdotool("key", "alt+f")
            time.sleep(0.2)
            xdotool("key", "x")
        return "exit by " + how

    def act_menu(self):
        menu = self.rnd.choice(["alt+f", "alt+e"])
        downs = self.rnd.randrange(0, 5)
        xdotool("key", menu)
        time.sleep(0.1)
        if downs:
            xdotool("key", "--repeat", downs, "Down")
        last = self.rnd.choice(["Return", "Return", "Escape", "Right"])
        xdotool("key", last)
        return "menu %s, %d x Down, %s" % (menu, downs, last)

    def others(self):
        """The program's other windows: views, time lines, charts and dialogs."""
        return [w for w, o in self.x.toplevels() if not o and w != self.shell]

    def act_open_window(self):
        """A new network view or time line (by button or key), while there are few windows."""
        if len(self.others()) >= 5:
            return "enough windows open"
        which = self.rnd.choice(["view", "timeline"])
        if self.rnd.random() < 0.5:
            xdotool("key", "ctrl+n" if which == "view" else "ctrl+t")
            how = "key"
        else:
            self.click_at(self.centre_of(2 if which == "view" else 3))
            how = "button"
        return "new %s by %s" % (which, how)

    def act_tool(self):
        """In another window: click a small control (a tool, a toggle, a button), then click or
        drag in its largest area (the view's drawing area, the time line's ruler and markers,
        a chart's plot)."""
        others = self.others()
        if not others:
            return "no other window"
        top = self.rnd.choice(others)
        self.x.raise_(top)
        leaves = self.x.leaves(top)
        if not leaves:
            return "window 0x%x is gone" % top
        sized = []
        for w in leaves:
            a = self.x.attrs(w)
            if a is not None:
                sized.append((a.width * a.height, w))
        if not sized:
            return "window 0x%x is gone" % top
        sized.sort()
        small = [w for area, w in sized if area < 120 * 40]
        steps = []
        if small and self.rnd.random() < 0.7:
            w = self.rnd.choice(small)
            self.click_at(self.x.centre(w))
            steps.append("control 0x%x" % w)
        area = sized[-1][1]
        g = self.x.origin(area)
        if g is None:
            return "window 0x%x is gone" % top
        x0, y0, w, h = g
        for _ in range(self.rnd.randrange(1, 4)):
            a = (x0 + self.rnd.randrange(w), y0 + self.rnd.randrange(h))
            if self.rnd.random() < 0.5:
                button = self.rnd.choice([1, 1, 2, 3])
                xdotool("mousemove", a[0], a[1], "click", button)
                steps.append("click %d at %d,%d" % (button, a[0], a[1]))
            else:
                b = (x0 + self.rnd.randrange(w), a[1] + self.rnd.randrange(-20, 21))
                xdotool("mousemove", a[0], a[1], "mousedown", 1, "mousemove", (a[0] + b[0]) // 2,
                        a[1], "mousemove", b[0], b[1], "mouseup", 1)
                steps.append("drag %d,%d -> %d,%d" % (a[0], a[1], b[0], b[1]))
            if self.rnd.random() < 0.3:
                k = self.rnd.choice(self.KEYS)
                xdotool("key", k)
                steps.append("key " + k)
        return "in 0x%x %r: %s" % (top, self.x.name(top), ", ".join(steps))

    ACTIONS = [("click_child", 30), ("click_point", 10), ("drag", 6), ("key", 12), ("type", 10),
               ("undo", 6), ("wm_close", 6), ("demo", 4), ("demo_toggle", 6), ("exit", 1),
               ("menu", 5), ("open_window", 5), ("tool", 25)]

    def run(self):
        self.t0 = time.monotonic()
        names = [a for a, _ in self.ACTIONS]
        weights = [w for _, w in self.ACTIONS]
        self.start()
        n = 0
        while time.monotonic() - self.t0 < self.seconds:
            n += 1
            name = self.rnd.choices(names, weights)[0]
            what = getattr(self, "act_" + name)()
            self.note("#%d %s: %s" % (n, name, what))
            time.sleep(self.rnd.choice([0.02, 0.05, 0.1, 0.3]))
            if self.check_exit():
                self.start()
                continue
            self.probe()
            if self.check_exit():
                self.start()
                continue
            self.check_report()
        self.stop()
        return n


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: fault-driver.py SEED SECONDS BUILD_DIR LOG_DIR")
    seed, seconds = int(sys.argv[1]), float(sys.argv[2])
    d = Driver(seed, seconds, sys.argv[3], sys.argv[4])
    d.t0 = time.monotonic()
    try:
        n = d.run()
    except (Failure, subprocess.TimeoutExpired) as e:
        if d.proc is not None and d.proc.poll() is None:
            d.proc.send_signal(signal.SIGKILL)
            d.proc.wait()
        print("fault run FAILED, seed %d: %s" % (seed, e))
        print("action log:")
        print("\n".join(d.log[-200:]))
        with open(os.path.join(d.logdir, "actions.log"), "w") as f:
            f.write("\n".join(d.log) + "\n")
        return 1
    with open(os.path.join(d.logdir, "actions.log"), "w") as f:
        f.write("\n".join(d.log) + "\n")
    print("fault run passed, seed %d: %d actions in %.0f s, %d program runs" %
          (seed, n, time.monotonic() - d.t0, d.runs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
