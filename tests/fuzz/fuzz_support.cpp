#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/text_file.h"

namespace fuzz_support {

namespace {

std::filesystem::path scratch;

void remove_scratch() {
    platform::abandon_all_files();
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(scratch, ec);
}

}  // namespace

void enter_scratch_folder() {
    if (!scratch.empty()) return;
    std::string name = (std::filesystem::temp_directory_path() / "tavro-fuzz-XXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    scratch = name;
    std::filesystem::current_path(scratch);
    std::atexit(remove_scratch);
}

void write_file(const std::string& name, std::string_view bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) std::abort();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace fuzz_support
