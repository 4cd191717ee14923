// The marks of the transmittal windows' lists and their legends are pictures the desktop can draw: the
// claims picker's "Not for Transmittal" / "For Transmittal" / "Already Ready", the batch window's ticks and
// the received-dates window's selection.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>

#include "platform/qt/QtText.h"
#include "support/ServerProgram.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmTransmittalBatch.h"
#include "transmittal/frmViewTransmittal.h"

namespace {

using transmittal::frmForTransmittal;
using transmittal::frmTransmittalByBatch;
using transmittal::frmTransmittalReport;

// Makes the QApplication unless one is already running (the desktop needs one to draw pictures).
void EnsureQApplication() {
    static int argc = 1;
    static char name[] = "test_transmittal";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// Whether the desktop draws the picture (a name it does not know draws nothing).
bool Drawn(const ui::Picture& p) {
    EnsureQApplication();
    return !p.IsEmpty() && !qtui::PixmapFor(p).isNull();
}

// The marks on the embedded demo and on a database server holding it.
class Marks : public testsupport::OnBothBackends<transmittaltest::TransmittalRoad> {};

TEST_P(Marks, ThePickersRowsAndLegendShowTheirMarks) {
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        desk.OnModal<frmForTransmittal>("frmForTransmittal", [&](frmForTransmittal& p) {
            for (const ui::Image* legend : {&p.imgEmpty, &p.imgPrint, &p.ImgPrinted})
                EXPECT_TRUE(Drawn(legend->Picture())) << legend->Name() << ": " << legend->Picture().source;
            ui::ListGrid& g = p.grdForTransmittal;
            int rows = 0;
            for (int r = 1; r < g.Rows(); ++r) {
                if (g.TextMatrix(r, 1).empty()) continue;
                ++rows;
                g.Row(r);
                g.Col(0);
                EXPECT_TRUE(Drawn(g.CellPicture())) << g.TextMatrix(r, 1);
            }
            EXPECT_GT(rows, 0);
            // A claim chosen shows the "For Transmittal" mark.
            for (int r = 1; r < g.Rows(); ++r)
                if (g.TextMatrix(r, 1) == "11000234") {
                    ASSERT_TRUE(g.UserClickCell(r, 1));
                    g.Row(r);
                    g.Col(0);
                    EXPECT_EQ(g.CellPicture(), p.imgPrint.Picture());
                    ASSERT_TRUE(g.UserClickCell(r, 1)); // and unchosen again
                }
            p.cmdExit.UserClick();
        });
        ASSERT_TRUE(w.cmdForTransmittal.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(Marks, TheBatchWindowsTicksAndTheReceivedDatesSelectionAreDrawn) {
    auto& batch = ui::Forms::Get<frmTransmittalByBatch>();
    EXPECT_TRUE(Drawn(batch.imgLegend(0).Picture()));
    EXPECT_TRUE(Drawn(batch.imgLegend(2).Picture()));
    EXPECT_NE(batch.imgLegend(0).Picture(), batch.imgLegend(2).Picture());
    auto& received = ui::Forms::Get<transmittal::frmViewTransmittal>();
    EXPECT_TRUE(Drawn(received.imgPrint.Picture()));
    EXPECT_TRUE(Drawn(received.imgEmpty.Picture()));
}

INSTANTIATE_TEST_SUITE_P(Backends, Marks, dbtest::Backends(), dbtest::BackendName);

} // namespace
