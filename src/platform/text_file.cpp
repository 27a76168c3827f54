#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/os_calls.h"

namespace platform {

namespace {

struct OpenFile {
    std::string path;       // as the caller gave it, for messages
    FileMode mode = FileMode::input;
    int fd = -1;
    // input: read piece by piece; `data` holds the current line from its first byte on.
    std::string data;
    std::size_t pos = 0;
    std::size_t line_begin = 0;                   // first byte of the current line in data
    std::size_t line_end = std::string::npos;     // its CR or LF, or data's end; npos until known
    bool line_counted = false;                    // line counts the current line
    bool source_done = false;                     // nothing more comes: end, Ctrl-Z or a head's cap
    std::size_t max_line = NO_LINE_LIMIT;
    long line = 0;          // lines started so far
    // output and append
    std::string pending;    // written to fd in large pieces
    std::string os_target;
    std::string os_temp;    // empty when writing in place (append)
};

constexpr std::size_t read_piece = 1 << 16;
constexpr std::size_t write_piece = 1 << 16;

[[noreturn]] void fail_os(const std::string& what, const std::string& path, int error) {
    fail(what + "：" + path + "（" + os_reason(error) + "）");
}

// All of `data`, or false with errno set.
bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = os().write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A new file beside the target, never one that is there already.
int create_temp(const std::string& os_target, std::string& temp) {
    static unsigned serial = 0;
    for (;;) {
        temp = os_target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
        const int fd = os().open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

class Table {
public:
    ~Table() { abandon(); }
    OpenFile& get(int number) {
        auto it = files_.find(number);
        if (it == files_.end()) fail("ファイル番号 " + std::to_string(number) + " のファイルは開かれていません");
        return it->second;
    }
    bool has(int number) const { return files_.count(number) != 0; }
    OpenFile& add(int number, OpenFile f) {
        if (has(number))
            fail("ファイル番号 " + std::to_string(number) + " はすでに使われています：" + files_[number].path);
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
        if (f.fd >= 0) os().close(f.fd);
        if (!f.os_temp.empty()) os().unlink(f.os_temp.c_str());
    }
    std::map<int, OpenFile> files_;
};

Table& table() {
    static Table t;
    return t;
}

// As the data file readers name a line: "FILE (12 行目)".
std::string describe(const OpenFile& f, long line) { return f.path + " (" + std::to_string(line) + " 行目)"; }
std::string describe(const OpenFile& f) { return describe(f, f.line); }

void end_source(OpenFile& f) {
    f.source_done = true;
    if (f.fd >= 0) os().close(f.fd);
    f.fd = -1;
}

// Reads the next piece of the file behind what data holds, first dropping what lies before
// the current line (offsets into data move with it); false when no byte came.
bool read_more(OpenFile& f) {
    if (f.source_done) return false;
    f.data.erase(0, f.line_begin);
    f.pos -= f.line_begin;
    f.line_begin = 0;
    const std::size_t old_size = f.data.size();
    f.data.resize(old_size + read_piece);
    ssize_t n;
    do {
        n = os().read(f.fd, f.data.data() + old_size, read_piece);
    } while (n < 0 && errno == EINTR);
    const int error = errno;
    f.data.resize(old_size + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0) {
        end_source(f);
        fail_os("ファイルが読めません", f.path, error);
    }
    // Ctrl-Z is the old end-of-file mark, not data; it is never part of a CP932 character.
    const auto eof = f.data.find('\x1A', old_size);
    if (eof != std::string::npos) f.data.resize(eof);
    if (n == 0 || eof != std::string::npos) end_source(f);
    return f.data.size() > old_size;
}

[[noreturn]] void refuse_long_line(const OpenFile& f) {
    fail("行が長すぎます（" + std::to_string(f.max_line) + " バイトまで）：" +
         describe(f, f.line + (f.line_counted ? 0 : 1)));
}

// Makes data hold the current line through its line end, and the byte after a CR (its LF,
// if any), or through the end of the file; a line longer than max_line is refused before
// more of it is read.
void take_line(OpenFile& f) {
    if (f.line_end != std::string::npos) return;
    std::size_t scan = f.pos;
    for (;;) {
        const auto end = f.data.find_first_of("\r\n", scan);
        const std::size_t stop = end == std::string::npos ? f.data.size() : end;
        if (stop - f.line_begin > f.max_line) refuse_long_line(f);
        if (end != std::string::npos && (f.data[end] == '\n' || end + 1 < f.data.size())) {
            f.line_end = end;
            return;
        }
        // Not yet known where the line ends, or whether LF follows its CR.
        const std::size_t from_line = stop - f.line_begin;
        const bool more = read_more(f);
        scan = f.line_begin + from_line;
        if (!more) {
            f.line_end = scan;
            return;
        }
    }
}

bool input_exhausted(OpenFile& f) {
    while (f.pos >= f.data.size())
        if (!read_more(f)) return true;
    return false;
}

// A line ends at CR LF, LF or CR alone.
bool at_line_end(const OpenFile& f) {
    return f.pos >= f.data.size() || f.data[f.pos] == '\n' || f.data[f.pos] == '\r';
}

void skip_line_end(OpenFile& f) {
    const std::size_t start = f.pos;
    if (f.pos < f.data.size() && f.data[f.pos] == '\r') ++f.pos;
    if (f.pos < f.data.size() && f.data[f.pos] == '\n') ++f.pos;
    if (f.pos == start) return;
    f.line_begin = f.pos;
    f.line_end = std::string::npos;
    f.line_counted = false;
}

// Reading starts a new line whenever the previous read consumed a line end.
void note_line_start(OpenFile& f) {
    if (f.line_counted) return;
    ++f.line;
    f.line_counted = true;
}

OpenFile& input_file(int number) {
    OpenFile& f = table().get(number);
    if (f.mode != FileMode::input) fail("読み込み用に開かれていないファイルです：" + f.path);
    return f;
}

OpenFile& output_file(int number) {
    OpenFile& f = table().get(number);
    if (f.mode == FileMode::input) fail("書き込み用に開かれていないファイルです：" + f.path);
    return f;
}

// Before any read: the next line in data, counted.
void begin_read(OpenFile& f) {
    if (input_exhausted(f)) fail("ファイルの終わりを越えて読もうとしました：" + describe(f));
    take_line(f);
    note_line_start(f);
}

void begin_field(OpenFile& f) {
    begin_read(f);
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
std::string read_all(const std::string& path, int fd, std::size_t limit = std::string::npos,
                     bool* whole = nullptr) {
    std::string data;
    char buf[1 << 16];
    // One byte past the limit tells a file of exactly limit bytes from a longer one.
    const std::size_t want = limit == std::string::npos ? limit : limit + 1;
    while (data.size() < want) {
        const ssize_t n = os().read(fd, buf, std::min(sizeof buf, want - data.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            os().close(fd);
            fail_os("ファイルが読めません", path, e);
        }
        if (n == 0) break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    os().close(fd);
    const bool cut = data.size() > limit;
    if (cut) data.resize(limit);
    if (whole) *whole = !cut;
    return data;
}

int open_input(const std::string& path, const std::string& os_name, int flags) {
    const int fd = os().open(os_name.c_str(), O_RDONLY | O_CLOEXEC | flags, 0);
    if (fd >= 0) return fd;
    const int e = errno;
    if (e == ENOENT) fail("ファイルが見つかりません：" + path);
    fail_os("ファイルが開けません", path, e);
}

std::string read_input(const std::string& path, const std::string& os_name,
                       std::size_t limit = std::string::npos, bool* whole = nullptr) {
    std::string data = read_all(path, open_input(path, os_name, 0), limit, whole);
    // Ctrl-Z is the old end-of-file mark, not data; it is never part of a CP932 character.
    const auto eof = data.find('\x1A');
    if (eof != std::string::npos) {
        data.resize(eof);
        if (whole) *whole = true;
    }
    return data;
}

// Makes a new name in the folder of os_path survive a power loss.
bool sync_folder_of(const std::string& os_path) {
    const auto slash = os_path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : os_path.substr(0, slash + 1);
    const int fd = os().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = os().fsync(fd) == 0;
    os().close(fd);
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
    if (table().has(number)) fail("ファイル番号 " + std::to_string(number) + " はすでに使われています：" + file_path(number));
    OpenFile f;
    f.path = path;
    f.mode = FileMode::input;
    bool whole = true;
    f.data = read_input(path, resolve_os_path(path), max_bytes, &whole);
    f.source_done = true;
    table().add(number, std::move(f));
    return whole;
}

void open_file(int number, const std::string& path, FileMode mode, std::size_t max_line) {
    if (table().has(number)) fail("ファイル番号 " + std::to_string(number) + " はすでに使われています：" + file_path(number));
    OpenFile f;
    f.path = path;
    f.mode = mode;
    const std::string os_name = resolve_os_path(path);
    if (mode == FileMode::input) {
        f.fd = open_input(path, os_name, 0);
        f.max_line = max_line;
    } else if (mode == FileMode::append) {
        // Never through a symbolic link that appeared since the file was made.
        f.fd = os().open(os_name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (f.fd < 0) fail_os("ファイルが開けません", path, errno);
        f.os_target = os_name;
    } else {
        if (mode == FileMode::create_new && entry_kind(path) != EntryKind::none)
            fail("ファイルが既にあります: " + path);
        const auto slash = os_name.rfind('/');
        remove_stale_temporaries(slash == std::string::npos ? std::string() : os_name.substr(0, slash + 1));
        const mode_t kept_mode = replaced_file_mode(os_name);
        f.fd = create_temp(os_name, f.os_temp);
        if (f.fd < 0) fail_os("ファイルが作れません", path, errno);
        ::fchmod(f.fd, kept_mode);
        f.os_target = os_name;
    }
    table().add(number, std::move(f));
}

void close_file(int number) {
    if (!table().has(number)) return;
    OpenFile f = std::move(table().get(number));
    table().remove(number);
    if (f.fd < 0) return;
    if (f.mode == FileMode::input) {
        os().close(f.fd);
        return;
    }
    int error = 0;
    if (!write_all(f.fd, f.pending)) error = errno;
    // The data reaches the disk before the name points at it.
    if (!error && !f.os_temp.empty() && os().fsync(f.fd) != 0) error = errno;
    if (os().close(f.fd) != 0 && !error) error = errno;
    if (!f.os_temp.empty()) {
        if (f.mode == FileMode::create_new) {
            // link() never replaces an entry that appeared meanwhile, nor follows a link.
            if (!error && os().link(f.os_temp.c_str(), f.os_target.c_str()) != 0) error = errno;
            os().unlink(f.os_temp.c_str());
        } else {
            if (!error && os().rename(f.os_temp.c_str(), f.os_target.c_str()) != 0) error = errno;
            if (error) os().unlink(f.os_temp.c_str());
        }
        // Best effort: some file systems cannot sync a folder, and the file is in place.
        if (!error) sync_folder_of(f.os_target);
    }
    if (error) fail_os("ファイルに書き込めません", f.path, error);
}

std::string read_plain_file(const std::string& path) {
    // Not blocking on a pipe that has no writer: such a file is refused below anyway.
    const int fd = open_input(path, os_path(path), O_NOFOLLOW | O_NONBLOCK);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        os().close(fd);
        fail("通常のファイルではありません：" + path);
    }
    return read_all(path, fd);
}

void abandon_all_files() { table().abandon(); }

void abandon_file(int number) { table().abandon(number); }

bool is_open(int number) { return table().has(number); }

const std::string& file_path(int number) { return table().get(number).path; }

bool at_end(int number) { return input_exhausted(input_file(number)); }

long line_number(int number) { return table().get(number).line; }

std::string line_input(int number) {
    OpenFile& f = input_file(number);
    begin_read(f);
    const std::size_t start = f.pos;
    f.pos = f.line_end;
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
    while (!input_exhausted(f)) {
        take_line(f);
        if (!at_line_end(f)) break;
        note_line_start(f);
        skip_line_end(f);
    }
    begin_field(f);
    std::size_t start = f.pos;
    while (!at_line_end(f) && f.data[f.pos] != ' ' && f.data[f.pos] != ',' && f.data[f.pos] != ':') ++f.pos;
    std::string field = f.data.substr(start, f.pos - start);
    if (!starts_with_number(field))
        fail("数値であるべき所が数値ではありません：" + describe(f) + "：\"" + message_field(field) + "\"");
    end_field(f);
    return field;
}

// The value of a field, with the file and line named when it overflows.
template <class T>
T field_value(const OpenFile& f, const std::string& field, T (*convert)(std::string_view)) {
    try {
        return convert(field);
    } catch (const Failure&) {
        fail("数値が大きすぎます：" + describe(f));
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
    f.pending += text;
    if (f.pending.size() >= write_piece) {
        if (!write_all(f.fd, f.pending)) fail_os("ファイルに書き込めません", f.path, errno);
        f.pending.clear();
    }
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
