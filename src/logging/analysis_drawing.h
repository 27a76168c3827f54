// The two analysis drawings of a logging run: the first drawing in the data set's output
// form (1 all, 2 dilution type, 3 logarithmic type, 4 daily report only, 5 differential
// type) and the enlarged dilution and flow drawing. The driver frames each one: it calls
// the layout step before clearing the screen and opening the plot, and the drawing step
// between opening the plot (A4, landscape) and the device's ending.
#pragma once

#include <array>
#include <string>

#include "logging/data_set.h"

namespace logging {

// Everything a drawing's steps share, in millimetres on the sheet (x right, y up). The
// layout sets the page and the depth scale, the composition the pens, nudges and columns;
// the axis steps leave their scale values for the curve steps after them.
struct DrawingContext {
    int DRAWING_NUMBER = 1;  // 2 for the enlarged drawing, which has no columnar section

    // Page.
    float FRAME_LEFT = 6, FRAME_RIGHT = 290, FRAME_BOTTOM = 21, FRAME_TOP = 185;
    float DEPTH_TOP_Y = 171;        // between the plot band and the heading band
    float HEADING_DIVIDER_Y = 178;  // title row above, scale row below
    float PATTERN_LEFT = 6, PATTERN_RIGHT = 14;
    float GEOLOGY_LEFT = 14, GEOLOGY_RIGHT = 22;
    float DEPTH_LEFT = 22, DEPTH_RIGHT = 30;
    float JUDGE_LEFT = 265;
    float LEGEND_LEFT = 152, LEGEND_BOTTOM = 188, LEGEND_TOP = 213;
    float LEGEND_HALF_WIDTH = 69;
    float LEGEND_NOTE_X = 232;

    // Chart columns, by output form.
    float CHART_LEFT = 30, CHART_RIGHT = 0;
    float LOG_LEFT = 0, LOG_RIGHT = 0;
    float FLOW_LEFT = 0;
    float LOG_HEADING_X = 0;

    // Pens and device nudges.
    int WATER_PEN = 7, COMPANY_PEN = 7, CASING_PEN = 7;
    float HEADING_NUDGE = 0, DATE_NUDGE = 1.1f;

    std::string FIGURE_TITLE;
    std::string FLOW_NOTE;                     // first drawing, form 1
    std::array<std::string, 3> FLOW_NOTE_LINES;  // enlarged drawing
    // The logging-time captions as this drawing shows them: an empty caption 2 reads "0"
    // where a flow note names it.
    std::array<std::string, MAX_TIME_INDEX + 1> CAPTIONS;

    // Depth scale.
    float TOP_DEPTH = 0, DEPTH_RANGE = 10, BOTTOM_DEPTH = 10, MM_PER_METRE = 15;
    int DEPTH_DIVISIONS = 10;

    // Left by the axis steps.
    float FLOW_AXIS_TOP = 5;
    float LOG_AXIS_LEFT = 0, LOG_AXIS_RIGHT = 0, DECADE_WIDTH = 0;
};

DrawingContext first_drawing_layout(const LOGGING_DATA_SET& ds);
void draw_first_drawing(const std::string& folder, const LOGGING_DATA_SET& ds, DrawingContext& ctx);

DrawingContext enlarged_drawing_layout(const LOGGING_DATA_SET& ds);
void draw_enlarged_drawing(const std::string& folder, const LOGGING_DATA_SET& ds, DrawingContext& ctx);

// Depth range and grid divisions for a length of borehole: 10, 20, 30, 40 or 50 m (the
// smaller on a boundary), beyond that the next multiple of 10 strictly above it.
void choose_depth_scale(float length, float& range, int& divisions);
// The top of the flow axis for the largest inflow: 5, 10, 25, 50, 100, 200, 500, 1000, 5000.
float flow_axis_top(float max_flow);
// y of a depth on the current depth scale.
float depth_y(const DrawingContext& ctx, float depth);

}  // namespace logging
