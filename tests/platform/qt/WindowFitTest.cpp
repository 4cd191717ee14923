// Every window fits the screen it opens on: no larger than the screen's free area less its frame, moved as
// little as needed to have frame and title bar on it; and brought back on it when the window manager, having
// decorated or placed it, left part of it off the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>

#include "QtFixture.h"

namespace {

TEST(FitWithinScreen, ShrinksAndMovesAWindowOntoTheScreen) {
    const QRect small(0, 0, 1366, 768), panel(0, 24, 1920, 1056), second(1366, 0, 1280, 1024);
    const QMargins openbox(1, 23, 1, 5);
    struct Case {
        const char* what;
        QRect inner;
        QMargins frame;
        QRect free;
        QRect expected;
    } cases[] = {
        {"fits: stays as it is", QRect(100, 100, 800, 600), openbox, small, QRect(100, 100, 800, 600)},
        {"a preview 698 high at y=90", QRect(300, 90, 800, 698), openbox, small, QRect(300, 65, 800, 698)},
        {"taller than the screen", QRect(100, 50, 900, 900), openbox, small, QRect(100, 23, 900, 740)},
        {"frame not known yet", QRect(0, 0, 1366, 768), QMargins(), small, QRect(8, 32, 1350, 728)},
        {"off the right edge", QRect(1000, 100, 800, 600), openbox, small, QRect(565, 100, 800, 600)},
        {"above a panel along the top", QRect(200, 0, 800, 600), openbox, panel, QRect(200, 47, 800, 600)},
        {"placed for the first screen, opening on the second", QRect(10, 10, 800, 600), openbox, second,
         QRect(1367, 23, 800, 600)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect got = qtui::FitWithinScreen(c.inner, c.frame, c.free);
        const QMargins frame = qtui::AssumedFrame(c.frame);
        EXPECT_TRUE(c.free.contains(got.marginsAdded(frame)))
            << got.x() << "," << got.y() << " " << got.width() << "x" << got.height();
        EXPECT_EQ(got, c.expected);
    }
}

// A window whose controls sit at their own places, as large as its form says.
class frmLarge : public ui::Form {
public:
    frmLarge() : ui::Form("frmLarge") {
        lblNote.Move(120, 120, 3000, 255);
        lblNote.Caption("A NOTE");
    }
    ui::Label lblNote{*this, "lblNote"};
};

class WindowFit : public qttest::QtFixture {};

// A form larger than the screen opens within it, and a window the window manager left partly off the screen
// is brought back within it.
TEST_F(WindowFit, AWindowLargerThanTheScreenOpensWithinIt) {
    auto& f = ui::Forms::Get<frmLarge>();
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    f.Move(0, 0, qtui::Twips(free.width() + 400), qtui::Twips(free.height() + 300));
    f.Show();
    QCoreApplication::processEvents();
    auto& w = Window(f);
    EXPECT_TRUE(free.contains(w.frameGeometry()))
        << w.geometry().width() << "x" << w.geometry().height();

    // The window manager placed it with its bottom beyond the screen's edge, after the looks the window
    // takes once shown (half a second): a loaded machine would otherwise run one of those before the check
    // below, and find it back within the screen already.
    QTest::qWait(600);
    const int height = w.geometry().height();
    w.move(free.x() + 40, free.bottom() - height / 2);
    QCoreApplication::processEvents();
    ASSERT_FALSE(free.contains(w.geometry()));
    w.KeepOnScreen();
    QCoreApplication::processEvents();
    EXPECT_TRUE(free.contains(w.frameGeometry()))
        << w.geometry().y() << " " << w.geometry().height();
    EXPECT_EQ(w.geometry().height(), height);
}

// A window whose controls reach the bottom and right of a form larger than the screen's free area (as the
// main window's lists do) opens within the free area all the same, its title bar and borders too.
class frmFilled : public ui::Form {
public:
    frmFilled() : ui::Form("frmFilled") {}
    void Form_Load() override { fraAll.Move(60, 60, ScaleWidth() - 120, ScaleHeight() - 120); }
    ui::Frame fraAll{*this, "fraAll"};
};

TEST_F(WindowFit, AWindowFilledWithItsControlsOpensWithinTheScreen) {
    auto& f = ui::Forms::Get<frmFilled>();
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    f.Move(0, 0, qtui::Twips(free.width() + 100), qtui::Twips(free.height() + 60));
    f.Show();
    QTest::qWait(600); // the looks the window takes once shown
    auto& w = Window(f);
    const QRect inner = w.geometry(), outer = w.frameGeometry();
    const QMargins frame = qtui::AssumedFrame(QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                                       outer.right() - inner.right(), outer.bottom() - inner.bottom()));
    EXPECT_TRUE(free.contains(inner.marginsAdded(frame)))
        << inner.width() << "x" << inner.height() << " at " << inner.x() << "," << inner.y();
}

// A narrow parameter window opens wide enough for its caption to be read whole in its title bar, and
// follows a caption its opener sets after it was shown; a wide window keeps its own width.
TEST_F(WindowFit, ANarrowWindowOpensWideEnoughForItsCaption) {
    auto& f = ui::Forms::Get<frmLarge>();
    f.Move(0, 0, 3120, 4860); // the report-period windows: 208 pixels
    f.Caption("Medicare Logbook");
    f.Show();
    QCoreApplication::processEvents();
    auto& w = Window(f);
    const auto fits = [&](const char* caption) {
        QFont title = QApplication::font();
        title.setBold(true);
        return w.geometry().width() >= QFontMetrics(title).horizontalAdvance(QString(caption)) + 100;
    };
    EXPECT_TRUE(fits("Medicare Logbook")) << w.geometry().width();
    f.Caption("Daily Medicare Deductions");
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QString("Daily Medicare Deductions"));
    EXPECT_TRUE(fits("Daily Medicare Deductions")) << w.geometry().width();

    f.Width(9000);
    f.Caption("OR");
    QCoreApplication::processEvents();
    EXPECT_EQ(w.geometry().width(), qtui::Px(f.ScaleWidth())) << "a window wider than its caption keeps its width";
}

} // namespace
