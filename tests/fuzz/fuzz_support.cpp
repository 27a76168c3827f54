#include "fuzz_support.h"

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/headless_backend.h"
#include "platform/screen.h"

namespace fuzz_support {

namespace {

std::filesystem::path scratch;
std::uint64_t digest = 0;

constexpr std::uint64_t fnv_offset = 14695981039346656037ull;
constexpr std::uint64_t fnv_prime = 1099511628211ull;

void remove_scratch() {
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(scratch, ec);
}

// TMPDIR when set, else memory when there is some: a file written and read back per input
// on a disk costs more than the reading itself.
std::filesystem::path scratch_parent() {
    std::error_code ec;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

constexpr std::string_view scratch_prefix = "tavro-fuzz-";

// A scratch folder "tavro-fuzz-PID-XXXXXX" of a process that no longer runs (one killed by
// a signal never removes its own), or one of the older form "tavro-fuzz-XXXXXX" an hour old.
bool is_stale_scratch(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(scratch_prefix) || entry.is_symlink(ec) || !entry.is_directory(ec)) return false;
    const std::string rest = name.substr(scratch_prefix.size());
    const auto dash = rest.find('-');
    if (dash == std::string::npos) {
        struct stat st {};
        return rest.size() == 6 && ::lstat(entry.path().c_str(), &st) == 0 && std::time(nullptr) - st.st_mtime > 3600;
    }
    return platform::process_has_ended(std::string_view(rest).substr(0, dash));
}

void remove_stale_scratch(const std::filesystem::path& parent) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(parent, ec))
        if (is_stale_scratch(entry)) std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace

void set_up() {
    if (!scratch.empty()) return;
    const std::filesystem::path parent = scratch_parent();
    remove_stale_scratch(parent);
    std::string name = (parent / (std::string(scratch_prefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(name.data())) std::abort();
    scratch = name;
    std::filesystem::current_path(scratch);
    std::atexit(remove_scratch);
    // Memory given back to the system and mapped again costs a page-table flush per input.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    platform::use_headless();
    platform::screen().graphics().set_logging(false);
}

std::uint64_t run_input(const std::uint8_t* data, std::size_t size) {
    restore_start_values();
    digest = fnv_offset;
    LLVMFuzzerTestOneInput(data, size);
    return digest;
}

void note(std::string_view what) {
    for (unsigned char c : what) digest = (digest ^ c) * fnv_prime;
    digest = (digest ^ 0xFF) * fnv_prime;  // "ab","c" differs from "a","bc"
}

void note(double value) {
    char text[32];
    note(std::string_view(text, static_cast<std::size_t>(std::snprintf(text, sizeof text, "%.17g", value))));
}

void write_file(const std::string& name, std::string_view bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) std::abort();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void script_keys(std::string_view keys) {
    auto& screen = platform::screen();
    auto backend = std::make_unique<platform::HeadlessBackend>();
    auto& headless = *backend;
    screen.replace_backend(std::move(backend));
    while (!screen.poll_key().empty()) {
    }
    for (int n = 1; n <= 12; ++n) screen.set_key(n, "");
    screen.set_cell_size(1);
    headless.script(keys);
}

}  // namespace fuzz_support
