// The text model shared by the line editor and the grid cell editor: a head before
// the in-field cursor and a tail after it, within a limit of bytes, edited by whole
// CP932 characters. It never holds a lone lead byte.
#pragma once

#include <cstddef>
#include <string>

namespace toolkit {

class LineEditing {
public:
    // The text is cut to `limit` bytes on a character boundary; the cursor stands at its end.
    LineEditing(std::string text, std::size_t limit);

    std::string text() const { return head_ + tail_; }
    const std::string& head() const { return head_; }
    const std::string& tail() const { return tail_; }
    std::size_t limit() const { return limit_; }
    std::size_t free() const { return limit_ - head_.size() - tail_.size(); }
    bool inserting() const { return insert_; }

    void right();
    void left();
    void toggle_insert() { insert_ = !insert_; }
    void tab();
    void del();
    void backspace();
    void end_key();    // "HELP": to the end when at the start, else to the start
    void clear();      // "HCLR"
    void type(char byte);
    // Drops a lead byte whose trail byte never came; done before the text is handed back.
    void settle();

private:
    void remove_first_of_tail();

    std::string head_, tail_;
    std::size_t limit_;
    bool insert_ = true;
    bool pending_lead_ = false;  // head ends in a lead byte whose trail byte is due
    bool refuse_trail_ = false;  // the lead byte was refused: its trail byte goes too
};

}  // namespace toolkit
