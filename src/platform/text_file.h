// Sequential text files opened by number, as every subsystem uses them.
// Output files are written to a temporary file beside the target and renamed over
// it on close, so a failure never leaves a half-written or lost file.
// Lines end with CR LF on write; reading accepts CR LF, LF and CR, and stops at a Ctrl-Z.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// create_new writes a file that must not exist yet: opening fails when any entry of that
// name is there (also a link), and the file appears only when it is complete.
enum class FileMode { input, output, append, create_new };

inline constexpr std::size_t NO_LINE_LIMIT = static_cast<std::size_t>(-1);

// Paths are CP932; a name not found as written is looked up without regard to case.
// An input is read piece by piece as its lines are taken; a line longer than max_line
// bytes (its line end not counted) is refused, naming file and line, before more of it
// is read, so that a file no reader could take never fills the memory.
void open_file(int number, const std::string& path, FileMode mode, std::size_t max_line = NO_LINE_LIMIT);
// Input of only the first max_bytes of a file, for a few fields of a file of any size;
// true when that is the whole file.
bool open_file_head(int number, const std::string& path, std::size_t max_bytes);
void close_file(int number);
// Closes every open file; outputs not yet complete are dropped, their targets untouched.
void abandon_all_files();
// The same for one file; nothing happens when it is not open.
void abandon_file(int number);
bool is_open(int number);
const std::string& file_path(int number);

// The bytes of a plain file, read whole without a file number and without following a
// symbolic link: a link, a folder or a device there is a failure, never read through.
std::string read_plain_file(const std::string& path);

// Input.
bool at_end(int number);
// One line without its line end.
std::string line_input(int number);
// One field: a double-quoted field keeps "," and ":"; an unquoted one ends at ",",
// ":" or the line end and is trimmed of blanks.
std::string input_text(int number);
// One numeric field: leading blanks skipped, ends at a blank, ",", ":" or the line end.
// A field without a number, or the end of the file, is a failure naming file and line.
double input_number(int number);
float input_single(int number);
int input_integer(int number);
// 1-based line number of the last line read, for messages.
long line_number(int number);

// Output.
void print_text(int number, std::string_view text);   // as it stands
void print_line(int number, std::string_view text);   // text + CR LF
void print_line(int number);                          // CR LF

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
void write_record(int number, const Record& record);

// Line-oriented output of a number: its plain number text followed by one blank.
std::string number_item(float v);
std::string number_item(double v);
std::string number_item(long long v);

}  // namespace platform
