#pragma once
// The record named on the command line, opened once the window is up, so that a box about
// a missing or damaged record stands over the window, which stays open after it.
#include "app/start_arguments.h"
#include "ui/model_driver.h"

void OpenStartRecordWhenShown(TForm1& form, ModelDriver& driver, const StartArguments& start);
