// Calendar dates as day numbers counted from a two-digit base year, and back.
// Years are two digits inside a window of the 100 years after the base year.
#pragma once

namespace auxiliary {

inline constexpr int NO_DATE = 32767;  // a date with month or day 0, or beyond the range

// Date to day number: 1 January of the base year would be day 1. The year may have two or
// four digits; a month outside 1..12 counts as January and the day is not checked
// against its month.
void Q_CHGDATE1(int year, int month, int day, int base_year, int& day_number);
// Day number to date (year in two digits); the exact inverse of Q_CHGDATE1.
void Q_CHGDATE0(int& year, int& month, int& day, int base_year, int day_number);
// The same conversion, kept for the callers that asked for the year-end correction.
void Q_CHGDATE2(int& year, int& month, int& day, int base_year, int day_number);

}  // namespace auxiliary
