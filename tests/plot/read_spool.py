#!/usr/bin/python3
# Reads a graph spool file with Python's csv module and prints each record on one line:
# kind, the four reals, radius/colour/size/height, the text and style/weight.
# Exits 1 when the header or a record's field counts are wrong.
import csv
import sys


def main(path):
    with open(path, newline="", encoding="cp932") as f:
        rows = list(csv.reader(f))
    if rows[0] != [" ***  temporay  graph  file *** "]:
        print("bad header", rows[0])
        return 1
    rows = rows[1:]
    if len(rows) % 5:
        print("records of five lines expected, got", len(rows), "lines")
        return 1
    for k in range(0, len(rows), 5):
        kind, coords, line3, text, line5 = rows[k:k + 5]
        if [len(kind), len(coords), len(line3), len(text), len(line5)] != [1, 4, 4, 1, 2]:
            print("bad field counts in record", k // 5 + 1, rows[k:k + 5])
            return 1
        reals = ",".join(str(float(v)) for v in coords)
        third = "%s,%d,%s,%s" % (float(line3[0]), int(line3[1]), float(line3[2]), float(line3[3]))
        print(kind[0], reals, third, repr(text[0]), "%d,%s" % (int(line5[0]), float(line5[1])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
