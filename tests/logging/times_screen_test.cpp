#include "logging/times_screen.h"

#include "screen_fixture.h"

using namespace logging;
using logging_testing::InputScreenTest;

namespace {

const std::string missing = "検層時間が入力されていない項目があります <hit anykey!!>";
const std::string order = "検層時間の順位が逆、もしくは同じものがあります <hit anykey!!>";

LOGGING_DATA_SET with_times(int count) {
    LOGGING_DATA_SET ds;
    ds.TIME_COUNT = count;
    return ds;
}

}  // namespace

TEST(TimesForm, OneItemPerTime) {
    LOGGING_DATA_SET ds = with_times(3);
    ds.TIME_CAPTIONS[2] = "15";
    ds.TIME_CAPTIONS[4] = "99";
    const auto form = times_form(ds);
    ASSERT_EQ(form.count(), 3);
    EXPECT_EQ(form.labels[1], "(1) 検層時間（分）");
    EXPECT_EQ(form.formats[3], "       ###### ");
    EXPECT_EQ(form.values[2], "15");
    EXPECT_EQ(form.label_columns[3], 20);
    EXPECT_EQ(form.label_rows[3], 6);
    EXPECT_EQ(form.field_columns[3], 40);
    EXPECT_EQ(form.help[1][4], "        ・番号が大きい方に大きい数値を入力のこと。");
}

TEST(TimesForm, WriteBackStopsAtTheFirstFault) {
    const struct { std::vector<std::string> typed; std::string fault; std::vector<std::string> stored; } cases[] = {
        {{"5", " 15　", "30"}, "", {"5", "15", "30"}},
        {{"5分", "15", "30"}, "", {"5分", "15", "30"}},  // the unit reads as 5 and is kept
        {{"0", "15", "30"}, order, {"0", "old", "old"}},
        {{"-5", "15", "30"}, order, {"-5", "old", "old"}},
        {{"abc", "15", "30"}, order, {"abc", "old", "old"}},
        {{"9E99", "15", "30"}, order, {"9E99", "old", "old"}},
        {{"5", "5", "30"}, order, {"5", "5", "old"}},
        {{"5", "3", ""}, order, {"5", "3", "old"}},  // the order fault comes first
        {{"5", "", "3"}, missing, {"5", "", "old"}},
        {{"5", "15\"", "30"}, "検層時間に「\"」は使えません <hit anykey!!>", {"5", "15\"", "old"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed[0] + "," + c.typed[1] + "," + c.typed[2]);
        LOGGING_DATA_SET ds = with_times(3);
        for (int k = 1; k <= 4; ++k) ds.TIME_CAPTIONS[static_cast<std::size_t>(k)] = "old";
        auto form = times_form(ds);
        for (int k = 1; k <= 3; ++k) form.values[static_cast<std::size_t>(k)] = c.typed[static_cast<std::size_t>(k - 1)];
        const auto fault = write_back_times(form, ds);
        EXPECT_EQ(fault.empty() ? "" : fault[0], c.fault);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(ds.TIME_CAPTIONS[static_cast<std::size_t>(k)], c.stored[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(ds.TIME_CAPTIONS[4], "old");
    }
}

using TimesScreen = InputScreenTest;

TEST_F(TimesScreen, RefusalsThenTheTimesPass) {
    // An empty second time, then an equal one, then three ascending times.
    auto& backend = keys("5{ESC}x{ENTER}5{ESC}x{ENTER}{HOME}15{ENTER}30{ESC}");
    LOGGING_DATA_SET ds = with_times(3);
    std::string key;
    TAVRIN_INPUT2("", ds, key);
    EXPECT_EQ(key, "ESC");
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(ds.TIME_CAPTIONS[1], "5");
    EXPECT_EQ(ds.TIME_CAPTIONS[2], "15");
    EXPECT_EQ(ds.TIME_CAPTIONS[3], "30");

    for (const auto& [script, message] : {std::pair<std::string, std::string>{"5{ESC}", missing}, {"5{ENTER}5{ESC}", order}}) {
        SCOPED_TRACE(script);
        keys(script);
        LOGGING_DATA_SET fresh = with_times(3);
        run_until_keys_end([&] { TAVRIN_INPUT2("", fresh, key); });
        EXPECT_EQ(testing_support::cells(0, 2, static_cast<int>(message.size())), message);
    }
}

TEST_F(TimesScreen, GoingBackDiscardingAndNoTimes) {
    // F1 returns after its pass, whatever it found, without a message.
    auto& backend = keys("9{ENTER}3{F1}");
    LOGGING_DATA_SET ds = with_times(3);
    ds.TIME_CAPTIONS[3] = "old";
    std::string key;
    TAVRIN_INPUT2("", ds, key);
    EXPECT_EQ(key, "F1");
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(ds.TIME_CAPTIONS[2], "3");
    EXPECT_EQ(ds.TIME_CAPTIONS[3], "old");

    keys("7{F2}?n{ESC}x{F2}Y");
    LOGGING_DATA_SET discarded = with_times(2);
    TAVRIN_INPUT2("", discarded, key);
    EXPECT_EQ(key, "F2");
    EXPECT_EQ(discarded.TIME_CAPTIONS[1], "7");  // the refused pass had written it

    keys("");
    LOGGING_DATA_SET none = with_times(0);
    key = "ESC";
    TAVRIN_INPUT2("", none, key);
    EXPECT_EQ(key, "ESC");
}

TEST_F(TimesScreen, TheFormAsItIsDrawn) {
    keys("");
    LOGGING_DATA_SET ds = with_times(2);
    ds.TIME_CAPTIONS[1] = "5";
    ds.TIME_CAPTIONS[2] = "15";
    std::string key;
    run_until_keys_end([&] { TAVRIN_INPUT2("", ds, key); });
    using testing_support::cells;
    expect_title("  Ｖｅｌｍｏ / 地下水検層（検層時間）/ 入力形式の選択　");
    EXPECT_EQ(cells(19, 3, 20), "☆(1) 検層時間（分）");
    EXPECT_EQ(cells(19, 4, 38), "  (2) 検層時間（分）［           15 ］");
    EXPECT_EQ(testing_support::colour_at(21, 4), 6);
    EXPECT_EQ(cells(19, 5, 38), std::string(38, ' '));
    // Four help lines from column 19 of rows 17 to 20.
    EXPECT_EQ(cells(19, 17, 46), "　検層時間（分）を 入力 ／ 修正 してください。");
    EXPECT_EQ(cells(19, 20, 50), "        ・番号が大きい方に大きい数値を入力のこと。");
}
