#pragma once
// Deals typed into a main window as the schedule tests and benchmarks need them, and a
// seeded generator of random consistent deals in every mode.
#include "form/t_form1.h"
#include "platform/date_value.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

enum class PayMode { MonthEnd, PaymentDay };

// One deal as typed into the window. The fields that are optional are left as the form has
// them when unset.
struct Deal {
    std::optional<std::string> Borrower;          // Edit1
    std::optional<std::string> Deferral;          // Edit3, months
    std::optional<std::string> Commission;        // Edit7, per cent of the amount
    std::optional<std::string> CommissionAmount;  // Edit8, roubles
    std::string Amount = "1000";
    std::string Rate = "16";
    std::string PayDay = "10";  // Edit6
    TDateTime Issue = EncodeDate(2007, 1, 15);
    TDateTime Return = EncodeDate(2007, 4, 15);
    TDateTime FirstPayment = EncodeDate(2007, 2, 28);
    std::string Term;  // Edit5; empty: the days between issue and return
    PayMode Mode = PayMode::MonthEnd;
    bool ByDays = false;              // CheckBox4
    bool InterestAtMonthEnd = false;  // CheckBox5
    bool WholeRoubles = false;        // CheckBox6
    bool Annuity = false;             // CheckBox7
    bool WeekendCheck = false;        // CheckBox8
    bool HandEntered = false;         // grid open (SpeedButton10 visible)
    std::vector<std::string> Grid;    // column 2 from row 1 on
};

// Sets the deal's fields, dates and boxes as they are, without the boxes' handlers, and
// the grid's amount column.
void TypeDeal(TForm1& form, const Deal& deal);

// The amounts of a hand-entered grid that repays the deal in the rows the window would
// show (the remainder in the last row); empty when the deal has no such row. Needs the
// deal typed and its terms checked.
std::vector<std::string> BalancedGridFor(TForm1& form, const Deal& deal);

struct GeneratedDeal {
    Deal deal;
    std::string text;  // what it is, for a failure message
};

class DealGenerator {
public:
    explicit DealGenerator(unsigned seed) : rng_(seed) {}
    GeneratedDeal Next();

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    std::mt19937 rng_;
};
