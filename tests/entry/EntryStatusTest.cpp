// The status flags and the special-benefit frames: what each click shows, unlocks, clears or writes.
#include <string>
#include <vector>

#include "entry/EntryFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace entrytest {
namespace {

// Collects groups of check boxes into plain int vectors, so that a test compares a whole group in
// one expectation and a failure prints the values side by side.
class Status : public EntryShown {
protected:
    // Reads elements 0 to count - 1, so count must not exceed the number of boxes in the array.
    std::vector<int> Values(ui::ControlArray<ui::CheckBox>& boxes, int count) {
        std::vector<int> v;
        for (int i = 0; i < count; ++i)
            v.push_back(boxes(i).Value());
        return v;
    }
    // The order is right P, R, NP, then left P, R, NP. The expected vectors in the tests are
    // written in this order, so changing it here means changing them too.
    std::vector<int> Hearing() {
        auto& f = w();
        return {f.chkNHSTRightEarP.Value(), f.chkNHSTRightEarR.Value(), f.chkNHSTRightEarNP.Value(),
                f.chkNHSTLeftEarP.Value(),  f.chkNHSTLeftEarR.Value(),  f.chkNHSTLeftEarNP.Value()};
    }
    // Same order as Hearing(). The pointers refer to controls of the window that w() returns, so
    // use them only while that window exists.
    std::vector<ui::CheckBox*> HearingBoxes() {
        auto& f = w();
        return {&f.chkNHSTRightEarP, &f.chkNHSTRightEarR, &f.chkNHSTRightEarNP,
                &f.chkNHSTLeftEarP,  &f.chkNHSTLeftEarR,  &f.chkNHSTLeftEarNP};
    }
};

// ---- Denied, RTH, filed ---------------------------------------------------------------------------------

TEST_F(Status, OneDetailsFrameServesDeniedAndRTHAndTheLastClickDecides) {
    auto& f = w();
    struct Step {
        ui::CheckBox* box;
        int value;
        bool frame;
        const char* caption; // nullptr when hidden
        bool deniedBoxes, rthBoxes;
    };
    // The rows run one after another on the same window, so each starts from what the previous one
    // left. In the third row RTH goes to 0 while Denied is still 1, and the frame is hidden all
    // the same. The last row shows that ticking Denied brings it back.
    const std::vector<Step> steps = {
        {&f.chkDenied, 1, true, "Denied Details", true, false},
        {&f.chkRTH, 1, true, "RTH Details", false, true},
        {&f.chkRTH, 0, false, nullptr, false, false}, // hidden although "Denied" stays ticked
        {&f.chkDenied, 0, false, nullptr, false, false},
        {&f.chkDenied, 1, true, "Denied Details", true, false},
    };
    // Both boxes start at 0 whatever the claim loaded, so that the first step's 1 is a real
    // change.
    f.chkDenied.Value(0);
    f.chkRTH.Value(0);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.box->Name() + " := " + std::to_string(s.value));
        s.box->Value(s.value);
        EXPECT_EQ(f.frmDenied.Visible(), s.frame);
        // Rows with a hidden frame carry nullptr, which must not reach the std::string below. The
        // caption also decides which pair of label texts is expected.
        if (s.caption) {
            EXPECT_EQ(f.frmDenied.Caption(), s.caption);
            const bool denied = std::string(s.caption) == "Denied Details";
            EXPECT_EQ(f.Label1(1).Caption(), denied ? "Reason of Denial" : "Reason of RTH");
            EXPECT_EQ(f.Label1(4).Caption(), denied ? "Date of Denial" : "Date of RTH");
        }
        EXPECT_EQ(f.txtReasonForDenial.Visible(), s.deniedBoxes);
        EXPECT_EQ(f.dptDenied.Visible(), s.deniedBoxes);
        EXPECT_EQ(f.txtRTHRemarks.Visible(), s.rthBoxes);
        EXPECT_EQ(f.dptRTH.Visible(), s.rthBoxes);
    }
}

TEST_F(Status, TheCloseLabelHidesTheFrameAndKeepsTheFlagAndTheDetails) {
    auto& f = w();
    // Going through 0 makes the following 1 a change even if the claim opened with the box ticked.
    f.chkDenied.Value(0);
    f.chkDenied.Value(1);
    f.txtReasonForDenial.Text("NO MEMBER DATA RECORD");
    f.Label36_MouseMove();
    EXPECT_EQ(f.Label36.ForeColor(), ui::vbRed);
    f.Label36_DragOver(1);
    EXPECT_EQ(f.Label36.ForeColor(), ui::Color{8388608});
    // Closing is not clearing: the click only hides the frame, while the tick and the typed reason
    // stay.
    ASSERT_TRUE(f.Label36.UserClick());
    EXPECT_FALSE(f.frmDenied.Visible());
    EXPECT_EQ(f.chkDenied.Value(), 1);
    EXPECT_EQ(f.txtReasonForDenial.Text(), "NO MEMBER DATA RECORD");
}

TEST_F(Status, AlreadyFiledIsWrittenAtOnceBothWays) {
    auto& f = w();
    f.chkFiled.Value(0);
    // The spy is created after the box is set to 0, so a write caused by that preparation is not
    // counted among the two calls expected below.
    ProcSpy spy("Medic_UpdatePatientFiledStatus");
    ASSERT_TRUE(f.chkFiled.UserClick());
    // The row is read back right after the click, with no save in between, which proves that the
    // click itself writes. isnull makes a flag that was never set read like 0.
    EXPECT_EQ(Scalar("Select isnull(isFiled,0) from Medicare..tbMedPatient where IDNum = '24000098'"),
              "True");
    ASSERT_TRUE(f.chkFiled.UserClick());
    EXPECT_EQ(Scalar("Select isnull(isFiled,0) from Medicare..tbMedPatient where IDNum = '24000098'"),
              "False");
    ASSERT_EQ(spy.calls.size(), 2u);
    // In each recorded call, argument 0 is the claim number and argument 1 the new flag: 1 for the
    // first click, 0 for the second.
    EXPECT_EQ(spy.calls[0][0].Text(), "24000098");
    EXPECT_EQ(rt::CDbl(spy.calls[0][1]), 1);
    EXPECT_EQ(rt::CDbl(spy.calls[1][1]), 0);
    // Setting the value it already has writes nothing.
    f.chkFiled.Value(0);
    EXPECT_EQ(spy.calls.size(), 2u);
}

TEST_F(Status, AFilingThatFailsIsReportedAndTheBoxKeepsTheClerksChoice) {
    auto& f = w();
    f.chkFiled.Value(0);
    // The second argument makes the procedure fail with this text, which the window shows behind
    // "ERROR : ".
    ProcSpy spy("Medic_UpdatePatientFiledStatus", "The connection was lost.");
    desk.ExpectMsgBox("ERROR : The connection was lost.");
    ASSERT_TRUE(f.chkFiled.UserClick());
    // The failed write does not roll the box back: it still holds the 1 from the click.
    EXPECT_EQ(f.chkFiled.Value(), 1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Newborn care -------------------------------------------------------------------------------------

TEST_F(Status, TheNewbornPackageBoxesEnableTheirFields) {
    auto& f = w();
    f.stMed.Tab(4);
    // Starting from 0 makes each later 1 a change, so the enabling seen below comes from this
    // test's own steps.
    for (int i = 0; i < 3; ++i)
        f.chkNewbornCP(i).Value(0);

    f.chkNewbornCP(1).Value(1);
    EXPECT_TRUE(f.txtFilterCardNo.Enabled());
    f.txtFilterCardNo.Text("FC-123");
    f.chkNewbornCP(2).Value(1);
    EXPECT_TRUE(f.txtNHSRegCardNo.Enabled());
    for (auto* box : HearingBoxes())
        EXPECT_TRUE(box->Enabled()) << box->Name();
    f.txtNHSRegCardNo.Text("NHS-9");
    // One result is ticked so that the six zeros expected after clearing the package prove
    // something.
    ASSERT_TRUE(f.chkNHSTRightEarP.UserClick());

    // Box 2 is cleared while box 1 is still ticked, to show that each package empties and disables
    // only its own fields: the card number and hearing results go, FC-123 stays.
    f.chkNewbornCP(2).Value(0);
    EXPECT_EQ(Hearing(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    for (auto* box : HearingBoxes())
        EXPECT_FALSE(box->Enabled()) << box->Name();
    EXPECT_EQ(f.txtNHSRegCardNo.Text(), "");
    EXPECT_FALSE(f.txtNHSRegCardNo.Enabled());
    EXPECT_EQ(f.txtFilterCardNo.Text(), "FC-123"); // the screening test stays

    f.chkNewbornCP(1).Value(0);
    EXPECT_EQ(f.txtFilterCardNo.Text(), "");
    EXPECT_FALSE(f.txtFilterCardNo.Enabled());
}

TEST_F(Status, OnlyEssentialNewbornCareItselfSetsTheNineItems) {
    auto& f = w();
    f.stMed.Tab(4);
    for (int i = 0; i < 3; ++i)
        f.chkNewbornCP(i).Value(0);
    ASSERT_TRUE(f.chkNewbornCP(0).UserClick());
    EXPECT_EQ(Values(f.chkEssentialNBCare, 9), std::vector<int>(9, 1));
    ASSERT_TRUE(f.chkEssentialNBCare(6).UserClick()); // BCG vaccination by hand
    EXPECT_EQ(f.chkEssentialNBCare(6).Value(), 0);
    // The expected selection is 1,1,1,1,1,1,0,1,1: all nine set by box 0, then item 6 taken out by
    // hand.
    std::vector<int> partial(9, 1);
    partial[6] = 0;
    // The other packages of the group leave the clerk's selection as it is.
    ASSERT_TRUE(f.chkNewbornCP(1).UserClick());
    EXPECT_EQ(Values(f.chkEssentialNBCare, 9), partial);
    // Box 2 goes on and box 1 goes off again, so both directions are tried before the selection is
    // compared once more.
    ASSERT_TRUE(f.chkNewbornCP(2).UserClick());
    ASSERT_TRUE(f.chkNewbornCP(1).UserClick());
    EXPECT_EQ(Values(f.chkEssentialNBCare, 9), partial);
    // The second click on box 0 unticks it, and the nine items go to 0 together, whatever mix they
    // held.
    ASSERT_TRUE(f.chkNewbornCP(0).UserClick());
    EXPECT_EQ(Values(f.chkEssentialNBCare, 9), std::vector<int>(9, 0));
}

TEST_F(Status, ASavedPartialEssentialCareSelectionReopensAsSaved) {
    // The row has to be stored before the window reads the claim. The last nine values are the
    // items 0 to 8 in column order, with 0 at items 1 and 6.
    Seed("INSERT INTO tbMedConfinementInfo (idnum, PatientDisposition, NewbornCarePackge, ENewbornCareIDON, "
         "ENewbornCareEStSC, ENewbornCareTCC, ENewbornCareEP, ENewbornCareWotN, ENewbornCareVkA, "
         "ENewbornCareBCGV, ENewbornCareNsoMBfEBFI, ENewbornCareHepaB) VALUES ('24000098', 'I', 'ENC', "
         "'1', '0', '1', '1', '1', '1', '0', '1', '1')");
    auto& f = w();
    EXPECT_EQ(f.chkNewbornCP(0).Value(), 1);
    EXPECT_EQ(f.chkNewbornCP(1).Value(), 1);
    // Box 0 is ticked on opening, yet items 1 and 6 stay 0: loading must not set all nine as a
    // click on box 0 does.
    EXPECT_EQ(Values(f.chkEssentialNBCare, 9), (std::vector<int>{1, 0, 1, 1, 1, 1, 0, 1, 1}));
}

TEST_F(Status, OneHearingResultPerEar) {
    auto& f = w();
    f.stMed.Tab(4);
    // Off and on again leaves the six hearing boxes enabled and empty, the state the first step
    // assumes.
    f.chkNewbornCP(2).Value(0);
    f.chkNewbornCP(2).Value(1);
    struct Step {
        ui::CheckBox* box;
        std::vector<int> after; // right P, R, NP, left P, R, NP
    };
    // The steps build on each other. Right P replaces right R, left NP leaves the right ear alone,
    // and right NP then replaces right P while left NP stays. Clicking the ticked left R in the
    // last step leaves that ear with no result.
    const std::vector<Step> steps = {
        {&f.chkNHSTRightEarR, {0, 1, 0, 0, 0, 0}},
        {&f.chkNHSTRightEarP, {1, 0, 0, 0, 0, 0}},
        {&f.chkNHSTLeftEarNP, {1, 0, 0, 0, 0, 1}},
        {&f.chkNHSTRightEarNP, {0, 0, 1, 0, 0, 1}},
        {&f.chkNHSTLeftEarR, {0, 0, 1, 0, 1, 0}},
        {&f.chkNHSTLeftEarR, {0, 0, 1, 0, 0, 0}}, // clearing: nothing
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.box->Name());
        ASSERT_TRUE(s.box->UserClick());
        EXPECT_EQ(Hearing(), s.after);
    }
}

// ---- Repetitive procedures, TB-DOTS -----------------------------------------------------------------------

TEST_F(Status, AProcedureBoxUnlocksItsDatesAndClearingItEmptiesThem) {
    auto& f = w();
    f.stMed.Tab(4);
    for (int i : {0, 8}) {
        SCOPED_TRACE(i);
        f.chkProcedure(i).Value(0);
        EXPECT_TRUE(f.txtProcedures(i).Locked());
        ASSERT_TRUE(f.chkProcedure(i).UserClick());
        EXPECT_FALSE(f.txtProcedures(i).Locked());
        f.txtProcedures(i).Text("03-01-2024, 03-08-2024");
        ASSERT_TRUE(f.chkProcedure(i).UserClick());
        EXPECT_TRUE(f.txtProcedures(i).Locked());
        EXPECT_EQ(f.txtProcedures(i).Text(), "");
        // Ticking the box again unlocks an empty field: the dates typed before are not brought
        // back.
        ASSERT_TRUE(f.chkProcedure(i).UserClick());
        EXPECT_FALSE(f.txtProcedures(i).Locked());
        EXPECT_EQ(f.txtProcedures(i).Text(), "");
    }
    EXPECT_TRUE(f.txtProcedures(4).Locked()); // the others stay as they were
}

TEST_F(Status, ATBDotsPhaseEnablesTheCardAndADoubleClickTakesItBack) {
    auto& f = w();
    f.stMed.Tab(4);
    ASSERT_TRUE(f.optTBDots(0).UserClick());
    EXPECT_TRUE(f.txtNTPCardNo.Enabled());
    f.txtNTPCardNo.Text("NTP-77");
    // Coloured by hand so that the return to black after the double click can be seen.
    f.Label21.ForeColor(ui::vbRed);

    // This calls the handler directly, while the second phase below goes through the control's own
    // double click. Both must clear the choice and disable the card number.
    f.optTBDots_DblClick(0);
    EXPECT_FALSE(f.optTBDots(0).Value());
    EXPECT_FALSE(f.optTBDots(1).Value());
    EXPECT_EQ(f.txtNTPCardNo.Text(), "");
    EXPECT_FALSE(f.txtNTPCardNo.Enabled());
    EXPECT_EQ(f.Label21.ForeColor(), ui::vbBlack);

    ASSERT_TRUE(f.optTBDots(1).UserClick());
    EXPECT_TRUE(f.txtNTPCardNo.Enabled());
    ASSERT_TRUE(f.optTBDots(1).UserDblClick());
    EXPECT_FALSE(f.optTBDots(1).Value());
    EXPECT_FALSE(f.txtNTPCardNo.Enabled());
}

// ---- Disposition, death, referral -------------------------------------------------------------------------

class Disposition : public Status {
protected:
    // Name, address, reason, in the same order as ReferralLocked(), so that the two vectors can be
    // read together.
    std::vector<std::string> Referral() {
        return {w().txtReferringHCI.Text(), w().txtReferringHCIAddress.Text(), w().txtReferralReason.Text()};
    }
    std::vector<bool> ReferralLocked() {
        return {w().txtReferringHCI.Locked(), w().txtReferringHCIAddress.Locked(),
                w().txtReferralReason.Locked()};
    }
    // Sets the text from code, which works on locked fields too: the test below calls it while
    // disposition 0 is chosen.
    void TypeReferral() {
        w().txtReferringHCI.Text("PGH");
        w().txtReferringHCIAddress.Text("TAFT AVE.");
        w().txtReferralReason.Text("NO ICU BED");
    }
};

TEST_F(Disposition, TransferredUnlocksTheReferralAndOtherChoicesLockAndEmptyIt) {
    auto& f = w();
    f.optDisposition(0).Value(true);
    TypeReferral();
    // Set to true by hand so that choosing disposition 5 can be seen resetting it.
    app::Shared().PatientExpired = true;
    f.optDisposition(5).Value(true);
    EXPECT_EQ(ReferralLocked(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Referral(), (std::vector<std::string>{"PGH", "TAFT AVE.", "NO ICU BED"}));
    EXPECT_FALSE(app::Shared().PatientExpired);

    f.optDisposition(4).Value(true); // expired: the referral stays as it is
    EXPECT_TRUE(app::Shared().PatientExpired);
    EXPECT_TRUE(f.frmDeathInfo.Visible()); // the date of death is asked at every hospital
    EXPECT_EQ(Referral(), (std::vector<std::string>{"PGH", "TAFT AVE.", "NO ICU BED"}));

    // Leaving "expired" for disposition 0 undoes both effects, the flag and the frame, and also
    // locks and empties the referral that disposition 4 had left alone.
    f.optDisposition(0).Value(true);
    EXPECT_FALSE(app::Shared().PatientExpired);
    EXPECT_FALSE(f.frmDeathInfo.Visible());
    EXPECT_EQ(ReferralLocked(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Referral(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(Disposition, ExpiredAtVUQAndQTRVShowsTheDeathCertificatesDateAndTime) {
    Seed(
        "INSERT INTO tbMasterDeathCertificate (Hospnum, DeathTime) VALUES ('000102', '2024-02-14 21:45:00')");
    for (const char* client : {"VUQ", "QTRV"}) {
        SCOPED_TRACE(client);
        auto& f = w();
        app::Shared().ClientName = client;
        // Choosing 1 and then 0 makes the second choice a change, so the hidden frame is the
        // result of a click and not of the opening.
        f.optDisposition(1).Value(true);
        f.optDisposition(0).Value(true);
        EXPECT_FALSE(f.frmDeathInfo.Visible());
        // The spaces are deliberate: the certificate stored under 000102 must still be found.
        f.txtPatInfo(1).Text(" 000102 ");
        f.optDisposition(4).Value(true);
        EXPECT_TRUE(f.frmDeathInfo.Visible());
        // Both pickers are filled from the single DeathTime value: 2024-02-14 21:45 gives
        // 02/14/2024 and 09:45 PM.
        EXPECT_EQ(rt::Format(f.dptDateDeath.Value(), "mm/dd/yyyy"), "02/14/2024");
        EXPECT_EQ(rt::Format(f.dptTimeDeath.Value(), "hh:mm AM/PM"), "09:45 PM");
        EXPECT_TRUE(app::Shared().PatientExpired);

        // A patient without a certificate keeps the pickers as they were.
        f.optDisposition(1).Value(true);
        // A date other than the certificate's, so that a value left from the first patient cannot
        // pass for an untouched picker.
        f.dptDateDeath.Value(rt::DateTime::FromParts(2024, 3, 1));
        f.txtPatInfo(1).Text("000999");
        f.optDisposition(4).Value(true);
        EXPECT_TRUE(f.frmDeathInfo.Visible());
        EXPECT_EQ(f.dptDateDeath.Value(), rt::DateTime::FromParts(2024, 3, 1));
        // Drops the window so that the next client starts with a fresh one. The reference f must
        // not be used after this.
        ui::Forms::Reset();
    }
}

TEST_F(Disposition, OnlyYesForTheReferringInstitutionOpensItsAccreditationCode) {
    auto& f = w();
    f.txtReferredHCIName.Text("PGH");
    f.optReferred(0).Value(true);
    EXPECT_TRUE(f.txtReferredIHCPAccreCode.Enabled());
    EXPECT_FALSE(f.txtReferredHCIName.Enabled());
    f.txtReferredIHCPAccreCode.Text("H12345");
    // Choosing the other option disables the code but keeps its text, unlike the referral fields,
    // which are emptied when they are locked.
    f.optReferred(1).Value(true);
    EXPECT_FALSE(f.txtReferredIHCPAccreCode.Enabled());
    EXPECT_EQ(f.txtReferredIHCPAccreCode.Text(), "H12345");
    EXPECT_EQ(f.txtReferredHCIName.Text(), "PGH");
}

} // namespace
} // namespace entrytest
