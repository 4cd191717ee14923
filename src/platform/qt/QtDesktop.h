#pragma once
// The desktop of the real program: windows drawn with Qt (FormWindow), modal windows in a nested event
// loop, message boxes, file, input and printer dialogs, the busy pointer, pop-up menus, and the clock of
// the windows' timers (a heartbeat that keeps ticking under modal windows and message boxes).
//
// Tests answer the dialogs through the hooks below instead of a person: each hook receives the dialog
// as it would be shown and picks the answer.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include "platform/qt/FormWindow.h"
#include "platform/ui/Desktop.h"

class QAbstractButton;
class QAction;
class QMenu;
class QMessageBox;
class QPrinter;
class QTimer;

namespace qtui {

class QtDesktop : public ui::Desktop {
public:
    // Installs itself as the desktop for its lifetime; QApplication must exist.
    QtDesktop();
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& def) override;
    std::optional<std::string> FileDialog(const ui::FileDialogRequest& request) override;
    bool PrinterSetup() override;
    ui::Menu* PopupMenu(ui::Form& form, ui::Menu& menu) override;
    void Shell(const std::string& command) override;
    void DoEvents() override;
    bool DrawsOnScreen() const override { return true; }
    void PaintNow(const ui::Control& control) override;
    void MousePointer(int v) override;
    // Drops the drawings kept of windows that are not open (ui::ReleaseKeptDrawings reaches it).
    void ReleaseKeptDrawings();

protected:
    void StatusChanged() override;

public:
    using ui::Desktop::MousePointer;
    int ScreenWidth() const override;
    int ScreenHeight() const override;

    // The window drawn for a form (nullptr when it is not shown, nor kept drawn for its next showing).
    FormWindow* WindowOf(const ui::Form& form) const;
    // The printer chosen in the printer set-up (later printing goes there).
    QPrinter& Printer();
    // Qt's print dialog over the active window for `printer` (the machine's printers and "Print to File
    // (PDF)"); true when the person confirmed. PrinterHook answers in its place when set.
    bool PrintDialog(QPrinter& printer);

    // Test hooks. MessageHook gets the box built as it would be shown and answers the button to press.
    std::function<QAbstractButton*(QMessageBox&)> MessageHook;
    // FileHook gets the request and the filter in Qt's form; nothing means cancel.
    std::function<std::optional<std::string>(const ui::FileDialogRequest&, const QString& filter)> FileHook;
    // PrinterHook answers the printer set-up and the print dialog: it may change the printer's settings.
    std::function<bool(QPrinter&)> PrinterHook;
    // PopupHook gets the pop-up menu and answers the action chosen (nullptr: dismissed).
    std::function<QAction*(QMenu&)> PopupHook;
    std::function<std::optional<std::string>(const QString& prompt, const QString& title)> InputHook;
    // Runs when a modal window has been shown and its loop is about to run (tests act in it here).
    std::function<void(ui::Form&)> ModalHook;

    // The heartbeat's period in milliseconds.
    static constexpr int HeartbeatMs = 20;

    // A report went to the printer or into a PDF (PrintOnDesktop). A modal window that closes itself right
    // after it printed (a preview's Print prints, then closes the preview) leaves the clerk's next Esc to
    // reach nothing: pressed to leave a preview no longer there, it would close the window below, which
    // may unload without a question.
    void NotePrinted();
    // For how long after such a close the clerk's next Esc reaches nothing (any other key or a click
    // before it ends the hold).
    static constexpr int EscAfterPrintMs = 5000;
    // An Esc now would reach nothing (for tests).
    bool HoldsNextEsc() const;

protected:
    void RunModal(ui::Form& form) override;
    void ShowModeless(ui::Form& form) override;
    void WindowClosed(ui::Form& form) override;
    void WindowForgotten(ui::Form& form) override;
    int ShowMessage(const std::string& text, int style, const std::string& title) override;

private:
    FormWindow& Window(ui::Form& form);
    void Drop(ui::Form& form);
    void Beat();

    std::map<const ui::Form*, QPointer<FormWindow>> windows_;
    std::map<const ui::Form*, int> watchers_;
    std::unique_ptr<QTimer> heartbeat_;
    QElapsedTimer clock_;
    std::int64_t lastBeat_ = 0;
    bool busy_ = false;
    std::unique_ptr<QPrinter> printer_;
    class InputWatch;
    std::unique_ptr<InputWatch> input_;
    std::uint64_t prints_ = 0;
    std::uint64_t printedInGesture_ = 0;
    ui::DesktopScope scope_;
};

// "Microsoft Excel (*.xls)|*.xls|Rich Text (*.rtf)|*.rtf" in Qt's form: "Microsoft Excel (*.xls);;Rich
// Text (*.rtf)". A description without its pattern gets it added.
QString QtFilter(const std::string& filter);

// A top-level window (a form's, or a dialog over one) is on the screen.
bool AnyWindowShown();

// Shows a failure of the program's code to the person ("ERROR : ...") instead of letting it escape into
// Qt's event loop.
void ReportFailure(const std::exception& e);

} // namespace qtui
