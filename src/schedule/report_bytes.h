#pragma once
#include "schedule/report_line.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

// The report's bytes written at a cursor into a string made long enough ahead and cut back
// to what was written at the end: a line goes in without the string's own bookkeeping, a
// short one as a copy of fixed size.
class ReportBytes {
public:
    ReportBytes(std::string& out, size_t expected) : out_(out), at_(out.size())
    {
        out_.resize(at_ + expected);
    }
    ~ReportBytes() { out_.resize(at_); }
    ReportBytes(const ReportBytes&) = delete;
    ReportBytes& operator=(const ReportBytes&) = delete;

    ReportBytes& operator+=(std::string_view bytes)
    {
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        at_ += bytes.size();
        return *this;
    }
    ReportBytes& operator+=(const ReportLine& line)
    {
        const std::string_view text = line.View();
        char* to = Room(std::max(text.size(), ReportLine::CopySize));
        if (text.size() <= ReportLine::CopySize)
            std::memcpy(to, text.data(), ReportLine::CopySize);
        else
            std::memcpy(to, text.data(), text.size());
        at_ += text.size();
        return *this;
    }

private:
    char* Room(size_t count)
    {
        if (out_.size() - at_ < count)
            out_.resize(std::max(2 * out_.size(), at_ + count));
        return out_.data() + at_;
    }

    std::string& out_;
    size_t at_;
};
