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

    // Tool bar
    TBevel Bevel1{"Bevel1"};
    TPanel Panel1{"Panel1"};
    TSpeedButton SpeedButton1{"SpeedButton1"}, SpeedButton4{"SpeedButton4"},
        SpeedButton8{"SpeedButton8"}, SpeedButton11{"SpeedButton11"},
        SpeedButton6{"SpeedButton6"}, SpeedButton9{"SpeedButton9"},
        SpeedButton10{"SpeedButton10"}, SpeedButton7{"SpeedButton7"},
        SpeedButton2{"SpeedButton2"}, SpeedButton5{"SpeedButton5"};

    // Loan terms
    TSpeedButton SpeedButton13{"SpeedButton13"};
    TLabel Label1{"Label1"}, Label4{"Label4"}, Label12{"Label12"}, Label2{"Label2"},
        Label15{"Label15"}, Label7{"Label7"}, Label13{"Label13"}, Label3{"Label3"},
        Label14{"Label14"}, Label8{"Label8"}, Label6{"Label6"}, Label11{"Label11"},
        Label5{"Label5"}, Label9{"Label9"}, Label10{"Label10"};
    TEdit Edit1{"Edit1"}, Edit2{"Edit2"}, Edit5{"Edit5"}, Edit4{"Edit4"}, Edit3{"Edit3"},
        Edit7{"Edit7"}, Edit8{"Edit8"};
    TUpDown UpDown2{"UpDown2"}, UpDown3{"UpDown3"}, UpDown4{"UpDown4"}, UpDown5{"UpDown5"};
    TDateTimePicker DateTimePicker1{"DateTimePicker1"}, DateTimePicker2{"DateTimePicker2"},
        DateTimePicker3{"DateTimePicker3"};
    TImage Image2{"Image2"}, Image1{"Image1"}, Image3{"Image3"}, Image4{"Image4"},
        Image5{"Image5"};

    // Options
    TPanel Panel2{"Panel2"};
    TLabel Label16{"Label16"};
    TCheckBox CheckBox7{"CheckBox7"}, CheckBox4{"CheckBox4"}, CheckBox1{"CheckBox1"},
        CheckBox5{"CheckBox5"}, CheckBox3{"CheckBox3"}, CheckBox2{"CheckBox2"},
        CheckBox6{"CheckBox6"}, CheckBox8{"CheckBox8"};
    TEdit Edit6{"Edit6"};
    TUpDown UpDown1{"UpDown1"};

    // Manual schedule
    TSpeedButton SpeedButton3{"SpeedButton3"}, SpeedButton12{"SpeedButton12"};
    TStringGrid StringGrid1{"StringGrid1", 3, 312};

    TTimer Timer1{"Timer1"};
    TOpenDialog OpenDialog1{"OpenDialog1"};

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
