// Reading written sheets back in the sheet tests: their lines, the table's pages, and the
// depth index behind each entry of long_data_set().
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "support/test_support.h"

namespace sheet_tests {

inline std::vector<std::string> sheet_lines(const std::string& file) {
    return testing_support::crlf_lines(testing_support::read_bytes(file));
}

// Runs make_long_sheets.py, the independent writer of the expected long sheets.
inline void make_long_sheets(int points, int days, const std::string& prt, const std::string& tcl) {
    const char* root = std::getenv("TAVRO_SOURCE_DIR");
    const std::string command = std::string("/usr/bin/python3 ") + (root ? root : ".") +
                                "/tests/logging/make_long_sheets.py " + std::to_string(points) + " " +
                                std::to_string(days) + " " + prt + " " + tcl;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

struct ParsedTable {
    std::vector<std::vector<int>> pages;  // per page its left indices, then its right ones; 0: a dash entry
    std::size_t lines = 0;
    int headings = 0;
    bool closing_rule = false;
};

// The table of a sheet, from its first column-header line to the end; the right half
// starts in `right_column` (1-based). Depths of long_data_set() give the indices. Only
// the long layout starts new halves where the column header is repeated.
inline ParsedTable read_table(const std::string& file, const std::string& heading, std::size_t right_column,
                              bool long_layout) {
    const auto lines = sheet_lines(file);
    ParsedTable t;
    std::vector<int> left, right;
    auto index_of = [](const std::string& entry) {
        const std::string depth = platform::trim(entry.substr(0, 9));
        if (depth == "-----") return 0;
        return static_cast<int>(std::lround((std::stod(depth) - 10) / 0.25)) + 1;
    };
    auto end_page = [&] {
        if (left.empty()) return;
        left.insert(left.end(), right.begin(), right.end());
        t.pages.push_back(left);
        left.clear();
        right.clear();
    };
    bool in_table = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.rfind(heading, 0) == 0) {
            if (long_layout) end_page();
            ++t.headings;
            in_table = true;
            ++n;  // the rule under the heading
            continue;
        }
        if (!in_table) continue;
        if (line.rfind("  ―", 0) == 0) {
            t.closing_rule = n + 1 == lines.size();
            continue;
        }
        ++t.lines;
        left.push_back(index_of(line));
        right.push_back(index_of(line.substr(right_column - 1)));
    }
    end_page();
    return t;
}

// Every depth index 1..P once, in index order, each page's left half before its right
// half; dash entries only where long_data_set() has no depth, or above P.
inline void expect_every_index_once(const ParsedTable& t, int points) {
    int expected = 1;
    for (const auto& page : t.pages) {
        for (int index : page) {
            if (index == 0) EXPECT_TRUE(expected % 50 == 17 || expected > points) << "dash entry at " << expected;
            else EXPECT_EQ(index, expected);
            ++expected;
        }
    }
    EXPECT_EQ(expected - 1, points + points % 2);
}

// In the long layout each repeated column header starts a printed page of 95 lines.
inline void expect_pages_of_95_lines(const std::vector<std::string>& lines, const std::string& heading) {
    int seen = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].rfind(heading, 0) != 0) continue;
        if (seen++ > 0) {
            EXPECT_EQ(n % 95, 0u) << "column header repeated at line " << n + 1;
        }
    }
}

}  // namespace sheet_tests
