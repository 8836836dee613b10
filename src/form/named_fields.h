#pragma once
// The main window's controls by what they hold. TForm1 keeps the names the window was
// designed with; code below the view reaches the deal through these instead, so that it
// says "the rate" where the form says Edit4. docs/controls.md maps every designed name to
// its meaning.
#include "form/t_form1.h"

// Loan terms
inline TEdit& BorrowerField(TForm1& form) { return form.Edit1; }
inline const TEdit& BorrowerField(const TForm1& form) { return form.Edit1; }
inline TEdit& AmountField(TForm1& form) { return form.Edit2; }
inline const TEdit& AmountField(const TForm1& form) { return form.Edit2; }
inline TEdit& DeferralField(TForm1& form) { return form.Edit3; }
inline const TEdit& DeferralField(const TForm1& form) { return form.Edit3; }
inline TEdit& RateField(TForm1& form) { return form.Edit4; }
inline const TEdit& RateField(const TForm1& form) { return form.Edit4; }
inline TEdit& TermField(TForm1& form) { return form.Edit5; }
inline const TEdit& TermField(const TForm1& form) { return form.Edit5; }
inline TEdit& PaymentDayField(TForm1& form) { return form.Edit6; }
inline const TEdit& PaymentDayField(const TForm1& form) { return form.Edit6; }
inline TEdit& CommissionPercentField(TForm1& form) { return form.Edit7; }
inline const TEdit& CommissionPercentField(const TForm1& form) { return form.Edit7; }
inline TEdit& CommissionAmountField(TForm1& form) { return form.Edit8; }
inline const TEdit& CommissionAmountField(const TForm1& form) { return form.Edit8; }

// The labels that name a field when the tick refuses it
inline TLabel& AmountFieldLabel(TForm1& form) { return form.Label4; }
inline const TLabel& AmountFieldLabel(const TForm1& form) { return form.Label4; }
inline TLabel& RateFieldLabel(TForm1& form) { return form.Label6; }
inline const TLabel& RateFieldLabel(const TForm1& form) { return form.Label6; }
inline TLabel& CommissionPercentFieldLabel(TForm1& form) { return form.Label9; }
inline const TLabel& CommissionPercentFieldLabel(const TForm1& form) { return form.Label9; }

// Spinners
inline TUpDown& RateSpinner(TForm1& form) { return form.UpDown3; }
inline const TUpDown& RateSpinner(const TForm1& form) { return form.UpDown3; }
inline TUpDown& PaymentDaySpinner(TForm1& form) { return form.UpDown1; }
inline const TUpDown& PaymentDaySpinner(const TForm1& form) { return form.UpDown1; }

// Dates, and the weekday shown beside each
inline TDateTimePicker& IssueDatePicker(TForm1& form) { return form.DateTimePicker1; }
inline const TDateTimePicker& IssueDatePicker(const TForm1& form) { return form.DateTimePicker1; }
inline TDateTimePicker& ReturnDatePicker(TForm1& form) { return form.DateTimePicker2; }
inline const TDateTimePicker& ReturnDatePicker(const TForm1& form) { return form.DateTimePicker2; }
inline TDateTimePicker& FirstRepaymentPicker(TForm1& form) { return form.DateTimePicker3; }
inline const TDateTimePicker& FirstRepaymentPicker(const TForm1& form)
{
    return form.DateTimePicker3;
}
inline TLabel& IssueWeekdayLabel(TForm1& form) { return form.Label12; }
inline const TLabel& IssueWeekdayLabel(const TForm1& form) { return form.Label12; }
inline TLabel& ReturnWeekdayLabel(TForm1& form) { return form.Label13; }
inline const TLabel& ReturnWeekdayLabel(const TForm1& form) { return form.Label13; }
inline TLabel& FirstRepaymentWeekdayLabel(TForm1& form) { return form.Label14; }
inline const TLabel& FirstRepaymentWeekdayLabel(const TForm1& form) { return form.Label14; }

// Option boxes, in the order DealOptions names the same switches
inline TCheckBox& MonthEndBox(TForm1& form) { return form.CheckBox1; }
inline const TCheckBox& MonthEndBox(const TForm1& form) { return form.CheckBox1; }
inline TCheckBox& PaymentDayBox(TForm1& form) { return form.CheckBox2; }
inline const TCheckBox& PaymentDayBox(const TForm1& form) { return form.CheckBox2; }
inline TCheckBox& LastDayIssueBox(TForm1& form) { return form.CheckBox3; }
inline const TCheckBox& LastDayIssueBox(const TForm1& form) { return form.CheckBox3; }
inline TCheckBox& ByDaysBox(TForm1& form) { return form.CheckBox4; }
inline const TCheckBox& ByDaysBox(const TForm1& form) { return form.CheckBox4; }
inline TCheckBox& InterestAtMonthEndBox(TForm1& form) { return form.CheckBox5; }
inline const TCheckBox& InterestAtMonthEndBox(const TForm1& form) { return form.CheckBox5; }
inline TCheckBox& WholeRoublesBox(TForm1& form) { return form.CheckBox6; }
inline const TCheckBox& WholeRoublesBox(const TForm1& form) { return form.CheckBox6; }
inline TCheckBox& AnnuityBox(TForm1& form) { return form.CheckBox7; }
inline const TCheckBox& AnnuityBox(const TForm1& form) { return form.CheckBox7; }
inline TCheckBox& WeekendCheckBox(TForm1& form) { return form.CheckBox8; }
inline const TCheckBox& WeekendCheckBox(const TForm1& form) { return form.CheckBox8; }

// The hand-entered schedule: number, date and amount columns
inline TStringGrid& ManualGrid(TForm1& form) { return form.StringGrid1; }
inline const TStringGrid& ManualGrid(const TForm1& form) { return form.StringGrid1; }
