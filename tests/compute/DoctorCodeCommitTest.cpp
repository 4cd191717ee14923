// A doctor code the clerk types into the doctors' grid of either all-case-rate window: looked up when the
// cell is committed, however the clerk leaves it (Enter, Tab, a click elsewhere); a code that finds no
// doctor puts back the code the row held, with its doctor and fees, and the clerk is told; and the save
// refuses a row whose code names no doctor before it writes anything.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/DateTime.h"
#include "suite/Components.h"
#include "suite/Pickers.h"
#include "support/WindowFixture.h"
#include "compute/ComputeShared.h"

namespace computetest {
namespace {

using compute::frmMedComputationACR;
using compute::frmMedComputationOPACR;

// The claim each window is opened on: an admission with its doctors, an out-patient registration.
template <class W> struct DoctorCodeClaim;
template <> struct DoctorCodeClaim<frmMedComputationACR> {
    static constexpr const char* kIdNum = "24000123";
};
template <> struct DoctorCodeClaim<frmMedComputationOPACR> {
    static constexpr const char* kIdNum = "24000570B";
};

template <class W> class DoctorCodeCommitTest : public testsupport::WindowFixture<W> {
protected:
    using Fixture = testsupport::WindowFixture<W>;
    void SetUp() override {
        Fixture::SetUp();
        HospitalThatDoesNotTag();
        app::Shared().UserValidated = true;
        // Every demo doctor's accreditation runs well beyond today: no reminder unless a case asks.
        this->Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // The window on its claim, the doctors' frame usable and a fresh grid holding `rows` (code, name,
    // actual fee, share), each taken into the doctors' fees as the opening takes the saved doctors.
    W& Open(const std::vector<std::vector<std::string>>& rows = {}) {
        W& w = this->OpenOn(DoctorCodeClaim<W>::kIdNum);
        w.Frame3.Enabled(true);
        compute::common::InitGridDoctor(w);
        if (!rows.empty()) w.geDoctor.Rows(static_cast<int>(rows.size()) + 1);
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (int c = 0; c < w.geDoctor.Cols(); ++c)
                w.geDoctor.TextMatrix(static_cast<int>(i) + 1, c,
                                      c < static_cast<int>(rows[i].size()) ? rows[i][c] : std::string());
        compute::common::DoctorsFromGrid(w);
        return w;
    }
    ui::EditGrid& g() { return this->Window().geDoctor; }
    std::vector<std::string> RowCells(int r, int cols = 4) {
        std::vector<std::string> v;
        for (int c = 0; c < cols; ++c)
            v.push_back(g().TextMatrix(r, c));
        return v;
    }
    std::string Name(const std::string& code) {
        suite::DoctorRecord d;
        d.Connect(app::Connection().ConnectionString());
        EXPECT_TRUE(d.LoadDoctor(code));
        return d.DoctorName;
    }
    // The doctor list opened on `search` closed without a choice (Esc's button, Cancel).
    void ListClosedWithoutAChoice(const std::string& search) {
        this->desk.template OnModal<suite::frmDoctorList>("frmDoctorList", [search](suite::frmDoctorList& f) {
            EXPECT_EQ(f.txtSearch.Text(), search);
            f.cmdCancel.Click();
        });
    }
    // The clerk clicks the code cell of `row` and types `code` over what it holds (the first character
    // replaces the cell's text; an empty code: a character typed and erased), no Enter.
    void TypeCode(int row, const std::string& code) {
        ASSERT_TRUE(g().UserClickCell(row, 0));
        this->Window().Type(code.empty() ? std::string("x\b") : code);
        ASSERT_TRUE(g().Editing());
        ASSERT_EQ(g().Text(), code);
    }
    // The doctors' fees as the model holds them must be what the grid shows.
    void ModelShowsTheGrid() {
        const compute::common::DoctorFeeModel& m = this->Window().DoctorFees;
        ASSERT_EQ(m.Rows(), g().Rows() - 1);
        for (int r = 1; r <= m.Rows(); ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(m.CellAt(r, static_cast<compute::common::DoctorFeeModel::Cell>(c)),
                          g().TextMatrix(r, c))
                    << "row " << r << " column " << c;
        EXPECT_TRUE(m.Violations().empty());
    }
};

using AllCaseRateWindows = ::testing::Types<frmMedComputationACR, frmMedComputationOPACR>;
TYPED_TEST_SUITE(DoctorCodeCommitTest, AllCaseRateWindows);

// How the clerk leaves the code cell without Enter.
struct CodeCellLeaving {
    const char* name;
    std::function<void(ui::Form&, ui::EditGrid&)> leave;
};
std::vector<CodeCellLeaving> WaysOfLeavingTheCodeCell() {
    return {{"Tab", [](ui::Form& f, ui::EditGrid&) { f.Type("\t"); }},
            {"ClickOnAnotherCell", [](ui::Form&, ui::EditGrid& g) { ASSERT_TRUE(g.UserClickCell(2, 4)); }},
            {"ClickOnTheComputationGrid", [](ui::Form& f, ui::EditGrid&) {
                 auto* grid = dynamic_cast<ui::EditGrid*>(f.FindControl("geCompute"));
                 ASSERT_NE(grid, nullptr);
                 ASSERT_TRUE(grid->UserClickCell(1, 2));
             }}};
}

// Another doctor's code typed over a doctor and left without Enter: the row is the new doctor's, with his
// own name and fees, never the previous doctor's fees under the new code.
TYPED_TEST(DoctorCodeCommitTest, ACodeTypedAndLeftWithoutEnterIsLookedUp) {
    for (const CodeCellLeaving& way : WaysOfLeavingTheCodeCell()) {
        SCOPED_TRACE(way.name);
        auto& w = this->Open(
            {{"D001", "DELA CRUZ", "5000.00", "3500.00"}, {"D004", "VILLAREAL", "600.00", "600.00"}});
        this->TypeCode(1, "D003");
        way.leave(w, this->g());
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        EXPECT_TRUE(this->desk.MessageBoxes().empty());
        // D003 has no fee on this claim: the look-up gives 0.00 for both.
        EXPECT_EQ(this->RowCells(1), (std::vector<std::string>{"D003", this->Name("D003"), "0.00", "0.00"}));
        EXPECT_EQ(this->RowCells(2), (std::vector<std::string>{"D004", "VILLAREAL", "600.00", "600.00"}));
        EXPECT_EQ(w.txtTotalActualPF.Text(), "600.00");
        this->ModelShowsTheGrid();
    }
}

// A code that finds no doctor, left by Tab (the doctor list opens on it and is closed without a choice) or
// with Enter and the list closed by Esc's button: the row keeps its doctor and fees, an empty row stays
// empty, the clerk is told, and the code cell stays current for the correction.
TYPED_TEST(DoctorCodeCommitTest, AnUnknownCodePutsBackTheRowsCode) {
    struct Case {
        const char* name;
        bool byEnter;
        int row;
        const char* told;
    } cases[] = {
        {"TabOverADoctor", false, 1, "No doctor has the code \"ZZ9\". The row keeps D001 (DELA CRUZ)."},
        {"EnterOverADoctor", true, 1, "No doctor has the code \"ZZ9\". The row keeps D001 (DELA CRUZ)."},
        {"TabOnAnEmptyRow", false, 2, "No doctor has the code \"ZZ9\". The row stays empty."},
        {"EnterOnAnEmptyRow", true, 2, "No doctor has the code \"ZZ9\". The row stays empty."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = this->Open({{"D001", "DELA CRUZ", "5000.00", "3500.00"}, {"", "", "", ""}});
        this->TypeCode(c.row, "ZZ9");
        this->ListClosedWithoutAChoice("ZZ9");
        this->desk.ExpectMsgBox(c.told);
        w.Type(c.byEnter ? "\r" : "\t");
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        EXPECT_EQ(this->RowCells(1), (std::vector<std::string>{"D001", "DELA CRUZ", "5000.00", "3500.00"}));
        EXPECT_EQ(this->RowCells(2), (std::vector<std::string>{"", "", "", ""}));
        EXPECT_EQ(this->g().Row(), c.row);
        EXPECT_EQ(this->g().Col(), 0);
        EXPECT_EQ(w.txtTotalActualPF.Text(), "3500.00");
        this->ModelShowsTheGrid();
        // The clerk corrects the code: this time it is found.
        this->TypeCode(c.row, "D003");
        w.Type("\t");
        EXPECT_EQ(this->RowCells(c.row),
                  (std::vector<std::string>{"D003", this->Name("D003"), "0.00", "0.00"}));
        this->ModelShowsTheGrid();
    }
}

// An unknown code whose doctor the clerk picks from the list: the picked doctor fills the row.
TYPED_TEST(DoctorCodeCommitTest, AnUnknownCodeLeftByTabTakesTheDoctorPickedFromTheList) {
    auto& w = this->Open({{"D001", "DELA CRUZ", "5000.00", "3500.00"}});
    this->TypeCode(1, "VILLA");
    this->desk.template OnModal<suite::frmDoctorList>("frmDoctorList", [](suite::frmDoctorList& f) {
        EXPECT_EQ(f.txtSearch.Text(), "VILLA");
        f.txtSearch.Text("");
        for (int r = f.grdList.FixedRows(); r < f.grdList.Rows(); ++r)
            if (f.grdList.TextMatrix(r, 0) == "D004") {
                f.grdList.Row(r);
                f.cmdOK.Click();
                return;
            }
        ADD_FAILURE() << "D004 not in the doctor list";
        f.cmdCancel.Click();
    });
    w.Type("\t");
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    EXPECT_EQ(this->RowCells(1), (std::vector<std::string>{"D004", this->Name("D004"), "0.00", "0.00"}));
    this->ModelShowsTheGrid();
}

// Enter on a known code looks it up once: the commit that follows the key finds the doctor already in the
// row (the list never opens, and the share the in-patient Enter takes over as the fee of a doctor without
// one stays: a second look-up would give the fee of 0.00 back).
TYPED_TEST(DoctorCodeCommitTest, EnterLooksTheCodeUpOnce) {
    app::Shared().isAllowUpdateDoctorPF = true;
    const std::string id = DoctorCodeClaim<TypeParam>::kIdNum;
    this->Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES ('" + id +
               "', 'D003', 'P', 0, 800)");
    auto& w = this->Open({{"D001", "DELA CRUZ", "5000.00", "3500.00"}});
    this->TypeCode(1, "D003");
    w.Type("\r");
    EXPECT_TRUE(this->desk.ModalShown().empty());
    EXPECT_TRUE(this->desk.MessageBoxes().empty());
    const bool adopts = compute::common::DoctorRulesOf<TypeParam>().adoptsShareAsFee;
    EXPECT_EQ(this->RowCells(1),
              (std::vector<std::string>{"D003", this->Name("D003"), adopts ? "800.00" : "0.00", "800.00"}));
    EXPECT_FALSE(w.DoctorFoundOnEnter.has_value());
    this->ModelShowsTheGrid();
}

// An erased code left by Tab empties the row only when the clerk agrees; otherwise the code goes back.
TYPED_TEST(DoctorCodeCommitTest, AnErasedCodeLeftByTabEmptiesTheRowOnlyWhenTheClerkAgrees) {
    for (int answer : {ui::vbNo, ui::vbYes}) {
        SCOPED_TRACE(answer);
        auto& w = this->Open({{"D001", "DELA CRUZ", "5000.00", "3500.00"}});
        this->TypeCode(1, "");
        this->desk.ExpectMsgBox("Clear the row of D001 (DELA CRUZ)?", answer);
        w.Type("\t");
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        if (answer == ui::vbNo)
            EXPECT_EQ(this->RowCells(1),
                      (std::vector<std::string>{"D001", "DELA CRUZ", "5000.00", "3500.00"}));
        else
            EXPECT_EQ(this->RowCells(1), (std::vector<std::string>{"", "", "", ""}));
        this->ModelShowsTheGrid();
    }
}

// A saved doctor whose code the doctor file no longer has (taken off it since the claim was saved): the save
// refuses the row by its number before anything is written, and the code cell becomes current. Once the
// clerk looks up a doctor the row is no longer refused.
TYPED_TEST(DoctorCodeCommitTest, TheSaveRefusesARowWhoseCodeNamesNoDoctor) {
    auto& w =
        this->Open({{"D001", "DELA CRUZ", "5000.00", "0.00"}, {"D777", "GONE, DR.", "1000.00", "0.00"}});
    const std::string id = DoctorCodeClaim<TypeParam>::kIdNum;
    const std::string doctorsBefore =
        this->Scalar("SELECT count(*) FROM tbMedDoctors WHERE IDNum = '" + id + "'");
    const auto logsBefore = this->Logs().size();
    this->desk.ExpectMsgBox("Code of row 2: \"D777\" names no doctor. Look the doctor up, or empty the row.");
    EXPECT_FALSE(compute::common::DoctorFeesMayBeSaved(w));
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    EXPECT_EQ(this->g().Row(), 2);
    EXPECT_EQ(this->g().Col(), 0);
    // The whole save stops there: no statement, no audit row.
    this->desk.ExpectMsgBox("Code of row 2: \"D777\" names no doctor. Look the doctor up, or empty the row.");
    w.cmdSave_Click();
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    EXPECT_EQ(this->Scalar("SELECT count(*) FROM tbMedDoctors WHERE IDNum = '" + id + "'"), doctorsBefore);
    EXPECT_EQ(this->Logs().size(), logsBefore);
    EXPECT_TRUE(w.IsLoaded());

    this->TypeCode(2, "D004");
    w.Type("\t");
    EXPECT_TRUE(compute::common::DoctorCodesAreDoctors(w));
}

// The same doctor on two rows in the same role (or both without one): the save would write one row over
// the other, so it refuses them by their numbers before anything is written, the later row's code cell
// current. Another role on one of them, and the save may go on.
TYPED_TEST(DoctorCodeCommitTest, TheSaveRefusesADoctorTwiceInOneRole) {
    struct Case {
        const char* name;
        const char* role1;
        const char* role2;
        bool refused;
        const char* told;
    } cases[] = {{"BothWithoutARole", "", "", true, "D001 stands on rows 1 and 3 without a role."},
                 {"BothSurgeons", "S", "S", true, "D001 stands on rows 1 and 3 as S."},
                 {"SurgeonAndPhysician", "S", "P", false, ""}};
    const std::string id = DoctorCodeClaim<TypeParam>::kIdNum;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = this->Open({{"D001", "DELA CRUZ", "1000.00", "0.00", "", "", c.role1},
                              {"D004", "VILLAREAL", "600.00", "0.00", "", "", "P2"},
                              {"D001", "DELA CRUZ", "500.00", "0.00", "", "", c.role2}});
        const std::string doctorsBefore =
            this->Scalar("SELECT count(*) FROM tbMedDoctors WHERE IDNum = '" + id + "'");
        const auto logsBefore = this->Logs().size();
        if (c.refused) {
            this->desk.ExpectMsgBox(std::string(c.told) +
                                    " Give one of them another role, or empty one of the rows.");
            w.cmdSave_Click();
            EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
            EXPECT_EQ(this->Scalar("SELECT count(*) FROM tbMedDoctors WHERE IDNum = '" + id + "'"), doctorsBefore);
            EXPECT_EQ(this->Logs().size(), logsBefore);
            EXPECT_TRUE(w.IsLoaded());
            EXPECT_EQ(this->g().Row(), 3);
            EXPECT_EQ(this->g().Col(), 0);
        } else {
            const auto told = this->desk.MessageBoxes().size();
            EXPECT_TRUE(compute::common::DoctorsStandOnceInEachRole(w));
            EXPECT_EQ(this->desk.MessageBoxes().size(), told);
        }
        this->ModelShowsTheGrid();
        w.SaveCompleted = true;
    }
}

} // namespace
} // namespace computetest
