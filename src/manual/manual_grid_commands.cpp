#include "manual/manual_grid_commands.h"

#include "core/char_classes.h"
#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "options/deal_options.h"

namespace {

const std::string AnnuityHasNoManualSchedule =
    "При аннуитетных платежах опция ручного ввод графика платежей не написана!\r\n"
    "Если Вы такую заявку дадите, то ее выполнить не сложно.\r\n"
    "                        Разработчик программы\r\n";
const std::string AskOpen = "Открыть ручную запись графика платежей?\r\n";
const std::string AskClose = "Закрыть ручную запись графика платежей?\r\n";
const std::string NoLoanAmount = "У Вас нет суммы кредита!\r\n";

void SwapArrow(TImage& hide, TImage& show)
{
    hide.Visible = false;
    show.Visible = true;
}

void OpenGrid(TForm1& form, TImage& hide, TImage& show)
{
    form.Calc.EventsEnabled = 0;
    OpenManualGrid(form, ManualAmountHeader);
    SwapArrow(hide, show);
    form.Calc.EventsEnabled = 1;
}

void CloseGrid(TForm1& form, TImage& hide, TImage& show)
{
    form.Calc.EventsEnabled = 0;
    CloseManualGrid(form);
    SwapArrow(hide, show);
    form.Calc.EventsEnabled = 1;
}

}  // namespace

void SpeedButton9Click(TForm1& form)
{
    Host& host = form.host;
    if (ReadDealOptions(form).Annuity) {
        host.MessageBox(MsgKind::Information, MsgButtons::Ok, AnnuityHasNoManualSchedule);
        return;
    }
    if (host.MessageBox(MsgKind::Warning, MsgButtons::YesNo, AskOpen) != MsgResult::Yes)
        return;
    if (AmountField(form).Text().empty()) {
        host.MessageBox(MsgKind::Error, MsgButtons::Ok, NoLoanAmount);
        return;
    }
    OpenGrid(form, form.Image1, form.Image3);
}

void Image4Click(TForm1& form) { OpenGrid(form, form.Image4, form.Image5); }

void SpeedButton10Click(TForm1& form)
{
    if (form.host.MessageBox(MsgKind::Warning, MsgButtons::YesNo, AskClose) != MsgResult::Yes)
        return;
    CloseGrid(form, form.Image3, form.Image1);
}

void Image5Click(TForm1& form) { CloseGrid(form, form.Image5, form.Image4); }

void Image1MouseMove(TForm1& form) { SwapArrow(form.Image1, form.Image4); }
void Image3MouseMove(TForm1& form) { SwapArrow(form.Image3, form.Image5); }

void SyncManualArrows(TForm1& form)
{
    if (ReadDealOptions(form).Annuity)
        HideManualArrows(form);
    else if (!ManualGrid(form).Visible)
        SwapArrow(form.Image4, form.Image1);
    else
        SwapArrow(form.Image5, form.Image3);
}

void SpeedButton12Click(TForm1& form)
{
    form.Calc.EventsEnabled = 0;
    ClearManualAmounts(form);
    form.Calc.EventsEnabled = 1;
}

void StringGrid1KeyPress(TForm1& form, char32_t& key)
{
    const bool amountColumn = ManualGrid(form).Col == 2;
    key = amountColumn ? DecimalKey(key) : 0;
}

void BindManualGridCommands(TForm1& form)
{
    form.SpeedButton9.OnClick = [&form] { SpeedButton9Click(form); };
    form.SpeedButton10.OnClick = [&form] { SpeedButton10Click(form); };
    form.Image4.OnClick = [&form] { Image4Click(form); };
    form.Image5.OnClick = [&form] { Image5Click(form); };
    form.Image1.OnMouseMove = [&form] { Image1MouseMove(form); };
    form.Image3.OnMouseMove = [&form] { Image3MouseMove(form); };
    form.SpeedButton12.OnClick = [&form] { SpeedButton12Click(form); };
    ManualGrid(form).OnKeyPress = [&form](char32_t& key) { StringGrid1KeyPress(form, key); };
    const auto sync = [&form] { SyncManualArrows(form); };
    form.OnMouseMove = sync;
    for (TControl* neighbour : std::initializer_list<TControl*>{
             &ReturnWeekdayLabel(form), &FirstRepaymentWeekdayLabel(form), &RateField(form),
             &RateSpinner(form), &ManualGrid(form), &form.Panel2})
        neighbour->OnMouseMove = sync;
}
