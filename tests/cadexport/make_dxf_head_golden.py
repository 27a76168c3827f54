#!/usr/bin/python3
# Writes tests/fixtures/dxf_head.golden: the 1684 fixed head lines of a DXF drawing
# file with the default text-style font, typed out here row by row from the drawing
# format's tables, independently of the C++ writer. Run once by hand; the output is
# committed. CP932 bytes, CR LF line ends.
import hashlib
import os
import sys

FONT = "MS Mincho.ttf"


def code(c):
    return "%3d" % c


def int16(n):
    return "%6d" % n


# Header variables of lines 5..572: name, then "code value" items; an integer value is
# a bare number, a text is quoted, (empty) is an empty value line.
FIRST_VARIABLES = r'''
$ACADVER | 1 "AC1014"
$ACADMAINTVER | 70 0
$DWGCODEPAGE | 3 "ANSI_932"
$INSBASE | 10 "0.0", 20 "0.0", 30 "0.0"
$EXTMIN | 10 "-99.172933", 20 "54.770134", 30 "0.0"
$EXTMAX | 10 "192.267391", 20 "260.150612", 30 "0.0"
$LIMMIN | 10 "0.0", 20 "0.0"
$LIMMAX | 10 "12.0", 20 "9.0"
$ORTHOMODE | 70 0
$REGENMODE | 70 1
$FILLMODE | 70 1
$QTEXTMODE | 70 0
$MIRRTEXT | 70 1
$DRAGMODE | 70 2
$LTSCALE | 40 "1.0"
$OSMODE | 70 0
$ATTMODE | 70 1
$TEXTSIZE | 40 "0.2"
$TRACEWID | 40 "0.05"
$TEXTSTYLE | 7 "STANDARD"
$CLAYER | 8 "0"
$CELTYPE | 6 "CONTINUOUS"
$CECOLOR | 62 256
$CELTSCALE | 40 "1.0"
$DELOBJ | 70 1
$DISPSILH | 70 0
$DIMSCALE | 40 "1.0"
$DIMASZ | 40 "0.18"
$DIMEXO | 40 "0.0625"
$DIMDLI | 40 "0.38"
$DIMRND | 40 "0.0"
$DIMDLE | 40 "0.0"
$DIMEXE | 40 "0.18"
$DIMTP | 40 "0.0"
$DIMTM | 40 "0.0"
$DIMTXT | 40 "0.18"
$DIMCEN | 40 "0.09"
$DIMTSZ | 40 "0.0"
$DIMTOL | 70 0
$DIMLIM | 70 0
$DIMTIH | 70 1
$DIMTOH | 70 1
$DIMSE1 | 70 0
$DIMSE2 | 70 0
$DIMTAD | 70 0
$DIMZIN | 70 0
$DIMBLK | 1 (empty)
$DIMASO | 70 1
$DIMSHO | 70 1
$DIMPOST | 1 (empty)
$DIMAPOST | 1 (empty)
$DIMALT | 70 0
$DIMALTD | 70 2
$DIMALTF | 40 "25.4"
$DIMLFAC | 40 "1.0"
$DIMTOFL | 70 0
$DIMTVP | 40 "0.0"
$DIMTIX | 70 0
$DIMSOXD | 70 0
$DIMSAH | 70 0
$DIMBLK1 | 1 (empty)
$DIMBLK2 | 1 (empty)
$DIMSTYLE | 2 "STANDARD"
$DIMCLRD | 70 0
$DIMCLRE | 70 0
$DIMCLRT | 70 0
$DIMTFAC | 40 "1.0"
$DIMGAP | 40 "0.09"
$DIMJUST | 70 0
$DIMSD1 | 70 0
$DIMSD2 | 70 0
$DIMTOLJ | 70 1
$DIMTZIN | 70 0
$DIMALTZ | 70 0
$DIMALTTZ | 70 0
$DIMFIT | 70 3
$DIMUPT | 70 0
$DIMUNIT | 70 2
$DIMDEC | 70 4
$DIMTDEC | 70 4
$DIMALTU | 70 2
$DIMALTTD | 70 2
$DIMTXSTY | 7 "STANDARD"
$DIMAUNIT | 70 0
$LUNITS | 70 2
$LUPREC | 70 4
$SKETCHINC | 40 "0.1"
$FILLETRAD | 40 "0.0"
$AUNITS | 70 0
$AUPREC | 70 0
$MENU | 1 "acad"
$ELEVATION | 40 "0.0"
$PELEVATION | 40 "0.0"
$THICKNESS | 40 "0.0"
$LIMCHECK | 70 0
$BLIPMODE | 70 0
$CHAMFERA | 40 "0.0"
$CHAMFERB | 40 "0.0"
$CHAMFERC | 40 "0.0"
$CHAMFERD | 40 "0.0"
$SKPOLY | 70 0
$TDCREATE | 40 "0.0000000000"
$TDUPDATE | 40 "0.0000000000"
$TDINDWG | 40 "0.0000000000"
$TDUSRTIMER | 40 "0.0000000000"
$USRTIMER | 70 1
$ANGBASE | 50 "0.0"
$ANGDIR | 70 0
$PDMODE | 70 0
$PDSIZE | 40 "0.0"
$PLINEWID | 40 "0.0"
$COORDS | 70 1
$SPLFRAME | 70 0
$SPLINETYPE | 70 6
$SPLINESEGS | 70 8
$ATTDIA | 70 0
$ATTREQ | 70 1
$HANDLING | 70 1
$HANDSEED | 5 "A7"
$SURFTAB1 | 70 6
$SURFTAB2 | 70 6
$SURFTYPE | 70 6
$SURFU | 70 6
$SURFV | 70 6
$UCSNAME | 2 (empty)
$UCSORG | 10 "0.0", 20 "0.0", 30 "0.0"
$UCSXDIR | 10 "1.0", 20 "0.0", 30 "0.0"
$UCSYDIR | 10 "0.0", 20 "1.0", 30 "0.0"
$PUCSNAME | 2 (empty)
$PUCSORG | 10 "0.0", 20 "0.0", 30 "0.0"
$PUCSXDIR | 10 "1.0", 20 "0.0", 30 "0.0"
$PUCSYDIR | 10 "0.0", 20 "1.0", 30 "0.0"
'''


def first_variables():
    out = ["  0", "SECTION", "  2", "HEADER"]
    rows = [r for r in FIRST_VARIABLES.strip().split("\n")]
    assert len(rows) == 132
    for row in rows:
        name, values = [s.strip() for s in row.split("|")]
        out += ["  9", name]
        for item in values.split(", "):
            c, v = item.split(" ", 1)
            out.append(code(int(c)))
            if v == "(empty)":
                out.append("")
            elif v.startswith('"'):
                out.append(v[1:-1])
            else:
                out.append(int16(int(v)))
    return out


# Lines 573..718, exactly as quoted.
LAST_VARIABLES = [
    ("$USERI1", [(" 70", "     0")]),
    ("$USERI2", [(" 70", "     0")]),
    ("$USERI3", [(" 70", "     0")]),
    ("$USERI4", [(" 70", "     0")]),
    ("$USERI5", [(" 70", "     0")]),
    ("$USERR1", [(" 40", "0.0")]),
    ("$USERR2", [(" 40", "0.0")]),
    ("$USERR3", [(" 40", "0.0")]),
    ("$USERR4", [(" 40", "0.0")]),
    ("$USERR5", [(" 40", "0.0")]),
    ("$WORLDVIEW", [(" 70", "     1")]),
    ("$SHADEDGE", [(" 70", "     3")]),
    ("$SHADEDIF", [(" 70", "    70")]),
    ("$TILEMODE", [(" 70", "     1")]),
    ("$MAXACTVP", [(" 70", "    48")]),
    ("$PINSBASE", [(" 10", "0.0"), (" 20", "0.0"), (" 30", "0.0")]),
    ("$PLIMCHECK", [(" 70", "     0")]),
    ("$PEXTMIN", [(" 10", "1.000000E+20"), (" 20", "1.000000E+20"), (" 30", "1.000000E+20")]),
    ("$PEXTMAX", [(" 10", "-1.000000E+20"), (" 20", "-1.000000E+20"), (" 30", "-1.000000E+20")]),
    ("$PLIMMIN", [(" 10", "0.0"), (" 20", "0.0")]),
    ("$PLIMMAX", [(" 10", "12.0"), (" 20", "9.0")]),
    ("$UNITMODE", [(" 70", "     0")]),
    ("$VISRETAIN", [(" 70", "     1")]),
    ("$PLINEGEN", [(" 70", "     0")]),
    ("$PSLTSCALE", [(" 70", "     1")]),
    ("$TREEDEPTH", [(" 70", "  3020")]),
    ("$PICKSTYLE", [(" 70", "     1")]),
    ("$CMLSTYLE", [("  2", "STANDARD")]),
    ("$CMLJUST", [(" 70", "     0")]),
    ("$CMLSCALE", [(" 40", "1.0")]),
    ("$PROXYGRAPHICS", [(" 70", "     1")]),
    ("$MEASUREMENT", [(" 70", "     0")]),
]

CLASSES = [
    ("  0", "SECTION"), ("  2", "CLASSES"), ("  0", "CLASS"), ("  1", "LWPOLYLINE"),
    ("  2", "AcDbPolyline"), ("  3", "AutoCAD"), (" 90", "        0"), ("280", "     0"),
    ("281", "     1"), ("  0", "ENDSEC"),
]

VPORT = [
    ("  0", "SECTION"), ("  2", "TABLES"),
    ("  0", "TABLE"), ("  2", "VPORT"), ("  5", "8"), ("100", "AcDbSymbolTable"), (" 70", "     2"),
    ("  0", "VPORT"), ("  5", "A6"), ("100", "AcDbSymbolTableRecord"),
    ("100", "AcDbViewportTableRecord"), ("  2", "*ACTIVE"), (" 70", "     0"),
    (" 10", "0.0"), (" 20", "0.0"), (" 11", "1.0"), (" 21", "1.0"),
    (" 12", "96.133696"), (" 22", "130.075306"), (" 13", "0.0"), (" 23", "0.0"),
    (" 14", "1.0"), (" 24", "1.0"), (" 15", "0.0"), (" 25", "0.0"),
    (" 16", "0.0"), (" 26", "0.0"), (" 36", "1.0"), (" 17", "0.0"), (" 27", "0.0"), (" 37", "0.0"),
    (" 40", "264.486456"), (" 41", "1.841226"), (" 42", "50.0"), (" 43", "0.0"), (" 44", "0.0"),
    (" 50", "0.0"), (" 51", "0.0"),
    (" 71", "     0"), (" 72", "   100"), (" 73", "     1"), (" 74", "     1"),
    (" 75", "     0"), (" 76", "     0"), (" 77", "     0"), (" 78", "     0"),
    ("  0", "ENDTAB"),
]

SOLID = "\u5b9f\u7dda"  # the Japanese word for a solid line

LINE_TYPES = [
    ("BYBLOCK", "12", "", "     0", "0.0", []),
    ("BYLAYER", "13", "", "     0", "0.0", []),
    ("CONTINUOUS", "14", SOLID, "     0", "0.0", []),
    ("DASHED1", "1F", "--  --  --  --  --  --  --  --  ", "     2", "2.5", ["1.25", "-1.25"]),
    ("DASHED2", "20", "----    ----    ----    ----    ", "     2", "5.0", ["2.5", "-2.5"]),
    ("DASHED3", "21", "------  ------  ------  ------  ", "     2", "5.0", ["3.75", "-1.25"]),
    ("CENTER1", "22", "----- - ----- - ----- - ----- - ", "     4", "10.0",
     ["6.25", "-1.25", "1.25", "-1.25"]),
    ("CENTER2", "23", "----------  --  ----------  --  ", "     4", "20.0",
     ["12.5", "-2.5", "2.5", "-2.5"]),
    ("PHANTOM1", "24", "--- - - --- - - --- - - --- - - ", "     6", "10.0",
     ["3.75", "-1.25", "1.25", "-1.25", "1.25", "-1.25"]),
    ("PHANTOM2", "25", "--------  -  -  --------  -  -  ", "     6", "20.0",
     ["10.0", "-2.5", "1.25", "-2.5", "1.25", "-2.5"]),
    ("DOT", "26", "-   -   -   -   -   -   -   -   ", "     2", "2.5", ["0.625", "-1.875"]),
]


def pairs(ps):
    out = []
    for c, v in ps:
        out += [c, v]
    return out


def table_head(name, handle, count):
    return pairs([("  0", "TABLE"), ("  2", name), ("  5", handle),
                  ("100", "AcDbSymbolTable"), (" 70", int16(count))])


def line_types():
    out = table_head("LTYPE", "5", 9)
    for name, handle, desc, count, total, elements in LINE_TYPES:
        out += pairs([("  0", "LTYPE"), ("  5", handle), ("100", "AcDbSymbolTableRecord"),
                      ("100", "AcDbLinetypeTableRecord"), ("  2", name), (" 70", "     0"),
                      ("  3", desc), (" 72", "    65"), (" 73", count), (" 40", total)])
        for e in elements:
            out += pairs([(" 49", e), (" 74", "     0")])
    out += pairs([("  0", "ENDTAB")])
    return out


LAYERS = [("0", "E", 7), ("LAY00", "27", 7), ("LAY01", "28", 5), ("LAY02", "29", 3),
          ("LAY03", "2A", 4), ("LAY04", "2B", 1), ("LAY05", "2C", 6), ("LAY06", "2D", 2),
          ("LAY07", "2E", 7), ("LAY08", "2F", 7)]


def groups(gs):
    # Integers given as numbers become six-wide value lines.
    out = []
    for c, v in gs:
        out.append(code(c))
        out.append(int16(v) if isinstance(v, int) else v)
    return out


def layers_and_style(font):
    out = table_head("LAYER", "2", 10)
    for name, handle, colour in LAYERS:
        out += groups([(0, "LAYER"), (5, handle), (100, "AcDbSymbolTableRecord"),
                       (100, "AcDbLayerTableRecord"), (2, name), (70, 0), (62, colour),
                       (6, "CONTINUOUS")])
    out += groups([(0, "ENDTAB")])
    out += table_head("STYLE", "3", 1)
    out += groups([(0, "STYLE"), (5, "F"), (100, "AcDbSymbolTableRecord"),
                   (100, "AcDbTextStyleTableRecord"), (2, "STANDARD"), (70, 0), (40, "0.0"),
                   (41, "1.0"), (50, "0.0"), (71, 0), (42, "0.0"), (3, font), (4, "BIGFONT")])
    out += groups([(0, "ENDTAB")])
    return out


DIMSTYLE = [
    (0, "DIMSTYLE"), (105, "9D"), (100, "AcDbSymbolTableRecord"), (100, "AcDbDimStyleTableRecord"),
    (2, "STANDARD"), (70, 0), (3, ""), (4, ""), (5, ""), (6, ""), (7, ""),
    (40, "1.0"), (41, "0.18"), (42, "0.0625"), (43, "0.38"), (44, "0.18"), (45, "0.0"),
    (46, "0.0"), (47, "0.0"), (48, "0.0"), (140, "0.18"), (141, "0.09"), (142, "0.0"),
    (143, "25.4"), (144, "1.0"), (145, "0.0"), (146, "1.0"), (147, "0.09"),
    (71, 0), (72, 0), (73, 1), (74, 1), (75, 0), (76, 0), (77, 0), (78, 0),
    (170, 0), (171, 2), (172, 0), (173, 0), (174, 0), (175, 0), (176, 0), (177, 0), (178, 0),
    (270, 2), (271, 4), (272, 4), (273, 2), (274, 2), (340, "F"), (275, 0),
    (280, 0), (281, 0), (282, 0), (283, 1), (284, 0), (285, 0), (286, 0), (287, 3), (288, 0),
]


def other_tables():
    out = table_head("VIEW", "6", 0) + groups([(0, "ENDTAB")])
    out += table_head("UCS", "7", 0) + groups([(0, "ENDTAB")])
    out += table_head("APPID", "9", 1)
    out += groups([(0, "APPID"), (5, "10"), (100, "AcDbSymbolTableRecord"),
                   (100, "AcDbRegAppTableRecord"), (2, "ACAD"), (70, 0), (0, "ENDTAB")])
    out += table_head("DIMSTYLE", "A", 1) + groups(DIMSTYLE) + groups([(0, "ENDTAB")])
    out += table_head("BLOCK_RECORD", "1", 0)
    for name, handle in [("*MODEL_SPACE", "18"), ("*PAPER_SPACE", "15")]:
        out += groups([(0, "BLOCK_RECORD"), (5, handle), (100, "AcDbSymbolTableRecord"),
                       (100, "AcDbBlockTableRecord"), (2, name)])
    out += groups([(0, "ENDTAB"), (0, "ENDSEC")])
    return out


def blocks():
    out = groups([(0, "SECTION"), (2, "BLOCKS")])
    for name, handle, end_handle, paper in [("*MODEL_SPACE", "19", "1A", False),
                                            ("*PAPER_SPACE", "16", "17", True)]:
        flag = [(67, 1)] if paper else []
        out += groups([(0, "BLOCK"), (5, handle), (100, "AcDbEntity")] + flag +
                      [(8, "0"), (100, "AcDbBlockBegin"), (2, name), (70, 0), (10, "0.0"),
                       (20, "0.0"), (30, "0.0"), (3, name), (1, "")])
        out += groups([(0, "ENDBLK"), (5, end_handle), (100, "AcDbEntity")] + flag +
                      [(8, "0"), (100, "AcDbBlockEnd")])
    out += groups([(0, "ENDSEC"), (0, "SECTION"), (2, "ENTITIES")])
    return out


def head(font):
    lines = first_variables()
    assert len(lines) == 572
    for name, ps in LAST_VARIABLES:
        lines += ["  9", name] + pairs(ps)
    lines += ["  0", "ENDSEC"]
    assert len(lines) == 718
    lines += pairs(CLASSES)
    assert len(lines) == 738
    lines += pairs(VPORT)
    assert len(lines) == 832
    lines += line_types()
    assert len(lines) == 1176
    lines += layers_and_style(font)
    assert len(lines) == 1386
    lines += other_tables()
    assert len(lines) == 1602
    lines += blocks()
    assert len(lines) == 1684
    return b"".join(line.encode("cp932") + b"\r\n" for line in lines)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "fixtures", "dxf_head.golden")
    data = head(FONT)
    with open(out, "wb") as f:
        f.write(data)
    for font in ["MS Mincho.ttf", "MS Gothic.ttf", "TXT"]:
        d = head(font)
        print(font, len(d), hashlib.sha256(d).hexdigest())
    sys.exit(0)
