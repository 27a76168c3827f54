// The cells of the columnar section: a layer's pattern, the edge strips over a depth
// interval and the layer's geology name written downwards. Plot millimetres, y up, so a
// cell's top is above its bottom; every primitive in pen 7.
#pragma once

#include <string>

namespace logging {

// What the section may still draw. The sample log draws under 600 units, and the same log
// twenty times deeper than the plotted range under 10,000; a file that would draw far more
// (depths far off the paper, thousands of layers heaped on each other) must neither make
// the run endless nor the drawing huge. So each pattern, strip and name counts what it
// would draw before it starts: what fits what is left is drawn in full, what does not only
// where it lies on the paper, and nothing is drawn once the budget is spent.
class SectionBudget {
public:
    // Lines and texts, a box counting as two: at most about 180 bytes each in a DXF file,
    // so the section stays under 4 MB.
    static constexpr double DRAWN_LIMIT = 20000;
    // Lattice positions the Mesh hatching walks through, drawing or not: a strip on the
    // paper counts about 7,000, and the whole budget takes a few hundredths of a second.
    static constexpr double HATCH_STEP_LIMIT = 1e7;

    bool fits(double drawn, double hatch_steps = 0) const {
        return drawn <= drawn_left_ && hatch_steps <= hatch_steps_left_;
    }
    // Takes them when they fit.
    bool take(double drawn, double hatch_steps = 0) {
        if (!fits(drawn, hatch_steps)) return false;
        drawn_left_ -= drawn;
        hatch_steps_left_ -= hatch_steps;
        return true;
    }
    bool spent() const { return drawn_left_ < 1; }

private:
    double drawn_left_ = DRAWN_LIMIT, hatch_steps_left_ = HATCH_STEP_LIMIT;
};

// One layer in the pattern column; the pattern is chosen by the code's numeric value,
// and "dt" lets it fill the whole column width instead of keeping 1.5 mm off each side.
void CHUJO_MOYOU1(const std::string& pattern_code, const std::string& full_width_flag, float left, float right,
                  float top, float bottom, float symbol_size, float pitch, SectionBudget& budget);
// Edge strips "None", "Black", "Line" or "Mesh" along both sides of the column.
void CHUJO_MOYOU2(const std::string& style, float left, float right, float top, float bottom, float pitch,
                  SectionBudget& budget);
// The geology name, one character in each equal share of the layer's height.
void CHUJO_GEONAME(const std::string& pattern_code, const std::string& geology_name, float left, float right,
                   float top, float bottom, float size, SectionBudget& budget);

}  // namespace logging
