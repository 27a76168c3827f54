// The world of a drawing test: a fresh headless screen and current folder, the plot
// settings at their program-start values, and a log of the primitives a drawing calls.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/headless_backend.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "plot/call_log.h"
#include "plot/device.h"
#include "support/logging_sample.h"
#include "support/test_support.h"

class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        platform::use_headless();
        common::PLOT_DEV.clear();
        common::PLOT_AXIS.clear();
        common::SCREEN_BASE = 500;
        common::PEN_GROUP = 0;
    }
    ~DrawingTest() override {
        platform::abandon_all_files();
        common::PLOT_DEV = saved_.dev;
        common::PLOT_AXIS = saved_.axis;
        common::SCREEN_BASE = saved_.screen_base;
        common::PEN_GROUP = saved_.pen_group;
        common::DRAW_FOLDER = saved_.folder;
        common::DRAW_NAME = saved_.name;
        common::DRAW_TITLE = saved_.title;
        common::DRAW_DATE = saved_.date;
        common::DRAW_NOTE = saved_.note;
        common::DRAW_AUTHOR = saved_.author;
        plot::PAPER_W = saved_.paper_w;
        plot::PAPER_SCALE = saved_.paper_scale;
        plot::DOT_PER_MM = saved_.dot_per_mm;
        plot::MM_PER_DOT = saved_.mm_per_dot;
        plot::XDF_OFFX = saved_.xdf_offx;
        plot::XDF_OFFY = saved_.xdf_offy;
        plot::XDF_RATIO = saved_.xdf_ratio;
    }

    // The calls of one framed drawing on `device`.
    static std::vector<plot::PlotCall> recorded(const logging::LOGGING_DATA_SET& ds, bool enlarged,
                                                const std::string& device = "CONS:") {
        plot::PlotCallLog log;
        testing_support::framed_drawing(ds, enlarged, device);
        return log.calls();
    }

    // The program-wide plot settings a drawing changes, put back afterwards.
    struct Saved {
        std::string dev = common::PLOT_DEV, axis = common::PLOT_AXIS;
        int screen_base = common::SCREEN_BASE, pen_group = common::PEN_GROUP;
        std::string folder = common::DRAW_FOLDER, name = common::DRAW_NAME, title = common::DRAW_TITLE,
                    date = common::DRAW_DATE, note = common::DRAW_NOTE, author = common::DRAW_AUTHOR;
        float paper_w = plot::PAPER_W, paper_scale = plot::PAPER_SCALE, dot_per_mm = plot::DOT_PER_MM,
              mm_per_dot = plot::MM_PER_DOT, xdf_offx = plot::XDF_OFFX, xdf_offy = plot::XDF_OFFY,
              xdf_ratio = plot::XDF_RATIO;
    } saved_;
    testing_support::ScratchFolder folder_;
};

// One call as a line of text, for messages: name, numbers to 4 decimals, text in UTF-8.
inline std::string describe(const plot::PlotCall& c) {
    std::string out = c.name;
    char buf[32];
    for (float v : c.numbers) {
        std::snprintf(buf, sizeof buf, " %.4f", v);
        out += buf;
    }
    if (!c.text.empty() || c.name == "P_KANJI" || c.name == "P_FNUM") {
        std::string text;
        try {
            text = platform::cp932_to_utf8(c.text);
        } catch (...) {
            text = "<bad CP932>";
        }
        out += " \"" + text + "\"";
    }
    return out;
}

// Equal names and texts, numbers within 0.002 mm.
inline testing::AssertionResult same_calls(const std::vector<plot::PlotCall>& got,
                                           const std::vector<plot::PlotCall>& want) {
    const std::size_t n = std::min(got.size(), want.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto& g = got[i];
        const auto& w = want[i];
        bool same = g.name == w.name && g.text == w.text && g.numbers.size() == w.numbers.size();
        for (std::size_t k = 0; same && k < g.numbers.size(); ++k)
            same = std::fabs(g.numbers[k] - w.numbers[k]) <= 0.002f;
        if (!same)
            return testing::AssertionFailure() << "call " << i << " differs:\n  got  " << describe(g)
                                               << "\n  want " << describe(w);
    }
    if (got.size() != want.size())
        return testing::AssertionFailure() << got.size() << " calls, " << want.size() << " expected; first extra: "
                                           << describe(got.size() > n ? got[n] : want[n]);
    return testing::AssertionSuccess();
}
