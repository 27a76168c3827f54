// Helpers shared by the test programs.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh temporary folder that is the current folder while the object lives.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

std::string read_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::string& bytes);
// tests/fixtures/<name> of the source tree.
std::filesystem::path fixture(const std::string& name);

}  // namespace testing_support
