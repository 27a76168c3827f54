#!/usr/bin/python3
# Reads DXF heads (closed with ENDSEC/EOF) with ezdxf, an independent reader, and checks
# what a CAD program would see. Usage: check_dxf_head.py FILE FONT [FILE FONT ...]
# Exits 0 when all is well, 1 with a list of problems otherwise.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import dxf_check  # noqa: E402


def check(problems, path, font):
    def expect(what, got, wanted):
        if got != wanted:
            problems.append("%s: got %r, expected %r" % (what, got, wanted))

    doc = dxf_check.read_and_audit(path, problems, allowed_fixes=set())
    if doc is None:
        return

    expect("release", doc.loaded_dxfversion, "AC1014")
    expect("encoding", doc.encoding, "cp932")
    header = doc.header
    expect("$HANDSEED", header["$HANDSEED"], "A7")
    expect("$SHADEDIF", header["$SHADEDIF"], 70)
    expect("$MAXACTVP", header["$MAXACTVP"], 48)
    expect("$TREEDEPTH", header["$TREEDEPTH"], 3020)
    expect("$MEASUREMENT", header["$MEASUREMENT"], 0)
    expect("$CMLSTYLE", header["$CMLSTYLE"], "STANDARD")
    expect("$PEXTMIN", tuple(header["$PEXTMIN"]), (1e20, 1e20, 1e20))
    expect("$PEXTMAX", tuple(header["$PEXTMAX"]), (-1e20, -1e20, -1e20))

    layers = {
        "0": ("E", 7), "LAY00": ("27", 7), "LAY01": ("28", 5), "LAY02": ("29", 3),
        "LAY03": ("2A", 4), "LAY04": ("2B", 1), "LAY05": ("2C", 6), "LAY06": ("2D", 2),
        "LAY07": ("2E", 7), "LAY08": ("2F", 7),
    }
    for name, (handle, colour) in layers.items():
        if not doc.layers.has_entry(name):
            problems.append("layer %s missing" % name)
            continue
        layer = doc.layers.get(name)
        expect("layer %s" % name, (layer.dxf.handle, layer.dxf.color, layer.dxf.linetype),
               (handle, colour, "CONTINUOUS"))

    line_types = {
        "BYBLOCK": ("12", "", 0.0, []),
        "BYLAYER": ("13", "", 0.0, []),
        "CONTINUOUS": ("14", "\u5b9f\u7dda", 0.0, []),
        "DASHED1": ("1F", "--  --  --  --  --  --  --  --  ", 2.5, [1.25, -1.25]),
        "DASHED2": ("20", "----    ----    ----    ----    ", 5.0, [2.5, -2.5]),
        "DASHED3": ("21", "------  ------  ------  ------  ", 5.0, [3.75, -1.25]),
        "CENTER1": ("22", "----- - ----- - ----- - ----- - ", 10.0, [6.25, -1.25, 1.25, -1.25]),
        "CENTER2": ("23", "----------  --  ----------  --  ", 20.0, [12.5, -2.5, 2.5, -2.5]),
        "PHANTOM1": ("24", "--- - - --- - - --- - - --- - - ", 10.0,
                     [3.75, -1.25, 1.25, -1.25, 1.25, -1.25]),
        "PHANTOM2": ("25", "--------  -  -  --------  -  -  ", 20.0,
                     [10.0, -2.5, 1.25, -2.5, 1.25, -2.5]),
        "DOT": ("26", "-   -   -   -   -   -   -   -   ", 2.5, [0.625, -1.875]),
    }
    expect("line types", sorted(lt.dxf.name for lt in doc.linetypes), sorted(line_types))
    for name, (handle, description, total, elements) in line_types.items():
        if not doc.linetypes.has_entry(name):
            continue
        lt = doc.linetypes.get(name)
        tags = lt.pattern_tags.tags
        got_total = [t.value for t in tags if t.code == 40]
        got_elements = [t.value for t in tags if t.code == 49]
        expect("line type %s" % name, (lt.dxf.handle, lt.dxf.description, got_total, got_elements),
               (handle, description, [total], elements))

    if doc.styles.has_entry("STANDARD"):
        style = doc.styles.get("STANDARD")
        expect("text style STANDARD", (style.dxf.handle, style.dxf.font, style.dxf.bigfont),
               ("F", font, "BIGFONT"))
    else:
        problems.append("text style STANDARD missing")

    vport = doc.viewports.get("*ACTIVE")
    if len(vport) != 1:
        problems.append("expected one *ACTIVE viewport, got %d" % len(vport))
    else:
        v = vport[0].dxf
        expect("viewport", (v.handle, tuple(v.center)[:2], v.height, v.aspect_ratio),
               ("A6", (96.133696, 130.075306), 264.486456, 1.841226))

    classes = list(doc.classes.classes.values())
    expect("classes", [(c.dxf.name, c.dxf.cpp_class_name, c.dxf.app_name, c.dxf.flags,
                        c.dxf.was_a_proxy, c.dxf.is_an_entity) for c in classes],
           [("LWPOLYLINE", "AcDbPolyline", "AutoCAD", 0, 0, 1)])
    if doc.dimstyles.has_entry("STANDARD"):
        expect("dimension style handle", doc.dimstyles.get("STANDARD").dxf.handle, "9D")
    else:
        problems.append("dimension style STANDARD missing")
    expect("block records", [(b.dxf.name, b.dxf.handle) for b in doc.block_records
                             if b.dxf.name.startswith("*")][:2],
           [("*MODEL_SPACE", "18"), ("*PAPER_SPACE", "15")])
    expect("model space entities", len(doc.modelspace()), 0)


if __name__ == "__main__":
    sys.exit(dxf_check.main(check, 2, "check_dxf_head.py FILE FONT ..."))
