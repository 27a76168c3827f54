#!/usr/bin/python3
# Reads an analysis drawing written as DXF with ezdxf, an independent reader: it must load
# and audit with no errors and no fixes, every entity's layer and line type must exist,
# and its texts, decoded from CP932, must be the expected ones in order. The fixed end of
# every DXF file gives its two dictionaries and the line style of the OBJECTS section their
# owner only inside the reactor list; ezdxf supplies the owner (fix 202) for those three
# objects alone, and that is no fault of a drawing.
# Usage: check_dxf_drawing.py DRAWING.dxf TEXTS.txt (UTF-8, one expected text a line:
# x, y and the text, separated by tabs; "-" checks no texts).
# Exits 0 when all is well, 1 with the problems listed.
import sys

import ezdxf
from ezdxf.lldxf.const import DXFStructureError


def main(path, texts_path):
    problems = []
    try:
        doc = ezdxf.readfile(path)
    except (IOError, DXFStructureError) as e:
        print("ezdxf.readfile failed:", e)
        return 1
    auditor = doc.audit()
    for e in auditor.errors:
        problems.append("audit error %s: %s" % (e.code, e.message))
    known = {"Fixed invalid owner handle in DICTIONARY(#D)", "Fixed invalid owner handle in DICTIONARY(#1B)",
             "Fixed invalid owner handle in MLINESTYLE(#1C)"}
    for f in auditor.fixes:
        if not (f.code == 202 and f.message in known):
            problems.append("audit fix %s: %s" % (f.code, f.message))
    if doc.encoding != "cp932":
        problems.append("encoding %s" % doc.encoding)

    entities = list(doc.modelspace())
    for e in entities:
        if not doc.layers.has_entry(e.dxf.layer):
            problems.append("%s: layer %s undefined" % (e.dxf.handle, e.dxf.layer))
        if e.dxf.hasattr("linetype") and e.dxf.linetype not in doc.linetypes:
            problems.append("%s: line type %s undefined" % (e.dxf.handle, e.dxf.linetype))

    frames = [e for e in entities if e.dxftype() == "LWPOLYLINE"
              and [tuple(round(c, 4) for c in p[:2]) for p in e.get_points()]
              == [(6, 21), (290, 21), (290, 185), (6, 185), (6, 21)]]
    if len(frames) != 1:
        problems.append("%d frame polylines (6,21)-(290,185)" % len(frames))

    got = [(e.dxf.text, tuple(e.dxf.insert)[:2]) for e in entities if e.dxftype() == "TEXT"]
    if texts_path == "-":  # no expected texts: every text must only decode
        got = []
        texts_path = "/dev/null"
    with open(texts_path, encoding="utf-8") as f:
        wanted = [line.split("\t", 2) for line in f.read().split("\n")[:-1]]
    for i, ((text, (x, y)), (wx, wy, wtext)) in enumerate(zip(got, wanted)):
        if text != wtext or abs(x - float(wx)) > 1e-3 or abs(y - float(wy)) > 1e-3:
            problems.append("text %d: got %r at (%g, %g), expected %r at (%s, %s)" % (i, text, x, y, wtext, wx, wy))
            break
    if len(got) != len(wanted):
        problems.append("%d texts, %d expected" % (len(got), len(wanted)))

    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
