#!/usr/bin/python3
"""Expected data and calculation sheets for long tables, typed from the sheets' layout.

Independent of the program: its own number formatting (half away from zero on the exact
binary value), its own page counting. The data set is the one long_data_set() builds in
sheet_data.h: the two must be changed together.

usage: make_long_sheets.py POINTS REPORT_DAYS OUT.prt OUT.tcl
"""
import struct
import sys
from decimal import Decimal, ROUND_HALF_UP


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def fixed(v, width, decimals):
    q = Decimal(v).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    if q == 0:
        q = abs(q)
    text = f"{q:.{decimals}f}"
    return text.rjust(width)


def exponent(v):  # "##.#^^^^"
    if v == 0:
        return " 0.0E+00"
    d = abs(Decimal(v))
    e = d.adjusted()
    m = (d.scaleb(-e)).quantize(Decimal('0.1'), rounding=ROUND_HALF_UP)
    if m >= 10:
        m = (m / 10).quantize(Decimal('0.1'), rounding=ROUND_HALF_UP)
        e += 1
    sign = '-' if v < 0 else ' '
    return f"{sign}{m}E{'-' if e < 0 else '+'}{abs(e):02d}"


CAPTIONS = [None, 5, 10, 20, 30, 45, 60, 90]
RHO = [12.5, 15, 20, 25, 30, 35, 40]
T = 7


def data_set(points, days):
    rows = {}
    for i in range(1, points + 1):
        if i % 50 == 17:
            rows[i] = None
            continue
        rows[i] = dict(depth=10 + 0.25 * (i - 1), bg=40.0, r=[10.0] + [RHO[(i + k) % 7] for k in range(1, T + 1)],
                       flow=(i % 13) * 1.5 - 4.5,
                       k=f32(((i % 9) + 1) * 1.123e-5 * (-1 if i % 11 == 0 else 1)))
    report = []
    for d in range(1, days + 1):
        report.append(dict(month=8, day=d, boring=d * 2.5, casing=d * 1.25,
                           after=999 if d % 3 == 0 else d * 0.5, before=999 if d % 4 == 0 else d * 0.75))
    return rows, report


def head(title, points, days):
    return [title, "",
            "・調　 査　 名：" + "長期地下水検層".ljust(31 - 7),
            "・孔　 番　 名：" + f"BH-{points}".ljust(31),
            "・堀　 進　 長：　 200.00 m",
            "・検層時 水位 ：GL-  3.50 m",
            "・測定初期深度：GL- 10.00 m",
            "・測定最終深度：GL-" + fixed(10 + 0.25 * (points - 1), 6, 2) + " m",
            "・測 定 点 数 ：　 " + str(points).rjust(3) + " 点",
            "・測定 時間数 ：　   7 回"]


def halves(points, count, limit):
    """Pairs of (left, right) indices, page by page: each page's right half starts as
    many indices after its left half as the page has lines."""
    pairs = []
    nxt, remaining = 1, points
    while remaining > 0:
        cap = limit - count if limit - count > 0 else limit - 1
        n = min(cap, (remaining + 1) // 2)
        pairs += [(nxt + j, nxt + n + j) for j in range(n)]
        count = limit
        nxt += 2 * n
        remaining -= 2 * n
    return pairs


def table(out, heading, rule, gap, entry, points, count, limit):
    for left, right in halves(points, count, limit):
        count += 1
        if count > limit:
            count = 2
            out += [heading, rule]
        out.append(entry(left) + gap + entry(right))
    out.append(rule)


def data_sheet(points, days):
    rows, report = data_set(points, days)
    out = head("☆　地下水検層／試錐日報　データシート　☆", points, days)
    out += ["・測 定 間 隔 ：　   0.25 m", "・塩ビ管 内 径：　   4.00cm", "・試錐日報日数：　 " + str(days).rjust(3) + " 日"]
    count, section = 12, 0
    if days:
        section += 1
        rule = "  " + "―" * 29
        out += ["", f"({section})試錐日報データ(GL-m)", "",
                "   月/ 日   堀進長  ｹｰｼﾝｸﾞ長  当日作業後水位  翌日作業前水位", rule]
        for r in report:
            line = f"  {r['month']:3d}/{r['day']:3d}  {fixed(r['boring'], 7, 2)}  {fixed(r['casing'], 7, 2)}     "
            line += (fixed(r['after'], 11, 2) if r['after'] != 999 else "    -------") + "     "
            line += (fixed(r['before'], 11, 2) if r['before'] != 999 else "    -------") + " "
            out.append(line)
        out.append(rule)
        count += 6 + days
    section += 1
    half = "   深度(m)  B.G.    0分" + "".join(f"{c:4d}分" for c in CAPTIONS[1:])
    rule = ("  " + "―" * 32) * 2
    out += ["", f"({section})地下水検層データ (単位：ｋΩ)", "", half + half, rule]

    def entry(i):
        r = rows.get(i)
        if r is None:
            return "    -----  -----" + " -----" * (T + 1)
        return fixed(r['depth'], 9, 2) + fixed(r['bg'], 7, 2) + "".join(fixed(x, 6, 2) for x in r['r'])

    table(out, half + half, rule, " ", entry, points, count + 5, 94)
    return out


def dilution(r0, r, rw):
    if r == 0 or rw == 0:
        return 0.0
    if r0 == rw:
        return 100.0
    s = f32(f32((1 - r0 / r) / (1 - r0 / rw)) * 100)
    return max(s, -15.0)


def calculation_sheet(points):
    rows, _ = data_set(points, 0)
    out = head("☆　地下水検層／希釈率／流量／透水係数　計算シート　☆", points, 0)
    out += ["・測 定 間 隔 ：　   0.25 m (流動区間長)", "・塩ビ管 内 径：　   4.00cm", "・動 水 勾 配 ：　   1.00 %",
            "", " (計算式)",
            "  希 釈 率 S = 100×(1 －ρ0 /ρ) / (1－ρ0 /ρw) ",
            "  流 　 量 Q = －Ｖ・log（ρ0(ρw -ρ) /ρ/(ρw -ρ0)）／ｔ ",
            "  透水係数 K = Q / A / i ",
            "       ここに、",
            "          ρ0 : 食塩水投入直後の比抵抗　（０分）",
            "          ρw : 流入地下水の比抵抗（バックグラウンド）",
            "          ρ  : t分（時間）後の孔内水の比抵抗 ",
            "          Ｖ  : 地下水流動区間、塩ビ管内の孔内水体積",
            "           t  : 食塩投入直後からの経過時間",
            "           D  : 塩ビ管の内径",
            "           L  : 流動区間長",
            "           A  : 通過断面(ここでは塩ビ管内径の最大鉛直断面とする)   A = D × L cm2",
            "           i  : 動水勾配 ",
            "", "", " (計算結果)",
            "  ・希 釈 率Ｓ (単位：％)  ・・・時間毎",
            "  ・流    量Ｑ（単位：cc/分） ＊ 結果全検層時間( t1、2、3･･ － 初期t0 )によって計算される流量の平均値である。",
            "  ・透水係数Ｋ（単位：cm/sec）", ""]
    half = "   深度(m)" + "".join(f"{c:4d}分" for c in CAPTIONS[1:]) + "　Ｑ　　　Ｋ　"
    rule = "  " + "―" * 33 + " " + "―" * 33
    out += [half + half, rule]

    def entry(i):
        r = rows.get(i)
        if r is None:
            return "    -----" + "  ----" * T + "  ---  " + " -------"
        s = "".join(fixed(dilution(r['r'][0], r['r'][k], r['bg']), 6, 1) for k in range(1, T + 1))
        return fixed(r['depth'], 9, 2) + s + fixed(r['flow'], 5, 1) + "  " + exponent(r['k'])

    table(out, half + half, rule, "", entry, points, 36, 94)
    return out


def write(lines, path):
    with open(path, 'wb') as f:
        for line in lines:
            f.write(line.encode('cp932') + b'\r\n')


if __name__ == '__main__':
    points, days = int(sys.argv[1]), int(sys.argv[2])
    write(data_sheet(points, days), sys.argv[3])
    write(calculation_sheet(points), sys.argv[4])
