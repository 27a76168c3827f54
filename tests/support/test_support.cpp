#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>

#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/os_calls.h"

namespace testing_support {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : previous_(fs::current_path()) {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("tavro-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
    fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

std::string read_bytes(const std::string& file) {
    std::ifstream in(platform::os_path(file), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_bytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(platform::os_path(file), std::ios::binary);
    out << bytes;
}

std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

void write_huge_file(const std::string& file, const std::string& head, std::uintmax_t size) {
    write_bytes(file, head);
    fs::resize_file(platform::os_path(file), size);
}

ReadCounter::ReadCounter() : bytes_(std::make_shared<std::uintmax_t>(0)) {
    platform::os().read = [real = platform::real_os_calls().read, bytes = bytes_](int fd, void* buffer,
                                                                                  std::size_t size) {
        const ssize_t n = real(fd, buffer, size);
        if (n > 0) *bytes += static_cast<std::uintmax_t>(n);
        return n;
    };
}

ReadCounter::~ReadCounter() { platform::os().read = platform::real_os_calls().read; }

std::string failure_of(const std::function<void()>& body) {
    try {
        body();
    } catch (const platform::Failure& f) {
        return f.what();
    }
    return "(no failure)";
}

std::string command_output(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    char buf[4096];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    if (p) pclose(p);
    return out;
}

fs::path fixture(const std::string& name) {
    const char* root = std::getenv("TAVRO_SOURCE_DIR");
    return fs::path(root ? root : ".") / "tests" / "fixtures" / name;
}

int run_command(const std::string& command) {
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int run_test_script(const std::string& script, const std::vector<std::string>& arguments) {
    const auto quoted = [](const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    const char* root = std::getenv("TAVRO_SOURCE_DIR");
    std::string command = "/usr/bin/python3 " + quoted((fs::path(root ? root : ".") / "tests" / script).string());
    for (const std::string& a : arguments) command += " " + quoted(a);
    return run_command(command);
}

}  // namespace testing_support
