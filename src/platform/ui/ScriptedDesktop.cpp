/*
 * Plays the person at the screen: the Expect calls and OnModal fill queues, and each dialog the
 * window code opens takes the front entry and returns its answer or runs its script. Calls that
 * fit no entry end in Fail, which both records and throws. Done then combines two questions,
 * whether anything failed and whether anything is left in the queues, so a test should ask it
 * last.
 */
#include "platform/ui/ScriptedDesktop.h"

#include "platform/runtime/Transactions.h"
#include "platform/ui/Controls.h"

namespace ui {

namespace {
std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// A dialog shown while a database transaction is open is a failure, expected or not: a person who leaves
// it on screen keeps the write lock from every other workstation's saves.
std::string InsideTransaction(const std::string& shown) {
    return "The " + shown +
           " was shown while a database transaction was open (every other workstation's save waits on it)";
}

// The low three bits of a style pick the button set and the higher bits are ignored here. Style
// 36, for example, gives 36 & 7 = 4, the yes/no set, so only vbYes and vbNo pass. A set outside
// the six cases offers no answer at all.
bool AnswerOffered(int style, int answer) {
    switch (style & 7) {
    case vbOKOnly:
        return answer == vbOK;
    case vbOKCancel:
        return answer == vbOK || answer == vbCancel;
    case vbAbortRetryIgnore:
        return answer == vbAbort || answer == vbRetry || answer == vbIgnore;
    case vbYesNoCancel:
        return answer == vbYes || answer == vbNo || answer == vbCancel;
    case vbYesNo:
        return answer == vbYes || answer == vbNo;
    case vbRetryCancel:
        return answer == vbRetry || answer == vbCancel;
    default:
        return false;
    }
}
} // namespace

// scope_ is the last member declared, so it is built after the queues and logs and destroyed
// before them.
ScriptedDesktop::ScriptedDesktop() : scope_(*this) {
    Timers::Reset();
}
ScriptedDesktop::~ScriptedDesktop() = default;

// Recording comes before the throw because window code may catch std::exception and carry on; the
// entry in failures_ still makes Done() false. Since this never returns, callers can read front()
// straight after their empty check.
void ScriptedDesktop::Fail(const std::string& what) {
    failures_.push_back(what);
    throw ScriptError(what);
}

ScriptedDesktop& ScriptedDesktop::ExpectMsgBox(std::string text, int answer, std::optional<std::string> title,
                                               std::optional<int> style) {
    expectedMsgs_.push_back({std::move(text), answer, std::move(title), style});
    return *this;
}

ScriptedDesktop& ScriptedDesktop::OnModal(std::string formName, std::function<void(Form&)> act) {
    modalScripts_[std::move(formName)].push_back(std::move(act));
    return *this;
}

ScriptedDesktop& ScriptedDesktop::ExpectFileDialog(std::optional<std::string> chosen) {
    fileAnswers_.push_back(std::move(chosen));
    return *this;
}

ScriptedDesktop& ScriptedDesktop::ExpectPrinterSetup(bool confirm) {
    printerAnswers_.push_back(confirm);
    return *this;
}

ScriptedDesktop& ScriptedDesktop::ExpectPopup(std::string menuName, std::string itemName, int itemIndex) {
    popups_.push_back({std::move(menuName), std::move(itemName), itemIndex});
    return *this;
}

ScriptedDesktop& ScriptedDesktop::ExpectInputBox(std::string answer) {
    inputAnswers_.push_back(std::move(answer));
    return *this;
}

void ScriptedDesktop::AdvanceTime(int ms) {
    Timers::Advance(ms);
}

// The call is logged before any check, so MessageBoxes() also lists boxes that failed. The
// transaction check precedes the queue, so an expected box that fails there stays in Pending(),
// while one with the wrong text, title or style has already been used up.
int ScriptedDesktop::ShowMessage(const std::string& text, int style, const std::string& title) {
    messages_.push_back({text, style, title});
    std::string shown = "message box " + Quoted(text) + " (title " + Quoted(title) + ")";
    if (!allowInsideTransactions_ && rt::TransactionOpen()) Fail(InsideTransaction(shown));
    if (expectedMsgs_.empty()) Fail("Unexpected " + shown);
    ExpectedMsg e = expectedMsgs_.front();
    expectedMsgs_.pop_front();
    if (e.text != text || (e.title && *e.title != title))
        Fail("Expected message box " + Quoted(e.text) + (e.title ? " (title " + Quoted(*e.title) + ")" : "") +
             " but got " + shown);
    if (e.style && *e.style != style)
        Fail("Message box " + Quoted(text) + " has style " + std::to_string(style) + ", expected " +
             std::to_string(*e.style));
    // This tests the style actually shown, so even an expectation without a style cannot answer
    // vbYes to a box that has only an OK button.
    if (!AnswerOffered(style, e.answer))
        Fail("Answer " + std::to_string(e.answer) + " is not offered by " + shown);
    return e.answer;
}

// Runs the script in place of a person and returns once the window is closed, where unloaded or
// merely hidden both count as closed. The failing paths hide a window that is still showing before
// they throw, as nothing after the throw would do it.
void ScriptedDesktop::RunModal(Form& form) {
    modalShown_.push_back(form.Name());
    std::string shown = "modal window " + form.Name() + " (caption " + Quoted(form.Caption()) + ")";
    if (!allowInsideTransactions_ && rt::TransactionOpen()) {
        form.SetVisible(false);
        Fail(InsideTransaction(shown));
    }
    auto it = modalScripts_.find(form.Name());
    if (it == modalScripts_.end() || it->second.empty()) {
        form.SetVisible(false);
        Fail("Unexpected " + shown);
    }
    // The script leaves the queue before it runs, so if it opens a window of the same name again,
    // the nested call takes the next script and not this one. Holding it in a local also keeps it
    // alive while the queue changes.
    auto act = std::move(it->second.front());
    it->second.pop_front();
    try {
        act(form);
    } catch (...) {
        // The script's own exception is passed on unchanged, so the test sees the first error and
        // not a complaint that the window was left open.
        if (form.IsLoaded() && form.Visible()) form.SetVisible(false);
        throw;
    }
    if (form.IsLoaded() && form.Visible()) {
        form.SetVisible(false);
        Fail("The script left the " + shown + " open");
    }
}

std::optional<std::string> ScriptedDesktop::FileDialog(const FileDialogRequest& request) {
    fileDialogs_.push_back(request);
    if (!allowInsideTransactions_ && rt::TransactionOpen())
        Fail(InsideTransaction("file dialog (filter " + Quoted(request.filter) + ")"));
    if (fileAnswers_.empty()) Fail("Unexpected file dialog (filter " + Quoted(request.filter) + ")");
    // An entry holding no value is a cancelled dialog and is returned as such; only an empty queue
    // means that the dialog was unexpected.
    auto answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
}

bool ScriptedDesktop::PrinterSetup() {
    if (!allowInsideTransactions_ && rt::TransactionOpen()) Fail(InsideTransaction("printer set-up dialog"));
    if (printerAnswers_.empty()) Fail("Unexpected printer set-up dialog");
    bool answer = printerAnswers_.front();
    printerAnswers_.pop_front();
    return answer;
}

Menu* ScriptedDesktop::PopupMenu(Form& form, Menu& menu) {
    if (popups_.empty()) Fail("Unexpected pop-up menu " + menu.FullName() + " on " + form.Name());
    ExpectedPopup e = popups_.front();
    popups_.pop_front();
    if (e.menu != menu.Name()) Fail("Expected pop-up menu " + e.menu + " but got " + menu.FullName());
    if (e.item.empty()) return nullptr;
    // A negative index accepts the first item with the name, in the order of Items(); index 2
    // accepts only the item of that name whose Index() is 2. The first match decides: if it is
    // hidden or disabled the call fails, and later matches are not tried.
    for (Menu* item : menu.Items())
        if (item->Name() == e.item && (e.index < 0 || item->Index() == e.index)) {
            if (!item->Visible() || !item->EffectiveEnabled())
                Fail("Pop-up item " + item->FullName() + " cannot be chosen (disabled or hidden)");
            return item;
        }
    Fail("Pop-up menu " + menu.Name() + " has no item " + e.item);
}

// The default text is ignored: the scripted answer is returned as it stands, so a test that wants
// the default must pass it to ExpectInputBox.
std::string ScriptedDesktop::InputBox(const std::string& prompt, const std::string& title,
                                      const std::string&) {
    if (!allowInsideTransactions_ && rt::TransactionOpen())
        Fail(InsideTransaction("input box " + Quoted(prompt) + " (title " + Quoted(title) + ")"));
    if (inputAnswers_.empty())
        Fail("Unexpected input box " + Quoted(prompt) + " (title " + Quoted(title) + ")");
    std::string answer = inputAnswers_.front();
    inputAnswers_.pop_front();
    return answer;
}

// Both halves are needed, since a failed call may already have used up its expectation and left
// nothing pending.
bool ScriptedDesktop::Done() const {
    return failures_.empty() && Pending().empty();
}

std::string ScriptedDesktop::Pending() const {
    std::string out;
    for (auto& m : expectedMsgs_)
        out += "message box " + Quoted(m.text) + "\n";
    // A name stays in the map after its last script has run, so empty queues are skipped. Two
    // scripts for frmPicker with one run give "modal window frmPicker (1)".
    for (auto& [name, scripts] : modalScripts_)
        if (!scripts.empty()) out += "modal window " + name + " (" + std::to_string(scripts.size()) + ")\n";
    if (!fileAnswers_.empty()) out += "file dialog (" + std::to_string(fileAnswers_.size()) + ")\n";
    if (!printerAnswers_.empty()) out += "printer set-up (" + std::to_string(printerAnswers_.size()) + ")\n";
    for (auto& p : popups_)
        out += "pop-up menu " + p.menu + "\n";
    for (auto& i : inputAnswers_)
        out += "input box answered " + Quoted(i) + "\n";
    return out;
}

} // namespace ui
