#pragma once
// Deals saved through a window into records, and the report tool run on them.
#include "app/main_form.h"
#include "core/commission.h"
#include "core/loan_terms.h"
#include "manual/manual_schedule_mirror.h"
#include "option_test_support.h"
#include "platform/scripted_host.h"
#include "records/record_commands.h"
#include "schedule/calculate_command.h"
#include "support/generated_deals.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "tool_run.h"
#include "workdays/production_calendar.h"

#include <memory>

#include <gtest/gtest.h>

struct ReportToolTest : ::testing::Test {
    TempProgramDir dir;
    ScriptedHost host = [this] {
        ScriptedHost h;
        h.ProgramFilePath = dir.ProgramFile();
        h.TodayValue = EncodeDate(2008, 5, 14);
        return h;
    }();
    std::filesystem::path errors = dir.Path() / "errors.txt";

    // Saves a deal and returns the report the window writes for it.
    std::string SaveDeal(const std::string& borrower, const DealOptions& options, bool grid,
                         std::shared_ptr<const ProductionCalendar> calendar = nullptr)
    {
        auto form = CreateMainForm(host);
        TForm1& f = *form;
        f.Calc.Calendar = std::move(calendar);
        Deal deal;
        deal.Borrower = borrower;
        deal.Amount = "12000,5";
        deal.Term = "181";
        deal.PayDay = "20";
        deal.Issue = EncodeDate(2007, 12, 20);
        deal.Return = EncodeDate(2008, 6, 18);
        deal.FirstPayment = EncodeDate(2008, 1, 21);
        TypeDeal(f, deal);
        LoadOptions(f, options, grid);
        if (grid) {
            f.SpeedButton3.Click();  // accept the computed payments into the grid
            EXPECT_TRUE(CheckLoanTerms(f, 0));
            MirrorManualSchedule(f);  // the balance row, as the next tick writes it
            f.Calc.EventsEnabled = 1;
        }
        SpeedButton4Click(f);
        EXPECT_EQ(host.Boxes.back().Text, "Запись ~" + borrower + "~ сохранена !");
        UpdateCommissionAmount(f.Edit8, ReadCommissionTerms(f));
        SpeedButton6Click(f);
        return ReadBytes(dir.Path() / "Trenvik.txt");
    }
    std::filesystem::path Record(const std::string& borrower) const
    {
        return dir.Records() / (borrower + ".kvt");
    }
};

