#pragma once
#include "form/t_form1.h"

#include <string>

// Key filters of the input fields: each receives the typed character and refuses it by
// setting it to 0. Control keys (codes below 32) pass the number filters, so editing keys
// keep working; where a fraction is allowed a point becomes the decimal comma. Only the
// name filter complains: a beep and a box naming the character.
void Edit1KeyPress(TForm1& form, char32_t& key);
void Edit2KeyPress(TForm1& form, char32_t& key);
void Edit3KeyPress(TForm1& form, char32_t& key);
void Edit4KeyPress(TForm1& form, char32_t& key);
void Edit5KeyPress(TForm1& form, char32_t& key);
void Edit6KeyPress(TForm1& form, char32_t& key);
void Edit7KeyPress(TForm1& form, char32_t& key);

// A borrower's name becomes a record's file name: no " * , . / ? \ and nothing that the
// record's code page cannot hold.
bool IsNameChar(char32_t ch);

// The name filter's complaint about one refused character.
std::string RefusedNameCharMessage(char32_t ch);

void BindInputFilters(TForm1& form);
