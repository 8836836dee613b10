#pragma once
// The about box: a decorative picture, the program's lines, an emblem that turns into a
// question mark under the mouse, and the way back.
#include "platform/custom_form.h"

class TForm10 : public TCustomForm {
public:
    TForm10();

    TBitBtn BitBtn2{"BitBtn2"};  // zero-sized: it only holds the keyboard focus
    TImage Image2{"Image2"};
    TLabel Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"}, Label6{"Label6"}, Label1{"Label1"},
        Label2{"Label2"};
    TImage Image3{"Image3"}, Image4{"Image4"};
    TSpeedButton SpeedButton1{"SpeedButton1"};

    std::vector<TControl*> Controls() override;
};
