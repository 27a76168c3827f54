#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/number_text.h"

namespace platform {

namespace {

struct OpenFile {
    std::string path;       // as the caller gave it, for messages
    FileMode mode = FileMode::input;
    // input
    std::string data;
    std::size_t pos = 0;
    long line = 0;          // lines started so far
    // output and append
    std::FILE* out = nullptr;
    std::string os_target;
    std::string os_temp;    // empty when writing in place (append)
};

class Table {
public:
    ~Table() { abandon(); }
    OpenFile& get(int number) {
        auto it = files_.find(number);
        if (it == files_.end()) fail("file number " + std::to_string(number) + " is not open");
        return it->second;
    }
    bool has(int number) const { return files_.count(number) != 0; }
    OpenFile& add(int number, OpenFile f) {
        if (has(number)) fail("file number " + std::to_string(number) + " is already open: " + files_[number].path);
        return files_.emplace(number, std::move(f)).first->second;
    }
    void remove(int number) { files_.erase(number); }
    void abandon() {
        for (auto& [n, f] : files_) drop(f);
        files_.clear();
    }
    void abandon(int number) {
        auto it = files_.find(number);
        if (it == files_.end()) return;
        drop(it->second);
        files_.erase(it);
    }
private:
    static void drop(OpenFile& f) {
        if (f.out) std::fclose(f.out);
        if (!f.os_temp.empty()) ::unlink(f.os_temp.c_str());
    }
    std::map<int, OpenFile> files_;
};

Table& table() {
    static Table t;
    return t;
}

std::string describe(const OpenFile& f) { return f.path + " (line " + std::to_string(f.line) + ")"; }

// A line ends at CR LF, LF or CR alone.
bool at_line_end(const OpenFile& f) {
    return f.pos >= f.data.size() || f.data[f.pos] == '\n' || f.data[f.pos] == '\r';
}

void skip_line_end(OpenFile& f) {
    if (f.pos < f.data.size() && f.data[f.pos] == '\r') ++f.pos;
    if (f.pos < f.data.size() && f.data[f.pos] == '\n') ++f.pos;
}

// Reading starts a new line whenever the previous read consumed a line end.
void note_line_start(OpenFile& f) {
    if (f.pos == 0 || f.data[f.pos - 1] == '\n' || f.data[f.pos - 1] == '\r') ++f.line;
}

bool input_exhausted(const OpenFile& f) { return f.pos >= f.data.size(); }

OpenFile& input_file(int number) {
    OpenFile& f = table().get(number);
    if (f.mode != FileMode::input) fail("file is not open for input: " + f.path);
    return f;
}

OpenFile& output_file(int number) {
    OpenFile& f = table().get(number);
    if (f.mode == FileMode::input) fail("file is not open for output: " + f.path);
    return f;
}

void begin_field(OpenFile& f) {
    if (input_exhausted(f)) fail("input past end of file: " + describe(f));
    note_line_start(f);
    while (f.pos < f.data.size() && f.data[f.pos] == ' ') ++f.pos;
}

// After a field: blanks, then one "," or ":" or the line end.
void end_field(OpenFile& f) {
    while (f.pos < f.data.size() && f.data[f.pos] == ' ') ++f.pos;
    if (f.pos < f.data.size() && (f.data[f.pos] == ',' || f.data[f.pos] == ':')) {
        ++f.pos;
    } else if (at_line_end(f)) {
        skip_line_end(f);
    }
}

// Reads at most limit bytes; `whole` tells whether the file ended within them.
std::string read_input(const std::string& path, const std::string& os,
                       std::size_t limit = std::string::npos, bool* whole = nullptr) {
    int fd = ::open(os.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("file not found: " + path);
    std::string data;
    char buf[1 << 16];
    // One byte past the limit tells a file of exactly limit bytes from a longer one.
    const std::size_t want = limit == std::string::npos ? limit : limit + 1;
    while (data.size() < want) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, want - data.size()));
        if (n < 0) {
            ::close(fd);
            fail("cannot read file: " + path);
        }
        if (n == 0) break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    const bool cut = data.size() > limit;
    if (cut) data.resize(limit);
    // Ctrl-Z is the old end-of-file mark, not data; it is never part of a CP932 character.
    const auto eof = data.find('\x1A');
    if (eof != std::string::npos) data.resize(eof);
    if (whole) *whole = !cut || eof != std::string::npos;
    return data;
}

// Makes a new name in the folder of os_path survive a power loss.
bool sync_folder_of(const std::string& os_path) {
    const auto slash = os_path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : os_path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The mode of the file a new one replaces, kept; else the mode a plain create gives.
mode_t replaced_file_mode(const std::string& os_target) {
    struct stat st {};
    if (::stat(os_target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool open_file_head(int number, const std::string& path, std::size_t max_bytes) {
    if (table().has(number)) fail("file number " + std::to_string(number) + " is already open");
    OpenFile f;
    f.path = path;
    f.mode = FileMode::input;
    bool whole = true;
    f.data = read_input(path, resolve_os_path(path), max_bytes, &whole);
    table().add(number, std::move(f));
    return whole;
}

void open_file(int number, const std::string& path, FileMode mode) {
    if (table().has(number)) fail("file number " + std::to_string(number) + " is already open");
    OpenFile f;
    f.path = path;
    f.mode = mode;
    std::string os = resolve_os_path(path);
    if (mode == FileMode::input) {
        f.data = read_input(path, os);
    } else if (mode == FileMode::append) {
        // Never through a symbolic link that appeared since the file was made.
        const int fd = ::open(os.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) f.out = ::fdopen(fd, "ab");
        if (!f.out) {
            if (fd >= 0) ::close(fd);
            fail("cannot open file for append: " + path);
        }
        f.os_target = os;
    } else {
        if (mode == FileMode::create_new && entry_kind(path) != EntryKind::none)
            fail("ファイルが既にあります: " + path);
        const auto slash = os.rfind('/');
        remove_stale_temporaries(slash == std::string::npos ? std::string() : os.substr(0, slash + 1));
        std::string temp = os + ".tmp-XXXXXX";
        int fd = ::mkstemp(temp.data());
        if (fd < 0) fail("cannot create file: " + path);
        ::fchmod(fd, replaced_file_mode(os));
        f.out = ::fdopen(fd, "wb");
        if (!f.out) {
            ::close(fd);
            ::unlink(temp.c_str());
            fail("cannot create file: " + path);
        }
        f.os_target = os;
        f.os_temp = temp;
    }
    if (f.out) std::setvbuf(f.out, nullptr, _IOFBF, 1 << 16);
    table().add(number, std::move(f));
}

void close_file(int number) {
    if (!table().has(number)) return;
    OpenFile f = std::move(table().get(number));
    table().remove(number);
    if (!f.out) return;
    bool ok = std::fflush(f.out) == 0;
    if (ok && !f.os_temp.empty()) ok = ::fsync(::fileno(f.out)) == 0;
    ok = std::fclose(f.out) == 0 && ok;
    if (!f.os_temp.empty()) {
        if (f.mode == FileMode::create_new) {
            // link() never replaces an entry that appeared meanwhile, nor follows a link.
            if (ok) ok = ::link(f.os_temp.c_str(), f.os_target.c_str()) == 0;
            ::unlink(f.os_temp.c_str());
        } else {
            if (ok) ok = std::rename(f.os_temp.c_str(), f.os_target.c_str()) == 0;
            if (!ok) ::unlink(f.os_temp.c_str());
        }
        // Best effort: some file systems cannot sync a folder, and the file is in place.
        if (ok) sync_folder_of(f.os_target);
    }
    if (!ok) fail("cannot write file: " + f.path);
}

void abandon_all_files() { table().abandon(); }

void abandon_file(int number) { table().abandon(number); }

bool is_open(int number) { return table().has(number); }

const std::string& file_path(int number) { return table().get(number).path; }

bool at_end(int number) { return input_exhausted(input_file(number)); }

long line_number(int number) { return table().get(number).line; }

std::string line_input(int number) {
    OpenFile& f = input_file(number);
    if (input_exhausted(f)) fail("input past end of file: " + describe(f));
    note_line_start(f);
    std::size_t start = f.pos;
    while (!at_line_end(f)) ++f.pos;
    std::string line = f.data.substr(start, f.pos - start);
    skip_line_end(f);
    return line;
}

std::string input_text(int number) {
    OpenFile& f = input_file(number);
    begin_field(f);
    std::string field;
    if (f.pos < f.data.size() && f.data[f.pos] == '"') {
        std::size_t start = ++f.pos;
        while (f.pos < f.data.size() && f.data[f.pos] != '"' && !at_line_end(f)) ++f.pos;
        field = f.data.substr(start, f.pos - start);
        if (f.pos < f.data.size() && f.data[f.pos] == '"') ++f.pos;
        // Anything between the closing quote and the separator is not part of the field.
        while (!at_line_end(f) && f.data[f.pos] != ',' && f.data[f.pos] != ':') ++f.pos;
    } else {
        // "," ":" and CR/LF can never be trail bytes, so a byte scan is safe.
        std::size_t start = f.pos;
        while (!at_line_end(f) && f.data[f.pos] != ',' && f.data[f.pos] != ':') ++f.pos;
        field = trim_right(f.data.substr(start, f.pos - start));
    }
    end_field(f);
    return field;
}

namespace {

// The text of the next numeric field, checked to hold a number; leaves f after the field.
std::string number_field(OpenFile& f) {
    // A numeric field may start on a later line, as blank-separated numbers often do.
    while (!input_exhausted(f) && at_line_end(f)) {
        note_line_start(f);
        skip_line_end(f);
    }
    begin_field(f);
    std::size_t start = f.pos;
    while (!at_line_end(f) && f.data[f.pos] != ' ' && f.data[f.pos] != ',' && f.data[f.pos] != ':') ++f.pos;
    std::string field = f.data.substr(start, f.pos - start);
    if (!starts_with_number(field)) fail("number expected: " + describe(f) + ": \"" + field + "\"");
    end_field(f);
    return field;
}

// The value of a field, with the file and line named when it overflows.
template <class T>
T field_value(const OpenFile& f, const std::string& field, T (*convert)(std::string_view)) {
    try {
        return convert(field);
    } catch (const Failure&) {
        fail("overflow: " + describe(f));
    }
}

}  // namespace

double input_number(int number) {
    OpenFile& f = input_file(number);
    const std::string field = number_field(f);
    return field_value(f, field, val);
}

float input_single(int number) {
    OpenFile& f = input_file(number);
    const std::string field = number_field(f);
    return field_value(f, field, val_single);
}

int input_integer(int number) {
    OpenFile& f = input_file(number);
    const std::string field = number_field(f);
    return field_value(f, field, +[](std::string_view s) { return to_integer(val(s)); });
}

void print_text(int number, std::string_view text) {
    OpenFile& f = output_file(number);
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), f.out) != text.size())
        fail("cannot write file: " + f.path);
}

void print_line(int number, std::string_view text) {
    print_text(number, text);
    print_text(number, "\r\n");
}

void print_line(int number) { print_text(number, "\r\n"); }

void Record::separate() {
    if (!line_.empty()) line_ += ',';
}

Record& Record::text(std::string_view s) {
    separate();
    line_ += '"';
    line_ += s;
    line_ += '"';
    return *this;
}

Record& Record::number(float v) {
    separate();
    line_ += trim(single_text(v));
    return *this;
}

Record& Record::number(double v) {
    separate();
    line_ += trim(double_text(v));
    return *this;
}

Record& Record::integer(long long v) {
    separate();
    line_ += trim(integer_text(v));
    return *this;
}

void write_record(int number, const Record& record) { print_line(number, record.str()); }

std::string number_item(float v) { return single_text(v) + " "; }
std::string number_item(double v) { return double_text(v) + " "; }
std::string number_item(long long v) { return integer_text(v) + " "; }

}  // namespace platform
