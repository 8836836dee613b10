// What the main window's fields tell a screen reader: each label names the field beside
// it (and is its buddy), and a short description says what the field takes. Check boxes
// and buttons speak their captions and hints (AccessibleNameOf).
#include "form/t_form1.h"
#include "platform/accessible_text.h"

#include <string_view>

namespace {

void LabelField(TLabel& label, TControl& field, const char* description)
{
    label.FocusControl = &field;
    field.AccessibleName = CollapseBlanks(label.Caption);
    field.AccessibleDescription = description;
}

// The two texts in one string of the right size from the start.
std::string Joined(std::string_view first, std::string_view second)
{
    std::string joined;
    joined.reserve(first.size() + second.size());
    joined.append(first).append(second);
    return joined;
}

void NameSpinner(TUpDown& spinner, const TControl& field, std::string_view range)
{
    spinner.AccessibleName = Joined(field.AccessibleName, ", стрелки");
    spinner.AccessibleDescription =
        Joined("Стрелки вверх и вниз меняют значение на единицу, ", range);
}

}  // namespace

void TForm1::ApplyAccessibility()
{
    const char* const dateHint = "Дата в виде ДД.ММ.ГГГГ, не ранее 01.01.1945; "
                                 "Alt+стрелка вниз открывает календарь";
    LabelField(Label1, Edit1, "Имя заемщика; под этим именем сохраняется запись");
    LabelField(Label4, Edit2, "Сумма в рублях, копейки после запятой");
    LabelField(Label2, DateTimePicker1, dateHint);
    LabelField(Label7, Edit5,
               "Целое число дней, от 1 до 9150; число и буква «м» дают срок в месяцах");
    LabelField(Label3, DateTimePicker2, dateHint);
    LabelField(Label8, DateTimePicker3, dateHint);
    LabelField(Label6, Edit4, "Процентов годовых, от 0 до 100, дробная часть после запятой");
    LabelField(Label5, Edit3, "Целое число, от 1 до 301");
    LabelField(Label9, Edit7, "Процентов от суммы кредита, от 0 до 10");
    LabelField(Label10, Edit8, "Считается программой, только для чтения");

    Edit6.AccessibleName = "День платежей в районе числа месяца";
    Edit6.AccessibleDescription = "Число месяца от 1 до 31";
    NameSpinner(UpDown2, Edit5, "от 1 до 9150");
    NameSpinner(UpDown3, Edit4, "от 0 до 100");
    NameSpinner(UpDown4, Edit3, "от 1 до 316");
    NameSpinner(UpDown5, Edit7, "от 0 до 10");
    NameSpinner(UpDown1, Edit6, "от 1 до 31");

    for (TCheckBox* box : {&CheckBox7, &CheckBox4, &CheckBox1, &CheckBox5, &CheckBox3, &CheckBox2,
                           &CheckBox6, &CheckBox8})
        box->AccessibleDescription =
            "Дополнительный параметр расчета платежей; пробел включает и выключает";

    // Off, these modes' boxes show no caption.
    CheckBox1.AccessibleName = "Уплата процентов в конце месяца";
    CheckBox2.AccessibleName = "Платежи в заданный день месяца";
    CheckBox5.AccessibleName = "Проценты в конце месяца при платежах в заданный день";
    Panel2.AccessibleName = "Дополнительные параметры расчета платежей";

    StringGrid1.AccessibleName = "Ручной ввод графика платежей";
    StringGrid1.AccessibleDescription = "Номер, дата и сумма каждого платежа; вводится сумма";
}
