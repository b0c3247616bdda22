#!/usr/bin/env python3
"""Writes the starting corpus of the two fuzz targets: small passages and
games of our own, with and without a picture (seed.jpg, drawn by us)."""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))


def pstr(s):
    b = s.encode("utf-8")
    return bytes([len(b)]) + b


def i16(v):
    return struct.pack(">h", v)


def passage(items, shown, flags, positions, hint=0, picture=None):
    out = pstr("Vantoli v3") + i16(1) + i16(2) + i16(hint) + struct.pack(">H", len(items)) + i16(len(flags))
    out += b"".join(pstr(x) for x in items) + b"".join(pstr(x) for x in shown)
    out += bytes(flags) + b"".join(i16(p) for p in positions)
    if picture is not None:
        out += struct.pack(">i", len(picture)) + picture
    return out


def game(items, shown, flags, positions, answers, rows, text, picture=None):
    out = struct.pack(">i", 99) if picture is None else struct.pack(">i", len(picture)) + picture
    out += i16(2) + i16(1) + i16(1) + i16(len(items)) + i16(len(flags))
    out += b"".join(pstr(x) for x in items) + b"".join(pstr(x) for x in shown)
    out += bytes(flags) + b"".join(i16(p) for p in positions)
    out += i16(1) + i16(1) + i16(len(answers)) + b"".join(pstr(a) + pstr(r) for a, r in answers)
    out += i16(len(rows)) + b"".join(pstr(c) for row in rows for c in row)
    t = text.encode("utf-8")
    return out + i16(len(t)) + t


def main():
    jpeg = open(os.path.join(here, "seed.jpg"), "rb").read()
    items = ["The", " ", "cat", " ", "sat", ".", "^^", "A", " ", "dog"]
    shown = list(items)
    shown[2] = "{1}" + "_" * 16
    shown[9] = "{2}" + "_" * 16
    flags = [0, 1, 0, 0, 1]
    positions = [1, 3, 5, 8, 10]
    seeds = {
        "passage/plain": passage(items, shown, flags, positions),
        "passage/hint2": passage(items, shown, flags, positions, hint=2),
        "passage/picture": passage(items, shown, flags, positions, hint=1, picture=jpeg),
        "game/plain": game(items, shown, flags, positions, [("cat", "Correct word placement!"), ("dog", "")],
                           [["dog", "5", "40"], ["bird", "", "12"]], "The cat sat.\nA {2}____"),
        "game/picture": game(items, shown, flags, positions, [("cat", ""), ("dog", "bird, ")],
                             [["cat", "2", "1"]], "The {1}__ sat.", picture=jpeg),
        "game/smallest": struct.pack(">i", 99) + i16(3) + b"\0" * 18,
    }
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "corpus")
    for name, data in seeds.items():
        path = os.path.join(out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
