#include "cadexport/dxf_font.h"

#include "platform/screen.h"
#include "toolkit/form_controllers.h"

namespace cadexport {

void DXF_FONTSELECT(std::string& font) {
    toolkit::FORM_ITEMS form;
    auto help = dxf_font_help(font);
    form.add_choice(std::string(DXF_FONT_LABEL), std::string(DXF_FONT_OPTIONS), dxf_font_choice(font),
                    DXF_FONT_LABEL_COLUMN, DXF_FONT_LABEL_ROW, DXF_FONT_FIELD_COLUMN, DXF_FONT_FIELD_ROW,
                    {help[0], help[1], help[2], help[3]});
    std::vector<std::string> captions(12);
    captions[11] = std::string(DXF_FONT_CONFIRM_CAPTION);
    const std::vector<int> flags(DXF_FONT_EXIT_FLAGS.begin(), DXF_FONT_EXIT_FLAGS.end());
    std::string key;
    platform::screen().cls();
    toolkit::INP_SLM4(form, flags, DXF_FONT_ITEM_COLOUR, std::string(DXF_FONT_TITLE), captions, key);
    platform::screen().cls();
    font = dxf_font_name(form.choices[1]);
}

}  // namespace cadexport
