#include "auxiliary/day_dates.h"

#include <array>

namespace auxiliary {
namespace {

// A window year w is the calendar year 1900 + w (w above 99 reaches into the 2000s).
bool is_leap(int window_year) {
    const int y = 1900 + window_year;
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int year_length(int window_year) { return is_leap(window_year) ? 366 : 365; }

// Days before the first of each month.
int days_before_month(int month, int window_year) {
    static constexpr std::array<int, 13> table{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    if (month < 1 || month > 12) return 0;
    return table[month] + (month > 2 && is_leap(window_year) ? 1 : 0);
}

int month_length(int month, int window_year) {
    static constexpr std::array<int, 13> table{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(window_year) ? 29 : table[month];
}

int window_year(int year, int base_year) {
    int y = year;
    if (y >= 1900 && y < 2000) y -= 1900;
    else if (y >= 2000) y -= 2000;
    if (y <= base_year) y += 100;
    return y;
}

// Days from 1 January of the base year to 1 January of window year w (negative before it).
long days_before_year(int w, int base_year) {
    long days = 0;
    for (int j = base_year; j < w; ++j) days += year_length(j);
    for (int j = w; j < base_year; ++j) days -= year_length(j);
    return days;
}

}  // namespace

void Q_CHGDATE1(int year, int month, int day, int base_year, int& day_number) {
    if (month == 0 || day == 0) {
        day_number = NO_DATE;
        return;
    }
    const int w = window_year(year, base_year);
    const long n = days_before_year(w, base_year) + days_before_month(month, w) + day;
    day_number = (n < -32768 || n > 32767) ? NO_DATE : int(n);
}

void Q_CHGDATE0(int& year, int& month, int& day, int base_year, int day_number) {
    int w = base_year;
    long d = day_number;  // day of year w, 1-based once in range
    while (d < 1) d += year_length(--w);
    while (d > year_length(w)) d -= year_length(w++);
    int m = 1;
    while (d > days_before_month(m, w) + month_length(m, w)) ++m;
    month = m;
    day = int(d - days_before_month(m, w));
    year = ((w % 100) + 100) % 100;
}

void Q_CHGDATE2(int& year, int& month, int& day, int base_year, int day_number) {
    // Q_CHGDATE0 already gives 30 December of leap years back as such, so no year-end
    // correction is left to make.
    Q_CHGDATE0(year, month, day, base_year, day_number);
}

}  // namespace auxiliary
