// The world of a drawing test: a fresh headless screen and current folder, and a log of
// the primitives a drawing calls.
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
    DrawingTest() { platform::use_headless(); }
    ~DrawingTest() override { platform::abandon_all_files(); }

    // The calls of one framed drawing on `device`.
    static std::vector<plot::PlotCall> recorded(const logging::LOGGING_DATA_SET& ds, bool enlarged,
                                                const std::string& device = "CONS:") {
        plot::PlotCallLog log;
        testing_support::framed_drawing(ds, enlarged, device);
        return log.calls();
    }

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
