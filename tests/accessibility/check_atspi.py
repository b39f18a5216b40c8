#!/usr/bin/python3
"""Starts the trainer on a private X server and D-Bus session with the
accessibility bus, then checks through AT-SPI that every control, group,
scroll bar and toolbar button shows a name and a description; that radio
groups are radio buttons, drop-down lists are named by their labels (their
lists too) and the effective speeds say fraction and speed; that pressing
Setup and About answers at once; that the about box's link is a link; that
the Help menu's help page shows in a window of its own without a browser; that
the clock and the status line announce their changes while a session runs;
the Check Copy and Progress windows' controls after it, and that a checked
copy's result is announced as a notification.

Then every window the trainer has, from the keyboard alone (keys sent with
xdotool): each opens by its keys from the window it is opened from, every
control in it is named and described, Tab reaches the button that closes
it and Esc closes it. Instant Recognition waits with its start cue focused
and announces each answer; Sending Practice's lists are named by their
labels and its decoded text is a Tab stop.

Run under dbus-run-session:  check_atspi.py PROGRAM
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import warnings
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

WINDOW = "Dorvane Method CW Trainer - Pardune"
# Roles a user reaches and operates; every one needs a name and a description.
CONTROLS = {Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX,
            Atspi.Role.RADIO_BUTTON, Atspi.Role.COMBO_BOX, Atspi.Role.SPIN_BUTTON,
            Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.SLIDER, Atspi.Role.TOOL_BAR,
            Atspi.Role.STATUS_BAR, Atspi.Role.SCROLL_BAR, Atspi.Role.TABLE, Atspi.Role.LINK}
GROUPS = {Atspi.Role.PANEL, Atspi.Role.GROUPING}

failures = []
# The X display and session the trainer runs on, for the keys sent to it.
session_env = {}

# Checks that fail today for a known reason, until their fix lands: such a
# failure is reported and not counted, and a pass is counted as a failure,
# so that the entry is taken out once the fix is in.
EXPECTED_TO_FAIL_UNTIL_FIXED = {
}


def fail(text):
    failures.append(text)
    print("FAIL:", text, file=sys.stderr)


def check(name, ok, detail=""):
    """A named check; those in EXPECTED_TO_FAIL_UNTIL_FIXED are held to failing."""
    reason = EXPECTED_TO_FAIL_UNTIL_FIXED.get(name)
    if reason is None:
        if not ok:
            fail(name + (": " + detail if detail else ""))
    elif ok:
        fail("%s passes now: take it out of EXPECTED_TO_FAIL_UNTIL_FIXED (%s)" % (name, reason))
    else:
        print("expected to fail until fixed: %s (%s)%s" % (name, reason, ": " + detail if detail else ""))


def start_x(work):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def press(node, must_answer=False):
    """Runs the node's press action. The action must answer within 1.5 s
    when must_answer is set (an action that runs a dialog's loop before it
    answers leaves a screen reader waiting)."""
    for i in range(node.get_n_actions()):
        if node.get_action_name(i) in ("Press", "press", "click"):
            Atspi.set_timeout(1500, -1)
            try:
                node.do_action(i)
            except GLib.Error as error:
                if must_answer:
                    fail("pressing %s got no answer: %s" % (node.get_name(), error))
            finally:
                Atspi.set_timeout(-1, -1)
            return True
    return False


def wait_for_window(app, name, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is not None and child.get_name() == name and \
                    child.get_state_set().contains(Atspi.StateType.SHOWING):
                return child
        time.sleep(0.2)
    return None


def wait_hidden(window, timeout=15):
    deadline = time.monotonic() + timeout
    while window.get_state_set().contains(Atspi.StateType.SHOWING) and time.monotonic() < deadline:
        time.sleep(0.2)


def find_named(frame, role, name):
    return find(frame, lambda n: n.get_role() == role and n.get_name() == name)


def check_setup_dialog(frame, timeout=15):
    """Opens the setup dialog through the Setup button and checks each page."""
    setup = find_named(frame, Atspi.Role.PUSH_BUTTON, "Setup")
    if setup is None or not press(setup, must_answer=True):
        fail("the Setup button cannot be pressed over AT-SPI")
        return
    dialog = wait_for_window(frame.get_parent(), "Configure Codes", timeout)
    if dialog is None:
        fail("the setup dialog did not appear")
        return
    # Each page is in front once a control of its own shows.
    pages = {"Morse Character Setup": "Define", "General Setup": "Use Windows Callbacks",
             "Common Words": "Maximum Word Length"}
    for page, marker in pages.items():
        tab = find_named(dialog, Atspi.Role.PAGE_TAB, page)
        if tab is None:
            fail("no page tab " + page)
            continue
        if not press(tab):
            tab.get_parent().get_selection_iface().select_child(tab.get_index_in_parent())
        deadline = time.monotonic() + timeout
        while find(dialog, lambda n: n.get_name() == marker) is None and time.monotonic() < deadline:
            time.sleep(0.1)
        if find(dialog, lambda n: n.get_name() == marker) is None:
            fail("the page " + page + " did not come to the front")
            continue
        check_tree(dialog, 5, "setup dialog, " + page)
        if page == "General Setup":
            for label in ("Sound Output", "Rig Control Port device"):
                if find_named(dialog, Atspi.Role.COMBO_BOX, label) is None:
                    fail("no drop-down list named " + label)
    if find_named(dialog, Atspi.Role.PUSH_BUTTON, "Cancel") is None:
        fail("the setup dialog has no Cancel button")
    ok = find_named(dialog, Atspi.Role.PUSH_BUTTON, "OK")
    if ok is None or not press(ok):
        fail("the setup dialog's OK cannot be pressed")
        return
    deadline = time.monotonic() + timeout
    while dialog.get_state_set().contains(Atspi.StateType.SHOWING) and time.monotonic() < deadline:
        time.sleep(0.2)


def find_window(timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None:
                continue
            for j in range(app.get_child_count()):
                frame = app.get_child_at_index(j)
                if frame is not None and frame.get_name() == WINDOW:
                    return frame
        time.sleep(0.2)
    return None


def walk(node, path, showing_only=True):
    """Yields (accessible, path) of every showing node below node."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        states = child.get_state_set()
        if showing_only and not states.contains(Atspi.StateType.SHOWING):
            continue
        name = child.get_name() or "?"
        child_path = path + "/" + child.get_role_name() + ":" + name
        yield child, child_path
        yield from walk(child, child_path, showing_only)


def check_tree(frame, minimum, what):
    controls = 0
    for node, path in walk(frame, ""):
        role = node.get_role()
        name = (node.get_name() or "").strip()
        description = (node.get_description() or "").strip()
        if role == Atspi.Role.COMBO_BOX:
            # Named by its label, and so is its list, shown or not.
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is not None and child.get_role() == Atspi.Role.LIST and not child.get_name():
                    fail("nameless drop-down list: " + path)
        if role in CONTROLS:
            controls += 1
            if not name:
                fail("no name: " + path)
            if not description:
                fail("no description: " + path)
        elif role in GROUPS and name and not description:
            fail("group without a description: " + path)
    if controls < minimum:
        fail("%s: only %d controls in the tree" % (what, controls))
    print("%s: checked %d controls" % (what, controls))
    return controls


RADIO_GROUPS = ("Noise Level", "Signal Strength", "Actual Character Speed (WPM)", "Effective Code Speed (WPM)")


def check_main_window_roles(frame):
    """Radio groups, named lists, the effective speeds and the toolbar."""
    for title in RADIO_GROUPS:
        group = find_named(frame, Atspi.Role.PANEL, title)
        if group is None:
            fail("no group " + title)
            continue
        roles = {group.get_child_at_index(i).get_role_name() for i in range(group.get_child_count())}
        if roles != {"radio button"}:
            fail("%s: its items are %s, not radio buttons" % (title, sorted(roles)))
    speeds = find_named(frame, Atspi.Role.PANEL, "Effective Code Speed (WPM)")
    if speeds is not None:
        names = [speeds.get_child_at_index(i).get_name() for i in range(speeds.get_child_count())]
        if not names or not all(re.fullmatch(r"(Full|[1-7]/[248]), [0-9]+ WPM", n) for n in names):
            fail("the effective speeds do not say fraction and speed: %s" % names)
    if find_named(frame, Atspi.Role.COMBO_BOX, "Display Delay") is None:
        fail("the Display Delay list is not named by its label")
    if find_named(frame, Atspi.Role.TOOL_BAR, "Session") is None:
        fail("the toolbar is not named Session")
    setup = find_named(frame, Atspi.Role.PUSH_BUTTON, "Setup")
    if setup is None or not (setup.get_description() or "").endswith("(Ctrl+,)"):
        fail("the Setup button's description does not name Ctrl+,")


def open_help_menu(frame, timeout=15):
    """Opens the menu bar's Help menu; returns it, or None."""
    bar_item = find(frame, lambda n: n.get_role() == Atspi.Role.MENU_ITEM and n.get_name() == "Help"
                    and n.get_parent() is not None and n.get_parent().get_role() == Atspi.Role.MENU_BAR)
    if bar_item is None:
        fail("no Help menu in the menu bar")
        return None
    for i in range(bar_item.get_n_actions()):
        if bar_item.get_action_name(i).lower().replace(" ", "") in ("showmenu", "press", "click"):
            bar_item.do_action(i)
            break
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        about = find(frame.get_parent(), lambda n: n.get_role() == Atspi.Role.MENU_ITEM and n.get_name() == "About")
        if about is not None:
            return about.get_parent()
        time.sleep(0.2)
    fail("the Help menu did not open over AT-SPI")
    return None


def menu_item(menu, name):
    return find(menu, lambda n: n.get_role() in (Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM)
                and n.get_name() == name)


def check_help_menu(frame):
    """The Help menu holds the help page (F1), the guide's item and About;
    the help page, with no browser to open it, shows in a window of the
    trainer's own."""
    menu = open_help_menu(frame)
    if menu is None:
        return
    for name in ("First Sessions Guide", "About"):
        if menu_item(menu, name) is None:
            fail("no %s item in the Help menu" % name)
    help_item = menu_item(menu, "Help")
    if help_item is None or not press(help_item, must_answer=True):
        fail("the Help menu's Help item cannot be pressed over AT-SPI")
        return
    window = wait_for_window(frame.get_parent(), "Dorvane Method Trainer Help")
    if window is None:
        fail("the help page did not show in the program without a browser")
        return
    check_tree(window, 2, "help window")
    page = find(window, lambda n: n.get_name() == "Help page")
    if page is None:
        fail("the help window has no named help page")
    close = find_named(window, Atspi.Role.PUSH_BUTTON, "Close")
    if close is None or not press(close):
        fail("the help window's Close cannot be pressed")
        return
    wait_hidden(window)


def check_about_box(frame):
    menu = open_help_menu(frame)
    about = menu_item(menu, "About") if menu is not None else None
    if about is None or not press(about, must_answer=True):
        fail("the About menu item cannot be pressed over AT-SPI")
        return
    box = wait_for_window(frame.get_parent(), "About Dorvane Method Trainer")
    if box is None:
        fail("the about box did not appear")
        return
    check_tree(box, 4, "about box")
    link = find(box, lambda n: n.get_role() == Atspi.Role.LINK)
    if link is None or "help page" not in (link.get_name() or ""):
        fail("the about box's help link has no link role")
    elif not any(link.get_action_name(i) == "Press" for i in range(link.get_n_actions())):
        fail("the help link has no Press action")
    ok = find_named(box, Atspi.Role.PUSH_BUTTON, "OK")
    if ok is None or not press(ok):
        fail("the about box's OK cannot be pressed")
        return
    wait_hidden(box)


def check_after_session(frame):
    """Check Copy and Progress, once a session has ended."""
    app = frame.get_parent()
    check = find_named(frame, Atspi.Role.PUSH_BUTTON, "Check Copy")
    deadline = time.monotonic() + 30
    while check is not None and not check.get_state_set().contains(Atspi.StateType.ENABLED) and \
            time.monotonic() < deadline:
        time.sleep(0.2)
    if check is None or not press(check, must_answer=True):
        fail("Check Copy cannot be pressed after a session")
    else:
        window = wait_for_window(app, "Check Copy")
        if window is None:
            fail("the Check Copy window did not appear")
        else:
            check_tree(window, 3, "Check Copy")
            check_result_announced(frame, window)
            close = find_named(window, Atspi.Role.PUSH_BUTTON, "Close")
            if close is not None:
                press(close)
                wait_hidden(window)
    progress = find_named(frame, Atspi.Role.PUSH_BUTTON, "Progress")
    if progress is None or not press(progress, must_answer=True):
        fail("Progress cannot be pressed")
        return
    window = wait_for_window(app, "Progress")
    if window is None:
        fail("the Progress window did not appear")
        return
    check_tree(window, 3, "Progress")
    if find(window, lambda n: n.get_role() == Atspi.Role.TABLE) is None:
        fail("no per-character table in the Progress window")
    close = find_named(window, Atspi.Role.PUSH_BUTTON, "Close")
    if close is not None:
        press(close)
        wait_hidden(window)


def check_result_announced(frame, window):
    """A copy typed into Check Copy and checked: the result appears as a
    notification, named by its text, that a screen reader speaks wherever
    the focus is."""
    copy = find(window, lambda n: n.get_name() == "Your copy")
    check = find(window, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() in ("Check", "&Check"))
    if copy is None or check is None:
        fail("Check Copy has no copy field or Check button")
        return
    try:
        copy.set_text_contents("k")
    except (GLib.Error, AttributeError) as error:
        fail("the copy field cannot be written: %s" % error)
        return
    seen = []

    def on_event(event):
        try:
            if event.source.get_role() == Atspi.Role.NOTIFICATION:
                seen.append((event.type, event.detail1, event.source.get_name() or ""))
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:state-changed:showing", "object:property-change:accessible-name"):
        listener.register(kind)
    loop = GLib.MainLoop()
    GLib.timeout_add(300, lambda: (press(check), False)[1])
    GLib.timeout_add(3000, loop.quit)
    loop.run()
    for kind in ("object:state-changed:showing", "object:property-change:accessible-name"):
        listener.deregister(kind)
    shown = [e for e in seen if e[0] == "object:state-changed:showing" and e[1] == 1]
    print("result notice events:", seen)
    if not shown or not shown[-1][2].startswith("Accuracy "):
        fail("the checked copy's result was not announced as a notification: %s" % seen)
    notice = find(frame, lambda n: n.get_role() == Atspi.Role.NOTIFICATION)
    if notice is None or not (notice.get_name() or "").startswith("Accuracy ") or not notice.get_description():
        fail("no named and described result notice in the main window")


def find(frame, predicate):
    for node, _ in walk(frame, ""):
        if predicate(node):
            return node
    return None


def watch_announcements(frame, trigger, seconds):
    """Names of the objects that announced a change while trigger() ran."""
    seen = []

    def on_event(event):
        source = event.source
        try:
            seen.append((event.type, source.get_role(), source.get_description() or ""))
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:property-change:accessible-name", "object:property-change:accessible-value",
                 "object:text-changed"):
        listener.register(kind)
    loop = GLib.MainLoop()
    GLib.timeout_add(300, lambda: (trigger(), False)[1])
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()
    return seen


# --- Every window from the keyboard -------------------------------------

class FocusWatch:
    """The object that last took the keyboard focus, from the focus events."""

    def __init__(self):
        self.node = None
        self.count = 0
        self.listener = Atspi.EventListener.new(self.on_event)
        self.listener.register("object:state-changed:focused")

    def on_event(self, event):
        if event.detail1 == 1:
            self.node = event.source
            self.count += 1

    def settle(self, seconds=2.0):
        """Runs the events for up to `seconds`, until one more focus change."""
        before = self.count
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            if self.count != before:
                # The rest of a burst (a window's focus, then its widget's).
                end = time.monotonic() + 0.1
                while time.monotonic() < end:
                    while context.pending():
                        context.iteration(False)
                    time.sleep(0.01)
                return self.node
            time.sleep(0.01)
        return self.node


def keys(watch, *names):
    """Presses keys as a user would (xdotool names: "Tab", "ctrl+k") and
    returns what has the focus after the last."""
    for name in names:
        subprocess.run(["xdotool", "key", name], env=session_env, check=False)
        watch.settle()
    return watch.node


def give_focus(watch, title):
    """What a window manager does when a window above closes: the keyboard
    goes to the window titled `title` (with none running, nothing does)."""
    subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(title), "windowfocus", "--sync"],
                   env=session_env, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    watch.settle(0.5)


def describe(node):
    try:
        return "%s:%s" % (node.get_role_name(), node.get_name()) if node is not None else "nothing"
    except GLib.Error:
        return "gone"


def in_window(node, window):
    while node is not None:
        if node == window:
            return True
        try:
            node = node.get_parent()
        except GLib.Error:
            return False
    return False


def tab_to(watch, window, role, name, limit=100):
    """Presses Tab until the control `name` has the focus; False and the
    controls walked when it does not within `limit` presses."""
    walked = []
    node = watch.node
    for _ in range(limit):
        if node is not None and in_window(node, window) and node.get_role() == role and node.get_name() == name:
            return True, walked
        node = keys(watch, "Tab")
        walked.append(describe(node))
        if len(walked) > 2 * 3 and walked[-3:] == walked[-6:-3] and len(set(walked[-3:])) == 1:
            break  # Tab does not move
    return False, walked


def open_by_keys(watch, app, title, how):
    """Opens a window with `how`: keys to press, or ("button", name) for a
    button reached by Tab in the window that has the focus and pressed with Space."""
    if how[0] == "button":
        opener = watch.node
        while opener is not None and opener.get_role() not in (Atspi.Role.FRAME, Atspi.Role.DIALOG):
            opener = opener.get_parent()
        reached, walked = tab_to(watch, opener, Atspi.Role.PUSH_BUTTON, how[1])
        if not reached:
            fail("%s: Tab does not reach %s (%s)" % (title, how[1], ", ".join(walked[-8:])))
            return None
        keys(watch, "space")
    else:
        keys(watch, *how[1])
    window = wait_for_window(app, title, 10)
    if window is None:
        fail("%s does not open with %s" % (title, " ".join(how[1]) if how[0] == "keys" else how[1]))
        return None
    # Its controls are told of as they show: until two looks agree.
    shown = -1
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        watch.settle(0.3)
        # What was cached of it when it last showed is not told again.
        window.clear_cache()
        count = sum(1 for node, _ in walk(window, "") if node.get_role() in CONTROLS)
        if count == shown and count > 0:
            break
        shown = count
    if not in_window(watch.node, window):
        fail("%s opened without the keyboard's focus in it (focus on %s)" % (title, describe(watch.node)))
    return window


def close_by_keys(watch, window, title, closer):
    """Tab reaches the closing button; Esc closes the window (or, where it
    does not, the button pressed from the keyboard does)."""
    reached, walked = tab_to(watch, window, Atspi.Role.PUSH_BUTTON, closer)
    check("%s: Tab reaches %s" % (title, closer), reached, ", ".join(walked[-12:]))
    keys(watch, "Escape")
    wait_hidden(window, 3)
    closed = not window.get_state_set().contains(Atspi.StateType.SHOWING)
    check("%s: Esc closes" % title, closed)
    if not closed and reached:
        give_focus(watch, title)
        if tab_to(watch, window, Atspi.Role.PUSH_BUTTON, closer)[0]:
            keys(watch, "space")
        wait_hidden(window, 5)
    if window.get_state_set().contains(Atspi.StateType.SHOWING):
        fail("%s could not be closed from the keyboard" % title)


def check_setup_pages(watch, window):
    """Ctrl+Tab brings each page to the front in turn, from the one the
    dialog opened on round to the first; Tab reaches OK from each."""
    pages = {"Define": "Morse Character Setup", "Use Windows Callbacks": "General Setup",
             "Maximum Word Length": "Common Words"}

    def front():
        for marker, page in pages.items():
            if find(window, lambda n: n.get_name() == marker) is not None:
                return page
        return None

    seen = []
    for _ in range(len(pages) + 1):
        page = front()
        if page is None or page in seen:
            break
        seen.append(page)
        check_tree(window, 3, "setup dialog, %s (from the keyboard)" % page)
        reached, walked = tab_to(watch, window, Atspi.Role.PUSH_BUTTON, "OK")
        check("setup dialog, %s: Tab reaches OK" % page, reached, ", ".join(walked[-12:]))
        # From OK past Cancel into the pages again, where Ctrl+Tab turns them.
        keys(watch, "Tab", "Tab", "ctrl+Tab")
    # Common Words is offered only while the lesson holds every character
    # (not in this test's lesson of two).
    if not {"Morse Character Setup", "General Setup"} <= set(seen):
        fail("setup dialog: Ctrl+Tab brought only %s to the front" % seen)
    for _ in range(len(pages)):
        if front() == "Morse Character Setup":
            break
        keys(watch, "ctrl+Tab")
    if front() != "Morse Character Setup":
        fail("setup dialog: Ctrl+Tab does not come round to the first page")


def check_recognition_by_keys(watch, window):
    """The drill waits with its start cue focused; Space starts it, and an
    answer is announced as itself."""
    cue = watch.node
    if cue is None or not (cue.get_name() or "").startswith("Press Space or Enter to start"):
        fail("Instant Recognition: the start cue does not have the focus (%s)" % describe(cue))
    elif not cue.get_description():
        fail("Instant Recognition: the start cue has no description")
    seen = []

    def on_event(event):
        try:
            if event.source.get_role() == Atspi.Role.NOTIFICATION:
                seen.append((event.type, event.detail1, event.source.get_name() or ""))
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_event)
    kinds = ("object:state-changed:showing", "object:property-change:accessible-name")
    for kind in kinds:
        listener.register(kind)
    keys(watch, "space")
    time.sleep(1.5)  # a moment before the first item, and the item itself
    keys(watch, "k")
    context = GLib.MainContext.default()
    deadline = time.monotonic() + 2
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)
    for kind in kinds:
        listener.deregister(kind)
    shown = [e for e in seen if e[0] == "object:state-changed:showing" and e[1] == 1]
    print("drill answer events:", seen)
    if not shown or not re.match(r"^(k: right, \d+ ms|m, not k \(\d+ ms\))", shown[-1][2]):
        fail("Instant Recognition: the answer was not announced as itself: %s" % seen)
    results = find(window, lambda n: n.get_role() == Atspi.Role.TABLE)
    if results is None or not results.get_state_set().contains(Atspi.StateType.FOCUSABLE):
        fail("Instant Recognition: the results table is not a Tab stop")


def check_sending_by_keys(watch, window):
    for name in ("Key", "Keyer mode"):
        if find_named(window, Atspi.Role.COMBO_BOX, name) is None:
            fail("Sending Practice: no drop-down list named " + name)
    reached, walked = tab_to(watch, window, Atspi.Role.TEXT, "Decoded text")
    if not reached:
        fail("Sending Practice: Tab does not reach the decoded text (%s)" % ", ".join(walked[-10:]))


# Every window but the main one (whose Esc stops a session and which Ctrl+Q
# ends): its title, how the keyboard opens it from the window before it in
# the list that it belongs to (its opener), the button that closes it, and
# what else is checked in it. A window is opened, checked, its own windows
# opened from it and closed, then it is closed.
WINDOWS = (
    ("Dorvane Method Trainer Help", None, ("keys", ["F1"]), "Close", None),
    ("About Dorvane Method Trainer", None, ("keys", ["alt+h", "Up", "Return"]), "OK", None),
    ("MP3 Recording Support", "About Dorvane Method Trainer", ("button", "MP3 Recording"), "OK", None),
    ("Configure Codes", None, ("keys", ["ctrl+comma"]), "OK", check_setup_pages),
    ("Define New Morse Characters", "Configure Codes", ("button", "Define"), "Finish", None),
    ("Check Copy", None, ("keys", ["alt+p", "Return"]), "Close", None),
    ("Progress", None, ("keys", ["alt+p", "Down", "Return"]), "Close", None),
    ("Instant Recognition", None, ("keys", ["alt+p", "i"]), "Close", check_recognition_by_keys),
    ("Sending Practice", None, ("keys", ["ctrl+k"]), "Close", check_sending_by_keys),
)
SHORT_NAMES = {"Configure Codes": "setup dialog"}


def check_windows_by_keyboard(frame):
    if shutil.which("xdotool") is None:
        fail("xdotool is not installed (scripts/setup installs it): no window was tried from the keyboard")
        return
    app = frame.get_parent()
    watch = FocusWatch()
    give_focus(watch, WINDOW)
    if not in_window(watch.node, frame):
        fail("the main window does not take the keyboard's focus (%s)" % describe(watch.node))
    open_windows = []  # (title, accessible, closing button), the innermost last

    def close_down_to(opener):
        while open_windows and open_windows[-1][0] != opener:
            title, window, closer = open_windows.pop()
            close_by_keys(watch, window, SHORT_NAMES.get(title, title), closer)
            give_focus(watch, open_windows[-1][0] if open_windows else WINDOW)

    for title, opener, how, closer, extra in WINDOWS:
        close_down_to(opener)
        window = open_by_keys(watch, app, title, how)
        if window is None:
            continue
        name = SHORT_NAMES.get(title, title)
        check_tree(window, 1, name + " (from the keyboard)")
        if extra is not None:
            extra(watch, window)
        open_windows.append((title, window, closer))
    close_down_to(None)


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        runtime = os.path.join(work, "run")
        os.mkdir(runtime, 0o700)
        config = os.path.join(work, "config")
        os.makedirs(os.path.join(config, "Pardune Software"))
        with open(os.path.join(config, "Pardune Software", "Dorvane Morse Trainer.conf"), "w") as f:
            f.write("[Setup]\nPause=3\nSession=1\n")
        xvfb, display = start_x(work)
        # A PATH with nothing on it: no launcher or browser opens the help page,
        # as on a bare window manager, so the trainer shows it itself.
        bare = os.path.join(work, "bin")
        os.mkdir(bare)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config, DORVANE_AUDIO="virtual", PATH=bare)
        for name in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"):
            env.pop(name, None)
        env.pop("WAYLAND_DISPLAY", None)
        session_env.update(env)
        # The test's own tools (xdotool) are still found on the usual PATH.
        session_env["PATH"] = os.environ.get("PATH", "/usr/bin:/bin")
        trainer = subprocess.Popen([program], env=env)
        try:
            frame = find_window(30)
            if frame is None:
                fail("the window did not appear on the accessibility bus")
                return 1
            check_tree(frame, 40, "main window")
            check_main_window_roles(frame)
            check_about_box(frame)
            check_help_menu(frame)
            start_button = find_named(frame, Atspi.Role.PUSH_BUTTON, "Start")
            if start_button is None or not (start_button.get_description() or "").endswith("(F5)"):
                fail("the Start button's description does not name its key")
            check_setup_dialog(frame)

            clock_hint = "Countdown to the start of a training session"
            clock = find(frame, lambda n: n.get_role() == Atspi.Role.LABEL
                         and (n.get_description() or "").startswith(clock_hint))
            if clock is None:
                fail("no clock in the tree")
            status = find(frame, lambda n: n.get_description() == "Session status")
            if status is None:
                fail("no status line in the tree")

            def start():
                subprocess.run([program, "--start"], env=env, check=False)

            events = watch_announcements(frame, start, 8)
            clock_events = [e for e in events if e[1] == Atspi.Role.LABEL and e[2].startswith(clock_hint)]
            status_events = [e for e in events if e[2] == "Session status"]
            print("announcements: clock %d, status line %d" % (len(clock_events), len(status_events)))
            print("kinds:", sorted({e[0] for e in clock_events + status_events}))
            if len(clock_events) < 2:
                fail("the clock announced %d changes in 8 s of countdown and session" % len(clock_events))
            if not status_events:
                fail("the status line announced no change while characters were sent")
            if clock is not None:
                print("clock now reads", clock.get_name())
            subprocess.run([program, "--stop"], env=env, check=False)
            check_after_session(frame)
            check_windows_by_keyboard(frame)
        finally:
            subprocess.run([program, "--stop"], env=env, check=False, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            trainer.terminate()
            try:
                # SIGTERM ends the trainer with status 0; anything else is a
                # fault at exit (under the sanitizers, a report of one).
                if trainer.wait(10) != 0:
                    fail("the trainer exited with status %d at SIGTERM" % trainer.returncode)
            except subprocess.TimeoutExpired:
                fail("the trainer did not end within 10 s of SIGTERM")
                trainer.kill()
            xvfb.terminate()
            xvfb.wait()
    if failures:
        print("%d accessibility failures" % len(failures), file=sys.stderr)
        return 1
    print("accessibility checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
