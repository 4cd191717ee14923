// Saving a claim from the entry window: the refused saves and their messages, the supervisor validation,
// the writes of a full save and what a fresh opening shows of them, the audit rows, the one transaction
// around every write, the savers of the confinement record, the consent and the footer remark, and the
// "Tag Refiled" mark of a claim on a transmittal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EntryFixture.h"
#include "RefiledMarkCases.h"
#include "app/frmTransaction_UserValidation.h"
#include "lookup/frmDoctorServices.h"
#include "lookup/frmDoctorType.h"
#include "platform/db/Error.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "suite/ClaimObject.h"
#include "support/ProcSpy.h"
#include "app/Version.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;
using rt::DateTime;
using Rows = std::vector<std::vector<std::string>>;

// The demo's saved in-patient claim: PEÑARANDA, 10 to 14 February 2024, member without employer.
using entrytest::kSavedClaim;

// Fixture for the save tests. Fill types a complete claim over the opened window, a test then
// changes the one thing it is about, and Save presses the button; whether the window is still
// loaded afterwards tells a refused save from one that went through. SaveLogs, Claim and
// Confinement read the result from the database and not from the window, so they show what was
// really stored.
class EntrySave : public EntryFixture {
protected:
    // A complete claim typed over the opened window, every text as a clerk would leave it.
    void Fill(frmEntryACR& w) {
        // The texts carry apostrophes and an Ñ on purpose, in names, diagnosis and footer: they
        // have to survive the SQL statements and come back unchanged in the reopened claim. Later
        // tests compare with these exact values, so a change here has to be carried over to them.
        w.txtPatInfo(2).Text("O'BRIEN");
        w.txtPatInfo(8).Text("MA. LOURDES");
        w.txtPatInfo(9).Text("SANTOS-PEÑA");
        w.txtPatInfo(3).Text("45 P. NOVAL ST.");
        w.txtPatInfo(4).Text("SAMPALOC");
        // Only the zip code is typed; the province is left out because it follows from the zip
        // code.
        w.txtPatInfo(5).Text("1008");
        w.txtPatInfo(7).Text("33");
        // Date and time of the stay sit in two controls each. Both get the same full moment, so
        // the expected result is the same whichever control the date and the time are read from.
        w.dtpAdm.Value(DateTime::FromParts(2024, 2, 10, 14, 15));
        w.dpAdmTime.Value(DateTime::FromParts(2024, 2, 10, 14, 15));
        w.dtpDcr.Value(DateTime::FromParts(2024, 2, 14, 10, 0));
        w.dpDcrTime.Value(DateTime::FromParts(2024, 2, 14, 10, 0));
        w.txtDays.Text("4");
        w.optPatFemale.Value(true);
        w.optRel(1).Value(true);
        w.optCondition(0).Value(true);
        w.optCase(1).Value(true);
        w.optPTBNo.Value(true);
        // The second entry of the list, which the claim object and the pick list tests know as
        // member type code 2. The reopened claim has to show index 1 again.
        w.cmbType.ListIndex(1);
        w.txtMemNumber.Text("19-000765432-1");
        w.txtMember(0).Text("PEÑARANDA");
        w.txtMember(7).Text("ROBERTO");
        w.txtMember(8).Text("CRUZ");
        w.txtMember(1).Text("45 P. NOVAL ST.");
        w.txtMember(2).Text("SAMPALOC");
        w.txtMember(3).Text("1008");
        w.dtpBday.Value(DateTime::FromParts(1987, 5, 16));
        w.optPat(0).Value(true);
        w.txtAdmDx.Text("ACUTE APPENDICITIS, R/O MCBURNEY'S POINT");
        w.geDx.TextMatrix(1, 1, "ACUTE APPENDICITIS");
        w.geDx.TextMatrix(1, 2, "K35.8");
        w.geDx.TextMatrix(1, 3, "44950");
        w.geDx.TextMatrix(1, 7, "X"); // right
        // The columns are actual charge, hospital claim and patient's share, and the figures add
        // up: 3200 is 2000 plus 1200, and in the next row 2140 is claimed in full with 0 left for
        // the patient.
        w.geCharges.TextMatrix(1, 1, "3200.00");
        w.geCharges.TextMatrix(1, 2, "2000.00");
        w.geCharges.TextMatrix(1, 3, "1200.00");
        w.geCharges.TextMatrix(2, 1, "2140.00");
        w.geCharges.TextMatrix(2, 2, "2140.00");
        w.geCharges.TextMatrix(2, 3, "0.00");
        // Row 1 is the first physician, row 2 the first surgeon. Columns 3 to 5 are the fee, the
        // part paid by Medicare and the rest, 3000 being 2400 plus 600. Column 6 holds the
        // services as free text, for the physician a range of dates; column 7 is the date
        // performed, which only the surgeon gets.
        w.geDoctors.TextMatrix(1, 1, "D001");
        w.geDoctors.TextMatrix(1, 3, "3000.00");
        w.geDoctors.TextMatrix(1, 4, "2400.00");
        w.geDoctors.TextMatrix(1, 5, "600.00");
        w.geDoctors.TextMatrix(1, 6, "02/10/2024-02/14/2024");
        w.geDoctors.TextMatrix(2, 1, "D003");
        w.geDoctors.TextMatrix(2, 3, "8000.00");
        w.geDoctors.TextMatrix(2, 4, "6400.00");
        w.geDoctors.TextMatrix(2, 5, "1600.00");
        w.geDoctors.TextMatrix(2, 6, "APPENDECTOMY");
        w.geDoctors.TextMatrix(2, 7, "02/11/2024");
        w.txtIllnessCode.Text("K35");
        w.txtRVS.Text("44950");
        w.chkrefile.Value(ui::vbChecked);
        // The blanks around the remark are there to be trimmed: the stored and the reopened text
        // are expected without them.
        w.txtFooter.Text("  PAID BY D'ORO TRADING  ");
    }

    // Presses Save; the window closes by itself when the save went through.
    void Save(frmEntryACR& w) { ASSERT_TRUE(w.cmdSave.UserClick()); }

    // The audit rows of the save itself (the validation logs its own row).
    Rows SaveLogs() {
        // Picks the rows whose text begins with "Data Entry"; rfind with position 0 can match only
        // at the start. An empty result is how the refused saves prove that nothing was logged,
        // even where the supervisor validation has logged a row of its own.
        Rows rows;
        for (auto& r : Logs())
            if (r[1].rfind("Data Entry", 0) == 0) rows.push_back(r);
        return rows;
    }
    // The column is put into the statement as it stands, so a whole expression may be passed, such
    // as a convert of a date or an isnull. Only the row of kSavedClaim is read; tests on other
    // claims write their own query.
    std::string Claim(const std::string& column) {
        return Scalar("select " + column + " from Medicare..tbMedPatient where IDNum = '" + kSavedClaim +
                      "'");
    }
    // The confinement record is a separate row that the demo claim does not have until a save
    // creates it, as the rollback tests check by counting it.
    std::string Confinement(const std::string& column) {
        return Scalar("select " + column + " from Medicare..tbMedConfinementInfo where idnum = '" +
                      kSavedClaim + "'");
    }
};

// ---- Refused saves ------------------------------------------------------------------------------------

struct RefusedSaveCase {
    // One reason to refuse a save: setUp brings the opened window into the refused state, and
    // messages lists the boxes in the order in which they must appear. The name becomes part of
    // the test's name, so it has to be unique and made of letters, digits or underscores.
    const char* name;
    std::function<void(frmEntryACR&)> setUp;
    std::vector<std::vector<std::string>> messages; // text, title, answer ("Yes"/"No"/"")
};

class RefusedSave : public EntrySave, public ::testing::WithParamInterface<RefusedSaveCase> {};

TEST_P(RefusedSave, ShowsItsMessageAndWritesNothing) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    // Valid days are put in before the case's own set-up, so that a case which does not touch the
    // days is refused for its own reason and not for missing days.
    w.txtDays.Text("4");
    GetParam().setUp(w);
    const std::string illness = Claim("IllnessCode");
    // A value that differs from the stored one is typed before saving. Without it an unwanted
    // write could put the same code back and go unnoticed.
    w.txtIllnessCode.Text("Z99");
    for (auto& m : GetParam().messages)
        desk.ExpectMsgBox(m[0], m[2] == "No" ? ui::vbNo : ui::vbOK, m[1]);
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded()) << "a refused save keeps the window open";
    EXPECT_EQ(SaveLogs(), Rows{});
    EXPECT_EQ(Claim("IllnessCode"), illness);
    EXPECT_EQ(w.txtIllnessCode.Text(), "Z99");
}

const char* const kDenied =
    "Warning! Patient is tag as DENIED do you wish to continue? If YES phic computation will be reset";

// The days box has two different messages: an empty box is stopped by one check, a box of blanks
// by another. The last case shows that declining the denial question does not end the checks,
// since the message about the days still follows it.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedSave,
    ::testing::Values(RefusedSaveCase{"ReferralWithoutAddress",
                                      [](frmEntryACR& w) {
                                          w.optDisposition(5).Value(true);
                                          w.txtReferringHCI.Text("ST. LUKE'S");
                                          w.txtReferringHCIAddress.Text("");
                                          w.txtReferralReason.Text("NO ICU BED");
                                      },
                                      {{"Referred HCI Informations are required!", "medicare", ""}}},
                      RefusedSaveCase{"ReferralWithoutReason",
                                      [](frmEntryACR& w) {
                                          w.optDisposition(5).Value(true);
                                          w.txtReferringHCI.Text("ST. LUKE'S");
                                          w.txtReferringHCIAddress.Text("QUEZON CITY");
                                          w.txtReferralReason.Text("");
                                      },
                                      {{"Referred HCI Informations are required!", "medicare", ""}}},
                      RefusedSaveCase{"MaintenancePhaseWithoutCard",
                                      [](frmEntryACR& w) {
                                          w.optTBDots(1).Value(true);
                                          w.txtNTPCardNo.Text("");
                                      },
                                      {{"NTP Card No. is required!", "medicare", ""}}},
                      RefusedSaveCase{"NoDays",
                                      [](frmEntryACR& w) { w.txtDays.Text(""); },
                                      {{"Unable to proceed no confinement days..", "Message", ""}}},
                      RefusedSaveCase{"BlankDays",
                                      [](frmEntryACR& w) { w.txtDays.Text("   "); },
                                      {{"Unable to save. Please check (Confinement Days)!", "MESSAGE", ""}}},
                      RefusedSaveCase{"DeniedDeclined",
                                      [](frmEntryACR& w) { w.chkDenied.Value(ui::vbChecked); },
                                      {{kDenied, "Message", "No"}}},
                      RefusedSaveCase{"DeniedDeclinedWithoutDays",
                                      [](frmEntryACR& w) {
                                          w.chkDenied.Value(ui::vbChecked);
                                          w.txtDays.Text("");
                                      },
                                      {{kDenied, "Message", "No"},
                                       {"Unable to proceed no confinement days..", "Message", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntrySave, BlankDaysTurnTheDaysFrameRed) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtDays.Text("  ");
    EXPECT_FALSE(w.EntryValid());
    EXPECT_EQ(w.InvalidEntry(), "(Confinement Days)");
    EXPECT_EQ(w.Frame3.ForeColor(), ui::vbRed);
    EXPECT_EQ(w.lblPatInfo(14).ForeColor(), ui::vbRed);
    // Typing a number turns it black again, but only the check makes the entry valid once more.
    w.txtDays.Text("3");
    EXPECT_EQ(w.Frame3.ForeColor(), ui::vbBlack);
    EXPECT_FALSE(w.EntryValid());
    // The colours follow the typing, but EntryValid keeps its last result until the days are
    // checked again. Code that asks EntryValid right after an edit would therefore get the old
    // answer.
    w.ValidateConfinementDays();
    EXPECT_TRUE(w.EntryValid());
}

TEST_F(EntrySave, DaysBoxTakesDigitsOnly) {
    // The box takes days where the hospital lets them be edited (elsewhere it is locked).
    app::Shared().IsAllowEditPatientDays = true;
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtDays.Text("");
    w.txtDays.SetFocus();
    // The letters and both points are dropped, so 1, 2 and 5 remain. The backspace sent afterwards
    // must still work and removes the 5.
    w.Type("1a2.5.x");
    EXPECT_EQ(w.txtDays.Text(), "125");
    w.Type("\b");
    EXPECT_EQ(w.txtDays.Text(), "12");
}

TEST_F(EntrySave, ConfinementDaysAreWholeDays) {
    // Text that reaches the box without the key filter (pasted, or set by code) is checked at save; so are
    // more days than the claim's days field holds (stored, they would stop the claim from opening again).
    struct Case {
        const char* days;
        bool saved;
    } cases[] = {{".", false},    {"2.5", false},     {"-3", false},   {"4x", false},
                 {" 4 ", true},   {"4", true},        {"32767", true}, {"0032767", true},
                 {"32768", false}, {"45358", false}, {"99999999999999999999", false}};
    // The limit is 32767, the largest signed 16-bit number: 32767 is saved and 32768 refused.
    // Leading zeros do not count, since 0032767 passes, so the value is judged and not the length
    // of the text. The row of twenty nines does not even fit a 64-bit integer and must be refused
    // like the others instead of overflowing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        frmEntryACR& w = OpenOn(kSavedClaim);
        Fill(w);
        w.txtDays.Text(c.days);
        if (!c.saved)
            desk.ExpectMsgBox("Unable to save. Please check (Confinement Days)!", ui::vbOK, "MESSAGE");
        Save(w);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(w.IsLoaded(), !c.saved);
        if (!c.saved) {
            EXPECT_EQ(w.Frame3.ForeColor(), ui::vbRed);
            // A refused save leaves the window open with unsaved input. It has to be closed
            // without the closing question, or the next pass would meet a dialog nobody has
            // registered.
            w.CloseWithoutAsking = true;
            w.Unload();
        }
    }
}

// ---- Supervisor validation ----------------------------------------------------------------------------

class ValidatedSave : public EntrySave {
protected:
    // The switch is set after the base set-up and before a test opens its window, so the whole
    // life of the window runs with validation on.
    void SetUp() override {
        EntrySave::SetUp();
        app::Shared().isAllowUserVerification = true;
    }
    void Supervisor(const std::string& code, const std::string& password) {
        // The handler copies code and password, because it runs when the validation window opens,
        // after this helper has returned. It also checks the remark by which the window is told
        // what is being validated. Enter after each text moves on and at last confirms.
        desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                         [=](app::frmTransaction_UserValidation& f) {
                                                             EXPECT_EQ(f.Remarks, "Save CF2");
                                                             f.txtUserID.SetFocus();
                                                             f.Type(code + "\r");
                                                             f.Type(password + "\r");
                                                         });
    }
};

TEST_F(ValidatedSave, SupervisorLetsTheSaveThrough) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtDays.Text("4");
    Supervisor("SUPER", "super");
    Save(w);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{"frmTransaction_UserValidation"});
    // The three rows of the save itself; the row logged by the validation does not begin with
    // "Data Entry" and is not counted.
    EXPECT_EQ(SaveLogs().size(), 3u);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ValidatedSave, RefusedValidationWritesNothingWithoutAMessage) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtDays.Text("4");
    Supervisor("CLERK", "clerk");
    // This message belongs to the validation window. The save adds none of its own, so a further
    // message box would be one that nobody registered.
    desk.ExpectMsgBox("Unauthorized User on this department", ui::vbOK, "Message");
    Save(w);
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(SaveLogs(), Rows{});
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A validation window closed without an answer does not cut the checks short: the denial question
// and the days message still come, in this order. The days are empty here, so the save is stopped
// by their message as well.
TEST_F(ValidatedSave, ClosedValidationStillLetsTheDenialQuestionAndTheDaysMessageCome) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.chkDenied.Value(ui::vbChecked);
    w.txtDays.Text("");
    desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) { f.Unload(); });
    desk.ExpectMsgBox(kDenied, ui::vbYes, "Message");
    desk.ExpectMsgBox("Unable to proceed no confinement days..", ui::vbOK, "Message");
    Save(w);
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(SaveLogs(), Rows{});
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntrySave, WithoutTheSwitchNoValidationIsAsked) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtDays.Text("4");
    // The flag is left false as a failed validation would leave it. With the switch off it must be
    // ignored, so the save goes through and no modal window is shown.
    app::Shared().UserValidated = false; // a failed validation elsewhere does not count here
    Save(w);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(desk.ModalShown().empty());
}

// ---- A full save --------------------------------------------------------------------------------------

TEST_F(EntrySave, ClosesWithoutTheClosingQuestion) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    Save(w); // an unexpected "Are you sure to close this form?" would fail here
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
}

TEST_F(EntrySave, WritesTheAuditRows) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    // The patient's own number, as opposed to the member number typed by Fill. Both appear in the
    // change records below without their dashes, 12-345678901-2 as 123456789012.
    w.txtPatInfo(10).Text("12-345678901-2");
    w.txtMedDescription.Text("GSIS MEMBER");
    Save(w);
    // Three rows in a fixed order: the save as such, the admitting diagnosis, and the two type
    // texts together. The last one is built from the list entry itself, so renaming an entry of
    // the list does not break the test.
    EXPECT_EQ(
        SaveLogs(),
        (Rows{{"CLERK", "Data Entry/CF2: Save 24000098 Data", "24000098"},
              {"CLERK",
               "Data Entry: Updated 24000098Update AdmDiagnosis: ACUTE APPENDICITIS, R/O MCBURNEY'S POINT",
               "24000098"},
              {"CLERK",
               "Data Entry: Updated 24000098Update AdmPHICType: GSIS MEMBER, Update PHICType: " +
                   w.cmbType.List(1),
               "24000098"}}));
    auto rs = conn->Open("Select Hospnum, IDNum, UserID, Remarks, Module, Version from "
                         "Patient_Data..tbAdmPatientInfoUpdate where IDNum = '24000098'");
    Rows info;
    // Collects the rows in the order they come back, and the comparison below is for the whole
    // list: a third record, or the two in the other order, would fail.
    for (; !rs.IsEOF(); rs.MoveNext())
        info.push_back({rs.Fields("Hospnum").Text(), rs.Fields("UserID").Text(), rs.Fields("Remarks").Text(),
                        rs.Fields("Module").Text(), rs.Fields("Version").Text()});
    const std::string version = app::ProgramVersion();
    EXPECT_EQ(
        info,
        (Rows{{"000102", "CLERK", "Update Own_PHICMemberNumber: 123456789012", "PhilHealth", version},
              {"000102", "CLERK", "Update Used_PHICMemberNumber: 190007654321", "PhilHealth", version}}));
}

TEST_F(EntrySave, WritesTheColumnsTheClaimObjectDoesNotCarry) {
    Seed("INSERT INTO tbMedActual (IDNum) VALUES ('24000098')"); // computed once
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    // The blanks as well as the dashes must be gone from the stored number, which is expected as
    // twelve plain digits.
    w.txtPatInfo(10).Text(" 12-345678901-2 ");
    w.txtICDFirst.Text("44950");
    w.txtICDSecond.Text("");
    w.txtICDFirstAdd.Text("A1");
    w.chkRTH.Value(ui::vbChecked);
    w.txtRTHRemarks.Text("LACKING OPERATIVE RECORD");
    w.dptRTH.Value(DateTime::FromParts(2024, 3, 1));
    Save(w);
    EXPECT_EQ(Claim("IllnessCode"), "K35");
    EXPECT_EQ(Claim("RVS"), "44950");
    EXPECT_EQ(Claim("FirstICDRVS"), "44950");
    EXPECT_EQ(Claim("FirstICDRVSAddOn"), "A1");
    EXPECT_EQ(Claim("TagRefiled"), "True");
    EXPECT_EQ(Claim("istagrth"), "True");
    EXPECT_EQ(Claim("RTHRemarks"), "LACKING OPERATIVE RECORD");
    EXPECT_EQ(Claim("convert(varchar(10), RTHDate, 101)"), "03/01/2024");
    EXPECT_EQ(Claim("PaymentDenied"), "False");
    // A claim that is not denied holds 01/01/1900 here, the zero day of SQL Server's datetime, and
    // not null. Code that reads this column must not take the date for a real denial.
    EXPECT_EQ(Claim("convert(varchar(10), DateDenied, 101)"), "01/01/1900");
    // The add-on code is kept twice, in the claim and in the computed row seeded above; the save
    // has to bring both up to date.
    EXPECT_EQ(Scalar("select FirstICDRVSAddOn from Medicare..tbMedActual where IDNum = '24000098'"), "A1");
    EXPECT_EQ(Scalar("select CaseType from Medicare..tbMedActual where IDNum = '24000098'"), "I");
    EXPECT_EQ(Scalar("select Own_PHICMemberNumber from Patient_Data..tbMaster where HospNum = '000102'"),
              "123456789012");
    EXPECT_EQ(Scalar("select Used_PHICMemberNumber from Patient_Data..tbPatient where IDNum = '24000098'"),
              "190007654321");
    EXPECT_EQ(Scalar("select MemberSex from Medicare..tbMedMember where MemberNumber = '19-000765432-1'"),
              "M");
    EXPECT_EQ(Scalar("select Remarks from Medicare..tbMedFooterRemarks where IDNum = '24000098'"),
              "PAID BY D'ORO TRADING");
}

TEST_F(EntrySave, DeniedAndConfirmedStoresTheDenial) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    w.chkDenied.Value(ui::vbChecked);
    w.txtReasonForDenial.Text("NOT A MEMBER'S DEPENDENT");
    w.dptDenied.Value(DateTime::FromParts(2024, 3, 2));
    // The denial is confirmed here, whereas the refused cases answer the same question with No.
    // Only after Yes are the reason and the date stored.
    desk.ExpectMsgBox(kDenied, ui::vbYes, "Message");
    Save(w);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Claim("PaymentDenied"), "True");
    EXPECT_EQ(Claim("ReasonDenied"), "NOT A MEMBER'S DEPENDENT");
    EXPECT_EQ(Claim("convert(varchar(10), DateDenied, 101)"), "03/02/2024");
}

// Settings and hospitals that add or leave out statements.
struct Branch {
    // One setting or hospital and its effect. setUp runs after Fill, so it overrides what Fill
    // typed, and expected is compared as text with the first column of the first row of the query.
    const char* name;
    std::function<void(frmEntryACR&)> setUp;
    const char* query;    // on the demo database after the save
    const char* expected; // its first value
};

class SaveBranch : public EntrySave, public ::testing::WithParamInterface<Branch> {};

TEST_P(SaveBranch, WritesWhatItsSettingAsks) {
    // Shared settings are changed by the case only after the window is open, so the save has to
    // look at them when it runs and not rely on what held at the opening.
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    GetParam().setUp(w);
    Save(w);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Scalar(GetParam().query), GetParam().expected);
}

// Several cases come in pairs that differ only in the setting. The same 6 days are stored when the
// days may be edited, while otherwise the stored 4 stays; the same ticked cash box gives True with
// its setting on and False with it off. Removing one half would leave the condition itself
// untested.
INSTANTIATE_TEST_SUITE_P(
    Settings, SaveBranch,
    ::testing::Values(
        Branch{"EditablePatientDays",
               [](frmEntryACR& w) {
                   app::Shared().IsAllowEditPatientDays = true;
                   w.txtDays.Text("6");
               },
               "select PatientDays from Medicare..tbMedPatient where IDNum = '24000098'", "6"},
        Branch{"PatientDaysNotEditable", [](frmEntryACR& w) { w.txtDays.Text("6"); },
               "select PatientDays from Medicare..tbMedPatient where IDNum = '24000098'", "4"},
        Branch{"CashMedsOn",
               [](frmEntryACR& w) {
                   app::Shared().isAllowCashMeds = true;
                   w.chkCashMeds.Value(ui::vbChecked);
               },
               "select isCashMeds from Medicare..tbMedPatient where IDNum = '24000098'", "True"},
        Branch{"CashMedsOff", [](frmEntryACR& w) { w.chkCashMeds.Value(ui::vbChecked); },
               "select isCashMeds from Medicare..tbMedPatient where IDNum = '24000098'", "False"},
        Branch{"HemodialysisDiagnosis",
               [](frmEntryACR& w) {
                   w.chkHemoDiagnosis.Value(ui::vbChecked);
                   w.txtAdmDx.Text(" CKD STAGE 5 ");
               },
               "select Diagnosis from Medicare..tbMed_HemoDiagnosis where Hospnum = '000102'", "CKD STAGE 5"},
        Branch{"QualityObjectiveAtPWB", [](frmEntryACR&) { app::Shared().ClientName = "PWB"; },
               "select count(*) from Medicare..tbQualityObjective where IDNum = '24000098'", "1"},
        Branch{"NoQualityObjectiveElsewhere", [](frmEntryACR&) {},
               "select count(*) from Medicare..tbQualityObjective where IDNum = '24000098'", "0"},
        Branch{"TransmittalCategoryAtYQB",
               [](frmEntryACR& w) {
                   app::Shared().ClientName = "YQB";
                   w.optOptions(1).Value(true);
               },
               "select TransMemberType from Medicare..tbMedPatient where IDNum = '24000098'", "P"},
        Branch{
            "HearingScreening",
            [](frmEntryACR& w) {
                w.chkNewbornCP(2).Value(ui::vbChecked);
                w.txtNHSRegCardNo.Text("NHS-0042");
                w.chkNHSTRightEarR.Value(ui::vbChecked);
                w.chkNHSTLeftEarP.Value(ui::vbChecked);
            },
            "select NewbornHearingScreeningRegistryCardNo + '/' + NewbornHearingScreeningTestRightEar + '/' "
            "+ NewbornHearingScreeningTestLeftEar from Medicare..tbMedConfinementInfo where idnum = "
            "'24000098'",
            "NHS-0042/R/P"}),
    [](const auto& info) { return std::string(info.param.name); });

// The letters come in the fixed order P, R, X, whichever boxes are ticked. Only the value 1 counts
// as ticked: the 2 of a greyed check box gives no letter. The function needs no window, so this
// test does without the fixture.
TEST(HearingCode, LettersOfTheTickedBoxesInOrder) {
    struct Case {
        int pass, refer, notPerformed;
        const char* code;
    } cases[] = {{0, 0, 0, ""},   {1, 0, 0, "P"},  {1, 1, 0, "PR"},
                 {1, 0, 1, "PX"}, {0, 1, 1, "RX"}, {2, 0, 0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(frmEntryACR::HearingCode(c.pass, c.refer, c.notPerformed), c.code)
            << c.pass << c.refer << c.notPerformed;
}

TEST_F(EntrySave, OutPatientNumberUpdatesTheRegistration) {
    // An out-patient claim, whose member number goes to the out-patient registration table; for
    // the in-patient claim the same number is expected in tbPatient.
    frmEntryACR& w = OpenOn("24000501B");
    Fill(w);
    w.txtPatInfo(0).Text("24000501B");
    w.txtMemNumber.Text(" 19-000200107-5 ");
    w.LoadSaveInfo(); // the dates of an out-patient: each picker with its time box
    const suite::ClaimObject& claim = *app::Shared().ClassMedicareObject;
    EXPECT_EQ(claim.AdmissionDate, DateTime::FromParts(2024, 2, 10, 14, 15));
    // For an out-patient the discharge is a text with two-digit parts and a 24-hour clock. The
    // in-patient claim further down expects 2/14/2024 10:00:00 AM for the same moment, so the two
    // forms must not be swapped.
    EXPECT_EQ(claim.DischargeDate, "02/14/2024 10:00:00");
    Save(w);
    EXPECT_EQ(
        Scalar("select Used_PHICMemberNumber from Patient_Data..tbOutPatient where IDNum = '24000501B'"),
        "190002001075");
}

TEST_F(EntrySave, DirectFilerStoresTheWaiver) {
    frmEntryACR& w = OpenOn("24000001D");
    Fill(w);
    // Element 9 of the member box array is the waiver remark, which lies on another page than the
    // member boxes. Its apostrophe has to reach the table unharmed.
    w.txtMember(9).Text("WAIVED BY THE MEMBER'S SPOUSE");
    w.txtWaiverORNumber.Text("OR-7781");
    w.txtWaiverORAmount.Text("1500");
    Save(w);
    EXPECT_EQ(Scalar("select WaiverRamarks from Medicare..tbMedPatient where IDNum = '24000001D'"),
              "WAIVED BY THE MEMBER'S SPOUSE");
    EXPECT_EQ(Scalar("select WaiverORnumber from Medicare..tbMedPatient where IDNum = '24000001D'"),
              "OR-7781");
}

// ---- One transaction ----------------------------------------------------------------------------------

TEST_F(EntrySave, AFailingStatementLeavesTheClaimAsItWasAndTheWindowOpen) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    // The values before the save are read from the claim, the member and the diagnoses, three
    // tables that are written before the failing statement. Comparing them afterwards shows that
    // the rollback reaches back over all of them.
    const std::string illness = Claim("IllnessCode");
    const std::string member =
        Scalar("select LastName from Medicare..tbMedMember where MemberNumber = '19-000765432-1'");
    const std::string diagnoses =
        Scalar("select count(*) from Medicare..tbMedDiagnosis where IDNum = '24000098'");
    // A statement near the end of the save fails: the change records of the PhilHealth numbers.
    Seed("DROP TABLE Patient_Data.tbAdmPatientInfoUpdate");
    // The same failure is provoked directly once, to learn the engine's own wording. The expected
    // message is built from it, so the test does not depend on how the engine phrases a missing
    // table.
    std::string engineText;
    try {
        conn->Execute("INSERT INTO Patient_Data..tbAdmPatientInfoUpdate (Hospnum) Values('x')");
    } catch (const std::exception& e) {
        engineText = e.what();
    }
    // Without this check a statement that unexpectedly succeeded would leave an empty text, and
    // the test would go on to wait for a message that cannot come.
    ASSERT_FALSE(engineText.empty());
    desk.ExpectMsgBox("ERROR : " + engineText, ui::vbOK);
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtIllnessCode.Text(), "K35") << "what was typed stays";
    EXPECT_EQ(w.txtPatInfo(2).Text(), "O'BRIEN");
    EXPECT_EQ(Claim("IllnessCode"), illness);
    // Fill ticks the refiled box, so False here means the mark was written and undone, or never
    // reached; either way nothing of the save is kept.
    EXPECT_EQ(Claim("TagRefiled"), "False");
    EXPECT_EQ(Scalar("select LastName from Medicare..tbMedMember where MemberNumber = '19-000765432-1'"),
              member);
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedDiagnosis where IDNum = '24000098'"), diagnoses);
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedFooterRemarks where IDNum = '24000098'"), "0");
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedConfinementInfo where idnum = '24000098'"), "0");
    EXPECT_EQ(SaveLogs(), Rows{});
    // An open transaction would swallow the next save or keep the tables locked, so the failure
    // path has to end it, and it has to give the mouse pointer back as well.
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);

    // Put right, the same window saves.
    Seed("CREATE TABLE Patient_Data.tbAdmPatientInfoUpdate (Hospnum TEXT, IDNum TEXT, TransDate DATETIME, "
         "UserID TEXT, Remarks TEXT, Module TEXT, Version TEXT)");
    // The second attempt uses what is still in the window, without typing anything again; it would
    // fail if the first attempt had left the window or the claim object half changed.
    Save(w);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Claim("IllnessCode"), "K35");
}

// A remark that cannot be stored fails the save as a whole, with the remark's own message once the save has
// rolled back: the clerk is not told the claim was saved while its remark was lost.
TEST_F(EntrySave, AFootnoteThatCannotBeSavedFailsTheWholeSave) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    const std::string illness = Claim("IllnessCode");
    Seed("DROP TABLE tbMedFooterRemarks");
    std::string engineText;
    try {
        // The procedure is run on its own to get the engine's text for the missing table; the
        // window then puts its own words about the footer remark in front of it. This message has
        // the title "Error", unlike the general failure message of a save.
        conn->Execute("Medicare..Medic_SaveFooterRemarks '24000098', 'X'");
    } catch (const std::exception& e) {
        engineText = e.what();
    }
    ASSERT_FALSE(engineText.empty());
    desk.ExpectMsgBox("Error occured while saving Footer remarks. " + engineText, ui::vbOK, "Error");
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded()) << "the window stays with what was typed";
    EXPECT_EQ(Claim("IllnessCode"), illness);
    EXPECT_EQ(SaveLogs(), Rows{});
    EXPECT_FALSE(conn->InTransaction());

    // Put right, the same window saves, remark and all.
    Seed("CREATE TABLE tbMedFooterRemarks (IDNum TEXT, Remarks TEXT)");
    Save(w);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Claim("IllnessCode"), "K35");
    EXPECT_EQ(Scalar("select Remarks from Medicare..tbMedFooterRemarks where IDNum = '24000098'"),
              "PAID BY D'ORO TRADING");
}

// On its own (outside a save) the remark's saver reports its failure at once.
TEST_F(EntrySave, AFootnoteSavedOnItsOwnReportsItsFailure) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    // A trigger makes SQLite refuse the insert with exactly the text given to RAISE, so the
    // expected message can be written out here. The table itself stays in place, and only writing
    // to it fails.
    Seed("CREATE TRIGGER refuse_remark BEFORE INSERT ON tbMedFooterRemarks "
         "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    desk.ExpectMsgBox("Error occured while saving Footer remarks. disk I/O error", ui::vbOK, "Error");
    w.SaveFooterRemarks(" 24000098 ", " A REMARK ");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The consent columns are the save's own: when they cannot be written nothing of the save is kept, and
// the clerk is told after the rollback (no dialog while the save holds the write lock).
TEST_F(EntrySave, AConsentThatCannotBeSavedFailsTheWholeSave) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    w.txtRelationshipDescription.Text("COUSIN'S WIFE");
    // isnull turns a missing description into an empty text, so that the comparison after the
    // failed save works whether or not the demo claim has one.
    const std::string relDesc = Claim("isnull(AprRelDesc, '')");
    // The trigger fires only when AprDateSigned is among the updated columns. Other updates of the
    // same claim row pass, so the failure strikes at the consent step, when part of the save is
    // already written.
    Seed("CREATE TRIGGER refuse_consent BEFORE UPDATE OF AprDateSigned ON tbMedPatient "
         "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    desk.ExpectMsgBox("ERROR : disk I/O error", ui::vbOK);
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtRelationshipDescription.Text(), "COUSIN'S WIFE") << "what was typed stays";
    EXPECT_EQ(w.txtIllnessCode.Text(), "K35");
    EXPECT_EQ(Claim("isnull(AprRelDesc, '')"), relDesc);
    EXPECT_EQ(Claim("TagRefiled"), "False") << "nothing saved before the consent is kept";
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedConfinementInfo where idnum = '24000098'"), "0");
    EXPECT_EQ(SaveLogs(), Rows{}) << "nor anything after it";
    EXPECT_FALSE(conn->InTransaction());

    // Put right, the same window saves.
    Seed("DROP TRIGGER refuse_consent");
    Save(w);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Claim("AprRelDesc"), "COUSIN'S WIFE");
    EXPECT_EQ(Claim("IllnessCode"), "K35");
}

// On its own (outside a save) the consent saver still reports its failure at once.
TEST_F(EntrySave, AConsentSavedOnItsOwnReportsItsFailure) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Seed("CREATE TRIGGER refuse_consent BEFORE UPDATE OF AprDateSigned ON tbMedPatient "
         "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    // Called on its own, the saver shows the bare engine text; inside a save the same failure is
    // reported by the save, with "ERROR : " in front.
    desk.ExpectMsgBox("disk I/O error", ui::vbOK);
    w.SaveConsentInfo();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Confinement record and consent -------------------------------------------------------------------

TEST_F(EntrySave, ConfinementRecordAndOutsidePurchases) {
    // The paid-by marks and the outside purchases are read back from this row, which therefore has
    // to exist before the saver runs.
    Seed("INSERT INTO tbMedActual (IDNum) VALUES ('24000098')");
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.optPaidBy(0).Value(ui::vbChecked);
    w.optPaidBy(2).Value(ui::vbChecked);
    // The thousands separator has to be understood and not end the number: 2,500.50 is stored as
    // 2500.5 and not as 2.
    w.txtTotalDrugs.Text("2,500.50");
    w.txtTotalLab.Text("");
    w.optDisposition(1).Value(true);
    w.optTBDots(1).Value(true);
    w.txtNTPCardNo.Text("NTP-55");
    w.chkEssentialNBCare(8).Value(ui::vbChecked);
    // Two texts with blanks around them and two rules: the first is stored trimmed, the referral
    // reason exactly as typed.
    w.txtMCP.Text("  MCP-9  ");
    w.txtReferralReason.Text("  AS TYPED  ");
    w.SaveConfinementInfo();
    EXPECT_EQ(w.txtTotalLab.Text(), "0.00") << "an empty amount box is set to 0 first";
    auto actual = conn->Open("select PaidBy, DocPaidBy, DrugsOutside, LabOutside from Medicare..tbMedActual "
                             "where IDNum = '24000098'");
    ASSERT_FALSE(actual.IsEOF());
    EXPECT_EQ(actual.Fields("PaidBy").Text(), "MBO");
    EXPECT_EQ(actual.Fields("DocPaidBy").Text(), "ABC");
    EXPECT_DOUBLE_EQ(actual.Fields("DrugsOutside").ToDouble(), 2500.5);
    EXPECT_DOUBLE_EQ(actual.Fields("LabOutside").ToDouble(), 0);
    EXPECT_EQ(Confinement("PatientDisposition"), "R");
    EXPECT_EQ(Confinement("TBDotsPackge"), "M");
    EXPECT_EQ(Confinement("NTPCardNo"), "NTP-55");
    EXPECT_EQ(Confinement("NewbornCarePackge"), "ABC");
    EXPECT_EQ(Confinement("ENewbornCareHepaB"), "1");
    EXPECT_EQ(Confinement("ENewbornCareIDON"), "0");
    EXPECT_EQ(Confinement("MCP"), "MCP-9");
    EXPECT_EQ(Confinement("ReferralReason"), "  AS TYPED  ");
    // The accommodation is not set by the test, so the expected letter is taken from the option
    // the claim opened with.
    EXPECT_EQ(Confinement("AccomodationType"), w.optAccomodation(0).Value() ? "P" : "N");
}

TEST_F(EntrySave, ConsentCodes) {
    struct Case {
        int relationship, reason, thumbmark;
        const char *relCode, *reasonCode, *thumbCode;
    } cases[] = {{4, 0, 1, "O", "I", "R"}, {3, 1, 0, "I", "O", "P"}, {5, 2, 2, "", "", ""}};
    for (const Case& c : cases) {
        frmEntryACR& w = OpenOn(kSavedClaim);
        w.optRepresentativeRel(c.relationship).Value(true);
        w.optResonForSigning(c.reason).Value(true);
        w.optThumbMark(c.thumbmark).Value(true);
        w.txtRelationshipDescription.Text("COUSIN'S WIFE");
        w.dtpConsentDateSigned.Value(DateTime::FromParts(2024, 2, 14));
        w.SaveConsentInfo();
        EXPECT_EQ(Claim("AprRelCode"), c.relCode);
        EXPECT_EQ(Claim("AprReasonCode"), c.reasonCode);
        EXPECT_EQ(Claim("AprThumbmarkedBy"), c.thumbCode);
        EXPECT_EQ(Claim("AprRelDesc"), "COUSIN'S WIFE");
        EXPECT_EQ(Claim("convert(varchar(10), AprDateSigned, 101)"), "02/14/2024");
        // The consent was saved on its own, so the window is still open with input it regards as
        // unsaved; it is closed without the question before the next pass opens the claim again.
        w.CloseWithoutAsking = true;
        w.Unload();
    }
}

// ---- The window into the claim object -----------------------------------------------------------------

TEST_F(EntrySave, CopiesTheWindowIntoTheClaimObject) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    w.cmbType.ListIndex(-1);
    // The second diagnosis is emptied so that the test can show empty rows being copied too: the
    // item keeps its place, and item numbers go on matching grid rows.
    w.geDx.TextMatrix(2, 1, "");
    w.geDx.TextMatrix(2, 2, "");
    w.geCharges.TextMatrix(3, 1, "1,500.00"); // read whole, thousands separator and all
    w.LoadSaveInfo();
    const suite::ClaimObject& c = *app::Shared().ClassMedicareObject;
    EXPECT_EQ(c.IDNumber, "24000098");
    EXPECT_EQ(c.LastName, "O'BRIEN");
    EXPECT_EQ(c.Sex, "F");
    EXPECT_EQ(c.Relationship, "S");
    EXPECT_EQ(c.Condition, "D");
    EXPECT_EQ(c.CaseType, "I");
    EXPECT_FALSE(c.PTB);
    EXPECT_EQ(c.Age, "33");
    EXPECT_EQ(c.UserStamp.User.UserID, "CLERK");
    EXPECT_EQ(c.AdmissionDate, DateTime::FromParts(2024, 2, 10, 14, 15));
    // A text and not a date value, unlike the admission date, here in the 12-hour form used for an
    // in-patient.
    EXPECT_EQ(c.DischargeDate, "2/14/2024 10:00:00 AM");
    EXPECT_EQ(c.History.AdmittingDiagnosis, "ACUTE APPENDICITIS, R/O MCBURNEY'S POINT");
    // No type selected (one the list no longer holds) keeps the claim's stored type, never "0".
    EXPECT_EQ(c.Member.MemberType, "2");
    EXPECT_EQ(c.Member.LastName, "PEÑARANDA");
    EXPECT_EQ(c.Member.BirthDate, DateTime::FromParts(1987, 5, 16));
    ASSERT_EQ(c.History.Diagnoses.Count(), w.geDx.Rows() - 1) << "every grid row, empty ones too";
    EXPECT_EQ(c.History.Diagnoses.Item(1).DiagnosisText, "ACUTE APPENDICITIS");
    EXPECT_EQ(c.History.Diagnoses.Item(1).ICDCode, "K35.8");
    EXPECT_EQ(c.History.Diagnoses.Item(2).DiagnosisText, "");
    // Amounts are compared as currency values and not as floating-point numbers. The three
    // expectations follow one grid row from left to right: actual charge, hospital claim,
    // patient's share.
    EXPECT_EQ(c.Amounts.Charges.ActualRoomBoard, rt::CCur(3200.0));
    EXPECT_EQ(c.Amounts.Charges.HospitalClaimRoomBoard, rt::CCur(2000.0));
    EXPECT_EQ(c.Amounts.Charges.PatientClaimRoomBoard, rt::CCur(1200.0));
    EXPECT_EQ(c.Amounts.Charges.ActualOthers, rt::CCur(1500.0));
    // The sizes come from the layout of the doctors grid and not from what was typed: Fill enters
    // one physician and one surgeon, and the rest are empty items.
    ASSERT_EQ(c.Doctors.Physicians.Count(), 2);
    ASSERT_EQ(c.Doctors.Surgeons.Count(), 4);
    ASSERT_EQ(c.Doctors.Anesthesiologists.Count(), 4);
    const suite::ClaimDoctor& physician = c.Doctors.Physicians.Item(1);
    EXPECT_EQ(physician.DoctorCode, "D001");
    EXPECT_FALSE(physician.DoctorName.empty()) << "the name comes from the doctor record";
    EXPECT_EQ(physician.ActualPF, rt::CCur(3000.0));
    EXPECT_EQ(physician.MedicarePF, rt::CCur(2400.0));
    EXPECT_EQ(physician.DatePerformed, DateTime::EmptyDate()) << "a new physician row without a date";
    EXPECT_EQ(c.Doctors.Surgeons.Item(1).DatePerformed, DateTime::FromParts(2024, 2, 11));
    EXPECT_EQ(c.Doctors.Surgeons.Item(2).DoctorCode, "") << "an empty row is copied too";
    EXPECT_EQ(c.Doctors.Surgeons.Item(2).DatePerformed, DateTime::EmptyDate()) << "one date for no date";
    EXPECT_EQ(c.Doctors.Anesthesiologists.Item(1).DatePerformed, DateTime::EmptyDate());
}

TEST_F(EntrySave, AgeInDaysOrMonthsIsSavedAsZero) {
    // Only a capital M or D at the end turns the age into 0, so 3M and 12D are saved as 0 while 3m
    // goes through as it is. Text typed by key would be in capitals; set by code, as here, it is
    // taken as given.
    struct Case {
        const char *typed, *saved;
    } cases[] = {{"45", "45"}, {"3M", "0"}, {"12D", "0"}, {"3m", "3m"}, {"", ""}};
    frmEntryACR& w = OpenOn(kSavedClaim);
    for (const Case& c : cases) {
        w.txtPatInfo(7).Text(c.typed);
        w.LoadSaveInfo();
        EXPECT_EQ(app::Shared().ClassMedicareObject->Age, c.saved) << c.typed;
    }
}

TEST_F(EntrySave, ExistingDoctorItemsKeepOrTakeTheirDatesByRole) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    w.LoadSaveInfo(); // items now exist
    suite::ClaimObject& c = *app::Shared().ClassMedicareObject;
    // Dates are put straight into the existing items, so that the second LoadSaveInfo has
    // something to keep or to overwrite.
    c.Doctors.Physicians.Item(1).DatePerformed = DateTime::FromParts(2024, 2, 12);
    c.Doctors.Anesthesiologists.Item(1).DatePerformed = DateTime::FromParts(2024, 2, 11);
    w.geDoctors.TextMatrix(1, 7, "N/A"); // a physician's date beginning with a letter is not taken
    w.geDoctors.TextMatrix(4, 7, "");
    w.LoadSaveInfo();
    // The two roles differ: a physician's item keeps its date when the cell begins with a letter,
    // while the anesthesiologist's item in row 4 takes over the empty cell and loses its date.
    EXPECT_EQ(c.Doctors.Physicians.Item(1).DatePerformed, DateTime::FromParts(2024, 2, 12));
    EXPECT_EQ(c.Doctors.Anesthesiologists.Item(1).DatePerformed, DateTime::EmptyDate());
}

TEST_F(EntrySave, ADateCellThatIsNoDateRefusesTheSaveNamingTheCell) {
    // The row decides the name in the message. The roles repeat every four rows, so row 1 is the
    // first physician, row 5 the second and row 13 the fourth. The texts fail in different ways:
    // words, digits without separators, a 30 February, a month 13 (the month comes first) and a
    // letter after a good date.
    struct Case {
        int row;
        const char* text;
        const char* message;
    } cases[] = {{2, "ELEVENTH", "Date Performed of Surgeon 1 is not a date: ELEVENTH"},
                 {2, "02302024", "Date Performed of Surgeon 1 is not a date: 02302024"},
                 {4, "02/30/2024", "Date Performed of Anesthesiologist 1 is not a date: 02/30/2024"},
                 {5, "13/01/2024", "Date Performed of Physician 2 is not a date: 13/01/2024"},
                 // The rows saved by their own procedures are checked alike.
                 {3, "02/30/2024", "Date Performed of Cardiologist 1 is not a date: 02/30/2024"},
                 {13, "3/5/24x", "Date Performed of Physician 4 is not a date: 3/5/24x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        frmEntryACR& w = OpenOn(kSavedClaim);
        Fill(w);
        w.geDoctors.TextMatrix(c.row, 7, c.text);
        desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
        Save(w);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(SaveLogs(), Rows{});
        w.CloseWithoutAsking = true;
        w.Unload();
    }
}

// ---- Leaving the member number ------------------------------------------------------------------------

TEST_F(EntrySave, LeavingTheMemberNumberLooksTheMemberUp) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.stMed.Tab(0);
    ASSERT_TRUE(w.txtMemNumber.SetFocus());
    w.txtMemNumber.Text("19-000200104-2");
    // Moving to the days box is what starts the look-up; no Enter is sent. The number was set
    // while its box had the focus, so leaving the box finds it changed.
    w.txtDays.SetFocus(); // leaving is never refused
    EXPECT_FALSE(w.txtMemNumber.HasFocus());
    EXPECT_EQ(w.txtMember(0).Text(), "REYES");
    EXPECT_EQ(w.txtMember(7).Text(), "JOSE MARI");
}

TEST_F(EntrySave, MemberEditsSurviveLeavingTheUnchangedNumberAndAreSaved) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    w.stMed.Tab(0);
    ASSERT_TRUE(w.txtMemNumber.SetFocus());
    w.txtMemNumber.Text("19-000765432-1"); // the member the claim already has
    w.txtMember(2).Text("TONDO");          // a corrected barangay
    w.stMed.Tab(1);                        // the tab change takes the focus away from the number
    w.txtDays.SetFocus();
    // The number is the one the claim already has, so leaving its box must not fetch the member
    // record again: that would put the old barangay back over the correction before it could be
    // saved.
    EXPECT_EQ(w.txtMember(2).Text(), "TONDO");
    EXPECT_EQ(w.txtMember(0).Text(), "PEÑARANDA");
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("select Barangay from Medicare..tbMedMember where MemberNumber = '19-000765432-1'"),
              "TONDO");
}

TEST_F(EntrySave, TheProvincesTheZipCodesBroughtAreSaved) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    // New zip codes after Fill, one for the patient and one for the member, each in another
    // province, so a mix-up of the two would show. The provinces are not typed; they have to be in
    // the boxes before the save and in both tables after it.
    w.txtPatInfo(5).Text("6000");
    w.txtMember(3).Text("4027");
    EXPECT_EQ(w.txtPatInfo(6).Text(), "CEBU");
    EXPECT_EQ(w.txtMember(4).Text(), "LAGUNA");
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Claim("ZipCode"), "6000");
    EXPECT_EQ(Claim("Province"), "CEBU");
    EXPECT_EQ(Scalar("select Province from Medicare..tbMedMember where MemberNumber = '19-000765432-1'"),
              "LAGUNA");
    // Reopened, the claim shows what was saved.
    frmEntryACR& again = OpenOn(kSavedClaim);
    EXPECT_EQ(again.txtPatInfo(6).Text(), "CEBU");
    EXPECT_EQ(again.txtMember(4).Text(), "LAGUNA");
    again.CloseWithoutAsking = true;
    again.Unload();
}

TEST_F(EntrySave, AnEmployerWithoutANumberIsRefusedWithAMessage) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    w.txtEmplrNumber.Text("");
    w.txtMember(5).Text("D'ORO LOGISTICS");
    // A code that differs from the stored one, to see that the refused save wrote nothing to the
    // claim, although only the employer was at fault.
    w.txtIllnessCode.Text("Z99");
    desk.ExpectMsgBox("Employer No. is required for the employer entered!", ui::vbOK);
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_NE(Claim("IllnessCode"), "Z99");
    // With its number the employer is saved.
    w.txtEmplrNumber.Text("EMP-7001");
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Scalar("select EmployerName from Medicare..tbMedEmployer where EmployerNum = 'EMP-7001'"),
              "D'ORO LOGISTICS");
}

TEST_F(EntrySave, ADateOfDeathIsSentOnlyForAPatientWhoDied) {
    // disposition: the option clicked (4 Expired, 0 Improved), -1 the one the claim opens with.
    struct Case {
        // stored says both whether the frame for the death is shown and whether the procedure is
        // called. certificate puts a row in place beforehand, so after the save one row is
        // expected when either of the two is true: in the last case the procedure is not called,
        // yet the row that was there remains.
        const char* name;
        const char* client;
        int disposition;
        bool certificate;
        bool stored;
    } cases[] = {{"living, no certificate", "VUQ", -1, false, false},
                 {"expired, no certificate yet", "VUQ", 4, false, true},
                 {"certificate on file", "VUQ", -1, true, true},
                 // Elsewhere the frame is the expired patient's only.
                 {"expired at another hospital", "DEMO", 4, false, true},
                 {"living at another hospital, certificate on file", "DEMO", 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed("DELETE FROM tbMasterDeathCertificate");
        if (c.certificate)
            Seed("INSERT INTO tbMasterDeathCertificate (Hospnum, DeathTime) VALUES ('000102', '2024-02-14 "
                 "21:45:00')");
        app::Shared().ClientName = c.client;
        // The spy is made anew in each pass, so its list of calls covers this one save. The row
        // count alone could not tell a certificate that was already on file from one written by
        // the save.
        testsupport::ProcSpy death("Medic_Save_DeathInfo");
        frmEntryACR& w = OpenOn(kSavedClaim);
        Fill(w);
        if (c.disposition >= 0) w.optDisposition(c.disposition).Value(true);
        EXPECT_EQ(w.frmDeathInfo.Visible(), c.stored);
        Save(w);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(death.calls.size(), c.stored ? 1u : 0u);
        EXPECT_EQ(Scalar("select count(*) from Patient_Data..tbMasterDeathCertificate"),
                  c.stored || c.certificate ? "1" : "0");
    }
}

// ---- Services button ----------------------------------------------------------------------------------

TEST_F(EntrySave, ServicesWindowGetsTheDoctorsGridItself) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.geDoctors.TextMatrix(1, 1, "D001");
    desk.OnModal<lookup::frmDoctorServices>("frmDoctorServices", [&](lookup::frmDoctorServices& f) {
        EXPECT_EQ(f.IdNum, w.txtPatInfo(0).Text());
        // The addresses are compared: the services window works on the grid of the claim window
        // itself, so its changes arrive there without being copied back.
        EXPECT_EQ(f.GrdDoctors, &w.geDoctors);
        EXPECT_EQ(f.geDoctors1.TextMatrix(1, 1), "D001");
        EXPECT_TRUE(f.SSTab.TabEnabled(0));
        EXPECT_FALSE(f.SSTab.TabEnabled(1));
        f.cmdCancel.UserClick();
    });
    w.stMed.Tab(3);
    EXPECT_TRUE(w.cmdServicesEntry.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Update Order ----------------------------------------------------------------------------------------

// A saved claim reopened, its doctors renumbered and saved again: every doctor keeps his services, date
// performed and fees, under his new type.
TEST_F(EntrySave, SavedServicesAndDatesSurviveUpdateOrderAndASave) {
    Fill(OpenOn(kSavedClaim));
    Save(Window());
    ASSERT_FALSE(Window().IsLoaded());
    // Code, services, date performed and the two fees of the claim's doctor of a type.
    auto doctor = [this](const char* type) {
        std::vector<std::string> v;
        for (const char* column : {"DocCode", "ServicePerformed", "DatePerformed", "ActualPF", "MedicarePF"})
            v.push_back(Scalar(std::string("select ") + column +
                               " from Medicare..tbMedDoctors where IDNum = '" + kSavedClaim +
                               "' and DocType = '" + type + "'"));
        return v;
    };
    // Read after the first save and before the renumbering, these two lists are what the doctors
    // must still have at the end under their new types.
    const std::vector<std::string> physician = doctor("P"), surgeon = doctor("S");
    ASSERT_EQ(surgeon[0], "D003");
    ASSERT_EQ(surgeon[1], "APPENDECTOMY");
    // Only the first nine characters are compared, the length of 2/11/2024, so a time after the
    // date in the stored text does not matter.
    ASSERT_EQ(surgeon[2].substr(0, 9), "2/11/2024");
    ASSERT_EQ(physician[1], "02/10/2024-02/14/2024");

    // Drops the window of the first save, so the claim is loaded again from the database and the
    // services come from there and not from leftovers in the grid.
    ui::Forms::Reset();
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.stMed.Tab(3);
    desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [](lookup::frmDoctorType& f) {
        ASSERT_EQ(f.grdOrder.TextMatrix(2, 1), "D003");
        f.grdOrder.TextMatrix(1, 5, "4"); // the physician becomes the second physician
        f.grdOrder.TextMatrix(2, 5, "5"); // the surgeon the second surgeon
        f.cmdUpdate.UserClick();
    });
    ASSERT_TRUE(w.cmdOrder.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The second surgeon is row 6, four rows below the first surgeon in row 2. Services and date
    // must have moved there together with the doctor, even before the save.
    EXPECT_EQ(w.geDoctors.TextMatrix(6, 6), "APPENDECTOMY");
    EXPECT_EQ(w.geDoctors.TextMatrix(6, 7), "02/11/2024");
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(doctor("P2"), physician);
    EXPECT_EQ(doctor("S2"), surgeon);
    // The rows under the old types must be gone. If the save only added the new ones, each of the
    // two doctors would be on the claim twice.
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedDoctors where IDNum = '" +
                     std::string(kSavedClaim) + "' and DocType in ('P', 'S')"),
              "0");
}

// ---- Save, then a fresh opening -----------------------------------------------------------------------

TEST_F(EntrySave, AFreshOpeningShowsTheSavedClaim) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    Fill(w);
    Save(w);
    ASSERT_FALSE(w.IsLoaded());

    // Forms are reset so that the opening below builds a new window and does not show one that
    // still holds what was typed.
    ui::Forms::Reset();
    frmEntryACR& again = OpenOn(kSavedClaim);
    EXPECT_EQ(again.txtPatInfo(0).Text(), "24000098");
    EXPECT_EQ(again.txtPatInfo(1).Text(), "000102");
    EXPECT_EQ(again.txtPatInfo(2).Text(), "O'BRIEN");
    EXPECT_EQ(again.txtPatInfo(8).Text(), "MA. LOURDES");
    EXPECT_EQ(again.txtPatInfo(9).Text(), "SANTOS-PEÑA");
    EXPECT_EQ(again.txtPatInfo(3).Text(), "45 P. NOVAL ST.");
    EXPECT_EQ(again.txtPatInfo(7).Text(), "33");
    // The date picker is compared by its date part alone, while the time box has to give back the
    // full moment with hour and minute.
    EXPECT_EQ(again.dtpAdm.Value().DatePart(), DateTime::FromParts(2024, 2, 10));
    EXPECT_EQ(again.dpAdmTime.Value(), DateTime::FromParts(2024, 2, 10, 14, 15));
    EXPECT_EQ(again.dtpDcr.Value().DatePart(), DateTime::FromParts(2024, 2, 14));
    EXPECT_EQ(again.dpDcrTime.Value(), DateTime::FromParts(2024, 2, 14, 10, 0));
    EXPECT_EQ(again.txtDays.Text(), "4");
    EXPECT_TRUE(again.optPatFemale.Value());
    EXPECT_TRUE(again.optRel(1).Value());
    EXPECT_TRUE(again.optCondition(0).Value());
    EXPECT_TRUE(again.optCase(1).Value());
    EXPECT_TRUE(again.optPTBNo.Value());
    EXPECT_EQ(again.cmbType.ListIndex(), 1);
    EXPECT_EQ(again.txtMemNumber.Text(), "19-000765432-1");
    EXPECT_EQ(again.txtMember(0).Text(), "PEÑARANDA");
    EXPECT_EQ(again.txtMember(7).Text(), "ROBERTO");
    EXPECT_EQ(again.dtpBday.Value().DatePart(), DateTime::FromParts(1987, 5, 16));
    EXPECT_EQ(again.txtAdmDx.Text(), "ACUTE APPENDICITIS, R/O MCBURNEY'S POINT");
    EXPECT_EQ(again.geDx.TextMatrix(1, 1), "ACUTE APPENDICITIS");
    EXPECT_EQ(again.geDx.TextMatrix(1, 2), "K35.8");
    EXPECT_EQ(again.geDx.TextMatrix(1, 3), "44950");
    // Column 6 and column 7 are marks beside the diagnosis. Fill set only column 7, so column 6
    // must come back empty, which shows that the mark has not changed sides.
    EXPECT_EQ(again.geDx.TextMatrix(1, 6), "");
    EXPECT_EQ(again.geDx.TextMatrix(1, 7), "X");
    EXPECT_EQ(again.geCharges.TextMatrix(1, 1), "3200.00");
    EXPECT_EQ(again.geCharges.TextMatrix(1, 2), "2000.00");
    EXPECT_EQ(again.geCharges.TextMatrix(1, 3), "1200.00");
    EXPECT_EQ(again.geCharges.TextMatrix(2, 1), "2140.00");
    EXPECT_EQ(again.geDoctors.TextMatrix(1, 1), "D001");
    EXPECT_EQ(again.geDoctors.TextMatrix(1, 3), "3000.00");
    EXPECT_EQ(again.geDoctors.TextMatrix(1, 4), "2400.00");
    EXPECT_EQ(again.geDoctors.TextMatrix(1, 5), "600.00");
    EXPECT_EQ(again.geDoctors.TextMatrix(2, 1), "D003");
    EXPECT_EQ(again.geDoctors.TextMatrix(2, 3), "8000.00");
    EXPECT_EQ(again.geDoctors.TextMatrix(2, 7), "02/11/2024");
    EXPECT_EQ(again.txtIllnessCode.Text(), "K35");
    EXPECT_EQ(again.txtRVS.Text(), "44950");
    EXPECT_EQ(again.chkrefile.Value(), ui::vbChecked);
    EXPECT_EQ(again.chkDenied.Value(), ui::vbUnchecked);
    EXPECT_EQ(again.txtFooter.Text(), "PAID BY D'ORO TRADING");
}

TEST_F(EntrySave, TheMembersEmployerSurvivesTheSave) {
    frmEntryACR& w = OpenOn("24000123"); // O'BRIEN, still confined; his member works for D'ORO
    // Only what this test is about is typed, not a full Fill: the claim has no discharge date yet,
    // and Fill would put one in.
    w.txtDays.Text("3");
    w.txtPatInfo(2).Text("O'BRIEN");
    w.txtEmplrNumber.Text("20-123456789-0");
    w.txtMember(5).Text("D'ORO TRADING CORPORATION");
    w.txtMember(6).Text("88 ONGPIN ST., BINONDO, MANILA");
    // Still confined: the discharge box shows today only as its default; the clerk keeps it unset.
    desk.ExpectMsgBox("The patient has no discharge date yet. Save " + rt::Format(rt::Now(), "mm/dd/yyyy") +
                          " as the date discharged?",
                      ui::vbNo, "Medicare");
    Save(w);
    ASSERT_FALSE(w.IsLoaded());
    // After No the column must stay null. Storing the date shown in the box as a default would
    // make a patient who is still confined look discharged.
    EXPECT_EQ(
        Scalar("select count(*) from Medicare..tbMedPatient where IDNum = '24000123' and DcrDate is null"),
        "1");
    // The link from member to employer is kept in the member's row, so it is checked there, and
    // then once more through a fresh window.
    EXPECT_EQ(Scalar("select EmployerNum from Medicare..tbMedMember where MemberNumber = '19-000123456-7'"),
              "20-123456789-0");

    ui::Forms::Reset();
    frmEntryACR& again = OpenOn("24000123");
    EXPECT_EQ(again.txtPatInfo(2).Text(), "O'BRIEN");
    EXPECT_EQ(again.txtEmplrNumber.Text(), "20-123456789-0");
    EXPECT_EQ(again.txtMember(5).Text(), "D'ORO TRADING CORPORATION");
    EXPECT_EQ(again.txtMember(6).Text(), "88 ONGPIN ST., BINONDO, MANILA");
}

// ---- "Tag Refiled": the clerk's mark, or the transmittal's ------------------------------------------------

class RefiledMark : public EntrySave, public ::testing::WithParamInterface<entrytest::RefiledMarkCase> {};

TEST_P(RefiledMark, TheClerkMarksOnlyAClaimOnNoTransmittal) {
    const entrytest::RefiledMarkCase& c = GetParam();
    // seed changes the claim before the window opens and decides how the box is shown; meanwhile
    // is applied after Fill, as if another workstation had changed the claim while this window was
    // open. Either may be empty.
    if (*c.seed) Seed(entrytest::ForClaim(c.seed, kSavedClaim));
    frmEntryACR& w = OpenOn(kSavedClaim);
    EXPECT_EQ(w.chkrefile.Value(), c.shown);
    EXPECT_EQ(w.chkrefile.Enabled(), !c.locked);
    Fill(w);
    w.chkrefile.Value(c.shown); // the rest of the claim typed; the box as the opening showed it
    if (*c.meanwhile) Seed(entrytest::ForClaim(c.meanwhile, kSavedClaim));
    const std::string transmittals = Scalar(entrytest::TransmittalsOf(kSavedClaim));
    w.Show();
    // The click is refused when the box is locked, and UserClick reports that. The window is shown
    // first so that the click is judged as a user's would be.
    EXPECT_EQ(w.chkrefile.UserClick(), !c.locked);
    Save(w);
    EXPECT_FALSE(w.IsLoaded()) << "saved";
    // The case expression gives 0 for a mark that is null as well as for one that is off, so both
    // count as not refiled.
    EXPECT_EQ(Claim("case when isnull(TagRefiled, 0) = 1 then '1' else '0' end"), c.saved);
    // The clerk's save may change the mark on the claim, but what is recorded about its
    // transmittals has to be the same as before the save.
    EXPECT_EQ(Scalar(entrytest::TransmittalsOf(kSavedClaim)), transmittals);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, RefiledMark, ::testing::ValuesIn(entrytest::RefiledMarkCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
