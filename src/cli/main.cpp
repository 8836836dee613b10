// zorvenka-report: the schedule report of saved records, without a window.
#include "cli/record_csv.h"
#include "cli/record_json.h"
#include "cli/record_payoff.h"
#include "cli/record_report.h"
#include "cli/records_in_order.h"
#include "cli/report_batch.h"
#include "cli/report_format.h"
#include "cli/report_targets.h"
#include "platform/atomic_file.h"
#include "platform/convert_error.h"
#include "platform/data_folders.h"
#include "platform/host.h"
#include "workdays/calendar_files.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* Usage =
    "Usage: zorvenka-report [--format txt|csv|pdf|json] [--today DD.MM.YYYY] [--as-is]\n"
    "                       [--calendar on|off] [-j N] [-o PATH] [--] RECORD.kvt ...\n"
    "       zorvenka-report --payoff DD.MM.YYYY [--as-is] [--calendar on|off] [-j N]\n"
    "                       [--] RECORD.kvt ...\n"
    "\n"
    "Writes the payment schedule report of each saved record (.kvt), byte for byte what\n"
    "the window's calculate command writes into Trenvik.txt (Windows-1251, CR LF).\n"
    "\n"
    "  one record       the report goes to PATH when -o is given, else (or with -o -) to\n"
    "                   standard output\n"
    "  several records  -o names a folder (created when missing); name.kvt gives name.txt;\n"
    "                   a bad record does not stop the others; two records of the same\n"
    "                   name (from different folders) are refused\n"
    "  --format FORMAT  txt (default): the report file's bytes; csv: the table's payment\n"
    "                   rows for spreadsheets (UTF-8, ';', decimal comma); pdf: the pages\n"
    "                   the window prints; in a folder name.kvt gives name.csv, name.pdf\n"
    "  --format json    instead of the report, the deal's summary (full cost of credit\n"
    "                   included) and schedule rows as JSON (see docs/report.schema.json);\n"
    "                   name.kvt gives name.json in a folder\n"
    "  --today DATE     the date on the report's second line (default: today)\n"
    "  --as-is          calculate the loaded values as they are, without letting the form\n"
    "                   settle first; only what a record does not store is filled in (the\n"
    "                   commission amount, and the grid's numbers, dates and balance row);\n"
    "                   a record with a number beyond what its window field holds (amount,\n"
    "                   deferral, rate, term, payment day, commission) is refused\n"
    "  --calendar on    the weekend check takes its working days from the production\n"
    "                   calendar (holidays, days moved by decree, working Saturdays) with\n"
    "                   the changes made in the window; off (default): Saturdays and\n"
    "                   Sundays, the reports as ever\n"
    "  --payoff DATE    instead of the report, what repays the deal whole on DATE: the\n"
    "                   debt left and the interest due, one line a record on standard\n"
    "                   output\n"
    "  -j N             work out N records at a time (default: one a core); the files,\n"
    "                   the messages and their order are the same for any N (a PDF batch\n"
    "                   is painted one record at a time)\n"
    "  --               what follows are records, even when a name starts with -\n"
    "  --help           this text\n"
    "\n"
    "Events: a record's early repayments and rate changes are kept beside it, NAME.kvt's\n"
    "in NAME.events. When there are any, every format gives the schedule after them (the\n"
    "JSON adds an \"events\" member: the events, the rows after them, what they save), and\n"
    "--payoff counts them. A damaged events file is said and the record taken without it.\n"
    "The same file keeps the deal's fees and the average market value of its full cost:\n"
    "fees add a column to the CSV and \"fees\" to the JSON (never to the text report), a\n"
    "market value adds \"cap\"; a deal past a legal cap is reported as usual, with a\n"
    "warning line on standard error. A fee the deal cannot have refuses the record.\n"
    "\n"
    "Without --as-is the form settles as the window's does, and each value of a record\n"
    "that this changes is said on standard error. Every message box the window would show\n"
    "is written to standard error too.\n"
    "A report file appears whole or not at all, and one written over keeps the former\n"
    "file's mode; several reports are put in place together once all are written. An\n"
    "output that is one of the records, or that exists and is no regular file (a device,\n"
    "a FIFO; for several records: no folder), is refused.\n"
    "Exit status: 0 every report written; 1 a record failed (invalid record, terms or\n"
    "balance refused, report not written); 2 usage error or refused output.\n";

struct Arguments {
    std::vector<std::string> Records;
    std::string Output;
    ReportFormat Format = ReportFormat::Text;
    RecordReportOptions Options;
    std::optional<TDateTime> Payoff;
    unsigned Jobs = DefaultJobs();
};

// Every record's payoff line on standard output; 1 when any is refused.
int WritePayoffs(const Arguments& args)
{
    bool allWritten = true;
    const RecordWork payoff = [&](RecordReporter& reporter, const std::string& record) {
        try {
            return PayoffLineOf(reporter, record, *args.Payoff);
        } catch (const std::exception& e) {
            reporter.Messages() << record << ": " << e.what() << "\n";
        }
        return std::optional<std::string>();
    };
    WorkOutInOrder(args.Records, args.Jobs, args.Options, payoff, std::cerr,
                   [&](size_t index, std::optional<std::string> line) {
                       if (!line) {
                           allWritten = false;
                           return;
                       }
                       std::cout << (args.Records.size() > 1 ? args.Records[index] + ": "
                                                             : std::string())
                                 << *line;
                   });
    return std::cout.flush() && allWritten ? 0 : 1;
}

int UsageError(const std::string& why)
{
    std::cerr << "zorvenka-report: " << why << "\n\n" << Usage;
    return 2;
}

// A record's report; nullopt when anything stopped it, said on the error stream.
std::optional<std::string> SafeReportOf(RecordReporter& reporter, const std::string& record,
                                        const Arguments& args, const ReportConverter& converter)
{
    try {
        if (args.Format == ReportFormat::Json)
            return JsonOfRecord(reporter, record);
        if (args.Format == ReportFormat::Csv)
            return CsvOfRecord(reporter, record);
        auto report = reporter.Report(record);
        if (!report)
            return std::nullopt;
        return converter.Convert(std::move(*report));
    } catch (const std::exception& e) {
        reporter.Messages() << record << ": " << e.what() << "\n";
        return std::nullopt;
    }
}

// The calendar the window would use: its shipped file and the user's changes, by the
// running program's folders.
std::shared_ptr<const ProductionCalendar> ProgramCalendar()
{
    const std::string programFile = RunningProgramFile();
    const std::string programDir = programFile.substr(0, programFile.rfind('/') + 1);
    const DataFolders folders =
        ChooseDataFolders(programDir, KeepsFilesBesideProgram(programDir),
                          UserDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    return LoadProductionCalendar(folders, ReadCalendarSettings(folders).PresidentDaysOff);
}

// A number of threads from 1; nullopt for anything else.
std::optional<unsigned> JobsNamed(const std::string& text)
{
    unsigned jobs = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (ec != std::errc() || end != text.data() + text.size() || jobs == 0)
        return std::nullopt;
    return jobs;
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments args;
    args.Options.Today = SystemToday();
    bool recordsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (recordsOnly) {
            args.Records.push_back(arg);
        } else if (arg == "--") {
            recordsOnly = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        } else if (arg == "--as-is") {
            args.Options.AsIs = true;
        } else if (arg == "--format") {
            if (i + 1 >= argc)
                return UsageError(arg + " needs a value");
            const std::string name = argv[++i];
            const auto format = ReportFormatNamed(name);
            if (!format)
                return UsageError("unknown format " + name);
            args.Format = *format;
        } else if (arg == "-j") {
            if (i + 1 >= argc)
                return UsageError(arg + " needs a value");
            const std::string value = argv[++i];
            const auto jobs = JobsNamed(value);
            if (!jobs)
                return UsageError("-j takes a number of threads from 1, not " + value);
            args.Jobs = *jobs;
        } else if (arg == "--payoff") {
            if (i + 1 >= argc)
                return UsageError(arg + " needs a value");
            const std::string value = argv[++i];
            try {
                args.Payoff = StrToDate(value);
            } catch (const EConvertError&) {
                return UsageError("not a date: " + value);
            }
        } else if (arg == "--calendar") {
            if (i + 1 >= argc)
                return UsageError(arg + " needs a value");
            const std::string value = argv[++i];
            if (value != "on" && value != "off")
                return UsageError("--calendar takes on or off, not " + value);
            if (value == "off") {
                args.Options.Calendar = nullptr;
                continue;
            }
            args.Options.Calendar = ProgramCalendar();
            if (!args.Options.Calendar)
                return UsageError("no production calendar beside the program");
        } else if (arg == "--today" || arg == "-o") {
            if (i + 1 >= argc)
                return UsageError(arg + " needs a value");
            const std::string value = argv[++i];
            if (arg == "-o") {
                args.Output = value;
                continue;
            }
            try {
                args.Options.Today = StrToDate(value);
            } catch (const EConvertError&) {
                return UsageError("not a date: " + value);
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return UsageError("unknown option " + arg);
        } else {
            args.Records.push_back(arg);
        }
    }
    if (args.Records.empty())
        return UsageError("no record given");
    if (args.Payoff) {
        if (!args.Output.empty())
            return UsageError("--payoff writes to standard output only");
        return WritePayoffs(args);
    }
    const bool toStandardOutput = args.Output.empty() || args.Output == StandardOutputName;
    if (args.Records.size() > 1 && toStandardOutput)
        return UsageError("several records need -o FOLDER");
    if (args.Records.size() > 1)
        if (const std::string problem = OutputFolderProblem(args.Output); !problem.empty())
            return UsageError(problem);
    const ReportConverter converter(args.Format);
    const std::vector<std::string> targets =
        ReportTargets(args.Records, args.Output, converter.Extension());
    if (const std::string conflict = OutputConflict(args.Records, targets); !conflict.empty())
        return UsageError(conflict);

    if (args.Records.size() == 1) {
        RecordReporter reporter(args.Options, std::cerr);
        const auto report = SafeReportOf(reporter, args.Records[0], args, converter);
        if (!report)
            return 1;
        if (toStandardOutput) {
            std::cout.write(report->data(), static_cast<std::streamsize>(report->size()));
            return std::cout.flush() ? 0 : 1;
        }
        AtomicFile output(args.Output);
        if (!output.Open() || !output.Write(*report) || !output.Commit()) {
            std::cerr << "cannot write " << args.Output;
            if (output.Error() != 0)
                std::cerr << ": " << std::generic_category().message(output.Error());
            std::cerr << "\n";
            return 1;
        }
        return 0;
    }
    std::error_code ec;
    fs::create_directories(args.Output, ec);
    // Painting goes through the application object, which belongs to this thread.
    const unsigned jobs = args.Format == ReportFormat::Pdf ? 1 : args.Jobs;
    const RecordWork report = [&](RecordReporter& reporter, const std::string& record) {
        return SafeReportOf(reporter, record, args, converter);
    };
    const bool allWritten =
        WriteReportBatch(args.Records, targets, jobs, args.Options, report, std::cerr, args.Output);
    return allWritten ? 0 : 1;
}
