#include "platform/qt/QtDesktop.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "platform/qt/FormWindow.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeptDrawing.h"

namespace qtui {

// Watches the person's input: counts the gestures (a key or a mouse button pressed), so that a window that
// closes in the gesture that printed is told from one the person closed after the print; and holds the one
// Esc that follows a window closed by its own print: that Esc reaches nothing. Any other key or a click
// first, or the time running out, ends the hold.
class QtDesktop::InputWatch : public QObject {
public:
    explicit InputWatch(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
    ~InputWatch() override { qApp->removeEventFilter(this); }
    std::uint64_t Gestures() const { return gestures_; }
    void HoldNextEsc() { holdUntil_ = clock_.elapsed() + EscAfterPrintMs; }
    bool HoldsNextEsc() const { return holdUntil_ >= 0 && clock_.elapsed() <= holdUntil_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            ++gestures_;
            holdUntil_ = -1;
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const bool esc = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
        const bool held = esc && HoldsNextEsc();
        if (type == QEvent::ShortcutOverride && held) {
            event->accept(); // no shortcut takes it: the key press that follows is held here
            return true;
        }
        // A key reaches each widget up to the window in turn, as a shortcut override and as a press (a window
        // may act on either), and is counted at each: the count only has to move between the print and a
        // later gesture. Shift, Ctrl and the like alone end no hold.
        ++gestures_;
        if (type == QEvent::KeyPress && !(key->key() >= Qt::Key_Shift && key->key() <= Qt::Key_ScrollLock))
            holdUntil_ = -1;
        return type == QEvent::KeyPress && held;
    }

private:
    const QElapsedTimer& clock_;
    std::uint64_t gestures_ = 0;
    std::int64_t holdUntil_ = -1;
};

QtDesktop::QtDesktop() : scope_(*this) {
    clock_.start();
    input_ = std::make_unique<InputWatch>(clock_);
    heartbeat_ = std::make_unique<QTimer>();
    QObject::connect(heartbeat_.get(), &QTimer::timeout, [this] { Beat(); });
    heartbeat_->start(HeartbeatMs);
    ui::OnReleaseKeptDrawings([this] { ReleaseKeptDrawings(); });
}

QtDesktop::~QtDesktop() {
    ui::OnReleaseKeptDrawings(nullptr);
    input_.reset();
    heartbeat_->stop();
    for (auto& [form, w] : windows_)
        if (w) {
            w->Detach();
            delete w.data();
        }
    windows_.clear();
    if (busy_) QApplication::restoreOverrideCursor();
}

void QtDesktop::Beat() {
    std::int64_t now = clock_.elapsed();
    std::int64_t delta = now - lastBeat_;
    lastBeat_ = now;
    if (delta <= 0) return;
    try {
        ui::Timers::Advance(delta);
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

FormWindow* QtDesktop::WindowOf(const ui::Form& form) const {
    auto it = windows_.find(&form);
    if (it == windows_.end() || !it->second || it->second->Detached() || it->second->Kept()) return nullptr;
    return it->second.data();
}

FormWindow& QtDesktop::Window(ui::Form& form) {
    if (FormWindow* w = WindowOf(form)) return *w;
    auto it = windows_.find(&form);
    if (it != windows_.end() && it->second && !it->second->Detached() && it->second->Kept()) {
        // Drawn at an earlier opening and kept hidden: read from the controls again.
        it->second->Redraw();
        return *it->second;
    }
    auto* w = new FormWindow(form);
    windows_[&form] = w;
    return *w;
}

void QtDesktop::ReleaseKeptDrawings() {
    std::vector<ui::Form*> kept;
    for (auto& [form, w] : windows_)
        if (w && w->Kept()) kept.push_back(const_cast<ui::Form*>(form));
    for (ui::Form* form : kept)
        Drop(*form);
}

void QtDesktop::Drop(ui::Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    if (FormWindow* w = it->second) {
        w->Detach();
        w->hide();
        w->deleteLater();
    }
    windows_.erase(it);
}

void QtDesktop::ShowModeless(ui::Form& form) {
    FormWindow& w = Window(form);
    w.setWindowModality(Qt::NonModal);
    w.PlaceOnScreen();
    w.show();
    w.raise();
    w.activateWindow();
}

void QtDesktop::RunModal(ui::Form& form) {
    // The window the person was working in gets the keyboard back when this one closes: without a window
    // manager nobody else gives it back, and the keys typed next would reach no window.
    QPointer<QWidget> opener = QApplication::activeWindow();
    QPointer<FormWindow> w = &Window(form);
    w->setWindowModality(Qt::ApplicationModal);
    w->PlaceOnScreen();
    w->show();
    w->raise();
    w->activateWindow();
    QEventLoop loop;
    auto open = [&form] { return form.IsLoaded() && form.Visible(); };
    const std::uint64_t printsBefore = prints_;
    bool closedByPrint = false;
    int id = form.Observe([&](const ui::Change& ch) {
        if (!ch.control && (ch.prop == ui::Prop::Visible || ch.prop == ui::Prop::Loaded) && !open()) {
            // Closed in the very gesture that printed, not by one of the person's after it.
            closedByPrint = prints_ > printsBefore && printedInGesture_ == input_->Gestures();
            loop.quit();
        }
    });
    watchers_[&form] = id;
    if (ModalHook) {
        auto hook = ModalHook;
        QTimer::singleShot(0, &loop, [hook, &form] {
            try {
                hook(form);
            } catch (const std::exception& e) {
                ReportFailure(e);
            }
        });
    }
    if (open()) loop.exec();
    if (watchers_.erase(&form)) form.Unobserve(id);
    if (w && !w->Detached()) w->setWindowModality(Qt::NonModal);
    if (opener && opener != w && opener->isVisible()) opener->activateWindow();
    if (closedByPrint) input_->HoldNextEsc();
}

void QtDesktop::NotePrinted() {
    ++prints_;
    printedInGesture_ = input_->Gestures();
}

bool QtDesktop::HoldsNextEsc() const {
    return input_->HoldsNextEsc();
}

void QtDesktop::WindowClosed(ui::Form& form) {
    if (FormWindow* w = WindowOf(form)) w->hide();
}

void QtDesktop::WindowForgotten(ui::Form& form) {
    // The form object is going away: its observers go with it.
    watchers_.erase(&form);
    Drop(form);
}

int QtDesktop::ShowMessage(const std::string& text, int style, const std::string& title) {
    QString body = Q(text);
    body.replace("\r\n", "\n");
    QWidget* parent = nullptr;
    if (ui::Form* f = ActiveForm()) parent = WindowOf(*f);
    QMessageBox box(parent);
    box.setWindowTitle(Q(title));
    box.setText(body);
    switch (style & 0x70) {
    case ui::vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case ui::vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case ui::vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case ui::vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
    }
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    switch (style & 0x7) {
    case ui::vbOKCancel:
        buttons = {{QMessageBox::Ok, ui::vbOK}, {QMessageBox::Cancel, ui::vbCancel}};
        break;
    case ui::vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, ui::vbAbort},
                   {QMessageBox::Retry, ui::vbRetry},
                   {QMessageBox::Ignore, ui::vbIgnore}};
        break;
    case ui::vbYesNoCancel:
        buttons = {
            {QMessageBox::Yes, ui::vbYes}, {QMessageBox::No, ui::vbNo}, {QMessageBox::Cancel, ui::vbCancel}};
        break;
    case ui::vbYesNo:
        buttons = {{QMessageBox::Yes, ui::vbYes}, {QMessageBox::No, ui::vbNo}};
        break;
    case ui::vbRetryCancel:
        buttons = {{QMessageBox::Retry, ui::vbRetry}, {QMessageBox::Cancel, ui::vbCancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, ui::vbOK}};
    }
    QMessageBox::StandardButtons set;
    for (auto& [b, _] : buttons)
        set |= b;
    box.setStandardButtons(set);
    std::size_t def = static_cast<std::size_t>((style >> 8) & 0x3);
    if (def >= buttons.size()) def = 0;
    box.setDefaultButton(buttons[def].first);
    // Esc answers the last button (No, Cancel) or OK when it is the only one.
    box.setEscapeButton(buttons.back().first);

    QAbstractButton* pressed = nullptr;
    if (MessageHook) {
        pressed = MessageHook(box);
        if (!pressed) pressed = box.escapeButton();
    } else {
        box.exec();
        pressed = box.clickedButton();
        if (!pressed) pressed = box.escapeButton();
    }
    QMessageBox::StandardButton sb = box.standardButton(pressed);
    for (auto& [b, answer] : buttons)
        if (b == sb) return answer;
    return buttons.back().second;
}

std::string QtDesktop::InputBox(const std::string& prompt, const std::string& title, const std::string& def) {
    if (InputHook) return InputHook(Q(prompt), Q(title)).value_or(std::string());
    bool ok = false;
    QString answer = QInputDialog::getText(nullptr, Q(title), Q(prompt), QLineEdit::Normal, Q(def), &ok);
    return ok ? S(answer) : std::string();
}

QString QtFilter(const std::string& filter) {
    QStringList parts = Q(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(';', ' ');
        if (description.contains('(' + patterns + ')') ||
            description.contains('(' + parts[i + 1].trimmed() + ')'))
            out << description;
        else
            out << description + " (" + patterns + ")";
    }
    if (parts.size() % 2 == 1 && !parts.back().trimmed().isEmpty() && out.isEmpty())
        out << parts.back().trimmed();
    return out.join(";;");
}

std::optional<std::string> QtDesktop::FileDialog(const ui::FileDialogRequest& request) {
    QString filter = QtFilter(request.filter);
    if (FileHook) return FileHook(request, filter);
    QString start = Q(request.fileName);
    if (!request.initDir.empty() && !start.contains('/')) start = Q(request.initDir) + "/" + start;
    QFileDialog dialog(nullptr, Q(request.title), start, filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultExt.empty()) dialog.setDefaultSuffix(Q(request.defaultExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return S(dialog.selectedFiles().front());
}

QPrinter& QtDesktop::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

bool QtDesktop::PrinterSetup() {
    return PrintDialog(Printer());
}

bool QtDesktop::PrintDialog(QPrinter& printer) {
    if (PrinterHook) return PrinterHook(printer);
    QWidget* parent = nullptr;
    if (ui::Form* f = ActiveForm()) parent = WindowOf(*f);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

ui::Menu* QtDesktop::PopupMenu(ui::Form& form, ui::Menu& menu) {
    std::map<QAction*, ui::Menu*> items;
    std::unique_ptr<QMenu> popup(FormWindow::BuildPopup(menu, items, WindowOf(form)));
    QAction* chosen = PopupHook ? PopupHook(*popup) : popup->exec(QCursor::pos());
    auto it = items.find(chosen);
    if (it == items.end()) return nullptr;
    // A disabled item cannot be chosen.
    return it->second->Enabled() ? it->second : nullptr;
}

void QtDesktop::Shell(const std::string& command) {
    QStringList args = QProcess::splitCommand(Q(command));
    if (args.isEmpty()) return;
    QString program = args.takeFirst();
    if (QProcess::startDetached(program, args)) return;
    if (QProcess::startDetached(program.toLower(), args)) return;
    // The calculator the windows start by its old name.
    if (program.compare("calc", Qt::CaseInsensitive) == 0)
        for (const char* calc : {"gnome-calculator", "kcalc", "galculator", "xcalc"})
            if (QProcess::startDetached(calc, {})) return;
}

void QtDesktop::DoEvents() {
    // A window shown a moment ago is painted only once the window system has exposed it; long work after
    // it (the start-up under the splash) would leave it an empty frame. Wait for that briefly.
    auto waiting = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle() && !w->windowHandle()->isExposed()) return true;
        return false;
    };
    QElapsedTimer waited;
    waited.start();
    while (waiting() && waited.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    // Paint what changed now rather than at the next turn of the event loop, which long work delays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void QtDesktop::PaintNow(const ui::Control& control) {
    FormWindow* window = WindowOf(control.OwnerForm());
    QWidget* w = window ? window->WidgetFor(control) : nullptr;
    if (!w || !w->isVisible()) return;
    // A view lays its items out at the next turn of the event loop; laid out now, it paints what it holds.
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) view->doItemsLayout();
    w->repaint();
}

void QtDesktop::MousePointer(int v) {
    ui::Desktop::MousePointer(v);
    if (v == ui::vbHourglass && !busy_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_ = true;
    } else if (v != ui::vbHourglass && busy_) {
        QApplication::restoreOverrideCursor();
        busy_ = false;
    }
}

void QtDesktop::StatusChanged() {
    // The text is in its label already; paint it now, since the work it announces keeps the event loop
    // from turning until it ends. Only paint requests are delivered: no gesture of the person runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

int QtDesktop::ScreenWidth() const {
    if (QScreen* s = QGuiApplication::primaryScreen()) return Twips(s->availableGeometry().width());
    return ui::Desktop::ScreenWidth();
}

int QtDesktop::ScreenHeight() const {
    if (QScreen* s = QGuiApplication::primaryScreen()) return Twips(s->availableGeometry().height());
    return ui::Desktop::ScreenHeight();
}

bool AnyWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

void ReportFailure(const std::exception& e) {
    try {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
    } catch (...) {
        // Nothing more can be done from inside the event loop.
    }
}

} // namespace qtui
