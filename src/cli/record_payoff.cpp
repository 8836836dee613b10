#include "cli/record_payoff.h"

#include "events/event_schedule.h"
#include "schedule/report_fields.h"

std::optional<std::string> PayoffLineOf(RecordReporter& reporter, const std::string& recordPath,
                                        TDateTime date)
{
    TForm1* form = reporter.Calculate(recordPath);
    if (!form)
        return std::nullopt;
    const PayoffOutcome payoff = PayoffOn(date, ReadDealTerms(*form, ManualAmountsReading::Skip),
                                          form->Calc.LastSchedule.value(), reporter.Events());
    if (!payoff.Amount) {
        reporter.Messages() << recordPath << ": " << payoff.Refusal << '\n';
        return std::nullopt;
    }
    const auto money = [](double value) { return FixedField(value, 0, 2); };
    return "Полное погашение на " + DateToStr(date) + ": " + money(payoff.Amount->Total) +
           " руб. (долг " + money(payoff.Amount->Balance) + ", проценты " +
           money(payoff.Amount->Interest) + ")\n";
}
