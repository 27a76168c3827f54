#include "logging/header_screen.h"

#include <functional>

#include "platform/cp932.h"
#include "platform/number_text.h"
#include "screen_fixture.h"
#include "support/logging_sample.h"
#include "support/test_support.h"

using namespace logging;
using logging_testing::InputScreenTest;

namespace {

const std::string folder = "/work/DATA1/";

// The shared sample's header, which passes every check: 0 to 9.5 m in 20 points, 3 times,
// 20 m drilled; the stored pitch, which only the daily-report form uses, is 0.25 m.
LOGGING_DATA_SET valid() {
    testing_support::LoggingSampleShape shape;
    shape.points = 20;
    shape.first_depth = 0;
    shape.pitch = 0.5f;
    shape.drilled_length = 20;
    LOGGING_DATA_SET ds = testing_support::logging_sample(shape);
    ds.DEPTH_PITCH = 0.25f;
    return ds;
}

std::string message(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "|";
    return all;
}

// What the line editor keeps of an item's text when the user passes through it.
std::string passed_through(const std::string& text) { return platform::trim_left(text).substr(0, 8); }

}  // namespace

TEST(HeaderForm, NewDataSetShowsBlankNumbersAndTheStartingChoices) {
    LOGGING_DATA_SET ds;
    ds.HYDRAULIC_GRADIENT = 1;
    ds.OUTPUT_METHOD = "DXF";
    std::vector<std::vector<std::string>> refusals;
    const auto form = header_form(ds, folder, refusals);
    ASSERT_EQ(form.count(), 22);
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(platform::trim(form.values[8]), "1");
    EXPECT_EQ(platform::trim(form.values[16]), "4");
    for (int k : {9, 10, 11, 12, 13, 14, 15, 17, 18}) EXPECT_EQ(form.values[k], "") << k;
    EXPECT_EQ(form.choices[19], 1);
    EXPECT_EQ(form.choices[20], 1);
    EXPECT_EQ(form.choices[21], 3);
    EXPECT_EQ(form.choices[22], 2);
    // Texts as given, choice lists untouched by any picture, the drive line from the folder.
    EXPECT_EQ(form.labels[9], "堀進長");
    EXPECT_EQ(form.help[9][1], "　掘深長（ｍ）を 入力 ／ 修正 してください。");
    EXPECT_EQ(form.values[22], " 1:検層時間考慮 $ 2: t0-t1 & t1-t2 $ 3: t0-t1 & t0-t2$");
    EXPECT_EQ(form.help[1][3], "  DRIVE << DATA1 >>");
    EXPECT_EQ(form.help[13][3], "  ex) 5分 15分 30分 60分 で測定された場合 「4」とします。");
    EXPECT_EQ(form.label_columns[14], 40);
    EXPECT_EQ(form.field_columns[14], 56);
    EXPECT_EQ(form.label_rows[22], 17);
}

TEST(HeaderForm, AValueNeverChangesByBeingShown) {
    const float values[] = {0.0333333f, 2.5f, 1234.567f, 0.0001234f, -0.0001f, 1e9f, 20.3f, 0.1f, -999.99f};
    for (float v : values) {
        SCOPED_TRACE(v);
        LOGGING_DATA_SET ds = valid();
        ds.HYDRAULIC_GRADIENT = v;
        ds.LOGGING_WATER_LEVEL = v;
        std::vector<std::vector<std::string>> refusals;
        auto form = header_form(ds, folder, refusals);
        EXPECT_TRUE(refusals.empty());
        form.values[8] = passed_through(form.values[8]);
        form.values[10] = passed_through(form.values[10]);
        EXPECT_TRUE(write_back_header(form, ds).empty());
        EXPECT_EQ(ds.HYDRAULIC_GRADIENT, v);
        EXPECT_EQ(ds.LOGGING_WATER_LEVEL, v);
    }
}

TEST(HeaderForm, AValueNoFieldCanHoldIsShownNearestAfterAMessage) {
    LOGGING_DATA_SET ds = valid();
    ds.DRILLED_LENGTH = 1.234567e-20f;
    std::vector<std::vector<std::string>> refusals;
    const auto form = header_form(ds, folder, refusals);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(message(refusals[0]), "堀進長の値 1.23457E-20 は欄に収まりません。|近い値 1.23E-20 を表示します <hit anykey!!>|");
    EXPECT_EQ(form.values[9], " 1.23E-20");
}

TEST(HeaderForm, WriteBackRoundsCountsHalvesToEvenAndRefusesWhatCannotBeHeld) {
    const struct { int item; const char* text; const char* refusal; int time_count; } cases[] = {
        {13, "2.5", "", 2},
        {13, "7.5", "", 8},
        {13, "3", "", 3},
        {13, "40000", "測定時間数の数値が範囲外です <hit anykey!!>|", 3},
        {14, "-32769", "測定点数の数値が範囲外です <hit anykey!!>|", 3},
        {9, "9E99", "堀進長の数値が範囲外です <hit anykey!!>|", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LOGGING_DATA_SET ds = valid();
        std::vector<std::vector<std::string>> refusals;
        auto form = header_form(ds, folder, refusals);
        form.values[static_cast<std::size_t>(c.item)] = c.text;
        EXPECT_EQ(message(write_back_header(form, ds)), c.refusal);
        EXPECT_EQ(ds.TIME_COUNT, c.time_count);
        EXPECT_EQ(ds.DRILLED_LENGTH, 20);
    }
    LOGGING_DATA_SET ds = valid();
    std::vector<std::vector<std::string>> refusals;
    auto form = header_form(ds, folder, refusals);
    form.values[1] = "　 ";
    form.values[2] = " BH ";
    form.choices[21] = 2;
    form.choices[20] = 4;
    EXPECT_TRUE(write_back_header(form, ds).empty());
    EXPECT_EQ(ds.FILE_NAME, "");
    EXPECT_EQ(ds.BOREHOLE_NAME, " BH ");
    EXPECT_EQ(ds.OUTPUT_METHOD, "PRINTER");
    EXPECT_EQ(ds.OUTPUT_FORM, 4);
    EXPECT_EQ(message(check_header(ds)), "ファイル名 がありません <hit anykey!!>|");
}

TEST(HeaderChecks, FirstFailingCheckIsReported) {
    using Change = std::function<void(LOGGING_DATA_SET&)>;
    const struct { const char* what; Change change; const char* message; } cases[] = {
        {"valid", [](auto&) {}, ""},
        {"11 days", [](auto& d) { d.REPORT_DAYS = 11; }, "試錐日報の日数が 10日を超えています <hit anykey!!>|"},
        {"10 days", [](auto& d) { d.REPORT_DAYS = 10; }, ""},
        {"negative days", [](auto& d) { d.REPORT_DAYS = -1; }, ""},
        {"equal depths", [](auto& d) { d.LAST_DEPTH = 0; }, "検層の測定深度が不正です <hit anykey!!>|"},
        {"equal depths, form 4", [](auto& d) { d.LAST_DEPTH = 0; d.OUTPUT_FORM = 4; }, ""},
        {"days before depths", [](auto& d) { d.LAST_DEPTH = 0; d.REPORT_DAYS = 11; },
         "試錐日報の日数が 10日を超えています <hit anykey!!>|"},
        {"drilled 0", [](auto& d) { d.DRILLED_LENGTH = 0; d.PLOT_BOTTOM = 0; }, "掘削深度が不正です <hit anykey!!>|"},
        {"top below 0", [](auto& d) { d.PLOT_TOP = -1; }, "図化上部深度が不正です <hit anykey!!>|"},
        {"bottom past drilled", [](auto& d) { d.PLOT_BOTTOM = 21; },
         "図化下部深度が堀進長を超えています。|もしくは　図化上部深度　が　図化下部深度　を超えています。|"
         "不正です <hit anykey!!>|"},
        {"bottom above top", [](auto& d) { d.PLOT_TOP = 5; d.PLOT_BOTTOM = 4; },
         "図化下部深度が堀進長を超えています。|もしくは　図化上部深度　が　図化下部深度　を超えています。|"
         "不正です <hit anykey!!>|"},
        {"bottom equal top", [](auto& d) { d.PLOT_TOP = 5; d.PLOT_BOTTOM = 5; }, ""},
        {"gradient 0", [](auto& d) { d.HYDRAULIC_GRADIENT = 0; }, "動水勾配が不正です <hit anykey!!>|"},
        {"pipe 0", [](auto& d) { d.PIPE_DIAMETER = -4; }, "塩ビ管内径が不正です <hit anykey!!>|"},
        {"1 time", [](auto& d) { d.TIME_COUNT = 1; }, "測定時間数が不正です <hit anykey!!>|"},
        {"8 times", [](auto& d) { d.TIME_COUNT = 8; }, "測定時間数が不正です <hit anykey!!>|"},
        {"7 times", [](auto& d) { d.TIME_COUNT = 7; }, ""},
        {"0 points", [](auto& d) { d.DEPTH_POINTS = 0; }, "深度 の 測定点数が不正です <hit anykey!!>|"},
        {"0 points, form 4", [](auto& d) { d.DEPTH_POINTS = 0; d.OUTPUT_FORM = 4; }, ""},
        {"no name", [](auto& d) { d.FILE_NAME.clear(); }, "ファイル名 がありません <hit anykey!!>|"},
        // The depth points the run will use must fit the 600 rows of the resistivity table.
        {"4001 points", [](auto& d) { d.LAST_DEPTH = 1000; d.DEPTH_POINTS = 1; },
         "深度 の 測定点数が 600 を超えています <hit anykey!!>|"},
        {"600 points, form 4", [](auto& d) { d.OUTPUT_FORM = 4; d.LAST_DEPTH = 149.75f; }, ""},
        {"601 points, form 4", [](auto& d) { d.OUTPUT_FORM = 4; d.LAST_DEPTH = 150; },
         "深度 の 測定点数が 600 を超えています <hit anykey!!>|"},
        {"widest span", [](auto& d) { d.FIRST_DEPTH = -3e38f; d.LAST_DEPTH = 3e38f; },
         "深度 の 測定点数が 600 を超えています <hit anykey!!>|"},
        {"pitch 0, form 4", [](auto& d) { d.OUTPUT_FORM = 4; d.DEPTH_PITCH = 0; }, "深度のピッチが不正です <hit anykey!!>|"},
        {"path in the name", [](auto& d) { d.FILE_NAME = "../BH"; }, "ファイル名に使えない文字があります <hit anykey!!>|"},
        {"colon in the name", [](auto& d) { d.FILE_NAME = "C:BH"; }, "ファイル名に使えない文字があります <hit anykey!!>|"},
        {"quote in the survey", [](auto& d) { d.SURVEY_NAME = "a\"b"; }, "調査名に「\"」は使えません <hit anykey!!>|"},
        {"quote in the date", [](auto& d) { d.LOGGING_DATE = "\"98"; }, "検層日に「\"」は使えません <hit anykey!!>|"},
        {"slash in the measurer", [](auto& d) { d.MEASURER_NAME = "A/B"; }, "測定者名に「/」は使えません <hit anykey!!>|"},
        {"slash in the date", [](auto& d) { d.LOGGING_DATE = "1998/ 8/ 7"; }, ""},
        {"ソ in the measurer", [](auto& d) { d.MEASURER_NAME = "ソ表"; }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LOGGING_DATA_SET ds = valid();
        c.change(ds);
        EXPECT_EQ(message(check_header(ds)), c.message);
    }
}

TEST(HeaderChecks, PitchBuckets) {
    const struct { float first, last; int points; float pitch; } cases[] = {
        {0, 10, 20, 0.5f},   // ratio exactly 0.5
        {0, 10, 21, 0.5f},   // 0.476
        {0, 10, 40, 0.25f},  // exactly 0.25
        {0, 10, 8, 0.25f},   // 1.25: above 1
        {10, 0, 10, 1.0f},
        {0, 10, 14, 0.75f},  // 0.714
        {0, 10, 13, 1.0f},   // 0.769
        {0, 10, 41, 0.25f},
        {0.6f, 8.1f, 15, 0.5f},  // 0.50000006: rounding must not move it to 0.75
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.last) + " " + std::to_string(c.points));
        EXPECT_EQ(header_pitch(c.first, c.last, c.points), c.pitch);
    }
}

using HeaderScreen = InputScreenTest;

TEST_F(HeaderScreen, RefusalsShowTheFormAgainUntilEveryCheckPasses) {
    // A new data set: Esc at once meets the depth check; then the items are typed.
    const std::string typing = "BH1{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}20{ENTER}{ENTER}0{ENTER}10"
                               "{ENTER}3{ENTER}20{ESC}";
    auto& backend = keys("{ESC}x" + typing);
    LOGGING_DATA_SET ds;
    ds.HYDRAULIC_GRADIENT = 1;
    std::string key = "old";
    TAVRIN_INPUT1(folder, ds, key);
    EXPECT_EQ(key, "ESC");
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(ds.FILE_NAME, "BH1");
    EXPECT_EQ(ds.DRILLED_LENGTH, 20);
    EXPECT_EQ(ds.LAST_DEPTH, 10);
    EXPECT_EQ(ds.TIME_COUNT, 3);
    EXPECT_EQ(ds.DEPTH_POINTS, 20);
    EXPECT_EQ(ds.DEPTH_PITCH, 0.5f);
    EXPECT_EQ(ds.COLOUR_MODE, 1);
    EXPECT_EQ(ds.OUTPUT_FORM, 1);
    EXPECT_EQ(ds.FLOW_METHOD, 2);
    EXPECT_EQ(ds.OUTPUT_METHOD, "CONS:");

    // The message stands on a cleared screen in colour 7 after two empty lines.
    keys("{ESC}");
    LOGGING_DATA_SET fresh;
    fresh.HYDRAULIC_GRADIENT = 1;
    run_until_keys_end([&] { TAVRIN_INPUT1(folder, fresh, key); });
    EXPECT_EQ(testing_support::cells(0, 2, 39), "検層の測定深度が不正です <hit anykey!!>");
    EXPECT_EQ(testing_support::colour_at(0, 2), 7);
    EXPECT_FALSE(shows("ファイル名"));
}

TEST_F(HeaderScreen, EveryTypedRefusalHasItsMessage) {
    const struct { const char* keys; const char* message; } cases[] = {
        {"{HOME}   {ESC}", "ファイル名 がありません <hit anykey!!>"},
        {"{HOME}a/b{ESC}", "ファイル名に使えない文字があります <hit anykey!!>"},
        {"{ENTER}{ENTER}{ENTER}A/B{ESC}", "測定者名に「/」は使えません <hit anykey!!>"},
        {"{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{HOME}99999{ESC}",
         "測定時間数の数値が範囲外です <hit anykey!!>"},
        {"{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{HOME}7.5{F1}",
         "測定時間数が不正です <hit anykey!!>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        keys(c.keys);
        LOGGING_DATA_SET ds = valid();
        std::string key;
        run_until_keys_end([&] { TAVRIN_INPUT1(folder, ds, key); });
        EXPECT_TRUE(shows(c.message)) << platform::cp932_to_utf8(screen_text());
    }
}

TEST_F(HeaderScreen, DiscardQuestionAndGoingBack) {
    // N brings the form back with the typed name kept; other keys are ignored; Y discards.
    auto& backend = keys("{HOME}NEW{F2}xN{F2}1{ESC}y");
    LOGGING_DATA_SET ds = valid();
    std::string key;
    TAVRIN_INPUT1(folder, ds, key);
    EXPECT_EQ(key, "F2");
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(ds.FILE_NAME, "BH-1");  // nothing written back by a discarded pass

    keys("{HOME}NEW{F2}n{ESC}");
    TAVRIN_INPUT1(folder, ds, key);
    EXPECT_EQ(key, "ESC");
    EXPECT_EQ(ds.FILE_NAME, "NEW");

    // F1 goes back only with values that pass; F11 goes on as Esc does, leaving its hard
    // copy in a scratch folder.
    testing_support::ScratchFolder scratch;
    for (const char* ending : {"{F1}", "{F11}"}) {
        SCOPED_TRACE(ending);
        keys(std::string("{HOME}OTHER") + ending);
        LOGGING_DATA_SET back = valid();
        back.DEPTH_PITCH = 0;
        TAVRIN_INPUT1(folder, back, key);
        EXPECT_EQ(key, std::string(ending).substr(1, std::string(ending).size() - 2));
        EXPECT_EQ(back.FILE_NAME, "OTHER");
        EXPECT_EQ(back.DEPTH_PITCH, 0.5f);
    }
}

TEST_F(HeaderScreen, TheFormAsItIsDrawn) {
    keys("");
    LOGGING_DATA_SET ds = valid();
    std::string key;
    run_until_keys_end([&] { TAVRIN_INPUT1(folder, ds, key); });
    using testing_support::cells;
    using testing_support::colour_at;
    expect_title("Ｖｅｌｍｏ / 地下水検層＋試錐日報 / 入力形式の選択");
    // Labels from their cells in colour 6, fields 16 columns right; item 1 is being edited.
    EXPECT_EQ(cells(4, 2, 12), "☆ファイル名");
    EXPECT_EQ(colour_at(4, 2), 15);
    EXPECT_EQ(cells(39, 2, 18), "  ボーリング孔名［");
    EXPECT_EQ(colour_at(41, 2), 6);
    EXPECT_EQ(cells(4, 8, 29), "  堀進長        ［   20.00 ］");
    EXPECT_EQ(colour_at(6, 8), 6);
    EXPECT_EQ(cells(4, 16, 74), "  流量計算方法  ［  1:検層時間考慮   2: t0-t1 & t1-t2   3: t0-t1 & t0-t2］");
    EXPECT_EQ(colour_at(40, 16), 15);  // the chosen method
    EXPECT_EQ(colour_at(39, 16), 7);
    // Item 1's help lines from column 19 of rows 18 to 20.
    EXPECT_EQ(cells(19, 18, 42), "　ファイル名を 入力 ／ 修正 してください。");
    EXPECT_EQ(cells(19, 19, 61), std::string(61, ' '));
    EXPECT_EQ(cells(19, 20, 19), "  DRIVE << DATA1 >>");
}
