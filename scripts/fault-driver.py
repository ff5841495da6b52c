#!/usr/bin/env python3
"""Drives a running xzav with a seeded random sequence of user actions on an X display.

Usage: fault-driver.py SEED SECONDS BUILD_DIR LOG_DIR

Works on a copy of the sample corridor (network, init and state files) in LOG_DIR/data, never
on the build's own files, and starts BUILD_DIR/xzav there, mostly as `xzav -f corridor.init`.
Until SECONDS have passed it picks actions from the random generator seeded with SEED:

- clicks on the children of every mapped top-level window (buttons, toggles, menu bar entries,
  posted menus, fields), clicks on random points, keys and short texts typed into whatever has
  the focus, menus, undo, new views and time lines, the demo mode at full speed (on, pause,
  off), and the window manager's close (WM_DELETE_WINDOW sent as a client message, as there is
  no window manager) of every top-level window that takes it;
- in the network views: every key of the view (zoom, turn, pan, home, centre, grid, legend,
  map features, version label, the keypad, the keys without a binding) with and without a held
  modifier, and every tool of the tool box with every mouse button and modifier (clicks, drags,
  Control and Shift clicks, button-3 drags up and down, hovering with and without Shift);
- segment charts: the query tool aimed at a segment's pixel (found by reading the view's
  picture back from the server), the chart used and closed by its close button, undo or the
  window manager, and now and then a chart whose view is closed first;
- views, time lines and charts resized and iconified (unmapped, as a window manager does) and
  mapped again;
- the data under the running program: the copy's state files truncated, overwritten in part or
  whole with random bytes, given an absurd column count, deleted and restored;
- restarts: now and then with -p, without -f (the network is then opened through the
  open-network dialog, sometimes with a blank, missing or broken name), or on a broken start
  (-f without a name, a missing or broken init file, a missing or broken network file).

After every action the event loop must answer within a second. The probe resizes the main
window's shell by one pixel from the outside: only the program's own event loop, handling the
ConfigureNotify, resizes the shell's child to match. Input grabs of menus and modal dialogs do
not hold back this event, so the probe also works while a menu is posted or a dialog is up.

The program may end only as specified: status 0 after a user's exit (after which it is started
again), or, when the driver has given it bad data, the specified end of that fault with its
message as the last line of its error output: 255 for the init file's and the network reader's
fatal errors, 2 for their scanners' fatal errors, 1 for a state file's header or format error,
and 0 with "Error: Please specify init file with option -f" for a -f without a name. A signal, a
sanitizer report or an assertion, another status or message, or an event loop that does not
answer fails the run: the seed and the action log are printed. At its end the driver prints the
count of each action kind (in the log directory too, as counts.txt).

XZAV_FAULT_SKIP=data,broken leaves out the state-file faults (data) and the broken starts and
broken names in the open-network dialog (broken).
"""

import collections
import ctypes
import ctypes.util
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

LIVENESS_LIMIT = float(os.environ.get("XZAV_FAULT_LIVENESS", "1.0"))
SKIP = set(filter(None, os.environ.get("XZAV_FAULT_SKIP", "").split(",")))
REPORT = re.compile(
    r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|Assertion .* failed|"
    r"SUMMARY: (Address|Undefined|Leak)")

# The specified ends of a program given bad input: status -> (fault kind, last line of the error
# output). The fault kinds are those the driver has caused in the current run.
SCANNER_FATAL = (r"input buffer overflow, can't enlarge buffer because scanner uses REJECT|"
                 r"input in flex scanner failed|fatal flex scanner internal error--end of "
                 r"buffer missed|out of dynamic memory in yy_\w+\(\)")
SPECIFIED_ENDS = {
    255: [("init", r"^Error:: cannot open input file <.*>$"),
          ("init", r"^parse error \(.*:\d+\) token: .*$"),
          ("init", r"^parser stack overflow \(.*:\d+\) token: .*$"),
          ("net", r"^Error:: cannot open input file <.*>$"),
          ("net", r"^(parse error|parser stack overflow) \(.*:\d+\)$"),
          ("net", r"Problem in parsing \(.*:\d+\)$")],  # after the element's message
    2: [("init", "^(%s)$" % SCANNER_FATAL),
        ("net", "^(%s|unterminated comment at the end of the input)$" % SCANNER_FATAL)],
    1: [("state", r"^State3D: (failed opening input file|failed reading heading data|"
                  r"data format error or wrong architecture) \(.*\)\.$")],
}
STATE_EXTS = (".spd", ".dsy", ".flw")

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
xlib.XMapWindow.argtypes = [ctypes.c_void_p, Window]
xlib.XUnmapWindow.argtypes = [ctypes.c_void_p, Window]
xlib.XSetInputFocus.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_ulong]
xlib.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


xlib.XGetImage.restype = ctypes.POINTER(XImage)
xlib.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]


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

    def unmap(self, w):
        """Iconifies a top-level window the way a window manager does: it unmaps it."""
        xlib.XUnmapWindow(self.dpy, w)
        xlib.XSync(self.dpy, False)

    def map(self, w):
        xlib.XMapWindow(self.dpy, w)
        xlib.XSync(self.dpy, False)

    def focus(self, w):
        """Gives a top-level window the keyboard focus (None: back to the pointer's window)."""
        # PointerRoot (1) without a window; the focus reverts to it when the window goes.
        xlib.XSetInputFocus(self.dpy, w if w else 1, 1, 0)
        xlib.XSync(self.dpy, False)

    def screen_size(self):
        return xlib.XDisplayWidth(self.dpy, 0), xlib.XDisplayHeight(self.dpy, 0)

    def picture(self, w):
        """The part of a window inside the screen as the server shows it: (x0, y0, width,
        height, pixels), x0 and y0 the screen position of its top left pixel, pixels a list of
        rows of 32-bit values; None when the window is gone or not on the screen."""
        g = self.origin(w)
        if g is None:
            return None
        x, y, width, height = g
        sw, sh = self.screen_size()
        left, top = max(0, -x), max(0, -y)
        width, height = min(width, sw - x) - left, min(height, sh - y) - top
        if width < 1 or height < 1:
            return None
        img = xlib.XGetImage(self.dpy, w, left, top, width, height, 0xffffffff, 2)  # ZPixmap
        if not img:
            return None
        try:
            i = img.contents
            if i.bits_per_pixel != 32:
                return None
            raw = ctypes.string_at(i.data, i.bytes_per_line * height)
            rows = [memoryview(raw[r * i.bytes_per_line:r * i.bytes_per_line + 4 * width])
                    .cast("I").tolist() for r in range(height)]
        finally:
            xlib.XDestroyImage(img)
        return x + left, y + top, width, height, rows




# ---------------------------------------------------------------------------------------------
def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=10)


class Failure(Exception):
    pass


def mutate_lines(rnd, text, kinds):
    """One random change of a text file of the given kinds: (kind, new bytes)."""
    kind = rnd.choice(kinds)
    lines = text.split(b"\n")
    if kind == "truncate":
        return kind, text[:rnd.randrange(len(text))]
    if kind == "random bytes":
        at = rnd.randrange(len(text))
        return kind, text[:at] + os.urandom(rnd.randrange(1, 40)) + text[at + rnd.randrange(40):]
    if kind == "line dropped":
        del lines[rnd.randrange(len(lines))]
    elif kind == "line doubled":
        i = rnd.randrange(len(lines))
        lines.insert(i, lines[i])
    elif kind == "lines swapped":
        i, j = rnd.randrange(len(lines)), rnd.randrange(len(lines))
        lines[i], lines[j] = lines[j], lines[i]
    elif kind == "number changed":
        numbers = list(re.finditer(rb"(?<![\w.])-?\d+(\.\d+)?(?![\w.:])", text))
        if numbers:
            m = rnd.choice(numbers)
            new = rnd.choice([b"0", b"-1", b"08", b"010", b"99999999999", b"-2147483648", b"1e308",
                              b"0x7fffffff", b"-5", b"1.5", b"3"])
            return kind, text[:m.start()] + new + text[m.end():]
    elif kind == "brace dropped":
        braces = [i for i, c in enumerate(text) if c in b"{}"]
        if braces:
            i = rnd.choice(braces)
            return kind, text[:i] + text[i + 1:]
    elif kind == "section renamed":
        names = list(re.finditer(rb"\[[A-Za-z0-9 ]+\]", text))
        if names:
            m = rnd.choice(names)
            new = rnd.choice([m.group(0).lower(), m.group(0).upper(), b"[X_1]", b"[Other Name]",
                              m.group(0)[:-1]])
            return kind, text[:m.start()] + new + text[m.end():]
    elif kind == "open comment":
        return kind, text + b"\n/* never closed\n"
    elif kind == "long token":
        i = rnd.randrange(len(lines))
        lines.insert(i, b"9" * rnd.choice([17000, 40000]))
    elif kind == "carriage returns":
        return kind, text.replace(b"\n", b"\r\n")
    elif kind == "odd character":
        at = rnd.randrange(len(text))
        return kind, text[:at] + rnd.choice([b"~", b"$", b"@", b"\x00", b"\xff", b'"']) + text[at:]
    return kind, b"\n".join(lines)


class Driver:
    KEYS = ["Return", "Escape", "Tab", "shift+Tab", "space", "BackSpace", "Delete", "Up", "Down",
            "Left", "Right", "Home", "End", "ctrl+z", "ctrl+n", "ctrl+t", "ctrl+o",
            "F1", "alt+f", "alt+e", "osfCancel", "ctrl+a", "ctrl+e", "ctrl+k"]
    TEXTS = ["0", "1", "12", "-5", "07:30", "23:59", "24:61", "abc", "99999999999999999999",
             "1e9", " ", "::", "00:00:00", "x" * 300, "%s%n", "\\"]
    # The keys of a network view by what they do, with the keys that do nothing there.
    VIEW_KEYS = {
        "zoom": ["i", "o", "I", "O"],
        "turn": ["j", "k", "J", "K", "slash", "backslash", "KP_Divide"],
        "pan": ["d", "l", "r", "u", "D", "L", "R", "U", "Left", "Up", "Right", "Down"],
        "keypad": ["KP_Home", "KP_Left", "KP_Up", "KP_Right", "KP_Down", "KP_Prior", "KP_Next",
                   "KP_End", "KP_1", "KP_2", "KP_3", "KP_4", "KP_6", "KP_7", "KP_8", "KP_9",
                   "KP_Begin", "KP_5", "KP_Multiply", "KP_Decimal", "KP_Divide", "KP_Add",
                   "KP_Subtract"],
        "home": ["a", "A", "Home"],
        "centre": ["c", "C"],
        "grid": ["g", "G"],
        "legend": ["F4"],
        "map features": ["m", "M"],
        "version label": ["asterisk", "period"],
        "unbound": ["plus", "minus", "f", "F", "s", "S", "question", "h", "H", "x", "X", "F5",
                    "Escape", "1", "Tab"],
    }
    # Held while a view key is pressed: the ones whose factor differs, the other modifiers, and
    # the lock keys (pressed twice, so that the lock is as it was).
    HELD = ["shift", "ctrl", "shift", "ctrl", "Mode_switch", "Alt_L", "Meta_L", "Super_L",
            "Hyper_L", "Num_Lock", "Caps_Lock"]
    TOOLS = ["pan", "zoom box", "zoom out", "centre", "rotate", "query", "legend"]
    GESTURES = ["click 1", "click 2", "click 3", "ctrl click 1", "shift click 1", "alt click 1",
                "double click 1", "drag 1", "ctrl drag 1", "shift drag 1", "drag 1 out",
                "drag 1 ctrl release", "drag 1 escape", "drag 3 up", "drag 3 down", "drag 3 wavy",
                "ctrl drag 3", "hover", "shift hover", "wheel"]
    # Starts of the program: (mode, weight); the broken ones only without "broken" in SKIP.
    STARTS = [("normal", 50), ("planning", 15), ("no init file", 12), ("-f alone", 3),
              ("missing init file", 2), ("directory as init file", 2), ("broken init file", 7),
              ("missing network file", 2), ("broken network file", 9)]
    BROKEN_STARTS = {"-f alone", "missing init file", "directory as init file",
                     "broken init file", "missing network file", "broken network file"}

    def __init__(self, seed, seconds, build, logdir):
        self.rnd = random.Random(seed)
        self.seed = seed
        self.seconds = seconds
        self.build = os.path.abspath(build)
        self.logdir = os.path.abspath(logdir)
        self.work = os.path.join(self.logdir, "data")
        self.pristine = os.path.join(self.logdir, "pristine")
        self.x = X()
        self.log = []
        self.counts = collections.Counter()
        self.proc = None
        self.runs = 0
        self.stderr_path = None
        self.shell = None
        self.probe_flip = 0
        self.mode = None
        self.allowed = set()   # fault kinds whose specified ends the program may take
        self.exact = None      # (status, last line) a broken start must end with
        self.damaged = set()   # state files of the copy that differ from the sample
        self.iconified = []
        self.ended = False
        self.t0 = time.monotonic()

    # -- the copy of the sample ----------------------------------------------------------------
    def setup_data(self):
        for d in (self.work, self.pristine):
            os.makedirs(d, exist_ok=True)
        for name in ["corridor.dat", "corridor.init"] + ["corridor" + e for e in STATE_EXTS]:
            src = os.path.join(self.build, name)
            if not os.path.exists(src):
                sys.exit("fault-driver: %s is missing (build the sample state files)" % src)
            shutil.copyfile(src, os.path.join(self.pristine, name))
            shutil.copyfile(src, os.path.join(self.work, name))
        os.makedirs(os.path.join(self.work, "adir"), exist_ok=True)

    def write(self, name, data):
        with open(os.path.join(self.work, name), "wb") as f:
            f.write(data)

    def pristine_bytes(self, name):
        with open(os.path.join(self.pristine, name), "rb") as f:
            return f.read()

    def init_text(self, network="corridor.dat"):
        text = self.pristine_bytes("corridor.init")
        return text.replace(b"\ncorridor.dat\n", b"\n" + network.encode() + b"\n")

    def prepare(self, mode):
        """Arguments, allowed fault kinds and exact end of a start in the given mode."""
        if mode == "normal":
            return ["-f", "corridor.init"], set(), None
        if mode == "planning":
            return self.rnd.choice([["-p", "-f", "corridor.init"], ["-f", "corridor.init", "-p"],
                                    ["-p", "-p", "-f", "corridor.init"]]), set(), None
        if mode == "no init file":
            return self.rnd.choice([[], ["-p"]]), set(), None
        if mode == "-f alone":
            return (self.rnd.choice([["-f"], ["-p", "-f"]]), set(),
                    (0, "Error: Please specify init file with option -f"))
        if mode == "missing init file":
            return (["-f", "missing.init"], set(),
                    (255, "Error:: cannot open input file <missing.init>"))
        if mode == "directory as init file":
            return ["-f", "adir"], set(), (255, "Error:: cannot open input file <adir>")
        if mode == "missing network file":
            self.write("nonet.init", self.init_text("nowhere.dat"))
            return (["-f", "nonet.init"], set(),
                    (255, "Error:: cannot open input file <nowhere.dat>"))
        if mode == "broken init file":
            text = self.pristine_bytes("corridor.init")
            kind, data = mutate_lines(self.rnd, text[text.index(b"[network]"):], [
                "truncate", "random bytes", "line dropped", "line doubled", "lines swapped",
                "number changed", "section renamed", "carriage returns", "odd character"])
            self.write("broken.init", data)
            self.count("broken init file: " + kind)
            # A changed network or state-file name may also name a file that is not there.
            return ["-f", "broken.init"], {"init", "net"}, None
        if mode == "broken network file":
            kind, data = mutate_lines(self.rnd, self.pristine_bytes("corridor.dat"), [
                "truncate", "random bytes", "line dropped", "line doubled", "lines swapped",
                "number changed", "brace dropped", "section renamed", "open comment",
                "long token", "carriage returns", "odd character"])
            self.write("broken.dat", data)
            self.write("brokennet.init", self.init_text("broken.dat"))
            self.count("broken network file: " + kind)
            return ["-f", "brokennet.init"], {"net"}, None
        raise ValueError(mode)

    # -- the program ---------------------------------------------------------------------------
    def count(self, what):
        self.counts[what] += 1

    def pick_start(self):
        modes = [(m, w) for m, w in self.STARTS if "broken" not in SKIP or
                 m not in self.BROKEN_STARTS]
        return self.rnd.choices([m for m, _ in modes], [w for _, w in modes])[0]

    def launch(self, mode=None):
        """Starts the program until one runs (a broken start ends as specified, then another
        start is drawn); False when the time ran out first."""
        while mode or time.monotonic() - self.t0 < self.seconds:
            if self.start(mode or self.pick_start()):
                return True
            mode = None
        return False

    def start(self, mode):
        # The server closes the windows of an ended program a moment after it ends: wait for
        # them to go, so that the old main window is not taken for the new one.
        deadline = time.monotonic() + 10
        while self.shell is not None and self.x.attrs(self.shell) is not None:
            if time.monotonic() > deadline:
                raise Failure("the windows of the ended program stay on the screen")
            time.sleep(0.05)
        self.shell = None
        self.runs += 1
        if self.damaged and mode in ("normal", "planning") and self.rnd.random() < 0.5:
            for ext in sorted(self.damaged):
                self.restore(ext)
            self.count("state files restored at a start")
        args, self.allowed, self.exact = self.prepare(mode)
        if self.damaged:
            self.allowed.add("state")
        self.mode = mode
        self.ended = False
        self.loaded = False  # a network view has been seen in this run
        self.iconified = []
        self.count("start: " + mode)
        self.stderr_path = os.path.join(self.logdir, "xzav-%d.stderr" % self.runs)
        self.note("start xzav %s (run %d, %s)" % (" ".join(args), self.runs, mode))
        with open(self.stderr_path, "wb") as err, \
                open(os.path.join(self.logdir, "xzav-%d.stdout" % self.runs), "wb") as out:
            self.proc = subprocess.Popen([os.path.join(self.build, "xzav")] + args,
                                         cwd=self.work, stdout=out, stderr=err)
        deadline = time.monotonic() + 90
        shown = None
        while time.monotonic() < deadline:
            if self.check_exit(starting=True):
                return False
            if shown is None:
                for w, override in self.x.toplevels():
                    if not override and self.x.name(w) == "xzav":
                        self.shell, shown = w, time.monotonic()
            # A start that must fail may show its window before it reads the failing file.
            if shown is not None and time.monotonic() - shown > (10 if self.exact else 0.5):
                if self.exact:
                    raise Failure("%s: the program runs; it should end with status %d and %r" %
                                  (mode, self.exact[0], self.exact[1]))
                return True
            time.sleep(0.1)
        raise Failure("the main window did not appear within 90 s")

    def check_report(self):
        with open(self.stderr_path, "r", errors="replace") as f:
            text = f.read()
        m = REPORT.search(text)
        if m:
            raise Failure("report in the program's error output (%s):\n%s" %
                          (self.stderr_path, text[max(0, m.start() - 200):m.start() + 4000]))

    def end_kind(self, rc):
        """The specified end that status rc and the error output's last lines make, or None."""
        with open(self.stderr_path, "r", errors="replace") as f:
            last = [line for line in f.read().splitlines() if line.strip()][-3:]
        if self.exact:
            status, line = self.exact
            return "as expected" if rc == status and last and last[-1] == line else None
        if rc == 0:
            return "exit"
        for kind, pattern in SPECIFIED_ENDS.get(rc, []):
            # A parse error's token may be a quoted text over several lines.
            if kind in self.allowed and any(re.search(pattern, line) for line in last):
                return kind
        return None

    def check_exit(self, starting=False):
        """True when the program has ended as specified; raises on anything else."""
        rc = self.proc.poll()
        if rc is None:
            return False
        if self.ended:
            return True
        self.check_report()
        kind = self.end_kind(rc)
        if kind is None:
            with open(self.stderr_path, "r", errors="replace") as f:
                tail = f.read()[-1500:]
            raise Failure("xzav (%s) ended with status %d%s; error output (%s) ends:\n%s" %
                          (self.mode, rc, ", expected %d and %r" % self.exact if self.exact
                           else "", self.stderr_path, tail))
        if starting and rc == 0 and not self.exact:
            raise Failure("xzav (%s) ended with status 0 before its window appeared" % self.mode)
        self.ended = True
        self.note("xzav ended with status %d (%s)" % (rc, kind))
        self.count("end: status %d (%s)" % (rc, kind))
        return True

    def stop(self):
        """Ends the program the way a user does and checks that it ends cleanly."""
        if self.proc is None or self.proc.poll() is not None:
            if self.proc is not None:
                self.check_exit()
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
        if "data" not in SKIP and self.rnd.random() < 0.3:
            time.sleep(self.rnd.uniform(0.1, 1.0))
            steps.append(self.change_state_file())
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

    # -- network views, charts and time lines ----------------------------------------------------
    def named(self, prefix):
        return [w for w, o in self.x.toplevels() if not o and self.x.name(w).startswith(prefix)]

    def views(self):
        return self.named("Network View ")

    def charts(self):
        return self.named("Segment Nr. ")

    def timelines(self):
        return self.named("Time Line ")

    def view_parts(self, view):
        """The drawing area of a network view and the items of its tool chooser (in the order of
        the tools), from the window tree: the area is the largest child of the window's layout
        without children of its own, the chooser the descendant with one child per tool."""
        layouts = [c for c in self.x.children(view) if self.x.viewable(c)]
        if not layouts:
            return None, []
        area, best = None, 0
        for c in self.x.children(layouts[-1]):
            a = self.x.attrs(c)
            if (a is not None and a.map_state == 2 and a.width * a.height > best and
                    not any(self.x.viewable(k) for k in self.x.children(c))):
                area, best = c, a.width * a.height
        stack, tools = [(layouts[-1], 0)], []
        while stack and not tools:
            w, depth = stack.pop()
            kids = [c for c in self.x.children(w) if self.x.viewable(c)]
            if len(kids) == len(self.TOOLS) and not any(self.x.children(k) for k in kids):
                tools = sorted(kids, key=lambda k: self.x.attrs(k).y if self.x.attrs(k) else 0)
            elif depth < 3:
                stack.extend((k, depth + 1) for k in kids)
        return area, tools

    def pick_view(self):
        """A network view raised to the front with its area and tools (None when there is none:
        then a new view is asked for)."""
        views = self.views()
        if not views:
            self.x.raise_(self.shell)
            xdotool("mousemove", *(self.x.centre(self.shell) or (5, 5)), "key", "ctrl+n")
            return None, None, []
        view = self.rnd.choice(views)
        self.x.raise_(view)
        area, tools = self.view_parts(view)
        return view, area, tools

    def choose_tool(self, tools, k):
        if k < len(tools):
            self.click_at(self.x.centre(tools[k]))
            time.sleep(0.05)

    def point_in(self, w, margin=3):
        g = self.x.origin(w)
        if g is None:
            return None
        x0, y0, width, height = g
        return (x0 + self.rnd.randrange(margin, max(margin + 1, width - margin)),
                y0 + self.rnd.randrange(margin, max(margin + 1, height - margin)))

    def act_view_keys(self):
        """Keys over a network view's picture, some with a modifier held."""
        view, area, _ = self.pick_view()
        p = self.point_in(area) if area else None
        if p is None:
            return "no view"
        xdotool("mousemove", p[0], p[1])
        steps = []
        for _ in range(self.rnd.randrange(1, 6)):
            group = self.rnd.choice(sorted(self.VIEW_KEYS))
            key = self.rnd.choice(self.VIEW_KEYS[group])
            held = self.rnd.choice(self.HELD) if self.rnd.random() < 0.3 else None
            if held in ("Num_Lock", "Caps_Lock"):
                xdotool("key", held, "key", key, "key", held)
            elif held:
                xdotool("keydown", held, "key", key, "keyup", held)
            else:
                xdotool("key", key)
            self.count("view key: " + group)
            if held:
                self.count("view key held with " + held)
            steps.append(key if not held else held + "+" + key)
        return "over 0x%x at %d,%d: %s" % (view, p[0], p[1], " ".join(steps))

    def gesture(self, area, what):
        """One mouse gesture of the given kind in a drawing area."""
        a, b = self.point_in(area), self.point_in(area)
        if a is None or b is None:
            return
        mid = ((a[0] + b[0]) // 2, (a[1] + b[1]) // 2)
        if what.startswith("click ") or what == "double click 1":
            xdotool("mousemove", *a, "click", *(["--repeat", 2] if "double" in what else []),
                    what[-1])
        elif what.endswith(" click 1"):
            mod = what.split()[0]
            xdotool("mousemove", *a, "keydown", mod, "click", 1, "keyup", mod)
        elif what.startswith("drag 1") or what.endswith(" drag 1"):
            mod = what.split()[0] if what.endswith(" drag 1") else None
            if what == "drag 1 out":
                g = self.x.origin(area)
                b = (g[0] + g[2] + 40, g[1] - 30) if g else b
            seq = ["mousemove", *a] + (["keydown", mod] if mod else []) + ["mousedown", 1]
            seq += ["mousemove", *mid, "mousemove", *b]
            if what == "drag 1 escape":
                seq += ["key", "Escape", "mousemove", *a]
            if what == "drag 1 ctrl release":
                seq += ["keydown", "ctrl", "mouseup", 1, "keyup", "ctrl"]
            else:
                seq += ["mouseup", 1] + (["keyup", mod] if mod else [])
            xdotool(*seq)
        elif what.startswith("drag 3") or what == "ctrl drag 3":
            seq = ["mousemove", *a] + (["keydown", "ctrl"] if "ctrl" in what else [])
            seq += ["mousedown", 3]
            y = a[1]
            for _ in range(self.rnd.randrange(2, 7)):
                step = self.rnd.randrange(3, 16)
                if what == "drag 3 up":
                    y -= step
                elif what == "drag 3 down":
                    y += step
                else:
                    y += self.rnd.choice([-1, 1]) * step
                seq += ["mousemove", a[0], y]
            seq += ["mouseup", 3] + (["keyup", "ctrl"] if "ctrl" in what else [])
            xdotool(*seq)
        elif what in ("hover", "shift hover"):
            seq = ["keydown", "shift"] if what == "shift hover" else []
            for _ in range(self.rnd.randrange(2, 6)):
                seq += ["mousemove", *self.point_in(area)]
            xdotool(*(seq + (["keyup", "shift"] if what == "shift hover" else [])))
        elif what == "wheel":
            xdotool("mousemove", *a, "click", self.rnd.choice([4, 5]))

    def act_view_mouse(self):
        """A tool of the tool box (or the one chosen before) and a mouse gesture with it."""
        view, area, tools = self.pick_view()
        if area is None:
            return "no view"
        tool = self.rnd.randrange(len(tools)) if tools and self.rnd.random() < 0.7 else None
        if tool is not None:
            self.choose_tool(tools, tool)
            self.count("tool chosen: " + self.TOOLS[tool])
        what = self.rnd.choice(self.GESTURES)
        self.gesture(area, what)
        self.count("view mouse: " + what)
        chosen = self.TOOLS[tool] if tool is not None else "as it was"
        return "in 0x%x, tool %s: %s" % (view, chosen, what)

    def wait_for(self, condition, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            found = condition()
            if found:
                return found
            if self.proc.poll() is not None:
                return None
            time.sleep(0.1)
        return None

    def open_chart(self, view, area, tools):
        """Aims the query tool at pixels of segments in a view's picture until a segment chart
        opens; its window, or None."""
        if area is None or len(tools) < len(self.TOOLS):
            return None
        self.choose_tool(tools, self.TOOLS.index("query"))
        xdotool("mousemove", 0, 0)  # no highlight of the pointer in the picture read back
        time.sleep(0.1)
        pic = self.x.picture(area)
        if pic is None:
            return None
        x0, y0, width, height, rows = pic
        seen = collections.Counter(rows[y][x] for y in range(0, height, 7)
                                   for x in range(0, width, 7))
        background = seen.most_common(1)[0][0] if seen else 0
        ink = [(x, y) for y in range(2, height - 2, 2) for x in range(2, width - 2, 2)
               if rows[y][x] != background]
        if not ink:
            self.count("chart: no segment in the picture")
            return None
        before = set(self.charts())
        for _ in range(4):
            x, y = self.rnd.choice(ink)
            xdotool("mousemove", x0 + x - 3, y0 + y)
            time.sleep(0.05)
            xdotool("mousemove", x0 + x, y0 + y)
            time.sleep(0.2)
            xdotool("click", 1)
            new = self.wait_for(lambda: [c for c in self.charts() if c not in before], 4)
            if new:
                self.count("chart opened")
                self.note("  chart 0x%x opened at %d,%d of view 0x%x" %
                          (new[0], x0 + x, y0 + y, view))
                return new[0]
            if self.proc.poll() is not None:
                return None
        self.count("chart: segment missed")
        return None

    def close_chart(self, chart, how=None):
        how = how or self.rnd.choice(["close button", "close button", "window manager", "undo"])
        self.x.raise_(chart)
        if how == "close button":
            leaves = [(a.width * a.height, w) for w in self.x.leaves(chart)
                      for a in [self.x.attrs(w)] if a is not None]
            if not leaves:
                return "chart gone"
            self.click_at(self.x.centre(min(leaves)[1]))
        elif how == "window manager":
            self.x.wm_close(chart)
        else:
            self.click_at(self.centre_of(5))
        if self.wait_for(lambda: self.x.attrs(chart) is None or not self.x.viewable(chart), 4):
            self.count("chart closed by " + how)
            return "closed by " + how
        return "not closed by " + how

    def use_chart(self, chart):
        steps = []
        for _ in range(self.rnd.randrange(1, 4)):
            self.x.raise_(chart)
            p = self.point_in(chart)
            if p is None:
                break
            if self.rnd.random() < 0.3:
                self.x.resize(chart, self.rnd.randrange(60, 900), self.rnd.randrange(60, 900))
                steps.append("resized")
            else:
                button = self.rnd.choice([1, 1, 2, 3])
                xdotool("mousemove", p[0], p[1], "click", button)
                steps.append("click %d" % button)
        self.count("chart used")
        return ", ".join(steps)

    def act_chart(self):
        """Opens a segment chart with the query tool, uses it, and closes one now and then."""
        charts = self.charts()
        if len(charts) >= 3 or (charts and self.rnd.random() < 0.3):
            chart = self.rnd.choice(charts)
            return "chart 0x%x %s" % (chart, self.close_chart(chart))
        view, area, tools = self.pick_view()
        chart = self.open_chart(view, area, tools)
        if chart is None:
            return "no chart opened"
        steps = self.use_chart(chart) if self.rnd.random() < 0.5 else "not used"
        if self.rnd.random() < 0.4:
            steps += ", " + self.close_chart(chart)
        return "chart 0x%x from view 0x%x: %s" % (chart, view, steps)

    def act_orphan_chart(self):
        """A chart whose view is closed first: the chart is used and closed afterwards."""
        view, area, tools = self.pick_view()
        chart = self.open_chart(view, area, tools)
        if chart is None:
            return "no chart opened"
        self.x.wm_close(view)
        if not self.wait_for(lambda: self.x.attrs(view) is None or not self.x.viewable(view), 4):
            return "chart 0x%x: its view 0x%x stays" % (chart, view)
        self.count("view closed under its chart")
        steps = self.use_chart(chart)
        return "chart 0x%x, view 0x%x closed, chart %s, %s" % (
            chart, view, steps, self.close_chart(chart, self.rnd.choice(["close button",
                                                                         "window manager"])))

    def any_top_window(self):
        """A random view, time line or chart with its kind, or (None, None) when none is open."""
        kinds = [("view", self.views()), ("time line", self.timelines()), ("chart", self.charts())]
        kinds = [(k, ws) for k, ws in kinds if ws]
        if not kinds:
            return None, None
        kind, ws = self.rnd.choice(kinds)
        return kind, self.rnd.choice(ws)

    def act_resize(self):
        """A view, time line or chart resized, now and then to a very small size."""
        kind, w = self.any_top_window()
        if w is None:
            return "nothing to resize"
        if self.rnd.random() < 0.15:
            size = (self.rnd.randrange(1, 40), self.rnd.randrange(1, 40))
        else:
            size = (self.rnd.randrange(80, 1200), self.rnd.randrange(60, 1000))
        self.x.resize(w, *size)
        self.count("resized: " + kind)
        return "%s 0x%x to %dx%d" % (kind, w, size[0], size[1])

    def act_iconify(self):
        """Iconifies a view, time line or chart (the window manager unmaps it) or maps one back."""
        if self.iconified and (len(self.iconified) >= 3 or self.rnd.random() < 0.5):
            w = self.iconified.pop(self.rnd.randrange(len(self.iconified)))
            if self.x.attrs(w) is None:
                return "iconified 0x%x is gone" % w
            self.x.map(w)
            self.count("deiconified")
            return "0x%x mapped again" % w
        kind, w = self.any_top_window()
        if w is None:
            return "nothing to iconify"
        self.x.unmap(w)
        self.iconified.append(w)
        self.count("iconified: " + kind)
        return "%s 0x%x iconified" % (kind, w)

    # -- the open-network dialog ---------------------------------------------------------------
    def answer_dialog(self, dialog, text, clear=True):
        """Types a text into the dialog's field (replacing what is there) and presses Return;
        None presses Escape."""
        self.x.raise_(dialog)
        self.x.focus(dialog)
        if text is None:
            xdotool("key", "Escape")
        else:
            if clear:
                xdotool("key", "End", "key", "--repeat", 200, "--delay", 1, "BackSpace")
            if text:
                xdotool("type", "--delay", 2, "--", text)
            xdotool("key", "Return")
        self.x.focus(None)

    def act_open_network(self):
        """The open-network dialog (by button, key or menu) answered with a name: the sample's
        network, a blank, missing or broken one, or a cancel."""
        before = set(w for w, o in self.x.toplevels() if not o)
        how = self.rnd.choice(["button", "key", "menu"])
        self.x.raise_(self.shell)
        if how == "button":
            self.click_at(self.centre_of(1))
        else:
            xdotool("mousemove", *(self.x.centre(self.shell) or (5, 5)))
            if how == "key":
                xdotool("key", "ctrl+o")
            else:
                xdotool("key", "alt+f")
                time.sleep(0.2)
                xdotool("key", "Return")
        new = self.wait_for(lambda: [w for w, o in self.x.toplevels()
                                     if not o and w not in before], 3)
        if not new:
            return "no dialog by %s" % how
        names = [("corridor.dat", 50), ("   ", 10), (None, 12), ("missing.dat", 6),
                 ("x" * 600, 3), ("%s%n", 3)]
        if "broken" not in SKIP:
            names.append(("broken.dat", 10))
        name = self.rnd.choices([n for n, _ in names], [w for _, w in names])[0]
        if name == "broken.dat":
            kind, data = mutate_lines(self.rnd, self.pristine_bytes("corridor.dat"), [
                "truncate", "random bytes", "line dropped", "number changed", "brace dropped",
                "open comment", "odd character"])
            self.write("broken.dat", data)
            self.count("broken network file: " + kind)
        loading = name in ("corridor.dat", "broken.dat")
        if name is not None and name.strip():
            self.allowed.add("net")
        views = set(self.views())
        self.answer_dialog(new[0], name)
        steps = ["%r" % (name if name is None or len(name) < 20 else name[:8] + "...")]
        # A blank or unreadable name brings an error dialog and then the file dialog again.
        for _ in range(4):
            time.sleep(0.5)
            if self.proc.poll() is not None:
                break
            up = [w for w, o in self.x.toplevels() if not o and w not in before]
            if not up:
                break
            if self.x.name(up[-1]) == "Error":
                answer = ""
                self.answer_dialog(up[-1], answer, clear=False)
            else:
                answer = self.rnd.choice([None, "corridor.dat", "corridor.dat"])
                if answer:
                    self.allowed.add("net")
                    loading = True
                self.answer_dialog(up[-1], answer)
            steps.append("then %s %r" % (self.x.name(up[-1]), answer))
        if loading and self.wait_for(lambda: [v for v in self.views() if v not in views], 8):
            self.count("network opened by the dialog")
        self.count("open-network dialog: " + ("cancel" if name is None else
                                              "blank" if not name.strip() else
                                              name if len(name) < 20 else "long name"))
        return "dialog by %s: %s" % (how, ", ".join(steps))

    # -- the data under the running program ----------------------------------------------------
    def restore(self, ext):
        name = "corridor" + ext
        data = self.pristine_bytes(name)
        path = os.path.join(self.work, name)
        if self.rnd.random() < 0.5:
            with open(path, "wb") as f:  # in place: open readers see it
                f.write(data)
        else:
            with open(path + ".new", "wb") as f:
                f.write(data)
            os.replace(path + ".new", path)
        self.damaged.discard(ext)

    def change_state_file(self):
        """Truncates, overwrites with random bytes, gives an absurd column count, deletes or
        restores a state file of the copy; in place, so that the running program's open
        readers see the change."""
        ext = self.rnd.choice(STATE_EXTS)
        path = os.path.join(self.work, "corridor" + ext)
        ops = [("restore", 4), ("truncate", 3), ("random bytes in part", 3),
               ("random bytes in whole", 2), ("absurd column count", 2), ("deleted", 2),
               ("random bytes appended", 1)]
        if ext not in self.damaged:
            ops = ops[1:]
        op = self.rnd.choices([o for o, _ in ops], [w for _, w in ops])[0]
        if op == "restore":
            self.restore(ext)
        elif op == "deleted":
            if os.path.exists(path):
                os.unlink(path)
        else:
            size = os.path.getsize(path) if os.path.exists(path) else 0
            with open(path, "r+b" if os.path.exists(path) else "w+b") as f:
                if op == "truncate":
                    f.truncate(self.rnd.choice([0, self.rnd.randrange(12), 12,
                                                self.rnd.randrange(size + 1)]))
                elif op == "random bytes in part" and size:
                    at = self.rnd.choice([0, 4, 8, 12, self.rnd.randrange(size)])
                    f.seek(at)
                    f.write(os.urandom(self.rnd.randrange(1, 4096)))
                elif op == "random bytes in whole":
                    f.truncate(0)
                    f.write(os.urandom(self.rnd.choice([4, 11, 12, 100, 4096, size or 1])))
                elif op == "absurd column count":
                    f.seek(4)
                    f.write(self.rnd.choice([b"\xff\xff\xff\x7f", b"\xff\xff\xff\xff",
                                             b"\x00\x00\x00\x00", b"\x00\x00\x00\x80",
                                             b"\x00\x00\x10\x00"]))
                else:
                    f.seek(0, 2)
                    f.write(os.urandom(self.rnd.randrange(1, 3000)))
        if op != "restore":
            self.damaged.add(ext)
            self.allowed.add("state")
        self.count("state file: " + op)
        return "%s %s" % (op, os.path.basename(path))

    def act_data(self):
        """Changes a state file, often under the running demo, and now and then opens a view or
        a chart that reads the files again."""
        steps = []
        demo = self.rnd.random() < 0.5 and self.centre_of(12)
        if demo:
            speed = self.centre_of(23)
            if speed:
                self.click_at(speed)
                xdotool("key", "End", "key", "--repeat", 8, "BackSpace", "type", "1")
                xdotool("key", "Return")
            self.click_at(self.centre_of(12))
            time.sleep(self.rnd.uniform(0.1, 1.0))
            self.probe()
            steps.append("demo on")
        for _ in range(self.rnd.randrange(1, 3)):
            steps.append(self.change_state_file())
        time.sleep(self.rnd.uniform(0.1, 1.0))
        self.probe()
        r = self.rnd.random()
        if r < 0.2:
            self.x.raise_(self.shell)
            xdotool("mousemove", *(self.x.centre(self.shell) or (5, 5)), "key", "ctrl+n")
            steps.append("new view")
        elif r < 0.4:
            view, area, tools = self.pick_view()
            chart = self.open_chart(view, area, tools)
            steps.append("chart 0x%x" % chart if chart else "no chart")
        if demo and self.proc.poll() is None:
            time.sleep(self.rnd.uniform(0.1, 1.0))
            self.probe()
            self.click_at(self.centre_of(12))
            steps.append("demo off")
        return ", ".join(steps)

    def act_restart(self):
        """Ends the program as a user does and starts it again in a mode drawn at random."""
        self.stop()
        self.launch()
        return "restarted (%s)" % self.mode

    ACTIONS = [("click_child", 24), ("click_point", 8), ("drag", 5), ("key", 10), ("type", 8),
               ("undo", 5), ("wm_close", 5), ("demo", 4), ("demo_toggle", 5), ("exit", 1),
               ("menu", 4), ("open_window", 5), ("tool", 12), ("view_keys", 10),
               ("view_mouse", 12), ("chart", 8), ("orphan_chart", 2), ("resize", 4),
               ("iconify", 3), ("open_network", 1), ("data", 5), ("restart", 2)]

    def run(self):
        self.t0 = time.monotonic()
        actions = [(a, w) for a, w in self.ACTIONS if not (a == "data" and "data" in SKIP)]
        names = [a for a, _ in actions]
        weights = [w for _, w in actions]
        self.setup_data()
        self.launch("normal")
        n = 0
        while time.monotonic() - self.t0 < self.seconds and self.proc.poll() is None:
            n += 1
            name = self.rnd.choices(names, weights)[0]
            # Without -f the network comes through the open-network dialog.
            self.loaded = self.loaded or bool(self.views())
            if self.mode == "no init file" and not self.loaded and self.rnd.random() < 0.3:
                name = "open_network"
            what = getattr(self, "act_" + name)()
            self.note("#%d %s: %s" % (n, name, what))
            self.count("action: " + name)
            time.sleep(self.rnd.choice([0.02, 0.05, 0.1, 0.3]))
            if self.check_exit():
                if not self.launch():
                    break
                continue
            self.probe()
            if self.check_exit():
                if not self.launch():
                    break
                continue
            self.check_report()
        self.stop()
        return n


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: fault-driver.py SEED SECONDS BUILD_DIR LOG_DIR")
    seed, seconds = int(sys.argv[1]), float(sys.argv[2])
    d = Driver(seed, seconds, sys.argv[3], sys.argv[4])
    status = 0
    try:
        n = d.run()
    except (Failure, subprocess.TimeoutExpired) as e:
        if d.proc is not None and d.proc.poll() is None:
            d.proc.send_signal(signal.SIGKILL)
            d.proc.wait()
        print("fault run FAILED, seed %d: %s" % (seed, e))
        print("action log:")
        print("\n".join(d.log[-200:]))
        status = 1
    with open(os.path.join(d.logdir, "actions.log"), "w") as f:
        f.write("\n".join(d.log) + "\n")
    counts = "\n".join("%6d  %s" % (c, k) for k, c in sorted(d.counts.items()))
    with open(os.path.join(d.logdir, "counts.txt"), "w") as f:
        f.write(counts + "\n")
    print("counts of the action kinds (seed %d):\n%s" % (seed, counts))
    if status == 0:
        print("fault run passed, seed %d: %d actions in %.0f s, %d program runs" %
              (seed, n, time.monotonic() - d.t0, d.runs))
    return status


if __name__ == "__main__":
    sys.exit(main())
