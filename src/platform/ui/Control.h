#pragma once
// The control tree. Every control belongs to one form and sits in one container (the form, a frame, a
// picture box, a page of a tab control or, for menu items, a menu). It knows its kind, its name and its
// index in a control array, and the order in which it was created, which is the order on the screen.
//
// Controls are plain state with events. Properties are read with `X()` and written with `X(value)`.
// Writing a value from code raises the same event a person's change raises, but only when the value
// really changes. Methods named User... are a person's gestures: a renderer (or a test) calls them, and
// they are refused (return false) when the control cannot be used (disabled or hidden, itself or
// through a container, or its form not loaded).
//
// Every change of state is reported to the form's observers (see Form::Observe), so a renderer can keep
// its widgets in step.
#include <algorithm>
#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Colors.h"
#include "platform/ui/Event.h"

namespace ui {

class Control;
class Form;
class TabControl;

enum class ControlKind {
    TextBox,
    Label,
    CommandButton,
    CheckBox,
    OptionButton,
    ComboBox,
    ListBox,
    Frame,
    PictureBox,
    Image,
    Line,
    TabControl,
    DatePicker,
    MaskEdBox,
    UpDown,
    Timer,
    Menu,
    Toolbar,
    ImageList,
    StatusBar,
    ProgressBar,
    TreeView,
    ListView,
    RichTextBox,
    Animation,
    CommonDialog,
    ListGrid,
    EditGrid,
    Custom, // a control kind defined outside this layer (the report viewer)
};

// What changed, as a hint to the renderer; Other means "read the control again".
enum class Prop {
    Text,    // Text, the edit text of a cell, a masked or rich text
    Caption, // Caption of a label, button, frame, menu item, form
    Value,   // Value of a check box, option, picker, progress bar, up-down
    Enabled,
    Visible,
    Geometry,   // Left, Top, Width, Height
    Appearance, // colours, font, alignment, tool tip, picture, style
    Items,      // list items, nodes, panels, buttons, tabs
    Selection,  // ListIndex, selected items, current tab, current node, current cell
    Cells,      // grid cells, sizes, colours
    Structure,  // children added or removed, rows and columns added or removed
    Focus,      // the form's active control
    Loaded,     // the form was loaded or unloaded
    Other,
};

// The cells of a grid a change touched: rows row0..row1 and columns col0..col1, both inclusive; -1 for
// every row (every column). The default is the whole grid.
struct CellRange {
    int row0 = -1, row1 = -1, col0 = -1, col1 = -1;
    static CellRange Cell(int r, int c) { return {r, r, c, c}; }
    static CellRange Row(int r) { return {r, r, -1, -1}; }
    static CellRange Col(int c) { return {-1, -1, c, c}; }
    bool AllRows() const { return row0 < 0; }
    bool AllCols() const { return col0 < 0; }
    bool operator==(const CellRange&) const = default;
    // The smallest range holding both.
    CellRange Union(const CellRange& o) const {
        CellRange u;
        if (!AllRows() && !o.AllRows()) {
            u.row0 = std::min(row0, o.row0);
            u.row1 = std::max(row1, o.row1);
        }
        if (!AllCols() && !o.AllCols()) {
            u.col0 = std::min(col0, o.col0);
            u.col1 = std::max(col1, o.col1);
        }
        return u;
    }
};

// A picture (a file, or a key naming a picture the program carries). Empty means none.
struct Picture {
    std::string source;
    bool IsEmpty() const { return source.empty(); }
    bool operator==(const Picture&) const = default;
};
inline Picture LoadPicture(std::string source = {}) {
    return Picture{std::move(source)};
}

// Something that holds controls: a form, a frame, a picture box, a page of a tab control, a menu.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container() = default;

    // The children in the order they were created (screen order).
    const std::vector<Control*>& Children() const { return children_; }
    virtual Form& OwnerForm() = 0;
    // The control that is this container (a frame, a picture box, a menu; for a tab page, its tab
    // control), or nullptr for the form itself.
    virtual Control* AsControl() = 0;
    // For a page of a tab control: its tab control and its page number; otherwise nullptr / -1.
    virtual TabControl* PageOf() { return nullptr; }
    virtual int PageIndex() const { return -1; }

private:
    friend class Control;
    std::vector<Control*> children_;
};

class Control {
public:
    Control(Container& parent, ControlKind kind, std::string name, int index = -1);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // Identity.
    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; } // -1 when not in a control array
    Container& Parent() const { return *parent_; }
    Form& OwnerForm() const { return *form_; }
    int Order() const { return order_; } // creation order within the form (screen order)
    // "txtPatInfo(3)" or "cmdSave": for messages and tests.
    std::string FullName() const;

    // Common properties. Geometry is in twips.
    bool Enabled() const;
    void Enabled(bool v);
    bool Visible() const;
    void Visible(bool v);
    int Left() const;
    void Left(int v);
    int Top() const;
    void Top(int v);
    int Width() const;
    void Width(int v);
    int Height() const;
    void Height(int v);
    void Move(int left, int top, int width = -1, int height = -1);
    int TabIndex() const;
    void TabIndex(int v);
    bool TabStop() const;
    void TabStop(bool v);
    const std::string& ToolTipText() const;
    void ToolTipText(std::string v);
    Color ForeColor() const;
    void ForeColor(Color v);
    Color BackColor() const;
    void BackColor(Color v);
    double FontSize() const;
    void FontSize(double v);
    bool FontBold() const;
    void FontBold(bool v);
    const std::string& Tag() const;
    void Tag(std::string v);
    bool CausesValidation() const;
    void CausesValidation(bool v);

    // Focus. SetFocus moves the focus here when the control can take it (answers false otherwise, where
    // the original raised a run-time error); the old control's Validate may keep it.
    bool SetFocus();
    bool HasFocus() const;
    // Whether this kind of control can hold the focus at all (labels, frames, timers, menus cannot).
    virtual bool CanFocus() const { return false; }

    // Enabled and visible through every container up to the form.
    bool EffectiveEnabled() const;
    // Visible through every container; a page of a tab control that is not shown hides its controls.
    bool EffectiveVisible() const;
    // Reachable by the Tab key: enabled and visible through every container, except that a tab page
    // that is not shown does not hide its controls (the original toolkit only moved them aside).
    bool TabReachable() const;
    // A person can act on the control: its form is loaded, it is enabled and shown.
    bool Usable() const;

    // Events every kind may raise (each kind raises those that make sense for it).
    Event<> Click;
    Event<> DblClick;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<bool&> Validate;    // Cancel = true keeps the focus
    Event<int&, int> KeyDown; // KeyCode (by reference; 0 drops the key), Shift
    Event<int&> KeyPress;     // KeyAscii (by reference; 0 drops the character)
    Event<int&, int> KeyUp;
    Event<int, int, float, float> MouseDown; // Button, Shift, X, Y (twips)
    Event<int, int, float, float> MouseUp;

    // Gestures common to all kinds. UserClick: the person clicks the control (what a click does depends
    // on the kind). UserMouse: a press and release of a button at a point, raising MouseDown, MouseUp
    // and, for the left button, the click.
    virtual bool UserClick();
    bool UserDblClick();
    bool UserMouse(int button, int shift = 0, float x = 0, float y = 0);

    // Copies the look of another control (geometry, colours, font, tool tip), as loading a new element
    // of a control array does.
    void CopyLookFrom(const Control& other);

    // Form lifecycle hooks (used by Form): the state at the first load is the design state, restored
    // when the form unloads.
    virtual void SaveDesign();
    virtual void RestoreDesign();

    // Keyboard defaults run after the control's own handlers left the key alone (used by Form).
    // Return true when the key was used.
    virtual bool DefaultKeyDown(int keyCode, int shift) { return false; }
    virtual bool DefaultKeyPress(int keyAscii) { return false; }
    // A key is about to reach the control's handlers (used by Form).
    virtual void BeforeKeyEvents() {}
    // The character is about to reach the control's KeyPress handlers (used by Form).
    virtual void RaisingKeyPress(int keyAscii) {}
    // Esc while the control has an edit of its own open (a grid cell): the edit is dropped and the key
    // goes no further, not even to the window. Answers whether there was such an edit (used by Form).
    virtual bool CancelOwnEdit() { return false; }
    // The focus is about to leave for another control: a typed box runs its rule on what the person typed
    // (CommittedBox::Committed of the text, date and masked boxes); false keeps the focus
    // here, the rule having said why (used by Form).
    virtual bool CommitBeforeLeaving() { return true; }
    // A key that takes the edit off its cell (Up, Down) is about to reach the control's handlers: a box laid
    // over a grid's cell runs its rule on what the person typed first, as Enter does; false drops the key,
    // the rule having refused and said why (used by Form).
    virtual bool CommitBeforeKey(int keyCode) { return true; }
    // The focus is about to leave (grids close their cell editor here).
    virtual void BeforeLosingFocus() {}
    // Tab reaches the control's KeyDown before it moves the focus (a box laid over a grid cell commits
    // the cell on it); a handler that takes it sets the key code to 0 (used by Form).
    virtual bool TakesTab() const { return false; }
    // Tab (Shift+Tab back) moving within the control rather than out of it (an editable grid walks on to
    // its next cell); answers whether it did. Ctrl+Tab never asks: it leaves (used by Form).
    virtual bool TabWithin(int shift) { return false; }

protected:
    // Runs after Enabled changed (timers restart their count).
    virtual void EnabledChanged() {}
    // Every public accessor calls touch(): touching a control of a window that is not loaded loads it,
    // as the program expects of its single-instance windows (see Forms).
    void touch() const;
    void Notify(Prop p, const CellRange& cells = {});
    // Assigns and reports a change; answers whether the value changed.
    template <class T, class U> bool Set(T& field, U&& value, Prop p) {
        touch();
        if (field == value) return false;
        field = std::forward<U>(value);
        Notify(p);
        return true;
    }

private:
    friend class Form;
    struct Common {
        bool enabled = true;
        bool visible = true;
        int left = 0, top = 0, width = 0, height = 0;
        int tabIndex = 0;
        bool tabStop = true;
        std::string toolTip;
        Color foreColor = vbWindowText;
        Color backColor = vbButtonFace;
        double fontSize = 8.25;
        bool fontBold = false;
        std::string tag;
        bool causesValidation = true;
    };
    Common c_, designC_;
    Container* parent_;
    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    int order_;
};

namespace detail {
// Marks the running of a person's gesture (or a timer tick). Keys queued with SendKeys run when the
// outermost gesture ends.
class GestureScope {
public:
    GestureScope();
    ~GestureScope();
    GestureScope(const GestureScope&) = delete;
    GestureScope& operator=(const GestureScope&) = delete;
};
// The nested loop of a modal window starts a level of its own: the person's gestures in the modal window
// are outermost there, so the keys they queue (Enter sending a Tab) run when each gesture ends, not when
// the window closes. Keys queued before the window opened wait, as before, for the gesture that opened it.
class ModalLevel {
public:
    ModalLevel();
    ~ModalLevel();
    ModalLevel(const ModalLevel&) = delete;
    ModalLevel& operator=(const ModalLevel&) = delete;

private:
    int depth_;
};
} // namespace detail

// Heard each time the person's outermost gesture (or a timer tick) has ended with every key it queued
// handled, outside any modal window a gesture opened: the program has settled, so a window may hold itself
// to its rules there, never half-way through a gesture. The id stops it again.
int WatchSettled(std::function<void()> watcher);
void StopWatchingSettled(int id);

} // namespace ui
