// The DXF work file converted into a drawing, whatever it holds.
#include "cadexport/dxf_convert.h"
#include "cadexport/dxf_work_file.h"
#include "common/globals.h"
#include "fuzz_support.h"
#include "support/screen_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::enter_scratch_folder();
    const std::string_view text = fuzz_support::as_text(data, size);
    fuzz_support::write_file(cadexport::DXF_WORK_FILE, text);
    for (std::size_t i = 0; i <= text.size();) {
        std::size_t end = text.find('\n', i);
        if (end == std::string_view::npos) end = text.size();
        fuzz_support::refusal_allowed([&] { cadexport::read_dxf_work_record(text.substr(i, end - i)); });
        i = end + 1;
    }
    testing_support::fresh_screen();
    common::DRAW_FOLDER = "";
    common::DRAW_NAME = "drawing";
    common::PLOT_AXIS = size % 2 ? "C" : "";
    fuzz_support::refusal_allowed([] { cadexport::AUTOCAD_CHANGE(); });
    return 0;
}
