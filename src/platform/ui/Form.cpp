/*
 * Carries a window from load through show to unload, turns keys into events and default actions,
 * and moves the focus between controls. Gestures, such as a key, a close, a resize or a popup
 * menu, run inside a GestureScope; keys queued by SendKeys meanwhile wait until the outermost
 * scope ends. A modal window gets a key queue and gesture depth of its own through ModalLevel, and
 * the outer ones come back when it ends. Load saves the design values before Form_Load runs, and
 * UnloadWith puts them back, so the same object can be loaded again. Handlers may unload the
 * window or move the focus, so loaded_ and active_ are tested again after they run.
 */
#include "platform/ui/Form.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <vector>

#include "platform/runtime/Utf8.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/KeptDrawing.h"

namespace ui {

namespace {

// One key waiting its turn. An ascii of -1 has DeliverKey work the character out from the key
// code; 0 means no character. The form pointer owns nothing, so a form takes its keys out of the
// queues when it unloads or is destroyed.
struct QueuedKey {
    Form* form;
    int keyCode, shift, ascii;
};
std::deque<QueuedKey> g_keys;
// How many GestureScopes are open at the current modal level; 0 means a key sent now can be
// handled at once.
int g_gestureDepth = 0;
// Keyed by rising id, so the watchers run in the order they were added.
std::map<int, std::function<void()>> g_settledWatchers;
int g_lastWatcher = 0;
// The keys of the levels under the open modal windows, innermost last.
std::vector<std::deque<QueuedKey>> g_waitingKeys;
int g_loadSerial = 0;

// Each key leaves the queue before it is pressed, because its handlers may queue more keys or open
// a modal window that takes the queue aside. Keys of a window no longer loaded are dropped.
void DrainKeys() {
    while (!g_keys.empty()) {
        QueuedKey k = g_keys.front();
        g_keys.pop_front();
        if (k.form->IsLoaded()) k.form->PressKey(k.keyCode, k.shift, k.ascii);
    }
}

// The character a key code gives when the caller supplied none. The A key (65) gives 97, with
// Shift 65, with Ctrl 1. Keys such as Tab, the arrows and the function keys give 0, so they raise
// no KeyPress.
int AsciiFor(int keyCode, int shift) {
    switch (keyCode) {
    case vbKeyBack:
    case vbKeyReturn:
    case vbKeyEscape:
    case vbKeySpace:
        return keyCode;
    default:
        break;
    }
    if (keyCode >= '0' && keyCode <= '9') return keyCode;
    if (keyCode >= 'A' && keyCode <= 'Z') {
        if (shift & vbCtrlMask) return keyCode - 64; // Ctrl with a letter gives its control character
        return (shift & vbShiftMask) ? keyCode : keyCode + 32;
    }
    return 0;
}

// The reverse way, for typed text: 'a' (97) gives key 65 without Shift, 'A' gives 65 with Shift. A
// character not listed gives 0, and DeliverKey then skips KeyDown and KeyUp and raises KeyPress
// alone.
int KeyCodeFor(char32_t c, int& shift) {
    shift = 0;
    if (c >= 'a' && c <= 'z') return static_cast<int>(c) - 32;
    if (c >= 'A' && c <= 'Z') {
        shift = vbShiftMask;
        return static_cast<int>(c);
    }
    if (c >= '0' && c <= '9') return static_cast<int>(c);
    switch (c) {
    case ' ':
        return vbKeySpace;
    case '.':
        return 190;
    case ',':
        return 188;
    case '-':
        return 189;
    case '/':
        return 191;
    case '\'':
        return 222;
    case ';':
        return 186;
    case '=':
        return 187;
    default:
        return 0;
    }
}

} // namespace

namespace detail {
GestureScope::GestureScope() {
    ++g_gestureDepth;
}
GestureScope::~GestureScope() {
    // Only the outermost scope drains the queue. With the depth put back to 1, each drained key's
    // own scope goes from 1 to 2 and back, so it does not reach 0 and start a second drain inside
    // this one.
    if (--g_gestureDepth == 0) {
        ++g_gestureDepth; // keys handled now are gestures of their own; keys they queue wait their turn
        DrainKeys();
        // Settled: not inside a modal window that a gesture opened, and not unwinding a failure.
        if (g_waitingKeys.empty() && std::uncaught_exceptions() == 0 && !g_settledWatchers.empty()) {
            // Copied first, because a watcher may add or remove watchers while it runs. One
            // removed during this round is still called in it.
            std::vector<std::function<void()>> now;
            for (const auto& [id, watcher] : g_settledWatchers)
                now.push_back(watcher);
            for (const auto& watcher : now)
                watcher();
        }
        --g_gestureDepth;
    }
}
} // namespace detail

// Ids start at 1 and are not reused, so a stale id given to StopWatchingSettled removes nothing.
int WatchSettled(std::function<void()> watcher) {
    g_settledWatchers.emplace(++g_lastWatcher, std::move(watcher));
    return g_lastWatcher;
}
void StopWatchingSettled(int id) {
    g_settledWatchers.erase(id);
}

namespace detail {
// Setting the depth to 0 lets gestures inside the modal window count as outermost and drain their
// own keys, although the gesture that opened the window is still running. The saved depth is put
// back at the end.
ModalLevel::ModalLevel() : depth_(g_gestureDepth) {
    g_waitingKeys.push_back(std::move(g_keys));
    g_keys.clear();
    g_gestureDepth = 0;
}
// Takes the last parked queue, so levels must end in the reverse order of their start. With A and
// B parked and C left over, the queue becomes A, B, C, and the opener's scope drains it.
ModalLevel::~ModalLevel() {
    // What the modal window left queued goes after the keys that waited for it.
    std::deque<QueuedKey> keys = std::move(g_waitingKeys.back());
    g_waitingKeys.pop_back();
    for (const QueuedKey& k : g_keys)
        keys.push_back(k);
    g_keys = std::move(keys);
    g_gestureDepth = depth_;
}
} // namespace detail

// The caption starts as the name; it is read from the member because the parameter has been moved
// from.
Form::Form(std::string name) : name_(std::move(name)), caption_(name_) {}

// The queues and the desktop may still refer to this window, so its keys are removed from the
// current queue and from those parked under modal windows.
Form::~Form() {
    ForgetKeptDrawing(*this);
    std::erase_if(g_keys, [this](const QueuedKey& k) { return k.form == this; });
    for (auto& waiting : g_waitingKeys)
        std::erase_if(waiting, [this](const QueuedKey& k) { return k.form == this; });
    if (HasDesktop()) desktop().Forget(*this);
}

void Form::Register(Control* c) {
    controls_.push_back(c);
}
// A control that goes away while it has the focus just leaves the window without one; no LostFocus
// is raised.
void Form::Unregister(Control* c) {
    std::erase(controls_, c);
    if (active_ == c) active_ = nullptr;
}

// As in most setters here, writing the value already held returns early, so the observers hear of
// real changes.
void Form::Caption(std::string v) {
    if (caption_ == v) return;
    caption_ = std::move(v);
    Notify(Prop::Caption);
}
void Form::Left(int v) {
    if (left_ == v) return;
    left_ = v;
    Notify(Prop::Geometry);
}
void Form::Top(int v) {
    if (top_ == v) return;
    top_ = v;
    Notify(Prop::Geometry);
}
void Form::Width(int v) {
    if (width_ == v) return;
    width_ = v;
    Notify(Prop::Geometry);
    // Before the first showing no resize is raised here; SetVisible raises one then, with the
    // final size.
    if (loaded_ && visible_) Form_Resize();
}
void Form::Height(int v) {
    if (height_ == v) return;
    height_ = v;
    Notify(Prop::Geometry);
    if (loaded_ && visible_) Form_Resize();
}
// A negative width or height leaves that size as it is. Each part goes through its own setter, so
// one call can send four geometry notices and run Form_Resize twice.
void Form::Move(int left, int top, int width, int height) {
    Left(left);
    Top(top);
    if (width >= 0) Width(width);
    if (height >= 0) Height(height);
}

// Borders of 60 twips, a title bar of 330 and, when there is one, a menu bar of 285.
int Form::ScaleWidth() const {
    return std::max(0, width_ - 120);
}
int Form::ScaleHeight() const {
    bool menuBar = false;
    for (Menu* m : Menus())
        if (m->Visible()) menuBar = true;
    // A height of 5000 with a visible menu leaves 5000 - 120 - 330 - 285 = 4265; a very low window
    // gives 0, not a negative height.
    return std::max(0, height_ - 120 - 330 - (menuBar ? 285 : 0));
}

// With no desktop the screen counts as 20490 by 11520, so a window 6000 wide goes to (20490 -
// 6000) / 2 = 7245. A window larger than the screen is placed at 0, which keeps its top left
// corner in view.
void Form::CenterOnScreen() {
    int sw = HasDesktop() ? desktop().ScreenWidth() : 1366 * 15;
    int sh = HasDesktop() ? desktop().ScreenHeight() : 768 * 15;
    Left(std::max(0, (sw - width_) / 2));
    Top(std::max(0, (sh - height_) / 2));
}

void Form::ControlBox(bool v) {
    controlBox_ = v;
    Notify(Prop::Appearance);
}
void Form::MousePointer(int v) {
    if (mousePointer_ == v) return;
    mousePointer_ = v;
    Notify(Prop::Appearance);
}
void Form::Enabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    Notify(Prop::Enabled);
}

// The flag is set before the handler, so a call from inside Form_Initialize returns at once.
// Unloading does not clear it: the handler runs once per object, not once per load.
void Form::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    Form_Initialize();
}

// Loads the window on first use, when autoLoad_ is on. The loading and unloading tests keep
// handlers that touch the window from starting a load within a load or bringing it back halfway
// through closing.
void Form::Touch() {
    if (autoLoad_ && !loaded_ && !loading_ && !unloading_) Load();
}

void Form::Load() {
    if (loaded_ || loading_) return;
    Initialize();
    // Saved once, ahead of the first Form_Load, so what that handler changes does not become the
    // design.
    if (!designSaved_) {
        for (Control* c : controls_)
            c->SaveDesign();
        designSaved_ = true;
        design_ = Design{caption_, left_, top_, width_, height_, keyPreview_, controlBox_, enabled_};
    }
    // Set before Form_Load, so a Show or Load called from that handler finds the window loaded and
    // does not load it again.
    loaded_ = true;
    loading_ = true;
    loadSerial_ = ++g_loadSerial;
    Notify(Prop::Loaded);
    // Clears loading_ on every way out, also when Form_Load throws; otherwise later loads would
    // return without doing anything.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{loading_};
    Form_Load();
}

void Form::Show(int style) {
    Load();
    if (!loaded_) return; // unloaded itself while loading
    if (style == vbModal)
        desktop().ShowModal(*this);
    else
        desktop().Show(*this);
}

void Form::Hide() {
    if (!loaded_) Load(); // Hide loads a window, as it always did
    SetVisible(false);
}

void Form::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Notify(Prop::Visible);
    if (v) {
        // Placing and the first Form_Resize happen once per load, since UnloadWith clears
        // shownOnce_. Hiding and showing again keeps the place the person gave the window.
        if (!shownOnce_) {
            shownOnce_ = true;
            if (startUpPosition_ == 2) CenterOnScreen();
            Form_Resize();
        }
    } else if (HasDesktop()) {
        desktop().Closed(*this);
    }
}

bool Form::Unload() {
    return UnloadWith(vbFormCode);
}
bool Form::Close() {
    return UnloadWith(vbFormControlMenu);
}

// Answers true when the window ends up unloaded, also when it was not loaded at all, and false
// when a handler refused or an unload is already under way. Form_QueryUnload is asked first, with
// the reason, then Form_Unload; nothing is torn down until both have agreed.
bool Form::UnloadWith(int unloadMode) {
    if (!loaded_) return true;
    if (unloading_) return false;
    detail::GestureScope g;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel) return false;
    cancel = 0;
    Form_Unload(cancel);
    if (cancel) return false;
    if (!loaded_) return true; // a handler unloaded it already
    unloading_ = true;
    SetVisible(false);
    std::erase_if(g_keys, [this](const QueuedKey& k) { return k.form == this; });
    for (auto& waiting : g_waitingKeys)
        std::erase_if(waiting, [this](const QueuedKey& k) { return k.form == this; });
    for (ControlArrayBase* a : arrays_)
        a->DropRuntimeElements();
    // Cleared directly, not through MoveFocus, so closing runs no commit, Validate or LostFocus.
    active_ = nullptr;
    for (Control* c : controls_)
        c->RestoreDesign();
    // Written to the fields, not through the setters, so no resize handler runs; the Loaded notice
    // at the end covers all these changes.
    caption_ = design_.caption;
    left_ = design_.left;
    top_ = design_.top;
    width_ = design_.width;
    height_ = design_.height;
    keyPreview_ = design_.keyPreview;
    controlBox_ = design_.controlBox;
    enabled_ = design_.enabled;
    loaded_ = false;
    modal_ = false;
    shownOnce_ = false;
    unloading_ = false;
    Notify(Prop::Loaded);
    return true;
}

void Form::PopupMenu(Menu& menu) {
    detail::GestureScope g;
    // A null answer means nothing was chosen. The scope stays open through the click, so keys its
    // handler sends wait until it is done.
    if (Menu* chosen = desktop().PopupMenu(*this, menu)) chosen->Click();
}

// Both sizes are set before the single notice and Form_Resize, so the handler does not see a new
// width with an old height.
void Form::UserResize(int width, int height) {
    detail::GestureScope g;
    width_ = width;
    height_ = height;
    Notify(Prop::Geometry);
    if (loaded_) Form_Resize();
}

void Form::Activate() {
    detail::GestureScope g;
    // Read before Form_Activate, which may set the focus itself. A control it chose is kept, and a
    // search box it chose still gets its text selected.
    const bool opening = !active_;
    Form_Activate();
    if (loaded_ && visible_ && !active_) {
        // A picker opens with its search box ready for typing; any other window at its first stop.
        Control* first = nullptr;
        for (Control* c : controls_)
            if (c->Kind() == ControlKind::TextBox && static_cast<TextBox*>(c)->IsSearchBox() && c->Usable()) {
                first = c;
                break;
            }
        if (!first) {
            auto order = TabOrder();
            if (!order.empty()) first = order.front();
        }
        if (first) MoveFocus(first);
    }
    // The search box a picker opens in holds its text selected: what the person types replaces it.
    if (opening && loaded_ && visible_ && active_ && active_->Kind() == ControlKind::TextBox &&
        static_cast<TextBox*>(active_)->IsSearchBox())
        static_cast<TextBox*>(active_)->SelectAll();
}

void Form::Deactivate() {
    Form_Deactivate();
}

void Form::PressKey(int keyCode, int shift, int ascii) {
    detail::GestureScope g;
    DeliverKey(keyCode, shift, ascii);
}

// One key in three steps: KeyDown, then KeyPress for a character, then KeyUp. With KeyPreview on,
// the window's handler comes before the control's in each. Handlers get a copy of the code and may
// set it to 0 to hold back what follows within that step.
void Form::DeliverKey(int keyCode, int shift, int ascii) {
    if (!loaded_) return;
    // Esc in a cell being edited drops that edit; only the next Esc reaches the window (which may close).
    if ((keyCode == vbKeyEscape || (keyCode == 0 && ascii == vbKeyEscape)) && active_ && active_->CancelOwnEdit())
        return;
    if (active_) active_->BeforeKeyEvents();
    if (keyCode != 0) {
        // A menu shortcut uses up the key: neither the window nor the focused control gets any
        // event for it.
        if (Menu* m = FindShortcut(keyCode, shift)) {
            m->Click();
            return;
        }
        // Tab moves the focus; the handlers never see it, but for a box laid over a grid cell, whose
        // handler may take it to commit the cell.
        if (keyCode == vbKeyTab) {
            if (Control* c = active_; c && c->TakesTab()) {
                int kc = keyCode;
                c->KeyDown(kc, shift);
                if (!loaded_ || kc == 0) return;
            }
            // An editable grid keeps Tab for its cells, so that what is typed next lands in a cell the
            // person walked to; Ctrl+Tab leaves it.
            if (Control* c = active_; c && !(shift & vbCtrlMask) && c->TabWithin(shift)) return;
            FocusNext((shift & vbShiftMask) != 0);
            return;
        }
        // Setting this copy to 0 stops the control's KeyDown and default action, but not the
        // character step, which works from keyCode and ascii.
        int kc = keyCode;
        if (keyPreview_) Form_KeyDown(kc, shift);
        if (!loaded_) return;
        Control* c = active_;
        if (kc != 0 && c) {
            // A refused commit ends the key here, and so does a commit whose handler moved the
            // focus: the key was meant for the control that had it.
            if (!c->CommitBeforeKey(kc)) return;
            if (!loaded_ || c != active_) return;
            c->KeyDown(kc, shift);
            if (!loaded_) return;
            if (kc != 0 && c == active_) c->DefaultKeyDown(kc, shift);
        }
    }
    if (ascii < 0) ascii = AsciiFor(keyCode, shift);
    if (ascii > 0 && loaded_) {
        Control* c = active_;
        bool viaButton = false;
        // Enter and Esc click their button once the box lets go, whatever its rule showed on the way: only
        // a press of the mouse is taken by a window a box's rule raised (FocusForPress).
        auto pressByKey = [this](CommandButton& b) {
            detail::GestureScope g;
            if (MoveFocus(&b)) b.Click();
        };
        // With the focus on a button, Enter goes on to that button as an ordinary key instead of
        // clicking the default one.
        if (ascii == vbKeyReturn && !(c && c->Kind() == ControlKind::CommandButton)) {
            if (CommandButton* d = DefaultButton(); d && d->Usable()) {
                pressByKey(*d);
                // Set even when the focus could not move and nothing was clicked, so a box that
                // refused does not get the same Enter again as a KeyPress.
                viaButton = true;
            }
        } else if (ascii == vbKeyEscape) {
            if (CommandButton* x = CancelButton(); x && x->Usable()) {
                pressByKey(*x);
                viaButton = true;
            }
        }
        if (!viaButton) {
            int a = ascii;
            if (keyPreview_) Form_KeyPress(a);
            if (!loaded_) return;
            c = active_;
            bool used = false;
            if (a != 0 && c) {
                c->RaisingKeyPress(a);
                c->KeyPress(a);
                if (!loaded_) return;
                if (a != 0 && c == active_) used = c->DefaultKeyPress(a);
            }
            // Esc closes the window only when no handler changed the character and the control had
            // no use for it.
            if (a == vbKeyEscape && !used && escCloses_) {
                Close();
                return;
            }
        }
    }
    if (keyCode != 0 && loaded_) {
        int kc = keyCode;
        if (keyPreview_) Form_KeyUp(kc, shift);
        // KeyUp goes to the control that has the focus now. When Enter moved from one box to
        // another, the second box gets it.
        if (kc != 0 && active_ && loaded_) active_->KeyUp(kc, shift);
    }
}

// Presses the text character by character. The decoded character is passed along with the key
// code, so a letter such as 'é', which has no key code here, still arrives as a KeyPress.
void Form::Type(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = rt::utf8::Decode(text, pos);
        switch (cp) {
        case '\r':
        case '\n':
            PressKey(vbKeyReturn);
            break;
        case '\t':
            PressKey(vbKeyTab);
            break;
        case 27:
            PressKey(vbKeyEscape);
            break;
        case '\b':
            PressKey(vbKeyBack);
            break;
        default: {
            int shift = 0;
            int kc = KeyCodeFor(cp, shift);
            PressKey(kc, shift, static_cast<int>(cp));
        }
        }
    }
}

// Reads '+' as Shift and '^' as Ctrl for the next key, '~' as Enter and braces around a key name:
// "+{TAB}" is Tab with Shift. The whole string is parsed before any key is queued, so one that
// fails leaves no half of itself behind.
void Form::SendKeys(std::string_view keys) {
    static const std::pair<const char*, int> named[] = {
        {"TAB", vbKeyTab},    {"ENTER", vbKeyReturn},   {"ESC", vbKeyEscape},  {"ESCAPE", vbKeyEscape},
        {"BS", vbKeyBack},    {"BACKSPACE", vbKeyBack}, {"UP", vbKeyUp},       {"DOWN", vbKeyDown},
        {"LEFT", vbKeyLeft},  {"RIGHT", vbKeyRight},    {"HOME", vbKeyHome},   {"END", vbKeyEnd},
        {"DEL", vbKeyDelete}, {"DELETE", vbKeyDelete},  {"PGUP", vbKeyPageUp}, {"PGDN", vbKeyPageDown},
    };
    std::vector<QueuedKey> parsed;
    int shift = 0;
    std::size_t pos = 0;
    while (pos < keys.size()) {
        char ch = keys[pos];
        if (ch == '+') {
            shift |= vbShiftMask;
            ++pos;
            continue;
        }
        if (ch == '^') {
            shift |= vbCtrlMask;
            ++pos;
            continue;
        }
        if (ch == '~') {
            parsed.push_back({this, vbKeyReturn, shift, -1});
            shift = 0;
            ++pos;
            continue;
        }
        if (ch == '{') {
            // The search starts one character past the name's first, so "{}}" is read as the
            // character '}' and not as an empty name.
            auto close = keys.find('}', pos + 2);
            if (close == std::string_view::npos) throw Error("Invalid procedure call or argument");
            std::string name(keys.substr(pos + 1, close - pos - 1));
            pos = close + 1;
            int code = 0;
            for (auto& [n, c] : named)
                if (name == n) code = c;
            // {F3} gives 112 + 3 - 1 = 114, vbKeyF3. The length test leaves {F} to be taken as the
            // letter.
            if (code == 0 && name.size() >= 2 && name[0] == 'F')
                code = vbKeyF1 + std::stoi(name.substr(1)) - 1;
            // A single character in braces loses its special meaning: {+} sends a plus sign
            // instead of holding Shift.
            if (code == 0 && name.size() == 1) {
                int s = 0;
                char32_t cp = static_cast<unsigned char>(name[0]);
                code = KeyCodeFor(cp, s);
                parsed.push_back({this, code, shift | s, static_cast<int>(cp)});
                shift = 0;
                continue;
            }
            if (code == 0) throw Error("Invalid procedure call or argument");
            parsed.push_back({this, code, shift, -1});
            shift = 0;
            continue;
        }
        char32_t cp = rt::utf8::Decode(keys, pos);
        int s = 0;
        int code = KeyCodeFor(cp, s);
        parsed.push_back({this, code, shift | s, static_cast<int>(cp)});
        shift = 0;
    }
    for (auto& k : parsed)
        g_keys.push_back(k);
    // Inside a gesture the keys wait until the outermost scope ends, so the handler that sent them
    // finishes first.
    if (g_gestureDepth == 0) {
        detail::GestureScope g; // handled at once, when the scope ends
    }
}

std::vector<Control*> Form::TabOrder() const {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->TabReachable()) order.push_back(c);
    // The stable sort keeps controls with the same tab index in the order they were registered.
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->c_.tabIndex < b->c_.tabIndex; });
    return order;
}

// The old control commits, hears BeforeLosingFocus and is validated while it still has the focus;
// any refusal returns false and leaves it there. Passing null takes the focus away without the
// commit or Validate.
bool Form::MoveFocus(Control* to) {
    if (to == active_) return true;
    Control* old = active_;
    if (old) {
        // What was typed into a box meets its rule on every way of leaving it, as on Enter; the window's
        // own closing (no control to go to) runs none, nor does a control that leaves without checks (a
        // Close button that does not cause validation): the rule waits until the box is left again.
        if (to && to->c_.causesValidation && !old->CommitBeforeLeaving()) return false;
        // The commit's handler moved the focus itself. Its choice stands, and the answer says
        // whether that was the control asked for.
        if (active_ != old) return to == active_;
        old->BeforeLosingFocus();
        if (to && to->c_.causesValidation && old->Validate) {
            bool cancel = false;
            old->Validate(cancel);
            if (cancel) return false;
        }
    }
    // Changed before LostFocus, so that handler already finds the new control active. It may move
    // the focus again, and GotFocus is then not raised for a control that has lost it.
    active_ = to;
    Notify(Prop::Focus);
    if (old) old->LostFocus();
    if (to && active_ == to) to->GotFocus();
    return true;
}

// Tells whether a mouse press may go on to its control. If the count of shown windows was 4 and a
// rule's message made it 5, the answer is false although the focus may have moved.
bool Form::FocusForPress(Control* to) {
    if (to == active_) return true;
    const int shown = HasDesktop() ? desktop().WindowsShown() : 0;
    if (!MoveFocus(to)) return false;
    return !HasDesktop() || desktop().WindowsShown() == shown;
}

void Form::FocusNext(bool backwards) {
    auto order = TabOrder();
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), active_);
    Control* next;
    if (it == order.end()) {
        // The focused control left the order (disabled, hidden): continue from where it stood.
        int from = active_ ? active_->c_.tabIndex : -1;
        // If the control with index 3 is hidden and 1 and 5 remain, forwards finds 5 and backwards
        // the one before it, 1. Past either end the search wraps round.
        auto after =
            std::find_if(order.begin(), order.end(), [&](Control* c) { return c->c_.tabIndex > from; });
        next = backwards ? (after == order.begin() ? order.back() : *(after - 1))
                         : (after == order.end() ? order.front() : *after);
    } else if (backwards) {
        next = it == order.begin() ? order.back() : *(it - 1);
    } else {
        next = (it + 1) == order.end() ? order.front() : *(it + 1);
    }
    MoveFocus(next);
}

std::vector<Menu*> Form::Menus() const {
    std::vector<Menu*> menus;
    for (Control* c : Children())
        if (c->Kind() == ControlKind::Menu) menus.push_back(static_cast<Menu*>(c));
    return menus;
}

Control* Form::FindControl(std::string_view name, int index) const {
    for (Control* c : controls_)
        if (c->Name() == name && c->Index() == index) return c;
    return nullptr;
}

// The first match in registration order wins, usable or not; DeliverKey tests Usable before
// pressing it.
CommandButton* Form::DefaultButton() const {
    for (Control* c : controls_)
        if (c->Kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->Default())
            return static_cast<CommandButton*>(c);
    return nullptr;
}

CommandButton* Form::CancelButton() const {
    for (Control* c : controls_)
        if (c->Kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->Cancel())
            return static_cast<CommandButton*>(c);
    return nullptr;
}

Menu* Form::FindShortcut(int keyCode, int shift) const {
    for (Control* c : controls_)
        if (c->Kind() == ControlKind::Menu) {
            auto* m = static_cast<Menu*>(c);
            // Both tests are made per menu, so a menu that cannot be used does not hide another
            // one with the same shortcut.
            if (m->MatchesShortcut(keyCode, shift) && m->ShortcutUsable()) return m;
        }
    return nullptr;
}

int Form::Observe(std::function<void(const Change&)> observer) {
    int id = nextObserver_++;
    observers_.push_back({id, std::move(observer)});
    return id;
}

void Form::Unobserve(int id) {
    std::erase_if(observers_, [id](const Observer& o) { return o.id == id; });
}

void Form::Notify(Control* control, Prop p, const CellRange& cells) {
    if (observers_.empty()) return;
    Change change{this, control, p, cells};
    // An observer removed by an earlier one during this round is still called once more, so what
    // it refers to must outlive the round.
    auto copy = observers_; // an observer may unsubscribe while being told
    for (auto& o : copy)
        o.fn(change);
}

} // namespace ui
