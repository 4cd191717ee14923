#pragma once
// Events of forms and controls, and the constants the windows use with them (key codes, mouse buttons,
// closing modes, message-box flags, pointer shapes). The numbers are the ones the program has always
// used, so code written against the original names keeps its meaning.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace ui {

// One handler per event, as the windows have it: a form assigns `cmdSave.Click = [this] { cmdSave_Click();
// };` and anyone may raise the event by calling it (`cmdSave.Click();` runs the handler, or nothing when none
// is assigned). Arguments passed by reference (`int& KeyAscii`, `bool& Cancel`) let the handler answer.
template <class... A> class Event {
public:
    Event() = default;
    Event(const Event&) = delete; // a handler belongs to one control
    Event& operator=(const Event&) = delete;

    template <class F> Event& operator=(F&& handler) {
        handler_ = std::function<void(A...)>(std::forward<F>(handler));
        return *this;
    }
    Event& operator=(std::nullptr_t) {
        handler_ = nullptr;
        return *this;
    }
    void operator()(A... args) const {
        if (handler_) handler_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }

private:
    std::function<void(A...)> handler_;
};

// A failure the original toolkit reports as a run-time error (an index out of range, a value a control
// refuses). The text is what the person would be shown after "ERROR : ".
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Key codes (KeyDown/KeyUp) and character codes (KeyPress) that the windows test.
enum Key : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,
    vbKeyA = 65,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF6 = 117,
    vbKeyF7 = 118,
    vbKeyF8 = 119,
    vbKeyF9 = 120,
    vbKeyF10 = 121,
    vbKeyF11 = 122,
    vbKeyF12 = 123,
    vbKeyDel = 127, // the character code some filters test for Delete
};

// Shift state of key and mouse events.
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Mouse buttons of MouseDown/MouseUp.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// Why a window is closing (QueryUnload's UnloadMode).
enum UnloadMode : int {
    vbFormControlMenu = 0, // the close box, Esc through Close()
    vbFormCode = 1,        // Unload from code
    vbAppWindows = 2,      // the session ends
    vbAppTaskManager = 3,
};

// Show styles.
enum ShowStyle : int { vbModeless = 0, vbModal = 1 };

// Message boxes: buttons | icon | default button, and the answers.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

// Mouse pointers (Screen.MousePointer, Form.MousePointer).
enum MousePointer : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

// Alignment of text boxes, labels and grid columns.
enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

} // namespace ui
