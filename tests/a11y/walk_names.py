#!/usr/bin/python3
"""What a screen reader finds in the running program, read over the accessibility bus.

Starts the program (argv[1]) on a folder of a few files, walks its main window and each dialog
its menus open, and lists every control without a name (and every list column without a
header), checks that the file list gives its rows, and ends it by File > Exit. Exits 1 when it
found a fault (the program's own exit status among them), 77 when the bus or the program's
window cannot be reached.
"""
import os
import subprocess
import sys
import tempfile
import warnings

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    print(f"skipped: no accessibility bindings ({error})")
    sys.exit(77)

R = Atspi.Role
CONTROLS = {
    R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.COMBO_BOX, R.TEXT,
    R.ENTRY, R.PASSWORD_TEXT, R.SPIN_BUTTON, R.SLIDER, R.LIST, R.LIST_BOX, R.TREE,
    R.TREE_TABLE, R.TABLE, R.PAGE_TAB, R.MENU, R.MENU_ITEM, R.CHECK_MENU_ITEM,
    R.RADIO_MENU_ITEM,
}
VIEWS = {R.TABLE, R.TREE_TABLE, R.TREE, R.LIST, R.LIST_BOX}
MENU_ITEMS = {R.MENU, R.MENU_ITEM, R.CHECK_MENU_ITEM, R.RADIO_MENU_ITEM}
# The dialogs the menus open, by the menu path of their item.
DIALOGS = [
    ("&Tools", "&Find"), ("&View", "&Filters"), ("&File", "R&un"),
    ("&File", "&Move To"), ("&File", "&New", "&Shortcut"),
    ("&Tools", "&Extract Icon From File"), ("&Tools", "&Image Viewer"),
    ("&Options", "View Windows Options"), ("&Help", "&About"), ("&File", "&Properties"),
]
DEADLINE = 30.0
CHECKED = [0]  # controls looked at
# What the bus says when a program or one of its windows comes, shows or goes.
EVENTS = ["object:children-changed", "window:create", "window:activate", "window:destroy",
          "object:state-changed:showing", "object:state-changed:active"]
# libatspi names its table call differently from one release to the next.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def plain(caption):
    return caption.replace("&&", "\0").replace("&", "").replace("\0", "&")


def until(what, probe):
    """probe()'s answer once it gives one, or None after the deadline. The program answers on
    its own time: probe() is asked again after each event the bus brings."""
    found = probe()
    if found:
        return found
    loop = GLib.MainLoop()
    answer = []

    def ask(_event=None):
        if not answer:
            result = probe()
            if result:
                answer.append(result)
                loop.quit()

    listener = Atspi.EventListener.new(ask)
    for kind in EVENTS:
        listener.register(kind)
    timer = GLib.timeout_add(int(DEADLINE * 1000), loop.quit)
    loop.run()
    if answer:
        GLib.source_remove(timer)  # the deadline has not fired
    for kind in EVENTS:
        listener.deregister(kind)
    if not answer:
        print(f"gave up waiting for {what}")
        return None
    return answer[0]


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app and app.get_process_id() == pid and app.get_child_count() > 0:
                return app
        except GLib.Error:
            continue
    return None


def frames(app):
    out = []
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None:
            out.append(child)
    return out


def describe(path):
    return " > ".join(path)


def walk(node, path, missing):
    try:
        role = node.get_role()
        name = (node.get_name() or "").strip()
        states = node.get_state_set()
    except GLib.Error:
        return
    label = name or f"[{node.get_role_name()}]"
    here = path + [label]
    is_menu = role in MENU_ITEMS
    if role in CONTROLS and (is_menu or states.contains(Atspi.StateType.SHOWING)):
        CHECKED[0] += 1
        if not name:
            missing.append(describe(here))
    if role in VIEWS:
        # A list of several columns names each by its header; the rows are data, not controls.
        # The bus reaches a header through a cell of the first row: an empty list shows none.
        table = node.get_table_iface()
        if table is not None and table.get_n_columns() > 1 and table.get_n_rows() > 0:
            for c in range(table.get_n_columns()):
                header = table.get_column_header(c)
                if not (header and (header.get_name() or "").strip()):
                    missing.append(describe(here) + f" column {c}")
        return
    if states.contains(Atspi.StateType.DEFUNCT):
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, here, missing)


def find(node, roles, name):
    """The first node below `node` (lists' rows left out) of one of `roles` named `name`."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_role() in roles and plain(child.get_name() or "") == plain(name):
            return child
        if child.get_role() not in VIEWS:
            found = find(child, roles, name)
            if found is not None:
                return found
    return None


def item_of(frame, steps):
    node = frame
    for step in steps:
        node = find(node, MENU_ITEMS, step)
        if node is None:
            return None
    return node


def press(node):
    """Runs the node's first action. A modal dialog keeps the program from answering until it
    closes, so the call is left after a short while and the dialog is looked for meanwhile."""
    Atspi.set_timeout(500, -1)
    try:
        node.do_action(0)
    except GLib.Error:
        pass
    finally:
        Atspi.set_timeout(-1, -1)


def close(dialog):
    for name in ("&Cancel", "&Close", "E&xit", "&Ok", "OK"):
        button = find(dialog, {R.PUSH_BUTTON}, name)
        if button is not None:
            press(button)
            return True
    return False


def main():
    program = sys.argv[1]
    if Atspi.init() > 1 or Atspi.get_desktop(0) is None:
        print("skipped: the accessibility bus did not start")
        return 77
    with tempfile.TemporaryDirectory(prefix="tq-a11y-") as folder:
        for name in ("a.txt", "b.txt"):
            with open(os.path.join(folder, name), "w") as f:
                f.write(name)
        # English names, settings of its own, on the X server of the run.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", LANGUAGE="", HOME=folder,
                   XDG_CONFIG_HOME=os.path.join(folder, ".config"))
        process = subprocess.Popen([program, folder], env=env)
        try:
            return check(process)
        finally:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


def check(process):
    app = until("the program on the bus", lambda: application(process.pid))
    if app is None:
        print("skipped: the program did not appear on the accessibility bus")
        return 77
    main_frame = until("the main window", lambda: (frames(app) or [None])[0])
    missing = []
    walk(main_frame, [], missing)
    # The list gives its rows to a screen reader; Move To moves the selected one (a.txt).
    files = find(main_frame, VIEWS, "Files")
    table = files.get_table_iface() if files is not None else None
    if table is None or table.get_n_rows() != 2:
        missing.append("the file list gives no rows")
    elif not table.add_row_selection(0):
        missing.append("the file list takes no selection")
    for steps in DIALOGS:
        item = item_of(main_frame, steps)
        if item is None:
            missing.append("no menu item " + " > ".join(steps))
            continue
        before = len(frames(app))
        press(item)
        opened = until(" > ".join(steps), lambda: len(frames(app)) > before and frames(app)[-1])
        if not opened:
            missing.append("no window from " + " > ".join(steps))
            continue
        walk(opened, [plain(steps[-1])], missing)
        close(opened)
        until("the dialog to close", lambda: len(frames(app)) == before or None)
    for line in missing:
        print("no name:", line)
    print(f"{len(missing)} faults among {CHECKED[0]} controls of the main window and "
          f"{len(DIALOGS)} dialogs")
    ended = leave(process, main_frame)
    return 1 if missing or not ended else 0


def leave(process, main_frame):
    """Ends the program by File > Exit, as a user does, and tells whether it ended well: the
    program built with the leak checker reports what it leaked in its exit status."""
    item = item_of(main_frame, ("&File", "E&xit"))
    if item is None:
        print("no menu item File > Exit")
        return False
    press(item)
    try:
        status = process.wait(DEADLINE)
    except subprocess.TimeoutExpired:
        print("File > Exit left the program running")
        return False
    if status != 0:
        print(f"the program ended with status {status}")
    return status == 0


if __name__ == "__main__":
    sys.exit(main())
