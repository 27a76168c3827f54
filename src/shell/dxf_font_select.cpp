#include "shell/dxf_font_select.h"

#include "cadexport/dxf_font.h"
#include "platform/screen.h"
#include "toolkit/form_controllers.h"

namespace shell {

namespace cx = cadexport;

void DXF_FONTSELECT(std::string& font) {
    toolkit::FORM_ITEMS form;
    auto help = cx::dxf_font_help(font);
    form.add_choice(std::string(cx::DXF_FONT_LABEL), std::string(cx::DXF_FONT_OPTIONS), cx::dxf_font_choice(font),
                    cx::DXF_FONT_LABEL_COLUMN, cx::DXF_FONT_LABEL_ROW, cx::DXF_FONT_FIELD_COLUMN,
                    cx::DXF_FONT_FIELD_ROW, {help[0], help[1], help[2], help[3]});
    std::vector<std::string> captions(12);
    captions[11] = std::string(cx::DXF_FONT_CONFIRM_CAPTION);
    const std::vector<int> flags(cx::DXF_FONT_EXIT_FLAGS.begin(), cx::DXF_FONT_EXIT_FLAGS.end());
    std::string key;
    platform::screen().cls();
    toolkit::INP_SLM4(form, flags, cx::DXF_FONT_ITEM_COLOUR, std::string(cx::DXF_FONT_TITLE), captions, key);
    platform::screen().cls();
    font = cx::dxf_font_name(form.choices[1]);
}

}  // namespace shell
