// An event as typed in its dialog, read into the deal's event or refused with a reason.
#include "events/event_entry.h"

#include <gtest/gtest.h>

namespace {

const TDateTime Issue = EncodeDate(2024, 3, 15);
const TDateTime Return = EncodeDate(2025, 3, 14);

EventEntry Entry(EventKind kind, std::string amount, std::string rate,
                 TDateTime date = EncodeDate(2024, 6, 10))
{
    return {date, kind, std::move(amount), std::move(rate), RepaymentChoice::LowerPayment};
}

TEST(EventEntryTest, ReadsOnlyTheNumberItsKindNeeds)
{
    struct Case {
        const char* Name;
        EventEntry Typed;
        long double Amount, Rate;
    };
    const Case cases[] = {
        {"repayment with kopecks", Entry(EventKind::PartialRepayment, "15000,75", "abc"), 15000.75L, 0},
        {"whole roubles", Entry(EventKind::PartialRepayment, "15000", ""), 15000, 0},
        {"rate", Entry(EventKind::RateChange, "", "9,5"), 0, 9.5L},
        {"zero rate", Entry(EventKind::RateChange, "x", "0"), 0, 0},
        {"payoff reads no number", Entry(EventKind::FullRepayment, ",,", ",,"), 0, 0},
    };
    for (const Case& c : cases) {
        const EventEntryReading read = ReadEventEntry(c.Typed, Issue, Return);
        ASSERT_TRUE(read.Event) << c.Name << ": " << read.Refusal;
        EXPECT_EQ(read.Event->Kind, c.Typed.Kind) << c.Name;
        EXPECT_EQ(read.Event->Date, c.Typed.Date) << c.Name;
        EXPECT_EQ(read.Event->Choice, RepaymentChoice::LowerPayment) << c.Name;
        EXPECT_EQ(read.Event->Amount, c.Amount) << c.Name;
        EXPECT_EQ(read.Event->Rate, c.Rate) << c.Name;
    }
}

TEST(EventEntryTest, RefusesWhatCannotBePartOfTheDeal)
{
    struct Case {
        EventEntry Typed;
        const char* Refusal;
    };
    const Case cases[] = {
        {Entry(EventKind::PartialRepayment, "", ""), "Введите сумму погашения."},
        {Entry(EventKind::RateChange, "5", ""), "Введите новую ставку."},
        {Entry(EventKind::PartialRepayment, "1,005", ""),
         "Сумма погашения: не больше двух знаков после запятой."},
        {Entry(EventKind::RateChange, "", "7,125"),
         "Новая ставка: не больше двух знаков после запятой."},
        {Entry(EventKind::PartialRepayment, "1,2,3", ""),
         "Сумма погашения: '1,2,3' не является числом."},
        {Entry(EventKind::PartialRepayment, "0", ""),
         "Событие 10.06.2024: сумма досрочного погашения должна быть больше нуля"},
        {Entry(EventKind::FullRepayment, "", "", Issue),
         "Событие 15.03.2024: дата не позже даты выдачи кредита 15.03.2024"},
        {Entry(EventKind::RateChange, "", "8", Return + 1),
         "Событие 15.03.2025: дата позже даты возврата кредита 14.03.2025"},
    };
    for (const Case& c : cases) {
        const EventEntryReading read = ReadEventEntry(c.Typed, Issue, Return);
        EXPECT_FALSE(read.Event) << c.Refusal;
        EXPECT_EQ(read.Refusal, c.Refusal);
    }
}

TEST(EventEntryTest, AnEventShownForEditingReadsBackTheSame)
{
    const DealEvent events[] = {
        {EncodeDate(2024, 5, 2), EventKind::PartialRepayment, 1234.5L, 0, RepaymentChoice::ShorterTerm},
        {EncodeDate(2024, 7, 1), EventKind::RateChange, 0, 11.25L, RepaymentChoice::ShorterTerm},
        {Return, EventKind::FullRepayment, 0, 0, RepaymentChoice::ShorterTerm},
    };
    for (const DealEvent& event : events) {
        const EventEntry shown = EntryOf(event);
        const EventEntryReading read = ReadEventEntry(shown, Issue, Return);
        ASSERT_TRUE(read.Event) << read.Refusal;
        EXPECT_EQ(*read.Event, event) << shown.AmountText << " " << shown.RateText;
    }
}

TEST(EventEntryTest, ANewRepaymentShowsNoAmountToTypeOver)
{
    DealEvent fresh;
    fresh.Date = EncodeDate(2024, 5, 2);
    EXPECT_EQ(EntryOf(fresh).AmountText, "");
    EXPECT_EQ(EntryOf(fresh).RateText, "");
}

TEST(EventEntryTest, NumbersTypeThroughTheDealsDecimalFilter)
{
    EXPECT_EQ(EventNumberKey(U'7'), U'7');
    EXPECT_EQ(EventNumberKey(U','), U',');
    EXPECT_EQ(EventNumberKey(U'.'), U',');
    EXPECT_EQ(EventNumberKey(U'\b'), U'\b');
    EXPECT_EQ(EventNumberKey(U'a'), 0U);
    EXPECT_EQ(EventNumberKey(U'-'), 0U);
    EXPECT_EQ(EventNumberKey(U'б'), 0U);
}

}  // namespace
