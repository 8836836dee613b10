#include "ui/check_box_view.h"
#include "ui/control_view.h"
#include "ui/date_picker_view.h"
#include "ui/edit_view.h"
#include "ui/frame_view.h"
#include "ui/label_view.h"
#include "ui/picture_view.h"
#include "ui/speed_button_view.h"
#include "ui/string_grid_view.h"
#include "ui/up_down_view.h"

#include <stdexcept>

std::unique_ptr<ControlView> MakeControlView(TControl& control, QWidget* parent,
                                             ModelDriver& driver)
{
    if (auto* c = dynamic_cast<TLabel*>(&control))
        return std::make_unique<LabelView>(*c, parent, driver);
    if (auto* c = dynamic_cast<TEdit*>(&control))
        return std::make_unique<EditView>(*c, parent, driver);
    if (auto* c = dynamic_cast<TUpDown*>(&control))
        return std::make_unique<UpDownView>(*c, parent, driver);
    if (auto* c = dynamic_cast<TCheckBox*>(&control))
        return std::make_unique<CheckBoxView>(*c, parent, driver);
    if (auto* c = dynamic_cast<TDateTimePicker*>(&control))
        return std::make_unique<DatePickerView>(*c, parent, driver);
    if (auto* c = dynamic_cast<TSpeedButton*>(&control))
        return std::make_unique<SpeedButtonView>(*c, dynamic_cast<TBitBtn*>(c) != nullptr, parent,
                                                 driver);
    if (auto* c = dynamic_cast<TImage*>(&control))
        return std::make_unique<PictureView>(*c, parent, driver);
    if (auto* c = dynamic_cast<TStringGrid*>(&control))
        return std::make_unique<StringGridView>(*c, parent, driver);
    if (auto* c = dynamic_cast<TBevel*>(&control))
        return std::make_unique<FrameView>(*c, c->Raised, parent, driver);
    if (dynamic_cast<TPanel*>(&control))
        return std::make_unique<FrameView>(control, true, parent, driver);
    throw std::logic_error("no view for control " + control.Name);
}
