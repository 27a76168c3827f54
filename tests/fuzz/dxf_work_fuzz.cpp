// The DXF work file converted into a drawing, whatever it holds.
#include <filesystem>

#include "cadexport/dxf_convert.h"
#include "cadexport/dxf_work_file.h"
#include "common/globals.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz_support::as_text(data, size);
    fuzz_support::write_file(cadexport::DXF_WORK_FILE, text);
    for (std::size_t i = 0; i <= text.size();) {
        std::size_t end = text.find('\n', i);
        if (end == std::string_view::npos) end = text.size();
        fuzz_support::refusal_allowed([&] { cadexport::read_dxf_work_record(text.substr(i, end - i)); });
        i = end + 1;
    }
    common::DRAW_FOLDER = "";
    common::DRAW_NAME = "drawing";
    common::PLOT_AXIS = size % 2 ? "C" : "";
    fuzz_support::refusal_allowed([] { cadexport::AUTOCAD_CHANGE(); });
    std::error_code ec;
    fuzz_support::note(static_cast<double>(std::filesystem::file_size("drawing.dxf", ec)));
    return 0;
}
