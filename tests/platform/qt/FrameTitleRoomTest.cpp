// A frame laid out by its coordinates that holds a level line (a height of 0, as a line's design has it):
// its controls stay where the design puts them, whole, below the frame's caption, and the line is drawn
// where it lies; the line does not turn the frame into a form without coordinates, whose controls were
// squeezed into the frame's height (the received date of "PHIC Received" showed as a sliver).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "QtFixture.h"

namespace {

class frmReceivedLike : public ui::Form {
public:
    frmReceivedLike() : ui::Form("frmReceivedLike") {
        Width(6500);
        Height(4005);
        fraDates.Caption("PHIC Received");
        fraDates.Move(120, 2220, 6135, 705);
        lblDate.Caption("Date Received");
        lblDate.Move(240, 300, 1455, 255);
        dtpDate.Move(1800, 240, 1695, 315);
        linRefiled.Move(120, 700, 5895, 0);
        lblRefiled.Caption("Re-filed Date Received");
        lblRefiled.Move(240, 1080, 1800, 255);
        dtpRefiled.Move(2160, 1020, 1695, 315);
        cmdSave.Caption("Save");
        cmdSave.Move(3480, 3120, 1335, 495);
    }
    ui::Frame fraDates{*this, "fraDates"};
    ui::Label lblDate{fraDates, "lblDate"};
    ui::DatePicker dtpDate{fraDates, "dtpDate"};
    ui::Line linRefiled{fraDates, "linRefiled"};
    ui::Label lblRefiled{fraDates, "lblRefiled"};
    ui::DatePicker dtpRefiled{fraDates, "dtpRefiled"};
    ui::CommandButton cmdSave{*this, "cmdSave"};

protected:
    void Form_Load() override {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&linRefiled, &lblRefiled, &dtpRefiled})
            c->Visible(false);
        Height(4005);
        fraDates.Height(705);
    }
};

class FrameTitleRoom : public qttest::QtFixture {};

TEST_F(FrameTitleRoom, TheFirstControlStaysWholeInsideItsFrame) {
    auto& f = ui::Forms::Get<frmReceivedLike>();
    f.Show();
    QCoreApplication::processEvents();
    QWidget* picker = Widget(f.dtpDate);
    QWidget* frame = picker->parentWidget();
    const QRect r = picker->geometry();
    EXPECT_EQ(r.height(), 315 / 15); // the design's size, not squeezed into the frame
    EXPECT_EQ(r.width(), 1695 / 15);
    EXPECT_EQ(r.x(), 1800 / 15);
    EXPECT_LE(r.bottom(), frame->height()) << r.bottom() << " in " << frame->height();
    // Shown again with the refiled date: the line lies across the frame, two pixels high.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.linRefiled, &f.lblRefiled, &f.dtpRefiled})
        c->Visible(true);
    f.fraDates.Height(1485);
    QCoreApplication::processEvents();
    const QRect line = Widget(f.linRefiled)->geometry();
    EXPECT_EQ(line.width(), 5895 / 15);
    EXPECT_EQ(line.height(), 2);
    EXPECT_GE(Widget(f.dtpRefiled)->geometry().top(), line.bottom());
}

} // namespace
