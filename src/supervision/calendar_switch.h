#pragma once
// The production calendar swapped under a running window: the next tick settles the dates
// again as after a change of the issue date, so that they fall on the new working days.
#include "form/t_form1.h"

#include <memory>

// `calendar` null: the plain week.
void SwitchCalendar(TForm1& form, std::shared_ptr<const ProductionCalendar> calendar);
