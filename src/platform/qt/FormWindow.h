#pragma once
// Draws a ui::Form as a Qt window from its control tree, with no code of its own per window, and keeps
// the widgets and the controls in step both ways: a change of a control (reported by the form's
// observers) updates its widget; a person's gesture on a widget goes back through the control's User...
// methods or the form's key handling, so every event the windows rely on runs as it does headless.
//
// Keys: every key typed into one of the window's widgets goes to Form::PressKey (key preview, Enter as
// Tab, Esc, menu shortcuts, KeyPress filters by reference); the controls that carry their own editing
// (text boxes, masked boxes, combos, grids, buttons, check and option buttons) take the key entirely
// from the model; the others (pickers, trees, lists, rich text) also let Qt handle it after the events.
//
// Geometry: a container whose controls all carry a size (twips, 15 a pixel) places them where they say
// (a frame's caption too wide for it wraps, and what sits below the frame moves down as far as it grew);
// otherwise it lays them out itself: label and field pairs in two aligned columns, runs of buttons and
// of option or check boxes in rows, frames, tab controls and grids stacked at full width.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QPointer>

#include "platform/ui/Ui.h"

class QAction;
class QLabel;
class QMenu;
class QTableWidget;

namespace qtui {

// Widths of a list's columns fitted to the width the table shows: free room shared in proportion, and
// columns too wide giving up room down to the least their text needs (0 in `width`: a hidden column).
std::vector<int> FitColumnWidths(const std::vector<int>& width, const std::vector<int>& least, int avail);

// Where a top-level window of `inner` geometry (without its frame) goes on a screen whose free area is
// `free`, for a window frame of `frame` (all zero: not known yet, the usual title bar and borders assumed):
// made no larger than the free area less the frame, and moved as little as needed to have frame and title
// bar wholly on it. One rule for every window the program opens, previews included.
QRect FitWithinScreen(const QRect& inner, const QMargins& frame, const QRect& free);
// The frame assumed while the window manager has not decorated a window yet.
QMargins AssumedFrame(const QMargins& frame);
// The width a window needs for its caption to be read whole in its title bar: the caption in the title's
// letter and the room of the bar's icon and buttons. A window narrower than that opens that wide.
int TitleBarWidth(const QString& caption);

class FormWindow : public QMainWindow {
public:
    explicit FormWindow(ui::Form& form);
    ~FormWindow() override;

    ui::Form& form() const { return *form_; }
    // The widget drawn for a control (nullptr for controls without one: timers, image lists, menus).
    QWidget* WidgetFor(const ui::Control& c) const;
    // The action of a menu item on the menu bar, of a toolbar button (from 1).
    QAction* ActionFor(const ui::Menu& m) const;
    QAction* ToolbarAction(const ui::Toolbar& bar, int button) const;
    // The page widget of a tab control's page.
    QWidget* PageWidget(const ui::TabControl& tab, int page) const;

    // The form was unloaded or its object is going away: drop every reference to its controls.
    void Detach();
    bool Detached() const { return detached_; }
    // A form that keeps its drawing (ui::KeepDrawn) was unloaded: the window is hidden and no longer
    // follows the controls until Redraw reads every widget from its control again, as a drawing made
    // afresh would show them (or draws afresh where the controls themselves changed meanwhile).
    bool Kept() const { return kept_; }
    // Neither drawing a loaded form nor waiting for its next showing: nothing may read or touch its
    // controls (reading a control of an unloaded window would load it).
    bool Off() const { return detached_ || kept_; }
    void Redraw();
    // Sizes and places the window from the form (its Width/Height in twips, at least what the layout
    // needs; centred when it has no position of its own).
    void PlaceOnScreen();
    // Brings the whole window, its frame as the window manager drew it, within its screen's free area
    // (a window manager may decorate, place or grow a window after it was placed).
    void KeepOnScreen();
    // Sets a geometry fitted within the screen, whatever minimum the window's controls hold it to.
    void SetFittedGeometry(const QRect& fitted);

    // Builds a pop-up menu of a menu item's visible sub-items; `chosen` maps the actions back.
    static QMenu* BuildPopup(ui::Menu& menu, std::map<QAction*, ui::Menu*>& chosen, QWidget* parent);

    // A factory for controls of a kind defined outside the windows layer (the report viewer).
    using CustomFactory = std::function<QWidget*(ui::Control&, QWidget* parent)>;
    // What such a widget does when its control goes away or is no longer drawn here: it stops reading it
    // (the widget itself may be deleted later, after the form).
    class ReleasedControl {
    public:
        virtual ~ReleasedControl() = default;
        virtual void Release() = 0;
    };
    static void SetCustomFactory(CustomFactory f);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Binding {
        ui::Control* control = nullptr;
        QWidget* widget = nullptr;
        std::function<void(ui::Prop)> sync; // widget from control
        // Where a control can do better than read everything again: cells that changed (a grid), and
        // the control read again after a person's gesture.
        std::function<void(const ui::CellRange&)> cells;
        std::function<void()> reread;
        // The control is going away or is no longer drawn here: the widget stops reading it.
        std::function<void()> release;
        bool absolute = false;              // placed at its own coordinates
        bool modelKeys = true;              // the model does all of the editing for keys
        bool popUp = false;                 // a frame or picture box hidden when the window was drawn
        bool captionBox = false;            // a check box standing on a frame's top edge, as its caption
        int grow = 0;                       // a frame made taller for its caption (pixels)
        int taller = 0;                     // of that, what further lines of captions added (pixels)
        int push = 0;                       // moved down below frames above it that grew so (pixels)
        int captionExtra = 0;               // a frame's caption wrapped: the height of its further lines
        QLabel* captionMore = nullptr;      // and those lines, drawn below the frame's title
    };

    void Build();
    void BuildMenus();
    // Redraw's walk over a container: each control's widget read again, its own controls, then their
    // places, in the order Build makes them. False where a container lays its controls out itself (the
    // layout is made with the widgets: drawn afresh instead).
    bool RedrawContainer(ui::Container& container);
    void RedrawControl(Binding& b);
    void Changed(const ui::Change& change);
    void SyncCommon(Binding& b, ui::Prop p);
    void SyncFocus();
    void SyncForm();
    void ScheduleRebuild();
    void ReleaseAll();

    QWidget* BuildContainer(ui::Container& container, QWidget* host);
    void LayOut(ui::Container& container, QWidget* host, const std::vector<ui::Control*>& children);
    // A container whose controls sit at their own coordinates: moves them below its caption and below
    // the frames above them that grew, and sizes it to hold them.
    void Arrange(ui::Container& container, QWidget* host, const std::vector<ui::Control*>& children);
    // A frame's caption took more or fewer lines: its controls and everything around it arranged again.
    void Rearrange(ui::Control& frame);
    QWidget* Create(ui::Control& c, QWidget* parent);
    // One widget per control kind, bound to its control.
    QWidget* CreateTextBox(ui::Control& c, QWidget* parent);
    QWidget* CreateLabel(ui::Control& c, QWidget* parent);
    QWidget* CreateCommandButton(ui::Control& c, QWidget* parent);
    QWidget* CreateCheckBox(ui::Control& c, QWidget* parent);
    QWidget* CreateOptionButton(ui::Control& c, QWidget* parent);
    QWidget* CreateComboBox(ui::Control& c, QWidget* parent);
    QWidget* CreateListBox(ui::Control& c, QWidget* parent);
    QWidget* CreateFrame(ui::Control& c, QWidget* parent);
    QWidget* CreatePictureBox(ui::Control& c, QWidget* parent);
    QWidget* CreateImage(ui::Control& c, QWidget* parent);
    QWidget* CreateLine(ui::Control& c, QWidget* parent);
    QWidget* CreateTabControl(ui::Control& c, QWidget* parent);
    QWidget* CreateDatePicker(ui::Control& c, QWidget* parent);
    QWidget* CreateMaskEdBox(ui::Control& c, QWidget* parent);
    QWidget* CreateUpDown(ui::Control& c, QWidget* parent);
    QWidget* CreateProgressBar(ui::Control& c, QWidget* parent);
    QWidget* CreateTreeView(ui::Control& c, QWidget* parent);
    QWidget* CreateListView(ui::Control& c, QWidget* parent);
    QWidget* CreateRichTextBox(ui::Control& c, QWidget* parent);
    QWidget* CreateAnimation(ui::Control& c, QWidget* parent);
    QWidget* CreateToolbar(ui::Control& c, QWidget* parent);
    QWidget* CreateStatusBar(ui::Control& c, QWidget* parent);
    QWidget* CreateCustom(ui::Control& c, QWidget* parent);
    Binding& Bind(ui::Control& c, QWidget* w, std::function<void(ui::Prop)> sync, bool modelKeys = true);
    void AddMenuItems(ui::Menu& menu, QMenu* qmenu);
    void SyncMenu(ui::Menu& m);

    // Runs a person's gesture on a control: exceptions become a message, and the binding is read again
    // afterwards (the control may have refused the gesture).
    void Gesture(ui::Control& c, const std::function<void()>& act);
    ui::Control* ControlOf(QObject* o) const;
    Binding* BindingOf(const ui::Control* c);
    bool HandleKey(ui::Control* c, class QKeyEvent* e);

    // Controls at their own coordinates: where the design puts them (below a frame's caption), and
    // placed there with room for their caption; the neighbours of one that changed placed again.
    QRect DesignRect(const Binding& b) const;
    void Place(Binding& b);
    void PlaceBeside(const Binding& b);
    void ApplyFont(Binding& b, double scale);
    // A pop-up frame or picture box, shown: in front, with its background painted.
    void Backdrop(Binding& b);
    void RaiseCaptionBoxes(const std::vector<ui::Control*>& children);
    QFont LetterOf(const Binding& b, double scale) const;
    // A frame's caption drawn whole at a width: the height its lines after the first take (0: one line).
    int CaptionExtra(const Binding& b, int width) const;
    void ShowCaption(Binding& b, const QRect& r);

    QWidget* CreateListGrid(ui::ListGrid& g, QWidget* parent);
    QWidget* CreateEditGrid(ui::EditGrid& g, QWidget* parent);

    ui::Form* form_;
    int observer_ = 0;
    bool detached_ = false;
    bool kept_ = false;
    bool keptStructureChanged_ = false; // controls came or went while kept: drawn afresh
    bool syncing_ = false;
    bool rebuildPending_ = false;
    bool placed_ = false;
    QWidget* central_ = nullptr;
    std::map<const ui::Control*, Binding> bindings_;
    // How far the controls of a container at their own coordinates move down (a frame's caption) or up
    // (a tab control's tabs), in pixels.
    std::map<const ui::Container*, int> shifts_;
    std::map<const QObject*, ui::Control*> owners_;
    std::map<const ui::Menu*, QAction*> menuActions_;
    std::map<const ui::Toolbar*, std::vector<QAction*>> toolbarActions_;
    std::map<const ui::TabControl*, std::vector<QWidget*>> pages_;
    std::vector<QWidget*> bars_; // toolbars and status bars attached to the main window
    const void* lastKey_ = nullptr;
    QPointer<QWidget> lastKeyWidget_;
    // The widget a mouse press would have given the focus to, had the focused control's Validate not
    // refused to let it go, or the button pressed when leaving the focused box raised a window: the press
    // itself is not delivered (no click, no second Validate).
    QPointer<QWidget> refusedPress_;
};

// Twips to pixels and back (15 twips a pixel).
inline int Px(int twips) {
    return twips / 15;
}
inline int Twips(int px) {
    return px * 15;
}

} // namespace qtui
