#pragma once
#include "cli/console_host.h"
#include "form/t_form1.h"
#include "platform/cp1251_text.h"
#include "platform/date_value.h"
#include "workdays/production_calendar.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

struct RecordReportOptions {
    TDateTime Today = 0;
    bool AsIs = false;
    // The production calendar the dates follow; null: the plain week, as the window has it
    // until the calendar is turned on.
    std::shared_ptr<const ProductionCalendar> Calendar;
};

// Loads a record as the open command does and lets the form settle (or, as is, fills in
// only what a record does not store); false when refused, every box going to `messages`.
bool LoadRecordForReport(TForm1& form, const std::string& recordPath,
                         const RecordReportOptions& options, std::ostream& messages);

// Records calculated one after another, each in a window of its own, as the calculate
// command does before it writes the report. Every box the window would show goes to
// `messages`; nothing is written anywhere.
class RecordReporter {
public:
    RecordReporter(const RecordReportOptions& options, std::ostream& messages);

    // Loads the record (see LoadRecordForReport), checks the terms and the balance and
    // calculates: the form holds the finished tables until the next record. nullptr when
    // refused; a field that cannot be read ends it with the box the command shows.
    TForm1* Calculate(const std::string& recordPath);
    // The report of the record's deal, composed in memory: the bytes exactly as the
    // window's calculate command writes them into the report file. nullopt when the record,
    // the terms or the balance is refused.
    std::optional<Cp1251Text> Report(const std::string& recordPath);

    std::ostream& Messages() { return messages_; }

private:
    RecordReportOptions options_;
    std::ostream& messages_;
    ConsoleHost host_;
    std::optional<TForm1> form_;  // each record's fresh form, built where the last one was
};

// The report of one record, as RecordReporter::Report makes it.
std::optional<Cp1251Text> ReportOfRecord(const std::string& recordPath,
                                         const RecordReportOptions& options,
                                         std::ostream& messages);
