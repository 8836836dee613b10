#pragma once
#include "cli/console_host.h"
#include "cost/event_outcome.h"
#include "form/deal_event.h"
#include "form/t_form1.h"
#include "platform/cp1251_text.h"
#include "platform/date_value.h"
#include "workdays/production_calendar.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct RecordReportOptions {
    TDateTime Today = 0;
    bool AsIs = false;
    // The production calendar the dates follow; null: the plain week, as the window has it
    // until the calendar is turned on.
    std::shared_ptr<const ProductionCalendar> Calendar;
};

// Loads a record as the open command does and lets the form settle, writing to `messages`
// what that changed of the record's values; or, as is, refuses a record whose numbers lie
// beyond the fields' bounds and fills in only what a record does not store. False when
// refused, every box going to `messages`.
bool LoadRecordForReport(TForm1& form, const std::string& recordPath,
                         const RecordReportOptions& options, std::ostream& messages);

// A record's finished calculation, as its report is composed from it.
struct CalculatedRecord {
    const TForm1& Form;
    const DealTerms& Terms;
    const CalculatedSchedule& Schedule;
    const EventsOutcome* Events;  // the schedule after the record's events; null without
};

// Records calculated one after another, each in a window of its own, as the calculate
// command does before it writes the report. Every box the window would show goes to
// `messages`; nothing is written anywhere.
class RecordReporter {
public:
    RecordReporter(const RecordReportOptions& options, std::ostream& messages);

    // Loads the record (see LoadRecordForReport) and the events kept beside it, checks the
    // terms and the balance and calculates: the form holds the finished schedule until the
    // next record. nullptr when refused; a field that cannot be read ends it with the box
    // the command shows. A damaged events file is said and read as none.
    TForm1* Calculate(const std::string& recordPath);
    // The record's events, as the last Calculate read them.
    const std::vector<DealEvent>& Events() const { return events_; }
    // Calculates the record and works out its events, then hands the result to `use`, the
    // way the calculate command composes its report: a field that cannot be read ends it
    // with the command's box. False when the record, the terms, the balance or an event is
    // refused, or `use` was ended so.
    bool UseCalculated(const std::string& recordPath,
                       const std::function<void(const CalculatedRecord&)>& use);
    // The report of the record's deal, composed in memory: without events, the bytes
    // exactly as the window's calculate command writes them into the report file; with
    // them, the schedule after them. nullopt when the record, the terms, the balance or an
    // event is refused.
    std::optional<Cp1251Text> Report(const std::string& recordPath);

    std::ostream& Messages() { return messages_; }

private:
    RecordReportOptions options_;
    std::ostream& messages_;
    ConsoleHost host_;
    std::optional<TForm1> form_;  // each record's fresh form, built where the last one was
    std::vector<DealEvent> events_;
};

// The report of one record, as RecordReporter::Report makes it.
std::optional<Cp1251Text> ReportOfRecord(const std::string& recordPath,
                                         const RecordReportOptions& options,
                                         std::ostream& messages);
