// The doctors' frame both out-patient windows share (the older schedule's frmMedComputationOP on 08000351B
// AQUINO, the New rules' frmMedComputationOPNew on 12000651B ABELLA, each with the case's doctors and no RVS
// of its own): the grid as the out-patient windows lay it out (no case shares, the "Medicare" share typed),
// "&Add" and a code the doctor file does not have, the surgeons' and anesthesiologists' fees from the RUV
// under the out-patient rule, a first role given computing them again, the role menu's check marks and
// FENRAX's fees of the roles, and the RVS taken away by a click.
//
// The RVU rule, worked by hand at the demo's PCF of 40 (read from tbMedHospital first): the RUV amount A is
// the units x 40, the anesthesiologist's 0.3 x A; a surgeon with a fee takes A, or the fee when it is below
// A, lowering the claim's 16,000; one without a fee takes A within what is left of it; an anesthesiologist
// the same with 0.3 x A and 5,000. Both windows price the units alike (the older schedule by
// Medic_GetRVUPts, the New rules by Medic_GetNewRVUPts: the same units x PCF).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NewOutPatientFixture.h"
#include "OlderOutPatientFixture.h"
#include "OutPatientDoctorHands.h"
#include "WindowHands.h"
#include "compute/common/DoctorGrid.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Pickers.h"

namespace computetest {
namespace bothopdoctors {

namespace common = compute::common;
using compute::frmMedComputationOP;
using compute::frmMedComputationOPNew;

// What tells the two windows apart here: the fixture, the visit, and the RVS picked the way the window picks
// it (the older visit of 03/10/2008 in the suite's RVS list, 19101 at 12.6 units; the New one in the RVS
// window, 42820 at 45 units).
template <class W> struct OutPatientDoctorsWindow;
template <> struct OutPatientDoctorsWindow<frmMedComputationOP> {
    using Fixture = OlderOutPatientFixture;
    static constexpr const char* kVisit = "08000351B";
    static constexpr const char* kSeed = "";
    static constexpr const char* kHintBefore = ""; // the specialization hint: the code alone
    static void PickRvs(ui::ScriptedDesktop& desk, frmMedComputationOP& w) {
        ClickRvsWithHand<suite::frmRVSList>(desk, w, [](suite::frmRVSList& f) { ChooseInRvsList(f, "19101"); });
    }
};
template <> struct OutPatientDoctorsWindow<frmMedComputationOPNew> {
    using Fixture = NewOutPatientFixture;
    static constexpr const char* kVisit = "12000651B";
    static constexpr const char* kHintBefore = "Specialization Code: ";
    static constexpr const char* kSeed = "UPDATE tbMedDiagnosis SET RVSCode = '' WHERE IDNum = '12000651B';"
                                         "UPDATE tbMedPatient SET RVS = '' WHERE IDNum = '12000651B';";
    static void PickRvs(ui::ScriptedDesktop& desk, frmMedComputationOPNew& w) {
        ClickRvsWithHand<lookup::frmRVS>(desk, w, [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|42820_51"); });
    }
};

template <class W>
class BothOutPatientWindowsDoctorsTest : public OutPatientDoctorHands<typename OutPatientDoctorsWindow<W>::Fixture> {
protected:
    using Traits = OutPatientDoctorsWindow<W>;
    using Texts = std::vector<std::string>;

    void SetUp() override {
        OutPatientDoctorHands<typename Traits::Fixture>::SetUp();
        if (this->HasFatalFailure()) return;
        if (*Traits::kSeed) this->Seed(Traits::kSeed);
    }
    void Doctors(const std::vector<VisitDoctor>& doctors) { this->DoctorsOf(Traits::kVisit, doctors); }
    W& Open() { return this->OpenOn(Traits::kVisit); }
};

using OutPatientWindows = ::testing::Types<frmMedComputationOP, frmMedComputationOPNew>;
TYPED_TEST_SUITE(BothOutPatientWindowsDoctorsTest, OutPatientWindows);

// ---- The grid ----------------------------------------------------------------------------------------------

// Five columns a clerk sees: code, name, actual fee, the "Medicare" share, the role without heading; the
// case columns hidden. The share is typed; the actual fee only where the hospital lets its doctors' fees be
// updated. The visit opens with its surgeon as filed.
TYPED_TEST(BothOutPatientWindowsDoctorsTest, TheGridShowsTheOutPatientColumns) {
    using Texts = std::vector<std::string>;
    this->Doctors({{"D003", "S", 2500, 0}});
    for (const bool mayUpdate : {false, true}) {
        SCOPED_TRACE(mayUpdate ? "fees may be updated" : "fees as billed");
        app::Shared().isAllowUpdateDoctorPF = mayUpdate;
        this->Open();
        ExpectDoctorGridWithoutCaseShares(this->g(), mayUpdate);
        EXPECT_EQ(this->DoctorCells(common::colCode), Texts{"D003"});
        EXPECT_EQ(this->Roles(), Texts{"S"});
        EXPECT_EQ(this->Labels(), (Texts{"", "", ""}));
        this->ExpectDoctorsSound("opening");
        this->Closed();
    }
}

// The hint beside the grid shows a doctor's specialization code, alone in the older window and after
// "Specialization Code: " in the New one (12 points), or tells that the doctor has none (9 points); it shows
// only in the code column.
TYPED_TEST(BothOutPatientWindowsDoctorsTest, TheSpecializationHintShowsTheCode) {
    this->Doctors({{"D003", "S", 2500, 0}, {"D001", "P", 800, 0}});
    this->Seed("UPDATE tbcoDoctor SET PMCC = '' WHERE DoctorID = 'D001'");
    TypeParam& w = this->Open();
    ASSERT_TRUE(this->g().UserClickCell(1, common::colCode));
    EXPECT_TRUE(w.fraDocSpec.Visible());
    EXPECT_EQ(w.lblDocSpec.Caption(), std::string(TestFixture::Traits::kHintBefore) + "1100-0345678-9");
    EXPECT_EQ(w.lblDocSpec.FontSize(), 12);
    ASSERT_TRUE(this->g().UserClickCell(2, common::colCode));
    EXPECT_EQ(w.lblDocSpec.Caption(), "No Doctor's Specialization! Contact EDP for more assistance!");
    EXPECT_EQ(w.lblDocSpec.FontSize(), 9);
    ASSERT_TRUE(this->g().UserClickCell(2, common::colActual));
    EXPECT_FALSE(w.fraDocSpec.Visible());
    this->ExpectDoctorsSound("hint");
    this->Closed();
}

// "&Add" on a grid whose only row is empty asks for a doctor first; after a doctor it adds one row with the
// cursor in its code cell, and none while that row is still empty. A code the doctor file does not have,
// typed over the doctor and Enter, opens the doctor list on it; closed without a choice, the row keeps its
// doctor, fees and role, and the clerk is told.
TYPED_TEST(BothOutPatientWindowsDoctorsTest, AddAppendsARowAndAnUnknownCodeKeepsTheRowsDoctor) {
    using Texts = std::vector<std::string>;
    this->Doctors({});
    TypeParam& w = this->Open();
    ui::EditGrid& g = this->g();
    ASSERT_EQ(g.Rows(), 2);
    this->desk.ExpectMsgBox("Please enter at least one doctor.", ui::vbOK, "TITLE", ui::vbInformation);
    ASSERT_TRUE(w.cmdAdd.UserClick());
    EXPECT_EQ(g.Rows(), 2);
    this->ExpectDoctorsSound("no doctor yet");
    ASSERT_TRUE(g.UserClickCell(1, common::colCode));
    w.Type("D003\r");
    EXPECT_EQ(this->DoctorCells(common::colCode), Texts{"D003"});
    ASSERT_TRUE(w.cmdAdd.UserClick());
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), common::colCode);
    ASSERT_TRUE(w.cmdAdd.UserClick());
    EXPECT_EQ(g.Rows(), 3) << "an empty row is never followed by another";
    this->ExpectDoctorsSound("rows added");

    auto row1 = [&g] {
        return Texts{g.TextMatrix(1, 0), g.TextMatrix(1, 1), g.TextMatrix(1, 2), g.TextMatrix(1, 3),
                     g.TextMatrix(1, 4)};
    };
    const Texts before = row1();
    ASSERT_TRUE(g.UserClickCell(1, common::colCode));
    this->desk.template OnModal<suite::frmDoctorList>("frmDoctorList", [](suite::frmDoctorList& f) {
        EXPECT_EQ(f.txtSearch.Text(), "ZZ9");
        f.cmdCancel.Click();
    });
    this->desk.ExpectMsgBox("No doctor has the code \"ZZ9\". The row keeps D003 (" + rt::Trim(before[1]) + ").");
    w.Type("ZZ9\r");
    EXPECT_EQ(row1(), before);
    this->ExpectDoctorsSound("unknown code");
    this->Closed();
}

// ---- The RVU fee ---------------------------------------------------------------------------------------------

// The fee rule, one doctor at a time; second surgeons and anesthesiologists and the other roles are left as
// they stand.
TYPED_TEST(BothOutPatientWindowsDoctorsTest, TheRvuFeeOfEachRole) {
    {
        auto rs = this->conn->Open("SELECT PCF FROM tbMedHospital");
        ASSERT_FALSE(rs.IsEOF());
        ASSERT_EQ(rs.Fields("PCF").ToDouble(), 40) << "the amounts below are worked at a PCF of 40";
    }
    struct Case {
        VisitDoctor doctor;
        const char* ruv;
        const char* share; // after the rule
        const char* why;
    } cases[] = {
        {{"D003", "S", 500, 0}, "10", "400.00", "fee 500 reaches A = 400: A"},
        {{"D003", "S", 300, 0}, "10", "300.00", "fee 300 below A = 400: the fee"},
        {{"D003", "S", 0, 0}, "10", "400.00", "no fee: A within 16000"},
        {{"D002", "A", 500, 0}, "10", "120.00", "fee 500 reaches 0.3 x 400 = 120"},
        {{"D002", "A", 100, 0}, "10", "100.00", "fee 100 below 120: the fee"},
        {{"D002", "A", 0, 0}, "10", "120.00", "no fee: 120 within 5000"},
        {{"D003", "S2", 500, 0}, "10", "0.00", "a second surgeon: untouched"},
        {{"D002", "A2", 500, 0}, "10", "0.00", "a second anesthesiologist: untouched"},
        {{"D001", "P", 800, 0}, "10", "0.00", "a physician: untouched"},
        {{"D001", "C", 800, 0}, "10", "0.00", "a cardiologist: untouched"},
        {{"D001", "C2", 800, 0}, "10", "0.00", "a second cardiologist: untouched"},
        {{"D003", "S", 0, 0}, "500", "16000.00", "no fee, A = 20000: the claim's 16000"},
        {{"D003", "S", 25000, 0}, "500", "20000.00", "fee 25000 reaches A = 20000: A, past the 16000"},
        {{"D002", "A", 0, 0}, "500", "5000.00", "no fee, 0.3 x 20000 = 6000: the claim's 5000"},
        {{"D003", "S", 2500, 0}, "", "0.00", "no RUV: A = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.doctor.role) + " at " + c.ruv + " units: " + c.why);
        this->Doctors({c.doctor});
        TypeParam& w = this->Open();
        w.lblRUV.Caption(c.ruv);
        compute::common::ComputeRVUProfessionalFee(w);
        EXPECT_EQ(rt::AmountOrZero(this->Shares()[0]), rt::AmountOrZero(c.share)) << this->Shares()[0];
        this->ExpectDoctorsSound("the fee rule");
        this->Closed();
    }
}

// A first role given computes the fees again: with 10 units (A = 400) the anesthesiologist without a fee
// takes 120.00, which then becomes the fee too (a doctor without a fee takes the share as the fee once the
// menu closes).
TYPED_TEST(BothOutPatientWindowsDoctorsTest, AFirstRoleGivenComputesTheFeesAgain) {
    using Texts = std::vector<std::string>;
    this->Doctors({{"D003", "S", 2500, 0}, {"D002", "", 0, 0}});
    TypeParam& w = this->Open();
    w.lblRUV.Caption(" 10");
    this->GiveRole(2, "mnuAnes");
    EXPECT_EQ(this->Roles(), (Texts{"S", "A"}));
    EXPECT_EQ(rt::AmountOrZero(this->Shares()[0]), 400);
    EXPECT_EQ(rt::AmountOrZero(this->Shares()[1]), 120);
    EXPECT_EQ(rt::AmountOrZero(this->DoctorCells(common::colActual)[1]), 120);
    this->ExpectDoctorsSound("anesthesiologist given");
    this->Closed();
}

// The menu shows the row's role checked and no other: a second surgeon's row "Surgeon 2" alone (in the New
// window likewise a second cardiologist's "Cardiologist 2"), a row without a role none.
TYPED_TEST(BothOutPatientWindowsDoctorsTest, TheMenuChecksTheRowsRole) {
    using Texts = std::vector<std::string>;
    struct Case {
        const char* first;
        const char* second;
        Texts checked[3]; // the menu on rows 2, 3 and 1
    };
    std::vector<Case> cases = {{"S", "S2", {{"mnuSurgeon2"}, {}, {"mnuSurgeon"}}}};
    if constexpr (requires(TypeParam& w) { w.mnuCardio; })
        cases.push_back({"C", "C2", {{"mnuCardio2"}, {}, {"mnuCardio"}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " and " + c.second);
        this->Doctors({{"D003", c.first, 2500, 0}, {"D002", c.second, 1500, 0}, {"D001", "", 800, 0}});
        TypeParam& w = this->Open();
        std::vector<ui::Menu*> items = {&w.mnuPhysician,  &w.mnuSurgeon,  &w.mnuAnes,
                                        &w.mnuPhysician2, &w.mnuSurgeon2, &w.mnuAnes2};
        if constexpr (requires { w.mnuCardio; }) items.insert(items.end(), {&w.mnuCardio, &w.mnuCardio2});
        auto checked = [&] {
            Texts v;
            for (ui::Menu* m : items)
                if (m->Checked()) v.push_back(m->Name());
            return v;
        };
        const int rows[] = {2, 3, 1};
        for (int i = 0; i < 3; ++i) {
            this->GiveRole(rows[i], "");
            EXPECT_EQ(checked(), c.checked[i]) << "row " << rows[i];
        }
        this->ExpectDoctorsSound("menus dismissed");
        this->Closed();
    }
}

// At FENRAX the first physician, surgeon and anesthesiologist are paid by the schedule when the menu gives
// the role: the physician 250.00 for the visit, the surgeon 40 a unit, the anesthesiologist 30% of it; with
// 10 units 400.00 and 120.00, with no RUV shown both 0.00. The New window's cardiologist gets nothing of the
// schedule.
TYPED_TEST(BothOutPatientWindowsDoctorsTest, FenraxPaysTheFirstDoctorsByTheScheduleWhenTheMenuGivesTheRole) {
    using Texts = std::vector<std::string>;
    constexpr bool cardio = requires(TypeParam& w) { w.mnuCardio; };
    app::Shared().ClientName = "FENRAX";
    struct Case {
        const char* ruv;
        Texts shares; // surgeon, anesthesiologist, physician (and the cardiologist)
    } cases[] = {{" 10", {"400.00", "120.00", "250.00"}}, {"", {"0.00", "0.00", "250.00"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("RUV '") + c.ruv + "'");
        std::vector<VisitDoctor> doctors = {{"D003", "", 2500, 0}, {"D002", "", 1500, 0}, {"D001", "", 800, 0}};
        if (cardio) doctors.push_back({"D004", "", 900, 0});
        this->Doctors(doctors);
        TypeParam& w = this->Open();
        w.lblRUV.Caption(c.ruv);
        this->GiveRole(1, "mnuSurgeon");
        this->GiveRole(2, "mnuAnes");
        this->GiveRole(3, "mnuPhysician");
        Texts expected = c.shares;
        if (cardio) {
            this->GiveRole(4, "mnuCardio");
            expected.push_back("0.00");
        }
        Texts shares;
        for (const std::string& s : this->Shares())
            shares.push_back(rt::Format(rt::AmountOrZero(s), "0.00"));
        EXPECT_EQ(shares, expected);
        this->ExpectDoctorsSound("FENRAX roles");
        this->Closed();
    }
}

// ---- "&RVS" ----------------------------------------------------------------------------------------------

// A click on the RVS asks; "No" changes nothing; "Yes" empties the code, the units and the amount and
// leaves the shares the RUV gave until the rule runs again.
TYPED_TEST(BothOutPatientWindowsDoctorsTest, AClickOnTheRvsRemovesItOnlyWhenTheClerkSaysYes) {
    using Texts = std::vector<std::string>;
    this->Doctors({{"D003", "S", 2500, 0}});
    TypeParam& w = this->Open();
    TestFixture::Traits::PickRvs(this->desk, w);
    const Texts labels = this->Labels(), shares = this->Shares();
    ASSERT_NE(labels[0], "");
    this->desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbNo);
    ASSERT_TRUE(w.lblRVS.UserClick());
    EXPECT_EQ(this->Labels(), labels);
    this->desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbYes);
    ASSERT_TRUE(w.lblRVS.UserClick());
    EXPECT_EQ(this->Labels(), (Texts{"", "", ""}));
    EXPECT_EQ(this->Shares(), shares);
    this->ExpectDoctorsSound("RVS removed");
    this->Closed();
}

} // namespace bothopdoctors
} // namespace computetest
