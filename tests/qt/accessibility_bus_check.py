"""What a screen reader on Linux finds of the running program over the accessibility bus
(AT-SPI): the three windows, their controls' roles, names, descriptions and texts.

Run by accessibility_bus_check.sh once the program shows all three windows and has looked
up the example VIN, with the file of what walking each window should meet (window title,
tab, accessible name; reading_order_names). Exits 1 with a list of what is missing."""

import sys

import pyatspi

WEBSITE = sys.argv[1]
READING_ORDER = sys.argv[2]
# The roles of the windows' controls; what else a walk meets (the client area and its
# scroll area, the menu bar, a result's notification) is left out of the comparison.
CONTROL_ROLES = {"label", "text", "push button", "panel", "image", "link"}


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def find_program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is not None and application.name == "Platewise":
            return application
    return None


application = find_program()
if application is None:
    sys.exit("Platewise is not on the accessibility bus")

found = [(node.getRoleName(), node.name, node.description, text_of(node),
          node.getState().contains(pyatspi.STATE_FOCUSABLE)) for node in nodes(application)]
# The data plate window opened last: its first tab stop, the close-up, has the focus.
focused = [node.name for node in nodes(application)
           if node.getState().contains(pyatspi.STATE_FOCUSED)]

expected = [
    # role, name, a part of the description, text, focusable
    ("frame", "Platewise (For 1990-1996 Cars)", "", "", False),
    ("dialog", "About", "", "", False),
    ("dialog", "Data Plate Location", "", "", False),
    # Code cells say the piece they show; an empty one says nothing.
    ("label", "JN1", "", "JN1", False),
    ("label", "000001", "", "000001", False),
    ("label", "", "", "", False),
    ("label", "May be left blank", "roof position", "", False),
    ("link", WEBSITE, "", "", True),
    ("image", "Engine bay photograph", "circled in yellow", "", True),
    ("image", "Data plate photograph", "outlined in blue", "", True),
    ("push button", "Get VIN Info", "", "", True),
]
missing = [
    entry for entry in expected
    if not any(role == entry[0] and name == entry[1] and entry[2] in description
               and text == entry[3] and focusable == entry[4]
               for role, name, description, text, focusable in found)
]
# Nothing of the program's own is announced as a bare "*" or as an unnamed image.
wrong = [entry for entry in found if entry[1] == "*" or (entry[0] == "image" and not entry[1])]
if "Data plate photograph" not in focused:
    missing.append(("focused", "Data plate photograph", focused))
# Walking each window, depth first as a screen reader does, meets its controls in reading
# order, each by the name it should have.
expected_walks = {}
with open(READING_ORDER, encoding="utf-8") as names:
    for line in names.read().splitlines():
        title, _, name = line.partition("\t")
        expected_walks.setdefault(title, []).append(name)
windows = {application.getChildAtIndex(i).name: application.getChildAtIndex(i)
           for i in range(application.childCount)}
if len(expected_walks) != 3:
    missing.append(("walks expected for three windows", list(expected_walks)))
for title, expected_walk in expected_walks.items():
    if title not in windows:
        missing.append(("window", title))
        continue
    walk = [node.name for node in nodes(windows[title]) if node.getRoleName() in CONTROL_ROLES]
    if walk != expected_walk:
        first = next((i for i, (a, b) in enumerate(zip(walk, expected_walk)) if a != b),
                     min(len(walk), len(expected_walk)))
        missing.append(("walk of " + title, "differs at", first, walk[first:first + 3],
                        "instead of", expected_walk[first:first + 3]))

for entry in missing:
    print("missing:", entry)
for entry in wrong:
    print("wrong:", entry)
sys.exit(1 if missing or wrong else 0)
