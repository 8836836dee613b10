#pragma once
// What the tests of the option boxes look at: the eight states, the eight captions and the
// payment day field, with the captions written out here independently of the program.
#include "app/main_form.h"
#include "options/deal_options.h"
#include "platform/scripted_host.h"

#include <array>
#include <memory>
#include <string>

namespace option_text {
inline const std::string MonthEndClicked = "Уплата % в конце месяца начиная с первого месяца";
inline const std::string MonthEndSynced = "Уплата % в конце месяца, начиная с первого месяца";
inline const std::string PayDayNear = "День платежей в районе            числа месяца";
inline const std::string PayDayNotLater = "День платежей не позже            числа месяца";
inline const std::string IssueAllowed = "Выдача кредита в последний день месяца разрешена";
inline const std::string IssueForbidden = "Выдача кредита в последний день месяца запрещена";
inline const std::string FirstInIssueMonth = "Первый платеж в месяце выдачи кредита";
inline const std::string FirstInSecondMonth = "1-ый платеж во 2-м месяце после выдачи кредита";
inline const std::string ByDays = "Расчет гашения кредита равномерно по дням";
inline const std::string ByMonths = "Расчет гашения кредита равномерно по месяцам";
inline const std::string InterestAtMonthEnd = "Проценты платятся в конце месяца, начиная с первого";
inline const std::string InterestOnPayDay = "Проценты платятся в день платежа на день платежа";
inline const std::string Rounded = "Сумма платежа основной задолженности округляется";
inline const std::string NotRounded = "Сумма платежа основной задолженности не округляется";
inline const std::string AnnuityOn = "Включен аннуитетный расчет платежей";
inline const std::string AnnuityCalcOff = "Аннуитетный расчет платежей выключен";
inline const std::string AnnuityPaymentOff = "Аннуитетный платеж выключен";
inline const std::string WeekendOn = "Проверка выходных дней включена";
inline const std::string WeekendOff = "Проверка выходных дней  выключена";
}  // namespace option_text

// CheckBox1 .. CheckBox8 by number.
TCheckBox& Box(TForm1& form, int number);

// The checked boxes as their numbers in ascending order, e.g. "18".
std::string CheckedBoxes(TForm1& form);

struct OptionView {
    std::string Checked;
    std::array<std::string, 9> Captions;  // index 1..8
    bool PayDayField = false;             // Edit6 and UpDown1 shown together
    bool operator==(const OptionView&) const = default;
};

OptionView ViewOptions(TForm1& form);

// Sets the boxes the way the record loader does (option handlers quiet), then syncs;
// `manual` reopens the grid, which takes the annuity off.
void LoadOptions(TForm1& form, const DealOptions& options, bool manual = false);

// The options with the boxes of these numbers checked ("28": payment day, weekend check),
// for the tests of the boxes themselves, whose cases are box numbers.
DealOptions BoxesChecked(const std::string& numbers);

// A window after start-up: the initial conditions applied by the first tick.
struct StartedForm {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    StartedForm();
};
