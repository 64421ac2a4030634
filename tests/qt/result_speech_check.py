"""Reads Orca's debug log of result_speech_check.sh: after Space on each lookup button,
Orca speaks the frame's result (headed by the code that was looked up) while the focus
stays on the button, and each photograph of the data plate window says its name as Tab
gives it the focus.
The results expected are the ones platewise-decode gives for the same codes. Exits 1 with
what is wrong."""

import json
import re
import subprocess
import sys

log_path, decode = sys.argv[1], sys.argv[2]

SPEECH = re.compile(r"^\S+ - SPEECH OUTPUT: '(.*)$")
SPEECH_END = re.compile(r"^(.*)'\s*\{[^{}]*\}$")
FOCUS = re.compile(r"^\S+ - EVENT MANAGER: locusOfFocus: (\[[^]]*\])")
INDENT = " " * 18  # the log's indent of an entry's further lines


def events(lines):
    """("speech", text) and ("focus", "[role | name]"), in the order Orca logged them."""
    speech = None
    for line in lines:
        if speech is not None:
            text = line[len(INDENT):] if line.startswith(INDENT) else line
            if end := SPEECH_END.match(text):
                speech.append(end.group(1))
                yield ("speech", "\n".join(speech))
                speech = None
            else:
                speech.append(text)
        elif match := SPEECH.match(line):
            if end := SPEECH_END.match(match.group(1)):
                yield ("speech", end.group(1))
            else:
                speech = [match.group(1)]
        elif match := FOCUS.match(line):
            yield ("focus", match.group(1))


def result_text(kind, code):
    """The result as platewise-decode gives it, headed as the window heads it."""
    decoded = json.loads(subprocess.run([decode, "--json", kind, code], check=True,
                                        capture_output=True, text=True).stdout)
    heading = {"vin": "VIN", "model": "Model number"}[kind]
    return "".join([f"{heading} {code}\n"] + [row["line"] + "\n" for row in decoded["rows"]])


with open(log_path, encoding="utf-8", errors="replace") as log:
    found = list(events(log.read().splitlines()))

problems = []
spoken = [(i, event[1]) for i, event in enumerate(found) if event[0] == "speech"]
notifications = [text for _, text in spoken if text.startswith("notification ")]
lookups = [("Get VIN Info", "vin", "JN1RZ24S0LX000001"),
           ("Get Model Info", "model", "KRLGZ32JASU")]
expected = ["notification " + result_text(kind, code) for _, kind, code in lookups]
# Each result once, in full, and nothing else as a notification.
if [text.rstrip() for text in notifications] != [text.rstrip() for text in expected]:
    problems.append(f"Orca's notifications were {notifications!r}, not {expected!r}")
# The focus stays on the pressed button: where Orca saw it before the result was spoken,
# and where it sees it next.
for (button, _, _), text in zip(lookups, expected):
    at = next((i for i, said in spoken if said.rstrip() == text.rstrip()), None)
    if at is None:
        continue
    before = [event[1] for event in found[:at] if event[0] == "focus"][-1:]
    after = [event[1] for event in found[at + 1:] if event[0] == "focus"][:1]
    for where in before + after:
        if where != f"[push button | {button}]":
            problems.append(f"around the result of {button!r} the focus was on {where}")

# The data plate window opens on the close-up; Tab goes round both photographs, and each
# says its name as it takes the focus.
photographs = [text for _, text in spoken if text.endswith("photograph image.")]
expected_photographs = ["Data plate photograph image.", "Engine bay photograph image.",
                        "Data plate photograph image."]
if photographs != expected_photographs:
    problems.append(f"the photographs said {photographs!r}, not {expected_photographs!r}")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
