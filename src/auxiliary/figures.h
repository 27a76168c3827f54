// The built-in help figures, polylines written as figure files, and the fitted graph box
// that both the figure files and the graph forms share.
#pragma once

#include <string>
#include <vector>

#include "auxiliary/illustration.h"

namespace auxiliary {

// Each stores its figure into entries 1..N of the list (N = 47, 26, 27, 3) and touches no
// other entry; the list grows to entry N + 1 when shorter.
void INDATA_1(RecordList& list);  // a block crossed by an anchor band
void INDATA_2(RecordList& list);  // a slope section with its sliding surface and an anchor
void INDATA_3(RecordList& list);  // the slope with its angles named
void INDATA_4(RecordList& list);  // the frame with the ground and sliding surfaces

// The graph box in plot millimetres for the current FONT_COVER_AREA.
struct GraphBox {
    float left, bottom, right, top;

    // Whether a segment is drawn: left <= X1, X2 <= right, bottom <= Y1 and Y2 <= top.
    bool holds(float X1, float Y1, float X2, float Y2) const {
        return left <= X1 && X2 <= right && bottom <= Y1 && Y2 <= top;
    }
    bool holds(float X, float Y) const { return holds(X, Y, X, Y); }
};
GraphBox graph_box();

// The one scale of both axes that fits the ranges into the box; 0 for an empty or
// reversed range.
float fitted_scale(const GraphBox& box, float x_min, float x_max, float y_min, float y_max);

// The grid step of an x range w > 0: 2, 5, 10, 20, 50, 100, 200, 250, 1000, then
// c x 10^(e - 1) from g = ln w / 2.302585.
float grid_step(float w);

// The graph of the forms: grid lines with ticks, numbers at every fifth, and the frame. An
// empty or reversed range draws the frame only.
void draw_fitted_graph(float x_min, float x_max, float y_min, float y_max);

// Writes points 1..n as "Line" records fitted into the graph box, the segments the box
// holds. An empty or reversed range writes an empty file.
void XYDATA(const std::string& path, int colour, const std::string& line_style, const std::vector<float>& x,
            const std::vector<float>& y, int n, float x_min, float x_max, float y_min, float y_max);

}  // namespace auxiliary
