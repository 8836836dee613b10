#pragma once
// What a screen reader says for a control: its set name and description, or else what the
// control shows (a button or picture its hint), blanks tidied. A check box says its caption,
// and its set name only while the caption is blank.
#include "platform/controls.h"

std::string AccessibleNameOf(const TControl& control);
std::string AccessibleDescriptionOf(const TControl& control);

// The text without blanks at either end and with inner runs of blanks as one.
std::string CollapseBlanks(const std::string& text);
