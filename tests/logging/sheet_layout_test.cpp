// Both sheets against their expected files: the short layout, the long one over two pages,
// and 600 depths over four.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "logging/calculation_sheet.h"
#include "logging/data_sheet.h"
#include "logging/sheet_check.h"
#include "logging/sheet_data.h"
#include "support/test_support.h"

using namespace logging;
using testing_support::fixture;
using testing_support::ScratchFolder;
using namespace sheet_tests;

namespace {

struct SheetCase {
    const char* name;
    std::function<void(const LOGGING_DATA_SET&)> write;
    std::function<LOGGING_DATA_SET()> data_set;
    std::string written;
    std::function<std::string()> expected;  // the expected file, made when the case runs
    std::size_t line_count = 0;             // long layout: the lines, and the second page's
    std::string second_page_row;            // first table row
};

void write_data_sheet(const LOGGING_DATA_SET& ds) { K_PRNOUT("", ds); }
void write_calculation_sheet(const LOGGING_DATA_SET& ds) { K_PRNOT2("", ds); }

std::function<std::string()> fixture_file(const char* name) {
    return [name] { return fixture(name).string(); };
}

std::function<std::string()> independent_long_sheet(const char* file) {
    return [file] {
        make_long_sheets(600, 0, "expected.prt", "expected.tcl");
        return std::string(file);
    };
}

}  // namespace

TEST(SheetLayout, BothSheetsMatchTheirExpectedFiles) {
    const SheetCase cases[] = {
        {"data sheet, short", write_data_sheet, [] { return short_data_set(); }, "BH1.prt",
         fixture_file("data_sheet_short.prt"), 0, ""},
        {"calculation sheet, short", write_calculation_sheet, [] { return short_data_set(); }, "BH1.tcl",
         fixture_file("calculation_sheet_short.tcl"), 0, ""},
        // 61 table lines after 10 report days fill the first page; the second starts with
        // the column header and pairs index 123 with 132.
        {"data sheet, long", write_data_sheet, [] { return long_data_set(140, 10); }, "LONG.prt",
         fixture_file("data_sheet_long_140.prt"), 95 + 2 + 9 + 1,
         "    40.50  40.00 10.00 35.00 40.00 12.50 15.00 20.00 25.00 30.00 "
         "    42.75  40.00 10.00 12.50 15.00 20.00 25.00 30.00 35.00 40.00"},
        // 58 table lines fill the first page; the second starts with the column header and
        // pairs index 117, which has no depth, with 129.
        {"calculation sheet, long", write_calculation_sheet, [] { return long_data_set(140, 0); }, "LONG.tcl",
         fixture_file("calculation_sheet_long_140.tcl"), 95 + 2 + 12 + 1,
         "    -----  ----  ----  ----  ----  ----  ----  ----  ---   -------"
         "    42.00  88.9  95.2 100.0  26.7  44.4  66.7  80.0 13.5   4.5E-05"},
        {"data sheet, 600 depths", write_data_sheet, [] { return long_data_set(600, 0); }, "LONG.prt",
         independent_long_sheet("expected.prt"), 0, ""},
        {"calculation sheet, 600 depths", write_calculation_sheet, [] { return long_data_set(600, 0); },
         "LONG.tcl", independent_long_sheet("expected.tcl"), 0, ""},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        const std::string expected = c.expected();
        c.write(c.data_set());
        expect_sheet(c.written, expected);
        if (c.line_count == 0) continue;
        const auto lines = sheet_lines(c.written);
        ASSERT_EQ(lines.size(), c.line_count);
        EXPECT_EQ(lines[95].substr(0, 10), "   深度(m)");
        EXPECT_EQ(lines[97], c.second_page_row);
    }
}
