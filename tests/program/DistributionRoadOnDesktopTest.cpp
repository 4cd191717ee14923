// "Distribution of PHIC Amount" reached as the clerk reaches it, on the Qt desktop: the main window's
// Out-Patient list (past visits) searched for 12000651B ABELLA, its row clicked, "Automatic Computation", the
// New-rules out-patient window, "Slashing" through the hospital's tagging window, "&Distribute" (the
// computation saved first), then the distribution window. There an item's PHIC amount is typed into the box
// a click brings over its cell and left every way a clerk leaves it (Enter, Tab, a click on another PHIC cell,
// a click on a cell of another row that takes no typing, a click on the window, a click on Save or on
// "Part 3 & 4" with the box still open). After every gesture: each item's share is within its amount and not
// negative, a category's shares stay within what the out-patient window gives it, and the labels below say
// what the items hold and what is left. After the save: what is stored (the items and the statement) is
// what was shown, and the out-patient window shows the same shares, the patient's part being the bill less
// them. Run under each hospital setting the two windows branch on. On the same road, the box of the tagging
// windows' over-medication editors; and the box of the earlier distribution window, which no command opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "OnDesktop.h"
#include "RoadOnDesktop.h"
#include "app/Shared.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/tagging/OverMedicationGrid.h"
#include "compute/tagging/frmOverMedication.h"
#include "compute/tagging/frmOverMedicationNew.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "rates/PHICDistribution.h"
#include "rates/frmPHICAmount.h"
#include "rates/frmPHICAmountNew.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "claims/MoneyText.h"
#include "support/QtGridGestures.h"

namespace distributionroad {

using compute::frmMedComputationOPNew;
using DistCols = rates::distribution::GridColumns;
using rates::distribution::CellMoney;
namespace cg = compute::common;
namespace qtgrid = testsupport::qtgrid;

// A hospital as its settings make the two windows: the tagging window it tags in, the client code the
// distribution window asks for (the distributed Parts 3 and 4 never at TOLVA; at QTRV, where the window would
// offer "All", the computation windows offer no "&Distribute": the road ends there), a
// supervisor's password asked before the save, and cash medicines kept (the setting of the hospital where
// the amount was lost).
struct Hospital {
    const char* name;
    const char* client;
    const char* slashingForm;
    bool verification;
    bool cashMeds;
    bool distributes = true; // the computation windows offer "&Distribute" (not at QTRV: no road leads there)
    bool distributionSetting = true; // isAllowDistributeSlashing: off, the windows offer no "&Distribute"
};

const Hospital kHospitals[] = {
    {"DemoTaggingInTheFirstWindowWithCashMedicines", "DEMO", "1", false, true},
    {"NewHospitalTaggingItemsAskingASupervisor", "", "2", true, false},
    {"QtrvThatDoesNotDistribute", "QTRV", "1", false, false, false},
    {"DemoWithTheDistributionOff", "DEMO", "1", false, false, false, false},
    {"TolvaTaggingInTheFirstWindow", "TOLVA", "1", false, false},
    // The late-charge tagging window ("3") leaves the claim no items to distribute: not on this road.
};

enum class Leave { Enter, Tab, ClickOtherPHIC, ClickOtherRow, ClickOnWindow, ClickOnSave, ClickOnPart34 };
const Leave kEveryLeave[] = {Leave::Enter,         Leave::Tab,         Leave::ClickOtherPHIC, Leave::ClickOtherRow,
                             Leave::ClickOnWindow, Leave::ClickOnSave, Leave::ClickOnPart34};
std::string LeaveName(Leave l) {
    switch (l) {
    case Leave::Enter: return "Enter";
    case Leave::Tab: return "Tab";
    case Leave::ClickOtherPHIC: return "a click on another PHIC cell";
    case Leave::ClickOtherRow: return "a click on another row's description";
    case Leave::ClickOnWindow: return "a click on the window, then Save";
    case Leave::ClickOnSave: return "a click on Save";
    case Leave::ClickOnPart34: return "a click on Part 3 & 4";
    }
    return "";
}

// The out-patient window's share of each category, as its grid shows it (drugs, others, O.R.).
struct Shares {
    rt::Money drugs, others, orShare;
    rt::Money Of(const std::string& code) const {
        return code == "2" ? drugs : code == "3" ? others : code == "4" ? orShare : rt::Money();
    }
};

// A click where a cell of the grid `t` is on screen: on what lies there (the box over the cell, when it is
// shown there), else on the grid.
void ClickAt(qtui::FormWindow& w, QTableView* t, int r, int c) {
    const QModelIndex at = t->model()->index(r - 1, c);
    t->scrollTo(at);
    const QPoint global = t->viewport()->mapToGlobal(t->visualRect(at).center());
    QWidget* target = w.childAt(w.mapFromGlobal(global));
    if (!target) target = t->viewport();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
    QCoreApplication::processEvents();
}

constexpr const char* kIncomplete = "Unable to save succesfully! Please distribute the remaining amount left!";
constexpr const char* kSaved = "Successfully saved! Do you want to exit?";
constexpr const char* kNotAnAmount = "Invalid amount! Please enter a number.";

class DistributionRoad : public testprogram::MainWindowRoad<Hospital> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        const Hospital& h = GetParam();
        auto& s = app::Shared();
        s.ClientName = h.client;
        s.UserValidated = !h.verification;
        s.isAllowUserVerification = h.verification;
        s.isAllowCashMeds = h.cashMeds;
        s.isAllowSlashing = true;
        s.SlashingForm = h.slashingForm;
        s.isAllowDistributeSlashing = h.distributionSetting; // where the out-patient window offers "&Distribute"
        s.isAllowNewSearchingCaseRate = true;
        s.isAllowPatientAutomaticCompute = true;
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1);
        s.ServerDate = rt::DateTime::FromParts(2014, 2, 3, 9, 0, 0);
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        // The clerk answers the save's question to close the distribution, and every other by its default.
        qt->MessageHook = [this](QMessageBox& box) -> QAbstractButton* {
            const std::string text = box.text().toStdString();
            boxes.push_back({text, box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton});
            if (text == kSaved && box.button(QMessageBox::Yes)) return box.button(QMessageBox::Yes);
            return box.defaultButton();
        };
        inWindow["frmView"] = [](ui::Form& f, qtui::FormWindow&) { f.Unload(); };
        inWindow["frmTransaction_UserValidation"] = [](ui::Form&, qtui::FormWindow&) {
            QTest::keyClicks(QApplication::focusWidget(), "SUPER");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), "super");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        TaggingWindows();
        StartRoad();
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        MainWindowRoad::TearDown();
    }

    static void Click(qtui::FormWindow& w, const ui::Control& c) { testprogram::ClickDrawn(w, c); }

    // Each tagging window: every charge line taken, all of them compensable, and left.
    void TaggingWindows() { testprogram::TagEveryLineOnDesktop(inWindow); }

    static rt::Money OpCell(const frmMedComputationOPNew& op, int category, int col) {
        return cg::GridMoney(op.geCompute, cg::Row<frmMedComputationOPNew>(category), col);
    }
    static Shares OpShares(const frmMedComputationOPNew& op) {
        return {OpCell(op, cg::kDrugs, cg::kMedicare), OpCell(op, cg::kOthers, cg::kMedicare),
                OpCell(op, cg::kOR, cg::kMedicare)};
    }

    static int ItemRow(const ui::ListGrid& g, const std::string& item) {
        for (int r = 1; r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, DistCols::colItemID)) == item) return r;
        return -1;
    }
    static QTableView* Table(qtui::FormWindow& w, rates::frmPHICAmountNew& d) {
        return qobject_cast<QTableView*>(w.WidgetFor(d.grdPHICAmount));
    }
    static void ClickCell(qtui::FormWindow& w, rates::frmPHICAmountNew& d, int r, int c) {
        QTableView* t = Table(w, d);
        ASSERT_NE(t, nullptr);
        ClickAt(w, t, r, c);
    }
    // The money rules of the distribution as the window shows it.
    void ExpectSound(rates::frmPHICAmountNew& d, const Shares& budget, const std::string& when) {
        SCOPED_TRACE(when);
        const ui::ListGrid& g = d.grdPHICAmount;
        std::map<std::string, rt::Money> held;
        for (int r = 1; r < g.Rows(); ++r) {
            const rt::Money share = CellMoney(g.TextMatrix(r, DistCols::colPHIC));
            const rt::Money amount = CellMoney(g.TextMatrix(r, DistCols::colAmount));
            EXPECT_GE(share, rt::Money()) << g.TextMatrix(r, DistCols::colItemID) << ": a share below nothing";
            EXPECT_LE(share, amount) << g.TextMatrix(r, DistCols::colItemID) << ": a share above the item's amount";
            EXPECT_GE(amount - share, rt::Money()) << "the patient's part of " << g.TextMatrix(r, DistCols::colItemID);
            held[g.TextMatrix(r, DistCols::colCategory)] += share;
        }
        for (const char* code : {"2", "3", "4"})
            EXPECT_LE(held[code], budget.Of(code)) << "category " << code << " holds more than its share";
        // The labels speak of the category of the cell the box is on (a click on a cell that takes no typing
        // leaves the box where it was).
        if (d.txtEntry.Visible() && g.Row() >= 1 && g.Col() == DistCols::colPHIC) {
            const std::string code = g.TextMatrix(g.Row(), DistCols::colCategory);
            EXPECT_EQ(CellMoney(d.lblPHICAmount.Caption()), budget.Of(code)) << "PHIC AMOUNT of category " << code;
            EXPECT_EQ(CellMoney(d.lblTotalCompensable.Caption()), held[code]) << "Total Compensable";
            EXPECT_EQ(CellMoney(d.lblAmountLeft.Caption()), budget.Of(code) - held[code]) << "AMOUNT LEFT";
        }
    }

    // What the save stored of each item: its share in the claim's items and on its statement.
    std::string Stored(const std::string& idNum, const std::string& item) {
        return Scalar("SELECT isnull(sum(PHICAmount),0) FROM Medic_Compensable WHERE IDNum = '" + idNum +
                      "' AND isDistribute = 1 AND Code = '" + item + "'");
    }
    std::string OnStatement(const std::string& idNum, const std::string& item) {
        return Scalar("SELECT isnull(sum(PHICAmount),0) FROM tbMedSOA WHERE IDNum = '" + idNum + "' AND ItemID = '" +
                      item + "'");
    }

};

// A claim on the road: the share of X-ray, laboratory and others the clerk types in the out-patient window
// first (empty: as computed), the amount typed over an item left each way (the save refuses it: the
// category is not all distributed while an item can take more), then the amount typed over the other item
// and left by Enter, which completes it: the shares the save stores.
struct RoadClaim {
    const char* name;
    const char* othersShare;
    const char* firstItem;
    const char* firstTyped;
    const char* secondItem;
    const char* secondTyped;
    std::map<std::string, const char*> saved; // the laboratory's and the X-ray's shares
};

const RoadClaim kClaims[] = {
    // As computed: laboratory 800, X-ray 400, all of them the insurer's. 300 for the X-ray is refused, the
    // whole 400 saved.
    {"AsComputed", "", "XR001", "300", "XR001", "400", {{"LB001", "800"}, {"XR001", "400"}}},
    // The clerk gives others 1,000.00 in the out-patient window: the laboratory takes 800, the X-ray the 200
    // left; the clerk moves 200 from the laboratory to the X-ray.
    {"OthersTypedLower", "1000", "LB001", "600", "XR001", "400", {{"LB001", "600"}, {"XR001", "400"}}},
};

constexpr const char* kVisit = "12000651B";

TEST_P(DistributionRoad, AnAmountTypedIsTakenHoweverTheBoxIsLeftAndSavedAsShown) {
    for (const RoadClaim& c : kClaims)
        for (Leave leave : kEveryLeave) {
            SCOPED_TRACE(std::string(c.name) + ", the box left by " + LeaveName(leave));
            Reconnect(testsupport::DemoConnection());
            boxes.clear();
            shown.clear();
            Shares budget, afterwards, patientAfterwards, billAfterwards;
            std::map<std::string, std::string> shownAtSave;
            bool distributed = false;
            inWindow["frmPHICAmountNew"] = [&](ui::Form& f, qtui::FormWindow& w) {
                auto& d = dynamic_cast<rates::frmPHICAmountNew&>(f);
                ASSERT_EQ(d.IdNum(), kVisit);
                budget = OpShares(ui::Forms::Get<frmMedComputationOPNew>());
                Click(w, d.cmdDistribute);
                ExpectSound(d, budget, "distributed");
                ui::ListGrid& g = d.grdPHICAmount;
                const int first = ItemRow(g, c.firstItem), second = ItemRow(g, c.secondItem);
                const int other = ItemRow(g, std::string(c.firstItem) == "LB001" ? "XR001" : "LB001");
                const int drugs = ItemRow(g, "MED651");
                ASSERT_TRUE(first > 0 && second > 0 && other > 0 && drugs > 0) << "the visit's items are listed";

                ClickCell(w, d, first, DistCols::colPHIC);
                ASSERT_TRUE(d.txtEntry.Visible()) << "the box over the PHIC cell";
                ASSERT_EQ(QApplication::focusWidget(), w.WidgetFor(d.txtEntry));
                QTest::keyClicks(QApplication::focusWidget(), c.firstTyped);
                QCoreApplication::processEvents();
                boxes.clear();
                switch (leave) {
                case Leave::Enter: Key(w, Qt::Key_Return); break;
                case Leave::Tab: Key(w, Qt::Key_Tab); break;
                case Leave::ClickOtherPHIC: ClickCell(w, d, other, DistCols::colPHIC); break;
                case Leave::ClickOtherRow: ClickCell(w, d, drugs, DistCols::colDescription); break;
                case Leave::ClickOnWindow:
                    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(10, w.height() - 10));
                    QCoreApplication::processEvents();
                    Click(w, d.cmdSave);
                    break;
                case Leave::ClickOnSave: Click(w, d.cmdSave); break;
                case Leave::ClickOnPart34: Click(w, d.cmdPart34); break;
                }
                QCoreApplication::processEvents();
                EXPECT_EQ(CellMoney(g.TextMatrix(first, DistCols::colPHIC)), CellMoney(c.firstTyped))
                    << "the amount typed is in its cell";
                if (leave == Leave::ClickOtherPHIC) {
                    EXPECT_NE(CellMoney(g.TextMatrix(other, DistCols::colPHIC)), CellMoney(c.firstTyped))
                        << "and not in the cell clicked";
                }
                ExpectSound(d, budget, "the box left");
                std::vector<std::string> told;
                for (const auto& b : boxes)
                    told.push_back(b.text);
                if (leave == Leave::ClickOnWindow || leave == Leave::ClickOnSave || leave == Leave::ClickOnPart34)
                    EXPECT_EQ(told, std::vector<std::string>{kIncomplete});
                else
                    EXPECT_EQ(told, std::vector<std::string>{});
                ASSERT_TRUE(d.IsLoaded()) << "a refused save keeps the window";
                EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '" + std::string(kVisit) +
                                 "' AND isDistribute = 1"),
                          "0")
                    << "nothing stored";

                // The other amount, by Enter (the box first taken to the drugs' cell, so that the click lands on
                // the grid); then Save.
                ClickCell(w, d, drugs, DistCols::colPHIC);
                ClickCell(w, d, second, DistCols::colPHIC);
                ASSERT_TRUE(d.txtEntry.Visible());
                QTest::keyClicks(QApplication::focusWidget(), c.secondTyped);
                Key(w, Qt::Key_Return);
                QCoreApplication::processEvents();
                ExpectSound(d, budget, "the second amount");
                for (const auto& [item, share] : c.saved)
                    EXPECT_EQ(CellMoney(g.TextMatrix(ItemRow(g, item), DistCols::colPHIC)), CellMoney(share)) << item;
                for (int r = 1; r < g.Rows(); ++r)
                    shownAtSave[rt::Trim(g.TextMatrix(r, DistCols::colItemID))] = g.TextMatrix(r, DistCols::colPHIC);
                boxes.clear();
                Click(w, d.cmdSave);
                told.clear();
                for (const auto& b : boxes)
                    told.push_back(b.text);
                EXPECT_EQ(told, std::vector<std::string>{kSaved});
                EXPECT_FALSE(d.IsLoaded()) << "Yes to the save's question closes the window";
                distributed = true;
            };
            inWindow["frmMedComputationOPNew"] = [&](ui::Form& f, qtui::FormWindow& w) {
                auto& op = dynamic_cast<frmMedComputationOPNew&>(f);
                ASSERT_EQ(op.IdNum(), kVisit);
                Click(w, op.cmdSlashing);
                if (*c.othersShare) {
                    qtgrid::EditCell(w, op.geCompute, cg::Row<frmMedComputationOPNew>(cg::kOthers), cg::kMedicare,
                                     c.othersShare, {qtgrid::Open::DoubleClick, qtgrid::End::Enter}, {1, 1});
                    EXPECT_EQ(OpCell(op, cg::kOthers, cg::kMedicare), rt::CCur(std::string(c.othersShare)));
                }
                if (!GetParam().distributes) {
                    EXPECT_FALSE(op.cmdDistribute.Visible());
                    distributed = true;
                    op.SaveCompleted = true;
                    op.Unload();
                    return;
                }
                ASSERT_TRUE(op.cmdDistribute.Visible());
                Click(w, op.cmdDistribute);
                ASSERT_TRUE(op.IsLoaded()) << "the window stays open after the distribution";
                afterwards = OpShares(op);
                patientAfterwards = {OpCell(op, cg::kDrugs, cg::kPatient), OpCell(op, cg::kOthers, cg::kPatient),
                                     OpCell(op, cg::kOR, cg::kPatient)};
                billAfterwards = {OpCell(op, cg::kDrugs, cg::kActualHB), OpCell(op, cg::kOthers, cg::kActualHB),
                                  OpCell(op, cg::kOR, cg::kActualHB)};
                op.SaveCompleted = true;
                op.Unload();
            };
            ComputeFromList(1, kVisit, kVisit);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(distributed) << "the distribution was not saved; windows: " << testing::PrintToString(shown);
            if (!GetParam().distributes) {
                EXPECT_EQ(shown, (std::vector<std::string>{"frmMedComputationOPNew", "frmSlashing"}));
                continue;
            }
            EXPECT_EQ(budget.others, *c.othersShare ? rt::CCur(std::string(c.othersShare)) : rt::CCur(std::string("1200")));

            if (GetParam().verification) {
                EXPECT_NE(std::find(shown.begin(), shown.end(), "frmTransaction_UserValidation"), shown.end())
                    << "the supervisor was asked before the save";
            }
            // Stored as shown, on the items and on the statement.
            for (const auto& [item, share] : shownAtSave) {
                EXPECT_EQ(CellMoney(Stored(kVisit, item)), CellMoney(share)) << item;
                EXPECT_EQ(CellMoney(OnStatement(kVisit, item)), CellMoney(share)) << item << " on the statement";
            }
            EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedSOA WHERE IDNum = '" + std::string(kVisit) + "' AND ItemID = ''"),
                      "0")
                << "every share is on an item";
            // The out-patient window shows the same shares after the distribution closes; the patient's part
            // is the bill less the share.
            rt::Money others;
            for (const char* item : {"LB001", "XR001"})
                others += CellMoney(shownAtSave[item]);
            EXPECT_EQ(afterwards.others, others);
            EXPECT_EQ(afterwards.drugs, CellMoney(shownAtSave["MED651"]));
            EXPECT_EQ(afterwards.orShare, CellMoney(shownAtSave["OR1"]));
            EXPECT_EQ(patientAfterwards.drugs, billAfterwards.drugs - afterwards.drugs);
            EXPECT_EQ(patientAfterwards.others, billAfterwards.others - afterwards.others);
            EXPECT_EQ(patientAfterwards.orShare, billAfterwards.orShare - afterwards.orShare);
            EXPECT_EQ(CellMoney(Scalar("SELECT MedOthers FROM tbMedActual WHERE IDNum = '" + std::string(kVisit) + "'")),
                      others)
                << "the computation stored the share distributed";
        }
}

// A click on a cell that takes no typing (the drugs' description) takes the amount typed; the clerk's next
// click on the X-ray's cell, and what is typed there, is its amount: nothing typed after such a click is lost.
// Only where a road leads to the distribution (the other hospitals' cases above end at no "&Distribute").
class DistributionReached : public DistributionRoad {};

TEST_P(DistributionReached, AfterAClickOnACellThatTakesNoTypingTheNextAmountReachesItsCell) {
    bool reached = false;
    inWindow["frmPHICAmountNew"] = [&](ui::Form& f, qtui::FormWindow& w) {
        auto& d = dynamic_cast<rates::frmPHICAmountNew&>(f);
        reached = true;
        const Shares budget = OpShares(ui::Forms::Get<frmMedComputationOPNew>());
        Click(w, d.cmdDistribute);
        ui::ListGrid& g = d.grdPHICAmount;
        const int xray = ItemRow(g, "XR001"), drugs = ItemRow(g, "MED651");
        ASSERT_TRUE(xray > 0 && drugs > 0);
        ClickCell(w, d, xray, DistCols::colPHIC);
        QTest::keyClicks(QApplication::focusWidget(), "300");
        ClickCell(w, d, drugs, DistCols::colDescription);
        EXPECT_EQ(CellMoney(g.TextMatrix(xray, DistCols::colPHIC)), CellMoney("300"));
        ClickCell(w, d, xray, DistCols::colPHIC);
        ASSERT_TRUE(d.txtEntry.Visible());
        ASSERT_EQ(QApplication::focusWidget(), w.WidgetFor(d.txtEntry));
        QTest::keyClicks(QApplication::focusWidget(), "350");
        Key(w, Qt::Key_Return);
        EXPECT_EQ(CellMoney(g.TextMatrix(xray, DistCols::colPHIC)), CellMoney("350"));
        ExpectSound(d, budget, "350 typed after the click");
        Click(w, d.cmdCancel);
    };
    inWindow["frmMedComputationOPNew"] = [&](ui::Form& f, qtui::FormWindow& w) {
        auto& op = dynamic_cast<frmMedComputationOPNew&>(f);
        Click(w, op.cmdSlashing);
        Click(w, op.cmdDistribute);
        op.SaveCompleted = true;
        op.Unload();
    };
    ComputeFromList(1, kVisit, kVisit);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

// An amount that is no amount ("3OO") or more than its item's ("900" for the laboratory's 800): whichever way
// the box is left the clerk is told, and nothing is stored.
TEST_P(DistributionRoad, ABadAmountIsRefusedHoweverTheBoxIsLeft) {
    struct Bad {
        const char* typed;
        const char* told;
    } bads[] = {{"3OO", kNotAnAmount},
                {"900", "Unable to save succesfully! The PHIC amount of item LB001 must be between 0.00 and its amount!"}};
    for (const Bad& bad : bads)
        for (Leave leave : kEveryLeave) {
            SCOPED_TRACE(std::string(bad.typed) + ", the box left by " + LeaveName(leave));
            Reconnect(testsupport::DemoConnection());
            boxes.clear();
            bool reached = false;
            inWindow["frmPHICAmountNew"] = [&](ui::Form& f, qtui::FormWindow& w) {
                auto& d = dynamic_cast<rates::frmPHICAmountNew&>(f);
                reached = true;
                Click(w, d.cmdDistribute);
                ui::ListGrid& g = d.grdPHICAmount;
                const int lab = ItemRow(g, "LB001"), xray = ItemRow(g, "XR001"), drugs = ItemRow(g, "MED651");
                std::string listed;
                for (int r = 1; r < g.Rows(); ++r)
                    listed += g.TextMatrix(r, DistCols::colItemID) + " ";
                std::string said;
                for (const auto& b : boxes)
                    said += b.text + "; ";
                ASSERT_TRUE(lab > 0 && xray > 0 && drugs > 0) << "listed: " << listed << "; told: " << said;
                ClickCell(w, d, lab, DistCols::colPHIC);
                ASSERT_TRUE(d.txtEntry.Visible());
                QTest::keyClicks(QApplication::focusWidget(), bad.typed);
                boxes.clear();
                switch (leave) {
                case Leave::Enter: Key(w, Qt::Key_Return); break;
                case Leave::Tab: Key(w, Qt::Key_Tab); break;
                case Leave::ClickOtherPHIC: ClickCell(w, d, xray, DistCols::colPHIC); break;
                case Leave::ClickOtherRow: ClickCell(w, d, drugs, DistCols::colDescription); break;
                case Leave::ClickOnWindow:
                    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(10, w.height() - 10));
                    QCoreApplication::processEvents();
                    Click(w, d.cmdSave);
                    break;
                case Leave::ClickOnSave: Click(w, d.cmdSave); break;
                case Leave::ClickOnPart34: Click(w, d.cmdPart34); break;
                }
                QCoreApplication::processEvents();
                if (bad.told == std::string(kNotAnAmount)) {
                    // Refused in the box: it keeps the text and the focus, the cell its amount.
                    EXPECT_EQ(CellMoney(g.TextMatrix(lab, DistCols::colPHIC)), CellMoney("800"));
                    EXPECT_TRUE(d.txtEntry.Visible());
                    EXPECT_EQ(d.txtEntry.Text(), bad.typed);
                    EXPECT_EQ(QApplication::focusWidget(), w.WidgetFor(d.txtEntry));
                    ASSERT_FALSE(boxes.empty());
                    for (const auto& b : boxes)
                        EXPECT_EQ(b.text, kNotAnAmount);
                } else {
                    // Taken into the cell as typed; Save refuses it.
                    EXPECT_EQ(CellMoney(g.TextMatrix(lab, DistCols::colPHIC)), CellMoney(bad.typed));
                    if (leave != Leave::ClickOnWindow && leave != Leave::ClickOnSave && leave != Leave::ClickOnPart34) {
                        EXPECT_TRUE(boxes.empty());
                        Click(w, d.cmdSave);
                    }
                    std::vector<std::string> told;
                    for (const auto& b : boxes)
                        told.push_back(b.text);
                    EXPECT_EQ(told, std::vector<std::string>{bad.told});
                }
                EXPECT_TRUE(d.IsLoaded());
                // Esc drops what the box holds; Exit.
                if (d.txtEntry.Visible()) Key(w, Qt::Key_Escape);
                Click(w, d.cmdCancel);
                EXPECT_FALSE(d.IsLoaded());
            };
            inWindow["frmMedComputationOPNew"] = [&](ui::Form& f, qtui::FormWindow& w) {
                auto& op = dynamic_cast<frmMedComputationOPNew&>(f);
                Click(w, op.cmdSlashing);
                reached = !GetParam().distributes;
                if (GetParam().distributes) Click(w, op.cmdDistribute);
                op.SaveCompleted = true;
                op.Unload();
            };
            ComputeFromList(1, kVisit, kVisit);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(reached);
            EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '" + std::string(kVisit) +
                             "' AND isDistribute = 1"),
                      "0")
                << "nothing stored";
        }
}

// ---- The over-medication box on the same road --------------------------------------------------------------
// In the tagging window "Update" opens the over-medication editor of the hospital's tagging window (from the
// first, "Update Over Medication" with "&Update" and "Update/&Exit"; from the second, "Updates Over
// Medication", whose "Update" writes and closes); a box comes over the allowed quantity or amount a click
// chose. The laboratory's allowed amount typed (600.00 of 800.00) and left every way: it is in its cell, the
// editor's writing command stores it, and the out-patient window computes from it (others 600 + 400, the
// patient's part the 200 left of the bill).

enum class AllowanceLeft { Enter, Tab, ClickOtherLine, ClickOtherDescription, ClickOnWindow, ClickOnUpdate, ClickOnUpdateExit };

TEST_P(DistributionRoad, AnAllowanceTypedOverItsCellIsKeptHoweverTheBoxIsLeft) {
    namespace om = compute::tagging::overmedication;
    const std::pair<AllowanceLeft, const char*> ways[] = {
        {AllowanceLeft::Enter, "Enter"},
        {AllowanceLeft::Tab, "Tab"},
        {AllowanceLeft::ClickOtherLine, "a click on the X-ray's allowed amount"},
        {AllowanceLeft::ClickOtherDescription, "a click on the X-ray's description"},
        {AllowanceLeft::ClickOnWindow, "a click on the window"},
        {AllowanceLeft::ClickOnUpdate, "a click on Update"},
        {AllowanceLeft::ClickOnUpdateExit, "a click on Update/Exit"},
    };
    for (const auto& [way, wayName] : ways) {
        SCOPED_TRACE(wayName);
        Reconnect(testsupport::DemoConnection());
        app::Shared().isAllowUpdateSlashingCharges = true; // the first tagging window's "Update"
        boxes.clear();
        shown.clear();
        std::string cellAfter;
        auto editor = [&](ui::Form& f, qtui::FormWindow& w, ui::ListGrid& g, ui::TextBox& box, ui::CommandButton* update,
                          ui::CommandButton& updateExit) {
            int lab = -1, xray = -1;
            for (int r = 1; r < g.Rows(); ++r) {
                const std::string item = rt::Trim(g.TextMatrix(r, om::kColCode));
                if (item == "LB001") lab = r;
                if (item == "XR001") xray = r;
            }
            ASSERT_TRUE(lab > 0 && xray > 0) << "the visit's lines are listed";
            auto* table = qobject_cast<QTableView*>(w.WidgetFor(g));
            ASSERT_NE(table, nullptr);
            ClickAt(w, table, lab, om::kColAmountAllowed);
            ASSERT_TRUE(box.Visible()) << "the box over the allowed amount; current " << g.Row() << "," << g.Col()
                                       << " of line " << lab;
            ASSERT_EQ(QApplication::focusWidget(), w.WidgetFor(box));
            QTest::keyClicks(QApplication::focusWidget(), "600");
            switch (way) {
            case AllowanceLeft::Enter: Key(w, Qt::Key_Return); break;
            case AllowanceLeft::Tab: Key(w, Qt::Key_Tab); break;
            case AllowanceLeft::ClickOtherLine: ClickAt(w, table, xray, om::kColAmountAllowed); break;
            case AllowanceLeft::ClickOtherDescription: ClickAt(w, table, xray, 3); break;
            case AllowanceLeft::ClickOnWindow:
                QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(10, w.height() - 10));
                break;
            case AllowanceLeft::ClickOnUpdate: Click(w, update ? *update : updateExit); break;
            case AllowanceLeft::ClickOnUpdateExit: Click(w, updateExit); break;
            }
            QCoreApplication::processEvents();
            // A click on the window moves no focus: the box still holds the amount, which Update/Exit takes.
            cellAfter = way == AllowanceLeft::ClickOnWindow && box.Visible() ? box.Text()
                                                                              : g.TextMatrix(lab, om::kColAmountAllowed);
            if (f.IsLoaded() && f.Visible()) Click(w, updateExit);
        };
        inWindow["frmOverMedicationNew"] = [&](ui::Form& f, qtui::FormWindow& w) {
            auto& e = dynamic_cast<compute::tagging::frmOverMedicationNew&>(f);
            editor(f, w, e.grdMedication, e.txtEntry, &e.cmdSave, e.cmdUpdate);
        };
        inWindow["frmOverMedication"] = [&](ui::Form& f, qtui::FormWindow& w) {
            auto& e = dynamic_cast<compute::tagging::frmOverMedication&>(f);
            editor(f, w, e.grdMedication, e.txtEntry, nullptr, e.cmdUpdate);
        };
        inWindow["frmSlashing"] = [](ui::Form& f, qtui::FormWindow& w) {
            auto& t = dynamic_cast<compute::tagging::frmSlashing&>(f);
            Click(w, t.cmdActivate);
            Click(w, t.cmdUpdate);
            Click(w, t.cmdExit);
        };
        inWindow["frmSlashingNew"] = [](ui::Form& f, qtui::FormWindow& w) {
            auto& t = dynamic_cast<compute::tagging::frmSlashingNew&>(f);
            Click(w, t.cmdActivate);
            Click(w, t.cmdUpdate);
            Click(w, t.cmdExit);
        };
        Shares actual, insurer, patient;
        inWindow["frmMedComputationOPNew"] = [&](ui::Form& f, qtui::FormWindow& w) {
            auto& op = dynamic_cast<frmMedComputationOPNew&>(f);
            Click(w, op.cmdSlashing);
            actual = {OpCell(op, cg::kDrugs, cg::kActual), OpCell(op, cg::kOthers, cg::kActual),
                      OpCell(op, cg::kOR, cg::kActual)};
            insurer = OpShares(op);
            patient = {OpCell(op, cg::kDrugs, cg::kPatient), OpCell(op, cg::kOthers, cg::kPatient),
                       OpCell(op, cg::kOR, cg::kPatient)};
            op.SaveCompleted = true;
            op.Unload();
        };
        ComputeFromList(1, kVisit, kVisit);
        if (HasFatalFailure()) return;
        EXPECT_EQ(CellMoney(rt::Replace(cellAfter, ",", "")), CellMoney("600")) << "the amount typed is in its cell";
        EXPECT_EQ(CellMoney(Scalar("SELECT AmountAllowed FROM Medic_DumpCompensable WHERE IDNum = '" + std::string(kVisit) +
                                   "' AND Code = 'LB001'")),
                  CellMoney("600"))
            << "stored as typed";
        EXPECT_EQ(actual.others, CellMoney("1000")) << "the others' tagged amount in the out-patient window";
        EXPECT_EQ(insurer.others, CellMoney("1000"));
        EXPECT_EQ(patient.others, CellMoney("200")) << "the bill less the insurer's share";
    }
}

// ---- The earlier distribution window ---------------------------------------------------------------------
// No command of the program opens "Distribution of PHIC Amount/Discount": its opener (the window catalogue,
// by name) sets IdNum and shows it. It shares the box over the PHIC cell with its successor; its save refuses
// only more than an item's amount or a category's share, and closes the window without a word.

class EarlierDistributionOnDesktop : public testprogram::OnDesktop<rates::frmPHICAmount> {};

// 24000181 LACSON: laboratory 502.56 of the others' share over LB001 (700). 300 typed over it, left every way,
// is in the cell and is what the save stores, on the item and on the statement (the 202.56 left on the
// statement's line of its own); "3OO" is refused in the box and nothing is stored.
TEST_F(EarlierDistributionOnDesktop, AnAmountTypedIsTakenHoweverTheBoxIsLeft) {
    const std::string claim = "24000181";
    for (const char* typed : {"300", "3OO"})
        for (Leave leave : kEveryLeave) {
            SCOPED_TRACE(std::string(typed) + ", the box left by " + LeaveName(leave));
            Reconnect(testsupport::DemoConnection());
            print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
            rates::frmPHICAmount& d = Window();
            d.IdNum(claim);
            const bool amount = std::string(typed) == "300";
            std::string cell;
            std::vector<std::string> told;
            qt->ModalHook = [&](ui::Form& shown) {
                if (shown.Name() != "frmPHICAmount") {
                    shown.Unload(); // the Parts 3 and 4 viewer
                    return;
                }
                qtui::FormWindow* w = Drawn(shown);
                if (!w) return;
                QTest::mouseClick(w->WidgetFor(d.cmdDistribute), Qt::LeftButton);
                QCoreApplication::processEvents();
                ui::ListGrid& g = d.grdPHICAmount;
                int lab = -1, other = -1;
                for (int r = 1; r < g.Rows(); ++r) {
                    const std::string item = rt::Trim(g.TextMatrix(r, DistCols::colItemID));
                    if (item == "LB001") lab = r;
                    else if (other < 0) other = r;
                }
                ASSERT_TRUE(lab > 0 && other > 0);
                auto* table = qobject_cast<QTableView*>(w->WidgetFor(g));
                ASSERT_NE(table, nullptr);
                auto click = [&](int r, int c) { ClickAt(*w, table, r, c); };
                click(lab, DistCols::colPHIC);
                ASSERT_TRUE(d.txtEntry.Visible());
                QTest::keyClicks(QApplication::focusWidget(), typed);
                boxes.clear();
                switch (leave) {
                case Leave::Enter: Key(*w, Qt::Key_Return); break;
                case Leave::Tab: Key(*w, Qt::Key_Tab); break;
                case Leave::ClickOtherPHIC: click(other, DistCols::colPHIC); break;
                case Leave::ClickOtherRow: click(other, DistCols::colDescription); break;
                case Leave::ClickOnWindow:
                    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, w->height() - 10));
                    QCoreApplication::processEvents();
                    QTest::mouseClick(w->WidgetFor(d.cmdSave), Qt::LeftButton);
                    break;
                case Leave::ClickOnSave: QTest::mouseClick(w->WidgetFor(d.cmdSave), Qt::LeftButton); break;
                case Leave::ClickOnPart34: QTest::mouseClick(w->WidgetFor(d.cmdPart34), Qt::LeftButton); break;
                }
                QCoreApplication::processEvents();
                cell = g.TextMatrix(lab, DistCols::colPHIC);
                const bool open = d.IsLoaded() && d.Visible();
                if (open && amount) QTest::mouseClick(w->WidgetFor(d.cmdSave), Qt::LeftButton);
                QCoreApplication::processEvents();
                for (const auto& b : boxes)
                    told.push_back(b.text);
                if (d.IsLoaded() && d.Visible()) {
                    if (d.txtEntry.Visible()) Key(*w, Qt::Key_Escape);
                    d.Unload();
                }
            };
            d.Show(ui::vbModal);
            qt->ModalHook = nullptr;
            const std::string stored = Scalar("SELECT isnull(sum(PHICAmount),0) FROM Medic_Compensable WHERE IDNum = '" +
                                              claim + "' AND isDistribute = 1 AND Code = 'LB001'");
            const std::string onStatement =
                Scalar("SELECT isnull(sum(PHICAmount),0) FROM tbMedSOA WHERE IDNum = '" + claim + "' AND ItemID = 'LB001'");
            if (amount) {
                EXPECT_EQ(CellMoney(cell), CellMoney("300"));
                EXPECT_EQ(told, std::vector<std::string>{}) << "the save closes the window without a word";
                EXPECT_EQ(CellMoney(stored), CellMoney("300"));
                EXPECT_EQ(CellMoney(onStatement), CellMoney("300"));
            } else {
                EXPECT_EQ(CellMoney(cell), CellMoney("502.56")) << "the cell keeps its amount";
                ASSERT_FALSE(told.empty());
                for (const std::string& t : told)
                    EXPECT_EQ(t, kNotAnAmount);
                EXPECT_EQ(CellMoney(stored), rt::Money()) << "nothing saved";
            }
            print::frmView::SetProgramFolder("");
        }
}

INSTANTIATE_TEST_SUITE_P(Hospitals, DistributionRoad, ::testing::ValuesIn(kHospitals),
                         [](const ::testing::TestParamInfo<Hospital>& i) { return std::string(i.param.name); });

std::vector<Hospital> Distributing() {
    std::vector<Hospital> v;
    for (const Hospital& h : kHospitals)
        if (h.distributes) v.push_back(h);
    return v;
}
INSTANTIATE_TEST_SUITE_P(Hospitals, DistributionReached, ::testing::ValuesIn(Distributing()),
                         [](const ::testing::TestParamInfo<Hospital>& i) { return std::string(i.param.name); });

} // namespace distributionroad
