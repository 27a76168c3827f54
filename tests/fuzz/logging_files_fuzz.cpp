// The logging data files as another tool or a damaged disk may leave them: the same bytes
// read as a native data file and as an import file.
#include <memory>

#include "fuzz_support.h"
#include "logging/data_set.h"
#include "logging/import_file.h"
#include "logging/native_file.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = platform::current_folder() + "/";
    fuzz_support::write_file("F.TVZ", fuzz_support::as_text(data, size));
    fuzz_support::write_file("F.TVN", fuzz_support::as_text(data, size));
    for (auto read : {logging::K_FILEIN2, logging::K_FILEIN}) {
        auto ds = std::make_unique<logging::LOGGING_DATA_SET>();
        ds->FILE_NAME = "F";
        fuzz_support::refusal_allowed([&] { read(folder, *ds); });
        for (int n : {ds->TIME_COUNT, ds->DEPTH_POINTS, ds->REPORT_DAYS}) fuzz_support::note(n);
        platform::abandon_all_files();
    }
    return 0;
}
