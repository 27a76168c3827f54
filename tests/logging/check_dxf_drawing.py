#!/usr/bin/python3
# Reads analysis drawings written as DXF with ezdxf, an independent reader: each must load
# and audit with no errors and no fixes, every entity's layer and line type must exist,
# and its texts, decoded from CP932, must be the expected ones in order. The fixed end of
# every DXF file gives its two dictionaries and the line style of the OBJECTS section their
# owner only inside the reactor list; ezdxf supplies the owner (fix 202) for those three
# objects alone, and that is no fault of a drawing.
# Usage: check_dxf_drawing.py DRAWING.dxf TEXTS.txt [DRAWING.dxf TEXTS.txt ...]; TEXTS.txt
# is UTF-8, one expected text a line: x, y and the text, separated by tabs; "-" checks no
# texts. Exits 0 when all is well, 1 with the problems listed.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import dxf_check  # noqa: E402

KNOWN_FIXES = {(202, "Fixed invalid owner handle in DICTIONARY(#D)"),
               (202, "Fixed invalid owner handle in DICTIONARY(#1B)"),
               (202, "Fixed invalid owner handle in MLINESTYLE(#1C)")}


def check(problems, path, texts_path):
    doc = dxf_check.read_and_audit(path, problems, KNOWN_FIXES)
    if doc is None:
        return
    if doc.encoding != "cp932":
        problems.append("encoding %s" % doc.encoding)

    entities = list(doc.modelspace())
    dxf_check.undefined_layers_and_line_types(doc, entities, problems)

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


if __name__ == "__main__":
    sys.exit(dxf_check.main(check, 2, "check_dxf_drawing.py DRAWING.dxf TEXTS.txt|- ..."))
