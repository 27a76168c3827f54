#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/os_calls.h"

namespace platform {

struct TextFile::State {
    std::string path;       // as the caller gave it, for messages
    FileMode mode = FileMode::input;
    bool open = true;
    int fd = -1;
    // input: read piece by piece; `data` holds the current line from its first byte on.
    std::string data;
    std::size_t pos = 0;
    std::size_t line_begin = 0;                   // first byte of the current line in data
    std::size_t line_end = std::string::npos;     // its CR or LF, or data's end; npos until known
    bool line_counted = false;                    // line counts the current line
    bool source_done = false;                     // nothing more comes: end, Ctrl-Z or a head's cap
    bool whole = true;                            // a head: the file ended within it
    std::size_t max_line = NO_LINE_LIMIT;
    long line = 0;          // lines started so far
    // output and append
    std::string pending;    // written to fd in large pieces
    std::string os_target;
    std::string os_temp;    // empty when writing in place (append)

    State(const std::string& p, FileMode m);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // Closes the file; an output not yet complete is removed with its temporary.
    void drop() noexcept;
};

namespace {

using State = TextFile::State;

constexpr std::size_t read_piece = 1 << 16;
constexpr std::size_t write_piece = 1 << 16;

struct Files {
    std::vector<State*> open;          // every file still open, for abandon_all_files()
    std::map<int, TextFile> numbered;  // destroyed first: its files leave `open`
};

inline Files& files() {
    static Files f;
    return f;
}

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

// As the data file readers name a line: "FILE (12 行目)".
std::string describe(const State& f, long line) { return f.path + " (" + std::to_string(line) + " 行目)"; }
std::string describe(const State& f) { return describe(f, f.line); }

void end_source(State& f) {
    f.source_done = true;
    if (f.fd >= 0) os().close(f.fd);
    f.fd = -1;
}

// Reads the next piece of the file behind what data holds, first dropping what lies before
// the current line (offsets into data move with it); false when no byte came.
bool read_more(State& f) {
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

[[noreturn]] void refuse_long_line(const State& f) {
    fail("行が長すぎます（" + std::to_string(f.max_line) + " バイトまで）：" +
         describe(f, f.line + (f.line_counted ? 0 : 1)));
}

// Makes data hold the current line through its line end, and the byte after a CR (its LF,
// if any), or through the end of the file; a line longer than max_line is refused before
// more of it is read.
void take_line(State& f) {
    if (f.line_end != std::string::npos) return;
    std::size_t scan = f.pos;
    for (;;) {
        const auto first = f.data.begin() + static_cast<std::ptrdiff_t>(scan);
        const auto found = std::find_if(first, f.data.end(), [](char c) {
            return static_cast<unsigned char>(c) <= '\r' && (c == '\r' || c == '\n');
        });
        const auto stop = static_cast<std::size_t>(found - f.data.begin());
        if (stop - f.line_begin > f.max_line) refuse_long_line(f);
        if (found != f.data.end() && (*found == '\n' || stop + 1 < f.data.size())) {
            f.line_end = stop;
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

bool input_exhausted(State& f) {
    while (f.pos >= f.data.size())
        if (!read_more(f)) return true;
    return false;
}

// A line ends at CR LF, LF or CR alone.
bool at_line_end(const State& f) {
    return f.pos >= f.data.size() || f.data[f.pos] == '\n' || f.data[f.pos] == '\r';
}

void skip_line_end(State& f) {
    const std::size_t start = f.pos;
    if (f.pos < f.data.size() && f.data[f.pos] == '\r') ++f.pos;
    if (f.pos < f.data.size() && f.data[f.pos] == '\n') ++f.pos;
    if (f.pos == start) return;
    f.line_begin = f.pos;
    f.line_end = std::string::npos;
    f.line_counted = false;
}

// Reading starts a new line whenever the previous read consumed a line end.
void note_line_start(State& f) {
    if (f.line_counted) return;
    ++f.line;
    f.line_counted = true;
}

[[noreturn, gnu::cold]] void fail_past_end(const State& f) {
    fail("ファイルの終わりを越えて読もうとしました：" + describe(f));
}

// Before any read: the next line in data, counted. Most reads stay on a line already taken.
inline void begin_read(State& f) {
    if (f.line_end == std::string::npos || f.pos >= f.data.size()) [[unlikely]] {
        if (input_exhausted(f)) fail_past_end(f);
        take_line(f);
    }
    note_line_start(f);
}

void begin_field(State& f) {
    begin_read(f);
    while (f.pos < f.data.size() && f.data[f.pos] == ' ') ++f.pos;
}

// After a field: blanks, then one "," or ":" or the line end.
void end_field(State& f) {
    while (f.pos < f.data.size() && f.data[f.pos] == ' ') ++f.pos;
    if (f.pos < f.data.size() && (f.data[f.pos] == ',' || f.data[f.pos] == ':')) {
        ++f.pos;
    } else if (at_line_end(f)) {
        skip_line_end(f);
    }
}

// Misuse is rare: its messages are built out of the way of every read and write.
[[noreturn, gnu::cold]] void fail_misuse(const char* what, const std::string& path) { fail(what + path); }

State& input_of(State& f) {
    if (f.mode != FileMode::input) fail_misuse("読み込み用に開かれていないファイルです：", f.path);
    return f;
}

State& output_of(State& f) {
    if (f.mode == FileMode::input) fail_misuse("書き込み用に開かれていないファイルです：", f.path);
    return f;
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

// A plain file opened for reading as it is named, never through a symbolic link.
int open_plain_input(const std::string& path) {
    // Not blocking on a pipe that has no writer: such a file is refused below anyway.
    const int fd = open_input(path, os_path(path), O_NOFOLLOW | O_NONBLOCK);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        os().close(fd);
        fail("通常のファイルではありません：" + path);
    }
    return fd;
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
    return new_file_mode();
}

}  // namespace

TextFile::State::State(const std::string& p, FileMode m) : path(p), mode(m) { files().open.push_back(this); }

TextFile::State::~State() {
    drop();
    std::erase(files().open, this);
}

void TextFile::State::drop() noexcept {
    if (!open) return;
    open = false;
    try {
        if (fd >= 0) os().close(fd);
        if (!os_temp.empty()) os().unlink(os_temp.c_str());
    } catch (...) {
        // Dropping is the cleanup after a failure: it must not fail again.
    }
    fd = -1;
    os_temp.clear();
}

TextFile::TextFile(std::unique_ptr<State> state) : state_(std::move(state)) {}

TextFile::TextFile(const std::string& path, FileMode mode, std::size_t max_line)
    : state_(std::make_unique<State>(path, mode)) {
    State& f = *state_;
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
}

TextFile TextFile::head(const std::string& path, std::size_t max_bytes) {
    auto state = std::make_unique<State>(path, FileMode::input);
    state->data = read_input(path, resolve_os_path(path), max_bytes, &state->whole);
    state->source_done = true;
    return TextFile(std::move(state));
}

TextFile TextFile::plain_input(const std::string& path, std::size_t max_line) {
    auto state = std::make_unique<State>(path, FileMode::input);
    state->fd = open_plain_input(path);
    state->max_line = max_line;
    return TextFile(std::move(state));
}

TextFile::TextFile(TextFile&& other) noexcept = default;

TextFile& TextFile::operator=(TextFile&& other) noexcept = default;

TextFile::~TextFile() = default;

inline TextFile::State& TextFile::open_state() const {
    if (!state_ || !state_->open) fail_misuse("ファイルは閉じられています：", state_ ? state_->path : std::string());
    return *state_;
}

bool TextFile::is_open() const { return state_ && state_->open; }

const std::string& TextFile::path() const { return open_state().path; }

bool TextFile::whole() const { return open_state().whole; }

void TextFile::complete() {
    State& f = open_state();
    if (f.mode == FileMode::input || f.fd < 0) {
        f.drop();
        return;
    }
    int error = 0;
    if (!write_all(f.fd, f.pending)) error = errno;
    // The data reaches the disk before the name points at it.
    if (!error && !f.os_temp.empty() && os().fsync(f.fd) != 0) error = errno;
    const int fd = std::exchange(f.fd, -1);
    if (os().close(fd) != 0 && !error) error = errno;
    if (!f.os_temp.empty()) {
        const std::string temp = std::exchange(f.os_temp, std::string());
        if (f.mode == FileMode::create_new) {
            // link() never replaces an entry that appeared meanwhile, nor follows a link.
            if (!error && os().link(temp.c_str(), f.os_target.c_str()) != 0) error = errno;
            os().unlink(temp.c_str());
        } else {
            if (!error && os().rename(temp.c_str(), f.os_target.c_str()) != 0) error = errno;
            if (error) os().unlink(temp.c_str());
        }
        // Best effort: some file systems cannot sync a folder, and the file is in place.
        if (!error) sync_folder_of(f.os_target);
    }
    f.drop();
    if (error) fail_os("ファイルに書き込めません", f.path, error);
}

bool TextFile::at_end() { return input_exhausted(input_of(open_state())); }

long TextFile::line_number() const { return open_state().line; }

std::string TextFile::line_input() {
    State& f = input_of(open_state());
    begin_read(f);
    const std::size_t start = f.pos;
    f.pos = f.line_end;
    std::string line = f.data.substr(start, f.pos - start);
    skip_line_end(f);
    return line;
}

std::string TextFile::input_text() {
    State& f = input_of(open_state());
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

bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

// Skips empty lines, and with `blank_lines` those holding only blanks and tabs too; false
// when the file ends first. A line with more in it is left as it was.
bool skip_empty_lines(State& f, bool blank_lines = false) {
    for (;;) {
        if (input_exhausted(f)) return false;
        begin_read(f);
        const std::size_t start = f.pos;
        if (blank_lines)
            while (!at_line_end(f) && is_blank_or_tab(f.data[f.pos])) ++f.pos;
        if (!at_line_end(f)) {
            f.pos = start;
            return true;
        }
        skip_line_end(f);
    }
}

// The text of the next numeric field, checked to hold a number; leaves f after the field.
std::string number_field(State& f) {
    // A numeric field may start on a later line, as blank-separated numbers often do.
    if (!skip_empty_lines(f)) fail_past_end(f);
    while (f.pos < f.data.size() && f.data[f.pos] == ' ') ++f.pos;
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
T field_value(const State& f, const std::string& field, std::optional<T> (*convert)(std::string_view)) {
    if (const std::optional<T> v = convert(field)) return *v;
    fail("数値が大きすぎます：" + describe(f));
}

}  // namespace

bool TextFile::skip_empty_lines() { return platform::skip_empty_lines(input_of(open_state())); }
bool TextFile::skip_blank_lines() { return platform::skip_empty_lines(input_of(open_state()), true); }

double TextFile::input_number() {
    State& f = input_of(open_state());
    return field_value(f, number_field(f), try_val);
}

float TextFile::input_single() {
    State& f = input_of(open_state());
    return field_value(f, number_field(f), try_val_single);
}

int TextFile::input_integer() {
    State& f = input_of(open_state());
    return field_value(f, number_field(f), try_val_integer);
}

void TextFile::print_text(std::string_view text) {
    State& f = output_of(open_state());
    f.pending += text;
    if (f.pending.size() >= write_piece) {
        if (!write_all(f.fd, f.pending)) fail_os("ファイルに書き込めません", f.path, errno);
        f.pending.clear();
    }
}

void TextFile::print_line(std::string_view text) {
    print_text(text);
    print_text("\r\n");
}

void TextFile::print_line() { print_text("\r\n"); }

void TextFile::write_record(const Record& record) { print_line(record.str()); }

std::string read_plain_file(const std::string& path) { return read_all(path, open_plain_input(path)); }

namespace {

TextFile& numbered_file(int number) {
    auto& numbered = files().numbered;
    auto it = numbered.find(number);
    if (it == numbered.end()) fail("ファイル番号 " + std::to_string(number) + " のファイルは開かれていません");
    return it->second;
}

// Before the file is opened: a busy number never creates one.
void check_free(int number) {
    if (is_open(number))
        fail("ファイル番号 " + std::to_string(number) + " はすでに使われています：" + file_path(number));
}

}  // namespace

void open_file(int number, const std::string& path, FileMode mode, std::size_t max_line) {
    check_free(number);
    files().numbered.emplace(number, TextFile(path, mode, max_line));
}

bool open_file_head(int number, const std::string& path, std::size_t max_bytes) {
    check_free(number);
    TextFile file = TextFile::head(path, max_bytes);
    const bool whole = file.whole();
    files().numbered.emplace(number, std::move(file));
    return whole;
}

void close_file(int number) {
    auto node = files().numbered.extract(number);
    if (node) node.mapped().complete();
}

void abandon_all_files() noexcept {
    files().numbered.clear();
    for (State* f : files().open) f->drop();
}

void abandon_file(int number) noexcept { files().numbered.erase(number); }

bool is_open(int number) { return files().numbered.count(number) != 0; }

const std::string& file_path(int number) { return numbered_file(number).path(); }

bool at_end(int number) { return numbered_file(number).at_end(); }
std::string line_input(int number) { return numbered_file(number).line_input(); }
std::string input_text(int number) { return numbered_file(number).input_text(); }
double input_number(int number) { return numbered_file(number).input_number(); }
float input_single(int number) { return numbered_file(number).input_single(); }
int input_integer(int number) { return numbered_file(number).input_integer(); }
long line_number(int number) { return numbered_file(number).line_number(); }
void print_text(int number, std::string_view text) { numbered_file(number).print_text(text); }
void print_line(int number, std::string_view text) { numbered_file(number).print_line(text); }
void print_line(int number) { numbered_file(number).print_line(); }
void write_record(int number, const Record& record) { numbered_file(number).write_record(record); }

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

std::string number_item(float v) { return single_text(v) + " "; }
std::string number_item(double v) { return double_text(v) + " "; }
std::string number_item(long long v) { return integer_text(v) + " "; }

}  // namespace platform
