#!/usr/bin/env python3
"""CPU time of commands run interleaved: one run of each in turn, the order
rotating every round, so that all of them see the same load of a shared
machine. Prints, for each command after the first, the ratio of its median
CPU time (user + system) to the first one's; with --wall, of its median
time from start to end instead.

    paired-cpu.py [--rounds N] [--warmup N] [--wall] BASELINE COMMAND...

Each command is one string, split as a shell would but run without a shell;
its output goes to /dev/null.
"""
import argparse
import os
import shlex
import statistics
import subprocess
import sys
import time


def seconds_of(argv, wall):
    """Runs argv to its end and answers its CPU seconds (user + system), or
    with `wall` the seconds from its start to its end."""
    with open(os.devnull, "wb") as null:
        started = time.monotonic()
        child = subprocess.Popen(argv, stdout=null, stderr=null, stdin=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        ended = time.monotonic()
        child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"paired-cpu: {shlex.join(argv)} exited with {child.returncode}")
    return ended - started if wall else usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--warmup", type=int, default=5)
    parser.add_argument("--wall", action="store_true")
    parser.add_argument("commands", nargs="+")
    options = parser.parse_args()
    commands = [shlex.split(c) for c in options.commands]
    times = [[] for _ in commands]
    for round_number in range(options.warmup + options.rounds):
        shift = round_number % len(commands)
        for i in list(range(shift, len(commands))) + list(range(shift)):
            seconds = seconds_of(commands[i], options.wall)
            if round_number >= options.warmup:
                times[i].append(seconds)
    base = statistics.median(times[0])
    for command, samples in zip(options.commands[1:], times[1:]):
        print(f"{statistics.median(samples) / base:.3f}\t{statistics.median(samples) * 1000:.2f} ms\t{command}")
    print(f"1.000\t{base * 1000:.2f} ms\t{options.commands[0]}")


if __name__ == "__main__":
    main()
