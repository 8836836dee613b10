#pragma once
#include "form/t_form1.h"

// The about box's text message behind the question mark.
extern const char* const AboutTextMessage;

// Shows the about box modally.
void SpeedButton7Click(TForm1& form);

// The emblem under the mouse turns into the question mark; anywhere else it is back.
void ShowHoverEmblem(TForm10& box);
void ShowIdleEmblem(TForm10& box);
// The question mark: the text message; Cancel closes the about box.
void AboutImage4Click(TForm10& box, Host& host);

void BindAboutBoxHandlers(TForm10& box, Host& host);
