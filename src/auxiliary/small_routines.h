// Small routines offered to callers: decimal truncation, graphics-terminal integer codes,
// a line-by-line file copy, key waits with a hard copy, text replacement, the window's
// opening growth and a sub-folder test.
#pragma once

#include <string>

namespace auxiliary {

// floor(x * 10^k) / 10^k for k = 1..4, the product formed exactly.
float D_CH1(float x);
float D_CH2(float x);
float D_CH3(float x);
float D_CH4(float x);

// The window grows from 120 x 120 in steps of 20 pixels to 1028 x 768 (47 resizes).
void WINZOOM();

// An integer as 1..3 parameter characters of a graphics terminal: 6 bits a character
// (64..127) in front, the low 4 bits and the sign (48..63, or 32..47 when negative) last.
std::string P_INTC(float x);

// Copies a text file line by line, each line ended with CR LF, to a new file; the copy
// fails when the destination exists.
void FCOPY(const std::string& source, const std::string& destination);

// Key waits: "[ <Enter>EXIT <F1>COPY ]" on the top row; Enter leaves, F1 prints a hard
// copy of the window and leaves. INKEYQ only waits while the plot device is "CONS:".
void INKEYQ();
void INKEYQ2();

// Replaces every occurrence of `find` from left to right, at character boundaries;
// inserted replacements are never searched again. An empty `find` changes nothing.
void REPLACE(std::string& text, const std::string& find, const std::string& replacement);

// found = 1 when path names a direct sub-folder of the current folder, ending in the
// separator (letters compared without regard to case), else 0.
void DR_DFFERENCE(const std::string& path, int& found);

}  // namespace auxiliary
