#!/usr/bin/env python3
"""Compares two JSON outputs of dorvanta-cli value by value. Exit 0 when they
are equal but for numbers of the fields that pass through the exponential of
the failure-rate model (failure_rate, fit, mtbf) that differ by at most two
units in the last place of a double; each such difference is listed."""
import json
import math
import sys

EXPONENTIAL_FIELDS = {"failure_rate", "fit", "mtbf"}


def load(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        return json.loads(text)
    except json.JSONDecodeError:
        return [json.loads(line) for line in text.splitlines() if line.strip()]


def walk(a, b, path, field, notes):
    if isinstance(a, dict) and isinstance(b, dict) and a.keys() == b.keys():
        return all(walk(a[k], b[k], f"{path}.{k}", k, notes) for k in a)
    if isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        return all(walk(x, y, f"{path}[{i}]", field, notes) for i, (x, y) in enumerate(zip(a, b)))
    if a == b:
        return True
    if (field in EXPONENTIAL_FIELDS and isinstance(a, float) and isinstance(b, float)
            and abs(a - b) <= 2 * math.ulp(max(abs(a), abs(b)))):
        notes.append(f"{path}: {a!r} and {b!r}")
        return True
    print(f"differs at {path}: {a!r} and {b!r}")
    return False


def main():
    notes = []
    same = walk(load(sys.argv[1]), load(sys.argv[2]), "$", "", notes)
    for note in notes:
        print(f"NOTE last digit of the exponential: {note}")
    return 0 if same else 1


sys.exit(main())
