#include "platform/qt/FormWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <QAbstractButton>
#include <QKeySequence>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTabWidget>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/qt/ListGridModel.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtText.h"
#include "platform/runtime/Format.h"
#include "platform/ui/KeptDrawing.h"
#include "platform/runtime/Utf8.h"

namespace qtui {

using ui::ControlKind;
using ui::Prop;

namespace {

// A command button's caption wraps onto further lines when it is wider than the button, as the
// captions of the program's buttons always have.
QString WrappedCaption(const QString& text, const QFontMetrics& fm, int width) {
    // What is drawn: an access-key "&" takes no room, "&&" is one "&".
    auto shown = [&fm](QString t) {
        return fm.horizontalAdvance(t.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&'));
    };
    if (width <= 0 || text.contains('\n') || shown(text) <= width) return text;
    QString out, line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        QString trial = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && shown(trial) > width) {
            out += (out.isEmpty() ? "" : "\n") + line;
            line = word;
        } else {
            line = trial;
        }
    }
    if (!line.isEmpty()) out += (out.isEmpty() ? "" : "\n") + line;
    return out;
}

// A position in a multi-line box's text, whose line breaks are "\r\n", as a position in what the box
// shows (one character a break), and back.
int ShownPosition(const std::string& text, int pos) {
    int shown = 0, at = 0;
    for (std::size_t i = 0; i < text.size() && at < pos;) {
        char32_t ch = rt::utf8::Decode(text, i);
        ++at;
        if (ch == U'\r' && i < text.size() && text[i] == '\n') continue; // "\r\n" shows as one break
        ++shown;
    }
    return shown;
}
int TextPosition(const std::string& text, int shownPos) {
    int shown = 0, at = 0;
    for (std::size_t i = 0; i < text.size() && shown < shownPos;) {
        char32_t ch = rt::utf8::Decode(text, i);
        ++at;
        if (ch == U'\r' && i < text.size() && text[i] == '\n') continue;
        ++shown;
    }
    return at;
}

// A line box's selection as the end that stays put and the caret.
std::pair<int, int> LineSelection(const QLineEdit* w) {
    int caret = w->cursorPosition();
    if (!w->hasSelectedText()) return {caret, caret};
    int start = w->selectionStart(), end = w->selectionEnd();
    return {caret == start ? end : start, caret};
}

FormWindow::CustomFactory& customFactory() {
    static FormWindow::CustomFactory f;
    return f;
}

// Kinds that sit beside a label as its field.
bool IsField(ControlKind k) {
    switch (k) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::DatePicker:
    case ControlKind::MaskEdBox:
    case ControlKind::ProgressBar:
        return true;
    default:
        return false;
    }
}

// Kinds that take the whole width and may grow.
bool IsExpanding(ControlKind k) {
    switch (k) {
    case ControlKind::ListGrid:
    case ControlKind::EditGrid:
    case ControlKind::TabControl:
    case ControlKind::TreeView:
    case ControlKind::ListView:
    case ControlKind::ListBox:
    case ControlKind::RichTextBox:
    case ControlKind::Custom:
        return true;
    default:
        return false;
    }
}

bool IsContainerKind(ControlKind k) {
    return k == ControlKind::Frame || k == ControlKind::PictureBox || k == ControlKind::TabControl;
}

// Alignment of an edit-grid column, a text box or a label (vb...Justify).
Qt::Alignment JustifyAlignment(int a) {
    switch (a) {
    case ui::vbRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ui::vbCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

bool IsDefaultFore(ui::Color c) {
    return c == ui::vbWindowText || c == ui::vbButtonText;
}
bool IsDefaultBack(ui::Color c) {
    return c == ui::vbButtonFace || c == ui::vbWindowBackground;
}

// What a caption shows: an access-key "&" takes no room, "&&" is one "&".
QString ShownText(QString text) {
    return text.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&');
}

// How a frame's caption fits its frame (less the title's margins): on one line in the frame's letter or
// a slightly smaller one, never below 85%; failing that, whole over as many lines as it needs in the
// frame's own letter.
constexpr int kTitleMargins = 16;
struct CaptionFit {
    double scale = 1.0;
    QStringList lines;
};
CaptionFit FitCaption(const QString& text, const std::function<QFont(double)>& letter, int width) {
    auto fits = [&](double scale) {
        return QFontMetrics(letter(scale)).horizontalAdvance(ShownText(text)) + kTitleMargins <= width;
    };
    if (text.isEmpty() || fits(1.0)) return {1.0, {text}};
    for (int percent = 95; percent >= 85; percent -= 5)
        if (fits(percent / 100.0)) return {percent / 100.0, {text}};
    QStringList lines = WrappedCaption(text, QFontMetrics(letter(1.0)), width - kTitleMargins).split('\n');
    return {1.0, lines};
}

const QColor kFixedBack(0xE4, 0xE4, 0xE4);
const QColor kLockedBack(0xF4, 0xF4, 0xF0);

// A frame with a border. When its caption wraps, the title is its first line, the further lines sit just
// below the title, and the border is drawn below all of them.
class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    void SetCaptionBelow(int height) {
        if (height == below_) return;
        below_ = height;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (below_ <= 0) return QGroupBox::paintEvent(e);
        QStylePainter p(this);
        QStyleOptionGroupBox opt;
        initStyleOption(&opt);
        QStyleOptionGroupBox border = opt;
        border.subControls = QStyle::SC_GroupBoxFrame;
        border.rect.setTop(border.rect.top() + below_);
        p.drawComplexControl(QStyle::CC_GroupBox, border);
        opt.subControls &= ~QStyle::SC_GroupBoxFrame;
        p.drawComplexControl(QStyle::CC_GroupBox, opt);
    }

private:
    int below_ = 0;
};

} // namespace

void FormWindow::SetCustomFactory(CustomFactory f) {
    customFactory() = std::move(f);
}

// The windows were laid out for text of 8.25 points, the size every control has unless it says otherwise.
constexpr double kDesignPointSize = 8.25;

FormWindow::FormWindow(ui::Form& form) : form_(&form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont f = font();
    f.setPointSizeF(kDesignPointSize);
    setFont(f);
    observer_ = form_->Observe([this](const ui::Change& ch) { Changed(ch); });
    Build();
}

FormWindow::~FormWindow() {
    if (!detached_) Detach();
}

void FormWindow::Detach() {
    if (detached_) return;
    detached_ = true;
    form_->Unobserve(observer_);
    ReleaseAll();
    bindings_.clear();
    shifts_.clear();
    owners_.clear();
    menuActions_.clear();
    toolbarActions_.clear();
    pages_.clear();
}

void FormWindow::ReleaseAll() {
    for (auto& [control, b] : bindings_)
        if (b.release) b.release();
}

// ---- building -------------------------------------------------------------------------------------

void FormWindow::Build() {
    syncing_ = true;
    ReleaseAll();
    bindings_.clear();
    shifts_.clear();
    owners_.clear();
    pages_.clear();
    toolbarActions_.clear();
    for (QWidget* b : bars_)
        if (auto* tb = qobject_cast<QToolBar*>(b)) {
            removeToolBar(tb);
            tb->deleteLater();
        }
    bars_.clear();
    if (central_) central_->deleteLater();
    central_ = new QWidget(this);
    central_->setObjectName(Q(form_->Name()));
    setCentralWidget(central_);
    setStatusBar(nullptr);

    BuildContainer(*form_, central_);
    BuildMenus();
    SyncForm();

    central_->installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);
    if (isVisible()) {
        // Drawn again while shown (controls added at run time): lay out now, not at the next show.
        central_->show();
        for (QWidget* w : central_->findChildren<QWidget*>())
            if (w->layout()) w->layout()->activate();
        if (central_->layout()) central_->layout()->activate();
    }
    syncing_ = false;
    SyncFocus();
}

void FormWindow::Redraw() {
    if (detached_ || !kept_) return;
    kept_ = false;
    // As while building: the widgets are set from the controls, nothing they report is the person's.
    syncing_ = true;
    if (keptStructureChanged_ || !RedrawContainer(*form_)) {
        keptStructureChanged_ = false;
        Build();
        return;
    }
    BuildMenus();
    SyncForm();
    syncing_ = false;
    SyncFocus();
}

bool FormWindow::RedrawContainer(ui::Container& container) {
    std::vector<ui::Control*> laid;
    QWidget* host = nullptr;
    for (ui::Control* c : container.Children()) {
        Binding* b = BindingOf(c);
        if (!b) continue; // no widget of its kind (timers, menus)
        if (!b->absolute) return false;
        laid.push_back(c);
        host = b->widget->parentWidget();
    }
    for (ui::Control* c : laid) {
        Binding& b = bindings_[c];
        // The stacking a fresh drawing has: in the order the controls were made.
        b.widget->raise();
        const ControlKind k = c->Kind();
        if (k == ControlKind::TabControl) {
            auto& t = static_cast<ui::TabControl&>(*c);
            for (int i = 0; i < t.Tabs(); ++i)
                if (!RedrawContainer(t.Pages(i))) return false;
            RedrawControl(b);
        } else if (k == ControlKind::Frame || k == ControlKind::PictureBox) {
            // What a pop-up is, and its background, are decided by what is hidden when it is drawn.
            if (k == ControlKind::Frame) b.widget->setAutoFillBackground(false);
            b.popUp = !c->Visible();
            RedrawControl(b);
            if (auto* inner = dynamic_cast<ui::Container*>(c); inner && !RedrawContainer(*inner)) return false;
        } else {
            RedrawControl(b);
        }
    }
    if (!laid.empty()) {
        Arrange(container, host, laid);
        RaiseCaptionBoxes(laid);
    }
    return true;
}

void FormWindow::RedrawControl(Binding& b) {
    if (auto* view = qobject_cast<QAbstractItemView*>(b.widget)) {
        // A cell left in edit, a selection or a scrolled view belong to the last opening.
        view->setCurrentIndex(QModelIndex());
        view->clearSelection();
        view->scrollToTop();
    }
    SyncCommon(b, Prop::Other);
    if (b.sync) b.sync(Prop::Other);
}

QWidget* FormWindow::BuildContainer(ui::Container& container, QWidget* host) {
    std::vector<ui::Control*> laid;
    for (ui::Control* c : container.Children()) {
        QWidget* w = Create(*c, host);
        if (w) laid.push_back(c);
    }
    LayOut(container, host, laid);
    return host;
}

void FormWindow::LayOut(ui::Container& container, QWidget* host, const std::vector<ui::Control*>& children) {
    bool absolute = !children.empty();
    for (ui::Control* c : children) {
        // A box laid over a grid's cell takes the cell's place and size each time it opens: one the design
        // left unsized is no reason to flow its neighbours (and itself, away from the cell) in rows.
        if (c->Kind() == ControlKind::TextBox && static_cast<ui::TextBox*>(c)->CellEditorOf()) continue;
        // A line is drawn from its two ends: level or upright, one of its sizes is 0 by design.
        if (c->Kind() == ControlKind::Line ? c->Width() <= 0 && c->Height() <= 0
                                           : c->Width() <= 0 || c->Height() <= 0)
            absolute = false;
    }
    if (absolute) {
        for (ui::Control* c : children) {
            Binding& b = bindings_[c];
            b.absolute = true;
            b.widget->setMinimumSize(0, 0); // the design's size stands, however small
        }
        Arrange(container, host, children);
        RaiseCaptionBoxes(children);
        return;
    }

    auto* grid = new QGridLayout(host);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(1, 1);
    if (container.AsControl() && container.PageOf()) grid->setContentsMargins(8, 8, 8, 8);
    int row = 0;
    bool expanding = false;
    auto widgetOf = [this](ui::Control* c) { return bindings_[c].widget; };
    auto kindAt = [&](std::size_t i) {
        return i < children.size() ? children[i]->Kind() : ControlKind::Custom;
    };

    for (std::size_t i = 0; i < children.size();) {
        ui::Control* c = children[i];
        ControlKind k = c->Kind();
        // A label and its field (a field may carry its up-down or a small look-up button).
        bool captionLabel = k == ControlKind::Label && static_cast<ui::Label*>(c)->Caption().ends_with(":") &&
                            kindAt(i + 1) == ControlKind::Label;
        if (k == ControlKind::Label && i + 1 < children.size() && (IsField(kindAt(i + 1)) || captionLabel)) {
            QWidget* label = widgetOf(c);
            grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
            ui::Control* field = children[i + 1];
            std::size_t next = i + 2;
            auto* cell = new QHBoxLayout;
            cell->setSpacing(2);
            cell->addWidget(widgetOf(field), 1);
            while (next < children.size()) {
                ControlKind nk = children[next]->Kind();
                bool small = nk == ControlKind::UpDown ||
                             (nk == ControlKind::CommandButton &&
                              static_cast<ui::CommandButton*>(children[next])->Caption().size() <= 3);
                if (!small) break;
                cell->addWidget(widgetOf(children[next]));
                ++next;
            }
            // Fields keep a readable width instead of running across a wide window.
            if (field->Kind() != ControlKind::Label && field->Kind() != ControlKind::ProgressBar) {
                int width = field->Width() > 0 ? std::clamp(Px(field->Width()), 60, 600) : 380;
                widgetOf(field)->setMaximumWidth(width);
                if (field->Width() > 0) widgetOf(field)->setMinimumWidth(std::min(width, 240));
                cell->addStretch(1);
            }
            grid->addLayout(cell, row, 1);
            if (auto* ql = qobject_cast<QLabel*>(label)) ql->setBuddy(widgetOf(field));
            ++row;
            i = next;
            continue;
        }
        // Runs of buttons, of option buttons, of check boxes: one row each.
        if (k == ControlKind::CommandButton || k == ControlKind::OptionButton || k == ControlKind::CheckBox) {
            std::size_t end = i;
            while (end < children.size() && children[end]->Kind() == k)
                ++end;
            std::size_t n = end - i;
            if (k != ControlKind::CommandButton && n > 4) {
                auto* box = new QGridLayout;
                int perRow = n > 8 ? 4 : 3;
                for (std::size_t j = 0; j < n; ++j)
                    box->addWidget(widgetOf(children[i + j]), static_cast<int>(j) / perRow,
                                   static_cast<int>(j) % perRow);
                grid->addLayout(box, row++, 0, 1, 2);
            } else {
                auto* box = new QHBoxLayout;
                box->setSpacing(k == ControlKind::CommandButton ? 6 : 14);
                if (k == ControlKind::CommandButton && children.size() > n) box->addStretch(1);
                for (std::size_t j = i; j < end; ++j)
                    box->addWidget(widgetOf(children[j]));
                if (k != ControlKind::CommandButton || children.size() == n) box->addStretch(1);
                grid->addLayout(box, row++, 0, 1, 2);
            }
            i = end;
            continue;
        }
        if (IsField(k) || k == ControlKind::UpDown) {
            grid->addWidget(widgetOf(c), row++, 1);
            ++i;
            continue;
        }
        QWidget* w = widgetOf(c);
        if (IsExpanding(k) ||
            (k == ControlKind::Frame && w->sizePolicy().verticalPolicy() == QSizePolicy::Expanding)) {
            grid->addWidget(w, row, 0, 1, 2);
            grid->setRowStretch(row, 1);
            expanding = true;
        } else if (k == ControlKind::Image) {
            grid->addWidget(w, row, 0, 1, 2, Qt::AlignLeft);
        } else {
            grid->addWidget(w, row, 0, 1, 2);
        }
        ++row;
        ++i;
    }
    if (!expanding) grid->setRowStretch(row, 1);
    // A frame holding a grid or a tab control grows with the window.
    if (expanding && container.AsControl() && container.AsControl()->Kind() == ControlKind::Frame)
        host->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void FormWindow::Arrange(ui::Container& container, QWidget* host, const std::vector<ui::Control*>& children) {
    // The frames here draw their captions whole at their own width: the further lines of a wrapped one
    // move that frame's controls down (as far as they are known, the frame grows for them).
    for (ui::Control* c : children) {
        if (c->Kind() != ControlKind::Frame) continue;
        Binding& fb = bindings_[c];
        int extra = CaptionExtra(fb, Px(c->Width()));
        if (extra == fb.captionExtra) continue;
        fb.captionExtra = extra;
        auto& frame = static_cast<ui::Frame&>(*c);
        std::vector<ui::Control*> inner;
        for (ui::Control* k : frame.Children())
            if (Binding* kb = BindingOf(k); kb && kb->absolute) inner.push_back(k);
        if (!inner.empty()) Arrange(frame, fb.widget, inner);
    }

    int right = 0, bottom = 0;
    // Windows park state holders wholly outside their client area, out of sight: those do not widen
    // the window.
    const bool onForm = container.AsControl() == nullptr;
    // A frame's caption takes more height here than the program's frames gave it: controls whose
    // design runs into it move down below it, and the frame grows by as much.
    // The pages of a tab control are drawn below its tabs, where the program's pages counted from
    // the top of the control: controls laid out below the tabs move up by the tabs' height.
    int top = std::numeric_limits<int>::max();
    for (ui::Control* c : children)
        top = std::min(top, Px(c->Top()));
    int shift = 0, oneLine = 0;
    auto* box = qobject_cast<QGroupBox*>(host);
    Binding* hb = box ? BindingOf(container.AsControl()) : nullptr;
    if (box && !box->title().isEmpty()) {
        int title = QFontMetrics(hb ? LetterOf(*hb, 1.0) : box->font()).height() + 4;
        oneLine = std::max(0, title - top);
        shift = std::max(0, title + (hb ? hb->captionExtra : 0) - top);
    } else if (container.PageOf() && host->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(host->parentWidget()->parentWidget()))
            shift = -std::clamp(top - 4, 0, tabs->tabBar()->sizeHint().height());
        oneLine = shift;
    }
    shifts_[&container] = shift;

    // Whatever sits below a frame that grew for the further lines of a caption moves down by as much,
    // and so does whatever sits below that in turn; the rest stays where the design puts it.
    std::vector<ui::Control*> byTop(children);
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const ui::Control* a, const ui::Control* b) { return a->Top() < b->Top(); });
    int moved = 0;
    for (std::size_t i = 0; i < byTop.size(); ++i) {
        ui::Control* c = byTop[i];
        Binding& b = bindings_[c];
        b.push = 0;
        for (std::size_t j = 0; j < i; ++j) {
            ui::Control* above = byTop[j];
            const Binding& ab = bindings_[above];
            bool below = above->Top() + above->Height() <= c->Top();
            bool across = above->Left() < c->Left() + c->Width() && c->Left() < above->Left() + above->Width();
            if (below && across) b.push = std::max(b.push, ab.push + ab.taller);
        }
        moved = std::max(moved, b.push + b.taller);
    }

    int oneLineBottom = 0;
    for (ui::Control* c : children) {
        const Binding& b = bindings_[c];
        if (onForm && (c->Left() >= form_->ScaleWidth() || c->Top() >= form_->ScaleHeight())) continue;
        right = std::max(right, Px(c->Left() + c->Width()));
        bottom = std::max(bottom, Px(c->Top() + c->Height()) + shift + b.push + b.taller);
        oneLineBottom = std::max(oneLineBottom, Px(c->Top() + c->Height()) + oneLine);
    }
    if (hb) {
        const int height = Px(container.AsControl()->Height());
        hb->grow = std::clamp(bottom + 3 - height, 0, shift + moved);
        hb->taller = hb->grow - std::clamp(oneLineBottom + 3 - height, 0, oneLine);
    }
    for (ui::Control* c : children)
        Place(bindings_[c]);
    host->setMinimumSize(right + 4, bottom + 4);
}

void FormWindow::Rearrange(ui::Control& frame) {
    // The frame's own controls, then each container it sits in while that places its controls itself.
    ui::Control* c = &frame;
    for (;;) {
        auto* holder = dynamic_cast<ui::Container*>(c);
        if (!holder) return;
        std::vector<ui::Control*> children;
        QWidget* host = nullptr;
        for (ui::Control* k : holder->Children())
            if (Binding* kb = BindingOf(k); kb && kb->absolute) {
                children.push_back(k);
                host = kb->widget->parentWidget();
            }
        if (host) Arrange(*holder, host, children);
        ui::Container& parent = c->Parent();
        ui::Control* up = parent.AsControl();
        Binding* cb = BindingOf(c);
        if (!cb || !cb->absolute) return;
        if (!up || parent.PageOf()) {
            // The window or a tab page: its controls placed again, the frame among them.
            std::vector<ui::Control*> siblings;
            for (ui::Control* k : parent.Children())
                if (Binding* kb = BindingOf(k); kb && kb->absolute) siblings.push_back(k);
            Arrange(parent, cb->widget->parentWidget(), siblings);
            return;
        }
        c = up;
    }
}

FormWindow::Binding& FormWindow::Bind(ui::Control& c, QWidget* w, std::function<void(Prop)> sync,
                                      bool modelKeys) {
    Binding& b = bindings_[&c];
    b.control = &c;
    b.widget = w;
    b.sync = std::move(sync);
    b.modelKeys = modelKeys;
    owners_[w] = &c;
    w->setObjectName(Q(c.FullName()));
    w->setFocusPolicy(c.CanFocus() ? Qt::StrongFocus : Qt::NoFocus);
    SyncCommon(b, Prop::Other);
    if (b.sync) b.sync(Prop::Other);
    return b;
}

QWidget* FormWindow::Create(ui::Control& c, QWidget* parent) {
    switch (c.Kind()) {
    case ControlKind::TextBox:
        return CreateTextBox(c, parent);
    case ControlKind::Label:
        return CreateLabel(c, parent);
    case ControlKind::CommandButton:
        return CreateCommandButton(c, parent);
    case ControlKind::CheckBox:
        return CreateCheckBox(c, parent);
    case ControlKind::OptionButton:
        return CreateOptionButton(c, parent);
    case ControlKind::ComboBox:
        return CreateComboBox(c, parent);
    case ControlKind::ListBox:
        return CreateListBox(c, parent);
    case ControlKind::Frame:
        return CreateFrame(c, parent);
    case ControlKind::PictureBox:
        return CreatePictureBox(c, parent);
    case ControlKind::Image:
        return CreateImage(c, parent);
    case ControlKind::Line:
        return CreateLine(c, parent);
    case ControlKind::TabControl:
        return CreateTabControl(c, parent);
    case ControlKind::DatePicker:
        return CreateDatePicker(c, parent);
    case ControlKind::MaskEdBox:
        return CreateMaskEdBox(c, parent);
    case ControlKind::UpDown:
        return CreateUpDown(c, parent);
    case ControlKind::ProgressBar:
        return CreateProgressBar(c, parent);
    case ControlKind::TreeView:
        return CreateTreeView(c, parent);
    case ControlKind::ListView:
        return CreateListView(c, parent);
    case ControlKind::RichTextBox:
        return CreateRichTextBox(c, parent);
    case ControlKind::Animation:
        return CreateAnimation(c, parent);
    case ControlKind::Toolbar:
        return CreateToolbar(c, parent);
    case ControlKind::StatusBar:
        return CreateStatusBar(c, parent);
    case ControlKind::ListGrid:
        return CreateListGrid(static_cast<ui::ListGrid&>(c), parent);
    case ControlKind::EditGrid:
        return CreateEditGrid(static_cast<ui::EditGrid&>(c), parent);
    case ControlKind::Custom:
        return CreateCustom(c, parent);
    case ControlKind::Menu:
    case ControlKind::Timer:
    case ControlKind::ImageList:
    case ControlKind::CommonDialog:
        return nullptr;
    }
    return nullptr;
}

QWidget* FormWindow::CreateTextBox(ui::Control& c, QWidget* parent) {
    auto& tb = static_cast<ui::TextBox&>(c);
    if (tb.MultiLine()) {
        auto* w = new QPlainTextEdit(parent);
        w->setTabChangesFocus(true);
        w->setMaximumHeight(c.Height() > 0 ? std::max(Px(c.Height()), 40) : 80);
        QObject::connect(w, &QPlainTextEdit::textChanged, w, [this, &tb, w] {
            if (!syncing_) Gesture(tb, [&] { tb.UserSetText(S(w->toPlainText())); });
        });
        Bind(c, w, [&tb, w](Prop) {
            QString t = Q(tb.Text());
            bool replaced = w->toPlainText() != QString(t).replace("\r\n", "\n");
            if (replaced) w->setPlainText(t);
            w->setReadOnly(tb.Locked());
            // As in a line box: the control's selection, set only when it differs from what is shown.
            int len = static_cast<int>(w->toPlainText().size());
            int anchor = std::min(ShownPosition(tb.Text(), tb.SelAnchor()), len);
            int caret = std::min(ShownPosition(tb.Text(), tb.SelCaret()), len);
            QTextCursor cur = w->textCursor();
            if (replaced || cur.anchor() != anchor || cur.position() != caret) {
                cur.setPosition(anchor);
                cur.setPosition(caret, QTextCursor::KeepAnchor);
                w->setTextCursor(cur);
            }
        });
        return w;
    }
    auto* w = new QLineEdit(parent);
    QObject::connect(w, &QLineEdit::textEdited, w, [this, &tb, w](const QString& t) {
        if (syncing_) return;
        // Qt's own edits (paste, cut, undo) leave the caret where Qt put it.
        auto [anchor, caret] = LineSelection(w);
        Gesture(tb, [&] {
            if (tb.UserSetText(S(t))) tb.Select(anchor, caret);
        });
    });
    Bind(c, w, [&tb, w](Prop) {
        QString t = Q(tb.Text());
        bool replaced = w->text() != t;
        if (replaced) w->setText(t);
        w->setReadOnly(tb.Locked());
        w->setEchoMode(tb.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
        w->setAlignment(JustifyAlignment(tb.Alignment()));
        // The box shows the control's selection; set again only when it differs, so a selection the
        // person is making is not undone by an unrelated change.
        int len = static_cast<int>(t.size());
        int anchor = std::min(tb.SelAnchor(), len), caret = std::min(tb.SelCaret(), len);
        if (replaced || LineSelection(w) != std::pair{anchor, caret}) {
            if (anchor == caret)
                w->setCursorPosition(caret);
            else
                w->setSelection(anchor, caret - anchor);
        }
    });
    return w;
}

QWidget* FormWindow::CreateLabel(ui::Control& c, QWidget* parent) {
    auto& l = static_cast<ui::Label&>(c);
    auto* w = new QLabel(parent);
    Bind(c, w, [&l, w](Prop) {
        w->setText(PlainCaption(l.Caption()));
        w->setAlignment(JustifyAlignment(l.Alignment()) | Qt::AlignVCenter);
        w->setWordWrap(l.WordWrap());
        w->setFrameStyle(l.BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    });
    return w;
}

QWidget* FormWindow::CreateCommandButton(ui::Control& c, QWidget* parent) {
    auto& b = static_cast<ui::CommandButton&>(c);
    auto* w = new QPushButton(parent);
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, w, [this, &b] { Gesture(b, [&] { b.UserClick(); }); });
    Bind(c, w, [&b, w](Prop) {
        w->setText(WrappedCaption(Q(b.Caption()), w->fontMetrics(), Px(b.Width()) - 8));
        w->setDefault(b.Default());
        w->setIcon(IconFor(b.Picture()));
        w->setFlat(b.Style() == ui::ButtonStyle::Flat);
    });
    return w;
}

QWidget* FormWindow::CreateCheckBox(ui::Control& c, QWidget* parent) {
    auto& b = static_cast<ui::CheckBox&>(c);
    auto* w = new QCheckBox(parent);
    QObject::connect(w, &QCheckBox::clicked, w, [this, &b] { Gesture(b, [&] { b.UserClick(); }); });
    Bind(c, w, [&b, w](Prop) {
        w->setText(Q(b.Caption()));
        w->setTristate(b.Value() == ui::vbGrayed);
        w->setCheckState(b.Value() == ui::vbChecked  ? Qt::Checked
                         : b.Value() == ui::vbGrayed ? Qt::PartiallyChecked
                                                     : Qt::Unchecked);
    });
    return w;
}

QWidget* FormWindow::CreateOptionButton(ui::Control& c, QWidget* parent) {
    auto& b = static_cast<ui::OptionButton&>(c);
    auto* w = new QRadioButton(parent);
    w->setAutoExclusive(false); // the model keeps the groups (a tab control's pages are one group)
    QObject::connect(w, &QRadioButton::clicked, w, [this, &b] { Gesture(b, [&] { b.UserClick(); }); });
    Bind(c, w, [&b, w](Prop) {
        w->setText(Q(b.Caption()));
        w->setChecked(b.Value());
    });
    return w;
}

QWidget* FormWindow::CreateComboBox(ui::Control& c, QWidget* parent) {
    auto& b = static_cast<ui::ComboBox&>(c);
    auto* w = new QComboBox(parent);
    w->setInsertPolicy(QComboBox::NoInsert);
    w->setMinimumContentsLength(12);
    QObject::connect(w, &QComboBox::activated, w,
                     [this, &b](int i) { Gesture(b, [&] { b.UserSelect(i); }); });
    Bind(c, w, [this, &b, w](Prop) {
        bool editable = b.Style() != ui::vbComboDropdownList;
        if (w->isEditable() != editable) {
            w->setEditable(editable);
            if (editable) {
                w->lineEdit()->installEventFilter(this);
                QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w, [this, &b](const QString& t) {
                    if (!syncing_) Gesture(b, [&] { b.UserSetText(S(t)); });
                });
            }
        }
        const QString before = w->currentText();
        QStringList items;
        for (const std::string& s : b.Items())
            items << Q(s);
        QStringList shown;
        for (int i = 0; i < w->count(); ++i)
            shown << w->itemText(i);
        if (items != shown) {
            w->clear();
            w->addItems(items);
            // The list drops down as wide as its longest entry, however narrow the box.
            int widest = 0;
            for (const QString& item : items)
                widest = std::max(widest, w->view()->fontMetrics().horizontalAdvance(item));
            w->view()->setMinimumWidth(widest + 28);
        }
        w->setCurrentIndex(b.ListIndex());
        if (editable && w->currentText() != Q(b.Text())) w->setEditText(Q(b.Text()));
        // A text longer than the box shows from its beginning, not its end, until the person edits it:
        // whether typed into the control or chosen from its list.
        if (editable && w->currentText() != before && !w->lineEdit()->hasFocus())
            w->lineEdit()->setCursorPosition(0);
        // The whole text as the box's tip, where the box is too narrow for it.
        if (b.ToolTipText().empty()) w->setToolTip(w->currentText());
    });
    return w;
}

QWidget* FormWindow::CreateListBox(ui::Control& c, QWidget* parent) {
    auto& b = static_cast<ui::ListBox&>(c);
    auto* w = new QListWidget(parent);
    w->setMinimumHeight(60);
    QObject::connect(w, &QListWidget::itemClicked, w, [this, &b, w](QListWidgetItem* it) {
        int i = w->row(it);
        Gesture(b, [&] { b.UserClickItem(i); });
    });
    Bind(c, w, [&b, w](Prop) {
        if (w->count() != b.ListCount()) {
            w->clear();
            for (int i = 0; i < b.ListCount(); ++i)
                w->addItem(new QListWidgetItem);
        }
        for (int i = 0; i < b.ListCount(); ++i) {
            QListWidgetItem* it = w->item(i);
            it->setText(Q(b.List(i)));
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // ticks change through the model
            if (b.Style() == 1) it->setCheckState(b.Selected(i) ? Qt::Checked : Qt::Unchecked);
        }
        w->setCurrentRow(b.ListIndex());
    });
    bindings_[&c].modelKeys = false;
    return w;
}

QWidget* FormWindow::CreateFrame(ui::Control& c, QWidget* parent) {
    auto& f = static_cast<ui::Frame&>(c);
    QWidget* w;
    if (f.BorderStyle() == 0) {
        w = new QFrame(parent);
    } else {
        w = new FrameBox(parent);
    }
    Binding& b = Bind(c, w, [&f, w](Prop) {
        if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(Q(f.Caption()));
    });
    b.popUp = !f.Visible();
    BuildContainer(f, w);
    return w;
}

QWidget* FormWindow::CreatePictureBox(ui::Control& c, QWidget* parent) {
    auto& p = static_cast<ui::PictureBox&>(c);
    // A frame with its picture as the background, so its own controls lay out over it.
    auto* w = new QFrame(parent);
    Binding& b = Bind(c, w, [this, &p, w](Prop) {
        QPixmap px = PixmapFor(p.Picture());
        QPalette pal = w->palette();
        if (!px.isNull()) pal.setBrush(QPalette::Window, QBrush(px));
        w->setPalette(pal);
        w->setAutoFillBackground(!px.isNull());
        w->setFrameStyle(p.BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        if (Binding* shown = BindingOf(&p)) Backdrop(*shown);
    });
    b.popUp = !p.Visible();
    BuildContainer(p, w);
    return w;
}

QWidget* FormWindow::CreateImage(ui::Control& c, QWidget* parent) {
    auto& im = static_cast<ui::Image&>(c);
    auto* w = new QLabel(parent);
    Bind(c, w, [&im, w](Prop) {
        QPixmap px = PixmapFor(im.Picture());
        w->setPixmap(px);
        w->setScaledContents(im.Stretch());
    });
    return w;
}

QWidget* FormWindow::CreateLine(ui::Control& c, QWidget* parent) {
    auto& l = static_cast<ui::Line&>(c);
    auto* w = new QFrame(parent);
    w->setFrameShape(l.X1() == l.X2() && l.Y1() != l.Y2() ? QFrame::VLine : QFrame::HLine);
    w->setFrameShadow(QFrame::Sunken);
    Bind(c, w, nullptr);
    return w;
}

QWidget* FormWindow::CreateTabControl(ui::Control& c, QWidget* parent) {
    auto& t = static_cast<ui::TabControl&>(c);
    auto* w = new QTabWidget(parent);
    auto& pages = pages_[&t];
    for (int i = 0; i < t.Tabs(); ++i) {
        auto* page = new QWidget;
        w->addTab(page, Q(t.TabCaption(i)));
        pages.push_back(page);
        BuildContainer(t.Pages(i), page);
    }
    QObject::connect(w, &QTabWidget::currentChanged, w, [this, &t](int i) {
        if (!syncing_) Gesture(t, [&] { t.UserSelectTab(i); });
    });
    Bind(c, w, [&t, w](Prop) {
        for (int i = 0; i < t.Tabs() && i < w->count(); ++i) {
            w->setTabText(i, Q(t.TabCaption(i)));
            w->setTabEnabled(i, t.TabEnabled(i));
            w->setTabVisible(i, t.TabVisible(i));
        }
        w->setCurrentIndex(t.ShownPage());
    });
    return w;
}

namespace {

// The date box of a picker with a calendar. Qt's spin box reads a press on the box's text as a press on its
// down arrow (the combo box's sub-controls share their numbers with the spin box's), so a click to type a
// date stepped the date back a month or a day before anything was typed. Here only the calendar's arrow
// answers a press; the text takes the focus and nothing else, and the date typed after it is read whole.
class PickerDateEdit : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (!calendarPopup() || !(displayedSections() & DateSections_Mask) || e->button() != Qt::LeftButton ||
            OnArrow(e->position().toPoint())) {
            QDateTimeEdit::mousePressEvent(e);
            return;
        }
        e->accept();
    }

private:
    bool OnArrow(QPoint at) const {
        QStyleOptionComboBox opt;
        opt.initFrom(this);
        opt.editable = true;
        opt.frame = true;
        opt.subControls = QStyle::SC_All;
        return style()->hitTestComplexControl(QStyle::CC_ComboBox, &opt, at, this) == QStyle::SC_ComboBoxArrow;
    }
};

} // namespace

QWidget* FormWindow::CreateDatePicker(ui::Control& c, QWidget* parent) {
    auto& d = static_cast<ui::DatePicker&>(c);
    auto* w = new PickerDateEdit(parent);
    QObject::connect(w, &QDateTimeEdit::dateTimeChanged, w, [this, &d](const QDateTime& v) {
        if (!syncing_) Gesture(d, [&] { d.UserSetValue(FromQDateTime(v)); });
    });
    Bind(
        c, w,
        [&d, w](Prop) {
            QString fmt;
            switch (d.Format()) {
            case ui::dtpLongDate:
                fmt = "dddd, MMMM d, yyyy";
                break;
            case ui::dtpTime:
                fmt = "h:mm:ss AP";
                break;
            case ui::dtpCustom:
                fmt = QtDateFormat(d.CustomFormat());
                break;
            default:
                // The short date in the house form, as the entry windows show dates.
                fmt = QtDateFormat(std::string(rt::kPickerDateShown));
            }
            if (w->displayFormat() != fmt) w->setDisplayFormat(fmt);
            w->setCalendarPopup(!d.UpDown() && d.Format() != ui::dtpTime);
            // The last day of the range is taken whole: a picker that shows only the time would otherwise
            // be held to the maximum's midnight and show every time as 12:00 AM.
            const rt::DateTime last = d.MaxDate().DatePart();
            // An empty picker stands a day before its range, the one value it shows as nothing.
            const bool blank = d.IsBlank();
            const QDateTime first = ToQDateTime(d.MinDate());
            const QDateTime low = blank ? first.addDays(-1) : first;
            w->setDateTimeRange(low, QDateTime(QDate(last.Year(), last.Month(), last.Day()), QTime(23, 59, 59)));
            const QString special = blank ? QStringLiteral(" ") : QString();
            if (w->specialValueText() != special) w->setSpecialValueText(special);
            QDateTime v = blank ? low : ToQDateTime(d.Value());
            if (w->dateTime() != v) w->setDateTime(v);
        },
        false);
    return w;
}

QWidget* FormWindow::CreateMaskEdBox(ui::Control& c, QWidget* parent) {
    auto& m = static_cast<ui::MaskEdBox&>(c);
    auto* w = new QLineEdit(parent);
    QObject::connect(w, &QLineEdit::textEdited, w, [this, &m](const QString& t) {
        if (!syncing_) Gesture(m, [&] { m.UserSetText(S(t)); });
    });
    Bind(c, w, [&m, w](Prop) {
        QString t = Q(m.Text());
        if (w->text() != t) w->setText(t);
        w->setCursorPosition(std::min(m.SelStart(), static_cast<int>(t.size())));
        if (!m.Mask().empty()) w->setMinimumWidth(w->fontMetrics().horizontalAdvance(Q(m.Mask())) + 16);
    });
    return w;
}

QWidget* FormWindow::CreateUpDown(ui::Control& c, QWidget* parent) {
    auto& u = static_cast<ui::UpDown&>(c);
    auto* w = new QWidget(parent);
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* up = new QToolButton(w);
    up->setArrowType(Qt::UpArrow);
    up->setObjectName("up");
    auto* down = new QToolButton(w);
    down->setArrowType(Qt::DownArrow);
    down->setObjectName("down");
    for (auto* b : {up, down}) {
        b->setFixedSize(18, 11);
        b->setFocusPolicy(Qt::NoFocus);
        box->addWidget(b);
    }
    QObject::connect(up, &QToolButton::clicked, w, [this, &u] { Gesture(u, [&] { u.UserUp(); }); });
    QObject::connect(down, &QToolButton::clicked, w, [this, &u] { Gesture(u, [&] { u.UserDown(); }); });
    Bind(c, w, nullptr);
    w->setFocusPolicy(Qt::NoFocus);
    return w;
}

QWidget* FormWindow::CreateProgressBar(ui::Control& c, QWidget* parent) {
    auto& p = static_cast<ui::ProgressBar&>(c);
    auto* w = new QProgressBar(parent);
    Bind(c, w, [&p, w](Prop) {
        // Integer steps fine enough for any range the windows use.
        double span = p.Max() - p.Min();
        w->setRange(0, 1000);
        w->setValue(span > 0 ? static_cast<int>((p.Value() - p.Min()) * 1000 / span) : 0);
        w->setTextVisible(false);
    });
    return w;
}

QWidget* FormWindow::CreateTreeView(ui::Control& c, QWidget* parent) {
    auto& t = static_cast<ui::TreeView&>(c);
    auto* w = new QTreeWidget(parent);
    w->setHeaderHidden(true);
    w->setMinimumHeight(120);
    auto keyOf = [](QTreeWidgetItem* it) { return S(it->data(0, Qt::UserRole).toString()); };
    QObject::connect(w, &QTreeWidget::itemClicked, w, [this, &t, keyOf](QTreeWidgetItem* it) {
        std::string key = keyOf(it);
        Gesture(t, [&] { t.UserClickNode(key); });
    });
    auto toggled = [this, &t, keyOf](QTreeWidgetItem* it) {
        if (syncing_) return;
        std::string key = keyOf(it);
        ui::TreeNode* n = t.Find(key);
        if (n && n->Expanded() != it->isExpanded()) Gesture(t, [&] { t.UserToggleNode(key); });
    };
    QObject::connect(w, &QTreeWidget::itemExpanded, w, toggled);
    QObject::connect(w, &QTreeWidget::itemCollapsed, w, toggled);
    // The widget is built again from the nodes once the current gesture is over: a tree of several
    // thousand nodes filled node by node is drawn once, not once per node. A change of the selection
    // alone moves the current item.
    struct TreeSync {
        bool pending = false;
        QHash<QString, QTreeWidgetItem*> items;
    };
    auto state = std::make_shared<TreeSync>();
    auto rebuild = [this, &t, w, state] {
        state->pending = false;
        if (Off()) return;
        bool was = syncing_;
        syncing_ = true;
        // The same nodes as drawn (an expanded or renamed node): the items follow them in place, so the
        // person's scroll position stays.
        bool same = state->items.size() == t.Count();
        for (int i = 1; same && i <= t.Count(); ++i) {
            ui::TreeNode& n = t.Nodes(i);
            QTreeWidgetItem* it = state->items.value(Q(n.Key()), nullptr);
            QTreeWidgetItem* up = it ? it->parent() : nullptr;
            same = it && (up ? up->data(0, Qt::UserRole).toString() : QString()) ==
                             (n.Parent() ? Q(n.Parent()->Key()) : QString());
        }
        if (same) {
            for (int i = 1; i <= t.Count(); ++i) {
                ui::TreeNode& n = t.Nodes(i);
                QTreeWidgetItem* it = state->items.value(Q(n.Key()));
                if (it->text(0) != Q(n.Text())) it->setText(0, Q(n.Text()));
                if (it->isExpanded() != n.Expanded()) it->setExpanded(n.Expanded());
            }
            ui::TreeNode* sel = t.SelectedItem();
            if (QTreeWidgetItem* it = sel ? state->items.value(Q(sel->Key()), nullptr) : nullptr)
                w->setCurrentItem(it);
            syncing_ = was;
            return;
        }
        w->setUpdatesEnabled(false);
        w->clear();
        state->items.clear();
        QTreeWidgetItem* current = nullptr;
        std::function<void(ui::TreeNode*, QTreeWidgetItem*)> add = [&](ui::TreeNode* n, QTreeWidgetItem* parentItem) {
            auto* it = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(w);
            it->setText(0, Q(n->Text()));
            it->setData(0, Qt::UserRole, Q(n->Key()));
            state->items.insert(Q(n->Key()), it);
            for (ui::TreeNode* k : n->Children())
                add(k, it);
            it->setExpanded(n->Expanded());
            if (n == t.SelectedItem()) current = it;
        };
        for (ui::TreeNode* r : t.Roots())
            add(r, nullptr);
        if (current) {
            w->setCurrentItem(current);
            w->scrollToItem(current);
        }
        w->setUpdatesEnabled(true);
        syncing_ = was;
    };
    Bind(
        c, w,
        [this, &t, w, state, rebuild](Prop p) {
            if (p == Prop::Selection && !state->pending) {
                ui::TreeNode* n = t.SelectedItem();
                QTreeWidgetItem* it = n ? state->items.value(Q(n->Key()), nullptr) : nullptr;
                if (it) {
                    w->setCurrentItem(it);
                    w->scrollToItem(it);
                } else if (!n) {
                    w->setCurrentItem(nullptr);
                }
                return;
            }
            if (state->pending) return;
            state->pending = true;
            if (w->isVisible())
                QTimer::singleShot(0, w, rebuild);
            else
                rebuild();
        },
        false);
    return w;
}

QWidget* FormWindow::CreateListView(ui::Control& c, QWidget* parent) {
    auto& v = static_cast<ui::ListView&>(c);
    auto* w = new QTreeWidget(parent);
    w->setRootIsDecorated(false);
    w->setMinimumHeight(90);
    QObject::connect(w, &QTreeWidget::itemClicked, w, [this, &v, w](QTreeWidgetItem* it) {
        int i = w->indexOfTopLevelItem(it) + 1;
        Gesture(v, [&] { v.UserClickItem(i); });
    });
    Bind(
        c, w,
        [&v, w](Prop) {
            int cols = std::max(1, v.ColumnCount());
            w->setColumnCount(cols);
            QStringList headers;
            for (int i = 1; i <= v.ColumnCount(); ++i) {
                headers << Q(v.ColumnText(i));
                w->setColumnWidth(i - 1, Px(v.ColumnWidth(i)));
            }
            w->setHeaderLabels(headers);
            w->clear();
            for (int i = 1; i <= v.Count(); ++i) {
                ui::ListItem& li = v.ListItems(i);
                auto* it = new QTreeWidgetItem(w);
                it->setText(0, Q(li.Text()));
                for (int s = 1; s < cols; ++s) {
                    try {
                        it->setText(s, Q(li.SubItems(s)));
                    } catch (const std::exception&) {
                    }
                }
                if (&li == v.SelectedItem()) w->setCurrentItem(it);
            }
        },
        false);
    return w;
}

QWidget* FormWindow::CreateRichTextBox(ui::Control& c, QWidget* parent) {
    auto& r = static_cast<ui::RichTextBox&>(c);
    auto* w = new QTextEdit(parent);
    w->setMinimumHeight(100);
    w->setTabChangesFocus(true);
    // The document is kept as it came: marked-up text stays marked up, plain text stays plain.
    auto rich = std::make_shared<bool>(false);
    QObject::connect(w, &QTextEdit::textChanged, w, [this, &r, w, rich] {
        if (syncing_) return;
        std::string text = S(*rich ? w->toHtml() : w->toPlainText());
        Gesture(r, [&] { r.UserSetText(text); });
    });
    Bind(
        c, w,
        [&r, w, rich](Prop) {
            QString t = Q(r.Text());
            *rich = Qt::mightBeRichText(t);
            QString shown = *rich ? w->toHtml() : w->toPlainText();
            if (shown != t) {
                if (*rich)
                    w->setHtml(t);
                else
                    w->setPlainText(t);
            }
            w->setReadOnly(r.Locked());
        },
        false);
    return w;
}

QWidget* FormWindow::CreateAnimation(ui::Control& c, QWidget* parent) {
    auto& a = static_cast<ui::Animation&>(c);
    auto* w = new QProgressBar(parent);
    w->setRange(0, 0); // a busy bar while the clip plays
    w->setTextVisible(false);
    w->setMaximumHeight(10);
    Bind(c, w, [&a, w](Prop) { w->setVisible(a.Visible() && a.Playing()); });
    return w;
}

QWidget* FormWindow::CreateToolbar(ui::Control& c, QWidget* parent) {
    auto& tb = static_cast<ui::Toolbar&>(c);
    auto* w = new QToolBar(parent);
    w->setMovable(false);
    w->setIconSize(QSize(24, 24));
    Bind(
        c, w,
        [this, &tb, w](Prop) {
            w->clear();
            auto& actions = toolbarActions_[&tb];
            actions.clear();
            bool allIcons = true;
            for (int i = 1; i <= tb.Count(); ++i) {
                ui::ToolbarButton& b = tb.Buttons(i);
                if (b.Style() == ui::tbrSeparator) {
                    actions.push_back(w->addSeparator());
                    actions.back()->setVisible(b.Visible());
                    continue;
                }
                QIcon icon;
                if (tb.Images() && b.Image() > 0 && b.Image() <= tb.Images()->Count())
                    icon = IconFor(tb.Images()->ListImages(b.Image()));
                if (icon.isNull()) allIcons = false;
                QString text = Q(!b.Caption().empty() ? b.Caption() : b.ToolTipText());
                QAction* act = w->addAction(icon, text);
                act->setToolTip(Q(b.ToolTipText()));
                act->setEnabled(b.Enabled());
                act->setVisible(b.Visible());
                act->setCheckable(b.Style() == ui::tbrCheck);
                QObject::connect(act, &QAction::triggered, w,
                                 [this, &tb, i] { Gesture(tb, [&] { tb.UserClickButton(i); }); });
                actions.push_back(act);
            }
            w->setToolButtonStyle(allIcons ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        },
        false);
    w->setFocusPolicy(Qt::NoFocus);
    if (&c.Parent() == static_cast<ui::Container*>(form_)) {
        addToolBar(Qt::TopToolBarArea, w);
        bars_.push_back(w);
        return nullptr;
    }
    return w;
}

QWidget* FormWindow::CreateStatusBar(ui::Control& c, QWidget* parent) {
    auto& sb = static_cast<ui::StatusBar&>(c);
    auto* w = new QStatusBar(parent);
    w->setSizeGripEnabled(&c.Parent() == static_cast<ui::Container*>(form_));
    auto labels = std::make_shared<std::vector<QLabel*>>();
    Bind(
        c, w,
        [&sb, w, labels](Prop) {
            if (static_cast<int>(labels->size()) != sb.Count()) {
                for (QLabel* l : *labels) {
                    w->removeWidget(l);
                    l->deleteLater();
                }
                labels->clear();
                for (int i = 1; i <= sb.Count(); ++i) {
                    auto* l = new QLabel(w);
                    l->setObjectName(QString("panel%1").arg(i));
                    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                    l->setContentsMargins(4, 0, 4, 0);
                    w->addWidget(l, i == 1 ? 1 : 0);
                    labels->push_back(l);
                }
            }
            for (int i = 1; i <= sb.Count(); ++i) {
                QLabel* l = (*labels)[i - 1];
                l->setText(Q(sb.Panels(i).Text()));
                if (i > 1) l->setMinimumWidth(Px(sb.Panels(i).Width()));
            }
        },
        false);
    w->setFocusPolicy(Qt::NoFocus);
    if (&c.Parent() == static_cast<ui::Container*>(form_)) {
        setStatusBar(w);
        bars_.push_back(w);
        return nullptr;
    }
    return w;
}

QWidget* FormWindow::CreateCustom(ui::Control& c, QWidget* parent) {
    if (!customFactory()) return nullptr;
    QWidget* w = customFactory()(c, parent);
    if (!w) return nullptr;
    Binding& b = Bind(c, w, nullptr, false);
    if (auto* r = dynamic_cast<ReleasedControl*>(w))
        b.release = [shown = QPointer<QWidget>(w), r] {
            if (shown) r->Release();
        };
    return w;
}

// ---- grids ----------------------------------------------------------------------------------------

namespace {
// The look both kinds of grid share.
void SetUpTable(QTableView* w) {
    w->verticalHeader()->setVisible(false);
    // Rows as tight as the text allows: the program's grids are laid out for rows of about 16 pixels.
    w->verticalHeader()->setMinimumSectionSize(1);
    w->verticalHeader()->setDefaultSectionSize(std::max(17, QFontMetrics(w->font()).height() + 2));
    w->horizontalHeader()->setFixedHeight(std::max(18, QFontMetrics(w->font()).height() + 4));
    w->horizontalHeader()->setHighlightSections(false);
    w->horizontalHeader()->setStretchLastSection(false);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setMinimumHeight(120);
    w->setAlternatingRowColors(false);
}
QTableWidget* NewTable(QWidget* parent) {
    auto* w = new QTableWidget(parent);
    SetUpTable(w);
    return w;
}
// Grid rows shown as table rows: the first fixed row is the header.
int HeaderRows(int fixedRows) {
    return fixedRows > 0 ? 1 : 0;
}

} // namespace

// The arithmetic of fitting: widths as designed (0: hidden), the least each needs for its text, and the
// width the table shows.
std::vector<int> FitColumnWidths(const std::vector<int>& width, const std::vector<int>& least, int avail) {
    const int cols = static_cast<int>(width.size());
    int total = 0, totalLeast = 0;
    for (int c = 0; c < cols; ++c) {
        total += width[c];
        totalLeast += least[c];
    }
    std::vector<int> fitted = width;
    if (total > 0 && avail > 40) {
        if (total <= avail) {
            for (int c = 0; c < cols; ++c)
                fitted[c] = width[c] * avail / total;
        } else {
            // Every column above what its text needs gives up its share of the excess; when none is above
            // it (all at their least), each keeps its least and the table scrolls.
            const int room = std::max(0, avail - totalLeast);
            const int excess = total - totalLeast;
            for (int c = 0; c < cols; ++c)
                if (width[c] > 0) fitted[c] = excess > 0 ? least[c] + (width[c] - least[c]) * room / excess : least[c];
        }
        int used = 0, last = -1;
        for (int c = 0; c < cols; ++c)
            if (fitted[c] > 0) {
                used += fitted[c];
                last = c;
            }
        if (last >= 0 && used < avail) fitted[last] += avail - used; // what rounding left over
    }
    return fitted;
}

namespace {

// The width the columns share, as the table lays its view out: within its frame, less the vertical
// scroll bar where the rows are taller than the view. A shown table's own view says it, but for the bar
// its rows bring (the table lays its scroll bars out after the rows have arrived: fitted to the wider
// view, the last column would end under the bar); a table not shown (on a page not chosen yet) lays its
// view out only when it is shown, so its room is reckoned from its own size.
int ColumnRoom(QTableView* w) {
    const bool laidOut = w->isVisible();
    const int frame = 2 * w->frameWidth();
    const int header = w->horizontalHeader()->isHidden() ? 0 : w->horizontalHeader()->height();
    int room = laidOut ? w->viewport()->width() : w->width() - frame;
    const int high = laidOut ? w->viewport()->height() : w->height() - frame - header;
    QScrollBar* bar = w->verticalScrollBar();
    if (w->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && !(laidOut && bar->isVisibleTo(w)) &&
        w->verticalHeader()->length() > high)
        room -= w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    return room;
}

// Column widths from the design, widened to show their heading and their cells (the first rows of
// them), spread over the width the table shows: free room goes to the columns in proportion, and
// columns too wide for the table give up room in proportion down to what their text needs, so that a
// horizontal scroll bar is left for columns whose text alone is wider than the table.
void FitColumns(const ui::GridCore& g, QTableView* w) {
    const QAbstractItemModel* m = w->model();
    const int cols = std::min(g.Cols(), m->columnCount());
    const int rows = std::min(m->rowCount(), 200);
    std::vector<int> width(cols, 0), least(cols, 0);
    QFontMetrics head(w->horizontalHeader()->font()), cell(w->font());
    // The heading keeps every column at least this wide, whatever width it is given.
    const int narrowest = w->horizontalHeader()->minimumSectionSize();
    const bool headed = !w->horizontalHeader()->isHidden(); // shown with the table, which may not be yet
    for (int c = 0; c < cols; ++c) {
        if (g.ColWidth(c) == 0) continue;
        least[c] = std::max(16, narrowest);
        if (QString h = headed ? m->headerData(c, Qt::Horizontal).toString() : QString(); !h.isEmpty())
            least[c] = std::max(least[c], head.horizontalAdvance(h) + 14);
        for (int r = 0; r < rows; ++r) {
            if (w->isRowHidden(r)) continue;
            if (QString t = m->data(m->index(r, c)).toString(); !t.isEmpty())
                least[c] = std::max(least[c], cell.horizontalAdvance(t) + 10);
        }
        width[c] = std::max(g.ColWidth(c) > 0 ? Px(g.ColWidth(c)) : w->horizontalHeader()->defaultSectionSize(),
                            least[c]);
    }
    const std::vector<int> fitted = FitColumnWidths(width, least, ColumnRoom(w));
    for (int c = 0; c < cols; ++c)
        if (fitted[c] > 0 && w->columnWidth(c) != fitted[c]) w->setColumnWidth(c, fitted[c]);
    // The program lays its entry boxes over cells by these widths.
    std::vector<int> shown(g.Cols(), 0);
    for (int c = 0; c < g.Cols(); ++c)
        shown[c] = c < cols && fitted[c] > 0 ? Twips(fitted[c]) : g.ColWidth(c);
    g.ShownColumnWidths(std::move(shown));
}

// The grid's cells as the table draws them, for boxes laid over a cell: within the table's own box
// (frame and heading included), as scrolled. `index` finds the table's index of a grid cell.
// The grid may outlive the table (its window is drawn again or closed): a table that is gone draws nothing.
void ShowCellGeometry(const ui::GridCore& g, QTableView* table, std::function<QModelIndex(int, int)> index) {
    QPointer<QTableView> shown(table);
    g.ShownCellGeometry([shown, index](int r, int c, int& left, int& top, int& width, int& height) {
        QTableView* w = shown.data();
        if (!w) return false;
        const QModelIndex i = index(r, c);
        if (!i.isValid() || w->isRowHidden(i.row()) || w->isColumnHidden(i.column())) return false;
        const QRect rect = w->visualRect(i);
        if (rect.isEmpty()) return false;
        const QPoint at = w->viewport()->mapTo(w, rect.topLeft());
        left = Twips(at.x());
        top = Twips(at.y());
        width = Twips(rect.width());
        height = Twips(rect.height());
        return true;
    });
}

// A change of whole columns (widths, alignments) rather than of cells or rows.
bool ColumnsOnly(const ui::CellRange& cells) {
    return cells.AllRows() && !cells.AllCols();
}

// Shows or hides the table rows and columns of a range of grid cells as their heights and widths say:
// a change of columns touches no row, a change of rows no column.
void ShowSizes(const ui::ListGrid& g, QTableView* w, int offset, const ui::CellRange& cells) {
    const int rows = g.Rows(), cols = g.Cols();
    const bool rowsOnly = !cells.AllRows() && cells.AllCols();
    if (!rowsOnly) {
        int c0 = cells.AllCols() ? 0 : cells.col0,
            c1 = cells.AllCols() ? cols - 1 : std::min(cols - 1, cells.col1);
        for (int c = std::max(0, c0); c <= c1; ++c)
            if (bool hide = g.ColWidth(c) == 0; w->isColumnHidden(c) != hide) w->setColumnHidden(c, hide);
    }
    if (ColumnsOnly(cells)) return;
    int r0 = cells.AllRows() ? offset : std::max(offset, cells.row0);
    int r1 = cells.AllRows() ? rows - 1 : std::min(rows - 1, cells.row1);
    for (int r = r0; r <= r1; ++r)
        if (bool hide = g.RowHeight(r) == 0; w->isRowHidden(r - offset) != hide)
            w->setRowHidden(r - offset, hide);
}
} // namespace

QWidget* FormWindow::CreateListGrid(ui::ListGrid& g, QWidget* parent) {
    auto* w = new QTableView(parent);
    SetUpTable(w);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* model = new ListGridModel(g, kFixedBack, w);
    w->setModel(model);
    QObject::connect(w, &QTableView::clicked, w, [this, &g, model](const QModelIndex& i) {
        int r = i.row() + model->Offset(), c = i.column();
        Gesture(g, [&] { g.UserClickCell(r, c); });
    });
    QObject::connect(w, &QTableView::doubleClicked, w, [this, &g, model](const QModelIndex& i) {
        int r = i.row() + model->Offset(), c = i.column();
        Gesture(g, [&] { g.UserDblClickCell(r, c); });
    });
    // The top row last shown, so that the view scrolls to the grid's TopRow only when that changes.
    auto shownTop = std::make_shared<int>(-1);
    // The current cell, the row the grid puts at the top, and how the selection is drawn: no work per
    // row, whatever the length of the list.
    auto select = [&g, w, model, shownTop]() {
        QSignalBlocker block(w);
        w->setSelectionBehavior(g.SelectionMode() == 1 ? QAbstractItemView::SelectRows
                                                       : QAbstractItemView::SelectItems);
        QModelIndex current = model->IndexOf(g.Row(), g.Col());
        if (current.isValid()) w->setCurrentIndex(current);
        if (int top = g.TopRow(); top != *shownTop) {
            *shownTop = top;
            QModelIndex at = model->IndexOf(top, 0);
            if (at.isValid()) w->scrollTo(at, QAbstractItemView::PositionAtTop);
        }
    };
    auto look = [&g, w]() {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Highlight, ToQColor(g.BackColorSel()));
        pal.setColor(QPalette::HighlightedText, ToQColor(g.ForeColorSel()));
        w->setPalette(pal);
    };
    auto cells = [&g, w, model](const ui::CellRange& range) {
        model->CellsChanged(range);
        ShowSizes(g, w, model->Offset(), range);
        // A column's width or alignment from code: the columns share the table's width anew.
        if (ColumnsOnly(range) || (range.AllRows() && range.AllCols())) FitColumns(g, w);
    };
    auto all = [&g, w, model, shownTop, select, look]() {
        model->Reset();
        w->horizontalHeader()->setVisible(model->Offset() == 1);
        ShowSizes(g, w, model->Offset(), {});
        FitColumns(g, w);
        look();
        *shownTop = -1;
        select();
    };
    Binding& b = Bind(g, w, [all, select, look, cells, w](Prop p) {
        switch (p) {
        case Prop::Selection:
        case Prop::Focus:
            select();
            break;
        case Prop::Appearance:
            look();
            select();
            w->viewport()->update();
            break;
        case Prop::Cells:
            cells({});
            break;
        case Prop::Structure:
        case Prop::Other:
            all();
            break;
        default:
            break;
        }
    });
    b.cells = cells;
    b.reread = [look, select] {
        look();
        select();
    };
    ShowCellGeometry(g, w, [model](int r, int c) { return model->IndexOf(r, c); });
    b.release = [model] { model->Detach(); };
    return w;
}

QWidget* FormWindow::CreateEditGrid(ui::EditGrid& g, QWidget* parent) {
    QTableWidget* w = NewTable(parent);
    // Every edit is the grid's own (the first character typed replaces the cell, F2 and a double click
    // open it holding its text), so that Enter, Tab, a click elsewhere and the focus leaving all commit
    // through the grid, with the window's Enter rules. Qt's own editor would hand its text over past them.
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(w, &QTableWidget::cellClicked, w, [this, &g](int r, int c) {
        int off = HeaderRows(g.FixedRows());
        Gesture(g, [&] { g.UserClickCell(r + off, c); });
    });
    QObject::connect(w, &QTableWidget::cellDoubleClicked, w, [this, &g](int r, int c) {
        int off = HeaderRows(g.FixedRows());
        Gesture(g, [&] { g.UserDblClickCell(r + off, c); });
    });
    auto fill = [&g, w]() {
        QSignalBlocker block(w);
        int rows = g.Rows(), cols = g.Cols(), fr = g.FixedRows(), fc = g.FixedCols();
        int off = HeaderRows(fr);
        w->setColumnCount(cols);
        w->setRowCount(std::max(0, rows - off));
        w->horizontalHeader()->setVisible(off == 1);
        QStringList headers;
        for (int c = 0; c < cols; ++c) {
            QString h = off && rows > 0 ? Q(g.TextMatrix(0, c)) : QString();
            if (g.ColLookup(c)) h += QString::fromUtf8(" \u2026"); // F3 looks up
            headers << h;
        }
        w->setHorizontalHeaderLabels(headers);
        for (int c = 0; c < cols; ++c)
            w->setColumnHidden(c, g.ColWidth(c) == 0);
        for (int r = off; r < rows; ++r) {
            w->setRowHidden(r - off, g.RowHeight(r) == 0);
            for (int c = 0; c < cols; ++c) {
                auto* it = w->item(r - off, c);
                if (!it) {
                    it = new QTableWidgetItem;
                    w->setItem(r - off, c, it);
                }
                // The cell being edited shows the text being typed.
                bool current = g.Editing() && r == g.Row() && c == g.Col();
                it->setText(Q(current ? g.Text() : g.ShownText(r, c)));
                bool editable = g.CellEditable(r, c);
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                             (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
                bool fixed = r < fr || c < fc;
                it->setBackground(fixed ? QBrush(kFixedBack) : editable ? QBrush() : QBrush(kLockedBack));
                it->setTextAlignment(JustifyAlignment(g.ColAlignment(c)));
            }
        }
        FitColumns(g, w);
    };
    auto select = [&g, w]() {
        QSignalBlocker block(w);
        int off = HeaderRows(g.FixedRows());
        int r = g.Row() - off;
        if (r >= 0 && r < w->rowCount() && g.Col() < w->columnCount()) w->setCurrentCell(r, g.Col());
    };
    ShowCellGeometry(g, w, [&g, w](int r, int c) {
        const int off = HeaderRows(g.FixedRows());
        return r >= off ? w->model()->index(r - off, c) : QModelIndex();
    });
    Bind(g, w, [fill, select, &g, w](Prop p) {
        if (p == Prop::Text) {
            // Only the current cell changed (typing): no need to refill the table.
            int off = HeaderRows(g.FixedRows());
            if (auto* it = w->item(g.Row() - off, g.Col())) {
                QSignalBlocker block(w);
                it->setText(Q(g.Text()));
            }
        } else if (p != Prop::Selection && p != Prop::Focus) {
            fill();
        }
        select();
    });
    return w;
}

// ---- menus ----------------------------------------------------------------------------------------

void FormWindow::BuildMenus() {
    menuActions_.clear();
    menuBar()->clear();
    bool any = false;
    for (ui::Menu* m : form_->Menus()) {
        if (m->Items().empty()) {
            // A top-level command ("Reports And Logbooks"): chosen from the bar itself, not from an empty
            // drop-down.
            QAction* act = menuBar()->addAction(Q(m->Caption()));
            QObject::connect(act, &QAction::triggered, this, [this, m] {
                Gesture(*m, [&] { m->UserClick(); });
                if (!Off()) SyncMenu(*m);
            });
            menuActions_[m] = act;
            SyncMenu(*m);
            any = any || m->Visible();
            continue;
        }
        QMenu* qm = menuBar()->addMenu(Q(m->Caption()));
        menuActions_[m] = qm->menuAction();
        AddMenuItems(*m, qm);
        SyncMenu(*m);
        any = any || m->Visible();
    }
    menuBar()->setVisible(any);
}

void FormWindow::AddMenuItems(ui::Menu& menu, QMenu* qmenu) {
    for (ui::Menu* item : menu.Items()) {
        QAction* act;
        if (item->IsSeparator()) {
            act = qmenu->addSeparator();
        } else if (!item->Items().empty()) {
            QMenu* sub = qmenu->addMenu(Q(item->Caption()));
            act = sub->menuAction();
            AddMenuItems(*item, sub);
        } else {
            act = qmenu->addAction(Q(item->Caption()));
            // Shortcuts reach the form as keys (Form::PressKey finds the item); the menu only shows them.
            QObject::connect(act, &QAction::triggered, this, [this, item] {
                Gesture(*item, [&] { item->UserClick(); });
                if (!Off()) SyncMenu(*item);
            });
        }
        menuActions_[item] = act;
        SyncMenu(*item);
    }
}

void FormWindow::SyncMenu(ui::Menu& m) {
    auto it = menuActions_.find(&m);
    if (it == menuActions_.end()) return;
    QAction* act = it->second;
    if (!m.IsSeparator()) {
        QString text = Q(m.Caption());
        if (!m.Shortcut().empty()) text += "\t" + ShortcutText(m.Shortcut());
        act->setText(text);
    }
    act->setEnabled(m.Enabled());
    act->setVisible(m.Visible());
    act->setCheckable(m.Checked());
    act->setChecked(m.Checked());
}

QMenu* FormWindow::BuildPopup(ui::Menu& menu, std::map<QAction*, ui::Menu*>& chosen, QWidget* parent) {
    auto* qm = new QMenu(parent);
    for (ui::Menu* item : menu.Items()) {
        if (!item->Visible()) continue;
        if (item->IsSeparator()) {
            qm->addSeparator();
            continue;
        }
        QAction* act;
        if (!item->Items().empty()) {
            QMenu* sub = BuildPopup(*item, chosen, qm);
            sub->setTitle(Q(item->Caption()));
            act = qm->addMenu(sub);
        } else {
            act = qm->addAction(Q(item->Caption()));
            chosen[act] = item;
        }
        act->setEnabled(item->Enabled());
        act->setCheckable(item->Checked());
        act->setChecked(item->Checked());
    }
    return qm;
}

// ---- keeping in step ------------------------------------------------------------------------------

FormWindow::Binding* FormWindow::BindingOf(const ui::Control* c) {
    auto it = bindings_.find(c);
    return it == bindings_.end() ? nullptr : &it->second;
}

void FormWindow::SyncCommon(Binding& b, Prop p) {
    ui::Control& c = *b.control;
    QWidget* w = b.widget;
    if (p == Prop::Enabled || p == Prop::Other) w->setEnabled(c.Enabled());
    if (p == Prop::Visible || p == Prop::Other) {
        // A run-time element of a control array is created hidden and shown later: show it in place.
        if (c.Kind() != ControlKind::Animation) w->setVisible(c.Visible());
    }
    if ((p == Prop::Geometry || p == Prop::Other) && b.absolute) Place(b);
    if (p == Prop::Appearance || p == Prop::Other) {
        w->setToolTip(Q(c.ToolTipText()));
        QPalette pal = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette();
        if (!IsDefaultFore(c.ForeColor())) {
            QColor fg = ToQColor(c.ForeColor());
            pal.setColor(QPalette::WindowText, fg);
            pal.setColor(QPalette::Text, fg);
            pal.setColor(QPalette::ButtonText, fg);
        }
        bool back = !IsDefaultBack(c.BackColor()) && c.Kind() != ControlKind::CommandButton;
        if (back) {
            QColor bg = ToQColor(c.BackColor());
            pal.setColor(QPalette::Window, bg);
            pal.setColor(QPalette::Base, bg);
        }
        if (c.Kind() == ControlKind::ListGrid) {
            // The list's selection colours are its own (BackColorSel, ForeColorSel): kept, so that
            // reading the list again after a click changes nothing.
            pal.setColor(QPalette::Highlight, w->palette().color(QPalette::Highlight));
            pal.setColor(QPalette::HighlightedText, w->palette().color(QPalette::HighlightedText));
        }
        w->setPalette(pal);
        w->setAutoFillBackground((back && c.Kind() == ControlKind::Label) || b.captionBox);
        ApplyFont(b, 1.0);
        if (b.absolute) Place(b);
    }
    if (p == Prop::Visible || p == Prop::Appearance) Backdrop(b);
}

// A check box or option button standing on a frame's top edge is that frame's caption: it lies in front
// of the frame, where the clerk can click it, and hides the frame's line and title beneath it, whatever
// order the two were made in. A button lying over a frame it does not belong to (made before the frame)
// shows through the frame's empty parts, so it comes in front too: what the clerk sees there, a click
// reaches.
void FormWindow::RaiseCaptionBoxes(const std::vector<ui::Control*>& children) {
    for (ui::Control* c : children) {
        if (c->Kind() != ControlKind::CommandButton) continue;
        for (ui::Control* f : children) {
            if (f->Kind() != ControlKind::Frame || f->Order() < c->Order()) continue;
            const bool across = c->Top() < f->Top() + f->Height() && f->Top() < c->Top() + c->Height();
            const bool beside = c->Left() < f->Left() + f->Width() && f->Left() < c->Left() + c->Width();
            if (!across || !beside) continue;
            bindings_[c].widget->raise();
            break;
        }
    }
    for (ui::Control* c : children) {
        if (c->Kind() != ControlKind::CheckBox && c->Kind() != ControlKind::OptionButton) continue;
        for (ui::Control* f : children) {
            if (f->Kind() != ControlKind::Frame) continue;
            const bool acrossTop = c->Top() <= f->Top() && f->Top() < c->Top() + c->Height();
            const bool beside = c->Left() < f->Left() + f->Width() && f->Left() < c->Left() + c->Width();
            if (!acrossTop || !beside) continue;
            Binding& b = bindings_[c];
            b.captionBox = true;
            b.widget->setAutoFillBackground(true);
            b.widget->raise();
            break;
        }
    }
}

// A frame or picture box that is hidden when the window is drawn and shown later is a pop-up (a
// description or a list opened over a grid): shown, it comes in front of the controls it lies over and
// paints its background, as the program's frames and picture boxes always did, so that nothing beneath
// shows through its empty parts. The frames of the window's layout are drawn as they always were.
void FormWindow::Backdrop(Binding& b) {
    if (!b.popUp || b.widget->isHidden()) return;
    QWidget* w = b.widget;
    if (!w->autoFillBackground()) w->setAutoFillBackground(true);
    w->raise();
}

QFont FormWindow::LetterOf(const Binding& b, double scale) const {
    const ui::Control& c = *b.control;
    // The window's letter whatever the container's (a frame may draw its caption smaller).
    QFont f = font();
    f.setBold(c.FontBold());
    if (std::abs(c.FontSize() - kDesignPointSize) > 0.01) f.setPointSizeF(c.FontSize());
    if (scale < 1.0) f.setPointSizeF(f.pointSizeF() * scale);
    return f;
}

void FormWindow::ApplyFont(Binding& b, double scale) {
    QWidget* w = b.widget;
    QFont f = LetterOf(b, scale);
    QFont inherited = w->parentWidget() ? w->parentWidget()->font() : font();
    if (f == inherited) {
        if (w->testAttribute(Qt::WA_SetFont)) w->setFont(QFont()); // as its container's again
    } else if (!w->testAttribute(Qt::WA_SetFont) || w->font() != f) {
        w->setFont(f);
    }
}

// The width a control's caption needs to show whole in its current font (0: not a captioned kind).
static int CaptionWidth(const ui::Control& c, QWidget* w) {
    switch (c.Kind()) {
    case ControlKind::Label: {
        auto* l = qobject_cast<QLabel*>(w);
        if (!l || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) return 0;
        return l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() + 2;
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
        return w->sizeHint().width();
    default:
        return 0;
    }
}

QRect FormWindow::DesignRect(const Binding& b) const {
    const ui::Control& c = *b.control;
    QRect r(Px(c.Left()), Px(c.Top()) + b.push, Px(c.Width()), Px(c.Height()) + b.grow);
    auto it = shifts_.find(&c.Parent());
    if (it != shifts_.end()) r.translate(0, it->second);
    return r;
}

void FormWindow::Place(Binding& b) {
    QWidget* w = b.widget;
    QRect r = DesignRect(b);
    if (b.control->Kind() == ControlKind::Line) {
        // Its sunken stroke needs two pixels across.
        r.setWidth(std::max(r.width(), 2));
        r.setHeight(std::max(r.height(), 2));
    }
    ApplyFont(b, 1.0);
    int need = CaptionWidth(*b.control, w);
    if (need > r.width() && w->parentWidget()) {
        // A caption wider than its control takes the free room beside it (to the left for a caption
        // aligned right), up to the next visible control or the edge of its container.
        QWidget* host = w->parentWidget();
        const ui::Control* holder = b.control->Parent().AsControl();
        int limitRight = holder ? Px(holder->Width()) - 3 : std::max(host->width(), Px(form_->ScaleWidth()));
        int limitLeft = holder ? 3 : 0;
        for (auto& [ctl, o] : bindings_) {
            if (&o == &b || !o.absolute || o.widget->parentWidget() != host || !ctl->Visible()) continue;
            QRect q = DesignRect(o);
            if (q.bottom() < r.top() || q.top() > r.bottom()) continue;
            if (q.left() >= r.left() + r.width() / 2) limitRight = std::min(limitRight, q.left() - 2);
            else if (q.right() <= r.left() + r.width() / 2) limitLeft = std::max(limitLeft, q.right() + 2);
        }
        bool right = b.control->Kind() == ControlKind::Label &&
                     static_cast<const ui::Label*>(b.control)->Alignment() == ui::vbRightJustify;
        if (right)
            r.setLeft(std::max(limitLeft, std::min(r.left(), r.right() + 1 - need)));
        else
            r.setWidth(std::max(r.width(), std::min(need, limitRight - r.left())));
        // Still too narrow: a slightly smaller letter, never below three quarters of the size.
        for (double scale = 0.95; need > r.width() && scale >= 0.75; scale -= 0.05) {
            ApplyFont(b, scale);
            need = CaptionWidth(*b.control, w);
        }
    }
    if (w->geometry() != r) {
        w->setGeometry(r);
        // A grid not shown gets no resize event until it is (its tab page chosen): its columns are
        // spread over the new width now.
        if (auto* table = qobject_cast<QTableView*>(w); table && !table->isVisible() &&
                                                        (b.control->Kind() == ControlKind::ListGrid ||
                                                         b.control->Kind() == ControlKind::EditGrid))
            FitColumns(static_cast<const ui::GridCore&>(*b.control), table);
    }
    ShowCaption(b, r);
}

void FormWindow::ShowCaption(Binding& b, const QRect& r) {
    auto* box = qobject_cast<QGroupBox*>(b.widget);
    if (!box || b.control->Kind() != ControlKind::Frame) return;
    // A frame's caption wider than the frame: drawn in a slightly smaller letter (the frame's controls
    // keep the window's); when even that does not fit, the caption wraps in the frame's own letter, its
    // further lines drawn below the title, so the whole of it can be read on the window.
    const QString text = Q(static_cast<ui::Frame*>(b.control)->Caption());
    const CaptionFit fit = FitCaption(text, [&](double scale) { return LetterOf(b, scale); }, r.width());
    QFont before = box->font();
    ApplyFont(b, fit.scale);
    box->setTitle(fit.lines.front());
    const QFontMetrics fm(box->font());
    const int extra = static_cast<int>(fit.lines.size() - 1) * fm.lineSpacing();
    if (extra > 0) {
        if (!b.captionMore) {
            b.captionMore = new QLabel(box);
            b.captionMore->setTextFormat(Qt::PlainText);
            b.captionMore->setAttribute(Qt::WA_TransparentForMouseEvents); // a click is on the frame
        }
        QStringList more = fit.lines.mid(1);
        for (QString& line : more)
            line = ShownText(line);
        b.captionMore->setText(more.join('\n'));
        // Lined up with the title's own text.
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.textAlignment = box->alignment();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        int left = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box).left();
        left = std::clamp(left, 0, kTitleMargins / 2);
        b.captionMore->setGeometry(left, fm.height(), std::max(0, r.width() - 2 * left), extra);
        b.captionMore->show();
    } else if (b.captionMore) {
        b.captionMore->hide();
    }
    if (auto* framed = dynamic_cast<FrameBox*>(box)) framed->SetCaptionBelow(extra);
    if (b.control->ToolTipText().empty()) {
        // A word wider than the frame still shows whole as the frame's tip.
        bool cut = false;
        for (const QString& line : fit.lines)
            cut = cut || fm.horizontalAdvance(ShownText(line)) + kTitleMargins > r.width();
        box->setToolTip(cut ? ShownText(text).trimmed() : QString());
    }
    if (box->font() != before)
        for (auto& [ctl, o] : bindings_)
            if (o.widget->parentWidget() == box) {
                if (o.absolute)
                    Place(o);
                else
                    ApplyFont(o, 1.0);
            }
    if (extra != b.captionExtra && b.absolute) {
        b.captionExtra = extra;
        Rearrange(*b.control);
    }
}

int FormWindow::CaptionExtra(const Binding& b, int width) const {
    if (!qobject_cast<QGroupBox*>(b.widget) || b.control->Kind() != ControlKind::Frame) return 0;
    const QString text = Q(static_cast<const ui::Frame*>(b.control)->Caption());
    const CaptionFit fit = FitCaption(text, [&](double scale) { return LetterOf(b, scale); }, width);
    return static_cast<int>(fit.lines.size() - 1) * QFontMetrics(LetterOf(b, fit.scale)).lineSpacing();
}

void FormWindow::PlaceBeside(const Binding& b) {
    // A control shown, hidden or moved changes the room its neighbours' captions may take.
    QWidget* host = b.widget->parentWidget();
    for (auto& [ctl, o] : bindings_)
        if (&o != &b && o.absolute && o.widget->parentWidget() == host && CaptionWidth(*ctl, o.widget) > 0) Place(o);
}

void FormWindow::Changed(const ui::Change& ch) {
    if (detached_) return;
    if (kept_) {
        // Hidden until the next showing, which reads every control again; only a change of the control
        // tree itself is remembered.
        if (ch.prop == Prop::Structure && (!ch.control || IsContainerKind(ch.control->Kind())))
            keptStructureChanged_ = true;
        return;
    }
    if (!ch.control) {
        switch (ch.prop) {
        case Prop::Loaded:
            if (!form_->IsLoaded() && ui::KeepsDrawn(*form_)) {
                hide();
                kept_ = true;
                return;
            }
            if (!form_->IsLoaded()) {
                // The controls are back in their design state: nothing here may read them again.
                Detach();
                hide();
                deleteLater();
            }
            return;
        case Prop::Focus:
            SyncFocus();
            return;
        case Prop::Structure:
            ScheduleRebuild();
            return;
        case Prop::Visible:
            return; // the desktop shows and hides the window
        default:
            SyncForm();
            return;
        }
    }
    ui::Control* c = ch.control;
    if (c->Kind() == ControlKind::Menu) {
        if (ch.prop == Prop::Structure || !menuActions_.count(static_cast<ui::Menu*>(c))) {
            if (!syncing_) BuildMenus();
        } else {
            SyncMenu(static_cast<ui::Menu&>(*c));
            if (&c->Parent() == static_cast<ui::Container*>(form_)) {
                bool any = false;
                for (ui::Menu* m : form_->Menus())
                    any = any || m->Visible();
                menuBar()->setVisible(any);
            }
        }
        return;
    }
    if (ch.prop == Prop::Structure && IsContainerKind(c->Kind())) {
        ScheduleRebuild();
        return;
    }
    Binding* b = BindingOf(c);
    if (!b) return; // a control added at run time: drawn at the next rebuild
    bool was = syncing_;
    syncing_ = true;
    SyncCommon(*b, ch.prop);
    if (b->cells && ch.prop == Prop::Cells)
        b->cells(ch.cells);
    else if (b->sync && ch.prop != Prop::Enabled && ch.prop != Prop::Geometry)
        b->sync(ch.prop);
    if (b->absolute) {
        if (ch.prop == Prop::Caption) Place(*b);
        if (ch.prop == Prop::Visible || ch.prop == Prop::Geometry) PlaceBeside(*b);
    }
    syncing_ = was;
}

void FormWindow::ScheduleRebuild() {
    // Controls may be gone: forget their widgets now, draw again once the current gesture is over.
    const auto& live = form_->Controls();
    for (auto it = bindings_.begin(); it != bindings_.end();) {
        if (std::find(live.begin(), live.end(), it->first) == live.end()) {
            if (it->second.release) it->second.release();
            it->second.widget->hide();
            owners_.erase(it->second.widget);
            it = bindings_.erase(it);
        } else {
            ++it;
        }
    }
    if (rebuildPending_) return;
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildPending_ = false;
        if (!Off()) Build();
    });
}

void FormWindow::SyncForm() {
    bool was = syncing_;
    syncing_ = true;
    setWindowTitle(Q(form_->Caption()));
    central_->setEnabled(form_->Enabled());
    if (form_->MousePointer() == ui::vbHourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    setWindowFlag(Qt::WindowCloseButtonHint, form_->ControlBox());
    if (placed_) PlaceOnScreen();
    syncing_ = was;
}

void FormWindow::SyncFocus() {
    if (Off()) return;
    ui::Control* c = form_->ActiveControl();
    Binding* b = c ? BindingOf(c) : nullptr;
    if (!b) return;
    QWidget* w = b->widget;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) w = combo->lineEdit();
    if (QApplication::focusWidget() == w) return;
    bool was = syncing_;
    syncing_ = true;
    w->setFocus(Qt::OtherFocusReason);
    // A line box drops its selection when it loses the focus; the box's own selection stands when the
    // focus is given back to it (a box over a cell opens with its amount selected).
    if (auto* line = qobject_cast<QLineEdit*>(w); line && c->Kind() == ui::ControlKind::TextBox) {
        const auto& tb = static_cast<const ui::TextBox&>(*c);
        const int len = static_cast<int>(line->text().size());
        const int anchor = std::min(tb.SelAnchor(), len), caret = std::min(tb.SelCaret(), len);
        if (anchor != caret) line->setSelection(anchor, caret - anchor);
    }
    syncing_ = was;
}

QMargins AssumedFrame(const QMargins& frame) {
    return frame.isNull() ? QMargins(8, 32, 8, 8) : frame;
}

int TitleBarWidth(const QString& caption) {
    if (caption.isEmpty()) return 0;
    // The title's letter is the system's bold one on most desktops; the icon, the three buttons and the
    // margins take about 140 pixels beside it.
    QFont title = QApplication::font();
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + 140;
}

QRect FitWithinScreen(const QRect& inner, const QMargins& frame, const QRect& free) {
    const QMargins kept = AssumedFrame(frame);
    const QRect room = free.marginsRemoved(kept);
    QRect r(inner.topLeft(), inner.size().boundedTo(room.size()).expandedTo(QSize(1, 1)));
    r.moveLeft(std::max(room.left(), std::min(r.left(), room.right() + 1 - r.width())));
    r.moveTop(std::max(room.top(), std::min(r.top(), room.bottom() + 1 - r.height())));
    return r;
}

namespace {

// The screen a window opens on: the one of the window the person is working in, else the one under the
// pointer, else the primary screen.
QScreen* OpeningScreen(const QWidget* self) {
    if (QWidget* active = QApplication::activeWindow(); active && active != self && active->screen())
        return active->screen();
    if (QScreen* s = QGuiApplication::screenAt(QCursor::pos())) return s;
    return QGuiApplication::primaryScreen();
}

QMargins FrameOf(const QWidget& w) {
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

void FormWindow::PlaceOnScreen() {
    bool was = syncing_;
    syncing_ = true;
    placed_ = true;
    QSize want(std::max(0, Px(form_->ScaleWidth())), std::max(0, Px(form_->ScaleHeight())));
    if (menuBar()->isVisible()) want.rheight() += menuBar()->sizeHint().height();
    QSize hint = sizeHint();
    QSize size(std::max({want.width(), hint.width(), TitleBarWidth(Q(form_->Caption()))}),
               std::max(want.height(), hint.height()));
    QRect screen(0, 0, 1366, 768);
    if (QScreen* s = isVisible() && this->screen() ? this->screen() : OpeningScreen(this))
        screen = s->availableGeometry();
    const QMargins frame = AssumedFrame(FrameOf(*this));
    size = size.boundedTo(screen.marginsRemoved(frame).size());
    // Centred on its screen when it has no position of its own; a position given for another screen, or
    // for a smaller size, is moved back onto this one.
    const QPoint at = form_->Left() == 0 && form_->Top() == 0
                          ? QPoint(screen.x() + (screen.width() - size.width()) / 2,
                                   screen.y() + frame.top() +
                                       std::max(0, (screen.height() - size.height() - frame.top() - frame.bottom()) / 2))
                          : QPoint(Px(form_->Left()), Px(form_->Top())) +
                                QPoint(FrameOf(*this).left(), FrameOf(*this).top());
    SetFittedGeometry(FitWithinScreen(QRect(at, size), FrameOf(*this), screen));
    syncing_ = was;
}

void FormWindow::SetFittedGeometry(const QRect& fitted) {
    setGeometry(fitted);
    // Controls laid out to a design larger than the screen's free area hold the window at their extent:
    // the screen wins (a form that lays its controls out to its size follows it).
    if (central_ && (width() > fitted.width() || height() > fitted.height())) {
        const QSize over(std::max(0, width() - fitted.width()), std::max(0, height() - fitted.height()));
        central_->setMinimumSize((central_->minimumSize() - over).expandedTo(QSize(0, 0)));
        if (layout()) layout()->activate();
        setGeometry(fitted);
    }
}

void FormWindow::KeepOnScreen() {
    if (!isVisible() || isMaximized() || isFullScreen()) return;
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect free = s->availableGeometry();
    const QMargins frame = FrameOf(*this);
    if (free.contains(geometry().marginsAdded(AssumedFrame(frame)))) return;
    const QRect fitted = FitWithinScreen(geometry(), frame, free);
    if (fitted == geometry()) return;
    bool was = syncing_;
    syncing_ = true;
    SetFittedGeometry(fitted);
    syncing_ = was;
}

void FormWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window manager frames and places a window once it is mapped: looked at again once it has.
    QPointer<FormWindow> self = this;
    for (int delay : {0, 150, 500})
        QTimer::singleShot(delay, this, [self] {
            if (self) self->KeepOnScreen();
        });
}

void FormWindow::Gesture(ui::Control& c, const std::function<void()>& act) {
    if (Off()) return;
    try {
        act();
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
    if (Off()) return;
    // Read the control again: it may have refused the gesture or changed it (a check box's click
    // follows the model's rules, not Qt's).
    if (Binding* b = BindingOf(&c)) {
        bool was = syncing_;
        syncing_ = true;
        SyncCommon(*b, Prop::Other);
        if (b->reread)
            b->reread();
        else if (b->sync)
            b->sync(Prop::Other);
        syncing_ = was;
    }
    SyncFocus();
}

ui::Control* FormWindow::ControlOf(QObject* o) const {
    for (; o && o != this; o = o->parent()) {
        auto it = owners_.find(o);
        if (it != owners_.end()) return it->second;
    }
    return nullptr;
}

bool FormWindow::HandleKey(ui::Control* c, QKeyEvent* e) {
    Qt::KeyboardModifiers mods = e->modifiers();
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier)) return false; // access keys: Qt's
    int code = VbKeyCode(e->key());
    int shift = VbShift(mods);
    if (e->key() == Qt::Key_Backtab) shift |= ui::vbShiftMask;
    int ascii = 0;
    QString text = e->text();
    if (!(mods & Qt::ControlModifier)) {
        if (code == ui::vbKeyReturn || code == ui::vbKeyBack || code == ui::vbKeyEscape)
            ascii = code;
        else if (!text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127)
            ascii = static_cast<int>(text.toUcs4().value(0));
    }
    if (code == 0 && ascii == 0) return false;

    Binding* b = c ? BindingOf(c) : nullptr;
    bool modelOnly = !b || b->modelKeys;
    bool formKey = code == ui::vbKeyTab || code == ui::vbKeyEscape ||
                   (code >= ui::vbKeyF1 && code <= ui::vbKeyF12) ||
                   (code == ui::vbKeyReturn && !(c && c->Kind() == ControlKind::RichTextBox));
    if (c && c->Kind() == ControlKind::DatePicker && (code == ui::vbKeyUp || code == ui::vbKeyDown))
        formKey = true; // the picker steps its own value
    if (c && c->Kind() == ControlKind::DatePicker && static_cast<ui::DatePicker*>(c)->TakesTypedDate() &&
        ((ascii >= '0' && ascii <= '9') || ascii == '/' || ascii == '-' || ascii == ui::vbKeyBack))
        formKey = true; // the picker reads the typed date itself, whole: Qt's field editing would half-set it
    bool clipboard = (mods & Qt::ControlModifier) && b &&
                     (qobject_cast<QLineEdit*>(b->widget) || qobject_cast<QPlainTextEdit*>(b->widget)) &&
                     (code == 'C' || code == 'V' || code == 'X' || code == 'A' || code == 'Z');

    try {
        if (c && c->CanFocus() && form_->ActiveControl() != c) form_->MoveFocus(c);
        if (c && c->Kind() == ControlKind::TextBox && b) {
            // The model edits at its own selection: hand it the one the person sees.
            auto& tb = static_cast<ui::TextBox&>(*c);
            bool was = syncing_;
            syncing_ = true;
            if (auto* le = qobject_cast<QLineEdit*>(b->widget)) {
                auto [anchor, caret] = LineSelection(le);
                tb.Select(anchor, caret);
            } else if (auto* pe = qobject_cast<QPlainTextEdit*>(b->widget)) {
                QTextCursor cur = pe->textCursor();
                tb.Select(TextPosition(tb.Text(), cur.anchor()), TextPosition(tb.Text(), cur.position()));
            }
            syncing_ = was;
        }
        form_->PressKey(code, shift, ascii);
    } catch (const std::exception& ex) {
        ReportFailure(ex);
    }
    if (Off()) return true;
    if (c && b && BindingOf(c)) {
        bool was = syncing_;
        syncing_ = true;
        if (b->reread)
            b->reread();
        else if (b->sync)
            b->sync(Prop::Other);
        syncing_ = was;
    }
    SyncFocus();
    if (clipboard) return false;
    return modelOnly || formKey;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (Off()) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != this || qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w)) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        // A key a child did not take travels on to its parents: it has been handled already.
        QWidget* fw = QApplication::focusWidget();
        if (fw && fw != w && w->isAncestorOf(fw)) return false;
        if (event == lastKey_ && lastKeyWidget_ && w != lastKeyWidget_ && w->isAncestorOf(lastKeyWidget_))
            return false;
        lastKey_ = event;
        lastKeyWidget_ = w;
        return HandleKey(ControlOf(watched), ke);
    }
    case QEvent::Shortcut: {
        // An access key that two controls of the window share (a tab button and its tab) would reach them
        // in turn; for a button Qt would then only move the focus to it, and what the person typed next
        // would go to the button. The key presses the button, as an access key does, every time: the tab's
        // turn would do nothing for the tab already shown (the key pressed twice, or again once a window
        // the list opened is closed), and leave the person where the key was meant to take them from.
        auto* se = static_cast<QShortcutEvent*>(event);
        if (!se->isAmbiguous()) return false;
        auto* b = qobject_cast<QAbstractButton*>(watched);
        if (!b && qobject_cast<QTabBar*>(watched))
            for (QAbstractButton* other : findChildren<QAbstractButton*>())
                if (other->isVisible() && other->isEnabled() && ControlOf(other) &&
                    QKeySequence::mnemonic(other->text()) == se->key())
                    b = other;
        if (!b || !ControlOf(b)) return false;
        if (b->focusPolicy() != Qt::NoFocus) {
            const int shown = ui::desktop().WindowsShown();
            b->setFocus(Qt::ShortcutFocusReason);
            // Refused, or the rule of the box left raised a window: the key went there, it clicks nothing.
            if (form_->ActiveControl() != ControlOf(b) || ui::desktop().WindowsShown() != shown) return true;
        }
        b->animateClick();
        return true;
    }
    case QEvent::FocusIn: {
        if (syncing_) return false;
        if (auto* w = qobject_cast<QWidget*>(watched); !w || w->window() != this) return false;
        auto* fe = static_cast<QFocusEvent*>(event);
        ui::Control* c = ControlOf(watched);
        if (!c || !c->CanFocus() || form_->ActiveControl() == c) return false;
        if (fe->reason() == Qt::MouseFocusReason || fe->reason() == Qt::ShortcutFocusReason) {
            try {
                // A button's press clicks nothing when the focus stays where Validate kept it, or when the
                // rule of the box it left raised a window (a picker, a message): that window took the press.
                const ControlKind k = c->Kind();
                const bool pressable = fe->reason() == Qt::MouseFocusReason &&
                                       (k == ControlKind::CommandButton || k == ControlKind::CheckBox ||
                                        k == ControlKind::OptionButton);
                if (!(pressable ? form_->FocusForPress(c) : form_->MoveFocus(c))) {
                    if (fe->reason() == Qt::MouseFocusReason) refusedPress_ = qobject_cast<QWidget*>(watched);
                    QTimer::singleShot(0, this, [this] { SyncFocus(); });
                }
            } catch (const std::exception& e) {
                ReportFailure(e);
            }
        } else {
            // Qt chose a widget on its own (window activation): the model's focus stands.
            QTimer::singleShot(0, this, [this] { SyncFocus(); });
        }
        return false;
    }
    case QEvent::MouseButtonPress: {
        // Qt gives the focus before it delivers the press: the press follows a refused focus move.
        auto* w = qobject_cast<QWidget*>(watched);
        if (!refusedPress_ || !w || w->window() != this) return false;
        const bool refused = w == refusedPress_ || refusedPress_->isAncestorOf(w);
        refusedPress_ = nullptr;
        return refused;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (auto* w = qobject_cast<QWidget*>(watched); !w || w->window() != this) return false;
        ui::Control* c = ControlOf(watched);
        if (!c) return false;
        ControlKind k = c->Kind();
        int button = me->button() == Qt::RightButton    ? ui::vbRightButton
                     : me->button() == Qt::MiddleButton ? ui::vbMiddleButton
                                                        : ui::vbLeftButton;
        float x = static_cast<float>(Twips(static_cast<int>(me->position().x())));
        float y = static_cast<float>(Twips(static_cast<int>(me->position().y())));
        if (k == ControlKind::ListGrid || k == ControlKind::EditGrid) {
            if (button != ui::vbRightButton) return false;
            auto* table = qobject_cast<QTableView*>(BindingOf(c)->widget);
            QModelIndex idx = table->indexAt(
                table->viewport()->mapFrom(static_cast<QWidget*>(watched), me->position().toPoint()));
            if (!idx.isValid()) return false;
            QTimer::singleShot(0, this, [this, c, idx] {
                if (Off() || !BindingOf(c)) return;
                if (c->Kind() == ControlKind::ListGrid) {
                    auto& g = static_cast<ui::ListGrid&>(*c);
                    int off = HeaderRows(g.FixedRows());
                    Gesture(g, [&] { g.UserClickCell(idx.row() + off, idx.column(), ui::vbRightButton); });
                } else {
                    auto& g = static_cast<ui::EditGrid&>(*c);
                    int off = HeaderRows(g.FixedRows());
                    Gesture(g, [&] { g.UserClickCell(idx.row() + off, idx.column(), ui::vbRightButton); });
                }
            });
            return true;
        }
        bool clickable = k == ControlKind::Label || k == ControlKind::Image || k == ControlKind::PictureBox ||
                         k == ControlKind::Frame;
        if (clickable || button == ui::vbRightButton) {
            // After the press is over: a handler may open a pop-up menu or a window.
            QTimer::singleShot(0, this, [this, c, button, x, y] {
                if (Off() || !BindingOf(c)) return;
                Gesture(*c, [&] { c->UserMouse(button, 0, x, y); });
            });
        }
        return false;
    }
    case QEvent::Resize: {
        // A grid's table shows a new width: its columns spread over it again.
        auto* table = qobject_cast<QTableView*>(watched);
        if (!table) {
            auto* vp = qobject_cast<QWidget*>(watched);
            table = vp ? qobject_cast<QTableView*>(vp->parentWidget()) : nullptr;
            if (table && table->viewport() != vp) table = nullptr;
        }
        ui::Control* c = table ? ControlOf(table) : nullptr;
        if (c && (c->Kind() == ControlKind::ListGrid || c->Kind() == ControlKind::EditGrid))
            FitColumns(static_cast<ui::GridCore&>(*c), table);
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        ui::Control* c = ControlOf(watched);
        if (c && (c->Kind() == ControlKind::Label || c->Kind() == ControlKind::Image))
            Gesture(*c, [&] { c->UserDblClick(); });
        // A double-click on a cell opens the box over it with its first click; the second lands in the box.
        // There it takes the whole amount, as the opening did, rather than the word under the mouse ("00" of
        // "0.00"), so what the clerk types replaces the amount.
        auto* line = qobject_cast<QLineEdit*>(watched);
        if (!line || !c || c->Kind() != ControlKind::TextBox) return false;
        auto& tb = static_cast<ui::TextBox&>(*c);
        if (!tb.CellEditorOf()) return false;
        line->selectAll();
        tb.SelectAll();
        return true;
    }
    default:
        return false;
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (Off()) return;
    // The close box asks the window (QueryUnload); it unloads itself when it agrees.
    QTimer::singleShot(0, this, [this] {
        if (Off()) return;
        try {
            form_->UserClose();
        } catch (const std::exception& e) {
            ReportFailure(e);
        }
    });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (Off() || syncing_ || !isVisible()) return;
    QRect outer = frameGeometry();
    int w = Twips(outer.width()), h = Twips(outer.height());
    if (w == form_->Width() && h == form_->Height()) return;
    bool was = syncing_;
    syncing_ = true;
    try {
        form_->UserResize(w, h);
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
    syncing_ = was;
}

QWidget* FormWindow::WidgetFor(const ui::Control& c) const {
    auto it = bindings_.find(&c);
    return it == bindings_.end() ? nullptr : it->second.widget;
}

QAction* FormWindow::ActionFor(const ui::Menu& m) const {
    auto it = menuActions_.find(&m);
    return it == menuActions_.end() ? nullptr : it->second;
}

QAction* FormWindow::ToolbarAction(const ui::Toolbar& bar, int button) const {
    auto it = toolbarActions_.find(&bar);
    if (it == toolbarActions_.end() || button < 1 || button > static_cast<int>(it->second.size()))
        return nullptr;
    return it->second[button - 1];
}

QWidget* FormWindow::PageWidget(const ui::TabControl& tab, int page) const {
    auto it = pages_.find(&tab);
    if (it == pages_.end() || page < 0 || page >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[page];
}

} // namespace qtui
