// A frame or picture box hidden when the window is drawn and shown later is a pop-up: it comes in front of
// what it lies over and paints its background, so a description opened over a grid shows on the window's
// colour, not over the grid's cells. The frames of the window's layout are drawn as they always were: a
// check box standing on a frame's top edge as its caption stands in front of it, where a click reaches it.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "QtFixture.h"
#include "platform/ui/Colors.h"

namespace {

class frmPopUps : public ui::Form {
public:
    frmPopUps() : ui::Form("frmPopUps") {
        Width(9000);
        Height(5000);
        // Two pop-ups, hidden: a frame without a caption (made before the block it will lie over) and a
        // picture box.
        fraPopUp.Move(1500, 600, 3000, 1500);
        fraPopUp.Visible(false);
        lblText.Move(120, 120, 1500, 255);
        lblText.Caption("A DESCRIPTION");
        // A red block where a grid would be.
        lblUnder.Move(0, 0, 4500, 3000);
        lblUnder.BackColor(ui::vbRed);
        picPopUp.Move(300, 2100, 3000, 600);
        picPopUp.BorderStyle(0);
        picPopUp.Visible(false);
        // A frame of the layout whose caption is the check box on its top edge.
        chkCaption.Move(4700, 0, 1500, 255);
        chkCaption.Caption("Credit Memo");
        fraBeside.Move(4620, 60, 3000, 900);
    }
    ui::Frame fraPopUp{*this, "fraPopUp"};
    ui::Label lblText{fraPopUp, "lblText"};
    ui::Label lblUnder{*this, "lblUnder"};
    ui::PictureBox picPopUp{*this, "picPopUp"};
    ui::CheckBox chkCaption{*this, "chkCaption"};
    ui::Frame fraBeside{*this, "fraBeside"};
};

class FramesOver : public qttest::QtFixture {
protected:
    // The colour drawn at a point of the window's area, in twips.
    QColor At(const frmPopUps& f, int x, int y) {
        QCoreApplication::processEvents();
        QWidget* area = Widget(f.lblUnder)->parentWidget();
        return area->grab().toImage().pixelColor(x / 15, y / 15);
    }
};

TEST_F(FramesOver, APopUpComesInFrontAndPaintsItsBackground) {
    auto& f = ui::Forms::Get<frmPopUps>();
    f.Show();
    // Points inside the pop-ups, clear of their borders and text, over the red block.
    const int fx = 1500 + 2200, fy = 600 + 1000;
    const int px = 300 + 1500, py = 2100 + 300;
    EXPECT_EQ(At(f, fx, fy), QColor(Qt::red)) << "the red block as drawn";
    f.fraPopUp.Visible(true);
    f.picPopUp.Visible(true);
    EXPECT_NE(At(f, fx, fy), QColor(Qt::red)) << "the frame hides what lies beneath it";
    EXPECT_NE(At(f, px, py), QColor(Qt::red)) << "so does the picture box";
    EXPECT_NE(At(f, 1500 + 120 + 30, 600 + 120 + 120), QColor(Qt::red)) << "its own label in front too";
    f.fraPopUp.Visible(false);
    EXPECT_EQ(At(f, fx, fy), QColor(Qt::red)) << "closed, the block shows again";
}

TEST_F(FramesOver, TheFramesOfTheLayoutAreDrawnAsBefore) {
    auto& f = ui::Forms::Get<frmPopUps>();
    f.Show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Widget(f.fraBeside)->autoFillBackground());
    QWidget* box = Widget(f.chkCaption);
    EXPECT_TRUE(box->isVisible());
    // The check box stands in front of the frame it captions, though it was made first: a click on it
    // reaches it and ticks it, and it hides the frame's line beneath it.
    const auto siblings = box->parentWidget()->children();
    EXPECT_GT(siblings.indexOf(Widget(f.chkCaption)), siblings.indexOf(Widget(f.fraBeside)));
    const QPoint centre = box->geometry().center();
    EXPECT_EQ(box->parentWidget()->childAt(centre), box);
    EXPECT_TRUE(box->autoFillBackground());
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.chkCaption.Value(), ui::vbChecked);
}

} // namespace
