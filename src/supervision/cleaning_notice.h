#pragma once
// What the tick's cleaning changed in a field beyond its blanks and the decimal point: a
// paste or a record can bring "1e308", and the user must see that it became 1308.
#include "form/t_form1.h"

#include <string>
#include <vector>

class CleaningNotice {
public:
    // `before` is the field's text before cleaning changed it; a field noted twice keeps
    // its first text.
    void Note(const TEdit& edit, const std::string& before);
    // A character dropped is news the caps' own beep does not give.
    void NoteDropped(const TEdit& edit, const std::string& before);
    // Beeps once for dropped characters and shows each field's before and after (as the
    // field now reads) in one line; says nothing when no field changed after all.
    void Tell(TForm1& form) const;

private:
    struct Change {
        const TEdit* Edit;
        std::string Before;
    };
    std::vector<Change> changes_;
    bool dropped_ = false;
};

inline constexpr const char* CleaningNoticeHead = "Исправлено при вводе: ";
