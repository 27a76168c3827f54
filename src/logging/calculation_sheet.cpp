#include "logging/calculation_sheet.h"

#include "logging/flow_calculation.h"

#include "logging/data_sheet.h"
#include "logging/sheet_layout.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "printing/printout_notice.h"
#include "printing/text_sheet_printing.h"

namespace logging {

namespace {

using platform::picture;

constexpr int short_limit = 124;  // depth points of the longest short-layout table

std::string minutes(const std::string& caption) {
    return platform::trim(picture("#####分", platform::val(caption)));
}

std::string flow_method_note(const LOGGING_DATA_SET& ds) {
    const std::string t0 = minutes(ds.TIME_CAPTIONS[0]);
    const std::string t1 = minutes(ds.TIME_CAPTIONS[1]);
    const std::string t2 = minutes(ds.TIME_CAPTIONS[2]);
    const std::string tail = "によって計算される流量の平均値である。";
    switch (ds.FLOW_METHOD) {
    case 1: return " ＊ 結果全検層時間( t1、2、3･･ － 初期t0 )" + tail;
    case 2: return "・・結果は" + t0 + "と" + t1 + "、および" + t1 + "と" + t2 + tail;
    case 3: return "・・結果は" + t0 + "と" + t1 + "、および" + t0 + "と" + t2 + tail;
    default: return "";
    }
}

const char* const formulas[] = {
    "",
    " (計算式)",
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
};

void write_results(platform::TextFile& file, const LOGGING_DATA_SET& ds, int times) {
    std::string half = "   深度(m)";
    for (int k = 1; k <= times; ++k) half += picture("####分", platform::val(ds.TIME_CAPTIONS[k]));
    half += "　Ｑ　　　Ｋ　";
    // From the fields' width: a time too wide for its field widens the heading line only.
    const int g = 66 - (24 + 6 * times);

    SheetTable table;
    table.points = ds.DEPTH_POINTS;
    table.short_limit = short_limit;
    table.gap = std::string(g > 0 ? static_cast<std::size_t>(g) : 0, ' ');
    table.heading = half + table.gap + half;
    table.rule = "  " + repeated("―", 33) + " " + repeated("―", 33);
    table.dash_entry = [times] { return "    -----" + repeated("  ----", times) + "  ---  " + " -------"; };
    table.entry = [&ds, times, &table](int i) {
        if (ds.DEPTHS[i] == 0 && ds.BG_VALUES[i] == 0) return table.dash_entry();
        std::string e = picture("  ####.##", ds.DEPTHS[i]);
        for (int k = 1; k <= times; ++k)
            e += picture("####.#", dilution_rate(ds.READINGS[i][0], ds.READINGS[i][k], ds.BG_VALUES[i]));
        e += picture("###.#  ", ds.FLOWS[i]);
        e += picture("##.#^^^^", ds.PERMEABILITIES[i]);
        return e;
    };

    file.print_line();
    file.print_line();
    file.print_line(" (計算結果)");
    file.print_line("  ・希 釈 率Ｓ (単位：％)  ・・・時間毎");
    file.print_line("  ・流    量Ｑ（単位：cc/分）" + flow_method_note(ds));
    file.print_line("  ・透水係数Ｋ（単位：cm/sec）");
    file.print_line();
    file.print_line(table.heading);
    file.print_line(table.rule);
    table.count = 36;  // the head counts one line short, then nine lines to here
    write_sheet_table(file, table);
}

}  // namespace

void K_PRNOT2(const std::string& folder, const LOGGING_DATA_SET& ds) {
    platform::TextFile file = open_sheet(folder + ds.FILE_NAME + CALCULATION_SHEET_EXTENSION,
                                         "☆　地下水検層／希釈率／流量／透水係数　計算シート　☆", ds);
    file.print_line(picture("・測 定 間 隔 ：　 ###.## m (流動区間長)", ds.DEPTH_PITCH));
    file.print_line(picture("・塩ビ管 内 径：　 ###.##cm", ds.PIPE_DIAMETER));
    file.print_line(picture("・動 水 勾 配 ：　 ###.## %", ds.HYDRAULIC_GRADIENT));
    for (const char* line : formulas) file.print_line(line);
    // The columns are the times the calculation used.
    if (ds.TIME_CAPTION_COUNT > 0) write_results(file, ds, ds.TIME_CAPTION_COUNT);
    file.complete();
}

void TAV_PRN(const std::string& folder, const std::string& name) {
    // The files as the sheet writers named them.
    printing::announce_printout(
        printing::PRINTER_OUT0(folder, name + DATA_SHEET_EXTENSION, "地下水検層測定値", "", 7), 22);
    printing::announce_printout(
        printing::PRINTER_OUT0(folder, name + CALCULATION_SHEET_EXTENSION, "検層  計算結果", "", 7));
}

}  // namespace logging
