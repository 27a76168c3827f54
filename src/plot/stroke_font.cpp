#include "plot/stroke_font.h"

#include <cstddef>

namespace plot {

void NUMBECTOR(std::string_view character, int& count, StrokeArray& xa, StrokeArray& ya,
               StrokeArray& xb, StrokeArray& yb) {
    count = 0;
    if (character.empty()) return;  // an empty second label must not match it
    for (const Glyph& glyph : glyph_table()) {
        if (character != glyph.label && character != glyph.second_label) continue;
        std::size_t k = 1;
        for (const Stroke& s : glyph.strokes) {
            xa[k] = s.xa;
            ya[k] = s.ya;
            xb[k] = s.xb;
            yb[k] = s.yb;
            ++k;
        }
        count = static_cast<int>(glyph.strokes.size());
        return;
    }
}

}  // namespace plot
