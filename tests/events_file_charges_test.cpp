// A deal's fees and market value in the events file: the second version, only when present.
#include "events/events_file.h"

#include <gtest/gtest.h>

namespace {

// The fourth value, zero, is the rate, which a repayment's line does not carry: the line holds
// only the date, the amount and the choice.
const DealEvent Repay{EncodeDate(2027, 3, 1), EventKind::PartialRepayment, 5000, 0,
                      RepaymentChoice::LowerPayment};

// Each of the four fees has its own schedule, and both payees and both flag values occur. The
// first reason holds a semicolon, the fields' own separator, and the second is empty. 0.125 and
// 20.125 are exact in binary while 0.01 and 99.9 are not, so the round trip covers both kinds of
// number.
const DealCharges SomeCharges{
    {{FeeSchedule::Yearly, EncodeDate(2027, 1, 15), 1000, FeePayee::ThirdParty, true,
      "страхование жизни; обязательное по договору"},
     {FeeSchedule::BalancePercent, EncodeDate(2027, 2, 15), 0.125L, FeePayee::Lender, false, ""},
     {FeeSchedule::OneOff, EncodeDate(2027, 1, 15), 0.01L, FeePayee::Lender, true, "выписка"},
     {FeeSchedule::Monthly, EncodeDate(2027, 1, 15), 99.9L, FeePayee::ThirdParty, true, "смс"}},
    20.125L};

TEST(EventsFileChargesTest, FeesAndTheMarketValueReadBackAsWrittenAfterTheEvents)
{
    const std::string bytes = EventsFileBytes({Repay}, SomeCharges);
    // The signature line is 17 characters plus CR LF, hence 19. The digit is the version.
    EXPECT_EQ(bytes.substr(0, 19), "Zorvenka events 2\r\n");
    // The reason runs to the line's end, separators and all.
    EXPECT_NE(bytes.find("repay;01.03.2027;5000.00;payment\r\n"
                         "fee;yearly;15.01.2027;1000.00;third;in;страхование жизни; обязательное "
                         "по договору\r\n"
                         "fee;balance;15.02.2027;0.125;lender;out;\r\n"),
              std::string::npos);
    // The market value stands after the last fee and directly before the sum line.
    EXPECT_NE(bytes.find("\r\nmarket;20.125\r\nsum;"), std::string::npos);
    const EventsReading back = ParseEventsFile(bytes);
    EXPECT_EQ(back.Damage, "");
    EXPECT_EQ(back.Events, std::vector<DealEvent>{Repay});
    EXPECT_EQ(back.Charges, SomeCharges);

    // Without fees or a market value the file is the first version's, byte for byte.
    EXPECT_EQ(EventsFileBytes({Repay}, {}), EventsFileBytes({Repay}));
    EXPECT_EQ(EventsFileBytes({Repay}).substr(0, 19), "Zorvenka events 1\r\n");
    // A market value alone, with no events and no fees, must still be written and read back.
    const DealCharges marketOnly{{}, 15};
    EXPECT_EQ(ParseEventsFile(EventsFileBytes({}, marketOnly)).Charges, marketOnly);
}

TEST(EventsFileChargesTest, ALineOutOfItsPlaceOrShapeIsDamageEvenUnderARightSum)
{
    // Lines go straight after the signature line, so each brings its own CR LF.
    struct Case {
        const char* Version;
        std::string Lines;
    };
    // Well formed in itself: where it is used, only the version or the order is wrong.
    const std::string fee = "fee;once;15.01.2027;10.00;lender;in;x\r\n";
    const Case cases[] = {
        {"1", fee},  // the first version has no fees
        {"1", "market;20.000\r\n"},
        {"2", "fee;weekly;15.01.2027;10.00;lender;in;x\r\n"},
        {"2", "fee;once;15.01.2027;-10.00;lender;in;x\r\n"},
        {"2", "fee;once;15.01.2027;10.00;bank;in;x\r\n"},
        {"2", "fee;once;15.01.2027;10.00;lender;maybe;x\r\n"},
        {"2", "fee;once;15.01.2027;10.00;lender;in\r\n"},
        {"2", "fee;once;15.01.2027;10.00;lender;in;a\tb\r\n"},
        {"2", "fee;once;15.01.2027;10.00;lender;in;\xD0\r\n"},  // a cut UTF-8 character
        {"2", "market;20.000;1\r\n"},
        {"2", "market;20.000\r\nmarket;21.000\r\n"},
        {"2", "market;20.000\r\n" + fee},                     // fees come before it
        {"2", fee + "repay;01.03.2027;5000.00;payment\r\n"},  // events come first
    };
    for (const Case& c : cases) {
        // The seal gives the altered text a matching sum, so a refusal must come from reading the
        // lines and not from the checksum.
        const std::string bytes =
            SealedEventsFile(std::string("Zorvenka events ") + c.Version + "\r\n" + c.Lines);
        const EventsReading r = ParseEventsFile(bytes);
        // The message also names the line's number, and the offending line is not the same one in
        // every case, so only the common words are looked for.
        EXPECT_NE(r.Damage.find("не читается"), std::string::npos) << c.Lines;
        // Reading is all or nothing: a good market line before a second one is dropped as well.
        EXPECT_TRUE(r.Events.empty() && r.Charges.Empty()) << c.Lines;
    }
}

}  // namespace
