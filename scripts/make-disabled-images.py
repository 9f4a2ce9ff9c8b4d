#!/usr/bin/env python3
"""Redraw the disabled (right) half of two-image button pictures.

Each two-image picture holds two images of equal width side by side: the
enabled look on the left, the disabled look on the right.  The disabled look
is derived from the enabled one: every figure pixel (anything that is not the
olive background) becomes grey, and every background pixel whose upper-left
neighbour is a figure pixel becomes white, which gives an embossed look.

Usage: make-disabled-images.py FILE.xpm [FILE.xpm ...]

The file is rewritten in place; the left half and the colour table are kept,
grey and white are added to the colour table when missing.
"""

import re
import sys

OLIVE = "#808000"
GREY = "#808080"
WHITE = "#FFFFFF"


def read_xpm(path):
    with open(path, encoding="ascii") as f:
        text = f.read()
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    width, height, ncolours, cpp = (int(v) for v in strings[0].split()[:4])
    if cpp != 1:
        raise ValueError(f"{path}: only one character per pixel is supported")
    colours = {}
    for entry in strings[1:1 + ncolours]:
        key, rest = entry[0], entry[1:].split()
        colours[key] = rest[rest.index("c") + 1].upper()
    rows = strings[1 + ncolours:1 + ncolours + height]
    if len(rows) != height or any(len(r) != width for r in rows):
        raise ValueError(f"{path}: pixel rows do not match {width}x{height}")
    name = re.search(r"char\s*\*\s*(?:const\s+)?(\w+)\s*\[\]", text)
    return (name.group(1) if name else "picture"), colours, [list(r) for r in rows]


def key_for(colours, value, preferred):
    for key, v in colours.items():
        if v == value:
            return key
    for key in preferred + "0123456789abcdefghijklmnopqrstuvwxyz":
        if key not in colours:
            colours[key] = value
            return key
    raise ValueError("no free colour key")


def emboss(colours, rows):
    width = len(rows[0])
    if width % 2:
        raise ValueError("width is not even: not a two-image picture")
    half = width // 2
    olive = key_for(colours, OLIVE, ".")
    grey = key_for(colours, GREY, "g")
    white = key_for(colours, WHITE, "w")
    height = len(rows)

    def figure(x, y):
        return 0 <= x < half and 0 <= y < height and colours[rows[y][x]] != OLIVE

    for y in range(height):
        for x in range(half):
            if figure(x, y):
                pixel = grey
            elif figure(x - 1, y - 1):
                pixel = white
            else:
                pixel = olive
            rows[y][half + x] = pixel
    return rows


def write_xpm(path, name, colours, rows):
    used = {c for r in rows for c in r}
    table = [(k, v) for k, v in colours.items() if k in used]
    lines = ["/* XPM */", f"static const char *const {name}[] = {{",
             f'"{len(rows[0])} {len(rows)} {len(table)} 1",']
    lines += [f'"{k} c {v}",' for k, v in table]
    lines += [f'"{"".join(r)}",' for r in rows]
    lines[-1] = lines[-1].rstrip(",")
    lines.append("};")
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


def main(paths):
    for path in paths:
        name, colours, rows = read_xpm(path)
        write_xpm(path, name, colours, emboss(colours, rows))
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
