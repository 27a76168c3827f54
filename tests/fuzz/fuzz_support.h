// Shared by the fuzz targets: each target reads one input as an outside file would be read.
// A platform::Failure is the program's own answer to a bad file; anything else (a crash,
// a sanitizer report, another exception) is a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace fuzz_support {

// Moves the process once into a fresh scratch folder, removed at exit.
void enter_scratch_folder();

// Writes bytes as the named file of the scratch folder.
void write_file(const std::string& name, std::string_view bytes);

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Runs body; a Failure is a refusal, not a finding.
template <typename Body>
void refusal_allowed(Body body) {
    try {
        body();
    } catch (const platform::Failure&) {
    }
}

}  // namespace fuzz_support

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
