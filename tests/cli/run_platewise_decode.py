#!/usr/bin/env python3
"""Whole-process tests of platewise-decode: exit statuses, codes from the arguments and from
standard input, the choice of rules by length, JSON and CSV that parse and round-trip, and
input of any bytes.

    run_platewise_decode.py GROUP -- [EMULATOR...] PROGRAM

GROUP is one of the test classes below. In the Windows build the emulator is
tools/wine-run.sh with its state folder; that script gives programs no standard input, so
the program is run here with Wine directly, in the prefix that wine-run.sh prepares.
"""

import csv
import io
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import unittest

COMMAND = []  # the program, after any emulator
WINE = None   # (wine, environment) when the program runs under Wine

EXAMPLE_VIN = b"JN1RZ24S0LX000001"
EXAMPLE_MODEL = b"KRLGZ32JASU"


def set_up_program(arguments):
    global COMMAND, WINE
    if len(arguments) >= 3 and arguments[0].endswith("wine-run.sh"):
        wine_run, state, program = arguments[0], arguments[1], arguments[2:]
        subprocess.run([wine_run, state, "--start"], check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL)
        environment = dict(os.environ)
        environment.update(WINEPREFIX=os.path.join(os.path.abspath(state), "prefix"),
                           WINEARCH="win64", WINEDEBUG="-all",
                           WINEDLLOVERRIDES="winemenubuilder.exe=d")
        display = os.path.join(state, "display")
        if os.path.exists(display):
            environment["DISPLAY"] = ":" + open(display).read().strip()
        wine = "/usr/lib/wine/wine64"
        if os.access(wine, os.X_OK):
            environment["WINELOADER"] = wine
        else:
            wine = "wine64" if subprocess.run(["which", "wine64"], capture_output=True).returncode == 0 else "wine"
        WINE = (wine, environment)
        COMMAND = program
    else:
        COMMAND = list(arguments)


class Result:
    def __init__(self, status, out, err):
        self.status, self.out, self.err = status, out, err


def run(arguments=(), stdin=b"", stdin_file=None, stdout_file=None):
    """Runs the program; its output and errors go through files, as Wine may leave helpers
    holding a pipe."""
    with tempfile.TemporaryFile() as given, tempfile.TemporaryFile() as out, \
            tempfile.TemporaryFile() as err:
        if stdin_file is None:
            given.write(stdin)
            given.seek(0)
        command = COMMAND + list(arguments)
        environment = None
        if WINE:
            command = [WINE[0]] + command
            environment = WINE[1]
        status = subprocess.run(command, stdin=stdin_file if stdin_file is not None else given,
                                stdout=stdout_file if stdout_file is not None else out,
                                stderr=err, env=environment, timeout=300).returncode
        out.seek(0)
        err.seek(0)
        return Result(status, out.read(), err.read())


def unshow(shown):
    """The bytes that a shown text stands for (backslash escapes \\\\ and \\xNN)."""
    def byte(match):
        text = match.group(0)
        if text == "\\\\":
            return "\\"
        value = int(text[2:], 16)
        # A byte that is not UTF-8 comes back through Python's surrogate escape.
        return chr(value) if value < 0x80 else chr(0xDC00 + value)
    text = re.sub(r"\\\\|\\x[0-9A-F]{2}", byte, shown)
    return text.encode("utf-8", "surrogateescape")


def assert_utf8(test, data):
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as error:
        test.fail(f"output is not UTF-8: {error}")


def text_blocks(out):
    """The text output's blocks, each a list of lines."""
    text = out.decode("utf-8")
    return [block.split("\n") for block in text.rstrip("\n").split("\n\n")] if text else []


class ExitStatus(unittest.TestCase):
    def test_decoded_whatever_the_verdict(self):
        for arguments in ([EXAMPLE_VIN.decode()], ["1M8GDM9AXKP042788"], ["x"], [""]):
            result = run(arguments)
            self.assertEqual(result.status, 0, arguments)
            self.assertEqual(result.err, b"")

    def test_usage_errors(self):
        for arguments in (["--bogus"], ["--json", "--csv"], ["-x", "JN1"]):
            result = run(arguments)
            self.assertEqual(result.status, 2, arguments)
            self.assertEqual(result.out, b"")
            self.assertIn(b"Usage: platewise-decode [--json | --csv] [vin | model] [CODE...]",
                          result.err)

    def test_help_and_version(self):
        result = run(["--help"])
        self.assertEqual(result.status, 0)
        self.assertTrue(result.out.startswith(b"Usage: platewise-decode"))
        self.assertIn(b"Exit status", result.out)
        result = run(["--version"])
        self.assertEqual((result.status, result.out.strip()), (0, b"platewise-decode 2.3.0"))

    @unittest.skipIf(sys.platform != "linux", "needs a Linux directory as standard input")
    def test_unreadable_input(self):
        folder = os.open(os.curdir, os.O_RDONLY)
        try:
            result = run(stdin_file=folder)
        finally:
            os.close(folder)
        self.assertEqual(result.status, 1)
        self.assertEqual(result.out, b"")
        lines = result.err.decode().splitlines()
        self.assertEqual(len(lines), 1)
        self.assertTrue(lines[0].startswith("platewise-decode: cannot read standard input: "))

    @unittest.skipIf(not os.path.exists("/dev/full"), "needs /dev/full")
    def test_unwritable_output(self):
        with open("/dev/full", "wb") as full:
            result = run([EXAMPLE_VIN.decode()], stdout_file=full)
        self.assertEqual(result.status, 1)
        self.assertIn(b"cannot write standard output", result.err)


class CodesFromArgumentsAndInput(unittest.TestCase):
    def test_input_decodes_as_arguments(self):
        codes = [EXAMPLE_VIN, EXAMPLE_MODEL, b"jn1rz24s0lx000001", b"RLZ32JSU", b" KRLGZ32JASU"]
        from_arguments = run([code.decode() for code in codes])
        for ending in (b"\n", b"\r\n"):
            for final in (ending, b""):
                from_input = run(stdin=ending.join(codes) + final)
                self.assertEqual(from_input.status, 0)
                self.assertEqual(from_input.out, from_arguments.out, (ending, final))

    def test_text_blocks(self):
        blocks = text_blocks(run([EXAMPLE_VIN.decode(), EXAMPLE_MODEL.decode()]).out)
        self.assertEqual(len(blocks), 2)
        self.assertEqual(blocks[0][0], "VIN JN1RZ24S0LX000001")
        self.assertEqual(blocks[0][1], "JN1     Manufacturer : Nissan Passenger Vehicle")
        self.assertEqual(blocks[0][-1], "check digit 0: computed 7, does not match")
        self.assertEqual(blocks[1][0], "Model number KRLGZ32JASU")
        self.assertEqual(blocks[1][-1], "U       Country : Non-California, USA")

    def test_nothing_in_nothing_out(self):
        result = run(stdin=b"")
        self.assertEqual((result.status, result.out), (0, b""))

    def test_empty_lines_are_codes(self):
        result = run(["--json"], stdin=b"\n\r\n")
        rows = [json.loads(line) for line in result.out.decode().splitlines()]
        self.assertEqual([(row["line"], row["input"], row["kind"]) for row in rows],
                         [(1, "", "model"), (2, "", "model")])


class KindByLength(unittest.TestCase):
    def kind(self, code, *choice):
        return run(list(choice) + ["--", code]).out.decode().split("\n")[0]

    def test_twelve_characters_make_a_vin(self):
        self.assertEqual(self.kind("KRLGZ32JASU"), "Model number KRLGZ32JASU")
        self.assertEqual(self.kind("KRLGZ32JASU1"), "VIN KRLGZ32JASU1")
        self.assertEqual(self.kind("JN1RZ24S0LX000001"), "VIN JN1RZ24S0LX000001")

    def test_chosen_rules(self):
        self.assertEqual(self.kind("JN1RZ", "vin"), "VIN JN1RZ")
        self.assertEqual(self.kind("JN1RZ24S0LX000001", "model"), "Model number JN1RZ24S0LX000001")


class JsonOutput(unittest.TestCase):
    def test_every_line_parses(self):
        codes = [EXAMPLE_VIN, EXAMPLE_MODEL, b"1M8GDM9AXKP042788", b"JN1RZ24S0LX0000012",
                 b"a\"b\\c,d",
                 b"\x00\xff\xfe", "Z32 \U0001F697 é".encode()]
        result = run(["--json"], stdin=b"\n".join(codes) + b"\n")
        self.assertEqual(result.status, 0)
        assert_utf8(self, result.out)
        objects = [json.loads(line) for line in result.out.decode().split("\n")[:-1]]
        self.assertEqual(len(objects), len(codes))
        for number, (code, decoded) in enumerate(zip(codes, objects), start=1):
            self.assertEqual(decoded["line"], number)
            self.assertEqual(unshow(decoded["input"]), code)
            self.assertEqual(decoded["bytes"], len(code))
            self.assertTrue(decoded["input_complete"])
            self.assertEqual(len(decoded["rows"]), 10 if decoded["kind"] == "vin" else 8)
            for row in decoded["rows"]:
                self.assertEqual(set(row), {"field", "cell", "line", "value"})
                if row["value"] is None:
                    self.assertEqual(row["line"], row["field"] + " :")
                else:
                    self.assertTrue(row["line"].endswith(" : " + row["value"]), row)
            self.assertEqual("check_digit" in decoded, decoded["kind"] == "vin")
        self.assertEqual(objects[0]["check_digit"],
                         {"verdict": "does not match", "typed": "0", "computed": "7"})
        self.assertEqual(objects[2]["check_digit"],
                         {"verdict": "matches", "typed": "X", "computed": "X"})
        self.assertEqual(objects[3]["check_digit"],
                         {"verdict": "cannot be computed", "reason": "not 17 characters"})
        self.assertEqual(objects[0]["rows"][9]["value"], "000001")

    def test_long_line(self):
        code = EXAMPLE_VIN + b"-" * (3 << 20)
        result = run(["--json"], stdin=code)
        decoded = json.loads(result.out)
        self.assertEqual(decoded["bytes"], len(code))
        self.assertFalse(decoded["input_complete"])
        self.assertEqual(decoded["rows"][9]["cell"], "000001")


class CsvOutput(unittest.TestCase):
    def test_round_trip(self):
        codes = [EXAMPLE_VIN, EXAMPLE_MODEL, b"a,\"b\"", b"x\ry", b"\xff,\x00", b""]
        result = run(["--csv"], stdin=b"\n".join(codes) + b"\n")
        self.assertEqual(result.status, 0)
        assert_utf8(self, result.out)
        self.assertTrue(result.out.endswith(b"\r\n"))
        self.assertNotIn(b"\n", result.out.replace(b"\r\n", b""))
        records = list(csv.reader(io.StringIO(result.out.decode(), newline="")))
        header, records = records[0], records[1:]
        self.assertEqual(header[:4], ["line", "kind", "input", "bytes"])
        self.assertEqual(header[4], "VIN Manufacturer")
        self.assertEqual(header[-1], "check digit")
        self.assertEqual(len(records), len(codes))
        for number, (code, record) in enumerate(zip(codes, records), start=1):
            self.assertEqual(len(record), len(header))
            self.assertEqual(record[0], str(number))
            self.assertEqual(unshow(record[2]), code)
            self.assertEqual(record[3], str(len(code)))
        self.assertEqual(records[0][header.index("VIN Vehicle Serial Number")],
                         "Vehicle Serial Number : 000001")
        self.assertEqual(records[0][-1], "computed 7, does not match")
        self.assertEqual(records[1][header.index("Model Country")], "Country : Non-California, USA")


class AnyBytes(unittest.TestCase):
    def test_random_junk(self):
        generator = random.Random(300)
        lines = [bytes(generator.randrange(256) for _ in range(generator.randrange(40)))
                 .replace(b"\n", b"") for _ in range(2000)]
        data = b"\n".join(lines)  # no final newline
        for arguments in (["--json"], ["--csv"], []):
            result = run(arguments, stdin=data)
            self.assertEqual(result.status, 0, arguments)
            assert_utf8(self, result.out)
            if arguments == ["--json"]:
                objects = [json.loads(line) for line in result.out.decode().split("\n")[:-1]]
                self.assertEqual([o["line"] for o in objects], list(range(1, len(lines) + 1)))
                self.assertEqual([unshow(o["input"]) for o in objects],
                                 [line.rstrip(b"\r") if i < len(lines) - 1 else line
                                  for i, line in enumerate(lines)])
            elif arguments == ["--csv"]:
                records = list(csv.reader(io.StringIO(result.out.decode(), newline="")))
                self.assertEqual(len(records), len(lines) + 1)
            else:
                self.assertEqual(len(text_blocks(result.out)), len(lines))


if __name__ == "__main__":
    separator = sys.argv.index("--")
    groups = sys.argv[1:separator]
    set_up_program(sys.argv[separator + 1:])
    suite = unittest.defaultTestLoader.loadTestsFromNames(groups, sys.modules[__name__])
    outcome = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if outcome.wasSuccessful() else 1)
