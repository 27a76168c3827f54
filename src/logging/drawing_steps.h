// The steps the two analysis drawings are composed of, in the order the compositions call
// them. Each reads the data set and the drawing's context and sends plot primitives to the
// open plot; the axis steps also leave their scale values in the context.
#pragma once

#include <string>

#include "logging/analysis_drawing.h"
#include "logging/data_set.h"

namespace logging {

// Page furniture.
void DRAW_FRAME(const std::string& folder, const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_CHART_HEADING(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_DILUTION_HEADING(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_RESISTIVITY_HEADING(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_FLOW_HEADING(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_JUDGE_HEADING(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_TITLE_BLOCK(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_LEGEND_BOX(const LOGGING_DATA_SET& ds, DrawingContext& ctx);

// Axes and the depth grid.
void DRAW_DEPTH_GRID(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_DILUTION_AXIS(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_LOG_AXIS(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_SHIFTED_LOG_AXIS(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_FLOW_AXIS(const LOGGING_DATA_SET& ds, DrawingContext& ctx);

// Drilling-report chart and its legend.
void DRAW_REPORT_CHART(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_REPORT_LEGEND(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
// The water-level triangle: apex at (x, y), flat top 0.8 x size above it.
void PPMARK(float x, float y, float size, int pen);

// Curves and their legends.
void DRAW_DILUTION_LEGEND(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_DILUTION_CURVES(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_FLOW_CURVE(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_LOGGING_LEGEND(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_LOGGING_CURVES(const LOGGING_DATA_SET& ds, DrawingContext& ctx);
void DRAW_DIFFERENTIAL_CURVES(const LOGGING_DATA_SET& ds, DrawingContext& ctx);

// Size of the curve and water-level markers.
inline constexpr float MARK_SIZE = 0.8f;

// The logging times and depth points the curve steps draw: the data set's counts, kept
// within its arrays.
int curve_count(const LOGGING_DATA_SET& ds);
int point_count(const LOGGING_DATA_SET& ds);

// The pen of logging time k (0 minutes is 0) in the data set's colour mode, shared by its
// curve and its legend entry.
int time_pen(const LOGGING_DATA_SET& ds, int k);
// Whether what is drawn in `pen` gets a thin pen-7 copy (pen 6 in colour mode).
bool needs_overlay(const LOGGING_DATA_SET& ds, int pen);
// A legend entry at (x, y): a 20 mm line with a marker at each end, then its text at
// x + 21; the overlay before or after the text.
void legend_entry(const LOGGING_DATA_SET& ds, float x, float y, int pen, int type, float text_height,
                  float text_width, const std::string& text, bool overlay_before_text);
// The thin pen-7 copy of a curve segment and of its marker at (xa, ya).
void overlay_segment(float xa, float ya, float xb, float yb, int type);

// Where entry `slot` (from 1) of a curve legend stands: `per_column` slots `spacing` apart
// down the first column, the rest in the second, which starts higher when more than six
// times crowd it.
struct LegendPlace {
    float x, y;
};
LegendPlace legend_place(const DrawingContext& ctx, int slot, int per_column, float spacing, int times);

}  // namespace logging
