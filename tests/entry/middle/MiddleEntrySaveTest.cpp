// Saving the middle-period entry window's claim: the road from the main window (a new claim saved and
// reopened the same), the refusals before anything is written, what the save keeps of the stored claim
// (package, diagnoses, condition, member number), the discharge time, the one transaction, the second
// workstation and the "Tag Refiled" mark of a claim on a transmittal.
#include <gtest/gtest.h>

#include <string>

#include "entry/RefiledMarkCases.h"
#include "entry/middle/MiddleEntryFixture.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "print/ClaimForm2.h"

namespace middletest {
namespace {

// ---- The road: from the main window, saved, opened again ---------------------------------------------------

using MiddleEntrySaveRoad = MiddleEntryFromMain;

TEST_F(MiddleEntrySaveRoad, NewClaimSavedFromTheDataEntryCommandOpensAgainTheSame) {
    // The clerk completes O'HARA's claim and saves; the window closes without a question.
    ASSERT_TRUE(OpenFromComputedList(kNewIn, [&](frmEntry& w) {
        w.stMed.UserSelectTab(1);
        w.txtIllnessCode.Text("ILL-0612");
        w.geDx.TextMatrix(3, 1, "DEHYDRATION, MODERATE");
        w.geDx.TextMatrix(3, 2, "E86");
        w.stMed.UserSelectTab(2);
        w.txtFooter.Text("REFERRED BY DR. NUÑEZ'S CLINIC");
        ASSERT_TRUE(w.cmdSave.UserClick());
    }));
    EXPECT_FALSE(Window().IsLoaded());
    EXPECT_EQ(Column("tbMedPatient", "LastName", kNewIn), "O'HARA");
    EXPECT_EQ(Column("tbMedPatient", "MemberNumber", kNewIn), "19-000400611-2");
    EXPECT_EQ(Column("tbMedPatient", "PatientCondition", kNewIn), "D");
    EXPECT_EQ(Column("tbMedPatient", "IllnessCode", kNewIn), "ILL-0612");
    EXPECT_EQ(Column("tbMedActual", "CaseType", kNewIn), "I");
    EXPECT_EQ(Column("tbMedActual", "PackageID", kNewIn), "1");
    EXPECT_EQ(Column("tbMedFooterRemarks", "Remarks", kNewIn), "REFERRED BY DR. NUÑEZ'S CLINIC");

    // Opened again through the same command: the saved claim as it was entered.
    std::string last, member, footer, dx3, code3, caseB, ptb;
    desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
    ASSERT_TRUE(OpenFromComputedList(kNewIn, [&](frmEntry& w) {
        last = w.txtPatInfo(2).Text();
        member = w.txtMember(0).Text();
        footer = w.txtFooter.Text();
        dx3 = w.geDx.TextMatrix(3, 1);
        code3 = w.geDx.TextMatrix(3, 2);
        caseB = w.optCase(1).Value() ? "B" : "?";
        ptb = w.optPTBYes.Value() ? "Yes" : "No";
        w.PressKey(ui::vbKeyEscape);
    }));
    EXPECT_EQ(last, "O'HARA");
    EXPECT_EQ(member, "O'HARA");
    EXPECT_EQ(footer, "REFERRED BY DR. NUÑEZ'S CLINIC");
    EXPECT_EQ(dx3, "DEHYDRATION, MODERATE");
    EXPECT_EQ(code3, "E86");
    EXPECT_EQ(caseB, "B");
    EXPECT_EQ(ptb, "Yes");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Refused saves: the clerk is told, nothing is written and the window stays open with what was typed.
TEST_F(MiddleEntrySaveRoad, RefusedSavesWriteNothing) {
    struct Case {
        const char* days;
        const char* message;
    } cases[] = {{"", "Unable to save. Please check (Confinement Days)!"},
                 {".", "Unable to save. Please check (Confinement Days)!"},
                 {"12.5", "Unable to save. Please check (Confinement Days)!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("days '") + c.days + "'");
        const std::string stamp = Column("tbMedPatient", "ClaimDate", kSavedIn);
        desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
        desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
        bool stayed = false;
        ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
            w.txtPatInfo(2).Text("CHANGED");
            w.txtDays.Text(c.days);
            ASSERT_TRUE(w.cmdSave.UserClick());
            stayed = w.IsLoaded() && w.txtPatInfo(2).Text() == "CHANGED";
            w.PressKey(ui::vbKeyEscape);
        }));
        EXPECT_TRUE(stayed);
        EXPECT_EQ(Column("tbMedPatient", "LastName", kSavedIn), "DEL ROSARIO-PEÑAFLOR");
        EXPECT_EQ(Column("tbMedPatient", "ClaimDate", kSavedIn), stamp);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// A discharge date the clerk corrects, at each hospital that opens the date to the clerk, is the claim's from
// then on: stored, shown at the next opening, printed on Claim Form 2, and saved again as it is by a save
// with nothing touched. Where the date is closed (the demo), the record's stays.
TEST_F(MiddleEntrySaveRoad, CorrectedDischargeDateIsTheClaimsAtEveryOpeningAndPrint) {
    const auto stored = [&] {
        const auto d = rt::DateTime::ParseText(Column("tbMedPatient", "DcrDate", kSavedIn));
        return d ? rt::Format(*d, "mm/dd/yyyy") : std::string("(none)");
    };
    for (const char* client : {"DUQ", "QTRV", "KUV", "ZALF"}) {
        SCOPED_TRACE(client);
        app::Shared().ClientName = client;
        Seed("update tbMedPatient set DcrDate = '2013-05-10 10:30:00.000' where IDNum = '13000610'");
        ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
            ASSERT_TRUE(w.dtpDcr.Enabled());
            ASSERT_TRUE(w.dtpDcr.UserSetValue(rt::DateTime::FromParts(2013, 5, 12)));
            ASSERT_TRUE(w.cmdSave.UserClick());
        }));
        ASSERT_EQ(stored(), "05/12/2013");

        // Opened again, saved with nothing touched.
        std::string shown, days;
        ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
            shown = rt::Format(w.dtpDcr.Value(), "mm/dd/yyyy");
            days = w.txtDays.Text();
            ASSERT_TRUE(w.cmdSave.UserClick());
        }));
        EXPECT_EQ(shown, "05/12/2013");
        EXPECT_EQ(days, "6");
        EXPECT_EQ(stored(), "05/12/2013") << "a save with nothing touched keeps the corrected date";

        app::Shared().CurrentIDNum = kSavedIn;
        const auto form = print::ClaimForm2Values(kSavedIn, true, false);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Text(25), "05/12/2013");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }

    // The demo hospital does not open the date: the admission record's stays the claim's.
    app::Shared().ClientName = "DEMO";
    Seed("update tbMedPatient set DcrDate = '2013-05-12 10:30:00.000' where IDNum = '13000610'");
    std::string shown;
    bool open = true;
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
        open = w.dtpDcr.Enabled();
        shown = rt::Format(w.dtpDcr.Value(), "mm/dd/yyyy");
        ASSERT_TRUE(w.cmdSave.UserClick());
    }));
    EXPECT_FALSE(open);
    EXPECT_EQ(shown, "05/10/2013");
    EXPECT_EQ(stored(), "05/10/2013");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- What the save keeps of the stored claim --------------------------------------------------------------

class MiddleEntrySave : public MiddleEntryFixture {
protected:
    // Opens the claim and saves it as it opened; true when the window closed (saved).
    bool SaveAsOpened(const std::string& idNum) {
        auto& w = OpenOn(idNum);
        if (!w.IsLoaded()) return false;
        w.Show();
        if (!w.cmdSave.UserClick()) return false;
        return !w.IsLoaded();
    }
};

// The package stored with the claim is saved again, one the lists no longer offer included; none
// stored is "1", never an empty package.
TEST_F(MiddleEntrySave, PackageOfTheClaimIsKept) {
    ASSERT_TRUE(SaveAsOpened(kSavedIn));
    EXPECT_EQ(Column("tbMedActual", "PackageID", kSavedIn), "TBDOTS");
    // A new out-patient claim: the clerk types the days, which the registration does not give.
    auto& w = OpenOn(kNewOut);
    w.Show();
    w.txtDays.Text("0");
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_FALSE(w.IsLoaded());
    EXPECT_EQ(Column("tbMedActual", "PackageID", kNewOut), "1");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Every diagnosis of an out-patient claim survives a save, the sixth and seventh by their procedure too.
TEST_F(MiddleEntrySave, OutPatientDiagnosesBeyondTheFifthSurvive) {
    ProcSpy extra("Medic_SaveDiagnosis");
    ASSERT_TRUE(SaveAsOpened(kSavedOut));
    EXPECT_EQ(Scalar("select Diagnosis from tbMedDiagnosis where IDNum = '13000615B' and DiagID = '7'"),
              "OSTEOARTHRITIS OF KNEE");
    ASSERT_EQ(extra.calls.size(), 1u);
    ASSERT_EQ(extra.calls[0].size(), 31u);
    EXPECT_EQ(extra.calls[0][1].Text(), "HYPOKALAEMIA");          // row 6
    EXPECT_EQ(extra.calls[0][2].Text(), "OSTEOARTHRITIS OF KNEE"); // row 7
    EXPECT_EQ(extra.calls[0][11].Text(), "E87.6");
}

// A condition the window does not show (none) is kept, not turned into "Expired".
TEST_F(MiddleEntrySave, ConditionNotShownIsKept) {
    Seed("update tbMedPatient set PatientCondition = '' where IDNum = '13000610'");
    ASSERT_TRUE(SaveAsOpened(kSavedIn));
    EXPECT_EQ(Column("tbMedPatient", "PatientCondition", kSavedIn), "");
}

// A member since deleted from the member file: the claim keeps its member number.
TEST_F(MiddleEntrySave, MemberNumberOfAMemberNoLongerOnFileIsKept) {
    Seed("delete from tbMedMember where MemberNumber = '19-000400610-1'");
    ASSERT_TRUE(SaveAsOpened(kSavedIn));
    EXPECT_EQ(Column("tbMedPatient", "MemberNumber", kSavedIn), "19-000400610-1");
}

// The in-patient discharge time the clerk sets is stored with the date, at every hospital that lets the
// clerk set it.
TEST_F(MiddleEntrySave, InPatientDischargeTimeIsStored) {
    for (const char* client : {"DUQ", "QTRV", "KUV", "ZALF"}) {
        SCOPED_TRACE(client);
        app::Shared().ClientName = client;
        auto& w = OpenOn(kSavedIn);
        w.Show();
        ASSERT_TRUE(w.dpDcrTime.Enabled());
        w.dpDcrTime.Value(rt::DateTime::FromParts(2013, 5, 10, 17, 20));
        ASSERT_TRUE(w.cmdSave.UserClick());
        ASSERT_FALSE(w.IsLoaded());
        const auto stored = rt::DateTime::ParseText(Column("tbMedPatient", "DcrDate", kSavedIn));
        ASSERT_TRUE(stored);
        EXPECT_EQ(rt::Format(*stored, "mm/dd/yyyy hh:mm"), "05/10/2013 17:20");
    }
}

// The single columns of the claim row.
TEST_F(MiddleEntrySave, SingleColumnsOfTheClaim) {
    auto& w = OpenOn(kSavedIn);
    w.Show();
    w.txtRVS.Text("  71010 ");
    w.txtIllnessCode.Text(" ILL-X ");
    w.chkrefile.Value(ui::vbChecked);
    w.optCase(2).Value(true);
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_FALSE(w.IsLoaded());
    EXPECT_EQ(Column("tbMedPatient", "RVS", kSavedIn), "71010");
    EXPECT_EQ(Column("tbMedPatient", "IllnessCode", kSavedIn), "ILL-X");
    EXPECT_EQ(FlagColumn("tbMedPatient", "TagRefiled", kSavedIn), "1");
    EXPECT_EQ(Column("tbMedActual", "CaseType", kSavedIn), "C");
    EXPECT_EQ(Column("tbMedPatient", "CaseType", kSavedIn), "C");
}

// ---- One transaction ------------------------------------------------------------------------------------------

// A step that fails part way leaves the claim exactly as it was: nothing of the save is kept, the clerk is
// told and keeps what was typed.
TEST_F(MiddleEntrySave, FailingStepLeavesNothingHalfSaved) {
    struct Case {
        const char* step;
        const char* message;
    } cases[] = {{"Medic_SaveDiagnosis", "ERROR : disk full"},
                 {"Medic_SaveFooterRemarks", "Error occured while saving Footer remarks. disk full"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ProcSpy failing(c.step, "disk full");
        auto& w = OpenOn(kSavedIn);
        w.Show();
        w.txtPatInfo(2).Text("HALF-SAVED");
        w.txtIllnessCode.Text("HALF");
        desk.ExpectMsgBox(c.message, ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(w.txtPatInfo(2).Text(), "HALF-SAVED");
        EXPECT_EQ(Column("tbMedPatient", "LastName", kSavedIn), "DEL ROSARIO-PEÑAFLOR");
        EXPECT_EQ(Column("tbMedPatient", "IllnessCode", kSavedIn), "ILL-0610");
        CloseQuietly(w);
    }
}

// Another workstation saved the claim after this window opened it: refused, nothing written. A claim
// the all-case-rate window opened before on this workstation is no reason to refuse.
TEST_F(MiddleEntrySave, SecondWorkstationSaveIsRefusedButNotAFalseOne) {
    auto& w = OpenOn(kSavedIn);
    w.Show();
    w.txtIllnessCode.Text("MINE");
    conn->Execute("Update Medicare..tbMedPatient set IllnessCode = 'THEIRS', LastSavedStamp = "
                  "isnull(LastSavedStamp,0) + 1 where IDNum = '13000610'");
    desk.ExpectMsgBox("ERROR : This claim was saved on another workstation after you opened it, and nothing of "
                      "your save was kept. Close the window, open the claim again to see that save, and enter "
                      "your changes again.",
                      ui::vbOK);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Column("tbMedPatient", "IllnessCode", kSavedIn), "THEIRS");
    CloseQuietly(w);

    // Opened afresh, the save goes through.
    auto& again = OpenOn(kSavedIn);
    again.Show();
    again.txtIllnessCode.Text("MINE");
    ASSERT_TRUE(again.cmdSave.UserClick());
    EXPECT_FALSE(again.IsLoaded());
    EXPECT_EQ(Column("tbMedPatient", "IllnessCode", kSavedIn), "MINE");
}

// ---- "Tag Refiled": the clerk's mark, or the transmittal's ------------------------------------------------

class MiddleRefiledMark : public MiddleEntryFixture,
                          public ::testing::WithParamInterface<entrytest::RefiledMarkCase> {};

TEST_P(MiddleRefiledMark, TheClerkMarksOnlyAClaimOnNoTransmittal) {
    const entrytest::RefiledMarkCase& c = GetParam();
    if (*c.seed) Seed(entrytest::ForClaim(c.seed, kSavedIn));
    auto& w = OpenOn(kSavedIn);
    w.Show();
    EXPECT_EQ(w.chkrefile.Value(), c.shown);
    EXPECT_EQ(w.chkrefile.Enabled(), !c.locked);
    if (*c.meanwhile) Seed(entrytest::ForClaim(c.meanwhile, kSavedIn));
    const std::string transmittals = Scalar(entrytest::TransmittalsOf(kSavedIn));
    EXPECT_EQ(w.chkrefile.UserClick(), !c.locked);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_FALSE(w.IsLoaded()) << "saved";
    EXPECT_EQ(FlagColumn("tbMedPatient", "TagRefiled", kSavedIn), c.saved);
    EXPECT_EQ(Scalar(entrytest::TransmittalsOf(kSavedIn)), transmittals);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, MiddleRefiledMark, ::testing::ValuesIn(entrytest::RefiledMarkCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace middletest
