#pragma once
// A deal typed into a fresh main window and the calculation steps the calculate command
// runs, for the tests of the schedule routines.
#include "app/main_form.h"
#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/loan_terms.h"
#include "core/money.h"
#include "core/payment_dates.h"
#include "core/schedule_walk.h"
#include "platform/number_format.h"
#include "platform/scripted_host.h"
#include "schedule/calculate_command.h"
#include "schedule/interest_totals.h"
#include "schedule/principal_split.h"
#include "support/generated_deals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline TDateTime Day(int year, int month, int day) { return EncodeDate(year, month, day); }

// One period as the tables hold it.
struct PeriodRow {
    TDateTime Date;
    uint16_t Days;
    double Balance, Principal, Interest, Total;
};

struct ScheduleTest : ::testing::Test {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    CalcState& calc = form->Calc;
    CalculatedSchedule sched;  // what Calculate found, or what the steps a test runs fill

    void Type(const Deal& d) { TypeDeal(*form, d); }

    // The calculation of the calculate command, from the terms check to the year totals.
    void Calculate(const Deal& d)
    {
        Type(d);
        TForm1& f = *form;
        ASSERT_TRUE(CheckLoanTerms(f, 1)) << (host.Boxes.empty() ? "" : host.Boxes.back().Text);
        sched = ComputeSchedule(f);
    }

    // The periods that carry a payment date, in calendar order, as a reader walks them.
    std::vector<PeriodRow> Periods()
    {
        std::vector<PeriodRow> rows;
        ForEachPeriod(form->Calc, ReadDealTerms(*form), [&](const SchedulePeriod& p) {
            const int r = p.Row, m = p.Column;
            if (calc.SchedDate[r][m] != 0)
                rows.push_back({calc.SchedDate[r][m], sched.Days[r][m], sched.Balance[r][m],
                                sched.Principal[r][m], sched.Interest[r][m],
                                sched.Total[r][m]});
        });
        return rows;
    }

    // "row,month" of the first month cell besides [1][1] that holds anything; "" if none.
    std::string FilledCellBesidesTheFirst()
    {
        for (int r = 1; r <= ScheduleYears; ++r)
            for (int m = 1; m <= 12; ++m)
                if ((r != 1 || m != 1) &&
                    (calc.SchedDate[r][m] != 0 || sched.Days[r][m] != 0 ||
                     sched.Principal[r][m] != 0 || sched.Interest[r][m] != 0 ||
                     sched.Balance[r][m] != 0 || sched.Total[r][m] != 0))
                    return std::to_string(r) + "," + std::to_string(m);
        return "";
    }

    // The payment date of a calendar month, by the one row base.
    std::string DateOf(int year, int month)
    {
        const TDateTime date = calc.SchedDate[ScheduleRow(ReadDealDates(*form), year)][month];
        return date == 0 ? "none" : DateToStr(date);
    }
};
