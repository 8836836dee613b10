#pragma once
// A started window (the first tick has laid down the initial conditions on 14.05.2008)
// whose further ticks the tests drive, with deals entered the way a record loads them.
#include "option_test_support.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

// A date written the way the window shows it: day, month, year.
inline TDateTime D(int day, int month, int year) { return EncodeDate(year, month, day); }

struct TickedForm {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    TForm1& f = *form;

    TickedForm()
    {
        host.TodayValue = EncodeDate(2008, 5, 14);
        f.Timer1.Tick();
    }

    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            f.Timer1.Tick();
    }

    // The window's clock moves on by ms; its timer ticks every 100 ms meanwhile.
    void Wait(TMilliseconds ms)
    {
        for (TMilliseconds waited = 0; waited < ms; waited += 100) {
            host.Clock += 100;
            Tick();
        }
    }

    // Keys typed over the field's selected text at a user's pace, a key every 250 ms:
    // each passes the field's key filter and lands as the user's edit.
    void TypeOver(TEdit& edit, const std::u32string& keys)
    {
        std::u32string text;
        for (const char32_t key : keys) {
            if (const char32_t passed = edit.KeyPress(key)) {
                text += passed;
                edit.UserEdit(CodePointsToUtf8(text), host.Clock);
            }
            Wait(250);
        }
    }

    // Sets the dates, the term and the options (and opens the grid) with no change pending,
    // as after a load.
    void Deal(const DealOptions& options, TDateTime issue, TDateTime ret, TDateTime first,
              const std::string& term, bool grid = false)
    {
        LoadOptions(f, options, grid);
        f.Calc.EventsEnabled = 0;
        f.DateTimePicker1.Date = issue;
        f.DateTimePicker2.Date = ret;
        f.DateTimePicker3.Date = first;
        f.Edit5.SetText(term);
        f.Calc.ClearChangeFlags();
        f.Calc.EventsEnabled = 1;
    }

    static std::string Text(const TDateTimePicker& picker) { return DateToStr(picker.Date); }
};

struct TickTest : ::testing::Test, TickedForm {};
