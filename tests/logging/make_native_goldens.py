#!/usr/bin/python3
# Writes tests/fixtures/native_small.TVZ and native_large.TVZ: the native logging data
# files of the two sample data sets of native_file_test.cpp, typed out here line by line
# from the file's layout, independently of the C++ writer. Run once by hand; the output
# is committed. CP932 bytes, CR LF line ends.
import os
import struct
import sys
from decimal import Decimal, ROUND_HALF_UP


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def two_decimals(v):
    """A value in " ####.##": the exact binary value rounded half away from zero."""
    d = Decimal(v).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    if d == 0:
        d = Decimal("0.00")
    text = str(d)
    assert len(text) <= 7, text
    return " " + text.rjust(7)


def whole(n):
    return "  " + str(n).rjust(3)


def quoted(*items):
    return ",".join('"' + i + '"' for i in items)


def reading(j, k):
    return ((j * 37 + k * 101) % 15999 - 7999) / 8.0


CASES = {
    # name: header number texts typed from the plain number rule, captions, dates
    "small": dict(
        T=3, P=41, R=4,
        counts=(" 3", " 41", " 10", " 0", " .25"),
        report=(" 4", " 12.5"),
        form=" 2",
        captions=["10", "２０", "30分"],
        dates=[(8, 7), (8, 7), (0, 0), (12, 31)],
        overrides={(41, 1): f32(2.675), (41, 2): 2.125, (40, 3): -1.125, (39, 0): 0.0},
    ),
    "large": dict(
        T=7, P=600, R=10,
        counts=(" 7", " 600", " 149.75", " 0", " .25"),
        report=(" 10", " 150"),
        form=" 5",
        captions=["1", "2", "5", "10", "２０", "30", "60"],
        dates=[(k, 10 + k) for k in range(1, 11)],
        overrides={},
    ),
}


def golden(c):
    lines = [
        quoted("地下水調査,第1:2期"),
        quoted("BH-1", *c["counts"]),
        quoted(*c["report"], "山田/ 2.5/ 4/ 1/ 0/ 10/ 2"),
        quoted("株式会社テスト"),
        quoted("東京都 03-0000-0000"),
        quoted(" 1"),
        quoted(c["form"]),
        quoted("1998/ 8/ 7"),
    ]
    lines += [quoted("深度"), quoted("ＢＧ"), quoted("0")] + [quoted(t) for t in c["captions"]]
    P, T = c["P"], c["T"]
    for j in range(P, 0, -1):
        values = [(P - j) * 0.25, 50 + j * 0.5]
        values += [c["overrides"].get((j, k), reading(j, k)) for k in range(T + 1)]
        lines.append("".join(two_decimals(v) for v in values))
    for k in range(1, c["R"] + 1):
        month, day = c["dates"][k - 1]
        casing = k * 1.5
        boring = k * 2.5 + 0.125
        after = 999.0 if k == 2 else f32(k * f32(0.3))
        before = -0.5 * k
        lines.append(whole(month) + whole(day) + "".join("  " + two_decimals(v)[1:] for v in (casing, boring, after, before)))
    return "".join(l + "\r\n" for l in lines).encode("cp932")


def main():
    fixtures = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")
    for name, c in CASES.items():
        data = golden(c)
        with open(os.path.join(fixtures, "native_%s.TVZ" % name), "wb") as f:
            f.write(data)
        print(name, data.count(b"\r\n"), "lines", file=sys.stderr)


main()
