#include "cli/record_report.h"

#include "app/form_settle.h"
#include "app/main_form.h"
#include "cli/charges_check.h"
#include "cli/stored_values.h"
#include "core/command_guard.h"
#include "cost/event_report.h"
#include "events/events_file.h"
#include "platform/convert_error.h"
#include "records/record_load.h"
#include "schedule/calculate_command.h"
#include "schedule/report_writer.h"
#include "terms/deal_terms.h"

namespace {

// Where a record's folder part ends: after its last slash, 0 for a bare name.
size_t NameStart(const std::string& recordPath)
{
    const size_t slash = recordPath.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

bool LoadRecordForReport(TForm1& form, const std::string& recordPath,
                         const RecordReportOptions& options, std::ostream& messages)
{
    form.Calc.FirstTickDone = 1;  // the window is long past its first tick when a record opens
    // As is, nothing holds the numbers to the fields' bounds: the record must.
    const RecordNumbers numbers =
        options.AsIs ? RecordNumbers::WithinFieldBounds : RecordNumbers::Any;
    if (!LoadRecordFile(form, {recordPath, recordPath.substr(NameStart(recordPath))}, numbers))
        return false;
    try {
        if (!options.AsIs) {
            const std::vector<StoredValue> loaded = StoredValuesOf(form);
            SettleForm(form);
            WriteChangedValues(messages, recordPath, loaded, StoredValuesOf(form));
        }
        FillUnstoredValues(form);
    } catch (const EConvertError& e) {
        messages << e.what() << '\n';
        return false;
    }
    return true;
}

RecordReporter::RecordReporter(const RecordReportOptions& options, std::ostream& messages)
    : options_(options),
      messages_(messages),
      host_(messages, options.Today)
{
}

TForm1* RecordReporter::Calculate(const std::string& recordPath)
{
    // Nothing is written beside this program file: the calculation alone is wanted.
    host_.SetProgramFile(recordPath.substr(0, NameStart(recordPath)) + "zorvenka");
    TForm1& form = CreateMainFormIn(form_, host_);
    events_.clear();
    form.Calc.Calendar = options_.Calendar;
    if (!LoadRecordForReport(form, recordPath, options_, messages_))
        return nullptr;
    const std::string eventsPath = EventsPathOf(recordPath);
    EventsReading reading = ReadEventsFile(eventsPath);
    if (!reading.Damage.empty())
        messages_ << DamagedEventsMessage(eventsPath, reading.Damage) << '\n';
    events_ = std::move(reading.Events);
    form.Calc.Charges = std::move(reading.Charges);
    bool done = false;
    RunGuardedCommand(form, [&] {
        if (!CheckAndComputeSchedule(form, ReadDealTerms(form)))
            return;
        form.Calc.EventsEnabled = 1;
        done = CheckRecordCharges(form, recordPath, messages_);
    });
    return done ? &form : nullptr;
}

bool RecordReporter::UseCalculated(const std::string& recordPath,
                                   const std::function<void(const CalculatedRecord&)>& use)
{
    TForm1* form = Calculate(recordPath);
    if (!form)
        return false;
    bool used = false;
    RunGuardedCommand(*form, [&] {
        const DealTerms terms = ReadDealTerms(*form, ManualAmountsReading::Skip);
        const CalculatedSchedule& schedule = form->Calc.LastSchedule.value();
        if (events_.empty()) {
            use({*form, terms, schedule, nullptr});
            used = true;
            return;
        }
        const EventsResult result = WorkOutEvents(*form, terms, schedule, events_);
        if (!result.Outcome) {
            messages_ << recordPath << ": " << result.Refusal << '\n';
            return;
        }
        use({*form, terms, schedule, &*result.Outcome});
        used = true;
    });
    return used;
}

std::optional<Cp1251Text> RecordReporter::Report(const std::string& recordPath)
{
    std::optional<Cp1251Text> report;
    UseCalculated(recordPath, [&](const CalculatedRecord& r) {
        report = r.Events ? ComposeEventReport(r.Form, r.Terms, r.Schedule, *r.Events)
                          : ComposeReportBytes(r.Form, r.Terms, r.Schedule);
    });
    return report;
}

std::optional<Cp1251Text> ReportOfRecord(const std::string& recordPath,
                                         const RecordReportOptions& options, std::ostream& messages)
{
    return RecordReporter(options, messages).Report(recordPath);
}
