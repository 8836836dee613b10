#pragma once
// The exit box: one borderless picture with Yes and No faces; the answer waits in the
// hidden Label1 until the box's own timer closes the box.
#include "platform/custom_form.h"

class TForm55 : public TCustomForm {
public:
    TForm55();

    TImage Image1{"Image1"};                    // the whole face
    TImage Image4{"Image4"}, Image2{"Image2"};  // Yes: raised, pressed
    TImage Image5{"Image5"}, Image3{"Image3"};  // No: raised, pressed
    TLabel Label1{"Label1"};                    // "", "ES" or "NO"
    TTimer Timer1{"Timer1"};

    std::vector<TControl*> Controls() override;
    std::vector<TTimer*> Timers() override { return {&Timer1}; }
};
