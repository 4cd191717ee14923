// What both computation windows tell the clerk and ask, as the clerk meets it: an endorsed account told
// when the window opens (and still refused by the save), "&Late Submission" decided once at opening (a bill
// billing does not have is told) and then left to the clerk, and the closing question after a save that
// kept the window open, asked whenever anything changed since.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/ModelFromControls.h"
#include "compute/OutPatientFixture.h"
#include "compute/common/ComputeGrid.h"
#include "platform/db/Engine.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "rates/frmLookUp.h"
#include "rates/frmPHICAmountNew.h"

namespace computetest {
namespace {

const char* const kEndorsed =
    "You cannot make any adjustments in this account because its already been endorsed. Kindly asked "
    "permission from VORA to Adjust the Account.";
const char* const kNoBill = "No bill of this claim was found in billing, so its late submission could not be "
                            "checked. Please tick LATE SUBMISSION if the claim is filed late.";
const char* const kExit = "Are you sure to exit this window?";

// The billing read answers no row while it lives: a claim billing has no bill of.
class NoBillingRow {
public:
    explicit NoBillingRow(const char* name) : name_(name), real_(*db::FindProcedure(name)) {
        db::RegisterProcedure(name, [](db::Engine&, const db::ProcArgs&) { return db::Recordset(); });
    }
    ~NoBillingRow() { db::RegisterProcedure(name_, real_); }

private:
    const char* name_;
    db::Procedure real_;
};

std::string LateWarning(const std::string& closed) {
    return "Patient's bill was closed last " + closed + ". Please make sure that LATE SUBMISSION option is checked.";
}

// ---- The in-patient window (24000098 PEÑARANDA: not computed yet, her account endorsed in the demo) ---

class InPatientNotices : public ComputeFixture {
protected:
    // The claim opened with VORA's permission to adjust, a computation typed: Hosp Claim "Yes", the grid.
    frmMedComputationACR& OpenAllowed() {
        Seed("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'");
        frmMedComputationACR& w = OpenOn("24000098");
        w.optPTB(1).Value(true);
        const char* rows[4][3] = {{"3200.00", "1000.00", "2200.00"},
                                  {"2140.00", "1500.00", "640.00"},
                                  {"350.00", "350.00", "0.00"},
                                  {"12500.00", "9000.00", "3500.00"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                w.geCompute.TextMatrix(r + 1, c + 1, rows[r][c]);
        computetest::TakeShownIntoModel(w);
        return w;
    }
    std::string Stored() {
        return Scalar("select count(*) from Medicare..tbMedActual where IDNum = '24000098'");
    }
};

// The endorsed account is told as the window opens, before the clerk tags and chooses case rates; nothing
// that saves comes on, the cataract option included, and the save itself still refuses it.
TEST_F(InPatientNotices, AnEndorsedAccountIsToldAtOpening) {
    Seed("UPDATE patient_data.tbPatient SET isAdjust = 0 WHERE IDNum = '24000098'");
    desk.ExpectMsgBox(kEndorsed, ui::vbOK, "MESSAGE", ui::vbOKOnly | ui::vbInformation);
    frmMedComputationACR& w = OpenOn("24000098");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    w.optCataract(0).Value(true); // a cataract case rate chosen
    EXPECT_FALSE(w.cmdSave.Enabled());
    desk.ExpectMsgBox(kEndorsed, ui::vbOK, "MESSAGE");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored(), "0");
    w.SaveCompleted = true;
}

TEST_F(InPatientNotices, AnAccountVORAAllowsIsOpenedWithoutANotice) {
    frmMedComputationACR& w = OpenAllowed();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    w.optCataract(0).Value(true);
    EXPECT_TRUE(w.cmdSave.Enabled());
    w.SaveCompleted = true;
}

// A claim billing has no bill of: the clerk is told at opening, the box stays as loaded and is the clerk's.
TEST_F(InPatientNotices, ABillBillingDoesNotHaveIsToldOnceAtOpening) {
    NoBillingRow unknown("Medic_GetBillingDateAndSysDate");
    desk.ExpectMsgBox(kNoBill, ui::vbOK, std::nullopt, ui::vbOKOnly | ui::vbExclamation);
    frmMedComputationACR& w = OpenAllowed();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.chkLate.Value(), 0);
    w.chkLate.Value(1);
    w.Activate();
    w.Activate();
    EXPECT_EQ(w.chkLate.Value(), 1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    w.SaveCompleted = true;
}

// What changed after a save that kept the window open ("&Distribute" saves, then distributes): nothing,
// and the window closes without asking; anything, and it asks ("No" keeps it open).
enum class Change { Nothing, InsurerShare, MemberType, LateSubmission, Doctor };
struct ClosingCase {
    const char* name;
    Change change;
    bool asks;
};
const ClosingCase kClosingCases[] = {{"Nothing", Change::Nothing, false},
                                     {"InsurerShareTyped", Change::InsurerShare, true},
                                     {"MemberTypeChosen", Change::MemberType, true},
                                     {"LateSubmissionTicked", Change::LateSubmission, true},
                                     {"DoctorsFeeTyped", Change::Doctor, true}};

template <class W> void MakeChange(W& w, Change change) {
    switch (change) {
    case Change::Nothing:
        break;
    case Change::InsurerShare:
        w.geCompute.UserEditCell(2, 2, "1234.00");
        break;
    case Change::MemberType:
        w.cmbType.ListIndex(w.cmbType.ListIndex() == 3 ? 4 : 3);
        break;
    case Change::LateSubmission:
        w.chkLate.Value(w.chkLate.Value() == 1 ? 0 : 1);
        break;
    case Change::Doctor:
        w.geDoctor.TextMatrix(1, 2, "777.00");
        break;
    }
}

class InPatientClosing : public InPatientNotices, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(InPatientClosing, AsksWhenAnythingChangedSinceTheSave) {
    const ClosingCase& c = GetParam();
    frmMedComputationACR& w = OpenAllowed();
    desk.OnModal("frmPHICAmountNew", [](ui::Form& f) { f.Unload(); });
    ExpectNoCaseRateQuestion(desk, w); // Distribute saves first: the tagged charges, no case rate paying them
    w.cmdDistribute_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(Stored(), "1");
    ASSERT_TRUE(w.IsLoaded());

    MakeChange(w, c.change);
    if (c.asks) {
        desk.ExpectMsgBox(kExit, ui::vbNo);
        w.cmdCancel_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded());
        desk.ExpectMsgBox(kExit, ui::vbYes);
    }
    w.cmdCancel_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Changes, InPatientClosing, ::testing::ValuesIn(kClosingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first case rate's "Search" files an admission under case type D before its picker opens. The RUV
// (124) is in no O.R. bracket of D, but a case rate chosen in the picker decides the shares, so no ceiling
// is told of; the picker closed without a choice leaves the ceilings of D, and the clerk is told then.
// 24000150: an O.R. bill of 25,000, the claim's RVS 47562 (124 units), case type C: the opening shows the
// RUV before it computes the ceilings, and none of C's O.R. brackets holds it either, which it tells.
class InPatientORNotice : public InPatientNotices {
protected:
    frmMedComputationACR& OpenWithRuv() {
        app::Shared().isAllowNewSearchingCaseRate = true;
        app::Shared().isAllowPatientAutomaticCompute = true;
        Seed("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000150'");
        desk.ExpectMsgBox("No O.R. ceiling covers RUV 124. The O.R. Medicare amount is 0.00.", ui::vbOK,
                          "Message", ui::vbExclamation);
        frmMedComputationACR& w = OpenOn("24000150");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(w.GetCase(), "C");
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "124");
        return w;
    }
    // "Search" of case rate `index`; `code` found by its ICD-10 code and selected, or "" to close the picker.
    void Search(int index, const std::string& code) {
        desk.OnModal<rates::frmLookUp>("frmLookUp", [=](rates::frmLookUp& p) {
            PickCaseRate(p, code);
        });
        ASSERT_TRUE(Window().cmdLookPackage(index).UserClick()) << "Search " << index + 1;
    }
};

TEST_F(InPatientORNotice, NoCeilingIsToldWhileCaseRatesDecide) {
    frmMedComputationACR& w = OpenWithRuv();
    Search(0, "J18.9");
    Search(1, "A09");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(w.Model.AnyCaseRateChosen());
    EXPECT_GT(compute::common::GridAmount(w.geCompute, 4, 2), 0) << "the case rates give the O.R. a share";
}

TEST_F(InPatientORNotice, TheCeilingIsToldWhenThePickerChoseNothing) {
    frmMedComputationACR& w = OpenWithRuv();
    desk.ExpectMsgBox("No O.R. ceiling covers RUV 124. The O.R. Medicare amount is 0.00.", ui::vbOK, "Message",
                      ui::vbExclamation);
    Search(0, "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.Model.AnyCaseRateChosen());
    EXPECT_EQ(w.geCompute.TextMatrix(4, 2), "0.00");
}

// ---- The out-patient window (24000570B TOLENTINO: A09, drugs 4,000.00; 24000578B BAUTISTA: bill closed
// 11 April) ----------------------------------------------------------------------------------------------

class OutPatientNotices : public OutPatientTest {
protected:
    void SetUp() override {
        OutPatientTest::SetUp();
        app::Shared().isAllowPatientAutomaticCompute = true;
    }
    frmMedComputationOPACR& Computed() {
        frmMedComputationOPACR& w = OpenOn("24000570B");
        ChooseListed(0, "A09");
        w.optPTB(1).Value(true);
        return w;
    }
    std::string Stored() {
        return Scalar("select count(*) from Medicare..tbMedActual where IDNum = '24000570B'");
    }
};

TEST_F(OutPatientNotices, AnEndorsedAccountIsToldAtOpening) {
    Seed("UPDATE patient_data.tbOutPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '24000570B'");
    desk.ExpectMsgBox(kEndorsed, ui::vbOK, "MESSAGE", ui::vbOKOnly | ui::vbInformation);
    frmMedComputationOPACR& w = Computed();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    ASSERT_TRUE(w.optCataract(0).UserClick());
    EXPECT_FALSE(w.cmdSave.Enabled());
    desk.ExpectMsgBox(kEndorsed, ui::vbOK, "MESSAGE");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored(), "0");
    // Parts 3 and 4 save before they print here: on the endorsed account the clerk is told why nothing is
    // saved, and what is stored prints.
    const ReportsOfTheSourceTree reports;
    ASSERT_TRUE(w.cmdPrint34.Enabled());
    desk.ExpectMsgBox(kEndorsed, ui::vbOK, "MESSAGE");
    bool printed = false;
    desk.OnModal<print::frmView>("frmView", [&printed](print::frmView& v) {
        printed = true;
        EXPECT_EQ(v.IdNum, "24000570B");
        v.Unload();
    });
    ASSERT_TRUE(w.cmdPrint34.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(printed);
    EXPECT_EQ(Stored(), "0");
    w.SaveCompleted = true;
}

// "&Late Submission" at opening, by the bill, then the clerk's through every return to the window.
struct LateNoticeCase {
    const char* name;
    const char* claim;
    bool noBillingRow;
    const char* message; // at opening; nullptr: none
    int atOpening;
};

class OutPatientLate : public OutPatientNotices, public ::testing::WithParamInterface<LateNoticeCase> {};

TEST_P(OutPatientLate, DecidedOnceAtOpening) {
    const LateNoticeCase& c = GetParam();
    std::optional<NoBillingRow> unknown;
    if (c.noBillingRow) unknown.emplace("Medic_GetBillingDateAndSysDateOP");
    if (c.message)
        desk.ExpectMsgBox(c.message, ui::vbOK, std::nullopt, ui::vbOKOnly | ui::vbExclamation);
    frmMedComputationOPACR& w = OpenOn(c.claim);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.chkLate.Value(), c.atOpening);

    // The clerk turns it the other way: a picker, a tagging window or a preview closing over the window
    // leaves it so, and says nothing.
    const int clerks = 1 - c.atOpening;
    w.chkLate.Value(clerks);
    for (int i = 0; i < 3; ++i)
        w.Activate();
    EXPECT_EQ(w.chkLate.Value(), clerks);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    w.SaveCompleted = true;
}

const std::string kBautistaLate = LateWarning("4/11/2024 9:00:00 AM");

INSTANTIATE_TEST_SUITE_P(Bills, OutPatientLate,
                         ::testing::Values(LateNoticeCase{"StillOpen", "24000570B", false, nullptr, 0},
                                           LateNoticeCase{"ClosedBeforeToday", "24000578B", false,
                                                          kBautistaLate.c_str(), 1},
                                           LateNoticeCase{"NotInBilling", "24000570B", true, kNoBill, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// After "Part 3 and 4", which saves and keeps the window open: asks whenever anything changed since.
class OutPatientClosing : public OutPatientNotices, public ::testing::WithParamInterface<ClosingCase> {
protected:
    void SetUp() override {
        OutPatientNotices::SetUp();
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        OutPatientNotices::TearDown();
    }
};

TEST_P(OutPatientClosing, AsksWhenAnythingChangedSinceTheSave) {
    const ClosingCase& c = GetParam();
    frmMedComputationOPACR& w = Computed();
    desk.OnModal("frmView", [](ui::Form& f) { f.Unload(); });
    w.cmdPrint34_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(Stored(), "1");
    ASSERT_TRUE(w.IsLoaded());

    MakeChange(w, c.change);
    if (c.asks) {
        desk.ExpectMsgBox(kExit, ui::vbNo);
        w.cmdCancel_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded());
        desk.ExpectMsgBox(kExit, ui::vbYes);
    }
    w.cmdCancel_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Changes, OutPatientClosing, ::testing::ValuesIn(kClosingCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace computetest
