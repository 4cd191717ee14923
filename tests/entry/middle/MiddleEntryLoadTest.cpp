// Loading a claim into the middle-period entry window: a saved claim (in- and out-patient) through the
// claim object, or a claim started from the admission or the registration; and the rules that keep what
// the claim holds (member, condition, every diagnosis, the discharge time, the PTB answer).
#include <gtest/gtest.h>

#include <string>

#include "entry/middle/MiddleEntryFixture.h"
#include "platform/runtime/Format.h"

namespace middletest {
namespace {

using MiddleEntryLoad = MiddleEntryFixture;

std::string Day(const ui::DatePicker& p) {
    return rt::Format(p.Value(), "mm/dd/yyyy");
}
std::string Time(const ui::DatePicker& p) {
    return rt::Format(p.Value(), "hh:mm");
}

// ---- A saved claim ---------------------------------------------------------------------------------------

TEST_F(MiddleEntryLoad, SavedInPatientClaimFillsEveryFrame) {
    auto& w = OpenOn(kSavedIn);
    EXPECT_EQ(w.txtPatInfo(0).Text(), kSavedIn);
    EXPECT_EQ(w.txtPatInfo(1).Text(), "000610");
    EXPECT_EQ(w.txtPatInfo(2).Text(), "DEL ROSARIO-PEÑAFLOR");
    EXPECT_EQ(w.txtPatInfo(9).Text(), "IBAÑEZ");
    EXPECT_EQ(w.txtPatInfo(6).Text(), "METRO MANILA");
    EXPECT_EQ(Day(w.dtpAdm), "05/06/2013");
    EXPECT_EQ(Time(w.dpAdmTime), "08:15");
    EXPECT_EQ(Day(w.dtpDcr), "05/10/2013");
    EXPECT_EQ(Time(w.dpDcrTime), "10:30");
    EXPECT_EQ(w.txtDays.Text(), "4");
    EXPECT_FALSE(w.dtpAdm.Enabled());
    EXPECT_FALSE(w.dtpDcr.Enabled()) << "the demo hospital edits no in-patient discharge";
    EXPECT_TRUE(w.optPatFemale.Value());
    EXPECT_TRUE(w.optRel(0).Value());
    EXPECT_TRUE(w.optCondition(0).Value());
    EXPECT_TRUE(w.optCase(1).Value());
    EXPECT_TRUE(w.optPTBNo.Value());
    EXPECT_EQ(w.cmbType.ListIndex(), 0);
    // Member and employer from the member file.
    EXPECT_EQ(w.txtMemNumber.Text(), "19-000400610-1");
    EXPECT_EQ(w.txtMember(0).Text(), "DEL ROSARIO-PEÑAFLOR");
    EXPECT_EQ(w.txtEmplrNumber.Text(), "20-200000002-2");
    EXPECT_EQ(w.txtMember(5).Text(), "SANTO NIÑO DE TONDO PARISH SCHOOL");
    // Diagnoses, codes, charges, footer, admitting member type.
    EXPECT_EQ(w.txtAdmDx.Text(), "COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK");
    EXPECT_EQ(w.geDx.TextMatrix(1, 1), "PNEUMONIA, UNSPECIFIED ORGANISM");
    EXPECT_EQ(w.geDx.TextMatrix(2, 2), "I10");
    EXPECT_EQ(w.geDx.TextMatrix(3, 1), "");
    EXPECT_EQ(w.txtIllnessCode.Text(), "ILL-0610");
    EXPECT_EQ(w.geCharges.TextMatrix(2, 1), "4150.50");
    EXPECT_EQ(w.geCharges.TextMatrix(2, 3), "1150.50");
    EXPECT_EQ(w.geCharges.TextMatrix(6, 1), "9170.50");
    EXPECT_EQ(w.txtFooter.Text(), "CHEST X-RAY DONE ON ADMISSION");
    EXPECT_EQ(w.txtMedCode.Text(), "SSS");
    EXPECT_EQ(w.geDoctors.TextMatrix(1, 1), "D001");
    CloseQuietly(w);
}

// Every saved diagnosis of an out-patient claim is shown (the save writes the grid back over the claim's
// lines: a diagnosis left out here would be erased).
TEST_F(MiddleEntryLoad, SavedOutPatientClaimShowsEveryDiagnosis) {
    auto& w = OpenOn(kSavedOut);
    EXPECT_TRUE(w.dtpAdm.Enabled());
    EXPECT_TRUE(w.fraCondition.Enabled());
    EXPECT_EQ(w.geDx.TextMatrix(5, 1), "TYPE 2 DIABETES MELLITUS");
    EXPECT_EQ(w.geDx.TextMatrix(6, 1), "HYPOKALAEMIA");
    EXPECT_EQ(w.geDx.TextMatrix(7, 1), "OSTEOARTHRITIS OF KNEE");
    EXPECT_EQ(w.geDx.TextMatrix(7, 2), "M17.9");
    CloseQuietly(w);
}

// The stored condition: "D" and "E" select their options, anything else neither (an empty condition is
// not a death).
TEST_F(MiddleEntryLoad, ConditionSelectsOnlyItsOwnOption) {
    struct Case {
        const char* stored;
        bool discharged, expired;
    } cases[] = {{"D", true, false}, {"E", false, true}, {"", false, false}, {"X", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("condition '") + c.stored + "'");
        Seed(std::string("update tbMedPatient set PatientCondition = '") + c.stored +
             "' where IDNum = '13000610'");
        auto& w = OpenOn(kSavedIn);
        EXPECT_EQ(w.optCondition(0).Value(), c.discharged);
        EXPECT_EQ(w.optCondition(1).Value(), c.expired);
        CloseQuietly(w);
    }
}

// A member since deleted from the member file: the claim's own number stays in the box; only what the
// member file would have given is empty.
TEST_F(MiddleEntryLoad, MemberNoLongerOnFileKeepsTheClaimsNumber) {
    Seed("delete from tbMedMember where MemberNumber = '19-000400610-1'");
    auto& w = OpenOn(kSavedIn);
    EXPECT_EQ(w.txtMemNumber.Text(), "19-000400610-1");
    EXPECT_EQ(w.txtMember(0).Text(), "");
    EXPECT_EQ(w.txtMember(5).Text(), "");
    CloseQuietly(w);
}

// In-patient discharge: the claim's own time is shown when only the time differs from the admission
// record's; another day is replaced by the record's, except where the hospital opens the date to the
// clerk (DUQ, ZALF, QTRV, KUV: the claim's date is the one the clerk saved); no discharge anywhere shows
// today.
TEST_F(MiddleEntryLoad, InPatientDischargeOfTheClaimOrTheRecord) {
    struct Case {
        const char* client;
        const char* claimDischarge; // SQL literal
        const char* day;
        const char* time;
    } cases[] = {
        {"DEMO", "'2013-05-10 16:45:00.000'", "05/10/2013", "16:45"}, // same day, the clerk's time
        {"QTRV", "'2013-05-10 16:45:00.000'", "05/10/2013", "16:45"},
        {"DEMO", "'2013-05-12 09:00:00.000'", "05/10/2013", "10:30"}, // another day: the record's
        {"ZALF", "'2013-05-12 09:00:00.000'", "05/12/2013", "09:00"}, // the hospitals that edit it
        {"DUQ", "'2013-05-12 09:00:00.000'", "05/12/2013", "09:00"},  // keep the claim's
        {"QTRV", "'2013-05-12 09:00:00.000'", "05/12/2013", "09:00"},
        {"KUV", "'2013-05-12 09:00:00.000'", "05/12/2013", "09:00"},
        {"PWB", "'2013-05-12 09:00:00.000'", "05/10/2013", "10:30"},  // the date closed: the record's
        {"DEMO", "NULL", "05/10/2013", "10:30"},                      // none on the claim: the record's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.claimDischarge);
        app::Shared().ClientName = c.client;
        Seed(std::string("update tbMedPatient set DcrDate = ") + c.claimDischarge + " where IDNum = '13000610'");
        auto& w = OpenOn(kSavedIn);
        EXPECT_EQ(Day(w.dtpDcr), c.day);
        EXPECT_EQ(Time(w.dpDcrTime), c.time);
        CloseQuietly(w);
    }
}

// An out-patient claim without a discharge: the registration's own moment, not midnight of its day.
TEST_F(MiddleEntryLoad, OutPatientWithoutDischargeTakesTheAdmissionMoment) {
    Seed("update tbMedPatient set DcrDate = NULL where IDNum = '13000615B'");
    auto& w = OpenOn(kSavedOut);
    EXPECT_EQ(Day(w.dtpDcr), "03/11/2013");
    EXPECT_EQ(Time(w.dpDcrTime), "09:00");
    CloseQuietly(w);
}

// ---- A claim started from the admission or the registration --------------------------------------------------

TEST_F(MiddleEntryLoad, NewInPatientClaimFromTheAdmission) {
    auto& w = OpenOn(kNewIn);
    EXPECT_EQ(w.txtPatInfo(0).Text(), kNewIn);
    EXPECT_EQ(w.txtPatInfo(2).Text(), "O'HARA");
    EXPECT_EQ(Day(w.dtpAdm), "07/01/2013");
    EXPECT_EQ(Time(w.dpAdmTime), "14:00");
    EXPECT_EQ(Day(w.dtpDcr), "07/04/2013");
    EXPECT_EQ(Time(w.dpDcrTime), "09:00");
    EXPECT_FALSE(w.dtpDcr.Enabled());
    EXPECT_EQ(w.txtDays.Text(), "3");
    EXPECT_TRUE(w.optCondition(0).Value());
    // The computation: an intensive case, its "N" hospital-claim answer a PTB case here.
    EXPECT_TRUE(w.optCase(1).Value());
    EXPECT_TRUE(w.optPTBYes.Value());
    // The member found by the patient's number; relationship from the claims side.
    EXPECT_EQ(w.txtMemNumber.Text(), "19-000400611-2");
    EXPECT_EQ(w.txtMember(0).Text(), "O'HARA");
    EXPECT_TRUE(w.optRel(0).Value());
    // Diagnoses from medical records; the computation's charges.
    EXPECT_EQ(w.txtAdmDx.Text(), "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION");
    EXPECT_EQ(w.geDx.TextMatrix(1, 1), "ACUTE GASTROENTERITIS");
    EXPECT_EQ(w.geDx.TextMatrix(2, 1), "HYPOKALEMIA");
    EXPECT_EQ(w.geCharges.TextMatrix(1, 1), "2800.00");
    EXPECT_EQ(w.geCharges.TextMatrix(1, 2), "2000.00");
    EXPECT_EQ(w.geCharges.TextMatrix(6, 1), "6450.75");
    CloseQuietly(w);
}

TEST_F(MiddleEntryLoad, NewOutPatientClaimFromTheRegistration) {
    auto& w = OpenOn(kNewOut);
    EXPECT_EQ(w.txtPatInfo(2).Text(), "SANTIAGO");
    EXPECT_EQ(Day(w.dtpDcr), "09/20/2013");
    EXPECT_FALSE(w.dtpDcr.Enabled());
    EXPECT_TRUE(w.optCondition(0).Value());
    EXPECT_FALSE(w.fraCondition.Enabled());
    EXPECT_EQ(w.txtAdmDx.Text(), "");
    EXPECT_EQ(w.geDx.TextMatrix(1, 2), "L60.0");
    EXPECT_TRUE(w.geCharges.RowLocked(1));
    CloseQuietly(w);
}

// A claim without a computation row has no PTB answer of its own: it opens on "No", whatever the claim
// opened before it answered.
TEST_F(MiddleEntryLoad, PtbAnswerDoesNotLeakFromTheClaimOpenedBefore) {
    auto& first = OpenOn(kNewIn);
    ASSERT_TRUE(first.optPTBYes.Value());
    CloseQuietly(first);
    Seed("delete from tbMedActual where IDNum = '13000617B'");
    auto& w = OpenOn(kNewOut);
    EXPECT_TRUE(w.optPTBNo.Value());
    EXPECT_EQ(w.strIsPTB, "");
    EXPECT_TRUE(w.optCase(0).Value());
    CloseQuietly(w);
}

// A failing step of the opening closes the window after saying why: nothing half-loaded can be saved.
TEST_F(MiddleEntryLoad, FailedOpeningClosesWithoutWriting) {
    ProcSpy failing("Medic_GetAdmMedicareType", "the server went away");
    desk.ExpectMsgBox("ERROR : the server went away", ui::vbOK, "Medicare");
    auto& w = OpenOn(kSavedIn);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace middletest

namespace middletest {
namespace {

// A registration of another out-patient counter ("P...") loads as a registration, as "...B" does.
TEST_F(MiddleEntryLoad, PNumberRegistrationLoadsAsAnOutPatient) {
    Seed("insert into tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, Used_PHICMemberNumber, DoctorID) values "
         "('P13000619', '000613', '2013-10-02 08:00:00.000', '2013-10-02 11:00:00.000', '19-000400613-4', 'D003')");
    auto& w = OpenOn("P13000619");
    EXPECT_EQ(w.txtPatInfo(2).Text(), "SANTIAGO");
    EXPECT_TRUE(w.dtpAdm.Enabled());
    EXPECT_FALSE(w.fraCondition.Enabled());
    EXPECT_TRUE(w.geCharges.RowLocked(1));
    CloseQuietly(w);
}

// Neither a saved claim nor a record: the save says so and writes nothing.
TEST_F(MiddleEntryLoad, NumberWithoutClaimOrRecordCannotBeSaved) {
    auto& w = OpenOn("13099999");
    w.Show();
    w.txtDays.Text("1");
    desk.ExpectMsgBox("Admission No. 13099999: no saved claim and no admission or out-patient record were found "
                      "for this number. Nothing can be saved.",
                      ui::vbOK, "MESSAGE");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Scalar("select count(*) from tbMedPatient where IDNum = '13099999'"), "0");
    CloseQuietly(w);
}

// A read of the claim that failed found nothing out: the save says the claim could not be read, never that
// no claim or record exists for a number that has one.
TEST_F(MiddleEntryLoad, AClaimThatCouldNotBeReadIsNotTakenForNone) {
    auto& w = SaveAfterAFailedRead(kSavedIn);
    EXPECT_EQ(Scalar("select count(*) from tbMedLogs where IDNum = '13000610' and Remarks like '%Save%'"), "0");
    CloseQuietly(w);
}

} // namespace
} // namespace middletest
