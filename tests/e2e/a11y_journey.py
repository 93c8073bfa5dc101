#!/usr/bin/python3
"""The main path as a screen reader user takes it: the keyboard moves the focus
in the layouts' tab order, everything reached is spoken by a name, buttons and
menu entries are pressed through the accessibility interface, and the reading
is read back from it."""

import e2elib as e2e
from e2elib import WINDOW_TITLE, check, log

# Opening words of Capricorn's two trait paragraphs in the reading table.
POSITIVE_OPENING = "You are people with a traditional frame of"
NEGATIVE_OPENING = "You are very rigid in nature and not"

# The report view's tab order, by what a screen reader says for each stop.
REPORT_VIEW_TABS = [("panel", "Sun sign strip"), ("image", "Carnation"), ("panel", "Discussion board banner"),
                    ("panel", "Command strip"), ("push button", "Exit"), ("push button", "Back"),
                    ("push button", "Print"), ("panel", "Lucky plants strip"), ("panel", "Lucky flower strip")]
# Opening words of Capricorn's flower paragraph.
FLOWER_OPENING = "Capricorns are the 'go-getter' type people."
# Roles a screen reader takes for a window of its own.
WINDOW_ROLES = ("frame", "window", "dialog")
# The exit window's tab order; the message box out of sight is not in it.
EXIT_WINDOW_TABS = [("push button", "Exit"), ("check box", "Click Here To Visit Our Web Site Now!"),
                    ("image", "Program icon"), ("text", "Your name"), ("push button", "Refer A Friend Now"),
                    ("text", "Your e-mail address"), ("text", "Friend's e-mail address"), ("text", "Friend's name")]
DOCUMENT_TABS = [("label", "Report document"), ("push button", "Print"), ("push button", "Save")]


def spoken(acc):
    return (e2e.role(acc), acc.name) if acc is not None else None


def all_named(window, what):
    """Everything a screen reader lands on has something to say, and no two say the same."""
    places = e2e.landing_places(window)
    silent = [place for place in places if not place[1].strip() and not place[2].strip()]
    check(not silent, f"{what}: a screen reader finds nothing to say for {silent}")
    alike = sorted({place for place in places if places.count(place) > 1})
    check(not alike, f"{what}: a screen reader cannot tell these apart: {alike}")


def tab_through(session, root, expected, what, documents=()):
    """Tabs once round the window, checking each stop; the focus must come back to the first.
    In a document with links (`documents`) Tab visits its links before it moves on."""
    visited = [spoken(e2e.focused(root))]
    log(f"{what}: focus on {visited[0]}")
    for _ in expected:
        before = visited[-1]
        presses = 10 if before in documents else 1
        for press in range(1, presses + 1):
            session.xdotool("key", "Tab")
            try:
                e2e.wait_until(lambda: spoken(e2e.focused(root)) not in (None, before), 3 if press == presses else 0.3,
                               lambda: f"{what}: Tab to move the focus on from {before} (after {visited})")
                break
            except e2e.Failure:
                if press == presses:
                    raise
        visited.append(spoken(e2e.focused(root)))
        log(f"{what}: Tab, focus on {visited[-1]}")
    check(visited == expected + expected[:1], f"{what}: the tab order should be {expected}, is {visited}")


def labels_of(acc):
    """Names of what labels `acc`, as a screen reader finds them (labelled-by), nearest first."""
    pyatspi = e2e._atspi()
    names = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def readable_text(view, opening):
    """The one text of the view starting with `opening`, read through its text interface."""
    found = []
    for label in e2e.find_all(view, "label"):
        try:
            text = label.queryText()
        except NotImplementedError:
            continue
        content = text.getText(0, -1)
        if content.startswith(opening):
            found.append(content)
    check(len(found) == 1 and len(found[0]) > 200,
          f"the report should offer one text starting {opening!r} to read, offers {found}")
    return found[0]


def enter_birth_data(session, entry):
    """Name, day, month and year typed from the keyboard, moving on with Tab."""
    e2e.wait_until(lambda: "focused" in e2e.states(entry.name_box), 3, "the focus in the name box")
    session.xdotool("type", "--delay", "20", "ann lee")
    e2e.wait_until(lambda: entry.name_text() == "ANN LEE", 3,
                   lambda: f"the name box to read 'ANN LEE' (reads {entry.name_text()!r})")
    log(f"name: {spoken(entry.name_box)} labelled {labels_of(entry.name_box)}, holds {entry.name_text()!r}")
    for combo, caption, description, text in ((entry.day, "Date", "Day of birth", "5"),
                                              (entry.month, "Month", "Month of birth", "January"),
                                              (entry.year, "Year", "Year of birth", "1980")):
        session.xdotool("key", "Tab")
        e2e.wait_until(lambda: "focused" in e2e.states(combo), 3, f"Tab to reach the {description.lower()}")
        check(combo.description == description,
              f"the {description.lower()} list should describe itself so, says {combo.description!r}")
        # The caption on screen names the list and labels it; its entry is its value.
        check(combo.name == caption, f"the {description.lower()} list should be named {caption!r}, is {combo.name!r}")
        check(labels_of(combo)[:1] == [caption],
              f"the {description.lower()} list should be labelled by its caption {caption!r}, "
              f"is labelled by {labels_of(combo)}")
        log(f"list: {spoken(combo)} labelled {labels_of(combo)}, described {combo.description!r}")
        session.xdotool("type", "--delay", "20", text)
        e2e.wait_until(lambda: e2e.list_value(combo) == text, 3,
                       lambda: f"the {description.lower()} to read {text!r} (reads {e2e.list_value(combo)!r})")
    session.xdotool("key", "Tab")
    e2e.wait_until(lambda: "focused" in e2e.states(entry.report_button), 3, "Tab to reach the report button")


def read_report(view):
    inner_windows = [spoken(acc) for acc in e2e.descendants(view) if e2e.role(acc) in WINDOW_ROLES]
    check(not inner_windows, f"no part of the report view may be exposed as a window, found {inner_windows}")
    for opening in (POSITIVE_OPENING, NEGATIVE_OPENING, FLOWER_OPENING):
        log(f"report text: {readable_text(view, opening)[:60]!r}...")
    strip = e2e.find_one(view, "panel", "Sun sign strip")
    check(strip.description == "Capricorn" and "focused" in e2e.states(strip),
          f"the report should open with the focus on the sun sign strip, describing Capricorn; "
          f"focus on {spoken(e2e.focused(view))}, strip says {strip.description!r}")
    check(sorted(e2e.label_texts(strip)) == ["Capricorn", "Sun Sign"],
          f"the sun sign strip should read 'Sun Sign' and 'Capricorn', reads {e2e.label_texts(strip)}")
    for opening in (POSITIVE_OPENING, NEGATIVE_OPENING):
        paragraphs = [text for text in e2e.label_texts(view) if text.startswith(opening)]
        check(len(paragraphs) == 1 and len(paragraphs[0]) > 200,
              f"the report should read one trait paragraph starting {opening!r}, reads {paragraphs}")
    flower = e2e.find_one(view, "image")
    check((flower.name, flower.description) == ("Carnation", "Picture of your lucky flower"),
          f"the flower picture should be spoken as Carnation, is {flower.name!r} / {flower.description!r}")


def read_document(session, app, view):
    """Print opens the report document with the focus in it; its close box takes it away again."""
    e2e.press(e2e.find_one(view, "push button", "Print"))
    document = e2e.wait_until(lambda: next((w for w in e2e.top_windows(app) if e2e.role(w) == "dialog"), None), 5,
                              "the report document")
    text = e2e.wait_until(lambda: e2e.focused(document), 3, "the focus in the report document")
    check(spoken(text) == DOCUMENT_TABS[0],
          f"the report document should open with the focus in it, focus on {spoken(text)}")
    check("Sun Sign :- Capricorn" in text.queryText().getText(0, -1),
          "the report document should give the sun sign")
    all_named(document, "report document")
    tab_through(session, document, DOCUMENT_TABS, "report document", documents=DOCUMENT_TABS[:1])
    session.close_window(session.topmost_visible())
    e2e.wait_until(lambda: len(e2e.top_windows(app)) == 1, 5, "the report document to close")


def hear_boxes_on_tab(session, exit_window):
    """Tab into the name and e-mail boxes: each is announced as focused before its hint goes."""
    told = e2e.EventLog("focus:", "object:state-changed:focused", "object:text-changed", "object:text-caret-moved")
    try:
        for presses, box in ((3, "Your name"), (2, "Your e-mail address")):
            del told.events[:]
            for _ in range(presses):
                session.xdotool("key", "Tab")
            told.pump(0.6)
            about_box_events = [(kind, detail) for kind, role_name, name, detail in told.events
                                if role_name == "text" and name == box]
            log(f"exit window: Tab into {box!r} tells {about_box_events}")
            check(about_box_events and about_box_events[0] in (("object:state-changed:focused", 1), ("focus:", 0)),
                  f"Tab into {box!r} should be told as a focus change first, was told {about_box_events}")
            check(any(kind.startswith("object:text-changed") for kind, _ in about_box_events),
                  f"the hint of {box!r} should go once it has the focus, was told {about_box_events}")
            text = e2e.find_one(exit_window, "text", box).queryText()
            check(text.getText(0, -1) == "", f"{box!r} should be empty for typing, holds {text.getText(0, -1)!r}")
    finally:
        told.close()


def about_box(app):
    return next((w for w in e2e.top_windows(app) if e2e.role(w) == "dialog"), None)


def main(executable):
    with e2e.Session(executable, accessibility=True, name="a11y-journey") as session:
        program = session.start()
        app = e2e.application(program.pid)
        entry = e2e.EntryWindow(session, e2e.wait_window(app, WINDOW_TITLE, roles=("frame",)))
        all_named(entry.window, "entry window")
        # Without a window manager nobody hands the window the keyboard: do what one would.
        session.xdotool("windowfocus", "--sync", session.windows(program.pid, WINDOW_TITLE)[0])
        enter_birth_data(session, entry)
        log("name and date entered from the keyboard, in the tab order")

        e2e.press(entry.report_button)
        view = e2e.wait_until(lambda: e2e.report_view(app, entry), 5, "the report view")
        e2e.wait_until(lambda: "active" in e2e.states(view), 3, "the report view's frame to take the keyboard")
        read_report(view)
        all_named(view, "report view")
        tab_through(session, view, REPORT_VIEW_TABS, "report view")
        log("the reading read back: Capricorn, both trait paragraphs, the flower picture; tab order as laid out")

        read_document(session, app, view)
        log("report document: named, focus in it, tab order as laid out")

        e2e.press(e2e.find_one(view, "push button", "Back"))
        e2e.wait_until(lambda: e2e.showing_windows(app) == [("frame", WINDOW_TITLE)] and e2e.showing(entry.window),
                       5, lambda: f"the entry window alone after Back (showing {e2e.showing_windows(app)})")
        e2e.wait_until(lambda: e2e.focused(entry.window) is not None, 3, "the focus in the entry window after Back")
        check(spoken(e2e.focused(entry.window)) == ("text", "Name"),
              f"after Back the focus should be in the name box, is on {spoken(e2e.focused(entry.window))}")
        log(f"after Back: {spoken(entry.window)}, focus on {spoken(e2e.focused(entry.window))}")
        check(entry.name_text() == "ANN LEE" and entry.date() == ("5", "January", "1980"),
              f"Back should keep the entries, shows {entry.name_text()!r} {entry.date()}")

        help_menu = e2e.find_one(entry.window, "menu item", "Help")
        help_menu.queryAction().doAction(0)
        entries = help_menu.getChildAtIndex(0)
        about = e2e.wait_until(lambda: next(iter(e2e.find_all(entries, "menu item", "About Software")), None), 3,
                               "the Help menu to open and show About Software")
        e2e.press_opening_modal(about)
        box = e2e.wait_until(lambda: about_box(app), 5, "the about box")
        check(spoken(e2e.focused(box)) == ("push button", "OK"), f"the about box should open with the focus on OK, "
              f"focus on {spoken(e2e.focused(box))}")
        all_named(box, "about box")
        e2e.press(e2e.find_one(box, "push button", "OK"))
        e2e.wait_until(lambda: about_box(app) is None, 3, "OK to close the about box")
        log("Help, About Software opened the about box; OK closed it")

        # The same by keyboard alone: Alt+H, A opens it, Esc closes it.
        session.xdotool("windowfocus", "--sync", session.windows(program.pid, WINDOW_TITLE)[0])
        session.xdotool("key", "alt+h")
        e2e.wait_until(lambda: e2e.showing(entries), 3, "Alt+H to open the Help menu")
        session.xdotool("key", "a")
        box = e2e.wait_until(lambda: about_box(app), 5, "the about box from the keyboard")
        e2e.wait_until(lambda: "active" in e2e.states(box), 3, "the about box to take the keyboard")
        session.xdotool("key", "Escape")
        e2e.wait_until(lambda: about_box(app) is None, 3, "Esc to close the about box")
        log("Alt+H, A opened the about box; Esc closed it")

        exit_entry = e2e.find_all(entry.window, "menu item", "Exit", only_showing=False)
        check(len(exit_entry) == 1, f"expected one File, Exit entry, found {len(exit_entry)}")
        exit_entry[0].queryAction().doAction(0)
        exit_window = e2e.wait_exit_window(session, app, program)
        check(e2e.role(exit_window) == "frame", f"the exit window should be a window, is a {e2e.role(exit_window)}")
        log(f"exit window: {spoken(exit_window)}, focus on {spoken(e2e.focused(exit_window))}")
        all_named(exit_window, "exit window")
        tab_through(session, exit_window, EXIT_WINDOW_TABS, "exit window")
        hear_boxes_on_tab(session, exit_window)
        e2e.press(e2e.find_one(exit_window, "push button", "Exit"))
        code = program.wait_exit(5, "the program to end from its exit window")
        check(code == 0, f"leaving through the exit window should end the program with status 0, got {code}")
        log("File, Exit and the exit window's Exit ended the program with status 0")


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=True, deadline=50)
