// Records the drawing calls of the figures and graphs instead of drawing them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "auxiliary/illustration.h"
#include "common/globals.h"

namespace testing_support {

struct PlotCall {
    std::string op;          // "line", "box", "hatch", "circle", "mark", "number", "text"
    std::vector<float> v;    // the numeric arguments in the call's order
    std::string text;        // picture of "number", text of "text"
};

class PlotRecorder : public auxiliary::PlotCalls {
public:
    PlotRecorder() : scope_(*this) {}
    std::vector<PlotCall> calls;

    void line(float x1, float y1, float x2, float y2, int style, int pen) override {
        calls.push_back({"line", {x1, y1, x2, y2, float(style), float(pen)}, {}});
    }
    void box(float x1, float y1, float x2, float y2, int style, int pen) override {
        calls.push_back({"box", {x1, y1, x2, y2, float(style), float(pen)}, {}});
    }
    void hatch(float x, float y, float w, float h, float spacing, int pen) override {
        calls.push_back({"hatch", {x, y, w, h, spacing, float(pen)}, {}});
    }
    void circle(float x, float y, float r, float a1, float a2, int style, int pen) override {
        calls.push_back({"circle", {x, y, r, a1, a2, float(style), float(pen)}, {}});
    }
    void mark(float x, float y, float size, int type, int pen) override {
        calls.push_back({"mark", {x, y, size, float(type), float(pen)}, {}});
    }
    void number(float x, float y, const std::string& picture, float h, float pitch, int pen, float value) override {
        calls.push_back({"number", {x, y, h, pitch, float(pen), value}, picture});
    }
    void screen_text(float x, float y, int colour, const std::string& text) override {
        calls.push_back({"text", {x, y, float(colour)}, text});
    }

    std::vector<PlotCall> of(const std::string& op) const {
        std::vector<PlotCall> out;
        for (const auto& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }

private:
    auxiliary::ScopedPlotCalls scope_;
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
