#!/usr/bin/python3
"""What a screen reader finds in the program's windows.

Starts the program on an X server of its own, walks the accessibility tree of the main
window, calculates (F9's button), walks the report window, opens the events dialog and walks
it, then the fees dialog and the editor of a fee, and fails on every object a user can reach
or learn from that has no name: a focusable object, a button, a field, a table, a chart, a
text. `--dump` prints the whole tree.

Needs a D-Bus session of its own, with the accessibility bus:
    dbus-run-session -- /usr/bin/python3 tests/tools/accessibility_tree.py build/bin/zorvenka
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

# Roles whose objects tell something or take input, named or not by what they show.
INFORMATIVE = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_IMAGE,
    pyatspi.ROLE_CHART,
    pyatspi.ROLE_CANVAS,
    pyatspi.ROLE_DATE_EDITOR,
    pyatspi.ROLE_SLIDER,
}
# What a window itself must be: a screen reader lists frames and dialogs as windows.
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG}
# Their cells are named by what they hold, and an empty cell is no fault: the table is.
NOT_WALKED = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST}
# Whatever the program does, the test gives up after this long.
PATIENCE = 30


def start_x_server():
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        display = numbers.readline().strip()
    if not display:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + display


def wait_for(what, find):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    sys.exit("not found in %d s: %s" % (PATIENCE, what))


def application_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away meanwhile
            continue
    return None


def windows_of(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def walk(node, depth=0):
    yield node, depth
    if node.getRole() in NOT_WALKED:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    return "%s «%s»" % (node.getRoleName(), node.name)


def check_window(window, dump):
    """The faults of one window as lines: objects a user meets that say nothing."""
    faults = []
    if window.getRole() not in WINDOW_ROLES or not window.name.strip():
        faults.append("window %s: no named frame or dialog" % describe(window))
    for node, depth in walk(window):
        states = node.getState()
        if dump:
            description = node.description
            print("%s%s%s" % ("  " * depth, describe(node),
                              " — " + description if description else ""))
        if node.name.strip():
            continue
        if not states.contains(pyatspi.STATE_SHOWING) and node.getRole() != pyatspi.ROLE_PAGE_TAB:
            # A hidden object is met once it shows; pages of tabs are checked all the same.
            if node.getRole() not in INFORMATIVE:
                continue
        if states.contains(pyatspi.STATE_FOCUSABLE) or node.getRole() in INFORMATIVE:
            faults.append("%s: unnamed %s, child %d of %s" % (
                window.name, node.getRoleName(), node.getIndexInParent(), describe(node.parent)))
    return faults


def find(window, test):
    for node, _ in walk(window):
        if test(node):
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def main():
    dump = "--dump" in sys.argv[1:]
    program = [a for a in sys.argv[1:] if a != "--dump"]
    if len(program) != 1:
        sys.exit(__doc__)
    server, display = start_x_server()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    home = tempfile.TemporaryDirectory()
    env.update(HOME=home.name, XDG_DATA_HOME=os.path.join(home.name, "data"),
               XDG_CONFIG_HOME=os.path.join(home.name, "config"))
    # A copy of its own, with what lies beside it: the report it writes goes there.
    copy = os.path.join(home.name, "program")
    os.makedirs(os.path.join(copy, "zaem"))
    shutil.copy2(program[0], copy)
    beside = os.path.join(os.path.dirname(program[0]), "production_calendar.txt")
    if os.path.exists(beside):
        shutil.copy2(beside, copy)
    window_program = subprocess.Popen([os.path.join(copy, os.path.basename(program[0]))],
                                      env=env, cwd=copy)
    faults = []
    try:
        app = wait_for("the program on the accessibility bus",
                       lambda: application_of(window_program.pid))
        main_window = wait_for("the main window with its controls",
                               lambda: next((w for w in windows_of(app) if w.childCount), None))
        faults += check_window(main_window, dump)

        calculate = find(main_window, lambda n: "F9" in n.description)
        if calculate is None:
            faults.append("no command says it answers F9: the report window cannot be opened")
        else:
            press(calculate)
            report = wait_for("the report window", lambda: next(
                (w for w in windows_of(app) if w.childCount and w.name != main_window.name and
                 w.getState().contains(pyatspi.STATE_SHOWING)),
                None))
            faults += check_window(report, dump)
            # The events and the fees dialogs have their keys only: typed into the main window.
            # The window is focused first, then the keys typed as a user types them: keys
            # sent to a window of its own are not always taken.
            def keys_to(title, *keys):
                subprocess.run(["xdotool", "search", "--all", "--sync", "--pid",
                                str(window_program.pid), "--name", "^" + title + "( — .*)?$",
                                "windowfocus", "--sync"],
                               env=env, check=True, stdout=subprocess.DEVNULL)
                subprocess.run(["xdotool", "key", "--delay", "250", *keys],
                               env=env, check=True, stdout=subprocess.DEVNULL)

            def showing_dialog(title):
                return next((w for w in windows_of(app) if w.getRole() == pyatspi.ROLE_DIALOG and
                             w.name == title and w.getState().contains(pyatspi.STATE_SHOWING)),
                            None)

            def dialog_named(title):
                return wait_for("the dialog «%s»" % title, lambda: showing_dialog(title))

            keys_to(main_window.name, "ctrl+e")
            faults += check_window(dialog_named("События сделки"), dump)
            keys_to("События сделки", "Escape")
            wait_for("the events dialog closed", lambda: not showing_dialog("События сделки"))
            keys_to(main_window.name, "ctrl+g")
            faults += check_window(dialog_named("Платежи по договору"), dump)
            keys_to("Платежи по договору", "Insert")
            faults += check_window(dialog_named("Платеж по договору"), dump)
        if os.environ.get("ACCESSIBILITY_TREE_SCREENSHOT"):
            subprocess.run(["import", "-display", display, "-window", "root",
                            os.environ["ACCESSIBILITY_TREE_SCREENSHOT"]], check=False)
    finally:
        window_program.terminate()
        try:
            window_program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            window_program.kill()
        server.terminate()
        server.wait()
        home.cleanup()
    for fault in faults:
        print(fault)
    print("accessibility tree: %d fault(s)" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
