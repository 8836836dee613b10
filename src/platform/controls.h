#pragma once
// Plain control objects standing in for the window library the program was designed on.
// They hold exactly what the routines read and write and raise events with that library's
// semantics; the Qt view renders them and forwards what the user does.
#include "platform/date_value.h"
#include "platform/milliseconds.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class TCursor { Default, Hand, NoDrop, Arrow, Help };

using TNotifyEvent = std::function<void()>;
// The typed character by reference; setting it to 0 refuses it.
using TKeyPressEvent = std::function<void(char32_t& key)>;

struct TFontSpec {
    std::string Family = "Tahoma";
    int PixelSize = 11;
    bool Bold = false;
    bool Italic = false;
    std::string Color;  // empty = the window's text colour; else a colour name
    bool operator==(const TFontSpec&) const = default;
};

class TControl {
public:
    explicit TControl(std::string name) : Name(std::move(name)) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    std::string Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;
    std::string Hint;
    TCursor Cursor = TCursor::Default;
    int TabOrder = -1;  // -1: not a tab stop
    TFontSpec Font;
    // What a screen reader says; empty means the control's own text (AccessibleNameOf).
    std::string AccessibleName, AccessibleDescription;
    TNotifyEvent OnMouseMove;

    void SetBounds(int left, int top, int width, int height)
    {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }
    void MouseMove() { Fire(OnMouseMove); }
    // The click of a command (a button or a picture), so that every command can be wrapped
    // at once; nullptr for the other controls.
    virtual TNotifyEvent* CommandClick() { return nullptr; }

    // The user's typing: when the last key came and whether the user is still in the
    // control, so that the tick can wait for a pause instead of rewriting half a number.
    void UserTyped(TMilliseconds at)
    {
        typedAt_ = at;
        typing_ = true;
    }
    void UserLeft() { typing_ = false; }
    bool TypedWithin(TMilliseconds now, TMilliseconds pause) const
    {
        return typing_ && now - typedAt_ < pause;
    }

protected:
    static void Fire(const TNotifyEvent& event)
    {
        if (event)
            event();
    }

private:
    TMilliseconds typedAt_ = 0;
    bool typing_ = false;
};

class TLabel : public TControl {
public:
    using TControl::TControl;
    std::string Caption;
    TControl* FocusControl = nullptr;  // the field this label names (its buddy)
    bool Transparent = true;
    bool WordWrap = false;
};

class TEdit : public TControl {
public:
    using TControl::TControl;
    const std::string& Text() const { return text_; }
    // A different text raises OnChange, whoever sets it.
    void SetText(const std::string& text);
    // What the user's typing (or pasting) does: the new text, stamped with the time.
    void UserEdit(const std::string& text, TMilliseconds at)
    {
        UserTyped(at);
        SetText(text);
    }
    // Runs the key filter; returns the character to insert, or 0 when refused.
    char32_t KeyPress(char32_t key);

    bool ReadOnly = false;
    std::string Color = "white";
    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

private:
    std::string text_;
};

class TCheckBox : public TControl {
public:
    using TControl::TControl;
    bool Checked() const { return checked_; }
    // A different state raises OnClick, whoever sets it.
    void SetChecked(bool checked);
    // What a user's click does: toggles the state (and so raises OnClick).
    void Click() { SetChecked(!checked_); }

    std::string Caption;
    TNotifyEvent OnClick;

private:
    bool checked_ = false;
};

class TUpDown : public TControl {
public:
    using TControl::TControl;
    int Min = 0, Max = 100, Position = 0;
    bool Thousands = false;
    TEdit* Associate = nullptr;
    TNotifyEvent OnClick;

    // An arrow click: steps from the associated edit's integer reading, clamps to the
    // range, writes the edit's text (raising its change) and then raises OnClick.
    void ClickArrow(bool up);
};

class TDateTimePicker : public TControl {
public:
    // The twelve events of a picker; each is funnelled into OnActivity.
    enum class Activity {
        Click,
        CloseUp,
        Change,
        ContextPopup,
        DropDown,
        DblClick,
        Enter,
        Exit,
        KeyDown,
        KeyPress,
        KeyUp,
        UserInput
    };
    using TControl::TControl;
    TDateTime Date = 0;
    TDateTime MinDate = 0;
    std::string CalendarTitleColor;
    std::function<void(Activity)> OnActivity;

    void Raise(Activity activity)
    {
        if (OnActivity)
            OnActivity(activity);
    }
    // What the user's pick does: a new date, then the change event.
    void UserSetDate(TDateTime date);
};

class TSpeedButton : public TControl {
public:
    using TControl::TControl;
    std::string Caption;
    std::string Glyph;  // name of the picture the view draws
    // A key sequence ("Ctrl+S", "F9") that clicks the button while it is shown and enabled;
    // the tooltip names it.
    std::string ShortCut;
    bool Flat = false;
    TNotifyEvent OnClick;
    void Click() { Fire(OnClick); }
    TNotifyEvent* CommandClick() override { return &OnClick; }
};

// A push button: like a tool-bar button, but it takes the keyboard focus.
class TBitBtn : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
};

class TImage : public TControl {
public:
    using TControl::TControl;
    std::string Picture;  // name of the picture the view draws
    TNotifyEvent OnClick;
    void Click()
    {
        if (Enabled)
            Fire(OnClick);
    }
    TNotifyEvent* CommandClick() override { return &OnClick; }
};

class TStringGrid : public TControl {
public:
    static constexpr int StoreRows = 313;  // rows 0..312: the store takes one row past the grid
    TStringGrid(std::string name, int colCount, int rowCount);

    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    // Grows whenever a cell gets a different text, so that a reader can tell that nothing
    // changed since it last looked.
    uint64_t CellRevision() const { return cellRevision_; }
    // The revision at which this cell last took a different text (0: never written). While
    // it stands, the cell holds the text it had then.
    uint64_t CellStamp(int col, int row) const
    {
        CheckCell(col, row);
        return stamps_.empty() ? 0 : stamps_[static_cast<size_t>(col)][static_cast<size_t>(row)];
    }
    // One past the last row any of whose cells ever took a text: the rows from here on are
    // empty, so a caller emptying rows can stop here.
    int FilledRowsEnd() const { return filledRowsEnd_; }
    int RowCount = 0;
    int DefaultRowHeight = 20;
    int Col = 0, Row = 1;  // the current cell
    std::vector<int>& ColWidths() { return colWidths_; }

    // The accessors run for every cell on every tick while the grid is open: inline, with
    // the throw out of line.
    const std::string& Cell(int col, int row) const
    {
        CheckCell(col, row);
        return cells_.empty() ? EmptyCell
                              : cells_[static_cast<size_t>(col)][static_cast<size_t>(row)];
    }
    void SetCell(int col, int row, const std::string& text);
    // A cell's text as the user typed it, stamped with the time.
    void UserEditCell(int col, int row, const std::string& text, TMilliseconds at)
    {
        UserTyped(at);
        SetCell(col, row, text);
    }
    char32_t KeyPress(char32_t key);

    TKeyPressEvent OnKeyPress;

private:
    void CheckCell(int col, int row) const
    {
        if (col < 0 || col >= ColCount() || row < 0 || row >= StoreRows)
            OutOfRange();
    }
    [[noreturn]] static void OutOfRange();

    static inline const std::string EmptyCell;
    // Most grids are never written: the store is made by the first text a cell takes, and
    // until then every cell reads empty and unstamped.
    size_t storeColumns_;
    std::vector<int> colWidths_;
    std::vector<std::array<std::string, StoreRows>> cells_;
    std::vector<std::array<uint64_t, StoreRows>> stamps_;
    uint64_t cellRevision_ = 0;
    int filledRowsEnd_ = 0;
};

class TTimer {
public:
    explicit TTimer(std::string name) : Name(std::move(name)) {}
    std::string Name;
    int Interval = 1000;
    bool Enabled = true;
    TNotifyEvent OnTimer;
    void Tick()
    {
        if (Enabled && OnTimer)
            OnTimer();
    }
};

class TBevel : public TControl {
public:
    using TControl::TControl;
    bool Raised = true;
};

class TPanel : public TControl {
public:
    using TControl::TControl;
    std::string Caption;
};

class Host;

// The open-file dialog: its settings live here, the host shows it.
class TOpenDialog {
public:
    explicit TOpenDialog(std::string name) : Name(std::move(name)) {}
    std::string Name;
    std::string Title;
    std::string InitialDir;
    std::string Filter;
    std::string FileName;  // full path of the last choice
    // Shows the dialog; true and FileName set when the user chose a file.
    bool Execute(Host& host);
};
