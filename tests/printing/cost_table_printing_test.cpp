#include "printing/cost_table_printing.h"

#include <gtest/gtest.h>

#include "printing/recording_job.h"
#include "support/screen_support.h"

namespace printing {
namespace {

// The text printed right after moving to a place: "at x y" then "text ...".
std::vector<std::string> texts_at(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < calls.size(); ++i)
        if (calls[i].rfind("at", 0) == 0 && calls[i + 1].rfind("text ", 0) == 0)
            out.push_back(calls[i] + " " + calls[i + 1].substr(5));
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(CostTable, FormatsTheNumericColumnsAndPlacesTheUnit) {
    testing_support::fresh_screen();
    RecordedPrinting printing;
    COST_TABLE upper;
    upper.title = "工事費内訳書";
    upper.names[1] = "掘削工";
    upper.units[1] = "式";
    upper.quantities[1] = "1234.5";
    upper.unit_prices[1] = "56000";
    upper.amounts[1] = "1234567";
    upper.names[2] = "運搬";
    upper.units[2] = "m3";
    upper.quantities[2] = "123456";   // too wide for #,###.##
    upper.amounts[2] = "";
    upper.names[4] = "後の行";        // after an empty name: not printed
    std::string font;
    PRINTER_OUT2("", font, 1, 7, upper, COST_TABLE{});
    EXPECT_EQ(font, "ＭＳ ゴシック");
    const std::vector<std::string> t = texts_at(printing.calls);
    for (const char* expected : {" at 255 590 掘削工", " at 815 590 式", " at 895 590 1,234.50", " at 1037 590    56,000",
                                 " at 1195 590  1,234,567", " at 795 650 m3", " at 895 650 % 123456",
                                 " at 1037 650         0", " at 1000 2800  - 7 -", " at 665 360 工事費内訳書"})
        EXPECT_TRUE(has(t, std::string("at") + std::string(expected).substr(3))) << expected;
    for (const std::string& s : t) EXPECT_EQ(s.find("後の行"), std::string::npos);
    // The upper frame only: 4 frame lines + 6 column rules + 14 row rules.
    EXPECT_EQ(printing.with("line").size(), 24u);
    EXPECT_EQ(testing_support::cells(0, 0, 36), " デ－タリード　＆　プリント中  (  7)");
}

TEST(CostTable, BothTablesAndTheirRuleWidths) {
    testing_support::fresh_screen();
    RecordedPrinting printing;
    std::string font = "IPAGothic";
    PRINTER_OUT2("plotter", font, 0, 1, COST_TABLE{}, COST_TABLE{});
    EXPECT_EQ(font, "IPAGothic");
    EXPECT_EQ(printing.calls[0], "printer \"plotter\"");
    EXPECT_EQ(printing.with("line").size(), 48u);
    EXPECT_TRUE(has(printing.calls, "line 245 1550 1895 1550 c0"));        // lower frame top
    EXPECT_TRUE(has(printing.calls, "line 495 1810 495 2650 c0"));         // a column rule
    EXPECT_EQ(printing.with("pen"), (std::vector<std::string>{"pen 5", "pen 3", "pen 1", "pen 5", "pen 3", "pen 1",
                                                              "pen 2"}));
}

}  // namespace
}  // namespace printing
