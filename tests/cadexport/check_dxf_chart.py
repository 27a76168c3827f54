#!/usr/bin/python3
# Reads the DXF file of the chart-like plot drawn by dxf_convert_test.cpp with ezdxf, an
# independent reader, and checks what a CAD program would find in it.
# Usage: check_dxf_chart.py FILE... Exits 0 when all is well, 1 with the problems listed.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import dxf_check  # noqa: E402


def close(a, b):
    return all(abs(x - y) < 1e-4 for x, y in zip(a, b)) and len(a) == len(b)


def check(problems, path):
    def expect(what, got, wanted):
        if got != wanted:
            problems.append("%s: got %r, expected %r" % (what, got, wanted))

    doc = dxf_check.read_and_audit(path, problems)
    if doc is None:
        return
    expect("encoding", doc.encoding, "cp932")

    entities = list(doc.modelspace())
    expect("entity count", len(entities), 12)
    expect("handles", [e.dxf.handle for e in entities],
           ["%X" % (0x100 + k) for k in range(len(entities))])
    dxf_check.undefined_layers_and_line_types(doc, entities, problems)

    arcs = [e for e in entities if e.dxftype() == "ARC"]
    polys = [e for e in entities if e.dxftype() == "LWPOLYLINE"]
    texts = [e for e in entities if e.dxftype() == "TEXT"]
    expect("arcs", len(arcs), 4)
    expect("polylines", len(polys), 5)
    expect("texts", len(texts), 3)

    curve = [(30, 150), (50, 140), (70, 145), (90, 120)]
    for arc, centre in zip(arcs, curve):
        expect("arc layer", arc.dxf.layer, "LAY01")
        expect("arc colour", arc.dxf.color, 1)
        if not close(tuple(arc.dxf.center)[:2], centre):
            problems.append("arc centre %r, expected %r" % (tuple(arc.dxf.center), centre))
        expect("arc radius", round(arc.dxf.radius, 6), 0.8)
        expect("arc angles", (arc.dxf.start_angle, arc.dxf.end_angle), (0, 359.99))

    if len(polys) == 5:
        frame, g1, g2, g3, line = polys
        expect("frame layer", (frame.dxf.layer, frame.dxf.color, frame.dxf.linetype),
               ("LAY01", 7, "CONTINUOUS"))
        got = [tuple(p[:2]) for p in frame.get_points()]
        expect("frame points", got, [(6, 21), (290, 21), (290, 185), (6, 185), (6, 21)])
        expect("frame width", frame.dxf.const_width, 0)
        expect("frame thickness", frame.dxf.thickness, 5)
        for y, g in zip((40, 60, 80), (g1, g2, g3)):
            expect("grid", (g.dxf.layer, g.dxf.color, g.dxf.linetype), ("LAY00", 5, "DASHED1"))
            expect("grid points", [tuple(p[:2]) for p in g.get_points()], [(30, y), (200, y)])
        expect("curve", (line.dxf.layer, line.dxf.color, line.dxf.linetype),
               ("LAY01", 1, "CONTINUOUS"))
        expect("curve width", round(line.dxf.const_width, 6), 0.2)
        expect("curve points", [tuple(p[:2]) for p in line.get_points()], curve)

    wanted = [("  5", (20, 40), 2.5, 0.6), ("地下水検層", (100, 175), 5, 0.8),
              ("判 定", (271, 176), 3, 1)]
    for text, (string, at, height, factor) in zip(texts, wanted):
        expect("text", text.dxf.text, string)
        expect("text layer", text.dxf.layer, "LAY08")
        if not close(tuple(text.dxf.insert)[:2], at):
            problems.append("text %r at %r" % (string, tuple(text.dxf.insert)))
        expect("text height", text.dxf.height, height)
        expect("width factor of %r" % string, round(text.dxf.width, 6), factor)


if __name__ == "__main__":
    sys.exit(dxf_check.main(check, 1, "check_dxf_chart.py FILE ..."))
