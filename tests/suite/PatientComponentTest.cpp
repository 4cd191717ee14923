// The patient component: admissions and out-patient registrations as the claims windows read them.
#include <gtest/gtest.h>

#include "LookupFixture.h"
#include "platform/runtime/DateTime.h"

namespace {

using rt::DateTime;

// Adds patients, admissions and one out-patient registration to the master rows of the base
// fixture, and opens the component on the same database.
class PatientComponentTest : public testsupport::LookupFixture {
protected:
    // T9001 is the complete admission. T9002 has gaps: no discharge, a blank member number, a
    // doctor and a zip code that are not on file. T9003 points to a patient, T999, who has no
    // master row. T9101B is the registration, filed under patient T102, who also has admission
    // T9002. Tests rely on these gaps, so do not fill them in.
    PatientComponentTest() {
        testsupport::Seed(
            *conn,
            "INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, "
            "Own_PHICMemberNumber, Sex,"
            " Address, Barangay, ZipCode) VALUES"
            " ('T101', 'O''HARA', 'NIÑA', 'DE LA PAZ', '1968-07-21', '19-OWN-101', 'F', '12 MABINI ST.', "
            "'ERMITA',"
            "  '1000'),"
            " ('T102', 'SY', 'KEVIN', NULL, '2000-01-15', '19-OWN-102', 'M', '8 RIZAL AVE.', NULL, '9999');"
            "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, Used_PHICMemberNumber, "
            "DoctorID,"
            " Condition) VALUES"
            " ('T9001', 'T101', '2024-03-05 08:30:00', '2024-03-09 10:00:00', 'ACC-1', '19-USED-101', "
            "'D003', '4'),"
            " ('T9002', 'T102', '2024-03-06 14:00:00', NULL, 'ACC-2', '  ', 'NOSUCH', NULL),"
            " ('T9003', 'T999', NULL, NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis) VALUES ('T9001', 'PNEUMONIA; R/O PTB');"
            "INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, Used_PHICMemberNumber, DoctorID) "
            "VALUES"
            " ('T9101B', 'T102', '2024-03-12 08:00:00', '2024-03-12 11:45:00', NULL, 'D001');");
        patient.OpenConnection(cs);
    }
    suite::PatientComponent patient;
};

// One open call gathers the record from several tables: the admission row, the patient's master
// row, the history row for the diagnosis, and the zip-code and doctor tables for the province and
// the name.
TEST_F(PatientComponentTest, AdmissionOnFileIsReadWithPatientAddressAndAttendingDoctor) {
    auto& adm = patient.clsAdmission;
    ASSERT_TRUE(adm.OpenAdmission("T9001"));
    EXPECT_TRUE(adm.Found);
    EXPECT_EQ(adm.IDNumber, "T9001");
    EXPECT_EQ(adm.HospitalNumber, "T101");
    EXPECT_EQ(adm.AdmissionDate, DateTime::FromParts(2024, 3, 5, 8, 30));
    EXPECT_EQ(adm.DischargeDate, DateTime::FromParts(2024, 3, 9, 10, 0));
    EXPECT_EQ(adm.Condition, "4");
    EXPECT_EQ(adm.Account.AccountNumber, "ACC-1");
    EXPECT_EQ(adm.Patient.LastName, "O'HARA");
    EXPECT_EQ(adm.Patient.FirstName, "NIÑA");
    EXPECT_EQ(adm.Patient.MiddleName, "DE LA PAZ");
    EXPECT_EQ(adm.Patient.Sex, "F");
    // 2024 less 1968 is 56, but the birthday on 21 July had not come by 5 March, so the age is 55.
    EXPECT_EQ(adm.Patient.Age, "55");
    EXPECT_EQ(adm.Patient.SSSGSIS, "19-USED-101"); // the number the admission was filed under
    EXPECT_EQ(adm.Patient.Address.HouseStreet, "12 MABINI ST.");
    EXPECT_EQ(adm.Patient.Address.Barangay, "ERMITA");
    EXPECT_EQ(adm.Patient.Address.ZipCode, "1000");
    // The master row holds no province; it is looked up through zip code 1000.
    EXPECT_EQ(adm.Patient.Address.Province, "METRO MANILA");
    EXPECT_EQ(adm.History.AdmittingDiagnosis, "PNEUMONIA; R/O PTB");
    EXPECT_EQ(adm.AttendingDoctor1.code, "D003");
    EXPECT_EQ(adm.AttendingDoctor1.CompleteName, "O'NEIL-PEÑA, RAMON GARCIA");
}

// A missing detail must not make the open fail. It succeeds and the detail reads as empty text or
// the zero date, so callers have to test for those values.
TEST_F(PatientComponentTest, MissingPartsReadAsEmptyTextAndZeroDates) {
    auto& adm = patient.clsAdmission;
    ASSERT_TRUE(adm.OpenAdmission("T9002"));
    EXPECT_EQ(adm.DischargeDate, DateTime::ZeroDate()); // still confined
    EXPECT_EQ(adm.Condition, "");
    EXPECT_EQ(adm.Patient.MiddleName, "");
    EXPECT_EQ(adm.Patient.Address.Barangay, "");
    EXPECT_EQ(adm.Patient.Address.Province, "");  // zip code not on file
    EXPECT_EQ(adm.Patient.SSSGSIS, "19-OWN-102"); // blank filed-under number: the patient's own
    EXPECT_EQ(adm.History.AdmittingDiagnosis, "");
    // The doctor's code is kept as filed although no doctor has it; the name alone stays empty.
    EXPECT_EQ(adm.AttendingDoctor1.code, "NOSUCH");
    EXPECT_EQ(adm.AttendingDoctor1.CompleteName, "");

    // An admission whose patient has no master row and nothing recorded.
    ASSERT_TRUE(adm.OpenAdmission("T9003"));
    // The hospital number comes from the admission row, so it is there even without a master row.
    EXPECT_EQ(adm.HospitalNumber, "T999");
    EXPECT_EQ(adm.AdmissionDate, DateTime::ZeroDate());
    EXPECT_EQ(adm.Patient.LastName, "");
    // Without a birth date and an admission date there is nothing to count from, and the age is
    // empty, not zero.
    EXPECT_EQ(adm.Patient.Age, "");
    // Neither the admission nor a master row supplies a member number, so the fallback ends in
    // empty text.
    EXPECT_EQ(adm.Patient.SSSGSIS, "");
    EXPECT_EQ(adm.AttendingDoctor1.code, "");
}

TEST_F(PatientComponentTest, UnknownNumberIsNotFoundAndForgetsThePreviousRecord) {
    auto& adm = patient.clsAdmission;
    ASSERT_TRUE(adm.OpenAdmission("T9001"));
    // Besides unknown and blank numbers the list has one with quotes, to be taken as plain text,
    // and T9101B, which exists but as an out-patient registration.
    for (std::string id : {"T0000", "", "   ", "T9001' or '1'='1", "T9101B"}) {
        SCOPED_TRACE(id);
        // The failed open in the turn before emptied the record, so it is filled again; otherwise
        // the checks for empty fields would prove nothing.
        ASSERT_TRUE(adm.OpenAdmission("T9001"));
        EXPECT_FALSE(adm.OpenAdmission(id));
        EXPECT_FALSE(adm.Found);
        EXPECT_EQ(adm.IDNumber, "");
        EXPECT_EQ(adm.Patient.LastName, "");
        EXPECT_EQ(adm.AdmissionDate, DateTime::ZeroDate());
    }
    EXPECT_TRUE(adm.OpenAdmission("  T9001 ")); // blanks around the number do not matter
}

// Out-patient registrations fill the same kind of fields as admissions, but the diagnosis and the
// condition stay empty.
TEST_F(PatientComponentTest, OutPatientRegistrationHasNoAdmittingDiagnosisOrCondition) {
    auto& op = patient.clsOutPatient;
    ASSERT_TRUE(op.OpenOutPatient("T9101B"));
    EXPECT_TRUE(op.Found);
    EXPECT_EQ(op.IDNumber, "T9101B");
    EXPECT_EQ(op.HospitalNumber, "T102");
    EXPECT_EQ(op.AdmissionDate, DateTime::FromParts(2024, 3, 12, 8, 0));
    EXPECT_EQ(op.DischargeDate, DateTime::FromParts(2024, 3, 12, 11, 45));
    EXPECT_EQ(op.Patient.LastName, "SY");
    // Born on 15 January 2000 and registered on 12 March 2024, so the birthday of that year has
    // passed and the age is the full 24.
    EXPECT_EQ(op.Patient.Age, "24");
    // The registration has NULL as its member number, which leads to the patient's own number just
    // as a blank one does.
    EXPECT_EQ(op.Patient.SSSGSIS, "19-OWN-102");
    EXPECT_EQ(op.History.AdmittingDiagnosis, "");
    EXPECT_EQ(op.Condition, "");
    EXPECT_EQ(op.AttendingDoctor1.CompleteName, "DELA CRUZ, JUAN MERCADO");
    EXPECT_FALSE(op.OpenOutPatient("T9001")); // an in-patient number is not a registration

    // The two records are kept apart: the admission is still the one opened last.
    ASSERT_TRUE(patient.clsAdmission.OpenAdmission("T9001"));
    // Opening a registration after the admission must leave the admission's fields alone, since a
    // claims window may read both.
    ASSERT_TRUE(op.OpenOutPatient("T9101B"));
    EXPECT_EQ(patient.clsAdmission.IDNumber, "T9001");
}

// The age is given in whole years from the first birthday on, before that in whole months with M,
// and under one month in days with D. From 2023-03-06 to 2024-03-05 a year lacks one day, hence
// 11M. From 2024-01-10 one month is complete on 10 February and the second is not, hence 1M. From
// 2024-02-20 it is 9 days to 29 February and 5 more, hence 14D. The time of day does not count:
// admitted at 23:00 on the day of birth is 0D.
TEST_F(PatientComponentTest, AgeIsYearsOrMonthsOrDaysAtAdmission) {
    struct Case {
        const char* birth;
        const char* admitted;
        const char* age;
    } cases[] = {
        {"1968-07-21", "2024-03-05", "55"},  {"1968-03-05", "2024-03-05", "56"}, // birthday on admission
        {"1968-03-06", "2024-03-05", "55"},  {"2023-03-05", "2024-03-05", "1"},
        {"2023-03-06", "2024-03-05", "11M"}, {"2024-01-10", "2024-03-05", "1M"},
        {"2024-02-20", "2024-03-05", "14D"}, {"2024-03-05", "2024-03-05 23:00", "0D"},
        {"2024-04-01", "2024-03-05", ""}, // born after the admission date: no age
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " " + c.admitted);
        // Both dates are changed in the tables, and the admission is then opened again, because
        // the age is worked out for the record being opened.
        testsupport::Seed(*conn, std::string("UPDATE tbMaster SET BirthDate = '") + c.birth +
                                     "' WHERE HospNum = 'T101'; UPDATE tbPatient SET AdmDate = '" +
                                     c.admitted + "' WHERE IDNum = 'T9001';");
        ASSERT_TRUE(patient.clsAdmission.OpenAdmission("T9001"));
        EXPECT_EQ(patient.clsAdmission.Patient.Age, c.age);
    }
}

// Both records depend on the component's one connection, so closing it stops both. They throw,
// where an unknown number would answer false.
TEST_F(PatientComponentTest, WithoutConnectionOpeningFails) {
    patient.CloseConnection();
    EXPECT_THROW(patient.clsAdmission.OpenAdmission("T9001"), db::Error);
    EXPECT_THROW(patient.clsOutPatient.OpenOutPatient("T9101B"), db::Error);
}

// The comma belongs to the first name, and the blank to the middle name: a part that is missing
// takes its separator with it.
TEST(FullNameTest, LeavesNoStrayCommaOrBlank) {
    EXPECT_EQ(suite::FullName("DELA CRUZ", "JUAN", "MERCADO"), "DELA CRUZ, JUAN MERCADO");
    EXPECT_EQ(suite::FullName("SY", "KEVIN", ""), "SY, KEVIN");
    EXPECT_EQ(suite::FullName("SY", "", ""), "SY");
    EXPECT_EQ(suite::FullName("", "", ""), "");
}

} // namespace
