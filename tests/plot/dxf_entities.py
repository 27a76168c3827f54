#!/usr/bin/python3
# Lists the entities of a DXF file as ezdxf, an independent reader, sees them: type,
# colour, line type and points (arcs: centre, radius, angles), one entity per line.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import dxf_check  # noqa: E402


def num(v):
    return ("%.6g" % v)


def main(path):
    problems = []
    doc = dxf_check.read(path, problems)
    if doc is None:
        print(*problems)
        return 1
    for e in doc.modelspace():
        kind = e.dxftype()
        linetype = e.dxf.linetype if e.dxf.hasattr("linetype") else "?"
        if kind == "LWPOLYLINE":
            pts = " ".join("(%s,%s)" % (num(p[0]), num(p[1])) for p in e.get_points())
            print(kind, e.dxf.color, linetype, pts)
        elif kind == "ARC":
            c = e.dxf.center
            print(kind, e.dxf.color, linetype, "(%s,%s)" % (num(c[0]), num(c[1])), num(e.dxf.radius),
                  "%s-%s" % (num(e.dxf.start_angle), num(e.dxf.end_angle)))
        else:
            print(kind)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
