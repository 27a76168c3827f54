#include "auxiliary/day_dates.h"

#include <gtest/gtest.h>

namespace auxiliary {
namespace {

struct DateCase {
    int year, month, day, base, number;
};

TEST(DayDates, DateToDayNumber) {
    const DateCase cases[] = {
        {1995, 3, 1, 93, 790},     {95, 3, 1, 93, 790},       {1996, 12, 30, 93, 1460},
        {2000, 12, 31, 93, 2922},  {1994, 1, 1, 93, 366},     {2082, 9, 17, 93, 32767},
        {1994, 2, 31, 93, 427},    {1994, 13, 5, 93, 370},    {1950, 1, 1, 93, 20820},
        {1994, 0, 5, 93, NO_DATE}, {2001, 4, 0, 93, NO_DATE}, {2083, 1, 1, 93, NO_DATE},
        // Base years other than 1 mod 4 count the calendar too: no day number twice.
        {1996, 12, 31, 96, NO_DATE},  // the base year itself stands for 2096
        {1997, 1, 1, 96, 367},     {1999, 12, 31, 96, 1461},  {2000, 1, 1, 96, 1462},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "/" << c.month << "/" << c.day << " base " << c.base);
        int n = -1;
        Q_CHGDATE1(c.year, c.month, c.day, c.base, n);
        EXPECT_EQ(n, c.number);
    }
}

TEST(DayDates, DayNumberToDate) {
    const DateCase cases[] = {
        {95, 3, 1, 93, 790}, {96, 12, 30, 93, 1460}, {96, 12, 31, 93, 1461}, {0, 12, 31, 93, 2922},
        {82, 9, 17, 93, 32767}, {93, 1, 1, 93, 1}, {92, 12, 31, 93, 0}, {97, 1, 1, 96, 367},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.number << " base " << c.base);
        for (auto convert : {Q_CHGDATE0, Q_CHGDATE2}) {
            int y = -1, m = -1, d = -1;
            convert(y, m, d, c.base, c.number);
            EXPECT_EQ(y, c.year);
            EXPECT_EQ(m, c.month);
            EXPECT_EQ(d, c.day);
        }
    }
}

TEST(DayDates, EveryDateOfTheWindowComesBack) {
    const int month_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int base : {93, 96, 0, 50}) {
        int previous = base % 4 == 0 && base != 0 ? 366 : 365;  // 1 January after the base year
        for (int w = base + 1; w <= base + 100; ++w) {
            for (int m = 1; m <= 12; ++m) {
                int days = month_days[m - 1] + (m == 2 && w % 4 == 0 ? 1 : 0);
                for (int d = 1; d <= days; ++d) {
                    int n = 0;
                    Q_CHGDATE1(1900 + w, m, d, base, n);
                    if (n == NO_DATE && previous >= 32766) goto next_base;  // the end of the range
                    ASSERT_EQ(n, previous + 1) << base << " " << w << "/" << m << "/" << d;
                    previous = n;
                    int y = 0, mm = 0, dd = 0;
                    Q_CHGDATE0(y, mm, dd, base, n);
                    ASSERT_EQ(y * 10000 + mm * 100 + dd, (w % 100) * 10000 + m * 100 + d) << "day " << n;
                }
            }
        }
    next_base:;
    }
}

}  // namespace
}  // namespace auxiliary
