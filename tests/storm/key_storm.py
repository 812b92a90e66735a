#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Key storms: seeded random replay scripts run through zyrkonada-replay, each checked against the invariants
every run must hold. A failing seed is printed with the shortest token list that still fails.

    key_storm.py --replay build/release/zyrkonada-replay --seeds 0:200
    key_storm.py --replay build/sanitize/zyrkonada-replay --time-budget 600 --tokens 400
    key_storm.py --replay build/release/zyrkonada-replay --memory
"""
import argparse
import concurrent.futures
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time
from collections import Counter

SCREENS = [
    "main_menu", "temperature_menu", "calorimetry_menu", "heat_page", "temperature_page", "celsius_page",
    "kelvin_page", "fahrenheit_page", "mass_page", "specific_heat_page", "specific_heat_table_page",
    "melting_page", "melting_table_page", "vaporisation_page", "vaporisation_table_page",
    "mechanical_equivalent_page", "heat_exchange_page", "heat_equation_page", "calorimeter_page",
    "calorimeter_exercise", "test_run",
]

KEYS = ["F%d" % n for n in range(1, 13)] + [
    "Esc", "Enter", "Backspace", "Tab", "Space", "PgUp", "PgDn", "Home", "End", "Up", "Down", "Left", "Right",
    "Ins", "Del"]
MODIFIERS = ["Shift+", "Ctrl+", "Alt+"]
POLISH = ["zażółć", "gęślą", "jaźń", "ĄĆĘŁŃÓŚŹŻ", "łódź", "ś"]
ODD_NUMBERS = [
    "1e38", "1.7014e38", "1.7015e38", "-1e38", "1e-63", "1e-64", "1e63", "1e64", "0", "-0", ".", "-.", "+.5e+3",
    "1e", "e5", "nan", "inf", "-inf", "0x10", "1,5", " 12", "12 ", "--1", "1..2", "9" * 40, "0." + "0" * 60 + "1",
    "1" * 120, "3." + "3" * 110, "1e99999", "1e-99999", "123456789012345678901234567890e-20",
]
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer")
NAN_OR_INF = re.compile(r"(?<![A-Za-z])[-+]?(nan|inf)(?![A-Za-z])", re.IGNORECASE)
LINE = re.compile(r"^(\d+) (\S+)(.*)$")


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Storm:
    """The token list of one seed: purposeful walks through the screens, mixed with noise."""

    def __init__(self, seed, length):
        self.r = random.Random(seed)
        self.tokens = []
        self.clock_ms = 0
        while len(self.tokens) < length:
            self.r.choices(
                [self.lesson, self.temperature, self.calorimetry, self.exercise, self.test, self.noise, self.end],
                weights=[5, 3, 3, 3, 2, 3, 0.2])[0]()
        del self.tokens[length:]

    def add(self, *tokens):
        self.tokens.extend(tokens)

    def enters(self, most):
        self.add(*["Enter"] * self.r.randint(0, most))

    def end(self):
        self.add("Esc", "Esc")

    def leave(self):
        self.add(self.r.choice(["Esc", "Esc", "PgUp", "PgDn", "Enter", "F1", "F5"]))

    def lesson(self):
        self.add(self.r.choice(["F1", "F3", "F4", "F5", "F6", "F7"]))
        self.enters(12)
        for _ in range(self.r.randint(0, 3)):
            self.add(self.r.choice(["PgUp", "PgDn"]))
            self.enters(12)
        self.leave()

    def temperature(self):
        self.add("F2")
        self.enters(7)
        self.add("PgUp")
        for _ in range(self.r.randint(1, 3)):
            self.add(self.r.choice(["F1", "F2", "F3"]))
            self.enters(6)
            self.add("Esc")
        self.add("Esc")

    def calorimetry(self):
        self.add("F8", "F1")
        for _ in range(self.r.randint(1, 4)):
            self.enters(5)
            self.add(self.r.choice(["PgUp", "PgUp", "PgDn"]))
        self.enters(5)
        self.add("Esc", self.r.choice(["Esc", "F2", "F1"]))

    def number(self):
        if self.r.random() < 0.4:
            return self.r.choice(ODD_NUMBERS)
        return "%.*f" % (self.r.randint(0, 3), self.r.uniform(-50, 500))

    def exercise(self):
        self.add("F8", "F2")
        for _ in range(self.r.randint(1, 6)):
            self.add(quoted(self.number()))
            if self.r.random() < 0.2:
                self.add(*["Backspace"] * self.r.randint(1, 6), quoted(self.number()))
            self.add("Enter")
        self.add("Esc", self.r.choice(["Esc", "F2"]))

    def test(self):
        self.add("F9")
        self.enters(1)
        for _ in range(self.r.randint(1, 12)):
            answer = self.r.choice(["1", "2", "3", "1", "2", "3", "4", "0", "2abc", " 2", "", "ś"])
            if answer:
                self.add(quoted(answer))
            if self.r.random() < 0.1:
                self.add("Backspace")
            self.add("Enter")
        self.enters(2)
        self.add(self.r.choice(["Enter", "F9", "Backspace"]))

    def noise(self):
        for _ in range(self.r.randint(1, 6)):
            kind = self.r.random()
            if kind < 0.45:
                # Esc comes with the walks; here it would mostly end the lesson on the main menu.
                key = self.r.choice([k for k in KEYS if k != "Esc"] + list("abz123.-+e"))
                if self.r.random() < 0.3 and (len(key) > 1 or key.isalpha()):
                    key = self.r.choice(MODIFIERS) + key
                self.add(key)
            elif kind < 0.6:
                self.add(quoted(self.r.choice(POLISH)))
            elif kind < 0.7:
                self.add(quoted(self.number()))
            elif kind < 0.92:
                self.clock_ms += self.r.choice([0, 10, 500, 8000, 60000, 600000, 3600000])
                self.add("@%d" % self.clock_ms)
            elif kind < 0.935:
                self.add("Ctrl+Break")
            else:
                self.add(self.r.choice(["F9", "F8", "F2"]))


def check_log(lines, exit_code, no_display):
    """The first broken invariant of a run, or None."""
    if exit_code not in (0, 3, 255) and not (exit_code == 1 and no_display):
        return "exit code %d" % exit_code
    last_ms = 0
    last_event = None
    for number, line in enumerate(lines, 1):
        m = LINE.match(line)
        if not m:
            return "log line %d unreadable: %r" % (number, line[:120])
        ms, event, rest = int(m.group(1)), m.group(2), m.group(3)
        if ms < last_ms:
            return "clock went back at log line %d: %d after %d" % (number, ms, last_ms)
        last_ms = ms
        last_event = (event, rest)
        if event == "text":
            fields = rest.split(" ", 7)
            x, y = int(fields[1]), int(fields[2])
            if not (0 <= x <= 639 and 0 <= y <= 479):
                return "text outside the screen at log line %d: %s" % (number, line[:120])
            if NAN_OR_INF.search(fields[7]):
                return "nan or inf drawn at log line %d: %s" % (number, line[:120])
        elif event == "write":
            fields = rest.split(" ", 5)
            column, row = int(fields[1]), int(fields[2])
            if not (1 <= column <= 80 and 1 <= row <= 25):
                return "console write outside 80 x 25 at log line %d: %s" % (number, line[:120])
            if NAN_OR_INF.search(fields[5]):
                return "nan or inf written at log line %d: %s" % (number, line[:120])
    if last_event is None or last_event[0] != "exit":
        return "log does not end with an exit line"
    if int(last_event[1]) != exit_code:
        return "log says exit %s, the tool ended with %d" % (last_event[1].strip(), exit_code)
    return None


def expected_keys(tokens):
    """The key lines the tokens log, in order: a quoted text's code page 852 bytes, one key (None: any value)
    for a key token, nothing for the rest."""
    for token in tokens:
        if token.startswith('"'):
            for byte in re.sub(r"\\(.)", r"\1", token[1:-1]).encode("cp852"):
                yield str(byte)
        elif not (token.startswith("@") or token.startswith("shot:") or token == "Ctrl+Break"):
            yield None


def check_typing(tokens, lines):
    """Quoted text types the letters it shows, as the window's keyboard does: the first key that does not."""
    typed = [m.group(3).strip() for m in map(LINE.match, lines) if m and m.group(2) == "key"]
    for number, (got, want) in enumerate(zip(typed, expected_keys(tokens)), 1):
        if want is not None and got != want:
            return "key %d typed %s where the quoted text shows code page 852 byte %s" % (number, got, want)
    return None


class Runner:
    def __init__(self, replay, timeout_s):
        self.replay = replay
        self.timeout_s = timeout_s

    def run(self, tokens, seed, no_display, workdir):
        """(failure or None, screens seen) of one run."""
        script = os.path.join(workdir, "script.txt")
        log = os.path.join(workdir, "log.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(tokens) + "\n")
        r = random.Random(seed)
        time_of_day = "%02d:%02d:%02d.%02d" % (r.randint(0, 23), r.randint(0, 59), r.randint(0, 59), r.randint(0, 99))
        command = [self.replay, "--log", log, "--time-of-day", time_of_day, "--script", script]
        if no_display:
            command.append("--no-display")
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   start_new_session=True)
        try:
            _, err = process.communicate(timeout=self.timeout_s)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            return "no end within %d s" % self.timeout_s, Counter()
        err = err.decode("utf-8", "replace")
        code = process.returncode
        if code < 0:
            return "signal %s" % signal.Signals(-code).name, Counter()
        for mark in SANITIZER_MARKS:
            if mark in err:
                return "sanitizer: " + err[err.index(mark):][:300], Counter()
        if code == 2:
            return "tool refused the script: " + err.strip()[:300], Counter()
        try:
            with open(log, encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
        except OSError:
            return "no log written", Counter()
        screens = Counter()
        for line in lines:
            m = LINE.match(line)
            if m and m.group(2) == "screen":
                screens[m.group(3).strip()] += 1
        return check_log(lines, code, no_display) or check_typing(tokens, lines), screens


def shortest_failing(runner, tokens, seed, no_display, kind, workdir):
    """Delta debugging (ddmin) over the token list, keeping failures of the same kind."""
    def fails(candidate):
        failure, _ = runner.run(candidate, seed, no_display, workdir)
        return failure is not None and failure.split(" ")[0] == kind.split(" ")[0]

    n = 2
    while len(tokens) >= 2:
        chunk = max(1, len(tokens) // n)
        subsets = [tokens[i:i + chunk] for i in range(0, len(tokens), chunk)]
        reduced = False
        for i, subset in enumerate(subsets):
            complement = [t for j, s in enumerate(subsets) if j != i for t in s]
            if fails(subset):
                tokens, n, reduced = subset, 2, True
                break
            if n > 2 and fails(complement):
                tokens, n, reduced = complement, max(n - 1, 2), True
                break
        if not reduced:
            if n >= len(tokens):
                break
            n = min(len(tokens), n * 2)
    return tokens


def storm_one(runner, seed, length):
    tokens = Storm(seed, length).tokens
    no_display = seed % 25 == 24
    with tempfile.TemporaryDirectory(prefix="zyr-storm-") as workdir:
        failure, screens = runner.run(tokens, seed, no_display, workdir)
        if failure is None:
            return seed, len(tokens), screens, None
        minimal = shortest_failing(runner, tokens, seed, no_display, failure, workdir)
        return seed, len(tokens), screens, (failure, minimal, no_display)


def peak_memory_kb(replay, tokens):
    """Peak resident memory of one replay run, from the kernel's account of the child, with its exit code and
    the virtual time it reached."""
    with tempfile.TemporaryDirectory(prefix="zyr-storm-") as workdir:
        script = os.path.join(workdir, "script.txt")
        log = os.path.join(workdir, "log.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(tokens) + "\n")
        process = subprocess.Popen([replay, "--log", log, "--script", script],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        with open(log, "rb") as f:
            f.seek(max(0, os.path.getsize(log) - 200))
            last_ms = int(f.read().splitlines()[-1].split(b" ")[0])
        return usage.ru_maxrss, os.waitstatus_to_exitcode(status), last_ms


def memory_report(replay):
    """Peak memory of a short and a long storm; Ctrl+Break is left out so that both run to their last token."""
    runs = []
    for length in (100, 10000):
        tokens = [t for t in Storm(1, length).tokens if t != "Ctrl+Break"]
        kb, code, last_ms = peak_memory_kb(replay, tokens)
        runs.append(kb)
        print("%6d tokens: peak %d kB, exit %d, %.1f virtual minutes" % (len(tokens), kb, code, last_ms / 60000))
    print("long storm against short: %+.1f %%" % (100.0 * (runs[1] - runs[0]) / runs[0]))
    return 0


SELF_TEST_LOGS = [
    # (log, exit code, --no-display, the broken invariant's first words or None)
    (['0 screen main_menu', '8000 text 100 80 1 0 1 14 "F1"', '8000 exit 3'], 3, False, None),
    (['0 write 1 1 7 0 "BGI Error"', '0 exit 1'], 1, True, None),
    (['0 write 1 1 7 0 "BGI Error"', '0 exit 1'], 1, False, "exit code 1"),
    (['0 exit 7'], 7, False, "exit code 7"),
    (['10 tone 800', '5 silence', '5 exit 0'], 0, False, "clock went back"),
    (['0 text 640 10 1 0 1 14 "x"', '0 exit 0'], 0, False, "text outside"),
    (['0 text 10 -1 1 0 1 14 "x"', '0 exit 0'], 0, False, "text outside"),
    (['0 write 81 1 7 0 "x"', '0 exit 0'], 0, False, "console write outside"),
    (['0 write 1 26 7 0 "x"', '0 exit 0'], 0, False, "console write outside"),
    (['0 text 10 10 1 0 1 14 "t = nan C"', '0 exit 0'], 0, False, "nan or inf drawn"),
    (['0 text 10 10 1 0 1 14 "-INF"', '0 exit 0'], 0, False, "nan or inf drawn"),
    (['0 text 10 10 1 0 1 14 "informacja"', '0 exit 0'], 0, False, None),
    (['0 write 1 1 7 0 "inf"', '0 exit 0'], 0, False, "nan or inf written"),
    (['0 text 10 10 1 0 1 14 "x"'], 0, False, "log does not end"),
    (['0 exit 0'], 255, False, "log says exit 0"),
    (['garbage', '0 exit 0'], 0, False, "log line 1 unreadable"),
]


def self_test():
    """The invariants and the minimiser on made-up runs: each broken invariant is caught, good runs pass."""
    failed = 0
    for log, code, no_display, expected in SELF_TEST_LOGS:
        got = check_log(log, code, no_display)
        if (got is None) != (expected is None) or (expected and not got.startswith(expected)):
            print("self-test: %r (exit %d) gave %r, expected %r" % (log, code, got, expected))
            failed += 1

    typing_cases = [
        (['"żółw"', "F1", '"a\\\\b"'], ["0 key 190", "0 key 162", "0 key 136", "0 key 119", "0 key 0 59",
                                          "0 key 97", "0 key 92", "0 key 98", "0 exit 3"], None),
        (['"ż"'], ["0 key 197", "0 key 188", "0 exit 3"], "key 1 typed 197"),
        (["@10", "x", '"Ł"'], ["10 key 120", "10 key 141", "10 exit 3"], "key 2 typed 141"),
    ]
    for tokens, log, expected in typing_cases:
        got = check_typing(tokens, log)
        if (got is None) != (expected is None) or (expected and not got.startswith(expected)):
            print("self-test: typing %r gave %r, expected %r" % (tokens, got, expected))
            failed += 1

    class Fake:
        def run(self, tokens, seed, no_display, workdir):
            return ("signal SIGSEGV" if "F5" in tokens and "Ctrl+Break" in tokens else None), Counter()
    tokens = ["Enter", "F1", "F5", "Esc", "Enter", "PgUp", "x", "Ctrl+Break", "F9", "Enter"]
    minimal = shortest_failing(Fake(), tokens, 0, False, "signal SIGSEGV", "")
    if minimal != ["F5", "Ctrl+Break"]:
        print("self-test: minimised to %r, expected ['F5', 'Ctrl+Break']" % minimal)
        failed += 1
    total = len(SELF_TEST_LOGS) + len(typing_cases) + 1
    print("%d passed, %d failed" % (total - failed, failed))
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description="Seeded key storms through zyrkonada-replay.")
    parser.add_argument("--replay", help="the zyrkonada-replay binary")
    parser.add_argument("--self-test", action="store_true", help="check the invariants and the minimiser")
    parser.add_argument("--seeds", default="0:100", help="seed range FIRST:END (END excluded)")
    parser.add_argument("--time-budget", type=float, default=0, help="run seeds from FIRST until this many seconds")
    parser.add_argument("--tokens", type=int, default=120, help="tokens per script")
    parser.add_argument("--jobs", type=int, default=max(1, min(8, (os.cpu_count() or 2) // 2)))
    parser.add_argument("--timeout", type=int, default=120, help="seconds one run may take")
    parser.add_argument("--memory", action="store_true", help="compare peak memory of a 100- and a 10 000-token storm")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.replay:
        parser.error("--replay is needed")

    if args.memory:
        return memory_report(args.replay)

    first, end = (int(v) for v in args.seeds.split(":"))
    runner = Runner(args.replay, args.timeout)
    started = time.monotonic()
    runs = tokens_run = 0
    screens = Counter()
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        pending = set()
        seed = first
        while True:
            over_time = args.time_budget and time.monotonic() - started > args.time_budget
            while len(pending) < args.jobs * 2 and not over_time and (args.time_budget or seed < end):
                pending.add(pool.submit(storm_one, runner, seed, args.tokens))
                seed += 1
            if not pending:
                break
            done, pending = concurrent.futures.wait(pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                s, count, seen, failure = future.result()
                runs += 1
                tokens_run += count
                screens.update(seen)
                if failure:
                    failures.append((s,) + failure)

    elapsed = time.monotonic() - started
    print("key storm: %d scripts, %d tokens in %.1f s" % (runs, tokens_run, elapsed))
    print("screens reached: " + ", ".join("%s %d" % (name, screens[name]) for name in SCREENS))
    missing = [name for name in SCREENS if screens[name] == 0]
    for s, failure, minimal, no_display in sorted(failures):
        print("FAILED seed %d%s: %s" % (s, " (--no-display)" if no_display else "", failure))
        print("  shortest failing tokens: " + " ".join(minimal))
    if missing and not failures:
        print("screens never reached: " + ", ".join(missing))
    print("%d passed, %d failed" % (runs - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
