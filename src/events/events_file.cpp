#include "events/events_file.h"

#include "platform/atomic_file.h"
#include "platform/number_format.h"

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr std::string_view Header = "Zorvenka events 1";
constexpr std::string_view LineEnd = "\r\n";
// Far more events than any deal has; a larger file is no events file.
constexpr size_t MaxFileBytes = 1 << 20;

uint64_t Fnv1a(std::string_view bytes)
{
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string Hex(uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// Two decimals with a point, exact for the kopecks a repayment holds.
std::string Decimal(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2Lf", value);
    return text;
}

std::vector<std::string_view> Split(std::string_view line, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = line.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(line.substr(start, at - start));
    parts.push_back(line.substr(start));
    return parts;
}

bool ParseDate(std::string_view text, TDateTime& date)
{
    int day = 0, month = 0, year = 0;
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return false;
    const auto number = [&](size_t at, size_t size, int& out) {
        const char* end = text.data() + at + size;
        const auto result = std::from_chars(text.data() + at, end, out);
        return result.ec == std::errc() && result.ptr == end;
    };
    if (!number(0, 2, day) || !number(3, 2, month) || !number(6, 4, year))
        return false;
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    date = EncodeDate(year, month, day);
    return true;
}

// A plain decimal with a point: digits, at most one point, no sign or exponent.
bool ParseAmount(std::string_view text, long double& value)
{
    if (text.empty() || text.size() > 20)
        return false;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point)
            point = true;
        else if (c < '0' || c > '9')
            return false;
    }
    value = std::strtold(std::string(text).c_str(), nullptr);
    return std::isfinite(value);
}

std::string EventLine(const DealEvent& e)
{
    switch (e.Kind) {
    case EventKind::PartialRepayment:
        return "repay;" + DateToStr(e.Date) + ";" + Decimal(e.Amount) + ";" +
               (e.Choice == RepaymentChoice::ShorterTerm ? "term" : "payment");
    case EventKind::FullRepayment:
        return "payoff;" + DateToStr(e.Date);
    case EventKind::RateChange:
        return "rate;" + DateToStr(e.Date) + ";" + Decimal(e.Rate);
    }
    return {};
}

bool ParseEvent(std::string_view line, DealEvent& e)
{
    const std::vector<std::string_view> f = Split(line, ';');
    if (f.size() < 2 || !ParseDate(f[1], e.Date))
        return false;
    if (f[0] == "repay" && f.size() == 4) {
        e.Kind = EventKind::PartialRepayment;
        if (f[3] != "term" && f[3] != "payment")
            return false;
        e.Choice = f[3] == "term" ? RepaymentChoice::ShorterTerm : RepaymentChoice::LowerPayment;
        return ParseAmount(f[2], e.Amount);
    }
    if (f[0] == "payoff" && f.size() == 2) {
        e.Kind = EventKind::FullRepayment;
        return true;
    }
    if (f[0] == "rate" && f.size() == 3) {
        e.Kind = EventKind::RateChange;
        return ParseAmount(f[2], e.Rate);
    }
    return false;
}

}  // namespace

std::string EventsPathOf(const std::string& recordPath)
{
    constexpr std::string_view extension = ".kvt";
    const bool hasExtension =
        recordPath.size() >= extension.size() &&
        recordPath.compare(recordPath.size() - extension.size(), extension.size(), extension) == 0;
    return (hasExtension ? recordPath.substr(0, recordPath.size() - extension.size())
                         : recordPath) +
           ".events";
}

std::string EventsFileBytes(const std::vector<DealEvent>& events)
{
    std::string bytes(Header);
    bytes += LineEnd;
    for (const DealEvent& e : events) {
        bytes += EventLine(e);
        bytes += LineEnd;
    }
    return SealedEventsFile(std::move(bytes));
}

std::string SealedEventsFile(std::string lines)
{
    lines += "sum;" + Hex(Fnv1a(lines));
    lines += LineEnd;
    return lines;
}

EventsReading ParseEventsFile(std::string_view bytes)
{
    EventsReading reading;
    std::vector<std::string_view> lines;
    size_t start = 0, lastStart = 0;
    for (size_t at; (at = bytes.find('\n', start)) != std::string_view::npos; start = at + 1) {
        std::string_view line = bytes.substr(start, at - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        lastStart = start;
    }
    if (start != bytes.size())
        return {{}, "файл обрывается посреди строки"};
    if (lines.size() < 2 || lines.front() != Header)
        return {{}, "это не файл событий этой версии"};
    // The sum seals every byte before its own line.
    const std::string_view seal = lines.back();
    if (seal.substr(0, 4) != "sum;" || seal.substr(4) != Hex(Fnv1a(bytes.substr(0, lastStart))))
        return {{}, "контрольная сумма не сходится"};
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        DealEvent e;
        if (!ParseEvent(lines[i], e))
            return {{}, "строка " + std::to_string(i + 1) + " не читается"};
        reading.Events.push_back(e);
    }
    return reading;
}

EventsReading ReadEventsFile(const std::string& path)
{
    std::error_code missing;
    if (!std::filesystem::exists(path, missing))
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in || !std::filesystem::is_regular_file(path, missing))
        return {{}, "файл не открывается"};
    std::string bytes;
    bytes.resize(MaxFileBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.size() > MaxFileBytes)
        return {{}, "файл слишком велик"};
    return ParseEventsFile(bytes);
}

bool WriteEventsFile(const std::string& path, const std::vector<DealEvent>& events, int* error)
{
    if (events.empty()) {
        // A folder that is no folder holds no events file, nor can a name too long for the
        // file system be one (the longest record names leave no room for ".events").
        if (std::remove(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR ||
            errno == ENAMETOOLONG)
            return true;
        if (error)
            *error = errno;
        return false;
    }
    AtomicFile file(path);
    file.SetNewFileMode(0600);
    if (file.Open() && file.Write(EventsFileBytes(events)) && file.Commit())
        return true;
    if (error)
        *error = file.Error();
    return false;
}

std::string DamagedEventsMessage(const std::string& path, const std::string& damage)
{
    return "Файл событий сделки поврежден (" + damage + "):\r\n" + path +
           "\r\nЗапись открыта без досрочных погашений и изменений ставки.";
}
