#include "generated_deals.h"

#include "core/loan_dates.h"
#include "core/schedule_walk.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"

#include <algorithm>

void TypeDeal(TForm1& f, const Deal& d)
{
    f.Calc.OptionSyncEnabled = 0;
    const auto typeIfGiven = [](TEdit& edit, const std::optional<std::string>& text) {
        if (text)
            edit.SetText(*text);
    };
    typeIfGiven(f.Edit1, d.Borrower);
    typeIfGiven(f.Edit3, d.Deferral);
    typeIfGiven(f.Edit7, d.Commission);
    typeIfGiven(f.Edit8, d.CommissionAmount);
    f.Edit2.SetText(d.Amount);
    f.Edit4.SetText(d.Rate);
    f.Edit6.SetText(d.PayDay);
    f.DateTimePicker1.Date = d.Issue;
    f.DateTimePicker2.Date = d.Return;
    f.DateTimePicker3.Date = d.FirstPayment;
    f.Edit5.SetText(d.Term.empty() ? FormatGeneral(d.Return - d.Issue) : d.Term);
    f.CheckBox1.SetChecked(d.Mode == PayMode::MonthEnd);
    f.CheckBox2.SetChecked(d.Mode == PayMode::PaymentDay);
    f.CheckBox4.SetChecked(d.ByDays);
    f.CheckBox5.SetChecked(d.InterestAtMonthEnd);
    f.CheckBox6.SetChecked(d.WholeRoubles);
    f.CheckBox7.SetChecked(d.Annuity);
    f.CheckBox8.SetChecked(d.WeekendCheck);
    f.SpeedButton10.Visible = d.HandEntered;
    for (int row = 1; row <= 312; ++row)
        f.StringGrid1.SetCell(2, row, "");
    for (size_t i = 0; i < d.Grid.size(); ++i)
        f.StringGrid1.SetCell(2, static_cast<int>(i) + 1, d.Grid[i]);
}

std::vector<std::string> BalancedGridFor(TForm1& form, const Deal& deal)
{
    DecodeLoanDates(form.Calc, ReadDealDates(form));
    // The grid has no row for the issue month unless interest is paid at month end.
    const bool fromIssueMonth = deal.Mode == PayMode::MonthEnd || deal.InterestAtMonthEnd;
    int rows = 0;
    ForEachPeriod(form.Calc, ReadDealTerms(form), [&](const SchedulePeriod& p) {
        if (!p.First || fromIssueMonth)
            ++rows;
    });
    if (rows == 0)
        return {};
    const int64_t kopecks = Round(ReadDecimal(deal.Amount) * 100);
    const int64_t share = kopecks / rows;
    std::vector<std::string> grid(static_cast<size_t>(rows),
                                  FormatGeneral(static_cast<long double>(share) / 100));
    grid.back() = FormatGeneral(static_cast<long double>(kopecks - share * (rows - 1)) / 100);
    return grid;
}

GeneratedDeal DealGenerator::Next()
{
    const auto number = [](int n) { return std::to_string(n); };
    Deal d;
    const int mode = Pick(0, 4);  // month end, payment day, annuity, hand-entered x2
    d.Mode = mode == 0 || (mode == 4 && Pick(0, 1)) ? PayMode::MonthEnd : PayMode::PaymentDay;
    d.Annuity = mode == 2;
    d.HandEntered = mode >= 3;
    d.InterestAtMonthEnd = d.Mode == PayMode::PaymentDay && !d.Annuity && Pick(0, 1);
    d.ByDays = d.Mode == PayMode::PaymentDay && Pick(0, 1);
    d.WholeRoubles = !d.Annuity && Pick(0, 1);
    d.WeekendCheck = Pick(0, 1);
    d.PayDay = number(Pick(1, 31));
    // One draw per statement: the operands of + are unsequenced, so draws inside one
    // expression would come in a different order from each compiler and give other deals.
    // The order is the one the kept report digests were made with.
    if (Pick(0, 5) == 0) {
        d.Rate = "0";
    } else {
        const int tenths = Pick(0, 9);
        const int whole = Pick(1, 60);
        d.Rate = number(whole) + "," + number(tenths);
    }
    std::string kopecks;
    if (Pick(0, 1))
        kopecks = "," + number(Pick(10, 99));
    d.Amount = number(Pick(1, 5'000'000)) + kopecks;

    const int start = static_cast<int>(EncodeDate(1945, 1, 1));
    const int end = static_cast<int>(EncodeDate(2099, 6, 30));
    do {
        d.Issue = Pick(start, end);
        const int longest = Pick(0, 3) == 0 ? 9150 : 400;
        d.Return = d.Issue + Pick(1, longest);
    } while (DecodeDate(d.Return).Year - DecodeDate(d.Issue).Year > 25);
    d.FirstPayment = Pick(0, 1) ? d.Issue + Pick(0, static_cast<int>(d.Return - d.Issue))
                                : d.Issue + std::min(40.0, d.Return - d.Issue);

    GeneratedDeal g{d, ""};
    g.text = DateToStr(d.Issue) + " " + DateToStr(d.Return) + " first " +
             DateToStr(d.FirstPayment) + " mode " + std::to_string(mode) + " amount " + d.Amount +
             " rate " + d.Rate + " day " + d.PayDay +
             (d.InterestAtMonthEnd ? " month-end-interest" : "") + (d.ByDays ? " by-days" : "") +
             (d.WholeRoubles ? " roubles" : "") + (d.WeekendCheck ? " weekend" : "");
    return g;
}
