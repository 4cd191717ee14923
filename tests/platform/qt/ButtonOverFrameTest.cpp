// A button made before a frame whose area it lies in shows through the frame's empty parts: a click where
// the clerk sees it reaches the button, not the frame (the main window's notification buttons over its
// treatment frame). A button inside the frame, or made after it, is as it always was.
#include <gtest/gtest.h>

#include <utility>

#include <QCoreApplication>
#include <QWidget>

#include "QtFixture.h"

namespace {

class frmOver : public ui::Form {
public:
    // The two buttons lie inside the frame's area, along its top: one made before it, one after it.
    frmOver() : ui::Form("frmOver") {
        Width(9000);
        Height(5000);
        for (auto [button, left] : {std::pair{&cmdBefore, 3000}, std::pair{&cmdAfter, 4000}})
            button->Move(left, 0, 480, 420);
        fraWide.Move(1500, 0, 4300, 480);
        fraWide.Caption("Treatment");
        fraPopUp.Move(2500, 0, 3000, 1500);
        fraPopUp.Visible(false);
    }
    ui::CommandButton cmdBefore{*this, "cmdBefore"};
    ui::Frame fraWide{*this, "fraWide"};
    ui::CommandButton cmdAfter{*this, "cmdAfter"};
    ui::Frame fraPopUp{*this, "fraPopUp"};
};

class ButtonOverFrame : public qttest::QtFixture {
protected:
    // The widget a click at the middle of the control (twips) lands on, and whether that is the control's.
    bool ClickReaches(const ui::Control& c) {
        QCoreApplication::processEvents();
        QWidget* w = Widget(c);
        QWidget* area = w->parentWidget();
        const QPoint middle = w->geometry().center();
        QWidget* hit = area->childAt(middle);
        while (hit && hit != w && hit->parentWidget() != area)
            hit = hit->parentWidget();
        return hit == w;
    }
};

TEST_F(ButtonOverFrame, AButtonSeenOverAFrameTakesTheClick) {
    auto& f = ui::Forms::Get<frmOver>();
    f.Show();
    EXPECT_TRUE(ClickReaches(f.cmdBefore)) << "made before the frame, lying in it";
    EXPECT_TRUE(ClickReaches(f.cmdAfter)) << "made after the frame";
    EXPECT_FALSE(Widget(f.fraWide)->autoFillBackground()) << "the frame is drawn as before";
    // A pop-up shown later still comes in front of the buttons it covers.
    f.fraPopUp.Visible(true);
    EXPECT_FALSE(ClickReaches(f.cmdBefore));
    f.fraPopUp.Visible(false);
    EXPECT_TRUE(ClickReaches(f.cmdBefore));
}

} // namespace
