/*
 * Implements the state and behaviour of the form controls in the Visual Basic manner: properties,
 * events, item lists and default keys. Most setters store through Set, whose result says whether
 * the value changed, and raise Change or Click only on a real change. The User methods stand for a
 * person's gestures: they test Usable, open a GestureScope and then use the same setters as code.
 * The text, date and mask boxes also keep pending_, which their main setter clears and the gesture
 * sets again afterwards, so that leaving the box can run Commit first. Live state sits mostly in
 * s_, with a copy in d_ that RestoreDesign brings back. Timers run on one shared clock that moves
 * when Timers::Advance is called.
 */
#include "platform/ui/Controls.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/runtime/Format.h"
#include "platform/runtime/Utf8.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridCore.h"

namespace ui {

namespace {
// The cast to unsigned char is required: tolower is undefined for negative values, which the bytes
// of a multi-byte UTF-8 character become where char is signed. The folding goes byte by byte, so
// in the default C locale it affects the ASCII letters and leaves accented ones as they are.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

// ---- TextBox ---------------------------------------------------------------------------------------
TextBox::TextBox(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::TextBox, std::move(name), index) {
    BackColor(vbWindowBackground);
}
const std::string& TextBox::Text() const {
    touch();
    return s_.text;
}
// Marks the lifetime of one edit by the person, so that Text can tell it from a text set by code.
// On a box laid over a grid cell it also keeps the cell's position and content before the first
// change, which CancelOwnEdit puts back. While a copy is kept, later keystrokes leave it alone, so
// it stays the content from before the first one.
TextBox::PersonEdit::PersonEdit(TextBox& b) : box(b), was(b.personEdit_) {
    box.personEdit_ = true;
    if (!box.cellGrid_ || box.cellBefore_.kept) return;
    const GridCore& g = *box.cellGrid_;
    const int r = g.Row(), c = g.Col();
    // The current row or column can lie outside the grid, for instance in a grid without rows.
    // Then kept becomes false, no cell is read, and CancelOwnEdit takes its other branch.
    const bool inside = r >= 0 && r < g.Rows() && c >= 0 && c < g.Cols();
    box.cellBefore_ = {inside, r, c, inside ? g.TextMatrix(r, c) : std::string()};
}
// Puts back the value found on entry instead of false, so that an edit scope opened inside another
// one does not end the outer one early.
TextBox::PersonEdit::~PersonEdit() {
    box.personEdit_ = was;
}

// Central setter of the text; typing, deleting and SelText come through here as well. The
// personEdit_ flag decides how the selection ends up: a text from code on a cell box selects
// everything, while an edit by the person leaves a caret that the calling method then places.
void TextBox::Text(std::string v) {
    // A text from code lays the box out afresh (another cell, or the cell as committed).
    if (!personEdit_) cellBefore_.kept = false;
    // A box laid over a cell is written from code as it opens on the cell: its text is selected (also when
    // the cell holds what the box held), so what the person types replaces the cell's amount instead of
    // being added to its end.
    const bool opensOnCell = cellGrid_ && !personEdit_;
    // An unchanged text raises no Change and leaves pending_ as it was, so setting the same text
    // again does not discard the mark of an edit that still has to be committed.
    if (!Set(s_.text, std::move(v), Prop::Text)) {
        if (opensOnCell) Select(0, rt::utf8::Length(s_.text));
        return;
    }
    pending_ = false; // the person's edits set it again once their change is made
    // Outside the cell case the caret keeps its place unless the new text is too short for it: a
    // caret at 8 with a text of 5 characters moves to 5. The selection is settled before Change is
    // raised, so a handler that reads or sets it works on positions valid for the new text.
    s_.selStart = opensOnCell ? 0 : std::min(s_.selStart, rt::utf8::Length(s_.text));
    s_.selLength = opensOnCell ? rt::utf8::Length(s_.text) : 0;
    s_.caretAtStart = false;
    Change();
}
int TextBox::MaxLength() const {
    touch();
    return s_.maxLength;
}
void TextBox::MaxLength(int v) {
    Set(s_.maxLength, v, Prop::Other);
}
bool TextBox::Locked() const {
    touch();
    return s_.locked;
}
void TextBox::Locked(bool v) {
    Set(s_.locked, v, Prop::Appearance);
}
bool TextBox::MultiLine() const {
    touch();
    return s_.multiLine;
}
void TextBox::MultiLine(bool v) {
    Set(s_.multiLine, v, Prop::Appearance);
}
const std::string& TextBox::PasswordChar() const {
    touch();
    return s_.passwordChar;
}
void TextBox::PasswordChar(std::string v) {
    Set(s_.passwordChar, std::move(v), Prop::Appearance);
}
int TextBox::Alignment() const {
    touch();
    return s_.alignment;
}
void TextBox::Alignment(int v) {
    Set(s_.alignment, v, Prop::Appearance);
}
int TextBox::SelStart() const {
    touch();
    return s_.selStart;
}
// Moves the start of the selection and shortens its length where it would run past the end. With 5
// characters, start 1 and length 4, setting the start to 3 leaves a length of 2. This keeps
// selStart + selLength within the text, which SelText relies on.
void TextBox::SelStart(int v) {
    int len = rt::utf8::Length(Text());
    s_.caretAtStart = false;
    Set(s_.selStart, std::clamp(v, 0, len), Prop::Selection);
    s_.selLength = std::min(s_.selLength, len - s_.selStart);
}
int TextBox::SelLength() const {
    touch();
    return s_.selLength;
}
// The limit is what remains after the start, not the whole text: with 5 characters and a start of
// 3, a length of 10 becomes 2. Set the start first when changing both, as SelectAll does.
void TextBox::SelLength(int v) {
    int len = rt::utf8::Length(Text());
    s_.caretAtStart = false;
    Set(s_.selLength, std::clamp(v, 0, len - s_.selStart), Prop::Selection);
}
// Selection positions count characters while substr counts bytes, so both ends are converted
// first. In "aéb" the character at position 1 lies between the byte offsets 1 and 3.
std::string TextBox::SelText() const {
    touch();
    auto a = rt::utf8::Offset(s_.text, s_.selStart),
         b = rt::utf8::Offset(s_.text, s_.selStart + s_.selLength);
    return s_.text.substr(a, b - a);
}
// Replaces the selection, or inserts at the caret when nothing is selected, and leaves the caret
// behind the new part. In "abcd" with start 1 and length 2, writing "X" gives "aXd" with the caret
// at 2. It goes through Text, so Change is raised here too.
void TextBox::SelText(std::string v) {
    touch();
    auto a = rt::utf8::Offset(s_.text, s_.selStart),
         b = rt::utf8::Offset(s_.text, s_.selStart + s_.selLength);
    std::string t = s_.text.substr(0, a) + v + s_.text.substr(b);
    int caret = s_.selStart + rt::utf8::Length(v);
    Text(std::move(t));
    // Has to follow Text, which sets a selection of its own. The position is limited once more
    // because a Change handler may have put a shorter text into the box by now.
    s_.selStart = std::min(caret, rt::utf8::Length(s_.text));
    s_.selLength = 0;
    s_.caretAtStart = false;
}
void TextBox::SelectAll() {
    SelStart(0);
    SelLength(rt::utf8::Length(Text()));
}
// Sets the selection from its fixed end and its moving end, in either direction. Anchor 4 and
// caret 1 are stored as start 1, length 3 and caretAtStart true, from which SelAnchor and SelCaret
// work out 4 and 1 again. If nothing differs, no notification goes out.
void TextBox::Select(int anchor, int caret) {
    int len = rt::utf8::Length(Text());
    anchor = std::clamp(anchor, 0, len);
    caret = std::clamp(caret, 0, len);
    int start = std::min(anchor, caret), length = std::abs(caret - anchor);
    bool atStart = caret < anchor;
    if (start == s_.selStart && length == s_.selLength && atStart == s_.caretAtStart) return;
    s_.selStart = start;
    s_.selLength = length;
    s_.caretAtStart = atStart;
    Notify(Prop::Selection);
}
int TextBox::SelAnchor() const {
    touch();
    return s_.caretAtStart ? s_.selStart + s_.selLength : s_.selStart;
}
int TextBox::SelCaret() const {
    touch();
    return s_.caretAtStart ? s_.selStart : s_.selStart + s_.selLength;
}
bool TextBox::TakesTab() const {
    return cellGrid_ && Visible();
}

// Drops the person's edit in a box laid over a grid cell, hides the box and returns the focus to
// the grid. False means the box was not in use over a grid, so nothing was cancelled.
bool TextBox::CancelOwnEdit() {
    if (!cellGrid_ || !Visible()) return false;
    GridCore& g = *cellGrid_;
    if (cellBefore_.kept) {
        // The box first (a window may write it into the current cell as it changes), then the cell exactly
        // as it stood.
        const CellBefore before = cellBefore_;
        Text(before.text);
        // The bounds are tested again since a Change handler may have removed rows or columns.
        // Negative values need no test: a position is kept only if it was inside the grid.
        if (before.row < g.Rows() && before.col < g.Cols()) g.TextMatrix(before.row, before.col, before.text);
    } else if (g.Row() >= 0 && g.Row() < g.Rows() && g.Col() >= 0 && g.Col() < g.Cols()) {
        // Nothing was typed since the cell was opened or last committed, so the box simply takes
        // the text of the cell as it stands now.
        Text(g.TextMatrix(g.Row(), g.Col()));
    }
    pending_ = false;
    cellBefore_.kept = false;
    Visible(false);
    g.SetFocus();
    return true;
}

// Replaces the whole text as if the person had typed it, leaving the caret at the end. Unlike
// typed keys, it does not apply MaxLength. False means that the box was locked or not usable and
// nothing happened.
bool TextBox::UserSetText(std::string v) {
    if (!Usable() || s_.locked) return false;
    detail::GestureScope g;
    PersonEdit edit(*this);
    // Has to be worked out before Text, which takes v over by move. The pending_ mark comes after
    // Text for the opposite reason: Text clears it on a change.
    const bool changed = v != s_.text;
    Text(std::move(v));
    if (changed) pending_ = true;
    s_.selStart = rt::utf8::Length(s_.text);
    return true;
}
// Runs the commit step and passes on its answer. When it refuses, the kept cell content survives,
// so the edit can still be cancelled back to the earlier amount.
bool TextBox::Commit() {
    touch();
    if (!RunCommitted()) return false;
    cellBefore_.kept = false; // the cell holds what was typed: Esc keeps it from now on
    return true;
}
// True means the focus may go. Without a pending edit the commit step is not run at all, so merely
// passing through a box triggers nothing; otherwise a refused commit holds the person in the box.
bool TextBox::CommitBeforeLeaving() {
    return !pending_ || Commit();
}
// In a box over a grid the Up and Down keys lead to another row, so the edit has to be committed
// before the key acts. Other keys, and boxes without a visible cell edit, pass with true.
bool TextBox::CommitBeforeKey(int keyCode) {
    if (!cellGrid_ || !Visible() || (keyCode != vbKeyUp && keyCode != vbKeyDown)) return true;
    return CommitBeforeLeaving();
}
// Moves the caret or deletes as a text box does by itself. The arrow keys, Home and End work out a
// target that is applied at the end; the other handled keys return directly. True means the key
// was used up, false leaves it to the caller.
bool TextBox::DefaultKeyDown(int keyCode, int shift) {
    int len = rt::utf8::Length(s_.text);
    const bool extend = (shift & vbShiftMask) != 0, word = (shift & vbCtrlMask) != 0;
    // Ctrl with an arrow jumps a word: to the start of the word before the caret, or past the next one.
    auto wordStep = [this, len](int from, int step) {
        std::u32string t;
        std::size_t pos = 0;
        while (pos < s_.text.size())
            t += rt::utf8::Decode(s_.text, pos);
        int i = from;
        if (step < 0) {
            while (i > 0 && t[i - 1] == U' ')
                --i;
            while (i > 0 && t[i - 1] != U' ')
                --i;
        } else {
            while (i < len && t[i] != U' ')
                ++i;
            while (i < len && t[i] == U' ')
                ++i;
        }
        return i;
    };
    // With a search list attached, plain Up and Down go to the list. They count as handled even if
    // the list is not usable. With Shift or Ctrl held they fall through to the switch, which does
    // not handle them.
    if (searchList_ && (keyCode == vbKeyUp || keyCode == vbKeyDown) && !extend && !word) {
        // The list's rows, not the caret: the typing stays in the box.
        if (searchList_->Usable()) searchList_->DefaultKeyDown(keyCode, 0);
        return true;
    }
    // The steps start from the moving end of the selection, not from its start, so that repeated
    // Shift+Left or Shift+Right keeps extending or shrinking at the same end.
    int caret = SelCaret();
    int target;
    switch (keyCode) {
    case vbKeyLeft:
        if (!extend && !word && s_.selLength > 0)
            target = s_.selStart; // a selection collapses to its start
        else
            target = word ? wordStep(caret, -1) : caret - 1;
        break;
    case vbKeyRight:
        if (!extend && !word && s_.selLength > 0)
            target = s_.selStart + s_.selLength;
        else
            target = word ? wordStep(caret, 1) : caret + 1;
        break;
    case vbKeyHome:
        target = 0;
        break;
    case vbKeyEnd:
        target = len;
        break;
    case 'A':
        if (!word || extend) return false;
        SelectAll();
        return true;
    case vbKeyDelete: {
        if (s_.locked) return true;
        PersonEdit edit(*this);
        // Without a selection the character after the caret is selected first, so the removal
        // below serves both cases. At the end of the text nothing is selected, SelText leaves the
        // text alone and pending_ stays as it was.
        if (s_.selLength == 0 && s_.selStart < len) s_.selLength = 1;
        const std::string before = s_.text;
        SelText("");
        if (s_.text != before) pending_ = true;
        return true;
    }
    default:
        return false;
    }
    // The steps above may leave the text by one, such as -1 for Left at position 0, and are
    // brought back here instead of in each case.
    target = std::clamp(target, 0, len);
    if (extend)
        Select(SelAnchor(), target); // Shift moves the caret and keeps the other end of the selection
    else
        Select(target, target);
    return true;
}
// Applies one typed character. Return in a single-line box, Escape and Tab give false, which
// leaves them to the caller; a locked box uses up the other keys without changing anything.
bool TextBox::DefaultKeyPress(int a) {
    if (a == vbKeyReturn && !s_.multiLine) return false;
    if (a == vbKeyEscape || a == vbKeyTab) return false;
    if (s_.locked) return true;
    PersonEdit edit(*this);
    if (a == vbKeyBack) {
        if (s_.selLength == 0) {
            if (s_.selStart == 0) return true;
            // Backspace without a selection selects the character before the caret and then
            // removes it like an ordinary selection. The test for position 0 has to come first,
            // since the start must not become negative.
            s_.selStart -= 1;
            s_.selLength = 1;
        }
        SelText("");
        pending_ = true;
        return true;
    }
    if (a < 32 && a != vbKeyReturn) return true;
    std::string ch = a == vbKeyReturn ? std::string("\r\n") : rt::utf8::Encode(static_cast<char32_t>(a));
    int len = rt::utf8::Length(s_.text);
    // The selected characters do not count, since the new one replaces them: with a limit of 5, a
    // full box of 5 with 2 selected comes to 5 - 2 + 1 = 4 and accepts the key. A limit of 0 means
    // none. A line break counts as two characters because it is stored as carriage return and line
    // feed.
    if (s_.maxLength > 0 && len - s_.selLength + rt::utf8::Length(ch) > s_.maxLength) return true;
    SelText(ch);
    // Set after SelText, because a changed text clears the mark on its way through Text.
    pending_ = true;
    return true;
}
// Keeps the current properties as the state to return to. The base class goes first with its own
// part; the other controls with an s_ and d_ pair follow the same pattern.
void TextBox::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
// Assigns the state directly instead of going through the setters, so no Change is raised here.
// The pending mark is not part of s_ and must be dropped separately, or leaving the restored box
// would commit an edit that no longer exists.
void TextBox::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
    pending_ = false;
}

// ---- Label -----------------------------------------------------------------------------------------
Label::Label(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::Label, std::move(name), index) {}
const std::string& Label::Caption() const {
    touch();
    return s_.caption;
}
// Unlike the captions of buttons, check boxes and frames, a changed label caption also raises
// Change.
void Label::Caption(std::string v) {
    if (Set(s_.caption, std::move(v), Prop::Caption)) Change();
}
int Label::Alignment() const {
    touch();
    return s_.alignment;
}
void Label::Alignment(int v) {
    Set(s_.alignment, v, Prop::Appearance);
}
bool Label::AutoSize() const {
    touch();
    return s_.autoSize;
}
void Label::AutoSize(bool v) {
    Set(s_.autoSize, v, Prop::Appearance);
}
bool Label::WordWrap() const {
    touch();
    return s_.wordWrap;
}
void Label::WordWrap(bool v) {
    Set(s_.wordWrap, v, Prop::Appearance);
}
int Label::BackStyle() const {
    touch();
    return s_.backStyle;
}
void Label::BackStyle(int v) {
    Set(s_.backStyle, v, Prop::Appearance);
}
int Label::BorderStyle() const {
    touch();
    return s_.borderStyle;
}
void Label::BorderStyle(int v) {
    Set(s_.borderStyle, v, Prop::Appearance);
}
void Label::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void Label::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- CommandButton ---------------------------------------------------------------------------------
CommandButton::CommandButton(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::CommandButton, std::move(name), index) {}
const std::string& CommandButton::Caption() const {
    touch();
    return s_.caption;
}
void CommandButton::Caption(std::string v) {
    Set(s_.caption, std::move(v), Prop::Caption);
}
bool CommandButton::Default() const {
    touch();
    return s_.isDefault;
}
void CommandButton::Default(bool v) {
    Set(s_.isDefault, v, Prop::Appearance);
}
bool CommandButton::Cancel() const {
    touch();
    return s_.isCancel;
}
void CommandButton::Cancel(bool v) {
    Set(s_.isCancel, v, Prop::Other);
}
const ui::Picture& CommandButton::Picture() const {
    touch();
    return s_.picture;
}
void CommandButton::Picture(ui::Picture v) {
    Set(s_.picture, std::move(v), Prop::Appearance);
}
ButtonStyle CommandButton::Style() const {
    touch();
    return s_.style;
}
void CommandButton::Style(ButtonStyle v) {
    Set(s_.style, v, Prop::Appearance);
}
// Return and Space press the focused button. Other keys give false and stay with the caller.
bool CommandButton::DefaultKeyPress(int a) {
    if (a == vbKeyReturn || a == vbKeySpace) {
        Click();
        return true;
    }
    return false;
}
void CommandButton::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void CommandButton::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- CheckBox --------------------------------------------------------------------------------------
CheckBox::CheckBox(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::CheckBox, std::move(name), index) {}
const std::string& CheckBox::Caption() const {
    touch();
    return s_.caption;
}
void CheckBox::Caption(std::string v) {
    Set(s_.caption, std::move(v), Prop::Caption);
}
int CheckBox::Value() const {
    touch();
    return s_.value;
}
// Accepts the three states 0 to 2. Click is raised for a change made by code as well as by the
// person, so a Click handler that sets the value again ends up back here; it stops once the value
// no longer changes.
void CheckBox::Value(int v) {
    if (v < 0 || v > 2) throw Error("Invalid property value");
    if (Set(s_.value, v, Prop::Value)) Click();
}
int CheckBox::Alignment() const {
    touch();
    return s_.alignment;
}
void CheckBox::Alignment(int v) {
    Set(s_.alignment, v, Prop::Appearance);
}
// Takes the focus before toggling: if the form refuses it, for example because another control
// cannot be left, the value stays as it was and the result is false.
bool CheckBox::UserClick() {
    if (!Usable()) return false;
    detail::GestureScope g;
    if (!OwnerForm().FocusForPress(this)) return false;
    // A person switches between two states only. Whatever is not checked becomes checked, so from
    // the third state, 2, a click leads to checked and the next one to unchecked.
    Value(s_.value == vbChecked ? vbUnchecked : vbChecked);
    return true;
}
bool CheckBox::DefaultKeyPress(int a) {
    if (a != vbKeySpace) return false;
    Value(s_.value == vbChecked ? vbUnchecked : vbChecked);
    return true;
}
void CheckBox::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void CheckBox::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- OptionButton ----------------------------------------------------------------------------------
OptionButton::OptionButton(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::OptionButton, std::move(name), index) {}
const std::string& OptionButton::Caption() const {
    touch();
    return s_.caption;
}
void OptionButton::Caption(std::string v) {
    Set(s_.caption, std::move(v), Prop::Caption);
}
bool OptionButton::Value() const {
    touch();
    return s_.value;
}
// Collects the other option buttons that exclude this one, leaving the button itself out. Buttons
// belong together when they have the same parent container, which is why a frame around some of
// them makes a separate group.
std::vector<OptionButton*> OptionButton::Group() const {
    // The pages of one tab control are one container for grouping.
    auto groupOf = [](const Control* c) -> const void* {
        Container& p = c->Parent();
        if (TabControl* tab = p.PageOf()) return tab;
        return &p;
    };
    const void* mine = groupOf(this);
    std::vector<OptionButton*> group;
    for (Control* c : OwnerForm().Controls())
        if (c != this && c->Kind() == ControlKind::OptionButton && groupOf(c) == mine)
            group.push_back(static_cast<OptionButton*>(c));
    return group;
}
// Switching a button on switches the others of its group off, then raises Click for this one
// alone. Switching it off from code touches no other button and raises no Click, so a group can
// end up with none chosen.
void OptionButton::Value(bool v) {
    if (!Set(s_.value, v, Prop::Value)) return;
    if (!v) return;
    for (OptionButton* o : Group())
        if (o->s_.value) {
            // Written directly instead of through Value, which would search the group again for
            // each button. The one being switched off gets its notification but no Click.
            o->s_.value = false;
            o->Notify(Prop::Value);
        }
    Click();
}
bool OptionButton::UserClick() {
    if (!Usable()) return false;
    detail::GestureScope g;
    if (!OwnerForm().FocusForPress(this)) return false;
    Value(true);
    return true;
}
bool OptionButton::DefaultKeyPress(int a) {
    if (a != vbKeySpace) return false;
    Value(true);
    return true;
}
void OptionButton::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void OptionButton::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- ComboBox --------------------------------------------------------------------------------------
ComboBox::ComboBox(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::ComboBox, std::move(name), index) {
    BackColor(vbWindowBackground);
}
int ComboBox::Style() const {
    touch();
    return s_.style;
}
void ComboBox::Style(int v) {
    Set(s_.style, v, Prop::Appearance);
}
bool ComboBox::Locked() const {
    touch();
    return s_.locked;
}
void ComboBox::Locked(bool v) {
    Set(s_.locked, v, Prop::Appearance);
}
bool ComboBox::Sorted() const {
    touch();
    return s_.sorted;
}
// The flag is read by AddItem when it is called without an index. Entries already in the list keep
// their order.
void ComboBox::Sorted(bool v) {
    s_.sorted = v;
}
// A negative index means the caller leaves the place open: at the end, or by order in a sorted
// list. An explicit index is used as given, even in a sorted list, and may equal the count to
// append.
void ComboBox::AddItem(std::string item, int index) {
    touch();
    int n = static_cast<int>(s_.items.size());
    if (index < 0) {
        index = n;
        if (s_.sorted) {
            std::string key = Lower(item);
            index = 0;
            // Ignores case and goes past equal entries, so equal ones stay in the order they were
            // added. Adding "BANANA" to "apple", "Banana" gives index 2.
            while (index < n && Lower(s_.items[index]) <= key)
                ++index;
        }
    }
    if (index > n) throw Error("Invalid argument");
    s_.items.insert(s_.items.begin() + index, std::move(item));
    // The items and their data are parallel lists, so an insertion or removal has to be done in
    // both at the same index.
    s_.itemData.insert(s_.itemData.begin() + index, 0);
    // Keeps the same entry selected when one is inserted at or before it: with entry 1 selected,
    // an insertion at 1 makes it 2. Without a selection the value -1 stays, because index is at
    // least 0 here.
    if (s_.listIndex >= index) ++s_.listIndex;
    s_.newIndex = index;
    Notify(Prop::Items);
}
void ComboBox::RemoveItem(int index) {
    touch();
    if (index < 0 || index >= static_cast<int>(s_.items.size())) throw Error("Invalid argument");
    s_.items.erase(s_.items.begin() + index);
    s_.itemData.erase(s_.itemData.begin() + index);
    if (s_.listIndex == index) {
        s_.listIndex = -1;
        // A list-style combo shows nothing but its selected entry, so its text goes with the
        // entry. In an editable combo the text belongs to the person and remains.
        if (s_.style == vbComboDropdownList) s_.text.clear();
    } else if (s_.listIndex > index) {
        --s_.listIndex;
    }
    Notify(Prop::Items);
}
void ComboBox::Clear() {
    touch();
    s_.items.clear();
    s_.itemData.clear();
    s_.listIndex = -1;
    s_.newIndex = -1;
    s_.text.clear();
    Notify(Prop::Items);
}
int ComboBox::ListCount() const {
    touch();
    return static_cast<int>(s_.items.size());
}
// A reading index outside the list gives an empty text, while writing one throws. The empty string
// is static because the method returns a reference, which must outlive the call.
const std::string& ComboBox::List(int index) const {
    touch();
    static const std::string empty;
    if (index < 0 || index >= static_cast<int>(s_.items.size())) return empty; // as the original: ""
    return s_.items[index];
}
void ComboBox::List(int index, std::string v) {
    touch();
    if (index < 0 || index >= static_cast<int>(s_.items.size())) throw Error("Invalid argument");
    s_.items[index] = std::move(v);
    // The shown text follows when the selected entry is renamed; otherwise it would name an entry
    // that is no longer in the list.
    if (index == s_.listIndex) s_.text = s_.items[index];
    Notify(Prop::Items);
}
std::int32_t ComboBox::ItemData(int index) const {
    touch();
    if (index < 0 || index >= static_cast<int>(s_.items.size())) throw Error("Invalid argument");
    return s_.itemData[index];
}
void ComboBox::ItemData(int index, std::int32_t v) {
    touch();
    if (index < 0 || index >= static_cast<int>(s_.items.size())) throw Error("Invalid argument");
    s_.itemData[index] = v;
}
int ComboBox::NewIndex() const {
    touch();
    return s_.newIndex;
}
const std::vector<std::string>& ComboBox::Items() const {
    touch();
    return s_.items;
}
int ComboBox::ListIndex() const {
    touch();
    return s_.listIndex;
}
// Selects an entry, or none with -1. Selecting the entry that is already selected does nothing, so
// Click is raised only for a real change, whether from code or from the person.
void ComboBox::ListIndex(int v) {
    touch();
    if (v < -1 || v >= static_cast<int>(s_.items.size())) throw Error("Invalid property value");
    if (v == s_.listIndex) return;
    s_.listIndex = v;
    std::string text = v >= 0 ? s_.items[v] : std::string();
    // Taking the selection away empties a list-style combo, but an editable one keeps its text,
    // since that need not match an entry.
    if (v >= 0 || s_.style == vbComboDropdownList) s_.text = std::move(text);
    Notify(Prop::Selection);
    Click();
}
const std::string& ComboBox::Text() const {
    touch();
    return s_.text;
}
// Ignores case and returns the first match, or -1. That -1 is also the value ListIndex takes for
// no selection, so Text can pass the result straight on.
int ComboBox::FindExact(const std::string& text) const {
    std::string key = Lower(text);
    for (int i = 0; i < static_cast<int>(s_.items.size()); ++i)
        if (Lower(s_.items[i]) == key) return i;
    return -1;
}
// Sets the text according to the style. An editable combo stores it as it is and raises Change,
// whereas a list-style combo goes through ListIndex, which raises Click if the selection changes.
void ComboBox::Text(std::string v) {
    touch();
    if (s_.style == vbComboDropdownList) {
        // A list-style combo can only show an entry: the text selects it. A text that is no entry
        // selects nothing rather than leaving an earlier selection standing.
        ListIndex(FindExact(v));
        return;
    }
    if (v == s_.text) return;
    s_.text = std::move(v);
    s_.listIndex = -1;
    // Keeps the selection in step with the typed text. The comparison is exact here, including
    // case, and with duplicate entries the last one is selected.
    for (int i = 0; i < static_cast<int>(s_.items.size()); ++i)
        if (s_.items[i] == s_.text) s_.listIndex = i;
    Notify(Prop::Text);
    Change();
}
// The person's choice from the list. Moving the focus comes first and may be refused, in which
// case the selection is left alone.
bool ComboBox::UserSelect(int index) {
    if (!Usable() || s_.locked || index < 0 || index >= static_cast<int>(s_.items.size())) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    ListIndex(index);
    return true;
}
bool ComboBox::UserSetText(std::string v) {
    if (!Usable() || s_.locked || s_.style == vbComboDropdownList) return false;
    detail::GestureScope g;
    Text(std::move(v));
    return true;
}
// Up and Down change the selection by one and raise Click on the way through ListIndex. Down from
// -1 selects entry 0. At either end the key gives false and stays with the caller.
bool ComboBox::DefaultKeyDown(int keyCode, int) {
    if (s_.locked) return false;
    int n = static_cast<int>(s_.items.size());
    if (keyCode == vbKeyDown && s_.listIndex + 1 < n) {
        ListIndex(s_.listIndex + 1);
        return true;
    }
    if (keyCode == vbKeyUp && s_.listIndex > 0) {
        ListIndex(s_.listIndex - 1);
        return true;
    }
    return false;
}
// In a list-style combo a typed character searches the entries; in an editable one it is added to
// the end of the text or, for Backspace, takes the last character away.
bool ComboBox::DefaultKeyPress(int a) {
    if (s_.locked || a == vbKeyReturn || a == vbKeyEscape) return false;
    if (s_.style == vbComboDropdownList) {
        // The first entry after the current one that starts with the character.
        if (a < 32 || a > 126) return true;
        char ch = static_cast<char>(std::tolower(a));
        int n = static_cast<int>(s_.items.size());
        for (int k = 1; k <= n; ++k) {
            // Starts behind the current entry and wraps round, so repeated keys step through the
            // matches. With 3 entries and entry 2 selected the order is 0, 1, 2; with none
            // selected, -1 + 1 + 3 = 3 gives entry 0 first. An empty list skips the loop, so there
            // is no division by zero.
            int i = (s_.listIndex + k + n) % n;
            if (!s_.items[i].empty() && std::tolower(static_cast<unsigned char>(s_.items[i][0])) == ch) {
                ListIndex(i);
                break;
            }
        }
        return true;
    }
    std::string t = s_.text;
    if (a == vbKeyBack)
        rt::utf8::PopBack(t);
    else if (a >= 32)
        t += rt::utf8::Encode(static_cast<char32_t>(a));
    Text(std::move(t));
    return true;
}
void ComboBox::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void ComboBox::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- ListBox ---------------------------------------------------------------------------------------
ListBox::ListBox(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::ListBox, std::move(name), index) {
    BackColor(vbWindowBackground);
}
// Shared range test of the methods that take an entry index. It has to run before the access, as
// the vector's own indexing does no check.
void ListBox::check(int index) const {
    if (index < 0 || index >= static_cast<int>(s_.entries.size())) throw Error("Invalid argument");
}
int ListBox::Style() const {
    touch();
    return s_.style;
}
void ListBox::Style(int v) {
    Set(s_.style, v, Prop::Appearance);
}
// A negative index appends, and an index equal to the count is allowed. The selected entry stays
// the same one, since its index moves up when the insertion is at or before it.
void ListBox::AddItem(std::string item, int index) {
    touch();
    int n = static_cast<int>(s_.entries.size());
    if (index < 0) index = n;
    if (index > n) throw Error("Invalid argument");
    s_.entries.insert(s_.entries.begin() + index, Entry{std::move(item)});
    if (s_.listIndex >= index) ++s_.listIndex;
    s_.newIndex = index;
    Notify(Prop::Items);
}
void ListBox::RemoveItem(int index) {
    touch();
    check(index);
    s_.entries.erase(s_.entries.begin() + index);
    if (s_.listIndex == index)
        s_.listIndex = -1;
    else if (s_.listIndex > index)
        --s_.listIndex;
    Notify(Prop::Items);
}
void ListBox::Clear() {
    touch();
    s_.entries.clear();
    s_.listIndex = -1;
    s_.newIndex = -1;
    Notify(Prop::Items);
}
int ListBox::ListCount() const {
    touch();
    return static_cast<int>(s_.entries.size());
}
const std::string& ListBox::List(int index) const {
    touch();
    check(index);
    return s_.entries[index].text;
}
std::int32_t ListBox::ItemData(int index) const {
    touch();
    check(index);
    return s_.entries[index].data;
}
void ListBox::ItemData(int index, std::int32_t v) {
    touch();
    check(index);
    s_.entries[index].data = v;
}
int ListBox::NewIndex() const {
    touch();
    return s_.newIndex;
}
bool ListBox::Selected(int index) const {
    touch();
    check(index);
    return s_.entries[index].selected;
}
// The selected flag belongs to each entry and is separate from ListIndex, which names the current
// one. Setting it from code raises neither ItemCheck nor Click.
void ListBox::Selected(int index, bool v) {
    touch();
    check(index);
    Set(s_.entries[index].selected, v, Prop::Items);
}
int ListBox::SelCount() const {
    touch();
    return static_cast<int>(
        std::count_if(s_.entries.begin(), s_.entries.end(), [](auto& e) { return e.selected; }));
}
int ListBox::ListIndex() const {
    touch();
    return s_.listIndex;
}
void ListBox::ListIndex(int v) {
    touch();
    if (v < -1 || v >= static_cast<int>(s_.entries.size())) throw Error("Invalid property value");
    if (Set(s_.listIndex, v, Prop::Selection)) Click();
}
std::string ListBox::Text() const {
    touch();
    return s_.listIndex >= 0 ? s_.entries[s_.listIndex].text : std::string();
}
// Handles a click on an entry once the focus has been granted. With style 1 the click also flips
// the entry's selected flag and raises ItemCheck, which comes before Click.
bool ListBox::UserClickItem(int index) {
    if (!Usable() || index < 0 || index >= static_cast<int>(s_.entries.size())) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    if (s_.style == 1) {
        s_.entries[index].selected = !s_.entries[index].selected;
        Notify(Prop::Items);
        ItemCheck(index);
    }
    // Set stands on the left so that the new index is stored whatever the style. A second click on
    // the current entry ends here without Click, except with style 1, where it has flipped the
    // flag and is reported.
    if (!Set(s_.listIndex, index, Prop::Selection) && s_.style != 1) return true;
    Click();
    return true;
}
void ListBox::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void ListBox::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- Frame, PictureBox, Image, Line ----------------------------------------------------------------
Frame::Frame(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::Frame, std::move(name), index) {}
const std::string& Frame::Caption() const {
    touch();
    return s_.caption;
}
void Frame::Caption(std::string v) {
    Set(s_.caption, std::move(v), Prop::Caption);
}
int Frame::BorderStyle() const {
    touch();
    return s_.borderStyle;
}
void Frame::BorderStyle(int v) {
    Set(s_.borderStyle, v, Prop::Appearance);
}
void Frame::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void Frame::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

PictureBox::PictureBox(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::PictureBox, std::move(name), index) {}
const ui::Picture& PictureBox::Picture() const {
    touch();
    return s_.picture;
}
void PictureBox::Picture(ui::Picture v) {
    Set(s_.picture, std::move(v), Prop::Appearance);
}
int PictureBox::BorderStyle() const {
    touch();
    return s_.borderStyle;
}
void PictureBox::BorderStyle(int v) {
    Set(s_.borderStyle, v, Prop::Appearance);
}
void PictureBox::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void PictureBox::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

Image::Image(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::Image, std::move(name), index) {}
const ui::Picture& Image::Picture() const {
    touch();
    return s_.picture;
}
void Image::Picture(ui::Picture v) {
    Set(s_.picture, std::move(v), Prop::Appearance);
}
bool Image::Stretch() const {
    touch();
    return s_.stretch;
}
void Image::Stretch(bool v) {
    Set(s_.stretch, v, Prop::Appearance);
}
void Image::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void Image::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

Line::Line(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::Line, std::move(name), index) {}
// Takes the four coordinates together so that there is one notification for the whole move.
void Line::Points(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Notify(Prop::Geometry);
}

// ---- TabControl ------------------------------------------------------------------------------------
TabControl::TabControl(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::TabControl, std::move(name), index) {}
TabControl::TabControl(Container& parent, std::string name, std::vector<std::string> captions)
    : Control(parent, ControlKind::TabControl, std::move(name), -1) {
    for (auto& c : captions)
        AddTab(std::move(c));
}
// The pages and the caption, enabled and visible lists share one index, so they have to grow
// together. A page gets its zero-based position when it is created.
void TabControl::AddTab(std::string caption) {
    pages_.emplace_back(*this, static_cast<int>(pages_.size()));
    s_.captions.push_back(std::move(caption));
    s_.enabled.push_back(true);
    s_.visible.push_back(true);
    Notify(Prop::Items);
}
// Guards the zero-based tab numbers; the toolbar, status bar and image list below count from 1
// instead.
void TabControl::check(int i) const {
    if (i < 0 || i >= static_cast<int>(pages_.size())) throw Error("Invalid property value");
}
TabControl::Page& TabControl::Pages(int i) {
    check(i);
    return pages_[i];
}
int TabControl::Tabs() const {
    return static_cast<int>(pages_.size());
}
int TabControl::Tab() const {
    touch();
    return s_.tab;
}
// The earlier tab has to be read before Set overwrites it, because Click passes it to the handler.
// Code may switch to a disabled or hidden tab; those limits apply to the person in UserSelectTab.
void TabControl::Tab(int v) {
    touch();
    check(v);
    int previous = s_.tab;
    if (Set(s_.tab, v, Prop::Selection)) Click(previous);
}
const std::string& TabControl::TabCaption(int i) const {
    touch();
    check(i);
    return s_.captions[i];
}
void TabControl::TabCaption(int i, std::string v) {
    touch();
    check(i);
    Set(s_.captions[i], std::move(v), Prop::Items);
}
bool TabControl::TabEnabled(int i) const {
    touch();
    check(i);
    return s_.enabled[i];
}
void TabControl::TabEnabled(int i, bool v) {
    touch();
    check(i);
    if (s_.enabled[i] == v) return;
    s_.enabled[i] = v;
    Notify(Prop::Items);
}
bool TabControl::TabVisible(int i) const {
    touch();
    check(i);
    return s_.visible[i];
}
void TabControl::TabVisible(int i, bool v) {
    touch();
    check(i);
    if (s_.visible[i] == v) return;
    s_.visible[i] = v;
    Notify(Prop::Items);
}
// Returns false for a tab that is disabled, hidden or out of range, and when the focus cannot
// move. Choosing the tab that is already open returns true, but raises no Click.
bool TabControl::UserSelectTab(int i) {
    if (!Usable() || i < 0 || i >= Tabs() || !s_.enabled[i] || !s_.visible[i]) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    Tab(i);
    return true;
}
void TabControl::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void TabControl::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- DatePicker ------------------------------------------------------------------------------------
DatePicker::DatePicker(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::DatePicker, std::move(name), index) {
    // Starts at today without a time of day, with limits wide enough for ordinary dates until
    // MinDate and MaxDate narrow them.
    s_.value = rt::DateTime::Now().DatePart();
    s_.minDate = rt::DateTime::FromParts(1601, 1, 1);
    s_.maxDate = rt::DateTime::FromParts(9999, 12, 31);
}
// A blank picker reads as 1 January 1900, since a date has to be returned. Use IsBlank to tell it
// from a real value; the date held before is still in s_.value.
rt::DateTime DatePicker::Value() const {
    touch();
    return s_.blank ? rt::DateTime::FromParts(1900, 1, 1) : s_.value;
}
void DatePicker::Value(rt::DateTime v) {
    touch();
    // The lower limit is compared with its time of day, the upper one by day alone, so a value
    // late on the last permitted day is still accepted.
    if (v < s_.minDate || v.DatePart() > s_.maxDate.DatePart()) throw Error("Invalid property value");
    const bool filled = s_.blank;
    if (filled) Set(s_.blank, false, Prop::Value);
    // Set stands on the left so that the date is stored in either case. The second part makes
    // Change appear also when a blank picker is filled with the very date it still held
    // underneath.
    if (Set(s_.value, v, Prop::Value) || filled) {
        pending_ = false; // a gesture that changed it sets it again
        Change();
    }
}
// Makes the picker blank and drops digits typed so far, so they do not run into the next date.
// Clearing a blank picker again raises no Change.
void DatePicker::Clear() {
    touch();
    typed_.clear();
    if (Set(s_.blank, true, Prop::Value)) {
        pending_ = false;
        Change();
    }
}
bool DatePicker::IsBlank() const {
    touch();
    return s_.blank;
}
// Parses the text and goes on to the other setter, so the limits apply to it too. A text that is
// no date throws and leaves the value alone.
void DatePicker::Value(std::string_view text) {
    auto d = rt::DateTime::ParseText(text);
    if (!d) throw Error("Type mismatch");
    Value(*d);
}
rt::DateTime DatePicker::MinDate() const {
    touch();
    return s_.minDate;
}
// Raising the lower limit past the current value pulls the value up to it and raises Change, so
// the value does not stay below the new limit.
void DatePicker::MinDate(rt::DateTime v) {
    Set(s_.minDate, v, Prop::Other);
    if (s_.value < v && Set(s_.value, v, Prop::Value)) Change();
}
rt::DateTime DatePicker::MaxDate() const {
    touch();
    return s_.maxDate;
}
void DatePicker::MaxDate(rt::DateTime v) {
    Set(s_.maxDate, v, Prop::Other);
    if (s_.value.DatePart() > v.DatePart()) {
        // Keep the time of day, move the day back.
        rt::DateTime moved = rt::DateTime::FromMilliseconds(
            v.DatePart().Milliseconds() + (s_.value.Milliseconds() - s_.value.DatePart().Milliseconds()));
        if (Set(s_.value, moved, Prop::Value)) Change();
    }
}
int DatePicker::Format() const {
    touch();
    return s_.format;
}
void DatePicker::Format(int v) {
    Set(s_.format, v, Prop::Appearance);
}
const std::string& DatePicker::CustomFormat() const {
    touch();
    return s_.customFormat;
}
void DatePicker::CustomFormat(std::string v) {
    Set(s_.customFormat, std::move(v), Prop::Appearance);
}
bool DatePicker::UpDown() const {
    touch();
    return s_.upDown;
}
void DatePicker::UpDown(bool v) {
    Set(s_.upDown, v, Prop::Appearance);
}
// Gives the text as shown, empty for a blank picker. A custom style without a format of its own
// falls through to the default date format.
std::string DatePicker::Text() const {
    touch();
    if (s_.blank) return {};
    switch (s_.format) {
    case dtpLongDate:
        return FormatDate(s_.value, "dddd, MMMM dd, yyyy");
    case dtpTime:
        return FormatDate(s_.value, "h:mm:ss tt");
    case dtpCustom:
        if (!s_.customFormat.empty()) return FormatDate(s_.value, s_.customFormat);
        [[fallthrough]];
    default:
        return FormatDate(s_.value, rt::kPickerDateShown);
    }
}
// Builds the text by reading the format in runs of equal letters, where the length of a run picks
// the form: for March, M gives 3, MM gives 03, MMM gives Mar and MMMM gives March. At 14:05:09,
// "h:mm:ss tt" gives "2:05:09 PM". Letters without a meaning and punctuation are copied.
std::string DatePicker::FormatDate(rt::DateTime v, std::string_view f) {
    static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    static const char* days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        std::size_t n = 1;
        while (i + n < f.size() && f[i + n] == c)
            ++n;
        // The 12-hour clock has no hour 0: both 0 and 12 are shown as 12, and 14 becomes 2.
        int hour12 = v.Hour() % 12 == 0 ? 12 : v.Hour() % 12;
        switch (c) {
        case 'y':
            out += n >= 3 ? std::to_string(v.Year()) : two(v.Year() % 100);
            break;
        case 'M':
            out += n >= 4   ? months[v.Month() - 1]
                   : n == 3 ? std::string(months[v.Month() - 1]).substr(0, 3)
                   : n == 2 ? two(v.Month())
                            : std::to_string(v.Month());
            break;
        case 'd':
            // DayOfWeek counts from 1 with Sunday first, hence the shift by one to index the
            // table.
            out += n >= 4   ? days[v.DayOfWeek() - 1]
                   : n == 3 ? std::string(days[v.DayOfWeek() - 1]).substr(0, 3)
                   : n == 2 ? two(v.Day())
                            : std::to_string(v.Day());
            break;
        case 'H':
            out += n >= 2 ? two(v.Hour()) : std::to_string(v.Hour());
            break;
        case 'h':
            out += n >= 2 ? two(hour12) : std::to_string(hour12);
            break;
        case 'm':
            out += n >= 2 ? two(v.Minute()) : std::to_string(v.Minute());
            break;
        case 's':
            out += n >= 2 ? two(v.Second()) : std::to_string(v.Second());
            break;
        case 't':
            out += n >= 2 ? (v.Hour() < 12 ? "AM" : "PM") : (v.Hour() < 12 ? "A" : "P");
            break;
        case '\'': {
            // Text between single quotes is copied without being read as format letters; without a
            // closing quote it runs to the end. The position is set past the quote here, so
            // continue has to skip the usual step by n.
            auto close = f.find('\'', i + 1);
            if (close == std::string_view::npos) close = f.size();
            out += f.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        default:
            out.append(n, c);
        }
        i += n;
    }
    return out;
}
// Sets a date as the person's choice. Values outside the limits are turned down with false, where
// the setter would throw.
bool DatePicker::UserSetValue(rt::DateTime v) {
    if (!Usable() || v < s_.minDate || v.DatePart() > s_.maxDate.DatePart()) return false;
    detail::GestureScope g;
    // Compared before Value runs, since afterwards the old state is gone. Filling a blank picker
    // counts as a change even when the date underneath is the same.
    const bool changed = s_.blank || v != s_.value;
    Value(v);
    if (changed) pending_ = true;
    return true;
}
bool DatePicker::Commit() {
    touch();
    return RunCommitted();
}
bool DatePicker::CommitBeforeLeaving() {
    return !pending_ || Commit();
}
namespace {
// The same day and time of day some months later or earlier, the day held within the month it lands in.
rt::DateTime MonthsLater(rt::DateTime v, int months) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Counts months from year 0 so that the year carries by itself. From 31 January 2024 one month
    // on, 2024 * 12 + 0 + 1 = 24289 gives year 2024 and month 2, and the day is held at 29. One
    // month back gives 24287, which is December 2023.
    const int index = v.Year() * 12 + (v.Month() - 1) + months;
    const int year = index / 12, month = index % 12 + 1;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = lengths[month - 1] + (month == 2 && leap ? 1 : 0);
    const rt::DateTime day = rt::DateTime::FromParts(year, month, std::min(v.Day(), last));
    return rt::DateTime::FromMilliseconds(day.Milliseconds() + (v.Milliseconds() - v.DatePart().Milliseconds()));
}
} // namespace

// Tells how many parts of a date can be typed: 3 for month, day and year, 2 for month and year, 1
// for the year alone, and 0 when digits are not collected here. DefaultKeyPress and the arrow keys
// both depend on this number.
int DatePicker::TypedFields() const {
    if (s_.format == dtpTime) return 0;
    if (s_.format != dtpCustom || s_.customFormat.empty()) return 3;
    const std::string& f = s_.customFormat;
    // A custom format that shows no year (a time-only picker) keeps the native editing of its fields.
    if (f.find('y') == std::string::npos) return 0;
    if (f.find('d') != std::string::npos) return 3;
    return f.find('M') != std::string::npos ? 2 : 1;
}
bool DatePicker::DefaultKeyDown(int keyCode, int) {
    if (keyCode != vbKeyUp && keyCode != vbKeyDown) return false;
    // The arrows step the smallest part the picker shows: a year picker a year, a month picker a month.
    const int step = keyCode == vbKeyUp ? 1 : -1;
    rt::DateTime next;
    switch (TypedFields()) {
    case 1: next = MonthsLater(s_.value, 12 * step); break;
    case 2: next = MonthsLater(s_.value, step); break;
    default: next = s_.value.AddDays(step); break;
    }
    // A step that would leave the limits is ignored rather than shortened to the limit. The key
    // still counts as handled, so it does not move anything else.
    if (next >= s_.minDate && next.DatePart() <= s_.maxDate.DatePart() && next != s_.value) {
        Value(next);
        pending_ = true;
    }
    return true;
}
bool DatePicker::TakesTypedDate() const {
    return TypedFields() > 0;
}
// Collects typed digits and separators in typed_ until they make a complete date, then applies it
// through UserSetValue. Until then the picker keeps its value. Return commits a pending change
// instead, and is used up even when there is none.
bool DatePicker::DefaultKeyPress(int a) {
    if (a == vbKeyReturn) {
        if (pending_) Commit();
        return true;
    }
    if (!TakesTypedDate() || !Usable()) return false;
    if (a == vbKeyBack) {
        // Backspace takes back the last typed character. With nothing collected, the key is left
        // to the caller.
        if (typed_.empty()) return false;
        typed_.pop_back();
        return true;
    }
    const bool digit = a >= '0' && a <= '9';
    const bool slash = a == '/' || a == '-';
    if (!digit && !slash) return false;
    // The parts typed are those the picker shows, in the order month, day, year: a year picker takes
    // "2013", a month picker "032013" or "3/2013".
    const int fields = TypedFields();
    // Counted before the new key is added. A digit cannot alter the count, so it is still right
    // further down.
    const auto slashes = std::count(typed_.begin(), typed_.end(), '/');
    if (slash) {
        // A separator ends the month or the day; one in a row, or one more than the parts, is not a date.
        if (typed_.empty() || typed_.back() == '/' || slashes >= fields - 1) {
            typed_.clear();
            return true;
        }
        typed_ += '/';
        return true;
    }
    typed_ += static_cast<char>(a);

    std::vector<std::string> parts;
    if (slashes == 0) {
        // Without separators the month and day take two digits each and the year four, so 8, 6 or
        // 4 characters complete the date. For three parts "03152024" splits into 03, 15 and 2024.
        if (typed_.size() < std::size_t(2 * (fields - 1) + 4)) return true;
        for (int i = 0; i < fields - 1; ++i) parts.push_back(typed_.substr(2 * i, 2));
        parts.push_back(typed_.substr(2 * (fields - 1), 4));
    } else {
        parts.emplace_back();
        for (char ch : typed_) {
            if (ch == '/')
                parts.emplace_back();
            else
                parts.back() += ch;
        }
        // The month and the day have at most two digits: anything longer is no date.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            if (parts[i].size() > 2) {
                typed_.clear();
                return true;
            }
        }
        // With separators the date is complete once all parts are there and the year has four
        // digits, so "3/2013" is taken at the final 3 by a month picker.
        if (parts.size() < std::size_t(fields) || parts.back().size() < 4) return true;
    }
    // Emptied before the checks below, so that an impossible date such as month 13 is dropped and
    // the next digit starts a new one.
    typed_.clear();
    // A part the picker does not show keeps what the picker holds; the day is held within the month.
    const int year = std::stoi(parts.back());
    const int month = fields >= 2 ? std::stoi(parts[0]) : s_.value.Month();
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || year < 1) return true;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = lengths[month - 1] + (month == 2 && leap ? 1 : 0);
    // A typed day must exist in its month and is otherwise turned down. A day the picker does not
    // show was not typed, so it is reduced instead: holding 31 and typing February 2023 gives 28.
    const int day = fields == 3 ? std::stoi(parts[1]) : std::min(s_.value.Day(), last);
    if (day < 1 || day > last) return true;
    // The time of day the picker holds stays: only the day is typed.
    const rt::DateTime typed = rt::DateTime::FromMilliseconds(
        rt::DateTime::FromParts(year, month, day).Milliseconds() +
        (s_.value.Milliseconds() - s_.value.DatePart().Milliseconds()));
    // The limits and the pending mark are handled there. A date outside the limits is dropped
    // without an error, and the key still counts as handled.
    UserSetValue(typed);
    return true;
}
void DatePicker::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void DatePicker::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
    pending_ = false;
}

// ---- MaskEdBox -------------------------------------------------------------------------------------
namespace {
// These mask characters stand for one position to fill in. Other mask characters are literals that
// appear in the text as they are.
bool IsPlaceholder(char m) {
    return m == '#' || m == '9' || m == 'A' || m == 'a' || m == '?' || m == '&' || m == 'C';
}
// Decides whether a typed character fits a placeholder. A position marked # also takes a sign,
// letters include characters above 127, and & and C reach the default, which takes anything but
// control characters.
bool Accepts(char m, char32_t c) {
    bool digit = c >= '0' && c <= '9';
    bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c > 127;
    switch (m) {
    case '#':
        return digit || c == '+' || c == '-';
    case '9':
        return digit;
    case 'A':
    case 'a':
        return digit || alpha;
    case '?':
        return alpha;
    default:
        return c >= 32;
    }
}
} // namespace

MaskEdBox::MaskEdBox(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::MaskEdBox, std::move(name), index) {
    BackColor(vbWindowBackground);
}
// Gives the text of an unfilled box: the prompt at each placeholder and the literals in between.
// The mask ##/## with the prompt _ gives "__/__".
std::string MaskEdBox::EmptyText() const {
    std::string t;
    for (char m : s_.mask)
        t += IsPlaceholder(m) ? s_.promptChar : std::string(1, m);
    return t;
}
// Checks that a text has exactly one character for each mask position. For ##/## with the prompt
// _, "12/__" fits, while "12-34" fails at the literal and "12/3" is too short. A prompt or a space
// is accepted at a placeholder as not filled in.
bool MaskEdBox::Fits(const std::string& text) const {
    std::size_t pos = 0;
    for (char m : s_.mask) {
        if (pos >= text.size()) return false;
        char32_t c = rt::utf8::Decode(text, pos);
        if (IsPlaceholder(m)) {
            std::string ch = rt::utf8::Encode(c);
            if (ch != s_.promptChar && c != ' ' && !Accepts(m, c)) return false;
        } else if (c != static_cast<unsigned char>(m)) {
            return false;
        }
    }
    return pos == text.size();
}
const std::string& MaskEdBox::Mask() const {
    touch();
    return s_.mask;
}
// A new mask discards the text, since the old one need not fit it. The edit that was pending goes
// with it, and observers are notified without a Change event.
void MaskEdBox::Mask(std::string v) {
    touch();
    s_.mask = std::move(v);
    s_.text = EmptyText();
    s_.selStart = 0;
    pending_ = false;
    Notify(Prop::Text);
}
const std::string& MaskEdBox::Format() const {
    touch();
    return s_.format;
}
void MaskEdBox::Format(std::string v) {
    Set(s_.format, std::move(v), Prop::Appearance);
}
const std::string& MaskEdBox::PromptChar() const {
    touch();
    return s_.promptChar;
}
void MaskEdBox::PromptChar(std::string v) {
    touch();
    if (rt::utf8::Length(v) != 1) throw Error("Invalid property value");
    // Positions still empty show the new prompt.
    std::string t;
    std::size_t pos = 0;
    for (char m : s_.mask) {
        char32_t c = rt::utf8::Decode(s_.text, pos);
        std::string ch = rt::utf8::Encode(c);
        t += IsPlaceholder(m) && ch == s_.promptChar ? v : ch;
    }
    s_.promptChar = std::move(v);
    // Without a mask the loop has built nothing, and the text must stay as it is.
    if (!s_.mask.empty()) s_.text = t;
    Notify(Prop::Text);
}
const std::string& MaskEdBox::Text() const {
    touch();
    return s_.text;
}
// With a mask, an empty text means the unfilled form and a text that does not fit throws. This
// keeps one character per mask position, which ClipText and DefaultKeyPress rely on.
void MaskEdBox::Text(std::string v) {
    touch();
    if (!s_.mask.empty()) {
        if (v.empty()) v = EmptyText();
        if (!Fits(v)) throw Error("Invalid property value");
    }
    if (Set(s_.text, std::move(v), Prop::Text)) {
        pending_ = false; // the person's edits set it again once their change is made
        Change();
    }
}
// Returns what was filled in, without literals and prompts: "12/3_" under ##/## gives "123".
// Without a mask it is the whole text.
std::string MaskEdBox::ClipText() const {
    touch();
    if (s_.mask.empty()) return s_.text;
    std::string out;
    std::size_t pos = 0;
    for (char m : s_.mask) {
        std::string ch = rt::utf8::Encode(rt::utf8::Decode(s_.text, pos));
        if (IsPlaceholder(m) && ch != s_.promptChar) out += ch;
    }
    return out;
}
int MaskEdBox::MaxLength() const {
    touch();
    return s_.mask.empty() ? s_.maxLength : static_cast<int>(s_.mask.size());
}
void MaskEdBox::MaxLength(int v) {
    Set(s_.maxLength, v, Prop::Other);
}
int MaskEdBox::SelStart() const {
    touch();
    return s_.selStart;
}
void MaskEdBox::SelStart(int v) {
    Set(s_.selStart, std::clamp(v, 0, rt::utf8::Length(s_.text)), Prop::Selection);
}
// Takes a whole text from the person. One that does not fit the mask gives false here, where the
// setter would throw; an empty text is let through and clears the box.
bool MaskEdBox::UserSetText(std::string v) {
    if (!Usable()) return false;
    if (!s_.mask.empty() && !v.empty() && !Fits(v)) return false;
    detail::GestureScope g;
    const std::string before = s_.text;
    Text(std::move(v));
    // Compared after the setter, because an empty text is turned into the unfilled form there and
    // may equal what the box already held.
    if (s_.text != before) pending_ = true;
    return true;
}
bool MaskEdBox::Commit() {
    touch();
    return RunCommitted();
}
bool MaskEdBox::CommitBeforeLeaving() {
    return !pending_ || Commit();
}
// Without a mask, keys add to or shorten the end of the text. With one, a key fills the next
// placeholder in place, so the length and the literals do not change. Return commits a pending
// edit, and Escape is left to the caller.
bool MaskEdBox::DefaultKeyPress(int a) {
    if (a == vbKeyReturn) {
        if (pending_) Commit();
        return true;
    }
    if (a == vbKeyEscape) return false;
    if (s_.mask.empty()) {
        std::string t = s_.text;
        if (a == vbKeyBack)
            rt::utf8::PopBack(t);
        else if (a >= 32 && (s_.maxLength == 0 || rt::utf8::Length(t) < s_.maxLength))
            t += rt::utf8::Encode(static_cast<char32_t>(a));
        if (t != s_.text) {
            Text(std::move(t));
            pending_ = true;
        }
        return true;
    }
    int n = static_cast<int>(s_.mask.size());
    // Characters of the text, one string per mask position.
    std::vector<std::string> chars;
    for (std::size_t pos = 0; pos < s_.text.size();)
        chars.push_back(rt::utf8::Encode(rt::utf8::Decode(s_.text, pos)));
    if (a == vbKeyBack) {
        // Looks back over literals for the nearest placeholder and puts the prompt there. In
        // "12/__" with the caret at 3 it skips the slash, which gives "1_/__" and the caret at 1.
        int p = s_.selStart - 1;
        while (p >= 0 && !IsPlaceholder(s_.mask[p]))
            --p;
        if (p < 0) return true;
        chars[p] = s_.promptChar;
        std::string t;
        for (auto& c : chars)
            t += c;
        s_.selStart = p;
        if (t != s_.text) {
            Text(std::move(t));
            pending_ = true;
        }
        return true;
    }
    int p = s_.selStart;
    // Skips literals forward, so separators need not be typed. In "12/__" with the caret at 2,
    // typing 3 gives "12/3_" and the caret at 4. A character that the position does not accept is
    // used up without effect.
    while (p < n && !IsPlaceholder(s_.mask[p]))
        ++p;
    if (p >= n || !Accepts(s_.mask[p], static_cast<char32_t>(a))) return true;
    chars[p] = rt::utf8::Encode(static_cast<char32_t>(a));
    std::string t;
    for (auto& c : chars)
        t += c;
    // The caret is set before Text, so a Change handler already finds it behind the typed
    // character. It moves on even if the same character was typed again.
    s_.selStart = p + 1;
    if (t != s_.text) {
        Text(std::move(t));
        pending_ = true;
    }
    return true;
}
void MaskEdBox::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void MaskEdBox::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
    pending_ = false;
}

// ---- UpDown ----------------------------------------------------------------------------------------
UpDown::UpDown(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::UpDown, std::move(name), index) {}
int UpDown::Value() const {
    touch();
    return s_.value;
}
// Values are held between the limits instead of being refused, and Change follows only if the
// result differs.
void UpDown::Value(int v) {
    if (Set(s_.value, std::clamp(v, s_.min, s_.max), Prop::Value)) Change();
}
int UpDown::Min() const {
    touch();
    return s_.min;
}
void UpDown::Min(int v) {
    Set(s_.min, v, Prop::Other);
}
int UpDown::Max() const {
    touch();
    return s_.max;
}
void UpDown::Max(int v) {
    Set(s_.max, v, Prop::Other);
}
int UpDown::Increment() const {
    touch();
    return s_.increment;
}
void UpDown::Increment(int v) {
    Set(s_.increment, v, Prop::Other);
}
// Raises UpClick even when the value is already at its limit and Change stays away. With a maximum
// of 10 and a step of 3, the value 9 goes to 10. The value is set first, so the handler sees the
// new one.
bool UpDown::UserUp() {
    if (!Usable()) return false;
    detail::GestureScope g;
    Value(s_.value + s_.increment);
    UpClick();
    return true;
}
bool UpDown::UserDown() {
    if (!Usable()) return false;
    detail::GestureScope g;
    Value(s_.value - s_.increment);
    DownClick();
    return true;
}
void UpDown::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void UpDown::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- Timer -----------------------------------------------------------------------------------------
namespace {
// The list is created on first use, so a timer can register itself whatever the order in which
// static objects are built. It holds plain pointers without owning them: constructor and
// destructor add and remove the timer.
std::vector<Timer*>& AllTimers() {
    static std::vector<Timer*> timers;
    return timers;
}
// The shared clock in milliseconds. It does not follow the system time; Timers::Advance moves it
// on and Timers::Reset puts it back to 0.
std::int64_t g_now = 0;
} // namespace

Timer::Timer(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::Timer, std::move(name), index) {
    AllTimers().push_back(this);
}
Timer::~Timer() {
    std::erase(AllTimers(), this);
}
int Timer::Interval() const {
    touch();
    return s_.interval;
}
// Setting the interval starts the wait afresh even if the number is the same. An interval of 0
// switches the timer off, as Running shows.
void Timer::Interval(int ms) {
    if (ms < 0 || ms > 65535) throw Error("Invalid property value");
    Set(s_.interval, ms, Prop::Other);
    restart_ = true;
}
bool Timer::Running() const {
    return s_.interval > 0 && OwnerForm().IsLoaded() && const_cast<Timer*>(this)->EffectiveEnabled();
}
void Timer::Restart() {
    restart_ = true;
}
void Timer::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
// The due time belongs to the earlier run, so it is dropped and a new wait begins at the next
// Advance.
void Timer::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
    due_.reset();
    restart_ = true;
}

std::int64_t Timers::Now() {
    return g_now;
}
void Timers::Reset() {
    g_now = 0;
    for (Timer* t : AllTimers()) {
        t->due_.reset();
        t->restart_ = true;
    }
}
// Moves the clock on and raises the ticks that fall due, in order of time. From 0 with an interval
// of 100, advancing by 250 ticks at 100 and 200, leaves the next at 300 and sets the clock to 250.
// Timers due at the same moment go in order of registration.
void Timers::Advance(std::int64_t ms) {
    std::int64_t target = g_now + ms;
    for (;;) {
        Timer* next = nullptr;
        // The list is searched from the beginning for each tick, because a handler may create,
        // destroy, stop or restart timers. A stopped timer loses its due time, so it waits a full
        // interval when it runs again.
        for (Timer* t : AllTimers()) {
            if (!t->Running()) {
                t->due_.reset();
                continue;
            }
            if (t->restart_ || !t->due_) {
                t->due_ = g_now + t->s_.interval;
                t->restart_ = false;
            }
            if (*t->due_ <= target && (!next || *t->due_ < *next->due_)) next = t;
        }
        if (!next) break;
        // A handler may call Advance itself and move the clock past this due time; taking the
        // larger value keeps it from going backwards.
        g_now = std::max(g_now, *next->due_);
        // The next due time is set before the handler runs, so that a nested Advance does not find
        // the same tick still due.
        next->due_ = g_now + next->s_.interval;
        // A timer that falls due again while its own handler is running is not entered a second
        // time: that tick is passed over, though its due time moves on.
        if (!next->inTick_) {
            next->inTick_ = true;
            // Clears the mark on leaving the block, also when the handler throws. Otherwise the
            // timer would stay silent from then on.
            struct Done {
                Timer* t;
                ~Done() {
                    // The timer may be gone when its window dropped a run-time element.
                    for (Timer* x : AllTimers())
                        if (x == t) t->inTick_ = false;
                }
            } done{next};
            detail::GestureScope g;
            next->Tick();
        }
    }
    g_now = std::max(g_now, target);
}

// ---- Menu ------------------------------------------------------------------------------------------
Menu::Menu(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::Menu, std::move(name), index) {
    TabStop(false);
}
const std::string& Menu::Caption() const {
    touch();
    return s_.caption;
}
void Menu::Caption(std::string v) {
    Set(s_.caption, std::move(v), Prop::Caption);
}
bool Menu::Checked() const {
    touch();
    return s_.checked;
}
void Menu::Checked(bool v) {
    Set(s_.checked, v, Prop::Value);
}
const std::string& Menu::Shortcut() const {
    touch();
    return s_.shortcut;
}
void Menu::Shortcut(std::string v) {
    Set(s_.shortcut, std::move(v), Prop::Appearance);
}
bool Menu::IsSeparator() const {
    return s_.caption == "-";
}
// Picks the submenus and entries among the child controls. An empty result marks an entry that can
// be clicked, as UserClick tests.
std::vector<Menu*> Menu::Items() const {
    std::vector<Menu*> items;
    for (Control* c : Children())
        if (c->Kind() == ControlKind::Menu) items.push_back(static_cast<Menu*>(c));
    return items;
}
// Reads the shortcut text in two notations and compares it with a key and its modifiers. "^S" and
// "Ctrl+S" both give Ctrl with S; "Ctrl+F5" gives vbKeyF1 + 5 - 1, the code of F5.
bool Menu::MatchesShortcut(int keyCode, int shift) const {
    const std::string& s = s_.shortcut;
    if (s.empty()) return false;
    int want = 0;
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == '^')
            want |= vbCtrlMask;
        else if (s[i] == '+')
            want |= vbShiftMask;
        else if (s[i] == '%')
            want |= vbAltMask;
        else
            break;
    }
    std::string key = s.substr(i);
    // The word prefixes are taken off in this order, so a combination has to be written as Ctrl,
    // then Shift, then Alt.
    for (const char* prefix : {"Ctrl+", "Shift+", "Alt+"}) {
        while (key.rfind(prefix, 0) == 0) {
            want |= prefix[0] == 'C' ? vbCtrlMask : prefix[0] == 'S' ? vbShiftMask : vbAltMask;
            key = key.substr(std::string(prefix).size());
        }
    }
    int code = 0;
    if (key.size() == 1)
        code = std::toupper(static_cast<unsigned char>(key[0]));
    else if (key.size() >= 2 && key[0] == 'F')
        code = vbKeyF1 + std::atoi(key.c_str() + 1) - 1;
    else if (key == "Del" || key == "DEL")
        code = vbKeyDelete;
    // The modifiers must match exactly, so Ctrl+Shift+S does not trigger "Ctrl+S". The mask keeps
    // the three bits for Shift, Ctrl and Alt and ignores others.
    return code == keyCode && want == (shift & 7);
}
bool Menu::ShortcutUsable() const {
    if (!Control::OwnerForm().IsLoaded() || s_.caption.empty() || !Visible()) return false;
    return EffectiveEnabled();
}
// Separators and entries that open a submenu have no click of their own and give false.
bool Menu::UserClick() {
    if (!Usable() || IsSeparator() || !Items().empty()) return false;
    detail::GestureScope g;
    Click();
    return true;
}
void Menu::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void Menu::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- ImageList -------------------------------------------------------------------------------------
ImageList::ImageList(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::ImageList, std::move(name), index) {}
// Returns the position counted from 1, which ListImages expects. IndexOf uses 0 for a key that is
// not there, so 0 is free to mean no image.
int ImageList::Add(ui::Picture picture, std::string key) {
    images_.emplace_back(std::move(key), std::move(picture));
    return static_cast<int>(images_.size());
}
int ImageList::Count() const {
    return static_cast<int>(images_.size());
}
const ui::Picture& ImageList::ListImages(int i) const {
    if (i < 1 || i > Count()) throw Error("Index out of bounds");
    return images_[i - 1].second;
}
int ImageList::IndexOf(const std::string& key) const {
    for (int i = 0; i < Count(); ++i)
        if (images_[i].first == key) return i + 1;
    return 0;
}
void ImageList::Clear() {
    images_.clear();
}

// ---- Toolbar ---------------------------------------------------------------------------------------
void ToolbarButton::Key(std::string v) {
    key_ = std::move(v);
}
void ToolbarButton::Caption(std::string v) {
    caption_ = std::move(v);
    owner_->Notify(Prop::Items);
}
void ToolbarButton::ToolTipText(std::string v) {
    toolTip_ = std::move(v);
    owner_->Notify(Prop::Items);
}
void ToolbarButton::Image(int v) {
    image_ = v;
    owner_->Notify(Prop::Items);
}
// Unlike the text and image setters of a button, this one and Visible notify only when the value
// differs, so repeated calls from an update routine cost nothing.
void ToolbarButton::Enabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    owner_->Notify(Prop::Items);
}
void ToolbarButton::Visible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    owner_->Notify(Prop::Items);
}
void ToolbarButton::Style(int v) {
    style_ = v;
    owner_->Notify(Prop::Items);
}
Toolbar::Toolbar(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::Toolbar, std::move(name), index) {}
// The button learns its position, counted from 1, on creation. The remaining fields are filled in
// directly, so there is a single notification at the end instead of one for each setter.
ToolbarButton& Toolbar::AddButton(std::string key, std::string toolTip, int image, int style) {
    buttons_.emplace_back(*this, static_cast<int>(buttons_.size()) + 1);
    ToolbarButton& b = buttons_.back();
    b.key_ = std::move(key);
    b.toolTip_ = std::move(toolTip);
    b.image_ = image;
    b.style_ = style;
    Notify(Prop::Items);
    return b;
}
ToolbarButton& Toolbar::Buttons(int i) {
    touch();
    if (i < 1 || i > Count()) throw Error("Index out of bounds");
    return buttons_[i - 1];
}
ToolbarButton& Toolbar::Buttons(const std::string& key) {
    touch();
    for (auto& b : buttons_)
        if (b.key_ == key) return b;
    throw Error("Element not found");
}
int Toolbar::Count() const {
    return static_cast<int>(buttons_.size());
}
void Toolbar::Images(ImageList* v) {
    images_ = v;
    Notify(Prop::Appearance);
}
void Toolbar::DisabledImages(ImageList* v) {
    disabledImages_ = v;
    Notify(Prop::Appearance);
}
// The toolbar does not ask for the focus, so the control being edited keeps it during the click.
// Separators and placeholders occupy a position but cannot be pressed.
bool Toolbar::UserClickButton(int i) {
    if (!Usable() || i < 1 || i > Count()) return false;
    ToolbarButton& b = buttons_[i - 1];
    if (!b.enabled_ || !b.visible_ || b.style_ == tbrSeparator || b.style_ == tbrPlaceholder) return false;
    detail::GestureScope g;
    ButtonClick(b);
    return true;
}
void Toolbar::SaveDesign() {
    Control::SaveDesign();
    design_.assign(buttons_.begin(), buttons_.end());
}
// Brings back the buttons with the captions, images and states they had when saved, and drops
// those added since. References obtained earlier from Buttons or AddButton must not be used
// afterwards, as the elements are replaced.
void Toolbar::RestoreDesign() {
    Control::RestoreDesign();
    buttons_.assign(design_.begin(), design_.end());
}

// ---- StatusBar -------------------------------------------------------------------------------------
void Panel::Text(std::string v) {
    if (text_ == v) return;
    text_ = std::move(v);
    owner_->Notify(Prop::Items);
}
void Panel::Width(int v) {
    width_ = v;
    owner_->Notify(Prop::Items);
}
StatusBar::StatusBar(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::StatusBar, std::move(name), index) {}
StatusBar::StatusBar(Container& parent, std::string name, int panels, int index)
    : StatusBar(parent, std::move(name), index) {
    for (int i = 0; i < panels; ++i)
        AddPanel();
}
// Panels are numbered from 1 in the order they are added. The text is written directly because the
// one notification below covers the new panel.
Panel& StatusBar::AddPanel(std::string text) {
    panels_.emplace_back(*this, static_cast<int>(panels_.size()) + 1);
    panels_.back().text_ = std::move(text);
    Notify(Prop::Items);
    return panels_.back();
}
Panel& StatusBar::Panels(int i) {
    touch();
    if (i < 1 || i > Count()) throw Error("Index out of bounds");
    return panels_[i - 1];
}
int StatusBar::Count() const {
    return static_cast<int>(panels_.size());
}
void StatusBar::SaveDesign() {
    Control::SaveDesign();
    design_.assign(panels_.begin(), panels_.end());
}
// Replaces the panels by the saved ones, texts included, so references taken from Panels before
// this call are no longer valid.
void StatusBar::RestoreDesign() {
    Control::RestoreDesign();
    panels_.assign(design_.begin(), design_.end());
}

// ---- ProgressBar -----------------------------------------------------------------------------------
ProgressBar::ProgressBar(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::ProgressBar, std::move(name), index) {}
double ProgressBar::Min() const {
    touch();
    return s_.min;
}
void ProgressBar::Min(double v) {
    Set(s_.min, v, Prop::Other);
    // Keeps the value from lying below the new minimum; Max does the same at the other end.
    if (s_.value < v) Set(s_.value, v, Prop::Value);
}
double ProgressBar::Max() const {
    touch();
    return s_.max;
}
void ProgressBar::Max(double v) {
    Set(s_.max, v, Prop::Other);
    if (s_.value > v) Set(s_.value, v, Prop::Value);
}
double ProgressBar::Value() const {
    touch();
    return s_.value;
}
void ProgressBar::Value(double v) {
    // clamp requires that the lower limit does not exceed the upper one, which may happen for a
    // moment while the two are being set. With a minimum of 10 and a maximum of 5 the value
    // becomes 10.
    Set(s_.value, std::clamp(v, s_.min, std::max(s_.min, s_.max)), Prop::Value);
}
void ProgressBar::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void ProgressBar::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- TreeView --------------------------------------------------------------------------------------
void TreeNode::Text(std::string v) {
    text_ = std::move(v);
    owner_->Notify(Prop::Items);
}
void TreeNode::Expanded(bool v) {
    if (expanded_ == v) return;
    expanded_ = v;
    owner_->Notify(Prop::Items);
}
bool TreeNode::Selected() const {
    return owner_->selected_ == this;
}
// Deselecting affects only the node that is selected at the moment, so switching off another node
// does not disturb the tree's selection.
void TreeNode::Selected(bool v) {
    if (v)
        owner_->SelectedItem(this);
    else if (Selected())
        owner_->SelectedItem(nullptr);
}
TreeView::TreeView(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::TreeView, std::move(name), index) {
    BackColor(vbWindowBackground);
}
// Nodes without a key are not in the index, and an empty key finds nothing.
TreeNode* TreeView::Find(const std::string& key) {
    if (key.empty()) return nullptr;
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : it->second;
}
// Creates a node and places it relative to an existing one. Both keys are checked before anything
// is added, so a failed call leaves the tree as it was. Without a relative node the new one
// becomes a root.
TreeNode& TreeView::Add(const std::string& relative, int relationship, std::string key, std::string text) {
    touch();
    if (!key.empty() && Find(key)) throw Error("Key is not unique in collection");
    TreeNode* rel = nullptr;
    if (!relative.empty()) {
        rel = Find(relative);
        if (!rel) throw Error("Element not found");
    }
    // The key index, the child lists, the parent links and selected_ all hold the addresses of
    // nodes, so nodes_ must be a container that does not move its elements when it grows.
    nodes_.emplace_back();
    TreeNode& n = nodes_.back();
    n.owner_ = this;
    n.key_ = std::move(key);
    n.text_ = std::move(text);
    n.index_ = static_cast<int>(nodes_.size());
    if (!n.key_.empty()) byKey_.emplace(n.key_, &n);
    if (rel) {
        if (relationship == tvwChild) {
            n.parent_ = rel;
            rel->children_.push_back(&n);
        } else if (rel->parent_) {
            n.parent_ = rel->parent_;
            auto& sib = rel->parent_->children_;
            auto at = std::find(sib.begin(), sib.end(), rel);
            if (relationship == tvwNext) ++at;
            if (relationship == tvwFirst) at = sib.begin();
            if (relationship == tvwLast) at = sib.end();
            sib.insert(at, &n);
        }
    }
    Notify(Prop::Items);
    return n;
}
// The key index and the selection point into the nodes, so they have to be emptied together with
// them.
void TreeView::Clear() {
    touch();
    nodes_.clear();
    byKey_.clear();
    selected_ = nullptr;
    Notify(Prop::Items);
}
int TreeView::Count() const {
    return static_cast<int>(nodes_.size());
}
TreeNode& TreeView::Nodes(int i) {
    touch();
    if (i < 1 || i > Count()) throw Error("Index out of bounds");
    return nodes_[i - 1];
}
TreeNode& TreeView::Nodes(const std::string& key) {
    touch();
    if (TreeNode* n = Find(key)) return *n;
    throw Error("Element not found");
}
std::vector<TreeNode*> TreeView::Roots() const {
    std::vector<TreeNode*> roots;
    for (auto& n : nodes_)
        if (!n.parent_) roots.push_back(const_cast<TreeNode*>(&n));
    return roots;
}
void TreeView::SelectedItem(TreeNode* n) {
    touch();
    if (selected_ == n) return;
    selected_ = n;
    Notify(Prop::Selection);
}
// NodeClick is raised for a click on the selected node too, whereas the selection notifies only on
// a change. The focus has to be granted before either happens.
bool TreeView::UserClickNode(const std::string& key) {
    TreeNode* n = Find(key);
    if (!Usable() || !n) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    SelectedItem(n);
    NodeClick(*n);
    return true;
}
// Flips the node first and then raises the event for the new state, so a handler reads the node as
// already open or closed. The focus and the selection stay where they are.
bool TreeView::UserToggleNode(const std::string& key) {
    TreeNode* n = Find(key);
    if (!Usable() || !n) return false;
    detail::GestureScope g;
    n->Expanded(!n->expanded_);
    if (n->expanded_)
        Expand(*n);
    else
        Collapse(*n);
    return true;
}
// Nodes count as run-time content: going back to the design state empties the tree instead of
// bringing nodes back.
void TreeView::RestoreDesign() {
    Control::RestoreDesign();
    nodes_.clear();
    byKey_.clear();
    selected_ = nullptr;
}

// ---- ListView --------------------------------------------------------------------------------------
void ListItem::Text(std::string v) {
    text_ = std::move(v);
    owner_->Notify(Prop::Items);
}
// Columns count from 1. A column not filled in yet reads as empty, while a number below 1 throws.
const std::string& ListItem::SubItems(int i) const {
    static const std::string empty;
    if (i < 1) throw Error("Invalid property value");
    return i <= static_cast<int>(subItems_.size()) ? subItems_[i - 1] : empty;
}
void ListItem::SubItems(int i, std::string v) {
    if (i < 1) throw Error("Invalid property value");
    // Grows the list up to the column being written. Writing column 3 of a fresh item creates
    // columns 1 and 2 as empty texts.
    if (static_cast<int>(subItems_.size()) < i) subItems_.resize(i);
    subItems_[i - 1] = std::move(v);
    owner_->Notify(Prop::Items);
}
bool ListItem::Selected() const {
    return owner_->selected_ == this;
}
ListView::ListView(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::ListView, std::move(name), index) {
    BackColor(vbWindowBackground);
}
void ListView::AddColumn(std::string text, int width) {
    columns_.emplace_back(std::move(text), width);
    Notify(Prop::Structure);
}
int ListView::ColumnCount() const {
    return static_cast<int>(columns_.size());
}
const std::string& ListView::ColumnText(int i) const {
    if (i < 1 || i > ColumnCount()) throw Error("Index out of bounds");
    return columns_[i - 1].first;
}
int ListView::ColumnWidth(int i) const {
    if (i < 1 || i > ColumnCount()) throw Error("Index out of bounds");
    return columns_[i - 1].second;
}
// Keys must differ, but several items may go without one. The check comes before the item is
// added, so a duplicate leaves the list unchanged. It walks through the items, so its cost grows
// with their number.
ListItem& ListView::Add(std::string text, std::string key) {
    touch();
    if (!key.empty())
        for (auto& it : items_)
            if (it.key_ == key) throw Error("Key is not unique in collection");
    items_.emplace_back();
    ListItem& it = items_.back();
    it.owner_ = this;
    it.text_ = std::move(text);
    it.key_ = std::move(key);
    it.index_ = static_cast<int>(items_.size());
    Notify(Prop::Items);
    return it;
}
// The selection is a pointer into the items and would be left dangling if it were not reset as
// well.
void ListView::Clear() {
    touch();
    items_.clear();
    selected_ = nullptr;
    Notify(Prop::Items);
}
int ListView::Count() const {
    return static_cast<int>(items_.size());
}
ListItem& ListView::ListItems(int i) {
    touch();
    if (i < 1 || i > Count()) throw Error("Index out of bounds");
    return items_[i - 1];
}
void ListView::SelectedItem(ListItem* item) {
    touch();
    if (selected_ == item) return;
    selected_ = item;
    Notify(Prop::Selection);
}
// Selects the item and raises ItemClick before Click, also when the item was already selected.
// Item numbers count from 1.
bool ListView::UserClickItem(int i) {
    if (!Usable() || i < 1 || i > Count()) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    SelectedItem(&items_[i - 1]);
    ItemClick(items_[i - 1]);
    Click();
    return true;
}
// Removes the rows but leaves the columns, which this method does not touch.
void ListView::RestoreDesign() {
    Control::RestoreDesign();
    items_.clear();
    selected_ = nullptr;
}

// ---- RichTextBox -----------------------------------------------------------------------------------
RichTextBox::RichTextBox(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::RichTextBox, std::move(name), index) {
    BackColor(vbWindowBackground);
}
const std::string& RichTextBox::Text() const {
    touch();
    return s_.text;
}
void RichTextBox::Text(std::string v) {
    if (Set(s_.text, std::move(v), Prop::Text)) Change();
}
bool RichTextBox::Locked() const {
    touch();
    return s_.locked;
}
void RichTextBox::Locked(bool v) {
    Set(s_.locked, v, Prop::Appearance);
}
// The lock holds for the person only; code can still set the text of a locked box.
bool RichTextBox::UserSetText(std::string v) {
    if (!Usable() || s_.locked) return false;
    detail::GestureScope g;
    Text(std::move(v));
    return true;
}
void RichTextBox::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void RichTextBox::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
}

// ---- Animation -------------------------------------------------------------------------------------
Animation::Animation(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::Animation, std::move(name), index) {}
void Animation::Open(std::string file) {
    file_ = std::move(file);
    Notify(Prop::Appearance);
}
// Without an opened file there is nothing to play, so the state stays stopped and no error is
// raised.
void Animation::Play() {
    playing_ = !file_.empty();
    Notify(Prop::Value);
}
void Animation::Stop() {
    playing_ = false;
    Notify(Prop::Value);
}
void Animation::Close() {
    playing_ = false;
    file_.clear();
    Notify(Prop::Appearance);
}
void Animation::RestoreDesign() {
    Control::RestoreDesign();
    file_.clear();
    playing_ = false;
}

// ---- CommonDialog ----------------------------------------------------------------------------------
CommonDialog::CommonDialog(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::CommonDialog, std::move(name), index) {}
// Shows the file dialog with the properties set so far and stores the chosen name. On cancel the
// earlier name remains, and cancelError_ decides whether the caller gets an error or a plain
// false.
bool CommonDialog::ShowFile(bool save) {
    FileDialogRequest request{save, title_, filter_, fileName_, defaultExt_, initDir_};
    auto chosen = desktop().FileDialog(request);
    if (!chosen) {
        if (cancelError_) throw Error("Cancel was selected.");
        return false;
    }
    fileName_ = *chosen;
    return true;
}
bool CommonDialog::ShowSave() {
    return ShowFile(true);
}
bool CommonDialog::ShowOpen() {
    return ShowFile(false);
}
// Follows the same rule on cancel as the file dialogs, so callers can treat the dialogs alike.
bool CommonDialog::ShowPrinter() {
    bool ok = desktop().PrinterSetup();
    if (!ok && cancelError_) throw Error("Cancel was selected.");
    return ok;
}

} // namespace ui
