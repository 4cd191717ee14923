// "Build File Case Rates" on the Qt desktop: the demo's HEMODIALYSIS (TOTAL 2,600 = PF 350 + HCI Amount 2,250)
// edited with keys on the drawn boxes, each box left by Enter, Tab, a click on another box, or not left at all
// (the clerk clicks Save). Parts that do not make the total are refused with the same message on every road and
// nothing is stored; parts that make it are stored as typed, whichever way the boxes were left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QTest>

#include "OnDesktop.h"
#include "rates/frmBuildCaseRate.h"

namespace testprogram::caserates {
namespace {

using rates::frmBuildCaseRate;
using testprogram::OnDesktop;

struct LeaveRoad {
    const char* name;
    // Leaves the box the clerk typed in (`next`: a box to click on).
    std::function<void(qtui::FormWindow&, QLineEdit&, QWidget& next)> leave;
};

class BuildCaseRateOnDesktop : public OnDesktop<frmBuildCaseRate> {
protected:
    BuildCaseRateOnDesktop() { connectSuite_ = false; }

    static std::vector<LeaveRoad> Roads() {
        return {
            {"Enter", [](qtui::FormWindow&, QLineEdit& e, QWidget&) { QTest::keyClick(&e, Qt::Key_Return); }},
            {"Tab", [](qtui::FormWindow&, QLineEdit& e, QWidget&) { QTest::keyClick(&e, Qt::Key_Tab); }},
            {"ClickElsewhere",
             [](qtui::FormWindow&, QLineEdit&, QWidget& next) { QTest::mouseClick(&next, Qt::LeftButton); }},
            {"ClickSave", [](qtui::FormWindow&, QLineEdit&, QWidget&) {}},
        };
    }

    // The stored PF, TOTAL and HCI Amount of HEMODIALYSIS.
    std::string Stored() {
        std::string stored;
        for (const char* column : {"PF", "Amount", "MedRoomBoard"})
            stored += (stored.empty() ? "" : "|") +
                      Scalar(std::string("SELECT ") + column + " FROM tbMedPackage_New WHERE Code = '90935'");
        return stored;
    }

    // HEMODIALYSIS selected, Edit, PF and HCI Amount typed over (each box left by `road`), then Save clicked.
    void EditAndSave(const LeaveRoad& road, const std::string& pf, const std::string& hci) {
        auto& f = Window();
        ShowModal(f, [&](qtui::FormWindow& w) {
            int row = -1;
            for (int r = 1; r < f.flxPackage.Rows(); ++r)
                if (f.flxPackage.TextMatrix(r, 1) == "90935") row = r;
            ASSERT_GT(row, 0);
            ASSERT_TRUE(f.flxPackage.UserClickCell(row, 1));
            ASSERT_TRUE(f.cmdEdit.UserClick());
            QCoreApplication::processEvents();
            for (auto [box, text] : {std::pair<ui::TextBox*, std::string>{&f.txtPF, pf}, {&f.txtHCI, hci}}) {
                auto* edit = qobject_cast<QLineEdit*>(w.WidgetFor(*box));
                ASSERT_NE(edit, nullptr) << box->Name();
                QTest::mouseClick(edit, Qt::LeftButton);
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromStdString(text));
                road.leave(w, *edit, *w.WidgetFor(f.txtCaseRate));
                QCoreApplication::processEvents();
            }
            QTest::mouseClick(w.WidgetFor(f.cmdAdd), Qt::LeftButton);
            QCoreApplication::processEvents();
            if (f.cmdCancel.Enabled()) {
                EXPECT_EQ(f.txtPF.Text(), pf) << "what was typed stays";
                EXPECT_EQ(f.txtHCI.Text(), hci);
            }
        });
    }
};

TEST_F(BuildCaseRateOnDesktop, PartsThatDoNotMakeTheTotalAreRefusedOnEveryRoad) {
    for (const LeaveRoad& road : Roads()) {
        SCOPED_TRACE(road.name);
        boxes.clear();
        // PF 350 -> 400, HCI Amount 2,250 -> 2,300, TOTAL left at 2,600.
        EditAndSave(road, "400", "2300");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "PF and HCI Amount must add up to the TOTAL PACKAGE: 400.00 + 2,300.00 is not "
                                 "2,600.00.");
        EXPECT_EQ(Stored(), "350|2600|2250") << "a refused save wrote the case rate";
    }
}

TEST_F(BuildCaseRateOnDesktop, PartsThatMakeTheTotalAreStoredAsTypedOnEveryRoad) {
    int pf = 400;
    for (const LeaveRoad& road : Roads()) {
        SCOPED_TRACE(road.name);
        boxes.clear();
        const std::string typedPF = std::to_string(pf), typedHCI = std::to_string(2600 - pf);
        EditAndSave(road, typedPF, typedHCI);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Case Rate Successfully updated....!");
        EXPECT_EQ(Stored(), typedPF + "|2600|" + typedHCI);
        pf += 10;
    }
}

} // namespace
} // namespace testprogram::caserates
