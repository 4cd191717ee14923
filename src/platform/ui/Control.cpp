/*
 * Keeps the state common to all controls in one record, c_, and ties each control to its container
 * and form. Property reads touch the form first; most writes go through Set, which stores and
 * reports a value only when it differs. The focus, visibility and gesture methods walk up the
 * containers to the form before they act, and gestures raise events only after the focus move has
 * succeeded.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {

// The form's counter gives both the screen order and the first tab index. Register runs while only
// the Control part exists, so a virtual call on the control from there would not reach the derived
// kind.
Control::Control(Container& parent, ControlKind kind, std::string name, int index)
    : parent_(&parent), form_(&parent.OwnerForm()), kind_(kind), name_(std::move(name)), index_(index) {
    order_ = form_->nextOrder_++;
    c_.tabIndex = order_;
    parent_->children_.push_back(this);
    form_->Register(this);
}

// Uses the container and the form, so both must still be alive when a control is destroyed.
Control::~Control() {
    std::erase(parent_->children_, this);
    form_->Unregister(this);
}

std::string Control::FullName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::touch() const {
    form_->Touch();
}
void Control::Notify(Prop p, const CellRange& cells) {
    form_->Notify(this, p, cells);
}

bool Control::Enabled() const {
    touch();
    return c_.enabled;
}
void Control::Enabled(bool v) {
    // The hook runs only on a real change: enabling a control that is already enabled does
    // nothing.
    if (Set(c_.enabled, v, Prop::Enabled)) EnabledChanged();
}
bool Control::Visible() const {
    touch();
    return c_.visible;
}
void Control::Visible(bool v) {
    Set(c_.visible, v, Prop::Visible);
}
int Control::Left() const {
    touch();
    return c_.left;
}
void Control::Left(int v) {
    Set(c_.left, v, Prop::Geometry);
}
int Control::Top() const {
    touch();
    return c_.top;
}
void Control::Top(int v) {
    Set(c_.top, v, Prop::Geometry);
}
int Control::Width() const {
    touch();
    return c_.width;
}
void Control::Width(int v) {
    Set(c_.width, v, Prop::Geometry);
}
int Control::Height() const {
    touch();
    return c_.height;
}
void Control::Height(int v) {
    Set(c_.height, v, Prop::Geometry);
}
// A negative width or height leaves that side as it is, so Move(100, 200) changes the position
// only. Each side that changes is reported on its own.
void Control::Move(int left, int top, int width, int height) {
    Left(left);
    Top(top);
    if (width >= 0) Width(width);
    if (height >= 0) Height(height);
}
int Control::TabIndex() const {
    touch();
    return c_.tabIndex;
}
void Control::TabIndex(int v) {
    Set(c_.tabIndex, v, Prop::Other);
}
bool Control::TabStop() const {
    touch();
    return c_.tabStop;
}
void Control::TabStop(bool v) {
    Set(c_.tabStop, v, Prop::Other);
}
const std::string& Control::ToolTipText() const {
    touch();
    return c_.toolTip;
}
void Control::ToolTipText(std::string v) {
    Set(c_.toolTip, std::move(v), Prop::Appearance);
}
Color Control::ForeColor() const {
    touch();
    return c_.foreColor;
}
void Control::ForeColor(Color v) {
    Set(c_.foreColor, v, Prop::Appearance);
}
Color Control::BackColor() const {
    touch();
    return c_.backColor;
}
void Control::BackColor(Color v) {
    Set(c_.backColor, v, Prop::Appearance);
}
double Control::FontSize() const {
    touch();
    return c_.fontSize;
}
void Control::FontSize(double v) {
    Set(c_.fontSize, v, Prop::Appearance);
}
bool Control::FontBold() const {
    touch();
    return c_.fontBold;
}
void Control::FontBold(bool v) {
    Set(c_.fontBold, v, Prop::Appearance);
}
const std::string& Control::Tag() const {
    touch();
    return c_.tag;
}
void Control::Tag(std::string v) {
    c_.tag = std::move(v);
}
bool Control::CausesValidation() const {
    touch();
    return c_.causesValidation;
}
void Control::CausesValidation(bool v) {
    c_.causesValidation = v;
}

// The whole record is taken, with enabled, tabStop and tag; only visibility and tab index stay the
// control's own. The single Other notice makes a renderer read everything again.
void Control::CopyLookFrom(const Control& o) {
    bool visible = c_.visible;
    int tabIndex = c_.tabIndex;
    c_ = o.c_;
    c_.visible = visible;
    c_.tabIndex = tabIndex;
    Notify(Prop::Other);
}

bool Control::SetFocus() {
    // Touched before the IsLoaded test, because touching may load the window.
    touch();
    if (!CanFocus() || !form_->IsLoaded() || !EffectiveEnabled()) return false;
    if (!c_.visible) return false;
    return form_->MoveFocus(this);
}

bool Control::HasFocus() const {
    return form_->ActiveControl() == this;
}

bool Control::EffectiveEnabled() const {
    if (!c_.enabled || !form_->Enabled()) return false;
    // Climbs until a container has no control, which is the form. An enabled button in a disabled
    // frame answers false.
    for (Container* p = parent_;;) {
        Control* pc = p->AsControl();
        if (!pc) return true;
        if (!pc->c_.enabled) return false;
        p = pc->parent_;
    }
}

namespace {
bool VisibleChain(const Control& self, const Container* start, bool pagesHide) {
    for (Container* p = const_cast<Container*>(start);;) {
        // The page is tested before the step up, because AsControl() of a page is already its tab
        // control and the page number would be lost. With page 0 shown, a control on page 1 fails
        // when pagesHide is true but passes when it is false; a page whose tab is hidden fails
        // either way.
        if (TabControl* tab = p->PageOf()) {
            int page = p->PageIndex();
            if (!tab->TabVisible(page)) return false;
            if (pagesHide && tab->ShownPage() != page) return false;
        }
        Control* pc = p->AsControl();
        if (!pc) return true;
        if (!pc->Visible()) return false;
        p = &pc->Parent();
    }
}
} // namespace

bool Control::EffectiveVisible() const {
    return c_.visible && VisibleChain(*this, parent_, true);
}

bool Control::TabReachable() const {
    return CanFocus() && c_.tabStop && c_.visible && EffectiveEnabled() &&
           VisibleChain(*this, parent_, false);
}

bool Control::Usable() const {
    // IsLoaded comes first: the visibility walk reads Visible() of the containers, which touches
    // the form and could load a window merely being asked about.
    return form_->IsLoaded() && EffectiveEnabled() && EffectiveVisible();
}

namespace {
// The focus moved for the person's press: a button's press is taken by a window the box it left raised;
// a press into a box only moves the focus.
bool FocusForUserPress(Control& c, Form& form) {
    // A kind that cannot hold the focus lets the gesture go on, so a label still gets its click.
    if (!c.CanFocus()) return true;
    return c.Kind() == ControlKind::CommandButton ? form.FocusForPress(&c) : form.MoveFocus(&c);
}
} // namespace

bool Control::UserClick() {
    if (!Usable()) return false;
    // Lives until the return, so keys queued by the focus move or by the Click handlers wait until
    // both are done.
    detail::GestureScope g;
    // A refused focus move, as when the old control's Validate cancels, drops the click.
    if (!FocusForUserPress(*this, *form_)) return false;
    Click();
    return true;
}

bool Control::UserDblClick() {
    if (!Usable()) return false;
    detail::GestureScope g;
    DblClick();
    return true;
}

bool Control::UserMouse(int button, int shift, float x, float y) {
    if (!Usable()) return false;
    detail::GestureScope g;
    if (!FocusForUserPress(*this, *form_)) return false;
    MouseDown(button, shift, x, y);
    MouseUp(button, shift, x, y);
    // Other buttons raise MouseDown and MouseUp without a Click.
    if (button == vbLeftButton) Click();
    return true;
}

void Control::SaveDesign() {
    designC_ = c_;
}
// Needs an earlier SaveDesign; without one the record falls back to the defaults of Common, such
// as a width of 0. Nothing is reported from here.
void Control::RestoreDesign() {
    c_ = designC_;
}

} // namespace ui
