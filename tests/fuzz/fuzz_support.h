// Shared by the fuzz targets and their drivers: each target reads one input as an outside
// file would be read. A platform::Failure is the program's own answer to a bad file;
// anything else (a crash, a sanitizer report, another exception) is a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace fuzz_support {

// Once per process, before the first input and before a fork server forks: moves into a
// fresh scratch folder (in memory when /dev/shm exists, so inputs never wait for a disk),
// keeps freed memory for the next input and makes the headless screen.
void set_up();

// Runs one input from the program's start values and gives a digest of what the target
// noted: the same input gives the same digest whatever ran before it in the process.
std::uint64_t run_input(const std::uint8_t* data, std::size_t size);

// Defined for each target: the restore_start_values() of the highest layer it uses.
void restore_start_values();

// Adds to the digest of the running input.
void note(std::string_view what);
void note(double value);

// Writes bytes as the named file of the scratch folder.
void write_file(const std::string& name, std::string_view bytes);

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Runs body; a Failure is a refusal, not a finding, and its message is noted.
template <typename Body>
void refusal_allowed(Body body) {
    try {
        body();
        note("ok");
    } catch (const platform::Failure& f) {
        note(f.what());
    }
}

// Gives the headless screen keys for this input. The screen stays from input to input
// with a fresh backend: a new screen maps and clears three megabytes of pixels at its
// first drawing, which costs more than most inputs.
void script_keys(std::string_view keys);

}  // namespace fuzz_support

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
