#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads each shop drawing with ezdxf: its audit finds no error and removes nothing, the six layers
# and the drawing's entities are there, one dimension states the span, and the web bar's centre
# line runs through evenly spaced nodes between the supports with the web's developed length of the
# cut list. Usage: auditdxf.py CUTLIST.txt FILE.dxf... (the cut list as planox-cli cutlist writes it)
import json
import math
import re
import sys

import ezdxf

LAYERS = {"PLANOX-CHORD", "PLANOX-WEB", "PLANOX-BARS", "PLANOX-SLAB", "PLANOX-DIM", "PLANOX-TEXT"}


def fail(path, message):
    print(f"{path}: {message}", file=sys.stderr)
    sys.exit(1)


def check(path, marks):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        fail(path, "audit: " + "; ".join(e.message for e in auditor.errors))
    removed = [f.message for f in auditor.fixes if "emoved" in f.message or "elete" in f.message]
    if removed:
        fail(path, "audit removed: " + "; ".join(removed))
    if doc.dxfversion != "AC1015" or doc.header.get("$INSUNITS") != 4:
        fail(path, "not an AutoCAD 2000 drawing in millimetres")
    names = {layer.dxf.name for layer in doc.layers}
    if not LAYERS <= names:
        fail(path, f"layers missing: {sorted(LAYERS - names)}")
    msp = doc.modelspace()
    for kind in ("LWPOLYLINE", "CIRCLE", "TEXT", "DIMENSION"):
        if not msp.query(kind):
            fail(path, f"no {kind}")
    titles = [t.dxf.text[5:] for t in msp.query("TEXT") if t.dxf.text.startswith("MARK ")]
    measurements = [round(d.get_measurement(), 3) for d in msp.query("DIMENSION")]
    for dimension in msp.query("DIMENSION"):
        block = dimension.get_geometry_block()
        if block is None or len(block) < 6:
            fail(path, f"dimension {dimension.dxf.handle} without its block")
    webs = [p for p in msp.query("LWPOLYLINE") if p.dxf.layer == "PLANOX-WEB" and not p.closed]
    if len(webs) != len(titles):
        fail(path, f"{len(webs)} web lines for {len(titles)} marks")
    for title, web in zip(titles, webs):
        mark = marks[title]
        span_mm = round(mark["span"] * 10, 3)
        if span_mm not in measurements:
            fail(path, f"{title}: no dimension of the span {span_mm} in {measurements}")
        points = [(x, y) for x, y, *_ in web.get_points()]
        xs = [x - points[0][0] for x, _ in points]
        if len(points) % 2 != 1 or abs(xs[-1] - span_mm) > 1e-6:
            fail(path, f"{title}: web nodes do not run from support to support")
        step = xs[1]
        if any(abs(x - i * step) > 1e-6 for i, x in enumerate(xs)):
            fail(path, f"{title}: web nodes not evenly spaced")
        developed = sum(math.dist(a, b) for a, b in zip(points, points[1:]))
        if abs(developed - mark["web"] * 10) > 0.5:
            fail(path, f"{title}: web {developed:.1f} mm, the cut list's {mark['web'] * 10} mm")
    print(f"{path}: audit clean, {len(titles)} marks, {len(measurements)} dimensions")


def main():
    marks = {}
    current = None
    with open(sys.argv[1], encoding="utf-8") as file:
        for line in file:
            heading = re.match(r"mark (\S+): \d+ joists of ([\d.]+) cm \(span ([\d.]+) cm", line)
            if heading:
                current = heading.group(1)
                marks[current] = {"length": float(heading.group(2)), "span": float(heading.group(3))}
            piece = re.match(r"  web +\S+ +\S+ +([\d.]+) ", line)
            if piece and current:
                marks[current]["web"] = float(piece.group(1))
    for path in sys.argv[2:]:
        check(path, marks)

main()
