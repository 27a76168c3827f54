// Sequential text files: objects that close themselves, and on top of them the numbered
// files that the drawing writers and the spool share. Output files are written to a
// temporary file beside the target and renamed over it when complete, so a failure never
// leaves a half-written or lost file.
// Lines end with CR LF on write; reading accepts CR LF, LF and CR, and stops at a Ctrl-Z.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// create_new writes a file that must not exist yet: opening fails when any entry of that
// name is there (also a link), and the file appears only when it is complete.
enum class FileMode { input, output, append, create_new };

inline constexpr std::size_t NO_LINE_LIMIT = static_cast<std::size_t>(-1);

// Comma-separated records: strings in double quotes (never escaped), numbers as plain
// number text without blanks, "," between items, CR LF at the end.
class Record {
public:
    Record& text(std::string_view s);
    Record& number(float v);
    Record& number(double v);
    Record& integer(long long v);
    const std::string& str() const { return line_; }
private:
    void separate();
    std::string line_;
};

// One open text file. Paths are CP932; a name not found as written is looked up without
// regard to case. An input is read piece by piece as its lines are taken; a line longer
// than max_line bytes (its line end not counted) is refused, naming file and line, before
// more of it is read, so that a file no reader could take never fills the memory.
// An output takes its target's place only on complete(); destroyed before that it is
// dropped, the target untouched and no temporary left. Nothing here throws from a
// destructor, and abandon_all_files() drops every file still open.
class TextFile {
public:
    TextFile(const std::string& path, FileMode mode, std::size_t max_line = NO_LINE_LIMIT);
    // Input of only the first max_bytes of a file, for a few fields of a file of any size.
    static TextFile head(const std::string& path, std::size_t max_bytes);
    // Input of a plain file as it is named, for a file the program made for itself: a
    // symbolic link, a folder or a device there is a failure, never read through.
    static TextFile plain_input(const std::string& path, std::size_t max_line);
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&& other) noexcept;
    ~TextFile();

    // Writes the rest of an output and puts it in place, or closes an input. A failure
    // drops the output and is thrown; either way the file is closed afterwards.
    void complete();
    bool is_open() const;
    const std::string& path() const;
    // For a head: true when the file ended within its bytes.
    bool whole() const;

    // Input.
    bool at_end();
    // One line without its line end.
    std::string line_input();
    // One field: a double-quoted field keeps "," and ":"; an unquoted one ends at ",",
    // ":" or the line end and is trimmed of blanks.
    std::string input_text();
    // Skips empty lines, as a numeric field does before it starts; false when the file
    // ends first. For a number read as a text field, which may be quoted.
    bool skip_empty_lines();
    // The same, passing over lines of only blanks and tabs too, for a hand-edited file.
    bool skip_blank_lines();
    // One numeric field: leading blanks skipped, ends at a blank, ",", ":" or the line end.
    // A field without a number, or the end of the file, is a failure naming file and line.
    double input_number();
    float input_single();
    int input_integer();
    // 1-based line number of the last line read, for messages.
    long line_number() const;

    // Output.
    void print_text(std::string_view text);   // as it stands
    void print_line(std::string_view text);   // text + CR LF
    void print_line();                        // CR LF
    void write_record(const Record& record);

    struct State;
private:
    explicit TextFile(std::unique_ptr<State> state);
    State& open_state() const;
    std::unique_ptr<State> state_;
};

// The numbered files, for procedures that share a file by its number, one after another
// (the drawing files 8 and the spool 9): each number holds one TextFile.
void open_file(int number, const std::string& path, FileMode mode, std::size_t max_line = NO_LINE_LIMIT);
// The head of a file as file `number`; true when that is the whole file.
bool open_file_head(int number, const std::string& path, std::size_t max_bytes);
// Completes the file (TextFile::complete); nothing happens when it is not open.
void close_file(int number);
// Closes every open file, numbered or not; outputs not yet complete are dropped, their
// targets untouched.
void abandon_all_files() noexcept;
// The same for one numbered file; nothing happens when it is not open.
void abandon_file(int number) noexcept;
bool is_open(int number);
const std::string& file_path(int number);

// Drops numbered file `number` when the scope ends, unless it was closed before: a failure
// in any of the procedures that share it by number leaves nothing open behind.
class FileNumberScope {
public:
    explicit FileNumberScope(int number) : number_(number) {}
    ~FileNumberScope() { abandon_file(number_); }
    FileNumberScope(const FileNumberScope&) = delete;
    FileNumberScope& operator=(const FileNumberScope&) = delete;
private:
    int number_;
};

// The bytes of a plain file, read whole without a file number and without following a
// symbolic link: a link, a folder or a device there is a failure, never read through.
std::string read_plain_file(const std::string& path);

// The numbered forms of TextFile's input and output.
bool at_end(int number);
std::string line_input(int number);
std::string input_text(int number);
double input_number(int number);
float input_single(int number);
int input_integer(int number);
long line_number(int number);
void print_text(int number, std::string_view text);
void print_line(int number, std::string_view text);
void print_line(int number);
void write_record(int number, const Record& record);

// Line-oriented output of a number: its plain number text followed by one blank.
std::string number_item(float v);
std::string number_item(double v);
std::string number_item(long long v);

}  // namespace platform
