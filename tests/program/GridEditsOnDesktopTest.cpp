// The windows' editable grids on the Qt desktop: a cell edited with the mouse and keys on the drawn table
// (typed over, double-clicked or opened with F2, then ended with Enter, Tab or a click on another cell)
// leaves the grid, the window's other grids and the messages as the scripted desktop's click, typing and
// Enter leave them, so that every rule a window keeps for Enter runs whatever the gesture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <QAction>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "GridEdits.h"
#include "RoadOnDesktop.h"
#include "compute/ComputeShared.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "rates/frmLookUp.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "statistics/frmMandatory.h"
#include "support/QtGridGestures.h"

namespace {

namespace qtgrid = testsupport::qtgrid;
using testprogram::Cells;
using testprogram::CellEdit;
using testprogram::GridEdits;

// ---- Entry windows: the doctors' shares worked out on Enter, a code looked up, a diagnosis described -------

// The fee rule and the share arithmetic of the entry windows' doctors grid: case A (500 a day, at most
// 2,000) over the days in the box; Medicare typed gives the patient's part, Patient typed the actual fee.
template <class W> void EntryDoctorsCases(GridEdits<W>& t, const std::string& idNum) {
    auto prepare = [](W& f) {
        f.stMed.Tab(3);
        f.txtDays.Text("3");
        f.optCase(0).Value(true);
        ui::EditGrid& g = f.geDoctors;
        g.TextMatrix(1, 1, "D001"); // the shares are a doctor's: a row without one takes none
        g.TextMatrix(1, 3, "1800.00");
        g.TextMatrix(1, 4, "1500.00");
        g.TextMatrix(1, 5, "300.00");
    };
    auto doctors = [](W& f) -> ui::EditGrid& { return f.geDoctors; };
    auto dx = [](W& f) -> ui::EditGrid& { return f.geDx; };
    auto charges = [](W& f) -> ui::EditGrid& { return f.geCharges; };
    const std::vector<typename GridEdits<W>::Grid> all = {doctors, dx, charges};
    t.ExpectEveryRoadAsEnter(idNum, prepare, doctors, all, {1, 3, "1200", {3, 6}},
                             [](const Cells& g) { EXPECT_EQ(g[1][4], "1200.00") << "the share of the fee"; });
    t.ExpectEveryRoadAsEnter(idNum, prepare, doctors, all, {1, 4, "1000", {3, 6}},
                             [](const Cells& g) { EXPECT_EQ(g[1][5], "800.00") << "the patient's part"; });
    t.ExpectEveryRoadAsEnter(idNum, prepare, doctors, all, {1, 5, "500", {3, 6}},
                             [](const Cells& g) { EXPECT_EQ(g[1][3], "2000.00") << "the actual fee"; });
    t.ExpectEveryRoadAsEnter(idNum, prepare, doctors, all, {2, 1, "D003", {3, 6}}, [](const Cells& g) {
        EXPECT_EQ(g[2][1], "D003");
        EXPECT_NE(g[2][2], "") << "the doctor's name";
    });
}

// The diagnosis grid of the entry windows: a code typed into a row without a diagnosis brings the code's
// description, and a diagnosis typed in small letters is kept in capitals.
template <class W> void EntryDiagnosisCases(GridEdits<W>& t, const std::string& idNum) {
    // The list emptied: the clerk writes its first row (a row below an incomplete one is not taken).
    auto prepare = [](W& f) {
        f.stMed.Tab(1);
        for (int r = 1; r < f.geDx.Rows(); ++r)
            for (int c = 1; c < f.geDx.Cols(); ++c)
                f.geDx.TextMatrix(r, c, "");
    };
    auto dx = [](W& f) -> ui::EditGrid& { return f.geDx; };
    auto doctors = [](W& f) -> ui::EditGrid& { return f.geDoctors; };
    const std::vector<typename GridEdits<W>::Grid> all = {dx, doctors};
    t.ExpectEveryRoadAsEnter(idNum, prepare, dx, all, {1, 2, "J18.9", {1, 1}}, [](const Cells& g) {
        EXPECT_EQ(g[1][2], "J18.9");
        EXPECT_NE(g[1][1], "") << "the description of the code";
    });
    t.ExpectEveryRoadAsEnter(idNum, prepare, dx, all, {1, 1, "pneumonia", {1, 2}},
                             [](const Cells& g) { EXPECT_EQ(g[1][1], "PNEUMONIA"); });
}

using AllCaseRateEntryGrids = GridEdits<entry::frmEntryACR>;
TEST_F(AllCaseRateEntryGrids, TheDoctorsSharesFollowEveryCommit) {
    EntryDoctorsCases(*this, "24000098");
}

TEST_F(AllCaseRateEntryGrids, ADiagnosisCodeBringsItsDescription) {
    EntryDiagnosisCases(*this, "24000098");
}

using MiddleEntryGrids = GridEdits<entry::frmEntry>;
TEST_F(MiddleEntryGrids, TheDoctorsSharesFollowEveryCommit) {
    EntryDoctorsCases(*this, "13000612");
}
TEST_F(MiddleEntryGrids, ADiagnosisCodeBringsItsDescription) {
    EntryDiagnosisCases(*this, "13000612");
}

// The first-period window: a code typed into a diagnosis row without a description brings the code's
// description (its look-up lives in the Enter handler alone).
class FirstPeriodEntryGrids : public GridEdits<entry::frmOldEntry> {};
TEST_F(FirstPeriodEntryGrids, ADiagnosisCodeTypedBringsItsDescription) {
    using W = entry::frmOldEntry;
    auto prepare = [](W& f) {
        f.stMed.Tab(1);
        for (int c = 1; c < f.geDx.Cols(); ++c)
            f.geDx.TextMatrix(2, c, "");
    };
    auto dx = [](W& f) -> ui::EditGrid& { return f.geDx; };
    ExpectEveryRoadAsEnter("11000363", prepare, dx, {dx}, {2, 2, "J18.9", {3, 2}}, [](const Cells& g) {
        EXPECT_EQ(g[2][2], "J18.9");
        EXPECT_NE(g[2][1], "") << "the description of the code";
    });
}

// At KUV the first-period window keeps the actual fee the sum of the two shares, however a share is
// committed; elsewhere the fee stays as typed.
class FirstPeriodEntryAtKuv : public GridEdits<entry::frmOldEntry> {
public:
    FirstPeriodEntryAtKuv() { client_ = "KUV"; }
};
TEST_F(FirstPeriodEntryAtKuv, TheActualFeeIsTheSumOfTheShares) {
    using W = entry::frmOldEntry;
    auto prepare = [](W& f) {
        f.stMed.Tab(3);
        f.geDoctors.TextMatrix(1, 3, "1800.00");
        f.geDoctors.TextMatrix(1, 4, "1500.00");
        f.geDoctors.TextMatrix(1, 5, "300.00");
    };
    auto doctors = [](W& f) -> ui::EditGrid& { return f.geDoctors; };
    for (const auto& [col, typed, actual] : {std::tuple{4, "1000", "1300.00"}, std::tuple{5, "600", "2100.00"}})
        ExpectEveryRoadAsEnter("11000363", prepare, doctors, {doctors}, {1, col, typed, {3, 6}},
                               [actual](const Cells& g) { EXPECT_EQ(g[1][3], actual); });
}

// ---- Computation windows: the doctors' shares ----------------------------------------------------------------

// The all-case-rate computations (in- and out-patient): a doctor's "1st Case" share typed is the doctor's
// PhilHealth share at once, whichever way the cell is left.
template <class W> class CaseShareComputationGrids : public GridEdits<W> {
protected:
    void SetUp() override {
        GridEdits<W>::SetUp();
        if (this->HasFatalFailure()) return;
        app::Shared().UserValidated = true;
        app::Shared().isallowSplitCaserate = true;
        this->Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }
    void ExpectTheCaseShareRule(const std::string& idNum, const std::string& typed, const std::string& share) {
        this->Seed("DELETE FROM tbMedDoctors WHERE IDNum = '" + idNum + "'");
        this->Seed("DELETE FROM tbMedActualDoctor WHERE IDNum = '" + idNum + "'");
        auto prepare = [](W& f) {
            f.Frame3.Enabled(true);
            ui::EditGrid& g = f.geDoctor;
            g.Rows(3);
            g.TextMatrix(1, compute::common::colCode, "D001");
            g.SetFocus();
            g.Row(1);
            g.Col(compute::common::colCode);
            f.PressKey(ui::vbKeyReturn); // the doctor looked up as the clerk's Enter looks him up
        };
        auto doctors = [](W& f) -> ui::EditGrid& { return f.geDoctor; };
        auto compute = [](W& f) -> ui::EditGrid& { return f.geCompute; };
        this->ExpectEveryRoadAsEnter(
            idNum, prepare, doctors, {doctors, compute},
            {1, compute::common::colFirstCase, typed, {2, compute::common::colCode}},
            [share](const Cells& g) { EXPECT_EQ(g[1][compute::common::colPhilHealth], share); }, false);
    }
};
using AllCaseRateComputationGrids = CaseShareComputationGrids<compute::frmMedComputationACR>;
TEST_F(AllCaseRateComputationGrids, AFirstCaseShareIsTheDoctorsShare) {
    ExpectTheCaseShareRule("24000123", "4500", "4500.00");
}
// The computation grid itself: an insurer's share typed into a category is worked into the row (its rules
// run on the cell's commit, whatever ends it), the patient's part with it, whether the hospital has the
// patient's parts worked out at every recalculation or not (without it, leaving the grid would make the
// patient of drugs and others pay the rest, which Tab does and Enter or a click in the grid do not: the
// part shows at once, so no road shows one the save would not store).
TEST_F(AllCaseRateComputationGrids, AnInsurersShareTypedIsWorkedIntoItsRow) {
    using W = compute::frmMedComputationACR;
    app::Shared().isAllowSlashing = false; // a hospital that does not tag: the grid is open at once
    auto compute = [](W& f) -> ui::EditGrid& { return f.geCompute; };
    auto doctors = [](W& f) -> ui::EditGrid& { return f.geDoctor; };
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "patient's parts at every recalculation" : "patient's parts not recalculated");
        app::Shared().isAllowPatientAutomaticCompute = automatic;
        ExpectEveryRoadAsEnter("24000123", nullptr, compute, {compute, doctors}, {2, 2, "1000", {3, 2}},
                               [](const Cells& g) {
                                   EXPECT_EQ(rt::AmountOrZero(g[2][2]), 1000);
                                   EXPECT_NEAR(rt::AmountOrZero(g[2][2]) + rt::AmountOrZero(g[2][3]),
                                               rt::AmountOrZero(g[2][1]), 0.001)
                                       << "the insurer and the patient make the drugs bill";
                               },
                               false);
    }
}
using AllCaseRateOutPatientGrids = CaseShareComputationGrids<compute::frmMedComputationOPACR>;
TEST_F(AllCaseRateOutPatientGrids, AFirstCaseShareIsTheDoctorsShare) {
    ExpectTheCaseShareRule("24000570B", "700", "700.00");
}

// ---- The all-case-rate window under a chosen case rate: a doctor's share is his case shares --------------

// 24000161 SORIANO-LIM, reached as the clerk reaches it: the Discharge list searched for SORIANO, the
// patient's row and the admission's row clicked, "Automatic Computation"; where the hospital tags, "Slashing"
// and the hospital's tagging window (every line taken compensable); "Search" of the first case rate, "DIARR"
// typed in the picker's search box and Enter (A09, 1,800.00 for the doctors). The doctors: a surgeon (D003, fee
// 30,000) and an anesthesiologist (D002, fee 9,000) of a cholecystectomy whose RVS gives D002 1,488.00 at the
// opening. The clerk types the rows' case shares as the edit has them before (each ended by Enter), then the
// edit's "1st Case", left by Enter, Tab, a click on another doctor's code, Down or a click on Save with the
// edit open; Esc gives the typing up. After every gesture each share shown is his case shares, the total
// their sum, the computation's money rules hold and doctors' shares above what the case rates leave them are
// asked about at Save; Save asks whenever the shares do not make the fee (naming every doctor) and stores what
// was shown. Under each hospital value the item was found under, and at KV, whose hospital share holds the
// doctors' part (the bill is above the case rate: nothing is left to the doctors).
struct DoctorsHospital {
    const char* name;
    const char* client;
    bool tags;
    const char* slashingForm;
    bool discountBeforeTheShare;
};
const DoctorsHospital kDoctorsHospitals[] = {
    {"Demo", "DEMO", true, "1", true},
    {"HospitalThatDoesNotTag", "", false, "1", true},
    {"HospitalTaggingItems", "", true, "2", true},
    {"DiscountAfterTheShare", "", false, "1", false},
    {"KvTaggingInTheFirstWindow", "KV", true, "1", true},
    {"KvThatDoesNotTag", "KV", false, "1", true},
};

// One edit of a doctor's "1st Case": the case shares the clerk types first (D003's, D002's; "" none), the
// row and text typed, the shares it leaves (D003's, D002's) and what Save asks ("" nothing), elsewhere and
// where the hospital's share holds the whole fee (KV).
struct CaseShareEdit {
    const char* name;
    const char *before1, *before2;
    int row;
    const char* typed;
    const char *share1, *share2;
    const char* question;
    const char* questionWhereTheHospitalHoldsTheFee;
};
#define DOCTORS_LEFT_NOTHING "more than the 0.00 the hospital's share leaves of its professional fee of 1,800.00.\n"
const CaseShareEdit kCaseShareEdits[] = {
    {"TheSurgeonsPartOfTheFee", "", "", 1, "1500", "1500.00", "0.00",
     "The doctors' shares of the first case rate come to 1,500.00 of its professional fee of 1,800.00: 300.00 is "
     "given to no doctor.\n    Dr. O'NEIL-PEÑA, RAMON G.: 1,500.00\n    Dr. SANTOS, ANA L.: 0.00\n\nSave the "
     "computation as it is?",
     "The doctors' shares of the first case rate come to 1,500.00, " DOCTORS_LEFT_NOTHING
     "    Dr. O'NEIL-PEÑA, RAMON G.: 1,500.00\n    Dr. SANTOS, ANA L.: 0.00\n" "The hospital's share of 6,000.00 and the doctors' shares of 1,500.00 come to 7,500.00, more than the case rates claimed come to "
     "(6,000.00): the eClaims file will refuse this claim until the shares are lowered in this window.\n"
     "\nSave the computation as it is?"},
    {"NothingForTheAnesthesiologist", "1800", "300", 2, "0", "1800.00", "0.00", "",
     "The doctors' shares of the first case rate come to 1,800.00, " DOCTORS_LEFT_NOTHING
     "    Dr. O'NEIL-PEÑA, RAMON G.: 1,800.00\n    Dr. SANTOS, ANA L.: 0.00\n" "The hospital's share of 6,000.00 and the doctors' shares of 1,800.00 come to 7,800.00, more than the case rates claimed come to "
     "(6,000.00): the eClaims file will refuse this claim until the shares are lowered in this window.\n"
     "\nSave the computation as it is?"},
    {"MoreThanTheFee", "1500", "", 2, "488", "1500.00", "488.00",
     "The doctors' shares of the first case rate come to 1,988.00, more than its professional fee of 1,800.00.\n"
     "    Dr. O'NEIL-PEÑA, RAMON G.: 1,500.00\n    Dr. SANTOS, ANA L.: 488.00\n" "The hospital's share of 4,200.00 and the doctors' shares of 1,988.00 come to 6,188.00, more than the case rates claimed come to "
     "(6,000.00): the eClaims file will refuse this claim until the shares are lowered in this window.\n"
     "\nSave the computation as it is?",
     "The doctors' shares of the first case rate come to 1,988.00, " DOCTORS_LEFT_NOTHING
     "    Dr. O'NEIL-PEÑA, RAMON G.: 1,500.00\n    Dr. SANTOS, ANA L.: 488.00\n" "The hospital's share of 6,000.00 and the doctors' shares of 1,988.00 come to 7,988.00, more than the case rates claimed come to "
     "(6,000.00): the eClaims file will refuse this claim until the shares are lowered in this window.\n"
     "\nSave the computation as it is?"},
};
#undef DOCTORS_LEFT_NOTHING

// How the clerk leaves the edited cell.
enum class CaseShareLeave { Enter, Tab, ClickOtherDoctor, Down, ClickOnSave, Esc };
const CaseShareLeave kCaseShareLeaves[] = {CaseShareLeave::Enter,       CaseShareLeave::Tab,
                                           CaseShareLeave::ClickOtherDoctor, CaseShareLeave::Down,
                                           CaseShareLeave::ClickOnSave, CaseShareLeave::Esc};
const char* CaseShareLeaveName(CaseShareLeave l) {
    switch (l) {
    case CaseShareLeave::Enter: return "Enter";
    case CaseShareLeave::Tab: return "Tab";
    case CaseShareLeave::ClickOtherDoctor: return "a click on the other doctor's code";
    case CaseShareLeave::Down: return "Down";
    case CaseShareLeave::ClickOnSave: return "a click on Save";
    case CaseShareLeave::Esc: return "Esc";
    }
    return "";
}

class CaseRateDoctorsOnDesktop : public testprogram::OnDesktop<shell::frmMedicare>,
                                 public ::testing::WithParamInterface<DoctorsHospital> {
protected:
    using W = compute::frmMedComputationACR;
    void SetUp() override {
        OnDesktop::SetUp();
        const DoctorsHospital& h = GetParam();
        auto& s = app::Shared();
        s.UserValidated = true;
        s.ClientName = h.client;
        s.isAllowSlashing = h.tags;
        s.SlashingForm = h.slashingForm;
        s.isAlloSeniorDiscountPhic = s.isAllowPWDDiscountPhic = h.discountBeforeTheShare;
        s.isAllowNewSearchingCaseRate = true;
        s.isAllowPatientAutomaticCompute = true;
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        qt->ModalHook = [this](ui::Form& f) {
            qtui::FormWindow* w = Drawn(f);
            if (!w) return;
            auto it = inWindow.find(f.Name());
            try {
                if (it != inWindow.end())
                    it->second(f, *w);
                else
                    ADD_FAILURE() << f.Name() << " opened on the way";
            } catch (const std::exception& e) {
                ADD_FAILURE() << f.Name() << ": " << e.what();
            }
            QCoreApplication::processEvents();
            // A window the road left open is closed (the close's question answered Yes), so that no modal
            // loop is left running.
            if (f.IsLoaded() && f.Visible()) {
                answers = {QMessageBox::Yes};
                f.Unload();
                answers.clear();
            }
        };
        // Where the hospital tags: every charge line taken, all of them compensable, and left.
        testprogram::TagEveryLineOnDesktop(inWindow);
        // The case-rate picker: the description's beginning typed in its search box, Enter takes the row.
        inWindow["frmLookUp"] = [](ui::Form& f, qtui::FormWindow& w) {
            // The search box has the focus when the picker opens: the clerk types at once.
            auto& p = dynamic_cast<rates::frmLookUp&>(f);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused && focused == w.WidgetFor(p.txtSearch)) << "the search box has the focus";
            QTest::keyClicks(focused, "DIARR");
            QTest::keyClick(focused, Qt::Key_Return);
            QCoreApplication::processEvents();
        };
        qt->InputHook = [](const QString& prompt, const QString&) -> std::optional<std::string> {
            ADD_FAILURE() << "asked: " << prompt.toStdString();
            return std::nullopt;
        };
        testprogram::ShowActive(*qt, Window());
    }

    static void Click(qtui::FormWindow& w, const ui::Control& c) { testprogram::ClickDrawn(w, c); }

    // The Discharge list searched for SORIANO, the patient's row and the admission's row clicked, then
    // "Automatic Computation"; `work` runs in the computation window it opens.
    void ComputeFromTheMainWindow(const std::function<void(W&, qtui::FormWindow&)>& work) {
        bool opened = false;
        inWindow["frmMedComputationACR"] = [&](ui::Form& f, qtui::FormWindow& w) {
            opened = true;
            work(dynamic_cast<W&>(f), w);
        };
        shell::frmMedicare& m = Window();
        qtui::FormWindow& w = *qt->WindowOf(m);
        auto* tabs = qobject_cast<QTabWidget*>(w.WidgetFor(m.ssTabMed));
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(m.ssTabMed.Tab(), 2);
        auto* search = qobject_cast<QLineEdit*>(w.WidgetFor(m.txtSearch(2)));
        ASSERT_NE(search, nullptr);
        QTest::mouseClick(search, Qt::LeftButton);
        QTest::keyClicks(search, "SORIANO");
        QTest::keyClick(search, Qt::Key_Return);
        QCoreApplication::processEvents();
        auto clickRow = [&](const ui::ListGrid& g, int col, const std::string& text) {
            auto* list = qobject_cast<QTableView*>(w.WidgetFor(g));
            ASSERT_NE(list, nullptr);
            // The row that shows `text` in one of its cells; the click lands on its cell `col`.
            int row = -1;
            for (int r = 0; r < list->model()->rowCount() && row < 0; ++r)
                for (int k = 0; k < list->model()->columnCount(); ++k)
                    if (list->model()->index(r, k).data().toString().trimmed().toStdString().find(text) !=
                        std::string::npos)
                        row = r;
            ASSERT_GE(row, 0) << text << " is not listed";
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(row, col)).center());
            QCoreApplication::processEvents();
        };
        clickRow(m.flexMSHList(2), 1, "SORIANO");
        if (HasFatalFailure()) return;
        clickRow(m.flexMSHSubList, 3, "24000161");
        if (HasFatalFailure()) return;
        QAction* compute = w.ActionFor(m.mnuAutomaticComputation);
        ASSERT_NE(compute, nullptr);
        ASSERT_TRUE(compute->isEnabled());
        compute->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened) << "the computation window did not open";
    }

    // The rules after every gesture: each share his case shares and the total their sum, the computation's
    // money rules, and doctors' shares above what the case rates leave them asked about at Save.
    static void ExpectSound(W& f, const std::string& after) {
        SCOPED_TRACE(after);
        if (f.Model.AnyCaseRateChosen()) computetest::ExpectDoctorSharesAreCaseShares(f, after);
        EXPECT_EQ(compute::common::GridViolations(f), std::vector<std::string>{});
        const compute::common::DoctorFeeModel& m = compute::common::DoctorsFromGrid(f);
        EXPECT_EQ(m.Violations(), std::vector<std::string>{});
        if (f.Model.AnyCaseRateChosen())
            EXPECT_EQ(rt::Money::FromDouble(rt::AmountOrZero(f.txtTotalActualPF.Text())), m.TotalShare())
                << "the total shown";
        if (f.Model.AnyCaseRateChosen() && m.TotalShare() > m.FeeLeftToDoctors(0) + m.FeeLeftToDoctors(1))
            EXPECT_NE(compute::common::UngivenFeesMessage(m), "") << "Save would not ask";
    }

    // The clerk's edit of a "1st Case" cell, typed over and ended by Enter.
    static void TypeCaseShare(W& f, qtui::FormWindow& w, int row, const std::string& text) {
        QTableWidget* t = qtgrid::OpenAndType(w, f.geDoctor, row, compute::common::colFirstCase, text,
                                              {qtgrid::Open::TypeOver, qtgrid::End::Enter});
        ASSERT_NE(t, nullptr);
        QTest::keyClick(t, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // D003's and D002's shares as stored.
    Cells Stored() {
        Cells rows;
        auto rs = conn->Open("SELECT DocCode, MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = '24000161' "
                             "ORDER BY DocType DESC");
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back({rt::Trim(rs.Fields(0).Text()), rt::Format(rs.Fields(1).ToDouble(), "0.00")});
        return rows;
    }

    testprogram::InWindow inWindow;
};

TEST_P(CaseRateDoctorsOnDesktop, EveryWayOfLeavingACaseShareMakesTheSharesAndSaveStoresThem) {
    const bool holdsTheFee = std::string(GetParam().client) == "KV";
    for (const CaseShareEdit& e : kCaseShareEdits)
        for (const CaseShareLeave leave : kCaseShareLeaves) {
            SCOPED_TRACE(std::string(e.name) + ", left by " + CaseShareLeaveName(leave));
            Reconnect(testsupport::DemoConnection());
            // Every doctor's accreditation runs well beyond today: no reminder on the way.
            Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
            boxes.clear();
            const bool given = leave != CaseShareLeave::Esc;
            std::string shown1, shown2;
            ComputeFromTheMainWindow([&](W& f, qtui::FormWindow& w) {
                ASSERT_EQ(f.IdNum(), "24000161");
                EXPECT_EQ(rt::Trim(f.geDoctor.TextMatrix(2, compute::common::colPhilHealth)), "1488.00")
                    << "the RVU share of the anesthesiologist at the opening";
                if (GetParam().tags) {
                    Click(w, f.cmdSlashing);
                    ExpectSound(f, "the tagging");
                }
                Click(w, f.cmdLookPackage(0));
                ASSERT_TRUE(f.Model.CaseRateChosen(0)) << "A09 picked";
                ASSERT_EQ(rt::Trim(f.txtIcdCode1.Text()), "A09");
                EXPECT_EQ(f.Model.ProfessionalFee(0), rt::CCur("1800"));
                ExpectSound(f, "A09 picked");
                for (int r : {1, 2}) {
                    const std::string before = r == 1 ? e.before1 : e.before2;
                    if (before.empty()) continue;
                    TypeCaseShare(f, w, r, before);
                    ExpectSound(f, "row " + std::to_string(r) + "'s case share typed first");
                }
                const std::string was1 = f.geDoctor.TextMatrix(1, compute::common::colPhilHealth);
                const std::string was2 = f.geDoctor.TextMatrix(2, compute::common::colPhilHealth);
                QTableWidget* t = qtgrid::OpenAndType(w, f.geDoctor, e.row, compute::common::colFirstCase, e.typed,
                                                      {qtgrid::Open::TypeOver, qtgrid::End::Enter});
                ASSERT_NE(t, nullptr);
                switch (leave) {
                case CaseShareLeave::Enter: QTest::keyClick(t, Qt::Key_Return); break;
                case CaseShareLeave::Tab: QTest::keyClick(t, Qt::Key_Tab); break;
                case CaseShareLeave::ClickOtherDoctor:
                    qtgrid::ClickCell(t, f.geDoctor, e.row == 1 ? 2 : 1, compute::common::colCode);
                    break;
                case CaseShareLeave::Down: QTest::keyClick(t, Qt::Key_Down); break;
                case CaseShareLeave::ClickOnSave: break; // below, with the edit open
                case CaseShareLeave::Esc: QTest::keyClick(t, Qt::Key_Escape); break;
                }
                QCoreApplication::processEvents();
                if (leave != CaseShareLeave::ClickOnSave) {
                    EXPECT_FALSE(f.geDoctor.Editing());
                    ExpectSound(f, CaseShareLeaveName(leave));
                    EXPECT_EQ(f.geDoctor.TextMatrix(1, compute::common::colPhilHealth), given ? e.share1 : was1);
                    EXPECT_EQ(f.geDoctor.TextMatrix(2, compute::common::colPhilHealth), given ? e.share2 : was2);
                }
                // Save (the clerk answers its question with Enter: Yes, saved as it is).
                boxes.clear();
                Click(w, f.cmdSave);
                shown1 = given ? e.share1 : was1;
                shown2 = given ? e.share2 : was2;
                EXPECT_FALSE(f.IsLoaded() && f.Visible()) << "a completed save closes the window";
            });
            if (HasFatalFailure()) return;
            std::vector<std::string> told;
            for (const auto& b : boxes)
                if (b.text.rfind("The doctors' shares", 0) == 0) told.push_back(b.text);
            const std::string question = holdsTheFee ? e.questionWhereTheHospitalHoldsTheFee : e.question;
            if (given)
                EXPECT_EQ(told, question.empty() ? std::vector<std::string>{} : std::vector<std::string>{question});
            EXPECT_EQ(Stored(), (Cells{{"D003", rt::Format(rt::AmountOrZero(shown1), "0.00")},
                                       {"D002", rt::Format(rt::AmountOrZero(shown2), "0.00")}}))
                << "saved as shown";
        }
}

INSTANTIATE_TEST_SUITE_P(Hospitals, CaseRateDoctorsOnDesktop, ::testing::ValuesIn(kDoctorsHospitals),
                         [](const auto& info) { return std::string(info.param.name); });

// The computations without case shares, the doctors' fees open to update: a share typed for a doctor
// without a fee becomes his fee where the window's rules say so (the older and New-rules in-patient ones),
// and stays the typed share in the out-patient ones.
template <class W> class ShareComputationGrids : public GridEdits<W> {
protected:
    void SetUp() override {
        GridEdits<W>::SetUp();
        if (this->HasFatalFailure()) return;
        app::Shared().UserValidated = true;
        app::Shared().isAllowUpdateDoctorPF = true;
        this->Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }
    void ExpectTheShareRule(const std::string& idNum) {
        auto prepare = [](W& f) {
            f.Frame3.Enabled(true);
            ui::EditGrid& g = f.geDoctor;
            g.Rows(2);
            for (int c = 0; c < g.Cols(); ++c)
                g.TextMatrix(1, c, "");
            g.TextMatrix(1, compute::common::colCode, "D004");
            g.TextMatrix(1, compute::common::colActual, "0.00");
            g.ColLocked(compute::common::colPhilHealth, false);
        };
        auto doctors = [](W& f) -> ui::EditGrid& { return f.geDoctor; };
        auto compute = [](W& f) -> ui::EditGrid& { return f.geCompute; };
        this->ExpectEveryRoadAsEnter(
            idNum, prepare, doctors, {doctors, compute},
            {1, compute::common::colPhilHealth, "1200", {1, compute::common::colCode}},
            [](const Cells& g) {
                EXPECT_EQ(rt::AmountOrZero(g[1][compute::common::colPhilHealth]), 1200);
                EXPECT_EQ(rt::AmountOrZero(g[1][compute::common::colActual]),
                          compute::common::DoctorRulesOf<W>().adoptsShareAsFee ? 1200 : 0);
            },
            false);
    }
};
using OlderComputationGrids = ShareComputationGrids<compute::frmMedComputation>;
TEST_F(OlderComputationGrids, AShareTypedForADoctorWithoutAFeeBecomesTheFee) {
    ExpectTheShareRule("08000302");
}
using NewRulesComputationGrids = ShareComputationGrids<compute::frmMedComputationNew>;
TEST_F(NewRulesComputationGrids, AShareTypedForADoctorWithoutAFeeBecomesTheFee) {
    ExpectTheShareRule("13000505");
}
using OlderOutPatientComputationGrids = ShareComputationGrids<compute::frmMedComputationOP>;
TEST_F(OlderOutPatientComputationGrids, ATypedShareStands) {
    ExpectTheShareRule("08000351B");
}
using NewOutPatientComputationGrids = ShareComputationGrids<compute::frmMedComputationOPNew>;
TEST_F(NewOutPatientComputationGrids, ATypedShareStands) {
    ExpectTheShareRule("12000651B");
}

// ---- The statistics' section grids ------------------------------------------------------------------------

// The counts of a section typed in: the last line's last cell keeps its count whichever way it is left
// (Enter and Tab stay there; a click goes on), and no line is added.
using MandatoryStatisticsGrids = GridEdits<statistics::frmMandatory>;
TEST_F(MandatoryStatisticsGrids, ACountTypedIsKeptInItsLine) {
    using W = statistics::frmMandatory;
    auto confinement = [](W& f) -> ui::EditGrid& { return f.geConfinement; };
    for (const CellEdit& e : {CellEdit{10, 3, "4", {1, 2}}, CellEdit{3, 1, "PNEUMONIA", {1, 2}}})
        ExpectEveryRoadAsEnter("", nullptr, confinement, {confinement}, e, [e](const Cells& g) {
            EXPECT_EQ(g[e.row][e.col], e.typed);
        });
}

// A description typed over a double click and left by Tab: the count the clerk types next goes into the same
// line's first count, never into the next section's line 1; every other section stays as it was, and so does
// what Generate would save from them.
TEST_F(MandatoryStatisticsGrids, TabAfterADescriptionWalksToItsCount) {
    using W = statistics::frmMandatory;
    W& f = Window();
    ShowModal(f, [&](qtui::FormWindow& w) {
        const std::vector<ui::EditGrid*> grids = {&f.geConfinement, &f.geSurgical,  &f.geSterilization,
                                                  &f.geObstetrical, &f.geCeasarian, &f.geMortality,
                                                  &f.geReferrals,   &f.geNewborn};
        int tried = 0;
        for (ui::EditGrid* g : grids) {
            if (!g->Visible() || g->Rows() < 3 || !g->CellEditable(1, 1)) continue;
            SCOPED_TRACE(g->Name());
            ++tried;
            std::vector<Cells> before;
            for (ui::EditGrid* each : grids)
                before.push_back(qtgrid::Cells(*each));
            const int count = g->Cols() - 2;
            qtgrid::OpenAndType(w, *g, 1, 1, "NO ICU BED, PEÑA'S REQUEST", {qtgrid::Open::DoubleClick, qtgrid::End::Tab});
            QTableWidget* t = qtgrid::TableOf(w, *g);
            QTest::keyClick(t, Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_EQ(f.ActiveControl(), g) << "Tab stays in the section";
            EXPECT_EQ(g->Row(), 1);
            EXPECT_EQ(g->Col(), count);
            QTest::keyClicks(QApplication::focusWidget(), "2");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            for (std::size_t i = 0; i < grids.size(); ++i) {
                Cells expected = before[i];
                if (grids[i] == g) {
                    if (expected.size() < 2) {
                        // An empty section: its line 1 holds only its number.
                        expected.resize(2, std::vector<std::string>(g->Cols()));
                        expected[1][0] = g->TextMatrix(1, 0);
                    }
                    expected[1][1] = "NO ICU BED, PEÑA'S REQUEST";
                    expected[1][count] = "2";
                }
                EXPECT_EQ(qtgrid::Cells(*grids[i]), expected) << grids[i]->Name();
            }
        }
        EXPECT_GT(tried, 1) << "sections whose descriptions are typed";
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    });
}

} // namespace
