// The claim's doctors walked a second time, as a hospital's week does: a claim whose doctors the entry
// window described (services, dates, the doctor's name, TIN and accreditation) and whose doctor was paid,
// computed again and saved, at each hospital whose save takes its own branch; a doctor's fee at FENRAX,
// where the right button adds his PhilHealth share to it, through reopenings and saves; and a doctor's
// split of his share over two case rates, saved, reopened and split again, under both values of the
// hospital's setting.
//
// Every road starts on the main window's lists and goes through the computation windows and their pickers.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorFeeModel.h"
#include "compute/common/DoctorGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace {

using compute::frmMedComputationACR;
using compute::frmMedComputationOPACR;
using compute::frmMedComputationNew;
using compute::frmMedComputationOPNew;
using compute::common::DoctorFeeModel;

// Every column of a claim's doctor row that a computation window does not show, as one text.
constexpr const char* kOtherColumns =
    "ifnull(ServicePerformed, '') || '|' || ifnull(DatePerformed, '') || '|' || ifnull(DoctorName, '') || '|' || "
    "ifnull(DoctorTIN, '') || '|' || ifnull(AccreditationNo, '') || '|' || ifnull(OrNumber, '') || '|' || "
    "ifnull(printf('%.2f', Payment), '') || '|' || ifnull(DatePaid, '') || '|' || "
    "ifnull(printf('%.2f', WTax), '') || '|' || ifnull(printf('%.2f', Net), '')";

class DoctorRowsSecondPass : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        if (HasFatalFailure()) return;
        // No accreditation reminder on the way.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // The claim's doctors: "code/role actual share | the other columns", in the order stored.
    std::vector<std::string> ClaimDoctors(const std::string& idNum) {
        return FirstColumnOf(*conn, std::string("SELECT DocCode || '/' || ifnull(DocType, '') || ' ' || "
                                                "printf('%.2f', ActualPF) || ' ' || printf('%.2f', MedicarePF) || "
                                                "' | ' || ") +
                                        kOtherColumns + " FROM main.tbMedDoctors WHERE IDNum = '" + idNum +
                                        "' ORDER BY rowid");
    }

    // What the entry window and the doctors' payment window stored on the claim's doctors: D001 (the
    // attending physician) paid by O.R. OR-5501, and D003 as the surgeon with his own service, whom the
    // clerk takes out of the grid.
    void DescribeAndPayTheDoctors(const std::string& idNum) {
        Seed("UPDATE tbMedDoctors SET DoctorName = 'DELA CRUZ, JUAN M.', DoctorTIN = '123-456-789-000', "
             "AccreditationNo = '1100-0123456-7', OrNumber = 'OR-5501', Payment = 900, "
             "DatePaid = '2013-04-01 00:00:00.000', WTax = 10, Net = 810 WHERE IDNum = '" + idNum +
             "' AND DocCode = 'D001'");
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, "
             "DatePerformed, DoctorName) VALUES ('" + idNum + "', 'D003', 'S', 2000, 0, 2000, 'EXCISION', "
             "'2013-03-05 00:00:00.000', 'REYES, ANA')");
    }

    // The grid's row of a doctor (0 when the grid has none).
    template <class W> static int RowOf(W& w, const std::string& code) {
        for (int r = 1; r < w.geDoctor.Rows(); ++r)
            if (rt::Trim(w.geDoctor.TextMatrix(r, 0)) == code) return r;
        return 0;
    }

    // The clerk types the doctor's share into its cell and presses Enter.
    template <class W> void TypeShare(W& w, int row, const std::string& share) {
        ASSERT_TRUE(w.geDoctor.UserClickCell(row, compute::common::colPhilHealth));
        w.Type(share + "\r");
    }

    // The clerk erases the doctor's code and agrees to empty the row.
    template <class W> void TakeOut(W& w, const std::string& code, const std::string& name) {
        const int row = RowOf(w, code);
        ASSERT_GT(row, 0) << code << " is not in the grid";
        desk.ExpectMsgBox("Clear the row of " + code + " (" + name + ")?", ui::vbYes);
        ASSERT_TRUE(w.geDoctor.UserEditCell(row, 0, ""));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(RowOf(w, code), 0);
    }

    template <class W> void SaveThroughWindow(W& w, const std::string& when) {
        ASSERT_TRUE(w.cmdSave.Enabled()) << when << ": Save is off";
        ASSERT_TRUE(w.cmdSave.UserClick()) << when;
        EXPECT_TRUE(desk.Done()) << when << ": " << desk.Pending();
        EXPECT_FALSE(w.IsLoaded()) << when << ": the save did not end";
    }

    // Save, answering Yes to what the save tells of the case rates' fees the shares do not make.
    template <class W> void SaveTellingTheFees(W& w, const std::string& when) {
        std::string told = compute::common::UngivenFeesMessage(compute::common::DoctorsFromGrid(w));
        const std::string above = compute::common::SharesAboveRoleFeesMessage(w.DoctorFees);
        if (!above.empty()) told += (told.empty() ? "" : "\n") + above;
        if (!told.empty()) desk.ExpectMsgBox(told + "\n\nSave the computation as it is?", ui::vbYes, "MESSAGE");
        SaveThroughWindow(w, when);
    }

    // The clerk types a case share into a doctor's cell and leaves it by Tab.
    template <class W> static void TypeCaseShare(W& w, int row, int col, const std::string& amount) {
        ASSERT_TRUE(w.geDoctor.UserClickCell(row, col));
        w.Type(amount + "\t");
    }

    // " | " and the columns of a doctor's row a computation window does not show, as stored now.
    std::string OtherColumns(const std::string& idNum, const std::string& code) {
        const std::vector<std::string> v = FirstColumnOf(
            *conn, std::string("SELECT ") + kOtherColumns + " FROM main.tbMedDoctors WHERE IDNum = '" + idNum +
                       "' AND DocCode = '" + code + "'");
        EXPECT_EQ(v.size(), 1u) << idNum << " " << code;
        return v.empty() ? std::string() : " | " + v.front();
    }

    // AGUSTIN's 24000163 chosen on the Discharge list, searched again (Enter in the search box: the list
    // left it out after a save).
    void ChooseAgustin() {
        Find(kDischarge, "AGUSTIN");
        ASSERT_TRUE(Main().txtSearch(kDischarge).SetFocus());
        Main().Type("\r");
        ui::ListGrid& list = Main().flexMSHSubList;
        int row = 0;
        for (int r = 1; r < list.Rows(); ++r)
            if (rt::Trim(list.TextMatrix(r, 3)) == "24000163") row = r;
        ASSERT_GT(row, 0) << "24000163 is not listed";
        ASSERT_TRUE(list.UserClickCell(row, 0));
    }

    // A right click on the doctor's name, the role menu dismissed by Esc.
    template <class W> void RightClickAndDismiss(W& w, int row) {
        desk.ExpectPopup("mnuDoctors", "");
        ASSERT_TRUE(w.geDoctor.UserClickCell(row, 1, ui::vbRightButton));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

// ---- What other windows stored on the doctors ---------------------------------------------------------------

// The hospitals whose save takes a branch of its own, and the demo's.
const char* const kClients[] = {"DEMO", "DUQ", "TOLVA", "QTRV", "FENRAX", "PWB"};

class DoctorRowsKeptByTheSave : public DoctorRowsSecondPass, public ::testing::WithParamInterface<const char*> {};

// 13000501 ALCANTARA (New rules, in-patient), entered: D001 with "DAILY VISIT 02/04/2013-02/08/2013" on
// 02/08/2013, described and paid; D003 added as surgeon. The clerk computes it, types D001's share of 1,500,
// takes D003 out of the grid and saves; then computes it again from the Computed list and saves once more.
// Each time only D001's fees are the grid's: every other column of his row stays, and D003's row is gone.
TEST_P(DoctorRowsKeptByTheSave, NewRulesInPatient) {
    app::Shared().ClientName = GetParam();
    app::Shared().isAllowUpdateDoctorPF = true; // the share column is typed into
    DescribeAndPayTheDoctors("13000501");
    const std::string kept = " | DAILY VISIT 02/04/2013-02/08/2013|2013-02-08 00:00:00.000|DELA CRUZ, JUAN M.|"
                             "123-456-789-000|1100-0123456-7|OR-5501|900.00|2013-04-01 00:00:00.000|10.00|810.00";
    ASSERT_EQ(ClaimDoctors("13000501").size(), 2u);
    const std::string actual = "4000.00";
    Find(kDischarge, "ALCANTARA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000501"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ASSERT_EQ(RowOf(w, "D001"), 1);
        TypeShare(w, 1, "1500");
        TakeOut(w, "D003", "REYES, ANA");
        SaveThroughWindow(w, "the first save");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ClaimDoctors("13000501"), (std::vector<std::string>{"D001/P " + actual + " 1500.00" + kept}));

    // The second pass: the claim computed again, another share.
    Find(kComputed, "ALCANTARA");
    ASSERT_TRUE(Listed(kComputed, 1, "13000501"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ASSERT_EQ(RowOf(w, "D001"), 1);
        EXPECT_EQ(RowOf(w, "D003"), 0);
        TypeShare(w, 1, "1000");
        SaveThroughWindow(w, "the second save");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ClaimDoctors("13000501"), (std::vector<std::string>{"D001/P " + actual + " 1000.00" + kept}));
}

// 12000652B (New rules, out-patient), entered: D001 with "CONSULTATION" on 03/05/2013, described and
// paid; D003 added. Computed from the Out-Patient list with D001's share of 400 and D003 taken out, saved,
// then computed again from the Computed list and saved: D001's row keeps every other column. At PWB the
// visit opens with no case type (the hospital's way) and Save comes on once the clerk chooses Ordinary; the
// second opening finds the saved case type.
TEST_P(DoctorRowsKeptByTheSave, NewRulesOutPatient) {
    app::Shared().ClientName = GetParam();
    DescribeAndPayTheDoctors("12000652B");
    const std::string kept = " | CONSULTATION|2013-03-05 00:00:00.000|DELA CRUZ, JUAN M.|123-456-789-000|"
                             "1100-0123456-7|OR-5501|900.00|2013-04-01 00:00:00.000|10.00|810.00";
    ComputeListed<frmMedComputationOPNew>(
        kOutPatient, "12000652B", "frmMedComputationOPNew",
        [&](frmMedComputationOPNew& w) {
            ASSERT_EQ(RowOf(w, "D001"), 1);
            if (std::string(GetParam()) == "PWB") {
                // PWB chooses no case type for a visit without a saved one: Save waits for the clerk's.
                EXPECT_FALSE(w.optOrdinary.Value());
                EXPECT_FALSE(w.cmdSave.Enabled()) << "Save before a case type is chosen";
                ASSERT_TRUE(w.optOrdinary.UserClick());
            }
            TypeShare(w, 1, "400");
            TakeOut(w, "D003", "REYES, ANA");
            SaveThroughWindow(w, "the first save");
        },
        false, "12000652");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ClaimDoctors("12000652B"), (std::vector<std::string>{"D001/P 1000.00 400.00" + kept}));

    ComputeListed<frmMedComputationOPNew>(
        kComputed, "12000652B", "frmMedComputationOPNew",
        [&](frmMedComputationOPNew& w) {
            EXPECT_EQ(RowOf(w, "D003"), 0);
            EXPECT_TRUE(w.optOrdinary.Value()) << "the saved case type";
            TypeShare(w, 1, "300");
            SaveThroughWindow(w, "the second save");
        },
        true, "BALUYOT");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ClaimDoctors("12000652B"), (std::vector<std::string>{"D001/P 1000.00 300.00" + kept}));
}

// 24000163 AGUSTIN (all case rates, in-patient), computed under A09: D001 described and paid, D003 added.
// Computed from the Discharge list with D001's share of 1,000 and D003 taken out, saved; computed again
// and saved with 900: D001's row keeps every other column, D003's row is gone.
TEST_P(DoctorRowsKeptByTheSave, AllCaseRateInPatient) {
    app::Shared().ClientName = GetParam();
    DescribeAndPayTheDoctors("24000163");
    const std::vector<std::string> before = ClaimDoctors("24000163");
    ASSERT_EQ(before.size(), 2u);
    const std::string kept = before[0].substr(before[0].find(" | "));
    ASSERT_NE(kept.find("DELA CRUZ, JUAN M.|123-456-789-000|1100-0123456-7|OR-5501|900.00"), std::string::npos)
        << kept;
    const std::string actual = before[0].substr(0, before[0].find(" ", before[0].find(" ") + 1));
    int pass = 0;
    for (const char* share : {"1000", "900"}) {
        SCOPED_TRACE(testing::Message() << "pass " << ++pass);
        ChooseAgustin();
        Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
            ASSERT_EQ(RowOf(w, "D001"), 1);
            if (pass == 1) TakeOut(w, "D003", "REYES, ANA");
            EXPECT_EQ(RowOf(w, "D003"), 0);
            ASSERT_TRUE(w.geDoctor.UserClickCell(1, compute::common::colFirstCase));
            w.Type(std::string(share) + "\r");
            SaveTellingTheFees(w, "the save");
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(ClaimDoctors("24000163"),
                  (std::vector<std::string>{actual + " " + rt::Format(rt::CDbl(share), "0.00") + kept}));
    }
}

// 24000530B LOPEZ (all case rates, out-patient), D001 described and paid, D003 added. From the Out-Patient
// list the clerk chooses 90935 (professional fee 350), types D001's first-case share of 350 (Tab), takes
// D003 out and saves; from the Computed list, 200 and saved: D001's row keeps every other column.
TEST_P(DoctorRowsKeptByTheSave, AllCaseRateOutPatient) {
    app::Shared().ClientName = GetParam();
    DescribeAndPayTheDoctors("24000530B");
    const std::string kept = OtherColumns("24000530B", "D001");
    ASSERT_EQ(ClaimDoctors("24000530B").size(), 2u);
    ComputeListed<frmMedComputationOPACR>(
        kOutPatient, "24000530B", "frmMedComputationOPACR",
        [&](frmMedComputationOPACR& w) {
            Search(w, 0, "90935", "OUTPATIENT", 2);
            ASSERT_EQ(RowOf(w, "D001"), 1);
            TypeCaseShare(w, 1, compute::common::colFirstCase, "350");
            TakeOut(w, "D003", "REYES, ANA");
            SaveTellingTheFees(w, "the first save");
        },
        false, "LOPEZ");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ClaimDoctors("24000530B"), (std::vector<std::string>{"D001/P 1000.00 350.00" + kept}));

    ComputeListed<frmMedComputationOPACR>(
        kComputed, "24000530B", "frmMedComputationOPACR",
        [&](frmMedComputationOPACR& w) {
            EXPECT_EQ(RowOf(w, "D003"), 0);
            ASSERT_EQ(RowOf(w, "D001"), 1);
            TypeCaseShare(w, 1, compute::common::colFirstCase, "200");
            SaveTellingTheFees(w, "the second save");
        },
        true, "LOPEZ");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ClaimDoctors("24000530B"), (std::vector<std::string>{"D001/P 1000.00 200.00" + kept}));
}

INSTANTIATE_TEST_SUITE_P(Clients, DoctorRowsKeptByTheSave, ::testing::ValuesIn(kClients),
                         [](const auto& info) { return std::string(info.param); });

// ---- FENRAX: the share added to the doctor's own fee, once --------------------------------------------------

struct OwnFeeCase {
    const char* client;
    const char* share;       // D001's share, typed
    const char* actualShown; // D001's Actual after each right button
    const char* actualSaved; // ActualPF after each save
};

void PrintTo(const OwnFeeCase& c, std::ostream* os) {
    *os << c.client << ", share " << c.share;
}

class TheActualFeeThroughReopenings : public DoctorRowsSecondPass, public ::testing::WithParamInterface<OwnFeeCase> {};

// 13000501 ALCANTARA (New rules), D001's own fee 4,000. At FENRAX the right button (the menu dismissed by
// Esc) adds his share to his own fee: 4,000 + 1,500 = 5,500.0; a second right button, a save, a reopening
// from the Computed list and its right button leave it 5,500: the saved fee holds the share once. Walked
// three times. Elsewhere the right button leaves the fee as it is.
TEST_P(TheActualFeeThroughReopenings, NewRulesInPatient) {
    const OwnFeeCase& c = GetParam();
    app::Shared().ClientName = c.client;
    app::Shared().isAllowUpdateDoctorPF = true;
    Find(kDischarge, "ALCANTARA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000501"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ASSERT_EQ(RowOf(w, "D001"), 1);
        EXPECT_EQ(w.geDoctor.TextMatrix(1, compute::common::colActual), "4000.00");
        TypeShare(w, 1, c.share);
        RightClickAndDismiss(w, 1);
        EXPECT_EQ(w.geDoctor.TextMatrix(1, compute::common::colActual), c.actualShown) << "the first right button";
        RightClickAndDismiss(w, 1);
        EXPECT_EQ(w.geDoctor.TextMatrix(1, compute::common::colActual), c.actualShown) << "the second right button";
        EXPECT_EQ(w.DoctorFees.Violations(), std::vector<std::string>{});
        SaveThroughWindow(w, "the first save");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    const std::string stored = "SELECT printf('%.2f', ActualPF) || ' ' || printf('%.2f', MedicarePF) FROM "
                               "main.tbMedDoctors WHERE IDNum = '13000501' AND DocCode = 'D001'";
    const std::vector<std::string> expected{std::string(c.actualSaved) + " " + rt::Format(rt::CDbl(c.share), "0.00")};
    EXPECT_EQ(FirstColumnOf(*conn, stored), expected) << "the first save";

    for (int pass = 2; pass <= 3; ++pass) {
        SCOPED_TRACE(testing::Message() << "reopened, pass " << pass);
        // The same search again: the clerk presses Enter in the search box.
        Find(kComputed, "ALCANTARA");
        ASSERT_TRUE(Main().txtSearch(kComputed).SetFocus());
        Main().Type("\r");
        ASSERT_TRUE(Listed(kComputed, 1, "13000501"));
        Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
            ASSERT_EQ(RowOf(w, "D001"), 1);
            EXPECT_EQ(rt::Val(w.geDoctor.TextMatrix(1, compute::common::colActual)), rt::Val(c.actualSaved));
            RightClickAndDismiss(w, 1);
            EXPECT_EQ(rt::Val(w.geDoctor.TextMatrix(1, compute::common::colActual)), rt::Val(c.actualSaved));
            SaveThroughWindow(w, "a later save");
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(FirstColumnOf(*conn, stored), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TheActualFeeThroughReopenings,
    ::testing::Values(OwnFeeCase{"FENRAX", "1500", "5500.0", "5500.00"}, OwnFeeCase{"FENRAX", "4000", "8000.0", "8000.00"},
                      OwnFeeCase{"DEMO", "1500", "4000.00", "4000.00"}, OwnFeeCase{"DUQ", "4000", "4000.00", "4000.00"}),
    [](const auto& info) { return std::string(info.param.client) + "_" + info.param.share; });

// ---- A doctor's split over two case rates ------------------------------------------------------------------

struct SplitCase {
    const char* client;
    bool splitSetting; // isallowSplitCaserate
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.client << (c.splitSetting ? ", split case rates" : "");
}

class TheSplitThroughReopenings : public DoctorRowsSecondPass, public ::testing::WithParamInterface<SplitCase> {
protected:
    // The doctors' cells the clerk sees: "1st/2nd = share" of D001.
    static std::string Split(frmMedComputationACR& w) {
        const ui::EditGrid& g = w.geDoctor;
        auto cell = [&g](int col) { return rt::Format(rt::Val(g.TextMatrix(1, col)), "0.00"); };
        return cell(compute::common::colFirstCase) + "/" + cell(compute::common::colSecondCase) + " = " +
               cell(compute::common::colPhilHealth);
    }
    std::vector<std::string> StoredSplit() {
        return FirstColumnOf(*conn, "SELECT printf('%.2f', FirstCase) || '/' || printf('%.2f', SecondCase) || ' = ' "
                                    "|| printf('%.2f', MedicarePF) FROM main.tbMedDoctors WHERE IDNum = '24000163' "
                                    "AND DocCode = 'D001'");
    }
    // The claim from the Discharge list, as the clerk finds it again.
    void Reopen(const std::function<void(frmMedComputationACR&)>& work) {
        ChooseAgustin();
        Compute<frmMedComputationACR>("frmMedComputationACR", work);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

// 24000163 AGUSTIN, computed under A09 (PF 1,800), D001's share 1,200. The clerk adds J45.9 as the second
// case rate and types 1,350 in D001's "2nd Case" (Tab): 1,200 + 1,350 = 2,550, saved. Reopened, the window
// shows that split, never 2,550 under the first case rate alone; the clerk splits it again (1,000 and
// 1,550, the same share): Save comes on and stores the new split, which the next reopening shows. Under
// both values of the hospital's split setting.
TEST_P(TheSplitThroughReopenings, AllCaseRateInPatient) {
    const SplitCase& c = GetParam();
    app::Shared().ClientName = c.client;
    app::Shared().isallowSplitCaserate = c.splitSetting;
    Reopen([&](frmMedComputationACR& w) {
        ASSERT_EQ(RowOf(w, "D001"), 1);
        Search(w, 1, "J45.9", "INPATIENT");
        ASSERT_TRUE(w.Model.CaseRateChosen(1));
        TypeCaseShare(w, 1, compute::common::colSecondCase, "1350");
        EXPECT_EQ(Split(w), "1200.00/1350.00 = 2550.00");
        SaveTellingTheFees(w, "the first save");
    });
    EXPECT_EQ(StoredSplit(), std::vector<std::string>{"1200.00/1350.00 = 2550.00"});

    Reopen([&](frmMedComputationACR& w) {
        EXPECT_EQ(Split(w), "1200.00/1350.00 = 2550.00") << "the split as saved";
        EXPECT_LE(w.DoctorFees.CaseShares(0), w.Model.ProfessionalFee(0)) << "no more under A09 than its fee";
        TypeCaseShare(w, 1, compute::common::colFirstCase, "1000");
        TypeCaseShare(w, 1, compute::common::colSecondCase, "1550");
        EXPECT_EQ(Split(w), "1000.00/1550.00 = 2550.00");
        SaveTellingTheFees(w, "the split changed");
    });
    EXPECT_EQ(StoredSplit(), std::vector<std::string>{"1000.00/1550.00 = 2550.00"});

    Reopen([&](frmMedComputationACR& w) {
        EXPECT_EQ(Split(w), "1000.00/1550.00 = 2550.00") << "the new split as saved";
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
}

// The same claim as older saves left it: D001's share of 2,550 stored under A09 and J45.9 without its
// split (both case columns empty). Reopened, the first case rate shows no more than its professional fee
// (1,800) and the second the rest (750), and that split, not stored yet, is there to save: a Save asks by
// it and stores it; the next reopening shows it as stored, with nothing new to save.
TEST_P(TheSplitThroughReopenings, SavedBeforeTheSplitWasStored) {
    const SplitCase& c = GetParam();
    app::Shared().ClientName = c.client;
    app::Shared().isallowSplitCaserate = c.splitSetting;
    Reopen([&](frmMedComputationACR& w) {
        Search(w, 1, "J45.9", "INPATIENT");
        TypeCaseShare(w, 1, compute::common::colSecondCase, "1350");
        SaveTellingTheFees(w, "the save that gives the claim its second case rate");
    });
    ASSERT_EQ(StoredSplit(), std::vector<std::string>{"1200.00/1350.00 = 2550.00"});
    Seed("UPDATE tbMedDoctors SET FirstCase = NULL, SecondCase = NULL WHERE IDNum = '24000163'");
    Seed("UPDATE tbMedActualDoctor SET FirstCase = NULL, SecondCase = NULL WHERE IDNum = '24000163'");

    for (const char* pass : {"reopened as older saves left it", "reopened after the save"}) {
        SCOPED_TRACE(pass);
        Reopen([&](frmMedComputationACR& w) {
            ASSERT_TRUE(w.Model.CaseRateChosen(1));
            ASSERT_EQ(w.Model.ProfessionalFee(0), rt::Money::FromDouble(1800));
            EXPECT_EQ(Split(w), "1800.00/750.00 = 2550.00");
            EXPECT_EQ(w.DoctorFees.CaseShares(0), w.Model.ProfessionalFee(0)) << "no more under A09 than its fee";
            EXPECT_EQ(w.DoctorFees.Violations(), std::vector<std::string>{});
            // The question, if any, counts the split shown.
            EXPECT_EQ(compute::common::UngivenFeesMessage(compute::common::DoctorsFromGrid(w)).find("first case"),
                      std::string::npos);
            if (pass == std::string("reopened as older saves left it")) {
                SaveTellingTheFees(w, pass);
            } else {
                EXPECT_FALSE(w.cmdSave.Enabled()) << "the split shown is the one stored";
                desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
                ASSERT_TRUE(w.cmdCancel.UserClick());
            }
        });
        EXPECT_EQ(StoredSplit(), std::vector<std::string>{"1800.00/750.00 = 2550.00"});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TheSplitThroughReopenings,
                         ::testing::Values(SplitCase{"DEMO", false}, SplitCase{"DEMO", true}, SplitCase{"PWB", false},
                                           SplitCase{"PWB", true}),
                         [](const auto& info) {
                             return std::string(info.param.client) + (info.param.splitSetting ? "_Split" : "_NotSplit");
                         });

// The all-case-rate window at FENRAX and at the demo: 24000163's D001, fee 4,000 holding his share of
// 1,200. The right button (Esc), A09 chosen again, the right button again and a save, twice: the fee stays
// 4,000 (his own 2,800 and the share).
class TheAllCaseRateFeeThroughReopenings : public DoctorRowsSecondPass,
                                           public ::testing::WithParamInterface<const char*> {};

TEST_P(TheAllCaseRateFeeThroughReopenings, InPatient) {
    app::Shared().ClientName = GetParam();
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        ChooseAgustin();
        Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
            ASSERT_EQ(RowOf(w, "D001"), 1);
            RightClickAndDismiss(w, 1);
            EXPECT_EQ(rt::Val(w.geDoctor.TextMatrix(1, compute::common::colActual)), 4000);
            // The clerk computes the claim again: A09 chosen again in the picker (not as a super
            // catastrophic case).
            desk.ExpectMsgBox("Do you want to compute under Super Catastrophic Case", ui::vbNo, "REMARKS");
            Search(w, 0, "A09", "INPATIENT");
            RightClickAndDismiss(w, 1);
            EXPECT_EQ(rt::Val(w.geDoctor.TextMatrix(1, compute::common::colActual)), 4000);
            desk.ExpectMsgBox(compute::common::UngivenFeesMessage(compute::common::DoctorsFromGrid(w)) +
                                  "\n\nSave the computation as it is?",
                              ui::vbYes, "MESSAGE");
            SaveThroughWindow(w, "the save");
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(FirstColumnOf(*conn, "SELECT printf('%.2f', ActualPF) || ' ' || printf('%.2f', MedicarePF) FROM "
                                       "main.tbMedDoctors WHERE IDNum = '24000163' AND DocCode = 'D001'"),
                  std::vector<std::string>{"4000.00 1200.00"});
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, TheAllCaseRateFeeThroughReopenings, ::testing::Values("FENRAX", "DEMO"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace computetest
