// Helpers shared by the test programs.
#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Paths are CP932, as inside the program; the OS sees them in UTF-8.
std::string read_bytes(const std::string& file);
void write_bytes(const std::string& file, const std::string& bytes);
// The lines of a file's bytes without their CR LF ends; a test fails when a line lacks one.
std::vector<std::string> crlf_lines(const std::string& bytes);
// The message of the platform::Failure that body throws, or "(no failure)".
std::string failure_of(const std::function<void()>& body);
// What a shell command writes to its standard output (checks with outside tools).
std::string command_output(const std::string& command);
// The exit status of a shell command, -1 when it did not end normally.
int run_command(const std::string& command);
// A file of `size` bytes that starts with `head`; the rest is a hole of zero bytes, so no
// disk is used: one line as long as wanted.
void write_huge_file(const std::string& file, const std::string& head, std::uintmax_t size);
// Counts the bytes the program reads through the OS seam while it lives.
class ReadCounter {
public:
    ReadCounter();
    ~ReadCounter();
    ReadCounter(const ReadCounter&) = delete;
    ReadCounter& operator=(const ReadCounter&) = delete;
    std::uintmax_t bytes() const { return *bytes_; }
private:
    std::shared_ptr<std::uintmax_t> bytes_;
};
// Runs tests/<script> of the source tree with /usr/bin/python3 and the arguments; gives
// its exit status as run_command does. Python with ezdxf takes seconds to start, so a
// test hands a DXF check all its files at once.
int run_test_script(const std::string& script, const std::vector<std::string>& arguments);
// tests/fixtures/<name> of the source tree.
std::filesystem::path fixture(const std::string& name);

}  // namespace testing_support
