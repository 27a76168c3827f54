#include "logging/header_screen.h"

#include <cmath>

#include "logging/data_files.h"
#include "platform/cp932.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "toolkit/file_lookup.h"
#include "toolkit/form_controllers.h"
#include "toolkit/form_screen.h"

namespace logging {

namespace {

constexpr const char* title = "Ｖｅｌｍｏ / 地下水検層＋試錐日報 / 入力形式の選択";

enum Item {
    file_name = 1, borehole, survey, measurer, company, company_info, logging_date, gradient, drilled, water_level,
    first_depth, last_depth, time_count, depth_points, report_days, pipe, plot_top, plot_bottom, colour_mode,
    output_form, output_method, flow_method
};

struct ItemLayout {
    const char* label;
    const char* pattern;  // the option list of a choice item
    int column, row;
    const char* help1;
    const char* help2;
    const char* help3;  // nullptr: the drive line
};

const ItemLayout layout[] = {
    {},
    {"ファイル名", FILE_NAME_PICTURE.data(), 5, 3, "　ファイル名を 入力 ／ 修正 してください。", "", nullptr},
    {"ボーリング孔名", "  &          &", 40, 3, "　ボーリング孔名を 入力 ／ 修正 してください。", "", nullptr},
    {"調  査  名", "  &                                            & ", 5, 4, "　調査名を 入力 ／ 修正 してください。", "",
     nullptr},
    {"測定者名", "  &              & ", 5, 5, "　測定者名を 入力 ／ 修正 してください。", "", nullptr},
    {"会社名", "  &                                            & ", 5, 6,
     "　会社名（上段）を 入力 ／ 修正 してください。", "", nullptr},
    {"会社情報", "  &                                            & ", 5, 7,
     "　会社情報（下段）を入力 / 修正 してください。", "　ex)　住所、電話番号、E-MAILアドレス　等々", nullptr},
    {"検層日", " &         & ", 5, 8, "　検層日を 入力 ／ 修正 してください。", "　ex)  1998/ 8/ 7", nullptr},
    {"動水勾配", " ####.## ", 40, 8, "　透水係数を計算します。動水勾配を入力して下さい。",
     "　通常、水位の勾配を >0 で入力して下さい。 単位：％", nullptr},
    {"堀進長", " ####.## ", 5, 9, "　掘深長（ｍ）を 入力 ／ 修正 してください。", "", nullptr},
    {"検層時水位", " ####.## ", 40, 9, "　検層時水位（GL-ｍ）を 入力 ／ 修正 してください。", "", nullptr},
    {"入力初期深度", " ####.## ", 5, 10, "　測定深度の初期深度（GL-ｍ）を 入力 ／ 修正 してください。",
     "　一般に 最も孔口に近い深度を入力のこと。", nullptr},
    {"入力最終深度", " ####.## ", 40, 10, "　測定深度の最終深度（GL-ｍ）を 入力 ／ 修正 してください。",
     "　一般に 最も孔底の測定深度を入力のこと。", nullptr},
    {"測定時間数", "  ###### ", 5, 11, "　測定時間数を 入力 ／ 修正 してください。(２～７)",
     "　ＢＧ(ﾊﾞｯｸｸﾞﾗｳﾝﾄﾞ)と０分を除く検層の時間数を入力します。",
     "  ex) 5分 15分 30分 60分 で測定された場合 「4」とします。"},
    {"測定点数", "  ###### ", 40, 11, "　検層の 深度方向 測定点数を 入力／修正 してください。", "", nullptr},
    {"試錐日報日数", "  ###### ", 5, 12, "　試錐日報の日付数を 入力 ／ 修正 してください。",
     "  ex) 7/1　7/3　7/5　の３日の場合「3」とします。", "  最大10日まで。"},
    {"塩ビ管内径", "  ###.## ", 40, 12, "　塩ビ管の内径を入力して下さい。単位：ｃｍ", "　通常はＶＰ４０で　内径＝4cm",
     nullptr},
    {"図化上部", " ####.## ", 5, 13, "　図化上部深度（ｍ）を 入力 ／ 修正 してください。", "　デフォルトは「０ｍ」 ",
     nullptr},
    {"図化下部", " ####.## ", 40, 13, "　図化下部深度（ｍ）を 入力 ／ 修正 してください。",
     "　デフォルトは堀進長と同じ", nullptr},
    {"出力色調", " ①カラー $ ②モノクロ $", 5, 14, "　画像出力をカラーとモノクロから選択して下さい。", "", nullptr},
    {"出力形式", " 1:all $ 2:希釈型 $ 3:対数型 $ 4:日報のみ $ 5:従来型 $", 5, 15,
     "① 堀進時孔内水位＋希釈型地下水検層＋流量", "② 堀進時孔内水位＋希釈型地下水検層",
     "③ 堀進時孔内水位＋対数型地下水検層  ④ 試錐日報のみ"},
    {"出力方法", " 画面 $ ﾌﾟﾘﾝﾀｰ $ DXF $ XDF $", 5, 16, "　PRINTER ： プリンターへ出力",
     "　XDF     ： イッツCAD へのファイル化", "　DXF     ： AUTOCAD   へのファイル化"},
    {"流量計算方法", " 1:検層時間考慮 $ 2: t0-t1 & t1-t2 $ 3: t0-t1 & t0-t2$", 5, 17,
     " 1 : 全部の検層時間を考慮して流量計算する。", " 2 : 初期の２つの検層時間( t0-t1 /t1-t2 )を考慮し計算。",
     " 3 : 初期の２つの検層時間( t0-t1 /t0-t2 )を考慮し計算。"},
};

constexpr int item_count = flow_method;
constexpr int field_offset = 16;

const char* const methods[] = {"", "CONS:", "PRINTER", "DXF", "XDF"};

// The field behind item k, const with a const data set.
template <class DataSet>
auto* single_field(DataSet& ds, int k) {
    using Field = decltype(&ds.PLOT_TOP);
    switch (k) {
        case gradient: return &ds.HYDRAULIC_GRADIENT;
        case drilled: return &ds.DRILLED_LENGTH;
        case water_level: return &ds.LOGGING_WATER_LEVEL;
        case first_depth: return &ds.FIRST_DEPTH;
        case last_depth: return &ds.LAST_DEPTH;
        case pipe: return &ds.PIPE_DIAMETER;
        case plot_top: return &ds.PLOT_TOP;
        case plot_bottom: return &ds.PLOT_BOTTOM;
        default: return Field{};
    }
}

template <class DataSet>
auto* count_field(DataSet& ds, int k) {
    using Field = decltype(&ds.TIME_COUNT);
    switch (k) {
        case time_count: return &ds.TIME_COUNT;
        case depth_points: return &ds.DEPTH_POINTS;
        case report_days: return &ds.REPORT_DAYS;
        default: return Field{};
    }
}

template <class DataSet>
auto* text_field(DataSet& ds, int k) {
    using Field = decltype(&ds.FILE_NAME);
    switch (k) {
        case file_name: return &ds.FILE_NAME;
        case borehole: return &ds.BOREHOLE_NAME;
        case survey: return &ds.SURVEY_NAME;
        case measurer: return &ds.MEASURER_NAME;
        case company: return &ds.COMPANY_NAME;
        case company_info: return &ds.COMPANY_INFO;
        case logging_date: return &ds.LOGGING_DATE;
        default: return Field{};
    }
}

// The longest text the line editor keeps in an item's field.
std::size_t longest_text(int k) { return std::string(layout[k].pattern).size() - 1; }

std::string refusal(const std::string& text) { return text + " <hit anykey!!>"; }

}  // namespace

float header_pitch(float first, float last, int points) {
    const float r = std::fabs(first - last) / static_cast<float>(points);
    constexpr double slack = 1e-6;
    if (r > 0.25 + slack && r <= 0.5 + slack) return 0.5f;
    if (r > 0.5 + slack && r <= 0.75 + slack) return 0.75f;
    if (r > 0.75 + slack && r <= 1 + slack) return 1.0f;
    return 0.25f;
}

toolkit::FORM_ITEMS header_form(const LOGGING_DATA_SET& ds, const std::string& folder,
                                std::vector<std::vector<std::string>>& refusals) {
    std::string drive;
    toolkit::F_DRVGET(folder, drive);
    const std::string drive_line = "  DRIVE << " + drive + " >>";

    const bool stored = !ds.FILE_NAME.empty();
    toolkit::FORM_ITEMS form;
    for (int k = 1; k <= item_count; ++k) {
        const ItemLayout& l = layout[k];
        std::vector<std::string> help = {l.help1, l.help2, l.help3 ? l.help3 : drive_line};
        if (k >= colour_mode) {
            form.add_choice(l.label, l.pattern, 0, l.column, l.row, l.column + field_offset, l.row, help);
            continue;
        }
        std::string text;
        if (const std::string* t = text_field(ds, k)) {
            text = *t;
        } else if (const int* n = count_field(ds, k)) {
            if (stored) text = platform::integer_text(*n);
        } else if (const float* v = single_field(ds, k); k == gradient || k == pipe || stored) {
            if (const auto exact = toolkit::exact_number_text(*v, longest_text(k))) {
                text = *exact;
            } else {
                text = toolkit::nearest_number_text(*v, longest_text(k));
                std::string label = l.label;
                refusals.push_back({label + "の値" + platform::single_text(*v) + " は欄に収まりません。",
                                    refusal("近い値" + text + " を表示します")});
            }
        }
        form.add_line(l.label, l.pattern, text, l.column, l.row, l.column + field_offset, l.row, help);
    }
    form.choices[colour_mode] = stored ? ds.COLOUR_MODE : 1;
    form.choices[output_form] = stored ? ds.OUTPUT_FORM : 1;
    form.choices[flow_method] = stored ? ds.FLOW_METHOD : 2;
    int method = 1;
    for (int m = 2; m <= 4; ++m)
        if (ds.OUTPUT_METHOD == methods[m]) method = m;
    form.choices[output_method] = method;
    return form;
}

std::vector<std::string> write_back_header(const toolkit::FORM_ITEMS& form, LOGGING_DATA_SET& ds) {
    std::vector<std::string> refused;
    for (int k = 1; k <= item_count; ++k) {
        const std::string& text = form.values[static_cast<std::size_t>(k)];
        bool in_range = true;
        if (std::string* t = text_field(ds, k)) {
            *t = k == file_name ? platform::trim(text) : text;
        } else if (int* n = count_field(ds, k)) {
            const std::optional<int> read = platform::try_val_integer(text);
            in_range = read.has_value();
            if (read) *n = *read;
        } else if (float* v = single_field(ds, k)) {
            const std::optional<float> read = platform::try_val_single(text);
            in_range = read.has_value();
            if (read) *v = *read;
        }
        if (!in_range && refused.empty()) refused = {refusal(std::string(layout[k].label) + "の数値が範囲外です")};
    }
    ds.COLOUR_MODE = form.choices[colour_mode];
    ds.OUTPUT_FORM = form.choices[output_form];
    ds.FLOW_METHOD = form.choices[flow_method];
    const int method = form.choices[output_method];
    ds.OUTPUT_METHOD = methods[method >= 1 && method <= 4 ? method : 1];
    return refused;
}

std::vector<std::string> check_header(const LOGGING_DATA_SET& ds) {
    const bool daily_only = ds.OUTPUT_FORM == 4;
    if (ds.REPORT_DAYS > MAX_REPORT_DAYS) return {refusal("試錐日報の日数が 10日を超えています")};
    if (ds.LAST_DEPTH == ds.FIRST_DEPTH && !daily_only) return {refusal("検層の測定深度が不正です")};
    if (ds.DRILLED_LENGTH <= 0) return {refusal("掘削深度が不正です")};
    if (ds.PLOT_TOP < 0) return {refusal("図化上部深度が不正です")};
    if (ds.PLOT_BOTTOM > ds.DRILLED_LENGTH || ds.PLOT_BOTTOM < ds.PLOT_TOP)
        return {"図化下部深度が堀進長を超えています。", "もしくは　図化上部深度　が　図化下部深度　を超えています。",
                refusal("不正です")};
    if (ds.HYDRAULIC_GRADIENT <= 0) return {refusal("動水勾配が不正です")};
    if (ds.PIPE_DIAMETER <= 0) return {refusal("塩ビ管内径が不正です")};
    if (ds.TIME_COUNT > MAX_TIME_INDEX || ds.TIME_COUNT < 2) return {refusal("測定時間数が不正です")};
    if (ds.DEPTH_POINTS <= 0 && !daily_only) return {refusal("深度 の 測定点数が不正です")};
    if (ds.FILE_NAME.empty()) return {refusal("ファイル名 がありません")};

    // The resistivity screen holds 600 rows: the count the run will use must fit them.
    const float pitch = daily_only ? ds.DEPTH_PITCH : header_pitch(ds.FIRST_DEPTH, ds.LAST_DEPTH, ds.DEPTH_POINTS);
    if (!(pitch > 0)) return {refusal("深度のピッチが不正です")};
    if (depth_point_count(ds.FIRST_DEPTH, ds.LAST_DEPTH, pitch) > MAX_SCREEN_DEPTHS)
        return {refusal("深度 の 測定点数が 600 を超えています")};

    // Names become file names and stored fields: nothing that breaks a path or a record.
    if (!platform::is_plain_file_name(ds.FILE_NAME)) return {refusal("ファイル名に使えない文字があります")};
    const struct { const std::string& text; const char* name; } texts[] = {
        {ds.BOREHOLE_NAME, "ボーリング孔名"}, {ds.SURVEY_NAME, "調査名"},     {ds.MEASURER_NAME, "測定者名"},
        {ds.COMPANY_NAME, "会社名"},          {ds.COMPANY_INFO, "会社情報"}, {ds.LOGGING_DATE, "検層日"},
    };
    for (const auto& t : texts)
        if (t.text.find('"') != std::string::npos) return {refusal(std::string(t.name) + "に「\"」は使えません")};
    // The measurer name travels in the "/"-joined settings.
    if (ds.MEASURER_NAME.find('/') != std::string::npos) return {refusal("測定者名に「/」は使えません")};
    return {};
}

void TAVRIN_INPUT1(const std::string& folder, LOGGING_DATA_SET& ds, std::string& key) {
    auto& s = platform::screen();
    s.cls();
    s.color(7);
    std::vector<std::vector<std::string>> inexact;
    toolkit::FORM_ITEMS form = header_form(ds, folder, inexact);
    for (const auto& lines : inexact) toolkit::refuse(lines);
    key = toolkit::run_input_screen(
        [&](std::string& k) {
            s.cls();
            toolkit::INP_SLM3(form, toolkit::page_exit_flags(), 6, title, toolkit::page_captions(), k);
        },
        [&](const std::string&) {
            std::vector<std::string> refused = write_back_header(form, ds);
            if (refused.empty()) refused = check_header(ds);
            if (refused.empty() && ds.OUTPUT_FORM != 4)
                ds.DEPTH_PITCH = header_pitch(ds.FIRST_DEPTH, ds.LAST_DEPTH, ds.DEPTH_POINTS);
            return refused;
        });
}

}  // namespace logging
