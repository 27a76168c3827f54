// Field data comes from other tools and from people: the runtime must take any bytes
// without crashing or reading out of bounds (the sanitizer build runs these too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/number_text.h"
#include "platform/os_calls.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace platform;

namespace {

std::string random_bytes(std::mt19937& random, std::size_t max_length, std::string_view alphabet = {}) {
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::string s(length(random), '\0');
    for (char& c : s) {
        if (alphabet.empty()) c = static_cast<char>(random() & 0xFF);
        else c = alphabet[random() % alphabet.size()];
    }
    return s;
}

}  // namespace

TEST(RandomInput, TextOperationsTakeAnyBytes) {
    std::mt19937 random(20261212);
    for (int i = 0; i < 20000; ++i) {
        const std::string s = random_bytes(random, 40);
        const std::size_t chars = char_length(s);
        EXPECT_LE(chars, s.size());
        EXPECT_EQ(fit_width(s, 17).size(), 17u);
        EXPECT_LE(left_whole(s, 9).size(), 9u);
        EXPECT_EQ(char_mid(s, 1), s);
        EXPECT_EQ(upper_ascii(s).size(), s.size());
        EXPECT_LE(trim(s).size(), s.size());
        to_half_width(s);
        for (std::size_t k = 0; k < s.size();) decode_char(s, k);
        try {
            cp932_to_utf8(s);
        } catch (const Failure&) {
        }
    }
}

TEST(RandomInput, NumbersFromAnyTextAndPicturesOfAnyShape) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> magnitude(-37, 37);  // within SINGLE
    for (int i = 0; i < 20000; ++i) {
        const std::string text = random_bytes(random, 16, " +-.0123456789eEdD,:x");
        try {
            val(text);
            val_single(text);
        } catch (const Failure&) {  // overflow is a failure, never undefined behaviour
        }
        const std::string pattern = random_bytes(random, 14, "#.,^&  -%表x");
        const double v = (random() % 2 ? 1 : -1) * std::pow(10.0, magnitude(random));
        for (auto value : {PictureValue(static_cast<float>(v)), PictureValue(v), PictureValue(std::string("表ab"))}) {
            try {
                picture(pattern, std::vector<PictureValue>{value, value});
            } catch (const Failure&) {  // a text for a number field or the other way round
            }
        }
        single_text(static_cast<float>(v));
        double_text(v);
    }
}

TEST(RandomInput, FieldReadingOfAnyFileEndsOrFailsCleanly) {
    testing_support::ScratchFolder scratch;
    std::mt19937 random(42);
    for (int i = 0; i < 500; ++i) {
        testing_support::write_bytes("in.txt", random_bytes(random, 200, "\"abc 12.5,:\r\n\x1A表-E+"));
        open_file(1, "in.txt", FileMode::input);
        try {
            for (int field = 0; field < 400 && !at_end(1); ++field) {
                switch (random() % 3) {
                    case 0: input_text(1); break;
                    case 1: input_single(1); break;
                    default: line_input(1); break;
                }
            }
        } catch (const Failure& f) {
            EXPECT_NE(std::string(f.what()).find("in.txt"), std::string::npos) << f.what();
        }
        close_file(1);
    }
}

// Files are read a piece at a time: wherever the pieces end, every line, field, number
// and failure comes out as when the whole file arrives at once.
TEST(RandomInput, ReadingIsTheSameWhateverPiecesTheFileArrivesIn) {
    testing_support::ScratchFolder scratch;
    std::mt19937 random(1212);
    const OsCalls real = real_os_calls();
    auto read_all_ways = [&](unsigned seed) {
        std::mt19937 choose(seed);
        std::string log;
        open_file(1, "in.txt", FileMode::input, 24);
        try {
            for (int k = 0; k < 300 && !at_end(1); ++k) {
                switch (choose() % 4) {
                    case 0: log += "[" + input_text(1) + "]"; break;
                    case 1: log += "[" + single_text(input_single(1)) + "]"; break;
                    case 2: log += "[" + line_input(1) + "]"; break;
                    default: log += "[" + std::to_string(line_number(1)) + "]"; break;
                }
            }
        } catch (const Failure& f) {
            log += f.what();
        }
        close_file(1);
        return log;
    };
    for (int i = 0; i < 300; ++i) {
        testing_support::write_bytes("in.txt", random_bytes(random, 300, "\"ab 1.5,:\r\r\n\n\x1A表-E"));
        const unsigned seed = random();
        os().read = real.read;
        const std::string whole = read_all_ways(seed);
        std::size_t piece = 1 + static_cast<std::size_t>(i % 3);
        os().read = [&](int fd, void* buffer, std::size_t size) { return real.read(fd, buffer, std::min(size, piece)); };
        EXPECT_EQ(read_all_ways(seed), whole) << i;
    }
    os() = real;
}
