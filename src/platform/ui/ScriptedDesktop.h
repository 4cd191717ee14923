#pragma once
// The desktop of tests: a test says what the person will do, then runs the window code.
//
//   ui::ScriptedDesktop desk;                       // installs itself for its lifetime
//   desk.ExpectMsgBox("Save this entry?", ui::vbYes, "MESSAGE");
//   desk.OnModal("frmPicker", [](ui::Form& f) { ...set fields, click... ; f.Unload(); });
//   frm.cmdSave.UserClick();
//   EXPECT_TRUE(desk.Done());                       // every expectation was used
//
// A message box, modal window, file dialog, printer dialog or pop-up menu that the test did not expect
// is a failure: it is recorded (Failures()) and thrown as ui::ScriptError, whose text names the message
// and title or the window and its caption. A modal window that its script leaves open is a failure too.
// Expectations are used in the order given (message boxes in one queue; modal windows per window name).
// Any of these shown while a database transaction is open is a failure as well, expected or not: a person
// who leaves it on screen would keep the write lock from every other workstation.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"

namespace ui {

class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedDesktop : public Desktop {
public:
    ScriptedDesktop();
    ~ScriptedDesktop() override;

    struct MsgBoxCall {
        std::string text;
        int style;
        std::string title; // as shown (the program's title when none was given)
    };

    // The next message box must show `text` (and `title` when given, and `style` when given); the person
    // answers `answer`.
    ScriptedDesktop& ExpectMsgBox(std::string text, int answer = vbOK, std::optional<std::string> title = {},
                                  std::optional<int> style = {});
    // The next modal showing of the window named `formName` runs `act` (which acts in it and closes it).
    ScriptedDesktop& OnModal(std::string formName, std::function<void(Form&)> act);
    template <class F> ScriptedDesktop& OnModal(std::string formName, std::function<void(F&)> act) {
        return OnModal(std::move(formName), [act](Form& f) { act(dynamic_cast<F&>(f)); });
    }
    // The next file dialog answers `chosen` (nothing: the person cancels).
    ScriptedDesktop& ExpectFileDialog(std::optional<std::string> chosen);
    ScriptedDesktop& ExpectPrinterSetup(bool confirm = true);
    // The next pop-up of menu `menuName` chooses the item named `itemName` (empty: dismissed).
    ScriptedDesktop& ExpectPopup(std::string menuName, std::string itemName, int itemIndex = -1);
    ScriptedDesktop& ExpectInputBox(std::string answer);

    // Lets dialogs shown inside a database transaction through: only for a save known still to ask inside
    // its transaction, until it is mended.
    ScriptedDesktop& AllowDialogsInsideTransactions() {
        allowInsideTransactions_ = true;
        return *this;
    }

    // Lets time pass for the timers (ticks run in order, also under modal windows).
    void AdvanceTime(int ms);

    // What happened.
    const std::vector<MsgBoxCall>& MessageBoxes() const { return messages_; }
    const std::vector<std::string>& ModalShown() const { return modalShown_; }
    const std::vector<std::string>& ModelessShown() const { return modelessShown_; }
    const std::vector<std::string>& ShellCommands() const { return shell_; }
    const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
    const std::vector<std::string>& Failures() const { return failures_; }
    // True when every expectation was used and nothing failed.
    bool Done() const;
    // The expectations not used yet, one per line ("" when none).
    std::string Pending() const;

    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    bool PrinterSetup() override;
    Menu* PopupMenu(Form& form, Menu& menu) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& def) override;
    void Shell(const std::string& command) override { shell_.push_back(command); }

protected:
    void RunModal(Form& form) override;
    void ShowModeless(Form& form) override { modelessShown_.push_back(form.Name()); }
    int ShowMessage(const std::string& text, int style, const std::string& title) override;

private:
    [[noreturn]] void Fail(const std::string& what);
    struct ExpectedMsg {
        std::string text;
        int answer;
        std::optional<std::string> title;
        std::optional<int> style;
    };
    struct ExpectedPopup {
        std::string menu, item;
        int index;
    };
    std::deque<ExpectedMsg> expectedMsgs_;
    std::map<std::string, std::deque<std::function<void(Form&)>>> modalScripts_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<bool> printerAnswers_;
    std::deque<ExpectedPopup> popups_;
    std::deque<std::string> inputAnswers_;
    std::vector<MsgBoxCall> messages_;
    std::vector<std::string> modalShown_, modelessShown_, shell_, failures_;
    std::vector<FileDialogRequest> fileDialogs_;
    bool allowInsideTransactions_ = false;
    DesktopScope scope_;
};

} // namespace ui
