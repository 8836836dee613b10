#include "events/events_file.h"

#include "platform/atomic_file.h"
#include "platform/number_format.h"
#include "platform/utf8.h"

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

constexpr std::string_view Header = "Zorvenka events 1";
constexpr std::string_view ChargesHeader = "Zorvenka events 2";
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

// Two decimals with a point, exact for the kopecks a repayment holds; three for a per cent.
std::string Decimal(long double value, int decimals = 2)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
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

constexpr std::pair<FeeSchedule, std::string_view> ScheduleWords[] = {
    {FeeSchedule::OneOff, "once"},
    {FeeSchedule::Yearly, "yearly"},
    {FeeSchedule::Monthly, "monthly"},
    {FeeSchedule::BalancePercent, "balance"},
};

int FeeDecimals(const DealFee& fee) { return fee.Schedule == FeeSchedule::BalancePercent ? 3 : 2; }

std::string FeeLine(const DealFee& fee)
{
    std::string line = "fee;";
    for (const auto& [schedule, word] : ScheduleWords)
        if (schedule == fee.Schedule)
            line += word;
    line += ";" + DateToStr(fee.Date) + ";" + Decimal(fee.Amount, FeeDecimals(fee)) + ";";
    line += fee.Payee == FeePayee::Lender ? "lender;" : "third;";
    line += fee.InFullCost ? "in;" : "out;";
    return line + fee.Reason;
}

bool IsPrintableText(std::string_view text)
{
    bool printable = true;
    ForEachCodePoint(text, [&](char32_t ch) {
        printable = printable && ch >= 0x20 && ch != 0x7F && ch != 0xFFFD;
    });
    return printable;
}

// A fee line; its reason runs to the line's end and may hold the separator.
bool ParseFee(std::string_view line, DealFee& fee)
{
    const std::vector<std::string_view> f = Split(line, ';');
    if (f.size() < 7 || f[0] != "fee" || !ParseDate(f[2], fee.Date) ||
        !ParseAmount(f[3], fee.Amount))
        return false;
    bool known = false;
    for (const auto& [schedule, word] : ScheduleWords)
        if (f[1] == word) {
            fee.Schedule = schedule;
            known = true;
        }
    if (!known || (f[4] != "lender" && f[4] != "third") || (f[5] != "in" && f[5] != "out"))
        return false;
    fee.Payee = f[4] == "lender" ? FeePayee::Lender : FeePayee::ThirdParty;
    fee.InFullCost = f[5] == "in";
    size_t reasonAt = 0;
    for (size_t i = 0; i < 6; ++i)
        reasonAt += f[i].size() + 1;
    fee.Reason = std::string(line.substr(reasonAt));
    return IsPrintableText(fee.Reason);
}

bool ParseMarket(std::string_view line, DealCharges& charges)
{
    const std::vector<std::string_view> f = Split(line, ';');
    long double percent = 0;
    if (f.size() != 2 || f[0] != "market" || charges.MarketPercent || !ParseAmount(f[1], percent))
        return false;
    charges.MarketPercent = percent;
    return true;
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

std::string EventsFileBytes(const std::vector<DealEvent>& events, const DealCharges& charges)
{
    std::string bytes(charges.Empty() ? Header : ChargesHeader);
    bytes += LineEnd;
    for (const DealEvent& e : events) {
        bytes += EventLine(e);
        bytes += LineEnd;
    }
    for (const DealFee& fee : charges.Fees) {
        bytes += FeeLine(fee);
        bytes += LineEnd;
    }
    if (charges.MarketPercent) {
        bytes += "market;" + Decimal(*charges.MarketPercent, 3);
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
        return {{}, {}, "файл обрывается посреди строки"};
    const bool charges = lines.size() >= 2 && lines.front() == ChargesHeader;
    if (lines.size() < 2 || (lines.front() != Header && !charges))
        return {{}, {}, "это не файл событий этой версии"};
    // The sum seals every byte before its own line.
    const std::string_view seal = lines.back();
    if (seal.substr(0, 4) != "sum;" || seal.substr(4) != Hex(Fnv1a(bytes.substr(0, lastStart))))
        return {{}, {}, "контрольная сумма не сходится"};
    // The events come first, then the fees and the market value.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        DealEvent e;
        DealFee fee;
        const bool read = reading.Charges.Empty() && ParseEvent(lines[i], e);
        if (read)
            reading.Events.push_back(e);
        else if (charges && !reading.Charges.MarketPercent && ParseFee(lines[i], fee))
            reading.Charges.Fees.push_back(std::move(fee));
        else if (!charges || !ParseMarket(lines[i], reading.Charges))
            return {{}, {}, "строка " + std::to_string(i + 1) + " не читается"};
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
        return {{}, {}, "файл не открывается"};
    std::string bytes;
    bytes.resize(MaxFileBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.size() > MaxFileBytes)
        return {{}, {}, "файл слишком велик"};
    return ParseEventsFile(bytes);
}

bool WriteEventsFile(const std::string& path, const std::vector<DealEvent>& events,
                     const DealCharges& charges, int* error)
{
    if (events.empty() && charges.Empty()) {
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
    if (file.Open() && file.Write(EventsFileBytes(events, charges)) && file.Commit())
        return true;
    if (error)
        *error = file.Error();
    return false;
}

std::string DamagedEventsMessage(const std::string& path, const std::string& damage)
{
    return "Файл событий сделки поврежден (" + damage + "):\r\n" + path +
           "\r\nЗапись открыта без досрочных погашений, изменений ставки и платежей по договору.";
}
