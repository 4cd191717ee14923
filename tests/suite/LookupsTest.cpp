// The doctor record, the zip-code look-up and the ICD-10 code check.
#include <gtest/gtest.h>

#include "LookupFixture.h"

namespace {

using testsupport::LookupFixture;

using LookupsTest = LookupFixture;

// The name is put together as last name, comma, first and middle name from three columns, and the
// code is given back as it stands on file, not as it was asked for.
TEST_F(LookupsTest, LoadDoctorFindsTheDoctorOnFile) {
    suite::DoctorRecord doctor;
    ASSERT_TRUE(doctor.Connect(cs));
    ASSERT_TRUE(doctor.LoadDoctor("D003"));
    EXPECT_EQ(doctor.DoctorCode, "D003");
    EXPECT_EQ(doctor.DoctorName, "O'NEIL-PEÑA, RAMON GARCIA");
    EXPECT_EQ(doctor.AccreditationNo, "1100-0345678-9");
    EXPECT_EQ(doctor.DoctorTIN, "123-456-789-000");

    ASSERT_TRUE(doctor.LoadDoctor(" d900 ")); // blanks and case do not matter; the code as on file
    EXPECT_EQ(doctor.DoctorCode, "D900");
    // Only the last name is recorded for D900, so no comma may follow it, and the NULL columns
    // read as empty text.
    EXPECT_EQ(doctor.DoctorName, "ROBLES");
    EXPECT_EQ(doctor.AccreditationNo, "");
    EXPECT_EQ(doctor.DoctorTIN, "");
}

TEST_F(LookupsTest, LoadDoctorOfAnUnknownCodeEmptiesTheRecord) {
    suite::DoctorRecord doctor;
    ASSERT_TRUE(doctor.Connect(cs));
    // An unknown code, an empty one, a blank one, and one with quotes in it that has to be
    // compared as plain text: as part of the SQL condition it would match rows.
    for (std::string code : {"D999", "", "  ", "D003' or '1'='1"}) {
        SCOPED_TRACE(code);
        // D003 is loaded anew in each turn, so that the empty fields below show that the failed
        // load cleared them.
        ASSERT_TRUE(doctor.LoadDoctor("D003"));
        EXPECT_FALSE(doctor.LoadDoctor(code));
        EXPECT_EQ(doctor.DoctorCode, "");
        EXPECT_EQ(doctor.DoctorName, "");
        EXPECT_EQ(doctor.AccreditationNo, "");
        EXPECT_EQ(doctor.DoctorTIN, "");
    }
}

// The match is on the whole code once blanks are trimmed: 402 finds nothing although 4027 is on
// file. A zip code without a province is still found, so callers must tell "found, province empty"
// from "not found" by the return value.
TEST_F(LookupsTest, FindZipGivesTheProvince) {
    suite::ZipCodes zip;
    ASSERT_TRUE(zip.Connect(cs));
    struct Case {
        const char* zip;
        bool found;
        const char* province;
    } cases[] = {
        {"4027", true, "LAGUNA"}, {" 1000 ", true, "METRO MANILA"},
        {"6000", true, ""}, // province not recorded
        {"402", false, ""},       {"", false, ""},
        {"9999", false, ""},      {"4'0", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zip);
        ASSERT_TRUE(zip.FindZip("4027")); // something found before: a failed find must not keep it
        EXPECT_EQ(zip.FindZip(c.zip), c.found);
        EXPECT_EQ(zip.Province, c.province);
    }
    // The last case in the table was a failed find, so a good one is made again before the code
    // and the town are checked.
    ASSERT_TRUE(zip.FindZip("4027"));
    EXPECT_EQ(zip.ZipCode, "4027");
    EXPECT_EQ(zip.Town, "BIÑAN");
}

// A missing connection is an error that throws, unlike an unknown code, which answers false.
TEST_F(LookupsTest, LookUpsNeedAConnection) {
    suite::DoctorRecord doctor;
    suite::ZipCodes zip;
    EXPECT_THROW(doctor.LoadDoctor("D001"), db::Error);
    EXPECT_THROW(zip.FindZip("1000"), db::Error);
}

// A given code is checked against the file without asking the person, and the result is left in
// clsICD. A failed check empties clsICD, so the code confirmed before it cannot be read by
// mistake.
TEST_F(LookupsTest, ValidateICDCodeConfirmsACodeOnFile) {
    ui::ScriptedDesktop desk; // no window may open for a code that is given
    suite::IcdSearch icd;
    ASSERT_TRUE(icd.ValidateICDCode("J18.9", "Diagnosis", conn.get()));
    EXPECT_EQ(icd.clsICD.ICDCode, "J18.9");
    EXPECT_EQ(icd.clsICD.Description, "PNEUMONIA, UNSPECIFIED ORGANISM");

    // Lower case and a trailing blank are accepted, but clsICD carries the code as on file.
    ASSERT_TRUE(icd.ValidateICDCode("n18.0 ", "Diagnosis", conn.get()));
    EXPECT_EQ(icd.clsICD.ICDCode, "N18.0");
    EXPECT_EQ(icd.clsICD.Description, "END-STAGE RENAL DISEASE");

    // A code with no description recorded is valid all the same.
    ASSERT_TRUE(icd.ValidateICDCode("Z99.9", "Diagnosis", conn.get()));
    EXPECT_EQ(icd.clsICD.Description, "");

    // J18 is the beginning of J18.9 but no code of its own, so it is refused.
    for (std::string code : {"J18", "X00.0", "J18.9' --"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(icd.ValidateICDCode(code, "Diagnosis", conn.get()));
        EXPECT_EQ(icd.clsICD.ICDCode, "");
        EXPECT_EQ(icd.clsICD.Description, "");
    }
    // Here a null connection gives false instead of an exception.
    EXPECT_FALSE(icd.ValidateICDCode("J18.9", "Diagnosis", nullptr));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LookupsTest, ValidateICDCodeWithoutCodeLetsThePersonSearch) {
    ui::ScriptedDesktop desk;
    suite::IcdSearch icd;
    // The script for the window has to be registered before the call that opens it, because
    // ValidateICDCode returns after the window has closed.
    desk.OnModal<suite::frmICDSearch>("frmICDSearch", [](suite::frmICDSearch& f) {
        f.txtSearch.SetFocus();
        // The word is found inside END-STAGE RENAL DISEASE, so the search is not bound to the
        // start of a description.
        f.Type("renal");
        ASSERT_EQ(f.grdList.Rows(), 2); // header and the one code whose description has the word
        EXPECT_EQ(f.grdList.TextMatrix(1, 0), "N18.0");
        // Enter takes the row found, and that fills clsICD just as a confirmed code does.
        f.Type("\r");
    });
    ASSERT_TRUE(icd.ValidateICDCode("", "Diagnosis", conn.get()));
    EXPECT_EQ(icd.clsICD.ICDCode, "N18.0");
    EXPECT_EQ(icd.clsICD.Description, "END-STAGE RENAL DISEASE");

    desk.OnModal<suite::frmICDSearch>("frmICDSearch", [](suite::frmICDSearch& f) {
        EXPECT_EQ(f.txtSearch.Text(), ""); // a new search each time
        f.Type("\x1b");
    });
    // A code of blanks counts as no code and opens the search too. Escape then gives false and
    // empties the result of the search before.
    EXPECT_FALSE(icd.ValidateICDCode("  ", "Diagnosis", conn.get()));
    EXPECT_EQ(icd.clsICD.ICDCode, "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
