#include "platform/accessible_text.h"

#include <algorithm>

std::string CollapseBlanks(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t word = text.find_first_not_of(' '); word != std::string::npos;) {
        const size_t end = std::min(text.find(' ', word), text.size());
        if (!result.empty())
            result += ' ';
        result.append(text, word, end - word);
        word = text.find_first_not_of(' ', end);
    }
    return result;
}

std::string AccessibleNameOf(const TControl& control)
{
    // A mode's box that is off may show no caption at all; then its set name speaks.
    if (const auto* box = dynamic_cast<const TCheckBox*>(&control)) {
        std::string caption = CollapseBlanks(box->Caption);
        return caption.empty() ? control.AccessibleName : caption;
    }
    if (!control.AccessibleName.empty())
        return control.AccessibleName;
    if (const auto* button = dynamic_cast<const TSpeedButton*>(&control);
        button && button->Hint.empty())
        return CollapseBlanks(button->Caption);
    return CollapseBlanks(control.Hint);
}

std::string AccessibleDescriptionOf(const TControl& control)
{
    if (!control.AccessibleDescription.empty())
        return control.AccessibleDescription;
    std::string description = CollapseBlanks(control.Hint);
    if (const auto* button = dynamic_cast<const TSpeedButton*>(&control);
        button && !button->ShortCut.empty())
        description +=
            (description.empty() ? "" : ", ") + std::string("клавиша ") + button->ShortCut;
    return description;
}
