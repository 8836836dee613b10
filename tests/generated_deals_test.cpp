// The generated deals feed the report digests kept in tests/data: a deal drawn in another
// order (operands of one expression are unsequenced, and compilers order them apart) is
// another deal, and every digest after it moves. These are deals the digests were made from.
#include "support/generated_deals.h"

#include <gtest/gtest.h>

namespace {

struct DrawnDeal {
    unsigned seed;
    int ordinal;  // counted from 0
    const char* text;
};

TEST(DealGeneratorTest, DrawsEveryFieldInAFixedOrder)
{
    const DrawnDeal deals[] = {
        // rate: tenths drawn before the whole per cent
        {77031, 0,
         "16.05.1951 10.06.1952 first 25.06.1951 mode 2 amount 607408 rate 25,5 day 15 by-days"},
        // amount: whether and which kopecks before the roubles
        {77031, 1,
         "28.01.2061 01.03.2061 first 05.02.2061 mode 3 amount 933755,50 rate 11,7 day 26 weekend"},
        {1, 3,
         "29.03.1971 29.03.1993 first 27.05.1973 mode 4 amount 1365250,13 rate 6,8 day 27 by-days "
         "roubles weekend"},
        {2, 1,
         "10.01.2022 02.09.2022 first 19.02.2022 mode 3 amount 672900,71 rate 50,6 day 9 "
         "month-end-interest"},
        // a zero rate draws nothing more for the rate
        {1, 0,
         "07.05.2099 07.04.2105 first 16.06.2099 mode 2 amount 1511663 rate 0 day 29 by-days "
         "weekend"},
        {2, 3, "29.05.2032 19.12.2037 first 08.07.2032 mode 2 amount 2983727 rate 0 day 6"},
    };
    for (const DrawnDeal& expected : deals) {
        DealGenerator generator(expected.seed);
        GeneratedDeal deal = generator.Next();
        for (int n = 0; n < expected.ordinal; ++n)
            deal = generator.Next();
        EXPECT_EQ(deal.text, expected.text)
            << "seed " << expected.seed << ", deal " << expected.ordinal;
    }
}

}  // namespace
