#pragma once
// Windows-1251 bytes, the code page of the report and the records, kept apart from the
// program's UTF-8 text by their type: neither passes for the other by accident. Only the
// code-page routines make them (cp1251.h encodes, Cp1251Literal is encoded when the program
// is built); bytes that are the code page's by where they come from say so by name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

template <size_t N>
struct Cp1251Literal;

class Cp1251View {
public:
    constexpr Cp1251View() = default;
    constexpr std::string_view Bytes() const { return bytes_; }
    constexpr size_t Size() const { return bytes_.size(); }
    constexpr bool operator==(const Cp1251View&) const = default;

private:
    constexpr explicit Cp1251View(std::string_view bytes) : bytes_(bytes) {}
    friend class Cp1251Text;
    template <size_t N>
    friend struct Cp1251Literal;

    std::string_view bytes_;
};

class Cp1251Text {
public:
    Cp1251Text() = default;

    // Bytes that hold nothing but the code page: a report or record file as read, or a
    // writer's own output made of code-page literals, encoded text and ASCII.
    static Cp1251Text FromCodePageBytes(std::string bytes) { return Cp1251Text(std::move(bytes)); }

    const std::string& Bytes() const& { return bytes_; }
    std::string Bytes() && { return std::move(bytes_); }
    Cp1251View View() const { return Cp1251View(bytes_); }
    operator Cp1251View() const { return View(); }
    size_t Size() const { return bytes_.size(); }

    Cp1251Text& operator+=(Cp1251View more)
    {
        bytes_ += more.Bytes();
        return *this;
    }
    bool operator==(const Cp1251Text&) const = default;

private:
    explicit Cp1251Text(std::string bytes) : bytes_(std::move(bytes)) {}
    friend std::optional<Cp1251Text> EncodeCp1251(const std::string& utf8);
    friend void AppendCp1251(Cp1251Text& out, std::string_view utf8);

    std::string bytes_;
};
