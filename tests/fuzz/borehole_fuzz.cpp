// A borehole log file of the data folder, whatever it holds: searched for the data set's
// name and drawn as the columnar section on the screen preview.
#include "fuzz_support.h"
#include "logging/columnar_section.h"
#include "platform/file_system.h"
#include "plot/device.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = platform::current_folder() + "/";
    fuzz_support::write_file("B.BOR", fuzz_support::as_text(data, size));
    fuzz_support::refusal_allowed([&] {
        plot::P_OPEN("CONS:");
        plot::P_INIT("A4");
        logging::ColumnarLayout layout;
        layout.mm_per_metre = 7.5f;
        logging::DRAW_COLUMNAR_SECTION(folder, "SITE", layout);
        plot::P_CLOSE();
    });
    return 0;
}
