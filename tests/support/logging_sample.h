// A realistic logging data set with its calculation results filled in: readings that
// recover towards the background faster in two inflow zones, a four-day drilling report
// with days of no water, and the flows of those zones. Used by tests, tools and benches.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "common/globals.h"
#include "logging/analysis_drawing.h"
#include "logging/data_set.h"
#include "plot/device.h"

namespace testing_support {

struct LoggingSampleShape {
    int output_form = 1;
    int times = 3;               // logging times after 0 minutes
    int points = 49;             // depth points
    float first_depth = 4;       // m, the shallowest point
    float pitch = 0.5f;          // m
    float drilled_length = 30;   // m
    std::string method = "CONS:";
    int colour_mode = 1;
};

inline logging::LOGGING_DATA_SET logging_sample(const LoggingSampleShape& shape = {}) {
    logging::LOGGING_DATA_SET ds;
    ds.FILE_NAME = "BH-1";
    ds.BOREHOLE_NAME = "Ｂ－１";
    ds.SURVEY_NAME = "東山地区地下水調査";
    ds.MEASURER_NAME = "山田　太郎";
    ds.COMPANY_NAME = "東和地質株式会社";
    ds.COMPANY_INFO = "東京都千代田区1-2-3 TEL 03-1234-5678";
    ds.LOGGING_DATE = "2026/ 8/ 7";
    ds.HYDRAULIC_GRADIENT = 1;
    ds.DRILLED_LENGTH = shape.drilled_length;
    ds.LOGGING_WATER_LEVEL = 3.5f;
    ds.FIRST_DEPTH = shape.first_depth;
    ds.DEPTH_PITCH = shape.pitch;
    ds.DEPTH_POINTS = shape.points;
    ds.LAST_DEPTH = shape.first_depth + (shape.points - 1) * shape.pitch;
    ds.TIME_COUNT = shape.times;
    ds.TIME_CAPTION_COUNT = shape.times;
    ds.PIPE_DIAMETER = 4;
    ds.PLOT_TOP = 12;
    ds.PLOT_BOTTOM = std::min(30.0f, shape.drilled_length);
    ds.COLOUR_MODE = shape.colour_mode;
    ds.OUTPUT_FORM = shape.output_form;
    ds.OUTPUT_METHOD = shape.method;
    ds.FLOW_METHOD = 2;

    static const char* const captions[] = {"0", "3", "10", "20", "30", "45", "60", "90"};
    for (int k = 1; k <= shape.times; ++k) ds.TIME_CAPTIONS[k] = captions[k];

    ds.MAX_FLOW = -1000;
    for (int i = 1; i <= shape.points; ++i) {
        // Index DEPTH_POINTS holds the first depth, index 1 the far end.
        const float depth = shape.first_depth + (shape.points - i) * shape.pitch;
        ds.DEPTHS[i] = depth;
        const float background = 4.0f + 0.6f * std::sin(depth * 0.7f);
        ds.BG_VALUES[i] = background;
        const float start = 0.8f + 0.05f * std::cos(depth);
        ds.READINGS[i][0] = start;
        // Inflow zones round 9 m and 17 m.
        const float rate = 0.004f + 0.08f * std::exp(-std::pow((depth - 9) / 1.5f, 2.0f)) +
                           0.05f * std::exp(-std::pow((depth - 17) / 2.0f, 2.0f));
        for (int k = 1; k <= shape.times; ++k) {
            const float t = std::stof(captions[k]);
            ds.READINGS[i][k] = start + (background - start) * (1 - std::exp(-rate * t));
        }
        ds.FLOWS[i] = 40 * rate / 0.084f;
        ds.MAX_FLOW = std::max(ds.MAX_FLOW, ds.FLOWS[i]);
    }

    ds.REPORT_DAYS = 4;
    const char* const dates[] = {"", "7/1", "7/2", "7/3", "7/4"};
    const float boring[] = {0, 8, 15, 24, 30}, casing[] = {0, 3, 6, 12, 12};
    const float after[] = {0, 2.1f, 3.0f, logging::NO_WATER, 3.4f};
    const float before[] = {0, 2.5f, 3.2f, 3.6f, logging::NO_WATER};
    for (int d = 1; d <= 4; ++d) {
        ds.REPORT_DATES[d] = dates[d];
        ds.REPORT_BORING_DEPTHS[d] = boring[d];
        ds.REPORT_CASING_DEPTHS[d] = casing[d];
        ds.REPORT_LEVELS_AFTER[d] = after[d];
        ds.REPORT_LEVELS_BEFORE[d] = before[d];
    }
    return ds;
}

// One drawing in the frame the analysis driver puts round it: identity, plot opened on
// `device` in A4 landscape, the composition, closed (the DXF file is written then).
// `before_close` runs with the plot still open.
template <typename BeforeClose>
void framed_drawing(const logging::LOGGING_DATA_SET& ds, bool enlarged, const std::string& device,
                    BeforeClose before_close) {
    logging::DrawingContext ctx = enlarged ? logging::enlarged_drawing_layout(ds) : logging::first_drawing_layout(ds);
    plot::set_drawing_identity({.folder = "",
                                .name = ds.FILE_NAME + "_Tavro" + std::to_string(enlarged ? 6 : ds.OUTPUT_FORM),
                                .title = ds.SURVEY_NAME,
                                .date = ds.LOGGING_DATE,
                                .note = ds.BOREHOLE_NAME,
                                .author = ds.MEASURER_NAME});
    plot::P_OPEN(device);
    plot::P_INIT("A4");
    plot::PP_CHANGEXY(2);
    if (enlarged)
        logging::draw_enlarged_drawing("", ds, ctx);
    else
        logging::draw_first_drawing("", ds, ctx);
    before_close();
    plot::P_CLOSE();
}

inline void framed_drawing(const logging::LOGGING_DATA_SET& ds, bool enlarged, const std::string& device) {
    framed_drawing(ds, enlarged, device, [] {});
}

}  // namespace testing_support
