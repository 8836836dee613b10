#include "supervision/term_in_months.h"

#include "core/char_classes.h"
#include "core/months_after.h"
#include "form/named_fields.h"
#include "options/deal_options.h"
#include "platform/number_format.h"
#include "supervision/typing_pause.h"
#include "terms/field_bounds.h"

#include <algorithm>
#include <optional>

namespace {

// Past this many months every term is longer than the longest, which the tick cuts
// with a beep as it does a day count too large.
constexpr int MonthsPastLongestTerm = MaxTermDays / 28 + 1;

// The field's digits as a count of months; nullopt when there are none or they count none.
std::optional<int> TypedMonths(const std::string& text)
{
    int months = 0;
    bool digits = false;
    for (const char ch : text) {
        if (!IsDigit(static_cast<unsigned char>(ch)))
            continue;
        digits = true;
        months = std::min(months * 10 + (ch - '0'), MonthsPastLongestTerm);
    }
    if (!digits || months == 0)
        return std::nullopt;
    return months;
}

bool IsMonthEnd(TDateTime date)
{
    const DateParts parts = DecodeDate(date);
    return parts.Day == DaysInMonth(parts.Year, parts.Month);
}

}  // namespace

bool IsMonthsLetter(char32_t key)
{
    return key == U'м' || key == U'М' || key == U'm' || key == U'M';
}

int64_t TermDaysOfMonths(TDateTime issue, int months, bool lastDayIssueAllowed)
{
    const bool monthEnds = lastDayIssueAllowed && IsMonthEnd(issue);
    return static_cast<int64_t>(MonthsAfter(issue, months, monthEnds) - issue);
}

void TermMonthsKey(TForm1& form, char32_t& key)
{
    if (!IsMonthsLetter(key))
        return;
    key = 0;
    const std::optional<int> months = TypedMonths(TermField(form).Text());
    if (!months) {
        form.host.Beep();
        return;
    }
    FinishTyping(form);
    const int64_t days = TermDaysOfMonths(IssueDatePicker(form).Date, *months,
                                          ReadDealOptions(form).LastDayIssueAllowed);
    TermField(form).SetText(FormatGeneral(days));
}
