// Records the drawing calls of the figures and graphs instead of drawing them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <map>

#include "auxiliary/illustration.h"
#include "platform/screen.h"
#include "plot/call_log.h"
#include "support/screen_support.h"
#include "common/globals.h"

namespace testing_support {

struct PlotCall {
    std::string op;          // "line", "box", "hatch", "circle", "mark", "number", "text"
    std::vector<float> v;    // the numeric arguments in the call's order
    std::string text;        // picture of "number", text of "text"
};

// The plot primitives called while it lives, by short names; "text" gives the window texts
// of the screen instead, in drawing order.
class PlotRecorder {
public:
    std::vector<PlotCall> calls() const {
        static const std::map<std::string, std::string> names{
            {"P_LINE", "line"}, {"P_BOX", "box"},   {"P_BHATCH", "hatch"},
            {"P_CIRCLE", "circle"}, {"P_MARK", "mark"}, {"P_FNUM", "number"}};
        std::vector<PlotCall> out;
        for (const auto& c : log_.calls()) {
            const auto n = names.find(c.name);
            out.push_back({n == names.end() ? c.name : n->second, c.numbers, c.text});
        }
        return out;
    }
    void clear() {
        log_.clear();
        platform::screen().graphics().clear_log();
    }

    std::vector<PlotCall> of(const std::string& op) const {
        std::vector<PlotCall> out;
        if (op == "text") {
            for (const auto& l : graphics_log()) {
                if (l.rfind("text ", 0) != 0) continue;
                const auto open = l.find('"');
                out.push_back({"text", {}, l.substr(open + 1, l.size() - open - 2)});
            }
            return out;
        }
        for (const auto& c : calls())
            if (c.op == op) out.push_back(c);
        return out;
    }

private:
    plot::PlotCallLog log_;
};

// Keeps the plot device and the screen-area size as a test found them.
class PlotStateGuard {
public:
    PlotStateGuard() : dev_(common::PLOT_DEV), area_(common::FONT_COVER_AREA) {}
    ~PlotStateGuard() {
        common::PLOT_DEV = dev_;
        common::FONT_COVER_AREA = area_;
    }
    PlotStateGuard(const PlotStateGuard&) = delete;
    PlotStateGuard& operator=(const PlotStateGuard&) = delete;

private:
    std::string dev_;
    int area_;
};

inline void expect_call(const PlotCall& got, const PlotCall& want) {
    EXPECT_EQ(got.op, want.op);
    EXPECT_EQ(got.text, want.text);
    ASSERT_EQ(got.v.size(), want.v.size()) << want.op;
    for (std::size_t i = 0; i < want.v.size(); ++i) EXPECT_NEAR(got.v[i], want.v[i], 1e-4) << want.op << " argument " << i + 1;
}

}  // namespace testing_support
