#pragma once
#include "platform/date_value.h"
#include "schedule/report_fields.h"

#include <cstring>
#include <string_view>

// One line of the report put together from its right end, its line end first: each field
// goes right-aligned before the one after it, so that a number wider than its field pushes
// what stands before it to the left, as writing from the left would. The text is the code
// page's bytes, ready for the file. Room for a dozen fields of any value.
class ReportLine {
public:
    // Bytes readable from the line's start on, whatever its length: a short line is copied
    // in one piece of this size.
    static constexpr size_t CopySize = 80;

    void Text(std::string_view bytes)
    {
        Need(bytes.size());
        begin_ -= bytes.size();
        std::memcpy(begin_, bytes.data(), bytes.size());
    }
    void Blanks(int count)
    {
        Need(static_cast<size_t>(count));
        begin_ -= count;
        std::memset(begin_, ' ', static_cast<size_t>(count));
    }
    void Fixed(double value, int width, int decimals)
    {
        Need(FieldRoom);
        begin_ = PutFixedFieldBefore(begin_, value, width, decimals);
    }
    void Fixed(long double value, int width, int decimals)
    {
        Need(FieldRoom);
        begin_ = PutFixedFieldBefore(begin_, value, width, decimals);
    }
    void Whole(int64_t value, int width)
    {
        Need(FieldRoom);
        begin_ = PutWholeFieldBefore(begin_, value, width);
    }
    void Date(TDateTime date)
    {
        Need(ShortDateRoom);
        begin_ = PutShortDateBefore(begin_, date);
    }
    std::string_view View() const
    {
        return {begin_, static_cast<size_t>(bytes_ + Capacity - begin_)};
    }

private:
    static constexpr size_t Capacity = 16 * FieldRoom;
    // In every build: more than the line has room for would be written before its start.
    void Need(size_t bytes) const
    {
        if (static_cast<size_t>(begin_ - bytes_) < bytes) [[unlikely]]
            Overflow();
    }
    [[noreturn]] static void Overflow();

    char bytes_[Capacity + CopySize];
    char* begin_ = bytes_ + Capacity;
};
