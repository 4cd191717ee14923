#pragma once
// A window. A window class derives from ui::Form, holds its controls as members (declared in screen
// order, each given its container) and overrides the Form_... events it handles:
//
//   class frmSample : public ui::Form {
//   public:
//       frmSample() : ui::Form("frmSample") { Caption("Sample"); cmdOK.Click = [this] { cmdOK_Click(); }; }
//       ui::Frame fraMember{*this, "fraMember"};
//       ui::TextBox txtName{fraMember, "txtName"};
//       ui::CommandButton cmdOK{*this, "cmdOK"};
//   private:
//       void Form_Load() override;
//       void cmdOK_Click() { Unload(); }
//   };
//
// Lifecycle: Load() runs Form_Load once (a window is loaded hidden); Show() loads, shows without waiting
// and activates; Show(vbModal) shows through the desktop and returns when the window has closed or
// hidden itself. Closing always passes Form_QueryUnload (Cancel keeps the window open): the close box
// (UserClose, Close), Unload from code and shut-down (Forms::UnloadAll). Unloading puts every control
// back to its design state (the state it had when the window was first loaded) and keeps the window
// object itself, with all its public properties, for the next use.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"

namespace ui {

class Menu;
class CommandButton;
class ControlArrayBase;

// A change reported to observers: the control that changed (nullptr for the form itself) and what.
struct Change {
    Form* form;
    Control* control;
    Prop prop;
    CellRange cells{}; // for Prop::Cells of a grid: the cells that changed
};

class Form : public Container {
public:
    explicit Form(std::string name);
    ~Form() override;

    const std::string& Name() const { return name_; }
    Form& OwnerForm() override { return *this; }
    Control* AsControl() override { return nullptr; }

    // Properties (geometry in twips; Width and Height are the outer size).
    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    int Left() const { return left_; }
    void Left(int v);
    int Top() const { return top_; }
    void Top(int v);
    int Width() const { return width_; }
    void Width(int v);
    int Height() const { return height_; }
    void Height(int v);
    void Move(int left, int top, int width = -1, int height = -1);
    // The inner area (client area without border, title bar and menu bar).
    int ScaleWidth() const;
    int ScaleHeight() const;
    // Centres the window on the screen (the desktop's screen size).
    void CenterOnScreen();
    // 0 manual, 2 centred on the screen when first shown.
    int StartUpPosition() const { return startUpPosition_; }
    void StartUpPosition(int v) { startUpPosition_ = v; }
    bool KeyPreview() const { return keyPreview_; }
    void KeyPreview(bool v) { keyPreview_ = v; }
    bool ControlBox() const { return controlBox_; }
    void ControlBox(bool v);
    int MousePointer() const { return mousePointer_; }
    void MousePointer(int v);
    // When set, Esc that no handler used closes the window through QueryUnload, as the close box does.
    bool EscCloses() const { return escCloses_; }
    void EscCloses(bool v) { escCloses_ = v; }
    bool Enabled() const { return enabled_; }
    void Enabled(bool v);

    // State.
    bool IsLoaded() const { return loaded_; }
    bool Visible() const { return visible_; }
    bool IsModal() const { return modal_; }

    // Lifecycle.
    void Load();
    void Show(int style = vbModeless);
    void Hide();
    // Unload from code (UnloadMode vbFormCode). False when QueryUnload or Unload cancelled.
    bool Unload();
    // The close box (UnloadMode vbFormControlMenu); what Esc does with EscCloses.
    bool Close();
    // Runs QueryUnload/Unload with the given mode; false when cancelled. Unloading a window that is not
    // loaded does nothing and answers true.
    bool UnloadWith(int unloadMode);
    void Refresh() { Notify(Prop::Other); }
    // Shows a menu as a pop-up; when the person chooses an item, its Click runs before this returns.
    void PopupMenu(Menu& menu);

    // Gestures of a person on the window.
    bool UserClose() { return Close(); }
    void UserResize(int width, int height);
    // A key press: KeyDown (form first with KeyPreview), KeyPress for keys that give a character, KeyUp.
    // ascii < 0: the character is derived from the key code and shift state.
    void PressKey(int keyCode, int shift = 0, int ascii = -1);
    // Types text (UTF-8) into the focused control, one key press per character; "\r" or "\n" is Enter,
    // "\t" Tab, "\x1b" Esc, "\b" Backspace.
    void Type(std::string_view text);
    // Queues keys that are handled after the handlers of the current gesture have all run: "{TAB}",
    // "{ENTER}" or "~", "{ESC}", "{BS}", "{F1}".."{F12}", "{UP}", "{DOWN}", "+" before a key for Shift,
    // other characters as typed. Outside any gesture they are handled at once.
    void SendKeys(std::string_view keys);

    // Focus.
    Control* ActiveControl() const { return active_; }
    // The Tab order: controls that can take the focus, by TabIndex then screen order.
    std::vector<Control*> TabOrder() const;
    bool MoveFocus(Control* to);
    // The focus moved to `to` for the person's press on it (a click, an access key): true when the press
    // goes on to click it. False when the focus stayed (the control left refused), and when leaving that
    // control raised a window (a picker, a message): the press went to that window, as a click does on a
    // screen, so a button beside a box never runs its picker or its command under the box's own.
    bool FocusForPress(Control* to);
    void FocusNext(bool backwards = false);

    // The control tree, for renderers and tests.
    const std::vector<Control*>& Controls() const { return controls_; }
    std::vector<Menu*> Menus() const; // the menu bar: top-level menus in order
    // nullptr when no control has that name (and index).
    Control* FindControl(std::string_view name, int index = -1) const;
    CommandButton* DefaultButton() const;
    CommandButton* CancelButton() const;

    // Observers: a renderer (or a test) sees every change of the form and its controls.
    int Observe(std::function<void(const Change&)> observer);
    void Unobserve(int id);
    void Notify(Control* control, Prop p, const CellRange& cells = {});
    void Notify(Prop p) { Notify(nullptr, p); }

    // Used by the registry and the desktop.
    void EnableAutoLoad() { autoLoad_ = true; }
    void Touch();      // loads the window when auto-load is on and it is not loaded
    void Activate();   // the window becomes the active one: Form_Activate
    void Deactivate(); // another window becomes active: Form_Deactivate
    void SetModal(bool v) { modal_ = v; }
    void SetVisible(bool v);
    int LoadSerial() const { return loadSerial_; }

protected:
    // Events of the window, overridden by window classes.
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
    virtual void Form_Unload(int& Cancel) {}
    virtual void Form_Resize() {}
    virtual void Form_KeyDown(int& KeyCode, int Shift) {}
    virtual void Form_KeyPress(int& KeyAscii) {}
    virtual void Form_KeyUp(int& KeyCode, int Shift) {}

private:
    friend class Control;
    friend class ControlArrayBase;
    friend class Forms;
    void Initialize();
    void Register(Control* c);
    void Unregister(Control* c);
    void DeliverKey(int keyCode, int shift, int ascii);
    Menu* FindShortcut(int keyCode, int shift) const;

    std::string name_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    int startUpPosition_ = 0;
    bool keyPreview_ = false;
    bool controlBox_ = true;
    int mousePointer_ = 0;
    bool escCloses_ = false;
    bool enabled_ = true;
    bool initialized_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    bool designSaved_ = false;
    bool visible_ = false;
    bool modal_ = false;
    bool autoLoad_ = false;
    bool shownOnce_ = false;
    int loadSerial_ = 0;
    struct Design {
        std::string caption;
        int left = 0, top = 0, width = 0, height = 0;
        bool keyPreview = false, controlBox = true, enabled = true;
    } design_;
    Control* active_ = nullptr;
    int nextOrder_ = 0;
    std::vector<Control*> controls_;
    std::vector<ControlArrayBase*> arrays_;
    struct Observer {
        int id;
        std::function<void(const Change&)> fn;
    };
    std::vector<Observer> observers_;
    int nextObserver_ = 1;
};

} // namespace ui
