// The keys of the main window's commands, so that the keyboard alone reaches every one.
// SpeedButton9 and SpeedButton10 share a place and a key: only the shown one answers.
#include "form/t_form1.h"

void TForm1::ApplyShortcuts()
{
    const std::pair<TSpeedButton*, const char*> keys[] = {
        {&SpeedButton1, "Ctrl+O"},    {&SpeedButton4, "Ctrl+S"},  {&SpeedButton8, "Ctrl+D"},
        {&SpeedButton11, "F7"},       {&SpeedButton6, "F9"},      {&SpeedButton9, "F8"},
        {&SpeedButton10, "F8"},       {&SpeedButton7, "Ctrl+F1"}, {&SpeedButton2, "F1"},
        {&SpeedButton5, "Esc"},       {&SpeedButton13, "F5"},     {&SpeedButton3, "Ctrl+Return"},
        {&SpeedButton12, "Ctrl+Del"},
    };
    for (const auto& [button, key] : keys)
        button->ShortCut = key;
}
