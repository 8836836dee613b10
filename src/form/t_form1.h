#pragma once
// The main window as a model: every control with its designed properties, the calculation
// state and the host. All routines run on it; the Qt view only renders it.
#include "form/calc_state.h"
#include "form/t_form10.h"
#include "form/t_form55.h"
#include "platform/controls.h"
#include "platform/custom_form.h"
#include "platform/host.h"

#include <memory>
#include <vector>

class TForm1 : public TCustomForm {
public:
    explicit TForm1(Host& host);

    Host& host;
    CalcState Calc;

    // Outer size as designed; the client area is what it leaves inside the designed frame
    // (4 px borders, a 30 px title bar).
    int Width = 676, Height = 691;

    // The controls, one a line: what each holds and the file of its handlers; the full map,
    // with where the tick touches each, is docs/controls.md.

    // Tool bar
    TBevel Bevel1{"Bevel1"};                      // frame around the tool bar
    TPanel Panel1{"Panel1"};                      // separator at the tool bar's left end
    TSpeedButton SpeedButton1{"SpeedButton1"};    // open a record (records/record_open.cpp)
    TSpeedButton SpeedButton4{"SpeedButton4"};    // save the record (records/record_open.cpp)
    TSpeedButton SpeedButton8{"SpeedButton8"};    // delete the record (records/record_open.cpp)
    TSpeedButton SpeedButton11{"SpeedButton11"};  // edit the days off (shell/shell_handlers.cpp)
    TSpeedButton SpeedButton6{"SpeedButton6"};    // calculate and show the report
                                                  // (schedule/calculate_command.cpp)
    TSpeedButton SpeedButton9{"SpeedButton9"};    // open the hand-entered schedule
                                                  // (manual/manual_grid_commands.cpp)
    TSpeedButton SpeedButton10{"SpeedButton10"};  // close it; visible exactly while it is open
    TSpeedButton SpeedButton7{"SpeedButton7"};    // about box (shell/shell_handlers.cpp)
    TSpeedButton SpeedButton2{"SpeedButton2"};    // short help (shell/shell_handlers.cpp)
    TSpeedButton SpeedButton5{"SpeedButton5"};    // exit box (shell/shell_handlers.cpp)

    // Loan terms: each field beside its label
    TSpeedButton SpeedButton13{"SpeedButton13"};  // back to the initial conditions
                                                  // (core/initial_conditions.cpp)
    TLabel Label1{"Label1"};                      // "Заемщик"
    TEdit Edit1{"Edit1"};                         // borrower; names the record file
    TLabel Label4{"Label4"};                      // "Сумма кредита в рублях"
    TEdit Edit2{"Edit2"};                         // loan amount, roubles, decimal comma
    TLabel Label12{"Label12"};                    // weekday of the issue date
    TLabel Label2{"Label2"};                      // "Дата выдачи кредита"
    TDateTimePicker DateTimePicker1{"DateTimePicker1"};  // issue date
    TImage Image2{"Image2"};                             // ready sign: enabled when the deal can be
                                                         // calculated; a click calculates
    TLabel Label15{"Label15"};                           // "1~9150 дней", the term's range
    TLabel Label7{"Label7"};                             // "Срок кредита в днях"
    TEdit Edit5{"Edit5"};                                // term, days (1 to 9150)
    TUpDown UpDown2{"UpDown2"};                          // spinner of Edit5
    TLabel Label13{"Label13"};                           // weekday of the return date
    TLabel Label3{"Label3"};  // "Дата возврата кредита"
    TDateTimePicker DateTimePicker2{"DateTimePicker2"};  // return date
    TLabel Label14{"Label14"};                           // weekday of the first repayment date
    TImage Image1{"Image1"};                             // arrow: open the hand-entered schedule
                                                         // (manual/manual_grid_commands.cpp)
    TImage Image3{"Image3"};                             // arrow: close it
    TImage Image4{"Image4"};                             // Image1 under the mouse; a click opens
    TImage Image5{"Image5"};                             // Image3 under the mouse; a click closes
    TLabel Label8{"Label8"};  // "Дата первого гашения кредита"
    TDateTimePicker DateTimePicker3{"DateTimePicker3"};  // first repayment of principal
    TLabel Label6{"Label6"};     // "Ставка по кредиту (%годовых)"
    TEdit Edit4{"Edit4"};        // rate, per cent a year
    TUpDown UpDown3{"UpDown3"};  // spinner of Edit4
    TLabel Label11{"Label11"};   // "1~301 платеж", the deferral's range
    TLabel Label5{"Label5"};     // "Номер 1-го платежа по возврату ..."
    TEdit Edit3{"Edit3"};        // deferral: number of the first payment
                                 // that repays principal
    TUpDown UpDown4{"UpDown4"};  // spinner of Edit3
    TLabel Label9{"Label9"};     // "% комиссии за сделку"
    TEdit Edit7{"Edit7"};        // commission, per cent of the amount
    TUpDown UpDown5{"UpDown5"};  // spinner of Edit7
    TLabel Label10{"Label10"};   // "сумма комиссии"
    TEdit Edit8{"Edit8"};        // commission in roubles, read-only, computed

    // Options (options/options.cpp; DealOptions names each box's meaning)
    TPanel Panel2{"Panel2"};  // holds the option boxes
    TLabel Label16{"Label16"};  // "Дополнительные параметры расчета ..."
    TCheckBox CheckBox7{"CheckBox7"};  // annuity
    TCheckBox CheckBox4{"CheckBox4"};  // principal by days / annuity's first
                                       // payment in the issue month
    TCheckBox CheckBox1{"CheckBox1"};  // month-end mode
    TCheckBox CheckBox5{"CheckBox5"};  // interest at month end in payment-day mode
    TCheckBox CheckBox3{"CheckBox3"};  // issue on a month's last day allowed
    TCheckBox CheckBox2{"CheckBox2"};  // payment-day mode
    TEdit Edit6{"Edit6"};              // payment day of the month (1 to 31), in
                                       // CheckBox2's caption
    TUpDown UpDown1{"UpDown1"};        // spinner of Edit6
                                       // (supervision/change_tracking.cpp)
    TCheckBox CheckBox6{"CheckBox6"};  // principal rounded to whole roubles
    TCheckBox CheckBox8{"CheckBox8"};  // weekend check

    // Hand-entered schedule (manual/manual_grid_commands.cpp)
    TSpeedButton SpeedButton3{"SpeedButton3"};       // accept the computed payments into the
                                                     // grid (schedule/accept_payments.cpp)
    TSpeedButton SpeedButton12{"SpeedButton12"};     // clear the typed amounts
    TStringGrid StringGrid1{"StringGrid1", 3, 312};  // number, date, amount; 312 payment rows

    TTimer Timer1{"Timer1"};                 // the 100 ms tick (app/main_form.cpp)
    TOpenDialog OpenDialog1{"OpenDialog1"};  // record chooser of SpeedButton1

    // The about and exit boxes, made after the main window (CreateMainForm).
    std::unique_ptr<TForm10> Form10;
    std::unique_ptr<TForm55> Form55;

    // Every control, in creation order; Panel2's children follow Panel2.
    std::vector<TControl*> Controls() override;
    // Panel2 for a control placed inside it, else nullptr.
    TControl* ParentOf(const TControl& control) override;
    std::vector<TTimer*> Timers() override { return {&Timer1}; }

private:
    void ApplyDesign();
    void ApplyLayout();
    void ApplyShortcuts();
    void ApplyAccessibility();
};
