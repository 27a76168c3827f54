// Data sets for the sheet tests, with the results of the calculation filled in by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "logging/data_set.h"
#include "platform/cp932.h"
#include "support/test_support.h"

namespace sheet_tests {

// A written sheet against its expected bytes; the first differing line is shown.
inline void expect_sheet(const std::string& written, const std::string& expected) {
    const std::string actual = testing_support::read_bytes(written);
    const std::string golden = testing_support::read_bytes(expected);
    if (actual == golden) return;
    const auto a = testing_support::crlf_lines(actual), g = testing_support::crlf_lines(golden);
    std::size_t n = 0;
    while (n < a.size() && n < g.size() && a[n] == g[n]) ++n;
    ADD_FAILURE() << written << " differs from " << expected << " at line " << n + 1 << " of " << a.size()
                  << " (expected " << g.size() << ")\n  written:  "
                  << (n < a.size() ? platform::cp932_to_utf8(a[n]) : "(none)")
                  << "\n  expected: " << (n < g.size() ? platform::cp932_to_utf8(g[n]) : "(none)");
}

// Five depth points, three times, four report days: the short layout of both sheets.
inline logging::LOGGING_DATA_SET short_data_set() {
    logging::LOGGING_DATA_SET ds;
    ds.FILE_NAME = "BH1";
    ds.SURVEY_NAME = "地下水流動調査（第２期）";
    ds.BOREHOLE_NAME = "No.1 ボーリング孔 地下水検層試験孔";  // 験 straddles the field's end
    ds.DRILLED_LENGTH = 30.5f;
    ds.LOGGING_WATER_LEVEL = 2.35f;
    ds.FIRST_DEPTH = 10;
    ds.LAST_DEPTH = 12;
    ds.DEPTH_POINTS = 5;
    ds.TIME_COUNT = 3;
    ds.TIME_CAPTION_COUNT = 3;
    ds.DEPTH_PITCH = 0.5f;
    ds.PIPE_DIAMETER = 4;
    ds.HYDRAULIC_GRADIENT = 1;
    ds.FLOW_METHOD = 2;
    ds.TIME_CAPTIONS[1] = "10";
    ds.TIME_CAPTIONS[2] = "20";
    ds.TIME_CAPTIONS[3] = "30";
    ds.TIME_CAPTIONS[4] = "40";  // above the count: never shown

    ds.REPORT_DAYS = 4;
    const char* dates[] = {"", "7/1", "7/2", "7/3", "12/10"};
    const float boring[] = {0, 5.5f, 10, 12.5f, 15}, casing[] = {0, 3, 6, 6, 6};
    const float after[] = {0, 1.25f, 999, 998.9f, 999}, before[] = {0, 1.5f, 2.75f, 999, 999};
    for (int d = 1; d <= 4; ++d) {
        ds.REPORT_DATES[d] = dates[d];
        ds.REPORT_BORING_DEPTHS[d] = boring[d];
        ds.REPORT_CASING_DEPTHS[d] = casing[d];
        ds.REPORT_LEVELS_AFTER[d] = after[d];
        ds.REPORT_LEVELS_BEFORE[d] = before[d];
    }

    struct Row { float depth, bg, r[4], flow, k; };
    const Row rows[] = {
        {0, 0, {0, 0, 0, 0}, 0, 0},
        {12, 40, {10, 20, 30, 35}, 12.34f, 0.000123f},
        {11.5f, 40, {10, 16, 20, 40}, 5.06f, 9.96e-5f},
        {0, 0, {7, 7, 7, 7}, 1, 1},  // no depth and no background: the dash entry
        {10.5f, 38.5f, {12.25f, 13.75f, 20.1f, 30.45f}, -3.21f, -0.000123f},
        {10, 40, {10, 5, 0, 10}, 0, 0},
        {9.5f, 40, {10, 20, 30, 40}, 9, 9},  // left over from a longer table: never shown
    };
    for (int i = 1; i <= 6; ++i) {
        ds.DEPTHS[i] = rows[i].depth;
        ds.BG_VALUES[i] = rows[i].bg;
        for (int k = 0; k < 4; ++k) ds.READINGS[i][k] = rows[i].r[k];
        ds.FLOWS[i] = rows[i].flow;
        ds.PERMEABILITIES[i] = rows[i].k;
    }
    return ds;
}

// A long table of seven times; make_long_sheets.py writes the expected sheets of the same
// data set, so the two change together.
inline logging::LOGGING_DATA_SET long_data_set(int points, int report_days) {
    logging::LOGGING_DATA_SET ds;
    ds.FILE_NAME = "LONG";
    ds.SURVEY_NAME = "長期地下水検層";
    ds.BOREHOLE_NAME = "BH-" + std::to_string(points);
    ds.DRILLED_LENGTH = 200;
    ds.LOGGING_WATER_LEVEL = 3.5f;
    ds.FIRST_DEPTH = 10;
    ds.LAST_DEPTH = 10 + 0.25f * static_cast<float>(points - 1);
    ds.DEPTH_POINTS = points;
    ds.TIME_COUNT = ds.TIME_CAPTION_COUNT = 7;
    ds.DEPTH_PITCH = 0.25f;
    ds.PIPE_DIAMETER = 4;
    ds.HYDRAULIC_GRADIENT = 1;
    ds.FLOW_METHOD = 1;
    const char* captions[] = {"0", "5", "10", "20", "30", "45", "60", "90"};
    for (int k = 0; k <= 7; ++k) ds.TIME_CAPTIONS[k] = captions[k];
    const float rho[] = {12.5f, 15, 20, 25, 30, 35, 40};
    for (int i = 1; i <= points; ++i) {
        if (i % 50 == 17) continue;  // no depth and no background
        ds.DEPTHS[i] = 10 + 0.25f * static_cast<float>(i - 1);
        ds.BG_VALUES[i] = 40;
        ds.READINGS[i][0] = 10;
        for (int k = 1; k <= 7; ++k) ds.READINGS[i][k] = rho[(i + k) % 7];
        ds.FLOWS[i] = static_cast<float>(i % 13) * 1.5f - 4.5f;
        ds.PERMEABILITIES[i] = static_cast<float>(((i % 9) + 1) * 1.123e-5 * (i % 11 == 0 ? -1 : 1));
    }
    ds.REPORT_DAYS = report_days;
    for (int d = 1; d <= report_days; ++d) {
        ds.REPORT_DATES[d] = "8/" + std::to_string(d);
        ds.REPORT_BORING_DEPTHS[d] = 2.5f * static_cast<float>(d);
        ds.REPORT_CASING_DEPTHS[d] = 1.25f * static_cast<float>(d);
        ds.REPORT_LEVELS_AFTER[d] = d % 3 == 0 ? 999 : 0.5f * static_cast<float>(d);
        ds.REPORT_LEVELS_BEFORE[d] = d % 4 == 0 ? 999 : 0.75f * static_cast<float>(d);
    }
    return ds;
}

}  // namespace sheet_tests
