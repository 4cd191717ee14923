#pragma once
// How the windows reach the person. One desktop is installed for the run (the Qt desktop in the
// program, ui::ScriptedDesktop in tests); windows reach it through ui::desktop() or the free functions
// below (MsgBox, InputBox, ...). Windows never call a toolkit.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Event.h"

namespace ui {

class Control;
class Form;
class Menu;
class StatusBar;

struct FileDialogRequest {
    bool save = true;
    std::string title;
    std::string filter;   // "Microsoft Excel (*.xls)|*.xls|..."
    std::string fileName; // the name it currently holds
    std::string defaultExt;
    std::string initDir;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Shows a window modally: the caller continues when the window has closed (or hidden itself). The
    // window is loaded first; a window that unloads itself while loading is not shown. The window that
    // was active before is activated again afterwards (its Form_Activate runs).
    void ShowModal(Form& form);
    // Shows a window without waiting.
    void Show(Form& form);
    // The window was hidden or unloaded (from Form).
    void Closed(Form& form);
    Form* ActiveForm() const;
    // The window object is going away (the registry was reset): drop every reference to it.
    void Forget(Form& form);

    // A message box; buttons, icon and default button in `style` (vbYesNo | vbQuestion ...). An empty
    // title shows the program's title. Answers vbOK, vbYes, vbNo, ...
    int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = {});
    // A one-line prompt; the empty text when cancelled.
    virtual std::string InputBox(const std::string& prompt, const std::string& title, const std::string& def);
    // The file dialog: the chosen name, nothing when cancelled.
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;
    // The printer set-up; true when confirmed.
    virtual bool PrinterSetup() = 0;
    // A pop-up menu at the pointer; the chosen item (nullptr when dismissed). Form::PopupMenu runs the
    // item's Click. The menu itself is usually a hidden top menu: its items can be chosen when they are
    // visible and enabled themselves.
    virtual Menu* PopupMenu(Form& form, Menu& menu) = 0;
    // Starts another program without waiting ("Calc").
    virtual void Shell(const std::string& command) {}
    // Lets pending gestures and repaints run (DoEvents).
    virtual void DoEvents() {}
    // Whether what the windows show is drawn on a screen (false headless: nothing is drawn).
    virtual bool DrawsOnScreen() const { return false; }
    // Draws the control as it stands now, at once, while the program goes on working: no gesture and no
    // timer runs meanwhile (a long list shows its first page while the rest is read).
    virtual void PaintNow(const Control& control) {}

    // How many windows the person has had to answer so far (modal windows, message boxes, prompts). A
    // press that raised one on its way (the rule of the box it left) went to that window, not to the
    // control pressed: Form::FocusForPress.
    int WindowsShown() const { return windowsShown_; }

    // The program's title (message boxes without a title show it).
    const std::string& AppTitle() const { return appTitle_; }
    void AppTitle(std::string v) { appTitle_ = std::move(v); }
    // The pointer: vbHourglass during long work, vbDefault after.
    int MousePointer() const { return mousePointer_; }
    virtual void MousePointer(int v) { mousePointer_ = v; }
    // Screen size in twips (15 twips a pixel).
    virtual int ScreenWidth() const { return 1366 * 15; }
    virtual int ScreenHeight() const { return 768 * 15; }

    // The main window's status-bar panels (from 1). Any window writes them; when the main window has
    // attached its status bar they are its panels, otherwise the desktop keeps the texts.
    void StatusText(int panel, std::string text);
    std::string StatusText(int panel) const;
    void AttachStatusBar(StatusBar* bar) { statusBar_ = bar; }
    StatusBar* AttachedStatusBar() const { return statusBar_; }

protected:
    // A status-bar text was set: a desktop that draws shows it now, before the work the text announces
    // runs (without handling any of the person's input in between).
    virtual void StatusChanged() {}
    // The nested event loop of a modal window: returns when the window is hidden or unloaded.
    virtual void RunModal(Form& form) = 0;
    virtual void ShowModeless(Form& form) {}
    virtual void WindowClosed(Form& form) {}
    // The window object is being destroyed (a renderer drops what it drew for it).
    virtual void WindowForgotten(Form& form) {}
    virtual int ShowMessage(const std::string& text, int style, const std::string& title) = 0;

private:
    std::string appTitle_ = "medicare";
    int mousePointer_ = vbDefault;
    StatusBar* statusBar_ = nullptr;
    std::vector<std::string> statusTexts_;
    std::vector<Form*> active_; // the activation stack: modal windows on top of the modeless ones
    int windowsShown_ = 0;
    friend std::string InputBox(const std::string&, const std::string&, const std::string&);
};

// The installed desktop (throws std::logic_error when none is).
Desktop& desktop();
bool HasDesktop();
void SetDesktop(Desktop* d);
// Installs a desktop for a scope (tests).
class DesktopScope {
public:
    explicit DesktopScope(Desktop& d);
    ~DesktopScope();
    DesktopScope(const DesktopScope&) = delete;
    DesktopScope& operator=(const DesktopScope&) = delete;

private:
    Desktop* previous_;
};

// The free functions the windows call.
int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = {});
std::string InputBox(const std::string& prompt, const std::string& title = {}, const std::string& def = {});
void DoEvents();
// Screen.MousePointer.
void SetMousePointer(int pointer);

} // namespace ui
