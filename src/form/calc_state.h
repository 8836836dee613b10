#pragma once
// The process-wide calculation state of the main window: text buffers, guard and change
// flags, the month table, the decoded loan dates, the payment dates, the work values and
// the last calculated schedule. Widths matter: the unsigned 16-bit fields are relied on to
// wrap.
#include "form/calculated_schedule.h"
#include "form/deal_event.h"
#include "form/deal_fee.h"
#include "form/manual_grid_memo.h"
#include "form/record_state.h"
#include "form/schedule_table.h"
#include "platform/data_folders.h"
#include "platform/date_value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ProductionCalendar;

struct CalcState {
    std::string LineText;
    std::string IoStep;
    std::string WorkText;
    std::string DayText, MonthText, YearText;
    std::string ProgramDir;
    DataFolders Folders;  // where records, the report and the examples document are
    // The production calendar the weekend check follows: a program setting, never the
    // record's; null while it is off.
    std::shared_ptr<const ProductionCalendar> Calendar;

    uint8_t FirstTickDone = 0;
    uint8_t EventsEnabled = 0;
    uint8_t OptionSyncEnabled = 0;
    uint8_t TermChanged = 0;
    uint8_t DeferralChanged = 0;
    uint8_t IssueDateChanged = 0;
    uint8_t ReturnDateChanged = 0;
    uint8_t FirstPaymentChanged = 0;

    std::array<uint16_t, 13> MonthDays{};  // index 1..12

    uint16_t WorkYear = 0, WorkMonth = 0, WorkDay = 0;
    uint16_t IssueYear = 0, IssueMonth = 0, IssueDay = 0;
    uint16_t ReturnYear = 0, ReturnMonth = 0, ReturnDay = 0;
    uint16_t FirstPaymentYear = 0, FirstPaymentMonth = 0, FirstPaymentDay = 0;

    int32_t TermYears = 0;
    std::string CheckText;
    double CheckSum = 0;
    TDateTime ScheduleStart = 0;

    // The payment date of every period, as the loan-terms check found them (the one row
    // base of CalculatedSchedule); the tick's grid and the calculation start from them.
    ScheduleTable<TDateTime> SchedDate{};
    // What the window's last calculation found, for its report window; none after a refusal.
    std::optional<CalculatedSchedule> LastSchedule;
    // The deal's early repayments and rate changes, in date order. They travel with the
    // record (in its own file beside it) and never touch the report file.
    std::vector<DealEvent> DealEvents;
    // The deal's fees and the market value its cap is drawn from, kept as its events are.
    DealCharges Charges;
    // The record as last opened, saved or set up: the form differs from it once edited.
    RecordState KeptRecord;
    // The record file the kept state was opened from or saved to; empty when it was set up.
    std::string KeptRecordPath;

    uint16_t PayDay = 0;
    uint16_t YearDays = 0;
    double ManualRepaidSum = 0;
    uint16_t ManualRowCount = 0;

    // What the tick reported last, so that a failure the user has not yet corrected is
    // not reported again every 100 ms: the input the terms check refused, and the error
    // and form of a tick that could not be completed. Empty when nothing is pending.
    std::string ReportedTermsInput;
    std::string ReportedTickFailure;

    // What the tick last learnt of the hand-entered schedule: its mirror and balance check
    // on the same input, and each row's.
    ManualGridMemo ManualMemo;

    // Zeroes every cell of SchedDate.
    void ClearPaymentDates();
    // Forgets the user's pending changes: TermChanged, DeferralChanged and the three dates'.
    void ClearChangeFlags();
};
