#include "toolkit/line_editing.h"

#include "platform/cp932.h"

namespace toolkit {

namespace {

// Byte length of the last character of s.
std::size_t last_char_size(const std::string& s) {
    std::size_t i = 0, last = 0;
    while (i < s.size()) {
        last = platform::char_size_at(s, i);
        i += last;
    }
    return last;
}

bool ends_in_blank(const std::string& s) {
    if (s.empty()) return false;
    if (last_char_size(s) == 2) return s.compare(s.size() - 2, 2, "\x81\x40") == 0;
    return s.back() == ' ';
}

}  // namespace

LineEditing::LineEditing(std::string text, std::size_t limit)
    : head_(platform::left_whole(text, limit)), limit_(limit) {
    // A lead byte that ends the text has lost its trail byte.
    if (!head_.empty() && last_char_size(head_) == 1 &&
        platform::is_lead_byte(static_cast<unsigned char>(head_.back())))
        head_.pop_back();
}

void LineEditing::right() {
    settle();
    if (!tail_.empty()) {
        std::size_t k = platform::char_size_at(tail_, 0);
        head_ += tail_.substr(0, k);
        tail_.erase(0, k);
    } else if (free() > 0) {
        head_ += ' ';
    }
}

void LineEditing::left() {
    settle();
    if (head_.empty()) return;
    std::size_t k = last_char_size(head_);
    tail_.insert(0, head_.substr(head_.size() - k));
    head_.resize(head_.size() - k);
    while (ends_in_blank(tail_)) tail_.resize(tail_.size() - last_char_size(tail_));
}

void LineEditing::tab() {
    settle();
    std::size_t n = std::min<std::size_t>(free(), 4);
    head_.append(n, ' ');
}

void LineEditing::del() {
    settle();
    remove_first_of_tail();
}

void LineEditing::backspace() {
    settle();
    if (!head_.empty()) head_.resize(head_.size() - last_char_size(head_));
}

void LineEditing::end_key() {
    settle();
    if (head_.empty()) {
        head_ = tail_;
        tail_.clear();
    } else {
        tail_ = head_ + tail_;
        head_.clear();
    }
}

void LineEditing::clear() {
    settle();
    head_.clear();
    tail_.clear();
}

void LineEditing::settle() {
    if (pending_lead_) head_.pop_back();
    pending_lead_ = refuse_trail_ = false;
}

void LineEditing::remove_first_of_tail() {
    if (!tail_.empty()) tail_.erase(0, platform::char_size_at(tail_, 0));
}

void LineEditing::type(char byte) {
    const bool lead = platform::is_lead_byte(static_cast<unsigned char>(byte));
    if (refuse_trail_) {
        refuse_trail_ = false;
        return;
    }
    if (pending_lead_) {
        // The trail byte completes the character: room for it was checked with its lead byte.
        pending_lead_ = false;
        head_ += byte;
        if (!insert_) remove_first_of_tail();
        return;
    }
    if (lead) {
        // The lead byte needs free room of its own; the trail byte may use what an
        // overwrite takes away.
        std::size_t room = free();
        if (!insert_ && !tail_.empty()) room += platform::char_size_at(tail_, 0);
        if (free() == 0 || room < 2) {
            refuse_trail_ = true;
            return;
        }
        head_ += byte;
        pending_lead_ = true;
        if (!insert_) remove_first_of_tail();
        // An overwrite that freed only one byte still leaves room for the trail byte.
        return;
    }
    if (free() == 0) return;
    head_ += byte;
    if (!insert_) remove_first_of_tail();
}

}  // namespace toolkit
