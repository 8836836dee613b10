#include "examples/example_report.h"

#include "app/main_form.h"
#include "form/named_fields.h"
#include "platform/file_read.h"
#include "platform/scripted_host.h"
#include "schedule/report_file.h"

#include <filesystem>

namespace {

// Everything the user enters, as "name=value" entries.
std::vector<std::string> EnteredValues(TForm1& form)
{
    std::vector<std::string> values;
    for (TEdit* edit : {&BorrowerField(form), &AmountField(form), &DeferralField(form),
                        &RateField(form), &TermField(form), &PaymentDayField(form),
                        &CommissionPercentField(form), &CommissionAmountField(form)})
        values.push_back(edit->Name + "=" + edit->Text());
    for (TDateTimePicker* picker :
         {&IssueDatePicker(form), &ReturnDatePicker(form), &FirstRepaymentPicker(form)})
        values.push_back(picker->Name + "=" + DateToStr(picker->Date));
    for (TCheckBox* box : {&MonthEndBox(form), &PaymentDayBox(form), &LastDayIssueBox(form),
                           &ByDaysBox(form), &InterestAtMonthEndBox(form), &WholeRoublesBox(form),
                           &AnnuityBox(form), &WeekendCheckBox(form)})
        values.push_back(box->Name + "=" + (box->Checked() ? "1" : "0"));
    return values;
}

// A deal the window keeps as entered: a few supervision ticks change nothing. So the
// document never shows input the program itself would have corrected.
void ExpectSettled(TForm1& form, const PaymentExample& example)
{
    const auto entered = EnteredValues(form);
    for (int tick = 0; tick < 3; ++tick)
        form.Timer1.Tick();
    const auto settled = EnteredValues(form);
    for (size_t i = 0; i < entered.size(); ++i)
        if (settled[i] != entered[i])
            throw ExampleError(example.Title + ": the window changes " + entered[i] + " to " +
                               settled[i]);
}

Cp1251Text ReadAndRemove(const std::string& path)
{
    std::string bytes = ReadWholeFile(path);
    std::filesystem::remove(path);
    return Cp1251Text::FromCodePageBytes(std::move(bytes));
}

}  // namespace

Cp1251Text CalculateExampleReport(const PaymentExample& example, const std::string& workDir)
{
    ScriptedHost host;
    host.ProgramFilePath = workDir + "/zorvenka";
    host.TodayValue = ExamplesReportDate();
    auto form = CreateMainForm(host);
    form->Timer1.Tick();  // the first tick lays down the initial conditions, as at start-up
    example.Enter(*form);
    ExpectSettled(*form, example);

    form->SpeedButton6.Click();
    if (!host.Boxes.empty())
        throw ExampleError(example.Title + ": " + host.Boxes.front().Text);
    if (host.Beeps != 0)
        throw ExampleError(example.Title + ": the calculation beeps");
    const std::string report = ReportPath(form->Calc);
    if (host.OpenedDocuments != std::vector<std::string>{report})
        throw ExampleError(example.Title + ": no report was written");
    return ReadAndRemove(report);
}
