// A share typed into a doctor's cell at once after the click that chose the cell: the window system hands
// the press, the release and the keys over one after another, before anything the click put off has run.
// What is typed is the clicked cell's, and each way of leaving the cell takes it as Enter does (Esc gives
// the typing up), whatever had the focus before the click. Where the doctor's accreditation runs out soon,
// Enter shows its reminder first and takes the share once the reminder is answered.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "OnDesktop.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/DateTime.h"
#include "support/QtGridGestures.h"

namespace testprogram {
namespace {

namespace qtgrid = testsupport::qtgrid;
using W = compute::frmMedComputationACR;
using compute::common::colFirstCase;
using compute::common::colPhilHealth;

// Queued as the window system queues it: delivered in turn by the event loop, each key to the widget that
// has the focus when it is delivered.
void Queue(std::function<void()> fn) {
    QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection);
}
void QueueKey(Qt::Key key) {
    Queue([key] {
        QWidget* fw = QApplication::focusWidget();
        if (fw) QTest::keyClick(fw, key);
    });
}

enum class Before { Nothing, AnotherCellTyped, ComputationGridTyped, CodeCell };
enum class Leave { Enter, Tab, ClickElsewhere, ArrowDown, Save, Esc };

struct Case {
    Before before;
    Leave leave;
};
void PrintTo(const Case& c, std::ostream* os) {
    static const char* before[] = {"nothing", "another cell typed", "the computation grid typed", "the code cell"};
    static const char* leave[] = {"Enter", "Tab", "a click elsewhere", "Down", "Save", "Esc"};
    *os << before[static_cast<int>(c.before)] << ", then " << leave[static_cast<int>(c.leave)];
}

class ClickThenType : public OnDesktop<W>, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        OnDesktop<W>::SetUp();
        if (HasFatalFailure()) return;
        app::Shared().UserValidated = true;
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }
    std::string StoredShare() {
        auto rs = conn->Open("SELECT MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = '24000163' AND DocCode = "
                             "'D001'");
        return rs.IsEOF() ? "<none>" : rt::Format(rs.Fields(0).ToDouble(), "0.00");
    }
};

// 24000163 AGUSTIN, D001's share 1,200 under A09: the clerk clicks D001's "1st Case" and at once types
// 1000, then leaves the cell.
TEST_P(ClickThenType, TheTypedShareIsTheClickedCells) {
    const Case& c = GetParam();
    W& f = Window();
    f.IdNum("24000163");
    bool saved = false;
    ShowModal(f, [&](qtui::FormWindow& w) {
        QCoreApplication::processEvents();
        QTableWidget* t = qtgrid::TableOf(w, f.geDoctor);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(f.geDoctor.TextMatrix(1, colPhilHealth), "1200.00");
        switch (c.before) {
        case Before::Nothing:
            break;
        case Before::AnotherCellTyped: // "2nd Case" typed, left open
            qtgrid::ClickCell(t, f.geDoctor, 1, compute::common::colSecondCase);
            QTest::keyClicks(QApplication::focusWidget(), "0");
            break;
        case Before::ComputationGridTyped:
            qtgrid::ClickCell(qtgrid::TableOf(w, f.geCompute), f.geCompute, 2, 2);
            QTest::keyClicks(QApplication::focusWidget(), "100");
            break;
        case Before::CodeCell:
            qtgrid::ClickCell(t, f.geDoctor, 1, compute::common::colCode);
            break;
        }
        QCoreApplication::processEvents();
        const QPoint at = qtgrid::CellCenter(t, f.geDoctor, 1, colFirstCase);
        Queue([=] { QTest::mousePress(t->viewport(), Qt::LeftButton, {}, at); });
        Queue([=] { QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, at); });
        for (Qt::Key k : {Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_0})
            QueueKey(k);
        switch (c.leave) {
        case Leave::Enter:
            QueueKey(Qt::Key_Return);
            break;
        case Leave::Tab:
            QueueKey(Qt::Key_Tab);
            break;
        case Leave::ArrowDown:
            QueueKey(Qt::Key_Down);
            break;
        case Leave::Esc:
            QueueKey(Qt::Key_Escape);
            break;
        case Leave::ClickElsewhere: {
            const QPoint code = qtgrid::CellCenter(t, f.geDoctor, 1, compute::common::colCode);
            Queue([=] { QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, code); });
            break;
        }
        case Leave::Save: {
            auto* save = qobject_cast<QPushButton*>(w.WidgetFor(f.cmdSave));
            ASSERT_NE(save, nullptr);
            Queue([save] { QTest::mouseClick(save, Qt::LeftButton); });
            break;
        }
        }
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        if (c.leave == Leave::Save) {
            saved = !f.IsLoaded();
            return;
        }
        EXPECT_FALSE(f.geDoctor.Editing());
        const bool given = c.leave != Leave::Esc;
        EXPECT_EQ(rt::Format(rt::AmountOrZero(f.geDoctor.TextMatrix(1, colFirstCase)), "0.00"),
                  given ? "1000.00" : "1200.00");
        const double second = rt::AmountOrZero(f.geDoctor.TextMatrix(1, compute::common::colSecondCase));
        EXPECT_EQ(rt::AmountOrZero(f.geDoctor.TextMatrix(1, colPhilHealth)), (given ? 1000 : 1200) + second)
            << "the share is the case shares";
        if (given) EXPECT_TRUE(f.cmdSave.Enabled()) << "a changed share is there to save";
    });
    if (c.leave == Leave::Save) {
        EXPECT_TRUE(saved) << "the click on Save took the share and saved";
        EXPECT_EQ(StoredShare(), "1000.00");
    }
}

// A doctor whose accreditation runs out within the hospital's days: Enter after the quick typing shows the
// reminder first (the share waits in its cell, Save still off, until it is answered); its OK lets the Enter
// go on, and the share is the clicked cell's.
class ClickThenTypeReminded : public ClickThenType {};

TEST_F(ClickThenTypeReminded, TheShareIsTakenOnceTheReminderIsAnswered) {
    const std::string expiry = rt::UsDate(rt::Today().AddDays(10));
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + expiry + "' WHERE DoctorID = 'D001'");
    W& f = Window();
    f.IdNum("24000163");
    ShowModal(f, [&](qtui::FormWindow& w) {
        QCoreApplication::processEvents();
        QTableWidget* t = qtgrid::TableOf(w, f.geDoctor);
        ASSERT_NE(t, nullptr);
        const QPoint at = qtgrid::CellCenter(t, f.geDoctor, 1, colFirstCase);
        Queue([=] { QTest::mousePress(t->viewport(), Qt::LeftButton, {}, at); });
        Queue([=] { QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, at); });
        for (Qt::Key k : {Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_0, Qt::Key_Return})
            QueueKey(k);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("DELA CRUZ, JUAN M. will expired on : " + expiry), std::string::npos)
            << boxes[0].text;
        EXPECT_FALSE(f.geDoctor.Editing());
        EXPECT_EQ(rt::AmountOrZero(f.geDoctor.TextMatrix(1, colFirstCase)), 1000);
        EXPECT_EQ(f.geDoctor.TextMatrix(1, colPhilHealth), "1000.00");
        EXPECT_TRUE(f.cmdSave.Enabled());
    });
}

std::vector<Case> AllCases() {
    std::vector<Case> v;
    for (Before b : {Before::Nothing, Before::AnotherCellTyped, Before::ComputationGridTyped, Before::CodeCell})
        for (Leave l : {Leave::Enter, Leave::Tab, Leave::ClickElsewhere, Leave::ArrowDown, Leave::Save, Leave::Esc})
            v.push_back({b, l});
    return v;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    static const char* before[] = {"Fresh", "AnotherCellTyped", "ComputationGridTyped", "CodeCell"};
    static const char* leave[] = {"Enter", "Tab", "ClickElsewhere", "Down", "Save", "Esc"};
    return std::string(before[static_cast<int>(info.param.before)]) + "_" + leave[static_cast<int>(info.param.leave)];
}

INSTANTIATE_TEST_SUITE_P(Roads, ClickThenType, ::testing::ValuesIn(AllCases()), CaseName);

} // namespace
} // namespace testprogram
