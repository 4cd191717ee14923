// The entry windows' charges grid on the Qt desktop. A computed claim's charges a. to d.: whichever way the
// clerk opens a cell (typing over it, a double click, F2) and leaves it (Enter, Tab, a click on another cell,
// a click on Save), nothing typed reaches the cell, the clerk is told why once, and Save stores the charges
// as shown. The TOTAL row of a claim paid in cash where the hospital keeps cash medicines apart: the outside
// purchases stay out of it whichever way their cell is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include "GridEdits.h"
#include "OnDesktop.h"
#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/common/ChargesGrid.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "support/DemoDatabase.h"
#include "support/QtGridGestures.h"

namespace {

namespace qtgrid = testsupport::qtgrid;
using Cells = std::vector<std::vector<std::string>>;

enum class Leave { Enter, Tab, ClickElsewhere, ClickSave };

template <class W> class ComputedChargesOnDesktop : public testprogram::OnDesktop<W> {
protected:
    // Types "2000" over the drugs' hospital claim of the computed claim `idNum` by `open`, leaves the cell by
    // `leave`, then saves: the grid after the gesture, and what the clerk was told.
    void Gesture(const std::string& idNum, qtgrid::Open open, Leave leave) {
        this->Reconnect(testsupport::DemoConnection());
        W& f = this->Window();
        f.IdNum(idNum);
        before.clear();
        after.clear();
        this->ShowModal(f, [&](qtui::FormWindow& w) {
            f.stMed.Tab(2);
            QCoreApplication::processEvents();
            this->boxes.clear();
            ui::EditGrid& g = f.geCharges;
            before = qtgrid::Cells(g);
            QTableWidget* t = qtgrid::TableOf(w, g);
            ASSERT_NE(t, nullptr);
            t->setFocus();
            qtgrid::ClickCell(t, g, 2, 2);
            if (open == qtgrid::Open::DoubleClick) {
                const QPoint at = qtgrid::CellCenter(t, g, 2, 2);
                QTest::mousePress(t->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, at);
                QCoreApplication::processEvents();
            } else if (open == qtgrid::Open::F2) {
                QTest::keyClick(t, Qt::Key_F2);
            }
            QTest::keyClicks(t, "2000");
            QCoreApplication::processEvents();
            switch (leave) {
            case Leave::Enter: QTest::keyClick(t, Qt::Key_Return); break;
            case Leave::Tab: QTest::keyClick(t, Qt::Key_Tab); break;
            case Leave::ClickElsewhere: qtgrid::ClickCell(t, g, 5, 1); break;
            case Leave::ClickSave: break;
            }
            QCoreApplication::processEvents();
            EXPECT_FALSE(g.Editing());
            after = qtgrid::Cells(g);
            QWidget* save = w.WidgetFor(f.cmdSave);
            ASSERT_NE(save, nullptr);
            QTest::mouseClick(save, Qt::LeftButton);
            QCoreApplication::processEvents();
        });
        told.clear();
        for (const auto& b : this->boxes)
            told.push_back(b.text);
    }

    void EveryRoad(const std::string& idNum) {
        for (qtgrid::Open open : {qtgrid::Open::TypeOver, qtgrid::Open::DoubleClick, qtgrid::Open::F2})
            for (Leave leave : {Leave::Enter, Leave::Tab, Leave::ClickElsewhere, Leave::ClickSave}) {
                SCOPED_TRACE("open " + std::to_string(static_cast<int>(open)) + ", leave " +
                             std::to_string(static_cast<int>(leave)));
                Gesture(idNum, open, leave);
                ASSERT_GT(before.size(), 4u);
                EXPECT_EQ(after, before) << "nothing typed reaches a computed charge";
                EXPECT_EQ(told, std::vector<std::string>{entry::common::kComputedChargesMessage});
                EXPECT_EQ(rt::CCur(this->Scalar("select HospitalClaimDrug from tbMedClaim where IDNum = '" + idNum +
                                                "'")),
                          rt::CCur(before[2][2]))
                    << "stored as shown";
                EXPECT_FALSE(this->Window().IsLoaded()) << "the save closed the window";
            }
    }

    Cells before, after;
    std::vector<std::string> told;
};

using MiddleEntryComputedCharges = ComputedChargesOnDesktop<entry::frmEntry>;
TEST_F(MiddleEntryComputedCharges, EveryRoadLeavesTheComputationsCharges) {
    EveryRoad("13000610");
}

using FirstPeriodEntryComputedCharges = ComputedChargesOnDesktop<entry::frmOldEntry>;
TEST_F(FirstPeriodEntryComputedCharges, EveryRoadLeavesTheComputationsCharges) {
    EveryRoad("11000361");
}

using AllCaseRateEntryComputedCharges = ComputedChargesOnDesktop<entry::frmEntryACR>;
TEST_F(AllCaseRateEntryComputedCharges, EveryRoadLeavesTheComputationsCharges) {
    EveryRoad("24000163");
}

// ---- Cash medicines kept apart ---------------------------------------------------------------------------

template <class W> class CashMedsTotals : public testprogram::GridEdits<W> {
public:
    CashMedsTotals() { this->client_ = "PWB"; }

protected:
    void SetUp() override {
        testprogram::GridEdits<W>::SetUp();
        app::Shared().isAllowCashMeds = true;
    }
    // Row e. typed on a claim paid in cash; `lastRow`: the last row the TOTAL row adds.
    void ExpectTotalsByEveryRoad(const std::string& idNum, int lastRow) {
        auto prepare = [](W& f) {
            f.stMed.Tab(2);
            f.chkCashMeds.Value(ui::vbChecked);
        };
        auto charges = [](W& f) -> ui::EditGrid& { return f.geCharges; };
        for (int col = 1; col <= 3; ++col)
            this->ExpectEveryRoadAsEnter(idNum, prepare, charges, {charges}, {5, col, "700", {5, col == 3 ? 1 : 3}},
                                         [lastRow](const testprogram::Cells& g) {
                                             for (int c = 1; c <= 3; ++c) {
                                                 rt::Money sum;
                                                 for (int r = 1; r <= lastRow; ++r)
                                                     sum += rt::CCur(g[r][c].empty() ? std::string("0") : g[r][c]);
                                                 EXPECT_EQ(rt::CCur(g[6][c]), sum) << "TOTAL of column " << c;
                                             }
                                         });
    }
};

using MiddleEntryCashMedsTotals = CashMedsTotals<entry::frmEntry>;
TEST_F(MiddleEntryCashMedsTotals, TheOutsidePurchasesStayOutOfTheTotalByEveryRoad) {
    ExpectTotalsByEveryRoad("13000610", 4);
}

// The first period's TOTAL row adds every row, at this hospital too.
using FirstPeriodEntryCashMedsTotals = CashMedsTotals<entry::frmOldEntry>;
TEST_F(FirstPeriodEntryCashMedsTotals, TheOutsidePurchasesCountInTheTotalByEveryRoad) {
    ExpectTotalsByEveryRoad("11000361", 5);
}

} // namespace
