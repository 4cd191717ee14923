/*
 * Keeps the pointer to the installed desktop and the stack of active windows, whose last entry is
 * the active form. Showing a form loads it, moves the activation from the former top to it and,
 * for a modal one, stays in RunModal until that returns. Closing or forgetting a form takes it off
 * the stack. The free functions at the end forward to the installed desktop and throw through
 * desktop() when there is none.
 */
#include "platform/ui/Desktop.h"

#include <algorithm>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {
Desktop* g_desktop = nullptr;
}

Desktop& desktop() {
    if (!g_desktop) throw std::logic_error("no desktop installed");
    return *g_desktop;
}
bool HasDesktop() {
    return g_desktop != nullptr;
}
void SetDesktop(Desktop* d) {
    g_desktop = d;
}

// Scopes nest: each remembers the desktop it replaced, so they must end in reverse order of their
// creation.
DesktopScope::DesktopScope(Desktop& d) : previous_(g_desktop) {
    g_desktop = &d;
}
DesktopScope::~DesktopScope() {
    g_desktop = previous_;
}

Form* Desktop::ActiveForm() const {
    return active_.empty() ? nullptr : active_.back();
}

void Desktop::ShowModal(Form& form) {
    form.Load();
    if (!form.IsLoaded()) return;
    // A form already up modally gets no second nested loop.
    if (form.Visible() && form.IsModal()) return;
    detail::GestureScope g;
    Form* previous = ActiveForm();
    if (previous && previous != &form) previous->Deactivate();
    // Erasing before pushing keeps a form on the stack at most once.
    std::erase(active_, &form);
    active_.push_back(&form);
    form.SetModal(true);
    form.SetVisible(true);
    struct Restore {
        Desktop& d;
        Form& form;
        Form* previous;
        // As a destructor this also runs when Activate or RunModal throws, so no modal entry stays
        // behind.
        ~Restore() {
            std::erase(d.active_, &form);
            form.SetModal(false);
        }
    };
    ++windowsShown_;
    {
        Restore restore{*this, form, previous};
        // Checked again before and after Activate, since code run by either step may hide or
        // unload the form.
        if (form.IsLoaded() && form.Visible()) {
            form.Activate();
            if (form.IsLoaded() && form.Visible()) {
                detail::ModalLevel level;
                RunModal(form);
            }
        }
    }
    if (previous && previous != &form && previous->IsLoaded() && previous->Visible() &&
        std::find(active_.begin(), active_.end(), previous) != active_.end())
        previous->Activate();
}

void Desktop::Show(Form& form) {
    form.Load();
    if (!form.IsLoaded()) return;
    detail::GestureScope g;
    Form* previous = ActiveForm();
    bool wasVisible = form.Visible();
    form.SetVisible(true);
    if (!wasVisible) ShowModeless(form);
    if (previous == &form) return;
    if (previous) previous->Deactivate();
    std::erase(active_, &form);
    // A modeless window opened under a modal one goes below it.
    auto firstModal = std::find_if(active_.begin(), active_.end(), [](Form* f) { return f->IsModal(); });
    // With no modal form the iterator is end() and the form lands on top; [A, M] with M modal
    // becomes [A, form, M].
    active_.insert(firstModal, &form);
    if (ActiveForm() == &form) form.Activate();
}

void Desktop::Closed(Form& form) {
    bool wasTop = ActiveForm() == &form;
    std::erase(active_, &form);
    WindowClosed(form);
    // A modal form is left out because ShowModal reactivates the previous window itself.
    if (wasTop && !form.IsModal())
        if (Form* next = ActiveForm(); next && next->IsLoaded() && next->Visible()) next->Activate();
}

void Desktop::Forget(Form& form) {
    WindowForgotten(form);
    std::erase(active_, &form);
    if (statusBar_ && &statusBar_->OwnerForm() == &form) statusBar_ = nullptr;
}

int Desktop::MsgBox(const std::string& text, int style, const std::string& title) {
    ++windowsShown_;
    return ShowMessage(text, style, title.empty() ? appTitle_ : title);
}

std::string Desktop::InputBox(const std::string&, const std::string&, const std::string&) {
    return {};
}

void Desktop::StatusText(int panel, std::string text) {
    if (statusBar_) {
        statusBar_->Panels(panel).Text(std::move(text));
        StatusChanged();
        return;
    }
    if (panel < 1) throw Error("Index out of bounds");
    // Panel 3 on an empty list grows it to three texts and writes index 2.
    if (static_cast<int>(statusTexts_.size()) < panel) statusTexts_.resize(panel);
    statusTexts_[panel - 1] = std::move(text);
}

std::string Desktop::StatusText(int panel) const {
    if (statusBar_) return statusBar_->Panels(panel).Text();
    if (panel < 1 || panel > static_cast<int>(statusTexts_.size())) return {};
    return statusTexts_[panel - 1];
}

int MsgBox(const std::string& text, int style, const std::string& title) {
    return desktop().MsgBox(text, style, title);
}
std::string InputBox(const std::string& prompt, const std::string& title, const std::string& def) {
    // Counted here rather than in the virtual InputBox, so overrides need not count.
    ++desktop().windowsShown_;
    return desktop().InputBox(prompt, title.empty() ? desktop().AppTitle() : title, def);
}
void DoEvents() {
    desktop().DoEvents();
}
void SetMousePointer(int pointer) {
    desktop().MousePointer(pointer);
}

} // namespace ui
