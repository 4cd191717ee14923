#pragma once
// The control kinds of the windows, as state with events. Every kind is built with its container, its
// name and, for an element of a control array, its index: `ui::TextBox txtName{fraMember, "txtName"};`.
// Geometry is in twips, colours are the program's colour numbers (see Colors.h). Collections that the
// program numbers from 1 (status-bar panels, toolbar buttons, image-list pictures, tree nodes, list-view
// items) are numbered from 1 here too; lists, combos, tabs and grids from 0.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/ui/Control.h"

namespace ui {

class GridCore;

// ---------------------------------------------------------------------------------------------------
// Text box. Typing goes through KeyPress (the handler may change or drop the character), respects
// MaxLength and Locked, and raises Change; so does setting Text from code to a different text.
// ---------------------------------------------------------------------------------------------------
// The rule of a typed box (text, date or masked box) on what the person gave it: run once per text or date the
// person typed or picked, by Enter or first thing when the focus leaves the box for another control (Tab, a
// click on another control or on a button), before Validate. The window's Enter calls Commit (a date or masked
// box left Enter runs the rule on what was typed and stays). Cancel keeps the focus in the box; the rule says
// why and does not move the focus itself. A value written from code needs no rule, and the window's own closing
// runs none.
class CommittedBox {
public:
    Event<bool&> Committed;
    // The person changed the box since the rule last ran (or the value was last written from code).
    bool CommitPending() const { return pending_; }

protected:
    bool RunCommitted() {
        pending_ = false;
        bool cancel = false;
        Committed(cancel);
        return !cancel;
    }
    bool pending_ = false;
};

class TextBox : public Control, public CommittedBox {
public:
    TextBox(Container& parent, std::string name, int index = -1);
    const std::string& Text() const;
    void Text(std::string v);
    int MaxLength() const;
    void MaxLength(int v);
    bool Locked() const;
    void Locked(bool v);
    bool MultiLine() const;
    void MultiLine(bool v);
    const std::string& PasswordChar() const;
    void PasswordChar(std::string v);
    int Alignment() const;
    void Alignment(int v);
    // Selection in characters (not bytes).
    int SelStart() const;
    void SelStart(int v);
    int SelLength() const;
    void SelLength(int v);
    std::string SelText() const;
    void SelText(std::string v); // replaces the selection
    void SelectAll();
    // The selection from the end that stays put to the end with the caret, as a person makes it with
    // Shift and the arrows or the mouse; SelStart and SelLength set from code leave the caret at the end.
    void Select(int anchor, int caret);
    int SelAnchor() const;
    int SelCaret() const;

    Event<> Change;
    // Committed (CommittedBox) is the box's rule on a text the person typed (a look-up, a figure worked out, a
    // check). Runs it on the text now (Enter); false when it refused.
    bool Commit();

    // The person replaces the whole text (a renderer's edit); refused when locked or unusable.
    bool UserSetText(std::string v);

    // The box is laid over the current cell of `grid` to type into it (an entry box of a list grid): it is
    // the grid's editor and takes the grid's commit road. The window's rule for the cell is Committed (its
    // Enter calls Commit and moves on); Tab that the window's KeyDown leaves alone, a click elsewhere (another
    // cell, a button such as Save) and Up or Down run it first on what the person typed, as Enter does, once
    // per text; a rule that refuses keeps the box. Esc gives the typing up: the cell the typing began on and
    // the box take back what the cell held before it (also where the window writes the box into the cell as
    // it is typed), the box hides and the grid takes the focus; only a further Esc reaches the window.
    // nullptr: an ordinary box.
    void CellEditorOf(GridCore* grid) { cellGrid_ = grid; }
    GridCore* CellEditorOf() const { return cellGrid_; }

    // The box is the search box of a picker over `list` (nullptr: a picker whose search opens elsewhere):
    // it has the focus when its window is shown with no control focused, and Up and Down that its handlers
    // left alone move the list's current row while the typing stays in the box, so a person can search and
    // choose from the keyboard. Enter then takes the row through the window's default button.
    void SearchBoxOf(GridCore* list) {
        searchBox_ = true;
        searchList_ = list;
    }
    bool IsSearchBox() const { return searchBox_; }
    GridCore* SearchList() const { return searchList_; }

    bool CanFocus() const override { return true; }
    bool DefaultKeyDown(int keyCode, int shift) override;
    bool DefaultKeyPress(int keyAscii) override;
    bool CommitBeforeLeaving() override;
    bool CommitBeforeKey(int keyCode) override;
    bool TakesTab() const override;
    bool CancelOwnEdit() override;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    // An edit by the person (typing, a deletion, a text the desktop hands over): while one runs, the text
    // written is the person's; the first since the box was written from code or committed keeps the cell
    // the box lies over as it stood, for Esc.
    struct PersonEdit {
        explicit PersonEdit(TextBox& box);
        ~PersonEdit();
        TextBox& box;
        bool was;
    };
    GridCore* cellGrid_ = nullptr;
    bool personEdit_ = false;
    struct CellBefore {
        bool kept = false; // the person typed over the cell since it was laid out or committed
        int row = 0, col = 0;
        std::string text;
    } cellBefore_;
    bool searchBox_ = false;
    GridCore* searchList_ = nullptr;
    struct State {
        std::string text;
        int maxLength = 0;
        bool locked = false;
        bool multiLine = false;
        std::string passwordChar;
        int alignment = 0;
        int selStart = 0;
        int selLength = 0;
        bool caretAtStart = false; // the caret is at SelStart rather than at the selection's end
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Label. Its Change event runs when the caption changes (from code; a person cannot edit a label).
class Label : public Control {
public:
    Label(Container& parent, std::string name, int index = -1);
    const std::string& Caption() const;
    void Caption(std::string v);
    int Alignment() const;
    void Alignment(int v);
    bool AutoSize() const;
    void AutoSize(bool v);
    bool WordWrap() const;
    void WordWrap(bool v);
    int BackStyle() const; // 0 transparent, 1 opaque
    void BackStyle(int v);
    int BorderStyle() const;
    void BorderStyle(int v);

    Event<> Change;

    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        std::string caption;
        int alignment = 0;
        bool autoSize = false;
        bool wordWrap = false;
        int backStyle = 1;
        int borderStyle = 0;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Command button; also the styled button and the flat picture button of the windows (same members).
enum class ButtonStyle { Standard, Styled, Flat };
class CommandButton : public Control {
public:
    CommandButton(Container& parent, std::string name, int index = -1);
    const std::string& Caption() const;
    void Caption(std::string v);
    // Default: Enter clicks it (unless the focus is on another button). Cancel: Esc clicks it.
    bool Default() const;
    void Default(bool v);
    bool Cancel() const;
    void Cancel(bool v);
    const ui::Picture& Picture() const;
    void Picture(ui::Picture v);
    ButtonStyle Style() const;
    void Style(ButtonStyle v);

    bool CanFocus() const override { return true; }
    bool DefaultKeyPress(int keyAscii) override;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        std::string caption;
        bool isDefault = false;
        bool isCancel = false;
        ui::Picture picture;
        ButtonStyle style = ButtonStyle::Standard;
    } s_, d_;
};
using StyledButton = CommandButton;

// ---------------------------------------------------------------------------------------------------
// Check box (also the styled check box). Value 0 unticked, 1 ticked, 2 greyed. Click runs when the value
// changes, from code or by the person; a person's click turns 1 to 0 and 0 or 2 to 1.
enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };
class CheckBox : public Control {
public:
    CheckBox(Container& parent, std::string name, int index = -1);
    const std::string& Caption() const;
    void Caption(std::string v);
    int Value() const;
    void Value(int v); // throws ui::Error outside 0..2
    int Alignment() const;
    void Alignment(int v);

    bool UserClick() override;
    bool CanFocus() const override { return true; }
    bool DefaultKeyPress(int keyAscii) override;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        std::string caption;
        int value = 0;
        int alignment = 0;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Option button. The options of one container form a group (the pages of one tab control count as one
// container): selecting one clears the others. A group may have none selected. Click runs on the option
// that becomes selected (from code or by the person), never on the ones cleared.
class OptionButton : public Control {
public:
    OptionButton(Container& parent, std::string name, int index = -1);
    const std::string& Caption() const;
    void Caption(std::string v);
    bool Value() const;
    void Value(bool v);
    // The other options of its group.
    std::vector<OptionButton*> Group() const;

    bool UserClick() override;
    bool CanFocus() const override { return true; }
    bool DefaultKeyPress(int keyAscii) override;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        std::string caption;
        bool value = false;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Combo box. Style 0 drop-down combo (free text), 2 drop-down list. Click runs when ListIndex changes
// (from code or by the person); Change when the text of a style-0 combo changes (typing or Text from
// code). Setting Text on a list-style combo selects the entry with that text (ignoring case), or none.
// ItemData keeps one number per entry, in step with the entries.
enum ComboStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };
class ComboBox : public Control {
public:
    ComboBox(Container& parent, std::string name, int index = -1);
    int Style() const;
    void Style(int v);
    bool Locked() const;
    void Locked(bool v);
    bool Sorted() const;
    void Sorted(bool v);

    void AddItem(std::string item, int index = -1);
    void RemoveItem(int index);
    void Clear(); // entries and text gone; no event
    int ListCount() const;
    const std::string& List(int index) const;
    void List(int index, std::string v);
    std::int32_t ItemData(int index) const;
    void ItemData(int index, std::int32_t v);
    int NewIndex() const;
    const std::vector<std::string>& Items() const;

    int ListIndex() const;
    void ListIndex(int v); // -1 selects nothing; throws ui::Error when out of range
    const std::string& Text() const;
    void Text(std::string v);

    Event<> Change;

    // The person picks an entry from the list.
    bool UserSelect(int index);
    // The person edits the text of a style-0 combo.
    bool UserSetText(std::string v);

    bool CanFocus() const override { return true; }
    bool DefaultKeyDown(int keyCode, int shift) override;
    bool DefaultKeyPress(int keyAscii) override;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    int FindExact(const std::string& text) const;
    struct State {
        int style = 0;
        bool locked = false;
        bool sorted = false;
        std::vector<std::string> items;
        std::vector<std::int32_t> itemData;
        int listIndex = -1;
        int newIndex = -1;
        std::string text;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// List box, optionally with a check box per entry (Style 1). Selected(i) is the tick of entry i.
class ListBox : public Control {
public:
    ListBox(Container& parent, std::string name, int index = -1);
    int Style() const; // 0 standard, 1 check boxes
    void Style(int v);
    void AddItem(std::string item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    const std::string& List(int index) const;
    std::int32_t ItemData(int index) const;
    void ItemData(int index, std::int32_t v);
    int NewIndex() const;
    bool Selected(int index) const;
    void Selected(int index, bool v);
    int SelCount() const;
    int ListIndex() const;
    void ListIndex(int v);    // raises Click when it changes
    std::string Text() const; // the entry at ListIndex

    Event<int> ItemCheck; // Item

    // The person clicks entry `index` (and, in check style, toggles its tick).
    bool UserClickItem(int index);

    bool CanFocus() const override { return true; }
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct Entry {
        std::string text;
        std::int32_t data = 0;
        bool selected = false;
        bool operator==(const Entry&) const = default;
    };
    void check(int index) const;
    struct State {
        int style = 0;
        std::vector<Entry> entries;
        int listIndex = -1;
        int newIndex = -1;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Frame: a container with a caption. Disabling or hiding it makes its children unusable and takes them
// out of the Tab order.
class Frame : public Control, public Container {
public:
    Frame(Container& parent, std::string name, int index = -1);
    const std::string& Caption() const;
    void Caption(std::string v);
    int BorderStyle() const; // 0 none (page containers), 1 single
    void BorderStyle(int v);
    Form& OwnerForm() override { return Control::OwnerForm(); }
    Control* AsControl() override { return this; }
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        std::string caption;
        int borderStyle = 1;
    } s_, d_;
};

// Picture box: a container with a picture (used as a panel, a banner, a picture source).
class PictureBox : public Control, public Container {
public:
    PictureBox(Container& parent, std::string name, int index = -1);
    const ui::Picture& Picture() const;
    void Picture(ui::Picture v);
    int BorderStyle() const;
    void BorderStyle(int v);
    void Cls() { Picture({}); }
    Form& OwnerForm() override { return Control::OwnerForm(); }
    Control* AsControl() override { return this; }
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        ui::Picture picture;
        int borderStyle = 1;
    } s_, d_;
};

// Image: a picture that can be clicked.
class Image : public Control {
public:
    Image(Container& parent, std::string name, int index = -1);
    const ui::Picture& Picture() const;
    void Picture(ui::Picture v);
    bool Stretch() const;
    void Stretch(bool v);
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        ui::Picture picture;
        bool stretch = false;
    } s_, d_;
};

// Line: drawn only; shown or hidden.
class Line : public Control {
public:
    Line(Container& parent, std::string name, int index = -1);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void Points(int x1, int y1, int x2, int y2);

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// ---------------------------------------------------------------------------------------------------
// Tab control. Controls are placed on its pages (Page(i) is their container). Tab is the page shown
// (from 0); setting it from code raises Click(PreviousTab) when it changes, as a person's choice does.
// A person cannot choose a disabled or hidden tab.
class TabControl : public Control {
public:
    class Page : public Container {
    public:
        Page(TabControl& owner, int index) : owner_(&owner), index_(index) {}
        Form& OwnerForm() override { return owner_->OwnerForm(); }
        Control* AsControl() override { return owner_; }
        TabControl* PageOf() override { return owner_; }
        int PageIndex() const override { return index_; }

    private:
        TabControl* owner_;
        int index_;
    };

    TabControl(Container& parent, std::string name, int index = -1);
    // Builds the pages with their captions (done once, in the window's constructor).
    TabControl(Container& parent, std::string name, std::vector<std::string> captions);
    Page& Pages(int i);
    void AddTab(std::string caption);
    int Tabs() const;
    int ShownPage() const { return s_.tab; } // Tab without loading the window
    int Tab() const;
    void Tab(int v); // throws ui::Error out of range
    const std::string& TabCaption(int i) const;
    void TabCaption(int i, std::string v);
    bool TabEnabled(int i) const;
    void TabEnabled(int i, bool v);
    bool TabVisible(int i) const;
    void TabVisible(int i, bool v);

    Event<int> Click; // PreviousTab (hides Control::Click)

    bool UserSelectTab(int i);
    bool CanFocus() const override { return true; }
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    void check(int i) const;
    std::deque<Page> pages_;
    struct State {
        int tab = 0;
        std::vector<std::string> captions;
        std::vector<bool> enabled;
        std::vector<bool> visible;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Date and time picker. Value is a date (and time); it can also be set from a text, read as the program
// writes dates ("MM/dd/yyyy", with or without a time). A value outside MinDate..MaxDate is refused from
// code with ui::Error, and refused for a person's gesture. Setting MaxDate or MinDate moves a value that
// falls outside. Text() is the value as the picker shows it (Format/CustomFormat).
enum DateFormat : int { dtpLongDate = 0, dtpShortDate = 1, dtpTime = 2, dtpCustom = 3 };
class DatePicker : public Control, public CommittedBox {
public:
    DatePicker(Container& parent, std::string name, int index = -1);
    rt::DateTime Value() const;
    void Value(rt::DateTime v);
    void Value(std::string_view text); // throws ui::Error when the text is not a date
    rt::DateTime MinDate() const;
    void MinDate(rt::DateTime v);
    rt::DateTime MaxDate() const;
    void MaxDate(rt::DateTime v);
    int Format() const;
    void Format(int v);
    const std::string& CustomFormat() const;
    void CustomFormat(std::string v);
    bool UpDown() const;
    void UpDown(bool v);
    std::string Text() const;
    // A picker may stand empty until a date is typed or picked, where a day nobody gave must not be taken
    // for one (a birth date): Text() is then "" and Value() the empty date 01/01/1900. Giving a value, from
    // code or by a gesture, fills it again.
    void Clear();
    bool IsBlank() const;
    int Year() const { return Value().Year(); }
    int Month() const { return Value().Month(); }
    int Day() const { return Value().Day(); }

    Event<> Change;
    Event<> CloseUp;

    bool UserSetValue(rt::DateTime v);
    // Runs the rule on the date now (Enter); false when it refused.
    bool Commit();
    bool CommitBeforeLeaving() override;
    bool CanFocus() const override { return true; }
    bool DefaultKeyDown(int keyCode, int shift) override;
    // A picker that shows a day takes the date typed as digits: "03152024" (MMDDYYYY) or "3/15/2024". The
    // date is taken when its year is complete; a day that does not exist, or one outside MinDate..MaxDate,
    // is refused whole and the picker keeps its value. Backspace takes back the last character typed.
    bool DefaultKeyPress(int keyAscii) override;
    // A year picker ("yyyy") takes "2013" and a month picker ("MM/yyyy") "032013" or "3/2013" the same way,
    // keeping the parts it does not show; Up and Down step the smallest part it shows.
    bool TakesTypedDate() const;
    const std::string& TypedSoFar() const { return typed_; }
    void BeforeLosingFocus() override { typed_.clear(); }
    void SaveDesign() override;
    void RestoreDesign() override;

    // Formats a date with the picker's format codes: yyyy yy MMMM MMM MM M dd d HH H hh h mm m ss s tt.
    static std::string FormatDate(rt::DateTime v, std::string_view format);

private:
    // The parts a clerk types: 3 (month, day, year), 2 (month, year), 1 (year), 0 (none: a time picker).
    int TypedFields() const;
    struct State {
        rt::DateTime value;
        rt::DateTime minDate;
        rt::DateTime maxDate;
        int format = dtpShortDate;
        std::string customFormat;
        bool upDown = false;
        bool blank = false;
    } s_, d_;
    std::string typed_; // digits and slashes of a date being typed, not yet taken
};

// ---------------------------------------------------------------------------------------------------
// Masked edit box. Mask characters: # digit, 9 digit or blank, A letter or digit, a any character,
// ? letter, & any character, C any or blank; anything else is a literal shown as it stands. Text holds the
// literals and shows PromptChar in empty positions ("##/##/####" empty with a blank prompt reads
// "  /  /    "). With no mask it behaves as a plain text box. Setting Text from code that does not fit
// the mask raises ui::Error; the empty text empties every position.
class MaskEdBox : public Control, public CommittedBox {
public:
    MaskEdBox(Container& parent, std::string name, int index = -1);
    const std::string& Mask() const;
    void Mask(std::string v);
    const std::string& Format() const;
    void Format(std::string v);
    const std::string& PromptChar() const;
    void PromptChar(std::string v);
    const std::string& Text() const;
    void Text(std::string v);
    // The text without literals and prompts.
    std::string ClipText() const;
    int MaxLength() const;
    void MaxLength(int v);
    int SelStart() const;
    void SelStart(int v);

    Event<> Change;

    bool UserSetText(std::string v);
    // Runs the rule on the text now (Enter); false when it refused.
    bool Commit();
    bool CommitBeforeLeaving() override;
    bool CanFocus() const override { return true; }
    bool DefaultKeyPress(int keyAscii) override;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    std::string EmptyText() const;
    bool Fits(const std::string& text) const;
    struct State {
        std::string mask;
        std::string format;
        std::string promptChar = "_";
        std::string text;
        int maxLength = 0;
        int selStart = 0;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Up-down buttons: UpClick and DownClick; no buddy box (the handler edits its own box).
class UpDown : public Control {
public:
    UpDown(Container& parent, std::string name, int index = -1);
    int Value() const;
    void Value(int v);
    int Min() const;
    void Min(int v);
    int Max() const;
    void Max(int v);
    int Increment() const;
    void Increment(int v);

    Event<> UpClick;
    Event<> DownClick;
    Event<> Change;

    bool UserUp();
    bool UserDown();
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        int value = 0, min = 0, max = 10, increment = 1;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Timer. Ticks every Interval milliseconds while Enabled, Interval > 0 and its window is loaded, also
// while other windows are shown modally. Time is driven by the desktop through Timers::Advance (the
// scripted desktop's AdvanceTime, the real desktop's clock). Enabling it or changing Interval restarts
// the count. A tick does not run again while its own handler is still running.
class Timer : public Control {
public:
    Timer(Container& parent, std::string name, int index = -1);
    int Interval() const;
    void Interval(int ms);
    bool Running() const;

    Event<> Tick; // the original's Timer event

    void SaveDesign() override;
    void RestoreDesign() override;
    ~Timer() override;

protected:
    void EnabledChanged() override { restart_ = true; }

private:
    friend class Timers;
    void Restart();
    struct State {
        int interval = 0;
    } s_, d_;
    std::optional<std::int64_t> due_;
    bool restart_ = true;
    bool inTick_ = false;
};

// The clock of all timers.
class Timers {
public:
    // Lets `ms` milliseconds pass: every due tick runs, in time order.
    static void Advance(std::int64_t ms);
    static std::int64_t Now();
    static void Reset(); // back to time 0 (tests)
};

// ---------------------------------------------------------------------------------------------------
// Menu item: on the menu bar (its container is the form), or under another menu item. Caption "-" is a
// separator. Shortcut: "F1".."F12", "^L" (Ctrl+L), "+F2" (Shift+F2), "^+X". A shortcut works while its
// item is enabled and visible and its parent menus are enabled (also under a hidden top menu, which the
// windows use to carry keys).
class Menu : public Control, public Container {
public:
    Menu(Container& parent, std::string name, int index = -1);
    const std::string& Caption() const;
    void Caption(std::string v);
    bool Checked() const;
    void Checked(bool v);
    const std::string& Shortcut() const;
    void Shortcut(std::string v);
    bool IsSeparator() const;
    std::vector<Menu*> Items() const;
    // Whether the key (KeyDown code and shift state) is this item's shortcut.
    bool MatchesShortcut(int keyCode, int shift) const;
    bool ShortcutUsable() const;

    bool UserClick() override;
    Form& OwnerForm() override { return Control::OwnerForm(); }
    Control* AsControl() override { return this; }
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        std::string caption;
        bool checked = false;
        std::string shortcut;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Image list: pictures numbered from 1, optionally with keys.
class ImageList : public Control {
public:
    ImageList(Container& parent, std::string name, int index = -1);
    int Add(ui::Picture picture, std::string key = {});
    int Count() const;
    const ui::Picture& ListImages(int i) const; // from 1; throws ui::Error out of range
    int IndexOf(const std::string& key) const;  // 0 when absent
    void Clear();
    int ImageWidth() const { return imageWidth_; }
    void ImageWidth(int px) { imageWidth_ = px; }
    int ImageHeight() const { return imageHeight_; }
    void ImageHeight(int px) { imageHeight_ = px; }

private:
    std::vector<std::pair<std::string, ui::Picture>> images_;
    int imageWidth_ = 16, imageHeight_ = 16;
};

// ---------------------------------------------------------------------------------------------------
// Toolbar: buttons numbered from 1, each with a picture from the image list (greyed from the disabled
// list), a tool tip, enabled and visible states; a separator has Style tbrSeparator.
class Toolbar;
enum ToolbarButtonStyle : int { tbrDefault = 0, tbrCheck = 1, tbrPlaceholder = 4, tbrSeparator = 3 };
class ToolbarButton {
public:
    ToolbarButton(Toolbar& owner, int index) : owner_(&owner), index_(index) {}
    int Index() const { return index_; }
    const std::string& Key() const { return key_; }
    void Key(std::string v);
    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    const std::string& ToolTipText() const { return toolTip_; }
    void ToolTipText(std::string v);
    int Image() const { return image_; } // picture number in the toolbar's image list, 0 none
    void Image(int v);
    bool Enabled() const { return enabled_; }
    void Enabled(bool v);
    bool Visible() const { return visible_; }
    void Visible(bool v);
    int Style() const { return style_; }
    void Style(int v);
    bool operator==(const ToolbarButton&) const = default;

private:
    friend class Toolbar;
    Toolbar* owner_;
    int index_;
    std::string key_, caption_, toolTip_;
    int image_ = 0;
    bool enabled_ = true, visible_ = true;
    int style_ = tbrDefault;
};
class Toolbar : public Control {
public:
    Toolbar(Container& parent, std::string name, int index = -1);
    ToolbarButton& AddButton(std::string key = {}, std::string toolTip = {}, int image = 0,
                             int style = tbrDefault);
    ToolbarButton& Buttons(int i); // from 1
    ToolbarButton& Buttons(const std::string& key);
    int Count() const;
    ImageList* Images() const { return images_; }
    void Images(ImageList* v);
    ImageList* DisabledImages() const { return disabledImages_; }
    void DisabledImages(ImageList* v);

    Event<ToolbarButton&> ButtonClick;

    bool UserClickButton(int i);
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    friend class ToolbarButton;
    std::deque<ToolbarButton> buttons_;
    std::vector<ToolbarButton> design_;
    ImageList* images_ = nullptr;
    ImageList* disabledImages_ = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// Status bar: text panels numbered from 1.
class StatusBar;
class Panel {
public:
    Panel(StatusBar& owner, int index) : owner_(&owner), index_(index) {}
    int Index() const { return index_; }
    const std::string& Text() const { return text_; }
    void Text(std::string v);
    int Width() const { return width_; }
    void Width(int v);
    bool operator==(const Panel&) const = default;

private:
    friend class StatusBar;
    StatusBar* owner_;
    int index_;
    std::string text_;
    int width_ = 1440;
};
class StatusBar : public Control {
public:
    StatusBar(Container& parent, std::string name, int index = -1);
    StatusBar(Container& parent, std::string name, int panels, int index);
    Panel& AddPanel(std::string text = {});
    Panel& Panels(int i); // from 1; throws ui::Error out of range
    int Count() const;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    friend class Panel;
    std::deque<Panel> panels_;
    std::vector<Panel> design_;
};

// ---------------------------------------------------------------------------------------------------
// Progress bar. Value is kept within Min..Max.
class ProgressBar : public Control {
public:
    ProgressBar(Container& parent, std::string name, int index = -1);
    double Min() const;
    void Min(double v);
    double Max() const;
    void Max(double v);
    double Value() const;
    void Value(double v);
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        double min = 0, max = 100, value = 0;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Tree view: nodes with unique text keys, numbered from 1 in the order added.
enum TreeRelationship : int { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };
class TreeView;
class TreeNode {
public:
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    void Text(std::string v);
    int Index() const { return index_; }
    TreeNode* Parent() const { return parent_; }
    const std::vector<TreeNode*>& Children() const { return children_; }
    bool Expanded() const { return expanded_; }
    void Expanded(bool v);
    bool Selected() const;
    void Selected(bool v);
    std::string Tag;

private:
    friend class TreeView;
    TreeView* owner_ = nullptr;
    std::string key_, text_;
    int index_ = 0;
    TreeNode* parent_ = nullptr;
    std::vector<TreeNode*> children_;
    bool expanded_ = false;
};
class TreeView : public Control {
public:
    TreeView(Container& parent, std::string name, int index = -1);
    // Nodes.Add: relative is the key of the related node (empty for a root). Throws ui::Error for a key
    // already used or an unknown relative.
    TreeNode& Add(const std::string& relative, int relationship, std::string key, std::string text);
    void Clear();
    int Count() const;
    TreeNode& Nodes(int i); // from 1
    TreeNode& Nodes(const std::string& key);
    TreeNode* Find(const std::string& key);
    std::vector<TreeNode*> Roots() const;
    TreeNode* SelectedItem() const { return selected_; }
    void SelectedItem(TreeNode* n);

    Event<TreeNode&> NodeClick;
    Event<TreeNode&> Expand;
    Event<TreeNode&> Collapse;

    bool UserClickNode(const std::string& key);
    bool UserToggleNode(const std::string& key);
    bool CanFocus() const override { return true; }
    void RestoreDesign() override;

private:
    friend class TreeNode;
    std::deque<TreeNode> nodes_;
    // Nodes by key: a tree of several thousand nodes is filled and searched without walking it.
    std::unordered_map<std::string, TreeNode*> byKey_;
    TreeNode* selected_ = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// List view in report view: column headers, items with sub-items (SubItems(1) is the second column).
class ListView;
class ListItem {
public:
    const std::string& Text() const { return text_; }
    void Text(std::string v);
    const std::string& Key() const { return key_; }
    int Index() const { return index_; }
    const std::string& SubItems(int i) const; // from 1
    void SubItems(int i, std::string v);
    bool Selected() const;
    std::string Tag;

private:
    friend class ListView;
    ListView* owner_ = nullptr;
    std::string text_, key_;
    int index_ = 0;
    std::vector<std::string> subItems_;
};
class ListView : public Control {
public:
    ListView(Container& parent, std::string name, int index = -1);
    void AddColumn(std::string text, int width = 1440);
    int ColumnCount() const;
    const std::string& ColumnText(int i) const; // from 1
    int ColumnWidth(int i) const;
    ListItem& Add(std::string text, std::string key = {});
    void Clear();
    int Count() const;
    ListItem& ListItems(int i); // from 1
    ListItem* SelectedItem() const { return selected_; }
    void SelectedItem(ListItem* item);

    Event<ListItem&> ItemClick;

    bool UserClickItem(int i);
    bool CanFocus() const override { return true; }
    void RestoreDesign() override;

private:
    friend class ListItem;
    std::vector<std::pair<std::string, int>> columns_, designColumns_;
    std::deque<ListItem> items_;
    ListItem* selected_ = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// Rich-text box: one document, read and written as one value (TextRTF is the same value as Text).
class RichTextBox : public Control {
public:
    RichTextBox(Container& parent, std::string name, int index = -1);
    const std::string& Text() const;
    void Text(std::string v);
    const std::string& TextRTF() const { return Text(); }
    void TextRTF(std::string v) { Text(std::move(v)); }
    bool Locked() const;
    void Locked(bool v);

    Event<> Change;

    bool UserSetText(std::string v);
    bool CanFocus() const override { return true; }
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct State {
        std::string text;
        bool locked = false;
    } s_, d_;
};

// ---------------------------------------------------------------------------------------------------
// Animation: a clip opened from a file and played; the file is optional.
class Animation : public Control {
public:
    Animation(Container& parent, std::string name, int index = -1);
    void Open(std::string file);
    void Play();
    void Stop();
    void Close();
    const std::string& File() const { return file_; }
    bool Playing() const { return playing_; }
    void RestoreDesign() override;

private:
    std::string file_;
    bool playing_ = false;
};

// ---------------------------------------------------------------------------------------------------
// Common dialog: file save (and open) and printer set-up, shown through the desktop. Cancelling a file
// dialog leaves FileName as it was (with CancelError set it raises ui::Error "Cancel was selected.").
class CommonDialog : public Control {
public:
    CommonDialog(Container& parent, std::string name, int index = -1);
    const std::string& Filter() const { return filter_; }
    void Filter(std::string v) { filter_ = std::move(v); }
    const std::string& FileName() const { return fileName_; }
    void FileName(std::string v) { fileName_ = std::move(v); }
    const std::string& DialogTitle() const { return title_; }
    void DialogTitle(std::string v) { title_ = std::move(v); }
    const std::string& DefaultExt() const { return defaultExt_; }
    void DefaultExt(std::string v) { defaultExt_ = std::move(v); }
    const std::string& InitDir() const { return initDir_; }
    void InitDir(std::string v) { initDir_ = std::move(v); }
    bool CancelError() const { return cancelError_; }
    void CancelError(bool v) { cancelError_ = v; }
    // Answer whether a file was chosen.
    bool ShowSave();
    bool ShowOpen();
    // Answers whether the person confirmed the printer set-up.
    bool ShowPrinter();

private:
    bool ShowFile(bool save);
    std::string filter_, fileName_, title_, defaultExt_, initDir_;
    bool cancelError_ = false;
};

} // namespace ui
