#include "cadexport/dxf_entities.h"

#include <string_view>

#include "cadexport/drawing_text.h"
#include "cadexport/dxf_head.h"
#include "cadexport/dxf_values.h"
#include "platform/failure.h"
#include "platform/text_file.h"

namespace cadexport {

namespace {

// Entity lines gathered in one text and written with one call.
class Entity {
public:
    void add(std::string_view code, std::string_view value) {
        text_.append(code).append("\r\n").append(value).append("\r\n");
    }
    void write() { platform::print_text(DXF_FILE_NUMBER, text_); }
    void reserve(std::size_t n) { text_.reserve(n); }
private:
    std::string text_;
};

std::string next_handle() { return dxf_handle(++DXF_HANDLE); }

// The head shared by the drawn entities: type, handle, layer, line type and colour.
void add_drawing_head(Entity& e, std::string_view type, int style, int colour) {
    e.add("  0", type);
    e.add("  5", next_handle());
    e.add("100", "AcDbEntity");
    e.add("  8", dxf_layer(colour));
    e.add("  6", dxf_line_type(style));
    e.add(" 62", dxf_colour(colour));
}

}  // namespace

void AUTOCAD_LINE(int style, int colour, int count, const std::vector<float>& x,
                  const std::vector<float>& y, int width) {
    const auto n = static_cast<std::size_t>(count);
    if (count < 0 || (count > 0 && (n >= x.size() || n >= y.size())))
        platform::fail("polyline of " + std::to_string(count) + " points exceeds its arrays");
    const std::string w = dxf_polyline_width(width);
    Entity e;
    e.reserve(200 + 30 * static_cast<std::size_t>(count));
    add_drawing_head(e, "LWPOLYLINE", style, colour);
    e.add("100", "AcDbPolyline");
    e.add(" 90", "        " + std::to_string(count));
    e.add(" 70", "     0");
    e.add(" 43", w);
    e.add(" 39", "5.0");
    for (int i = 1; i <= count; ++i) {
        e.add(" 10", dxf_real(x[i]));
        e.add(" 20", dxf_real(y[i]));
    }
    e.write();
}

void AUTOCAD_CIRCLE(float x, float y, float radius, float start, float end, int style,
                    int colour) {
    const float last = start == 0 && end == 360 ? 359.99f : end;
    Entity e;
    add_drawing_head(e, "ARC", style, colour);
    e.add("100", "AcDbCircle");
    e.add(" 10", dxf_real(x));
    e.add(" 20", dxf_real(y));
    e.add(" 30", "0.0");
    e.add(" 40", dxf_real(radius));
    e.add("100", "AcDbArc");
    e.add(" 50", dxf_real(start));
    e.add(" 51", dxf_real(last));
    e.write();
}

void AUTOCAD_CHAR(float x, float y, float height, float width, int, int colour,
                  const std::string& text) {
    Entity e;
    e.add("  0", "TEXT");
    e.add("  5", next_handle());
    e.add("100", "AcDbEntity");
    e.add("  8", "LAY08");
    e.add(" 62", dxf_colour(colour));
    e.add("100", "AcDbText");
    e.add(" 10", dxf_real(x));
    e.add(" 20", dxf_real(y));
    e.add(" 30", "0.0");
    e.add(" 40", dxf_real(height));
    e.add("  1", blank_controls(text));
    e.add(" 41", dxf_width_factor(width, height));
    e.add("100", "AcDbText");
    e.write();
}

}  // namespace cadexport
