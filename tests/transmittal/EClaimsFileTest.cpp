// The eClaims file against the insurer's rules: an awkward transmittal (Ñ and apostrophes, suffixes, a
// death, a transfer, two doctors, first and second case rates, an out-patient hemodialysis claim with its
// sessions and RVS case rate, a Z-benefit claim) written and valid against the insurer's definition 1.9; each
// value rule the file once broke; two transmittals of one number and day; and the road from the main window
// to the list of problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "EClaimsValidation.h"
#include "accounts/frmDeferredClaims.h"
#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "claims/EClaimsForms.h"
#include "print/frmView.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "platform/db/Quote.h"
#include "support/QueryPlan.h"
#include "support/ServerProgram.h"
#include "support/MainWindowRoads.h"
#include "support/WindowFixture.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmForTransmittal.h"
#include "transmittal/EClaimsDocument.h"
#include "transmittal/frmEClaimsProblems.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmXML.h"

namespace {

namespace fs = std::filesystem;
using eclaimstest::Attr;
using eclaimstest::Child;
using eclaimstest::Count;
using eclaimstest::Validate;
using transmittal::frmXML;

// The number, the day and a series letter together name a transmittal: Build passes these two with
// "T" unless a test says otherwise. In the file the two are joined into one value, the day as
// yymmdd before the number, so this pair gives 240308T2024-0099, the text the expected file names
// and pHospitalTransmittalNo are built on.
constexpr const char* kNumber = "T2024-0099";
// Written month first, as the window's TransDate and BuildClaimsXML take it. The seeded rows carry
// 10:15 on that day, so the tests also depend on a transmittal being found by its day and not by
// its exact moment.
constexpr const char* kDay = "03/08/2024";

// The awkward transmittal T2024-0099 of 03/08/2024, member type SSS.
void SeedAwkwardTransmittal(db::Connection& c) {
    // The four claims differ on purpose, and later tests lean on the differences. 24100001 and the
    // last two are filed under the patient's own number, with no row in the member file. 24100002
    // is a wife whose member is another person with his own row. P24100003 has no row in
    // tbMedDoctors and takes its visit's doctor. 24100004 carries a Z-benefit code and no case
    // rate. An amount changed here has to be followed through the expected totals of nearly every
    // test below.
    testsupport::Seed(c, R"SQL(
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex,
                                   CivilStatus, Address, ZipCode, ContactNum) VALUES
    ('900001', 'PEÑA', 'JOSE JR', 'DE LOS SANTOS', '1950-02-03 00:00:00', '01-234567890-1', 'M', 'M', '', '1000', '0917-000-0001'),
    ('900002', 'O''BRIEN', 'MARIA', 'LUZ', '1970-04-05 00:00:00', '02-345678901-2', 'F', 'M', '', '1000', ''),
    ('900003', 'SANTOS III', 'PEDRO', 'CRUZ', '1980-06-07 00:00:00', '03-456789012-3', 'M', 'S', '', '1008', ''),
    ('900004', 'DIMAANO', 'ANA', 'REYES', '1990-08-09 00:00:00', '04-567890123-4', 'F', 'S', '', '1008', '');
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('02-999888777-6', '1', 'O''BRIEN', 'JOHN PAUL SR', 'REYES', '12 MABINI ST.', 'ERMITA', '1000', 'METRO MANILA',
     '20-123456789-0', '1968-07-21 00:00:00', 'M', '', 'CLERK');
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, MemberNumber, MemberType, TrackingNumber, TransmittalNum,
                          TransDate, TagTransmittal, TransBatch, BatchType, LastName, FirstName, MiddleName, Street,
                          Barangay, Province, ZipCode, Sex, Relationship, AdmDiagnosis) VALUES
    ('24100001', '900001', '2024-03-01 08:00:00', '2024-03-05 16:30:00', '01-234567890-1', '1', '1234567812345678',
     'T2024-0099', '2024-03-08 10:15:00', 1, 1, 'O', 'PEÑA', 'JOSE JR', 'DE LOS SANTOS', '7 DAANG HARI', 'ERMITA',
     'METRO MANILA', '1000', 'M', '', 'PNEUMONIA'),
    ('24100002', '900002', '2024-03-02 09:00:00', '2024-03-06 11:00:00', '02-999888777-6', '1', '', 'T2024-0099',
     '2024-03-08 10:15:00', 1, 1, 'O', 'O''BRIEN', 'MARIA', 'LUZ', '12 MABINI ST.', 'ERMITA', 'METRO MANILA', '1000',
     'F', 'S', 'ACUTE GASTROENTERITIS'),
    ('P24100003', '900003', '2024-03-04 07:00:00', '2024-03-04 11:00:00', '03-456789012-3', '1', '', 'T2024-0099',
     '2024-03-08 10:15:00', 1, 1, 'O', 'SANTOS III', 'PEDRO', 'CRUZ', '3 LEGARDA ST.', 'SAMPALOC', 'METRO MANILA',
     '1008', 'M', '', 'END STAGE RENAL DISEASE'),
    ('24100004', '900004', '2024-03-03 10:00:00', '2024-03-07 10:00:00', '04-567890123-4', '1', '', 'T2024-0099',
     '2024-03-08 10:15:00', 1, 1, 'O', 'DIMAANO', 'ANA', 'REYES', '5 TAYUMAN ST.', 'TONDO', 'METRO MANILA', '1012',
     'F', '', 'ACUTE LYMPHOBLASTIC LEUKEMIA');
INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, DoctorID) VALUES
    ('24100001', '900001', '2024-03-01 08:00:00', '2024-03-05 16:30:00', 'D001'),
    ('24100002', '900002', '2024-03-02 09:00:00', '2024-03-06 11:00:00', 'D001'),
    ('24100004', '900004', '2024-03-03 10:00:00', '2024-03-07 10:00:00', 'D001');
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, DoctorID) VALUES
    ('P24100003', '900003', '2024-03-04 07:00:00', '2024-03-04 11:00:00', 'ER-24-0311', 1, 'D003');
INSERT INTO patient_data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('24100001', 'PNEUMONIA', 'PNEUMONIA, MODERATE RISK; APPENDICITIS'),
    ('24100002', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('P24100003', 'END STAGE RENAL DISEASE', 'END STAGE RENAL DISEASE'),
    ('24100004', 'ACUTE LYMPHOBLASTIC LEUKEMIA', 'ACUTE LYMPHOBLASTIC LEUKEMIA');
INSERT INTO patient_data.tbMasterDeathCertificate (Hospnum, DeathTime) VALUES ('900001', '2024-03-05 16:10:00');
INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode)
VALUES
    ('24100001', '1', '', '', '', '', 'PNEUMONIA, MODERATE RISK', 'J18.9'),
    ('24100001', '2', '44950', 'APPENDECTOMY', '2024-03-02 00:00:00', 'N', 'APPENDICITIS', ''),
    ('24100002', '1', '', '', '', '', 'ACUTE GASTROENTERITIS', 'A09'),
    ('P24100003', '1', '90935', 'HEMODIALYSIS', '2024-03-04 00:00:00', 'N', 'END STAGE RENAL DISEASE', 'N18.6'),
    ('24100004', '1', '', '', '', '', 'ACUTE LYMPHOBLASTIC LEUKEMIA', 'C91.0');
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, PackageID, FirstICDRVS,
                         SecondICDRVS, FirstICDRVSAmount, SecondICDRVSAmount, ActualRoomBoard, ActualDrug, ActualOthers,
                         ActualOR, DrugsOutside, LabOutside) VALUES
    ('24100001', 'CLERK', '900001', 6000, 4000, 2000, 15060, '101', 'J18.9', '44950', 15000, 12000, 6000, 5500.50,
     2000, 16000, 0, 0),
    ('24100002', 'CLERK', '900002', 2000, 1500, 700, 0, '102', 'A09', '1', 6000, 0, 2000, 1500, 700, 0, 0, 0),
    ('P24100003', 'CLERK', '900003', 0, 1850, 750, 0, '106', '90935', '', 2600, 0, 0, 1850, 750, 0, 0, 0),
    ('24100004', 'CLERK', '900004', 50000, 30000, 20000, 0, '1', '', '', 0, 0, 50000, 30000, 20000, 0, 0, 0);
INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, DatePerformed) VALUES
    ('24100001', 'D001', 'P', 4500, 4500, 0, '2024-03-05 00:00:00'),
    ('24100001', 'D003', 'S', 9000, 3720, 4780, '2024-03-02 00:00:00'),
    ('24100002', 'D003', 'P', 1800, 1800, NULL, '2024-03-06 00:00:00');
INSERT INTO tbMedSOADiscount (IDNum, LineType, Description, Amount) VALUES
    ('24100001', '1', 'SENIOR CITIZEN DISCOUNT', 1200);
INSERT INTO tbMedConfinementInfo (idnum, isPatientReferred, PatientDisposition, AccomodationType, NewbornCarePackge,
                                  TBDotsPackge, isHemoProcedure, HemoProcedureDates, ReferralReason,
                                  ReferralIHCPAccreCode, ZBPCode, ZBPPreAuthDate) VALUES
    ('24100001', 0, 'E', 'P', 'ABC', '', 0, '', '', NULL, '', NULL),
    ('24100002', 0, 'T', 'N', 'ABC', '', 0, '', 'FOR DIALYSIS NOT AVAILABLE HERE', 'H93004567', '', NULL),
    ('P24100003', 0, 'I', 'N', 'ABC', '', 1, '03/01/2024, 03/04/2024;03/06/2024', '', NULL, '', NULL),
    ('24100004', 0, 'R', 'N', 'ABC', '', 0, '', '', NULL, 'Z0011', '2024-02-20 00:00:00');
)SQL");
}

// Gives each test the seeded transmittal and a folder of its own. A test may call Build, which
// goes straight to the document, or drive the windows, which write their file into that folder;
// the connection and the desk that answers message boxes and modal windows come from the base
// fixture.
class EClaimsFileFixture : public testsupport::WindowFixture<frmXML> {
protected:
    void SetUp() override {
        // The base goes first: the seeding at the end of this method needs the connection, which
        // this class does not make itself.
        testsupport::WindowFixture<frmXML>::SetUp();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterized test's name holds a slash before its parameter's name. Left in, it would
        // make a nested path out of what is meant to be one folder name.
        std::replace(name.begin(), name.end(), '/', '-');
        // The process number and the test's name keep runs side by side from writing into, or
        // deleting, each other's folder. Tests that expect the folder to be empty, or to hold one
        // given file, rely on that.
        folder = fs::temp_directory_path() / ("eclaimsfile-" + std::to_string(::getpid()) + "-" + name);
        fs::create_directories(folder);
        // The eClaims window writes its XML file under the program folder, so pointing that folder
        // here makes the file land where the tests look for it. The setting is static and outlives
        // the fixture, which is why TearDown puts it back to empty.
        print::frmView::SetProgramFolder(folder.string());
        SeedAwkwardTransmittal(*conn);
    }
    void TearDown() override {
        // The static setting is cleared before the folder goes, so that nothing is left pointing
        // at a deleted path, and the base is torn down last, the reverse of SetUp.
        print::frmView::SetProgramFolder("");
        fs::remove_all(folder);
        testsupport::WindowFixture<frmXML>::TearDown();
    }
    // Builds the document without a window. Faults do not stop it: they are gathered in
    // `problems`, and the text can still be read, which some tests use to look at a value of a
    // refused file. A number and day with no claim at all is different and throws EClaimsRefused.
    transmittal::EClaimsDocument Build(const std::string& number = kNumber, const std::string& day = kDay,
                                       const std::string& series = "T") {
        return transmittal::BuildClaimsXML(*conn, {number, day, series}, "https://files.example/soa.enc");
    }
    // The problems as "claim|field|problem".
    static std::vector<std::string> Problems(const transmittal::EClaimsDocument& d) {
        // The order of the problems is kept, so a comparison with an expected list also checks the
        // order. A fault of the hospital or of the whole transmittal has no claim and starts with
        // the bar, as in "|eCLAIMS pHospitalCode|...".
        std::vector<std::string> out;
        for (const auto& p : d.problems)
            out.push_back(p.claim + "|" + p.field + "|" + p.problem);
        return out;
    }
    // The claim of an admission number in a parsed document.
    static xmlNodePtr ClaimOf(xmlDocPtr doc, const std::string& id) {
        xmlNodePtr tr = Child(xmlDocGetRootElement(doc), "eTRANSMITTAL");
        // Child gives null once the index is past the last CLAIM, which ends the loop. The node
        // returned still belongs to the document, so it must not be used after xmlFreeDoc; an
        // admission number that is not in the file gives null.
        for (int i = 0; Child(tr, "CLAIM", i); ++i)
            if (Attr(Child(tr, "CLAIM", i), "pClaimNumber") == id) return Child(tr, "CLAIM", i);
        return nullptr;
    }
    // The road to the eClaims window: the main window's "Transmittal Report" on the transmittal's day and member
    // type (SSS), its "Generate &XML"; `inXml` is what the clerk does there.
    void FromTheMainWindow(const std::function<void(frmXML&)>& inXml) {
        // The signed-in state, the registered windows and the clerk's rights have to be in place
        // before the main window loads and its menu is used; the check further down that the menu
        // item is enabled would otherwise fail before the road begins.
        app::Shared().UserValidated = true;
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting(); // the signed-in clerk's rights, as start-up reads them
        auto& main = ui::Forms::Get<shell::frmMedicare>();
        main.Load();
        // A modal window runs inside the click that opens it, so what is to be done in it must be
        // handed to the desk beforehand. The inner window's handler is registered before the outer
        // one's, and before the menu click that starts it all.
        desk.OnModal<frmXML>("frmXML", [inXml](frmXML& x) {
            inXml(x);
            // Clicked after the test's own steps, so `inXml` need not end the window itself and
            // can read its grids and fields as long as it runs.
            x.Command1.UserClick();
        });
        // Runs while the report window is open. The type and the day are set before "Generate XML"
        // is clicked, because they decide which transmittal the eClaims window is handed; the
        // click returns only when that window is done with.
        desk.OnModal<transmittal::frmTransmittalReport>("frmTransmittalReport",
                                                        [this](transmittal::frmTransmittalReport& report) {
            report.cmbType.ListIndex(0);
            report.dpTransDate.Value(rt::DateTime::FromParts(2024, 3, 8));
            EXPECT_TRUE(report.cmdGenerateXML.UserClick());
            // The question comes up during Unload, so the answer has to be waiting before Unload
            // is called.
            desk.ExpectMsgBox("Are sure to close Transmittal Report windows?", ui::vbYes, "MESSAGE");
            report.Unload();
        });
        // A failed assertion here leaves only this helper, not the test that called it. A caller
        // therefore sees its own variables unchanged, which is why the tests start them at values
        // that make their later checks fail.
        ASSERT_TRUE(main.mnuTransmittalReport.Enabled());
        EXPECT_TRUE(main.mnuTransmittalReport.UserClick());
    }
    // The test's own folder, made in SetUp and removed with all it holds in TearDown; during the
    // test it is also the program folder.
    fs::path folder;
};

// The file on the embedded demo and on a database server holding it.
class EClaimsFile : public testsupport::OnBothBackends<EClaimsFileFixture> {};

TEST_P(EClaimsFile, TheAwkwardTransmittalIsWrittenAndValid) {
    auto d = Build();
    // Stops the test at the first sign of a refusal and prints every problem, since the attribute
    // checks below would only add noise to a file that has faults.
    ASSERT_TRUE(d.Clean()) << ::testing::PrintToString(Problems(d));
    EXPECT_EQ(d.claims, 4);
    xmlDocPtr doc = nullptr;
    // Validate returns an empty text for a valid file and hands the parsed tree over through the
    // second argument. The tree is then this test's to free, which the last line does after the
    // four blocks have read from it.
    ASSERT_EQ(Validate(d.xml->Text(), &doc), "");

    {
        SCOPED_TRACE("a death, two doctors, first and second case rates, a suffix, a discount");
        xmlNodePtr claim = ClaimOf(doc, "24100001");
        ASSERT_NE(claim, nullptr);
        // The sixteen digits stored without dashes, 1234567812345678, are written in four groups
        // of four.
        EXPECT_EQ(Attr(claim, "pTrackingNumber"), "1234-5678-1234-5678");
        xmlNodePtr cf1 = Child(claim, "CF1");
        // The dashes of 01-234567890-1 are dropped, which leaves the twelve digits.
        EXPECT_EQ(Attr(cf1, "pMemberPIN"), "012345678901");
        EXPECT_EQ(Attr(cf1, "pMemberLastName"), "PEÑA");
        // The record keeps "JOSE JR" in the first name. The suffix is split off into an attribute
        // of its own, for the member and for the patient alike, since here they are the same
        // person.
        EXPECT_EQ(Attr(cf1, "pMemberFirstName"), "JOSE");
        EXPECT_EQ(Attr(cf1, "pMemberSuffix"), "JR");
        EXPECT_EQ(Attr(cf1, "pPatientFirstName"), "JOSE");
        EXPECT_EQ(Attr(cf1, "pPatientSuffix"), "JR");
        EXPECT_EQ(Attr(cf1, "pMemberShipType"), "S");
        xmlNodePtr cf2 = Child(claim, "CF2");
        EXPECT_EQ(Attr(cf2, "pDisposition"), "E");
        // Both come from the one DeathTime of the death certificate, 2024-03-05 16:10: the day as
        // MM-DD-YYYY and the time on a twelve-hour clock, 04:10:00PM. It lies between the
        // admission and the discharge at 16:30, as the date rules demand.
        EXPECT_EQ(Attr(cf2, "pExpiredDate"), "03-05-2024");
        EXPECT_EQ(Attr(cf2, "pExpiredTime"), "04:10:00PM");
        EXPECT_EQ(Attr(cf2, "pAccommodationType"), "P");
        xmlNodePtr discharge = Child(Child(cf2, "DIAGNOSIS"), "DISCHARGE");
        EXPECT_EQ(Attr(Child(discharge, "ICDCODE"), "pICDCode"), "J18.9");
        // The one stored list gives both kinds of code: the first row has only an ICD code, the
        // second only an RVS code, and both end up in the same DISCHARGE element.
        EXPECT_EQ(Attr(Child(discharge, "RVSCODES"), "pRVSCode"), "44950");
        // The second discharge diagnosis has no codes of its own, which the insurer refuses: not written.
        EXPECT_EQ(Child(Child(cf2, "DIAGNOSIS"), "DISCHARGE", 1), nullptr);
        EXPECT_EQ(Count(cf2, "PROFESSIONALS"), 2);
        xmlNodePtr surgeon = Child(cf2, "PROFESSIONALS", 1);
        // The insurer's letters: the apostrophe left out, the hyphen a blank.
        EXPECT_EQ(Attr(surgeon, "pDoctorLastName"), "ONEIL PEÑA");
        EXPECT_EQ(Attr(surgeon, "pWithCoPay"), "Y");
        // 9000.00 less the 3720.00 benefit and the 500.00 he took off.
        EXPECT_EQ(Attr(surgeon, "pDoctorCoPay"), "4780.00");
        xmlNodePtr consumption = Child(cf2, "CONSUMPTION");
        // The bill is not covered, as 1240.50 is left to pay to the hospital and 4780.00 to the
        // surgeon, so CONSUMPTION is written with HCIFEES and PROFFEES and not with the single
        // BENEFITS element of a covered claim.
        EXPECT_EQ(Attr(consumption, "pEnoughBenefits"), "N");
        xmlNodePtr hci = Child(consumption, "HCIFEES");
        // The four actual charges added up: 6000.00 room and board, 5500.50 drugs, 2000.00 others
        // and 16000.00 operating room make 29500.50.
        EXPECT_EQ(Attr(hci, "pTotalActualCharges"), "29500.50");
        EXPECT_EQ(Attr(hci, "pDiscount"), "1200.00");
        // The insurer's shares of the same four: 6000.00 + 4000.00 + 2000.00 + 15060.00 =
        // 27060.00.
        EXPECT_EQ(Attr(hci, "pPhilhealthBenefit"), "27060.00");
        // What is left for the patient: 29500.50 less the 1200.00 discount of the statement and
        // the 27060.00 benefit is 1240.50.
        EXPECT_EQ(Attr(hci, "pTotalAmount"), "1240.50");
        EXPECT_EQ(Attr(hci, "pMemberPatient"), "Y");
        xmlNodePtr pf = Child(consumption, "PROFFEES");
        // Both doctors together: fees of 4500.00 + 9000.00 = 13500.00 and benefits of 4500.00 +
        // 3720.00 = 8220.00. With the 500.00 discount taken off, 4780.00 remains, all of it the
        // surgeon's.
        EXPECT_EQ(Attr(pf, "pTotalActualCharges"), "13500.00");
        EXPECT_EQ(Attr(pf, "pDiscount"), "500.00"); // the surgeon's, as stored
        EXPECT_EQ(Attr(pf, "pPhilhealthBenefit"), "8220.00");
        EXPECT_EQ(Attr(pf, "pTotalAmount"), "4780.00");
        xmlNodePtr rates = Child(claim, "ALLCASERATE");
        ASSERT_EQ(Count(rates, "CASERATE"), 2);
        // A case rate is given by its ICD code or by its RVS code, never by both here: the first
        // has J18.9 and an empty RVS code, the second 44950 and an empty ICD code.
        EXPECT_EQ(Attr(Child(rates, "CASERATE"), "pCaseRateCode"), "101");
        EXPECT_EQ(Attr(Child(rates, "CASERATE"), "pICDCode"), "J18.9");
        EXPECT_EQ(Attr(Child(rates, "CASERATE"), "pRVSCode"), "");
        EXPECT_EQ(Attr(Child(rates, "CASERATE"), "pCaseRateAmount"), "15000.00");
        EXPECT_EQ(Attr(Child(rates, "CASERATE", 1), "pCaseRateCode"), "103");
        EXPECT_EQ(Attr(Child(rates, "CASERATE", 1), "pICDCode"), "");
        EXPECT_EQ(Attr(Child(rates, "CASERATE", 1), "pRVSCode"), "44950");
        EXPECT_EQ(Attr(Child(rates, "CASERATE", 1), "pCaseRateAmount"), "24000.00"); // the table's, not the 12000 kept
    }
    {
        SCOPED_TRACE("a spouse with an apostrophe, a transfer, the member's suffix in his first name");
        xmlNodePtr claim = ClaimOf(doc, "24100002");
        xmlNodePtr cf1 = Child(claim, "CF1");
        EXPECT_EQ(Attr(cf1, "pPatientIs"), "S");
        // This member is found by the number on the claim, and his name, birth date and address
        // come from the member file. The patient's own number is a different one, taken from her
        // hospital record.
        EXPECT_EQ(Attr(cf1, "pMemberPIN"), "029998887776");
        EXPECT_EQ(Attr(cf1, "pMemberFirstName"), "JOHN PAUL");
        EXPECT_EQ(Attr(cf1, "pMemberSuffix"), "SR");
        EXPECT_EQ(Attr(cf1, "pPatientPIN"), "023456789012");
        // A person's name loses its apostrophe, while the employer's name below keeps it in D'ORO:
        // the letter rule for names is not applied to every text of the file.
        EXPECT_EQ(Attr(cf1, "pPatientLastName"), "OBRIEN");
        EXPECT_EQ(Attr(cf1, "pPatientSuffix"), "");
        EXPECT_EQ(Attr(cf1, "pPEN"), "201234567890");
        EXPECT_EQ(Attr(cf1, "pEmployerName"), "D'ORO TRADING CORPORATION");
        xmlNodePtr cf2 = Child(claim, "CF2");
        EXPECT_EQ(Attr(cf2, "pDisposition"), "T");
        EXPECT_EQ(Attr(cf2, "pReferralIHCPAccreCode"), "H93004567");
        EXPECT_EQ(Attr(cf2, "pReferralReasons"), "FOR DIALYSIS NOT AVAILABLE HERE");
        // Nothing is left to pay: the hospital's 2000.00 + 1500.00 + 700.00 = 4200.00 and the
        // doctor's 1800.00 are both met in full. The three totals of BENEFITS are these two and
        // their sum, 6000.00, which is also the whole case rate of A09.
        EXPECT_EQ(Attr(Child(cf2, "CONSUMPTION"), "pEnoughBenefits"), "Y");
        xmlNodePtr benefits = Child(Child(cf2, "CONSUMPTION"), "BENEFITS");
        EXPECT_EQ(Attr(benefits, "pTotalHCIFees"), "4200.00");
        EXPECT_EQ(Attr(benefits, "pTotalProfFees"), "1800.00");
        EXPECT_EQ(Attr(benefits, "pGrandTotal"), "6000.00");
        // The second case rate stored as "1" is none.
        EXPECT_EQ(Count(Child(claim, "ALLCASERATE"), "CASERATE"), 1);
    }
    {
        SCOPED_TRACE("an out-patient hemodialysis claim: its sessions, its RVS case rate, its visit's doctor");
        xmlNodePtr claim = ClaimOf(doc, "P24100003");
        EXPECT_EQ(Attr(claim, "pPatientType"), "O");
        EXPECT_EQ(Attr(claim, "pIsEmergency"), "Y"); // came through the emergency room
        EXPECT_EQ(Attr(Child(claim, "CF1"), "pPatientLastName"), "SANTOS");
        EXPECT_EQ(Attr(Child(claim, "CF1"), "pPatientSuffix"), "III");
        xmlNodePtr hemo = Child(Child(Child(Child(claim, "CF2"), "SPECIAL"), "PROCEDURES"), "HEMODIALYSIS");
        // The stored text is "03/01/2024, 03/04/2024;03/06/2024": commas and semicolons both part
        // the dates, and blanks around them do not count. Each becomes a SESSIONS element in the
        // order typed.
        ASSERT_EQ(Count(hemo, "SESSIONS"), 3);
        EXPECT_EQ(Attr(Child(hemo, "SESSIONS"), "pSessionDate"), "03-01-2024");
        EXPECT_EQ(Attr(Child(hemo, "SESSIONS", 2), "pSessionDate"), "03-06-2024");
        // The claim has no row in tbMedDoctors, so the doctor of the out-patient visit, D003, is
        // written in place of a list of its own.
        EXPECT_EQ(Attr(Child(Child(claim, "CF2"), "PROFESSIONALS"), "pDoctorAccreCode"), "1100-0345678-9");
        xmlNodePtr rate = Child(Child(claim, "ALLCASERATE"), "CASERATE");
        EXPECT_EQ(Attr(rate, "pCaseRateCode"), "106");
        EXPECT_EQ(Attr(rate, "pICDCode"), "");
        EXPECT_EQ(Attr(rate, "pRVSCode"), "90935");
        // The amount equals the benefit claimed, 1850.00 for drugs and 750.00 for others, so the
        // claim stands exactly at its limit; tests that raise either by a little expect a refusal.
        EXPECT_EQ(Attr(rate, "pCaseRateAmount"), "2600.00");
    }
    {
        SCOPED_TRACE("a Z-benefit claim");
        xmlNodePtr claim = ClaimOf(doc, "24100004");
        EXPECT_EQ(Attr(claim, "pPhilhealthClaimType"), "Z-BENEFIT");
        // A Z-benefit claim carries a ZBENEFIT element in place of the case rates. That is why
        // this claim may have no ICD or RVS case rate at all, when the same gap in another claim
        // is refused.
        EXPECT_EQ(Child(claim, "ALLCASERATE"), nullptr);
        EXPECT_EQ(Attr(Child(claim, "ZBENEFIT"), "pZBenefitCode"), "Z0011");
        EXPECT_EQ(Attr(Child(claim, "ZBENEFIT"), "pPreAuthDate"), "02-20-2024");
    }
    xmlFreeDoc(doc);
}

// One row of the table below: a change made on top of the valid transmittal, and the complete list
// of problems it must give. Since the starting point is clean, whatever is reported comes from
// `seed`.
struct Fault {
    const char* name;
    const char* seed;
    std::vector<std::string> problems; // "claim|field|problem"
    // Last and with a default, so that the rows can leave it out. It matters where a hospital's
    // own rules change the words: the same excess benefit is sent to the out-patient window for
    // DEMO and to the ER-patient window for GEBA.
    const char* client = "DEMO";       // the hospital whose rules the file is checked by
};

// Runs every fault on both databases; Case() gives the test its row of the table.
class EClaimsFault : public testsupport::CasesOnBothBackends<EClaimsFileFixture, Fault> {};

// How each refusal ends: the window and what the clerk does there.
const std::string kTypeInEntry =
    ": open the claim in \"Medicare Data Entry\", type it and Save, then generate the file again";
// The computation windows, as their captions read.
const std::string kInPatient = "Automatic Computation (In-Patient)";
const std::string kOutPatient = "Automatic Computation (Out-Patient)";
const std::string kERPatient = "Automatic Computation (ER-Patient)";
// These endings start with a colon because they are glued straight onto the words that name the
// fault. The window is a parameter, as each kind of patient is computed in a window of its own and
// the clerk must be sent to the right one.
std::string ChooseCaseRate(const std::string& window) {
    return ": open the claim in \"" + window + "\", choose its case rate (\"Case Rate\", \"Search\") and Save, then "
           "generate the file again";
}
// Made from kInPatient, so it has to stay below it: constants of one source file are initialized
// from top to bottom, and moved above it this would read a string not yet built.
const std::string kChooseCaseRate = ChooseCaseRate(kInPatient);
// A value the file cannot take as typed: where the clerk corrects it.
std::string CorrectInEntry(const std::string& box) {
    // `box` brings its own quotation marks and, where needed, the page, since one phrase may name
    // several boxes, as "the member's address (\"Street\", \"Barangay\")" does. An empty value
    // uses kTypeInEntry instead, which says "type it" and not "correct".
    return ": open the claim in \"Medicare Data Entry\", correct " + box + " and Save, then generate the file again";
}
// Used with all three computation windows, chosen by how the patient came in and by the hospital's
// rules.
std::string LowerShares(const std::string& window) {
    return ": open the claim in \"" + window + "\", lower the doctors' shares (\"1st Case\", \"2nd Case\" in "
           "\"Doctor's Professional Fee\") or the hospital's share to what the case rates come to and Save, then "
           "generate the file again";
}
// The in-patient wording, ready made because most of the cases about excess benefits are
// admissions.
const std::string kLowerShares = LowerShares(kInPatient);
// What the hospital's records hold and this program does not change: where the clerk has them mended.
const std::string kPatientRecord =
    ": the file takes it from the hospital's patient record, which admitting keeps and this program does not "
    "change (\"Medicare Data Entry\" only shows it, in \"Patient Information\"): have admitting correct the "
    "record, then generate the file again";
// Expected only where both moments come from the hospital's admission record. Where the discharge,
// or the whole visit, is the claim's own, the clerk can mend it in the entry window, and those
// cases spell out a different ending.
const std::string kAdmissionRecord =
    ": the file takes it from the hospital's admission record, which admitting keeps and this program does not "
    "change (\"Medicare Data Entry\" only shows it, as \"Date Admitted\" and \"Date Discharged\"): have "
    "admitting correct the record, then generate the file again";
// `verb` is "type" for a number that is missing and "correct" for one of the wrong form. A
// doctor's fault is reported once for each claim he is on, so one bad number may give several
// lines with this same ending.
std::string DoctorsAccreditation(const std::string& doctor, const std::string& verb) {
    return ": open \"Doctor's Philhealth Accreditation Build File\" (\"Build File PHIC Accreditation of Doctor\" in "
           "the main window's \"Options\"), choose doctor " + doctor + ", " + verb + " the \"Accreditation No.\" and "
           "Save, then generate the file again";
}
// A name differs from an accreditation number in that no window changes it, so the clerk is sent
// to a person and not to a screen.
std::string DoctorsName(const std::string& doctor) {
    return ": the doctors' file keeps the doctors' names, and no window of this program changes them (\"Doctor's "
           "Philhealth Accreditation Build File\" says whom to ask): have the hospital's IT person correct doctor " +
           doctor + "'s name there, then generate the file again";
}
// As with the doctors, the verb follows the fault: "type" for an empty number, "correct" for the
// one of 14 characters where 12 are allowed.
std::string HospitalInfo(const std::string& verb) {
    return ": open \"Hospital Info\" (\"Hospital Information\" in the main window's \"Options\", for a user given "
           "that right, as the supervisor), " + verb +
           " the hospital's \"Accreditation #\" and Save, then generate the file again";
}
const std::string kEClaimsSettings =
    ": the hospital's eClaims settings are kept by the hospital's IT person, and no window of this program "
    "changes them: have them set, then generate the file again";

// Every value the file carries has a place where the clerk mends it, named in its refusals.
TEST(EClaimsPlaces, EveryValueOfTheFileHasAPlaceToMendIt) {
    // The function returns the pairs that have no place, so the failure message names each one. A
    // value added to the file without telling where it is mended makes this test fail, even if no
    // case above happens to break that value. It needs no database and so is a plain TEST.
    EXPECT_EQ(transmittal::EClaimsValuesWithoutAPlace(), (std::vector<std::pair<std::string, std::string>>{}));
}

// Each value the insurer would refuse is named with its claim and field, all at once, and nothing else is.
TEST_P(EClaimsFault, IsListedWithItsClaimAndField) {
    // The client is shared state that Build reads to choose the rules, so it is set before the
    // build, and for the DEMO rows too.
    app::Shared().ClientName = Case().client;
    testsupport::Seed(*conn, Case().seed);
    auto d = Build();
    // The lists are compared whole: a missing problem, an extra one, another order or a changed
    // word all fail. So a seed that touches a doctor of two claims has to list both, and a change
    // with side effects has to list those as well.
    EXPECT_EQ(Problems(d), Case().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EClaimsFault,
    ::testing::Combine(dbtest::Backends(), ::testing::Values(
        Fault{"DeathWithoutItsTime", "DELETE FROM patient_data.tbMasterDeathCertificate",
              {"24100001|CF2 pExpiredDate|The \"Date of Death\" \"Date\" is empty; it is required when the patient "
               "died (disposition E)" + kTypeInEntry,
               "24100001|CF2 pExpiredTime|The \"Date of Death\" \"Time\" is empty; it is required when the patient "
               "died (disposition E)" + kTypeInEntry}},
        Fault{"TransferWithoutTheFacility",
              "UPDATE tbMedConfinementInfo SET ReferralIHCPAccreCode = '' WHERE idnum = '24100002'",
              {"24100002|CF2 pReferralIHCPAccreCode|The referral HCI's \"Accreditation Code\" is empty; it is required "
               "for a transferred patient (disposition T)" + kTypeInEntry}},
        Fault{"NoDisposition", "UPDATE tbMedConfinementInfo SET PatientDisposition = '' WHERE idnum = '24100004'",
              {"24100004|CF2 pDisposition|The \"Patient Disposition\" is not saved with the claim, or is none the insurer takes: open the claim in \"Medicare Data Entry\", check it and Save, then generate the file again"}},
        Fault{"UnknownRelationship", "UPDATE tbMedPatient SET Relationship = 'GUARDIAN' WHERE IDNum = '24100002'",
              {"24100002|CF1 pPatientIs|The patient's relationship to the member is not saved with the claim, or is none the insurer takes: open the claim in \"Medicare Data Entry\", check it and Save, then generate the file again"}},
        Fault{"NoMemberType", "UPDATE tbMedPatient SET MemberType = NULL WHERE IDNum = '24100004'",
              {"24100004|CF1 pMemberShipType|The member type is not saved with the claim, or is none the insurer takes: open the claim in \"Medicare Data Entry\", check it and Save, then generate the file again"}},
        Fault{"NoAccommodation", "UPDATE tbMedConfinementInfo SET AccomodationType = NULL WHERE idnum = '24100002'",
              {"24100002|CF2 pAccommodationType|The \"Type of Accomodation\" is not saved with the claim, or is none the insurer takes: open the claim in \"Medicare Data Entry\", check it and Save, then generate the file again"}},
        // A value the clerk types in the entry window is named by its box there.
        Fault{"DependantWithoutHerOwnNumber",
              "UPDATE patient_data.tbMaster SET Own_PHICMemberNumber = '' WHERE HospNum = '900002'",
              {"24100002|CF1 pPatientPIN|The \"Patient PIN\" is empty: open the claim in \"Medicare Data Entry\", type it and Save, then generate the file again"}},
        Fault{"TrackingNumberNotInTheInsurersForm",
              "UPDATE tbMedPatient SET TrackingNumber = 'ETN-24100001-01' WHERE IDNum = '24100001'",
              {"24100001|CLAIM pTrackingNumber|\"ETN-24100001-01\" is not a tracking number ####-####-####-####: it is "
               "the number the insurer's on-line member check kept for the claim: open the claim in \"Medicare Data "
               "Entry\", check the member again (\"E-Claims\") and Save, then generate the file again"}},
        Fault{"HemodialysisWithoutSessions",
              "UPDATE tbMedConfinementInfo SET HemoProcedureDates = '' WHERE idnum = 'P24100003'",
              {"P24100003|HEMODIALYSIS SESSIONS|\"Hemodialysis\" is ticked but has no session dates: open the claim in "
               "\"Medicare Data Entry\", type its session dates beside \"Hemodialysis\" (page \"5. Special "
               "Consideration\") or untick it, and Save, then generate the file again"}},
        Fault{"SessionDateThatIsNoDate",
              "UPDATE tbMedConfinementInfo SET HemoProcedureDates = '03/01/2024, 3rd' WHERE idnum = 'P24100003'",
              {"P24100003|SESSIONS pSessionDate|\"3rd\" is not a date MM-DD-YYYY" +
               CorrectInEntry("the session dates of \"Hemodialysis\" (page \"5. Special Consideration\")")}},
        Fault{"ZBenefitOutsideTheInsurersList", "UPDATE tbMedConfinementInfo SET ZBPCode = 'Z0099' WHERE idnum = '24100004'",
              {"24100004|ZBENEFIT pZBenefitCode|\"Z0099\" is not one of Z0011, Z0012, Z0013, Z0021, Z0022, Z003, "
               "Z0041, Z0042, Z0051, Z0052, Z0061, Z0062, Z0071, Z0072, Z0081, Z0082, Z0091, Z0092" +
               CorrectInEntry("the \"Code\" of \"For Z-Benefit Package\" (page \"5. Special Consideration\")")}},
        Fault{"CaseRateNotInTheTable", "UPDATE tbMedActual SET SecondICDRVS = '99999' WHERE IDNum = '24100001'",
              {"24100001|CASERATE pCaseRateCode|99999 has no case rate in the case-rate table" + kChooseCaseRate}},
        Fault{"NameTooLong",
              "UPDATE patient_data.tbMaster SET MiddleName = 'DE LOS SANTOS DE LOS REYES DE LA CRUZ Y MONTEMAYOR "
              "GUTIERREZ II' WHERE HospNum = '900004'",
              {"24100004|CF1 pPatientMiddleName|\"DE LOS SANTOS DE LOS REYES DE LA CRUZ Y MONTEMAYOR GUTIERREZ II\" is 63 "
               "characters long; the insurer takes at most 60" + kPatientRecord}},
        // A claim whose patient has no record of the hospital's carries the names typed in the entry window.
        // (Nor has this member a row of the member file: the member's names are the claim's patient's too.)
        Fault{"APatientWithoutARecordCarriesTheClaimsNames",
              "DELETE FROM patient_data.tbMaster WHERE HospNum = '900003'; "
              "UPDATE tbMedPatient SET FirstName = 'PEDRO 2ND' WHERE IDNum = 'P24100003'",
              {"P24100003|CF1 pMemberFirstName|\"PEDRO 2ND\" is not a name of the letters A to Z and \xC3\x91 with single "
               "blanks" + CorrectInEntry("the member's \"First Name\""),
               "P24100003|CF1 pMemberBirthDate|The member's \"Birthdate\" is empty" + kTypeInEntry,
               "P24100003|CF1 pPatientFirstName|\"PEDRO 2ND\" is not a name of the letters A to Z and \xC3\x91 with single "
               "blanks" + CorrectInEntry("the patient's \"First Name\""),
               "P24100003|CF1 pPatientBirthDate|The patient's \"Birth Date\" is empty" + kPatientRecord}},
        Fault{"DoctorNotInTheDoctorsFile", "UPDATE tbMedDoctors SET DocCode = 'ZZZ' WHERE IDNum = '24100002'",
              {"24100002|PROFESSIONALS|doctor ZZZ is not in the doctors' file: open the claim in \"Medicare Data Entry\", "
               "choose a doctor of the doctors' file in place of ZZZ on page \"4. Doctors\" and Save, or have the "
               "hospital's IT person add doctor ZZZ to the doctors' file; then generate the file again"}},
        Fault{"DependantsMemberNotInTheMemberFile", "DELETE FROM tbMedMember WHERE MemberNumber = '02-999888777-6'",
              {"24100002|CF1 pMemberPIN|member 029998887776 is not in the member file; the patient is not the member: "
               "open the claim in \"Medicare Data Entry\", type the member's \"Philhealth #\" and \"Member "
               "Information\" (page \"1. Member\") and Save, then generate the file again"}},
        Fault{"ProcedureWithoutItsSide",
              "UPDATE tbMedDiagnosis SET Laterality = '' WHERE IDNum = '24100001' AND DiagID = '2'",
              {"24100001|RVSCODES pLaterality|The procedure's laterality is not saved with the claim, or is none the insurer takes: open the claim in \"Medicare Data Entry\", check it and Save, then generate the file again"}},
        Fault{"MemberTypeTheInsurerHasNoTypeFor",
              "UPDATE tbMedType SET Name = 'BARANGAY HEALTH WORKER' WHERE Code = 4; "
              "UPDATE tbMedPatient SET MemberType = '4' WHERE IDNum = '24100004'",
              {"24100004|CF1 pMemberShipType|The member type is not saved with the claim, or is none the insurer takes: open the claim in \"Medicare Data Entry\", check it and Save, then generate the file again"}},
        Fault{"NoDoctorAnywhere", "UPDATE patient_data.tbOutPatient SET DoctorID = NULL WHERE IDNum = 'P24100003'",
              {"P24100003|PROFESSIONALS|The claim has no doctor: open the claim in \"Medicare Data Entry\", give its "
               "doctors on page \"4. Doctors\" and Save, then generate the file again"}},
        Fault{"NoAdmissionDiagnosis",
              "UPDATE tbMedPatient SET AdmDiagnosis = '' WHERE IDNum = '24100004'; "
              "UPDATE patient_data.tbPatientHistory SET AdmDiagnosis = '' WHERE IDNum = '24100004'",
              {"24100004|DIAGNOSIS pAdmissionDiagnosis|The \"Admission Diagnosis\" (page \"2. Diagnosis\") is empty" +
               kTypeInEntry}},
        Fault{"NoDiagnosisAtAll",
              "UPDATE tbMedPatient SET AdmDiagnosis = '' WHERE IDNum = '24100004'; "
              "UPDATE patient_data.tbPatientHistory SET AdmDiagnosis = '', FinalDiagnosis = '' WHERE IDNum = '24100004'",
              {"24100004|DIAGNOSIS pAdmissionDiagnosis|The \"Admission Diagnosis\" (page \"2. Diagnosis\") is empty" +
                   kTypeInEntry,
               "24100004|DISCHARGE pDischargeDiagnosis|The final diagnosis (the \"Diagnosis\" list, or else the "
               "\"Admission Diagnosis\", page \"2. Diagnosis\") is empty" + kTypeInEntry}},
        Fault{"FinalDiagnosisWithoutACode", "DELETE FROM tbMedDiagnosis WHERE IDNum = '24100004'",
              {"24100004|DISCHARGE|The final diagnosis has no \"ICD-10 Code\" or \"RVS Code\" in the \"Diagnosis\" "
               "list (page \"2. Diagnosis\")" + kTypeInEntry}},
        // The forms of the codes and numbers.
        Fault{"IcdCodeThatIsAWord", "UPDATE tbMedDiagnosis SET ICDCode = 'PNEUMONIA' WHERE IDNum = '24100002'",
              {"24100002|ICDCODE pICDCode|\"PNEUMONIA\" is not an ICD-10 code (a capital letter, two digits, perhaps a "
               "point and digits: J18.9)" +
               CorrectInEntry("the \"ICD-10 Code\" of the \"Diagnosis\" list (page \"2. Diagnosis\")")}},
        Fault{"RvsCodeWithALetter",
              "UPDATE tbMedDiagnosis SET RVSCode = '4495X' WHERE IDNum = '24100001' AND DiagID = '2'",
              {"24100001|RVSCODES pRVSCode|\"4495X\" is not an RVS code of 5 digits" +
               CorrectInEntry("the \"RVS Code\" of the \"Diagnosis\" list (page \"2. Diagnosis\")")}},
        Fault{"AccreditationThatIsNoNumber", "UPDATE build_file.tbcoDoctor SET PhilHealthNum = 'ABC' WHERE DoctorID = 'D001'",
              {"24100001|PROFESSIONALS pDoctorAccreCode|\"ABC\" is not an accreditation number ####-#######-#" +
                   DoctorsAccreditation("D001", "correct"),
               "24100004|PROFESSIONALS pDoctorAccreCode|\"ABC\" is not an accreditation number ####-#######-#" +
                   DoctorsAccreditation("D001", "correct")}},
        Fault{"DoctorWithoutAccreditation", "UPDATE build_file.tbcoDoctor SET PhilHealthNum = '' WHERE DoctorID = 'D003'",
              {"24100001|PROFESSIONALS pDoctorAccreCode|Doctor D003's accreditation number is empty" +
                   DoctorsAccreditation("D003", "type"),
               "24100002|PROFESSIONALS pDoctorAccreCode|Doctor D003's accreditation number is empty" +
                   DoctorsAccreditation("D003", "type"),
               "P24100003|PROFESSIONALS pDoctorAccreCode|Doctor D003's accreditation number is empty" +
                   DoctorsAccreditation("D003", "type")}},
        Fault{"DoctorsNameTheFileCannotTake",
              "UPDATE build_file.tbcoDoctor SET FirstName = 'JUAN 3RD' WHERE DoctorID = 'D001'",
              {"24100001|PROFESSIONALS pDoctorFirstName|\"JUAN 3RD\" is not a name of the letters A to Z and \xC3\x91 "
               "with single blanks" + DoctorsName("D001"),
               "24100004|PROFESSIONALS pDoctorFirstName|\"JUAN 3RD\" is not a name of the letters A to Z and \xC3\x91 "
               "with single blanks" + DoctorsName("D001")}},
        // (The words quote the address as stored, braces and all.)
        Fault{"AddressWithALetterTheFileCannotCarry",
              "UPDATE tbMedMember SET Street = '12 ŁÓDŹ ST. {computation}' WHERE MemberNumber = '02-999888777-6'",
              {"24100002|CF1 pMailingAddress|\"12 ŁÓDŹ ST. {computation}, ERMITA, METRO MANILA\" holds a character "
               "that the file "
               "(ISO-8859-1) cannot carry" + CorrectInEntry("the member's address (\"Street\", \"Barangay\")")}},
        // The hospital's own values.
        Fault{"HospitalWithoutAccreditation", "UPDATE tbMedHospital SET AccreditationNum = ''",
              {"|eCLAIMS pHospitalCode|The hospital's \"Accreditation #\" is empty" + HospitalInfo("type")}},
        Fault{"HospitalAccreditationTooLong", "UPDATE tbMedHospital SET AccreditationNum = 'H1301234567890'",
              {"|eCLAIMS pHospitalCode|\"H1301234567890\" is 14 characters long; the insurer takes at most 12" +
               HospitalInfo("correct")}},
        Fault{"NoUserNameForTheInsurersService", "UPDATE tbMedEClaims SET UserName = NULL",
              {"|eCLAIMS pUserName|The hospital's user name for the insurer's eClaims service is empty" +
               kEClaimsSettings}},
        Fault{"SecondCaseRateOfNothing", "UPDATE tbMedPackage_New SET Amount = 0, PF = 0 WHERE Code = '44950'",
              {"24100001|CASERATE pCaseRateAmount|\"0.00\" is not an amount above 0 with two decimals (6200.00): the "
               "case-rate table holds it: open \"Build File Case Rates\" (\"Build File Case Rates\" in the main window's "
               "\"Options\") and correct the case rate's \"TOTAL PACKAGE\", or choose another case rate in \"" +
                   kInPatient + "\" (\"Case Rate\", \"Search\") and Save; then generate the file again",
               "24100001|CONSUMPTION|the hospital's and the doctors' benefits (27060.00 + 8220.00 = 35280.00) are more "
               "than the case rates claimed come to (15000.00)" + kLowerShares}},
        // The dates in their order.
        Fault{"AdmittedAfterTheDischarge",
              "UPDATE patient_data.tbPatient SET AdmDate = '2024-03-07 08:00:00' WHERE IDNum = '24100002'",
              {"24100002|CF2 pAdmissionDate|The admission 03-07-2024 08:00:00AM is after the discharge (03-06-2024 "
               "11:00:00AM)" + kAdmissionRecord}},
        // An out-patient's visit is the claim's, as "Medicare Data Entry" saved it.
        Fault{"OutPatientAdmittedAfterTheDischarge",
              "UPDATE tbMedPatient SET AdmDate = '2024-03-04 12:00:00' WHERE IDNum = 'P24100003'",
              {"P24100003|CF2 pAdmissionDate|The admission 03-04-2024 12:00:00PM is after the discharge (03-04-2024 "
               "11:00:00AM): open the claim in \"Medicare Data Entry\", correct the \"Date Admitted\", \"Time "
               "Admitted\", \"Date Discharged\" or \"Time Discharged\" and Save, then generate the file again"}},
        // An admission the admitting section has not discharged yet: its discharge is the claim's.
        Fault{"AdmittedAfterTheDischargeTheClaimSays",
              "UPDATE patient_data.tbPatient SET DcrDate = NULL WHERE IDNum = '24100002'; "
              "UPDATE tbMedPatient SET DcrDate = '2024-03-01 10:00:00' WHERE IDNum = '24100002'",
              {"24100002|CF2 pAdmissionDate|The admission 03-02-2024 09:00:00AM is after the discharge (03-01-2024 "
               "10:00:00AM): the admission is the hospital's admission record's, which admitting keeps and this "
               "program does not change; the discharge is the claim's: open the claim in \"Medicare Data Entry\", "
               "correct the \"Date Discharged\" or \"Time Discharged\" and Save, or have admitting correct the "
               "admission record; then generate the file again"}},
        Fault{"AdmittedLaterTheSameDay",
              "UPDATE patient_data.tbPatient SET AdmDate = '2024-03-06 11:30:00' WHERE IDNum = '24100002'",
              {"24100002|CF2 pAdmissionDate|The admission 03-06-2024 11:30:00AM is after the discharge (03-06-2024 "
               "11:00:00AM)" + kAdmissionRecord}},
        Fault{"DiedAfterTheDischarge",
              "UPDATE patient_data.tbMasterDeathCertificate SET DeathTime = '2024-03-05 17:00:00'",
              {"24100001|CF2 pExpiredDate|The \"Date of Death\" 03-05-2024 05:00:00PM is after the discharge "
               "(03-05-2024 04:30:00PM)" + CorrectInEntry("the \"Date of Death\" \"Date\"")}},
        Fault{"DiedBeforeTheAdmission",
              "UPDATE patient_data.tbMasterDeathCertificate SET DeathTime = '2024-02-28 10:00:00'",
              {"24100001|CF2 pExpiredDate|The \"Date of Death\" 02-28-2024 10:00:00AM is before the admission "
               "(03-01-2024 08:00:00AM)" + CorrectInEntry("the \"Date of Death\" \"Date\"")}},
        Fault{"BornAfterTheAdmission",
              "UPDATE patient_data.tbMaster SET BirthDate = '2024-03-10 00:00:00' WHERE HospNum = '900004'",
              {"24100004|CF1 pPatientBirthDate|The patient's \"Birth Date\" 03-10-2024 is after the admission "
               "(03-03-2024 10:00:00AM)" + kPatientRecord}},
        // A package's dates fall within the stay (an animal bite's doses) or before its end (a check-up).
        Fault{"CheckUpAfterTheDischarge",
              "UPDATE tbMedConfinementInfo SET MCPPackageFirst = '2024-03-10 00:00:00' WHERE idnum = '24100004'",
              {"24100004|MCP pCheckUpDate1|03-10-2024 is after the discharge (03-07-2024 10:00:00AM)" +
               CorrectInEntry("the check-up date \"1\" of \"For MCP Package\" (page \"5. Special Consideration\")")}},
        Fault{"AnimalBiteDoseBeforeTheAdmission",
              "UPDATE tbMedConfinementInfo SET ABPackageDayZero = '2024-03-01 00:00:00', "
              "ABPackageDayThree = '2024-03-04 00:00:00' WHERE idnum = '24100002'",
              {"24100002|ABP pDay0ARV|03-01-2024 is before the admission (03-02-2024 09:00:00AM)" +
               CorrectInEntry("the \"Day 0 ARV\" date of \"For Animal Bite Package\" (page \"5. Special "
                              "Consideration\")")}},
        // The benefits against the case rates claimed: never more than they come to.
        Fault{"BenefitsAboveTheCaseRate", "UPDATE tbMedActual SET MedDrug = 2000 WHERE IDNum = 'P24100003'",
              {"P24100003|CONSUMPTION|the hospital's and the doctors' benefits (2750.00 + 0.00 = 2750.00) are more than "
               "the case rates claimed come to (2600.00)" + LowerShares(kOutPatient)}},
        // Where the hospital computes an out-patient who came through the emergency room as an in-patient, the
        // claim is mended in that window.
        Fault{"BenefitsAboveTheCaseRateOfAnERPatient", "UPDATE tbMedActual SET MedDrug = 2000 WHERE IDNum = 'P24100003'",
              {"P24100003|CONSUMPTION|the hospital's and the doctors' benefits (2750.00 + 0.00 = 2750.00) are more than "
               "the case rates claimed come to (2600.00)" + LowerShares(kERPatient)},
              "GEBA"},
        Fault{"DoctorsBenefitAboveTheCaseRatesPart", "UPDATE tbMedDoctors SET MedicarePF = 7440 WHERE DocCode = 'D003' AND "
                                                     "IDNum = '24100001'",
              {"24100001|CONSUMPTION|the hospital's and the doctors' benefits (27060.00 + 11940.00 = 39000.00) are "
               "more than the case rates claimed come to (35280.00)" + kLowerShares}},
        // A doctor's benefit above his fee leaves the doctors' fees less than nothing.
        Fault{"DoctorsBenefitAboveTheFee",
              "UPDATE tbMedDoctors SET MedicarePF = 10000 WHERE IDNum = '24100001' AND DocCode = 'D001'",
              {"24100001|PROFFEES pTotalAmount|the discount and the benefit (500.00, 13720.00) exceed the actual "
               "charges (13500.00): open the claim in \"" + kInPatient + "\", lower the doctors' shares (\"Doctor's "
               "Professional Fee\") to what the charges less the discount leave and Save, then generate the file again",
               "24100001|CONSUMPTION|the hospital's and the doctors' benefits (27060.00 + 13720.00 = 40780.00) are more "
               "than the case rates claimed come to (35280.00)" + kLowerShares}},
        // A claim computed without a case rate claims none; the insurer needs one for an all-case-rate claim.
        Fault{"FeeForServiceClaim",
              "UPDATE tbMedActual SET PackageID = '1', FirstICDRVS = '1', SecondICDRVS = '1' WHERE IDNum = '24100002'",
              {"24100002|CASERATE|The claim has no case rate" + kChooseCaseRate}},
        // Admitted before the all-case-rate date, it has none to choose: the file does not take it.
        Fault{"AdmittedBeforeTheAllCaseRateDate",
              "UPDATE tbMedActual SET PackageID = '1', FirstICDRVS = '1', SecondICDRVS = '1' WHERE IDNum = '24100002'; "
              "UPDATE tbMedHospital SET ACRFormsImplementationDate = '2024-03-03 00:00:00'",
              {"24100002|CASERATE|The claim was admitted on 03/02/2024, before the all-case-rate date (03/03/2024): the "
               "insurer's eClaims file takes only claims with a case rate or a Z benefit, and this claim is not one it "
               "takes. Take it off this transmittal (\"Delete\" in \"Transmittal Report\") and generate the file "
               "again"}})),
    testsupport::RowOnBackendName<Fault>([](const Fault& f) { return std::string(f.name); }));

// A case rate written carries the amount of the case-rate table its claim is priced on: the schedule archived
// on 14 February 2024 for an admission before that day, the current one after.
TEST_P(EClaimsFile, ACaseRateCarriesTheAmountOfTheTableOfItsClaimsDate) {
    // Makes the two schedules differ for A09, 5800.00 in the archived one and 6000.00 in the
    // current one, so the amount written shows which was read.
    testsupport::Seed(*conn, "UPDATE tbmedpackage_New_2_14_2024 SET Amount = 5800, PF = 1600 WHERE Code = 'A09'");
    // The benefits become 4200.00 + 1600.00 = 5800.00, which fits both schedules. The first block
    // can then be clean while still telling the two amounts apart.
    testsupport::Seed(*conn, "UPDATE tbMedDoctors SET MedicarePF = 1600 WHERE IDNum = '24100002'");
    // Reads the amount by parsing the text without validating it, since the second block needs the
    // amount of a document that has a problem. The tree is freed before returning; the value is a
    // copy.
    auto amountOf24100002 = [&](transmittal::EClaimsDocument& d) {
        xmlDocPtr doc = xmlReadMemory(d.xml->Text().data(), static_cast<int>(d.xml->Text().size()), "x.xml", nullptr, 0);
        const std::string v = Attr(Child(Child(ClaimOf(doc, "24100002"), "ALLCASERATE"), "CASERATE"), "pCaseRateAmount");
        xmlFreeDoc(doc);
        return v;
    };
    {
        SCOPED_TRACE("admitted on 03/02/2024: the current table, whose 6000.00 the 5800.00 of benefits stay within");
        auto d = Build();
        EXPECT_EQ(amountOf24100002(d), "6000.00");
        EXPECT_EQ(Problems(d), std::vector<std::string>{});
        EXPECT_EQ(Validate(d.xml->Text()), "");
    }
    {
        SCOPED_TRACE("the benefits above the archived table's 5800.00 are refused once the claim is priced on it");
        // Back to 1800.00, the benefits are 6000.00: just within the current rate and 200.00 above
        // the archived one.
        testsupport::Seed(*conn, "UPDATE tbMedDoctors SET MedicarePF = 1800 WHERE IDNum = '24100002'");
        // The admission is held twice, in the hospital's record and in the claim, and both are
        // moved so that they agree whichever of them is read.
        testsupport::Seed(*conn, "UPDATE patient_data.tbPatient SET AdmDate = '2024-02-10 09:00:00' WHERE IDNum = '24100002'");
        testsupport::Seed(*conn, "UPDATE tbMedPatient SET AdmDate = '2024-02-10 09:00:00' WHERE IDNum = '24100002'");
        auto d = Build();
        EXPECT_EQ(amountOf24100002(d), "5800.00");
        // The refusal is judged by the archived amount, the one also written in the file. Were the
        // limit taken from the current schedule, 6000.00 would pass and this list would be empty.
        EXPECT_EQ(Problems(d), (std::vector<std::string>{
                                   "24100002|CONSUMPTION|the hospital's and the doctors' benefits (4200.00 + 1800.00 = "
                                   "6000.00) are more than the case rates claimed come to (5800.00)" + kLowerShares}));
        testsupport::Seed(*conn, "UPDATE tbMedDoctors SET MedicarePF = 1600 WHERE IDNum = '24100002'");
    }
    {
        SCOPED_TRACE("admitted on 02/10/2024: the archived table");
        // The rows already hold these dates from the block before, as the changes last for the
        // whole test; setting them again lets this block be read, or moved, by itself.
        testsupport::Seed(*conn, "UPDATE patient_data.tbPatient SET AdmDate = '2024-02-10 09:00:00' WHERE IDNum = '24100002'");
        testsupport::Seed(*conn, "UPDATE tbMedPatient SET AdmDate = '2024-02-10 09:00:00' WHERE IDNum = '24100002'");
        auto d = Build();
        EXPECT_EQ(Problems(d), std::vector<std::string>{});
        EXPECT_EQ(amountOf24100002(d), "5800.00");
        EXPECT_EQ(Validate(d.xml->Text()), "");
    }
}

// A doctor's accreditation number kept as its twelve digits is written with the insurer's dashes.
TEST_P(EClaimsFile, AnAccreditationKeptAsDigitsIsWrittenInTheInsurersForm) {
    // Twelve digits are cut 4, 7 and 1: 110001234567 becomes 1100-0123456-7. D001 is the first
    // doctor of 24100001, which is the PROFESSIONALS element read below.
    testsupport::Seed(*conn, "UPDATE build_file.tbcoDoctor SET PhilHealthNum = '110001234567' WHERE DoctorID = 'D001'");
    auto d = Build();
    ASSERT_TRUE(d.Clean()) << ::testing::PrintToString(Problems(d));
    xmlDocPtr doc = xmlReadMemory(d.xml->Text().data(), static_cast<int>(d.xml->Text().size()), "x.xml", nullptr, 0);
    EXPECT_EQ(Attr(Child(Child(ClaimOf(doc, "24100001"), "CF2"), "PROFESSIONALS"), "pDoctorAccreCode"), "1100-0123456-7");
    xmlFreeDoc(doc);
}

// One-change variants of the awkward transmittal: each is either written and valid against the insurer's
// definition, or refused naming its claim and field (and nothing else).
struct Variant {
    const char* name;
    const char* seed;
    std::vector<std::string> refused; // "claim|field"; none: the file is written
};

class EClaimsVariant : public testsupport::CasesOnBothBackends<EClaimsFileFixture, Variant> {};

TEST_P(EClaimsVariant, IsWrittenAndValidOrRefusedByClaimAndField) {
    // The change is made on the fresh seed of each case. "AsSeeded" sends a harmless SELECT 1,
    // which proves that the starting point itself is written and valid on either database.
    testsupport::Seed(*conn, Case().seed);
    auto d = Build();
    std::vector<std::string> refused;
    for (const auto& p : d.problems)
        refused.push_back(p.claim + "|" + p.field);
    // The message prints the full problems, as the compared pairs alone would not say what was
    // wrong with the value.
    EXPECT_EQ(refused, Case().refused) << ::testing::PrintToString(Problems(d));
    if (Case().refused.empty()) {
        // A fault must not be avoided by dropping its claim: the four claims have to be there, and
        // the file valid.
        EXPECT_EQ(d.claims, 4);
        EXPECT_EQ(Validate(d.xml->Text()), "");
    }
}

// Some rows sit right at a limit. "Centavos" keeps the sum: 1999.99 + 1500.01 + 700.00 = 4200.00.
// "CentavosAboveTheCaseRate" makes 6000.01 of 6000.00 and is refused. "OnlyTheFirstCaseRate" cuts
// the hospital to 10500.00 and the doctors to 4500.00, which is the first rate's 15000.00. In
// "PatientsShareAboveWhatTheFeeLeaves" the fee less the benefit is 9000.00 - 3720.00 = 5280.00,
// less than the 6000.00 recorded, so a plain subtraction would give a discount of -720.00.
INSTANTIATE_TEST_SUITE_P(
    Awkward, EClaimsVariant,
    ::testing::Combine(dbtest::Backends(), ::testing::Values(
        Variant{"AsSeeded", "SELECT 1", {}},
        Variant{"NamesWithÑApostrophesHyphensPeriodsAndAccents",
                "UPDATE tbMedMember SET LastName = 'DE LA PEÑA-O''HARA', FirstName = 'MA. JOSÉ SR.', "
                "MiddleName = 'MÜLLER' WHERE MemberNumber = '02-999888777-6'",
                {}},
        Variant{"SmallLetters", "UPDATE patient_data.tbMaster SET FirstName = 'maría', MiddleName = 'de la cruz' "
                                "WHERE HospNum = '900004'",
                {}},
        Variant{"ANameWithADigit", "UPDATE patient_data.tbMaster SET FirstName = 'PEDRO 2ND' WHERE HospNum = '900003'",
                {"P24100003|CF1 pPatientFirstName"}},
        Variant{"ANameWithALetterTheFileCannotCarry",
                "UPDATE build_file.tbcoDoctor SET FirstName = 'ŁUKASZ' WHERE DoctorID = 'D001'",
                {"24100001|PROFESSIONALS pDoctorFirstName", "24100004|PROFESSIONALS pDoctorFirstName"}},
        Variant{"SuffixInTheLastName", "UPDATE patient_data.tbMaster SET LastName = 'DIMAANO JR.' WHERE HospNum = '900004'",
                {}},
        Variant{"ADeathWithoutItsDate", "DELETE FROM patient_data.tbMasterDeathCertificate",
                {"24100001|CF2 pExpiredDate", "24100001|CF2 pExpiredTime"}},
        Variant{"ATransferWithoutItsReason",
                "UPDATE tbMedConfinementInfo SET ReferralReason = '' WHERE idnum = '24100002'",
                {"24100002|CF2 pReferralReasons"}},
        Variant{"HemodialysisWithOneSession",
                "UPDATE tbMedConfinementInfo SET HemoProcedureDates = '03/04/2024' WHERE idnum = 'P24100003'", {}},
        Variant{"HemodialysisWithAnRvsCodeOfFourDigits",
                "UPDATE tbMedDiagnosis SET RVSCode = '9093' WHERE IDNum = 'P24100003'",
                {"P24100003|RVSCODES pRVSCode"}},
        Variant{"OnlyTheFirstCaseRate",
                "UPDATE tbMedActual SET SecondICDRVS = '1', MedRoomBoard = 4500, MedOR = 0 WHERE IDNum = '24100001'; "
                "UPDATE tbMedDoctors SET MedicarePF = 0, PatientPF = 9000 WHERE IDNum = '24100001' AND DocCode = 'D003'",
                {}},
        Variant{"SecondCaseRateNotInTheTable", "UPDATE tbMedActual SET SecondICDRVS = '49505' WHERE IDNum = '24100001'",
                {"24100001|CASERATE pCaseRateCode"}},
        Variant{"ManyDoctors",
                "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, DatePerformed) "
                "VALUES ('24100001', 'D002', 'A', 3000, 0, 3000, '2024-03-02 00:00:00'), "
                "('24100001', 'D004', 'C', 1500, 0, 1500, '2024-03-03 00:00:00'), "
                "('24100001', 'D005', 'P', 1000, 0, 800, '2024-03-04 00:00:00')",
                {}},
        // The patient's share recorded above what the fee leaves: no discount, never a negative one.
        Variant{"PatientsShareAboveWhatTheFeeLeaves",
                "UPDATE tbMedDoctors SET PatientPF = 6000 WHERE IDNum = '24100001' AND DocCode = 'D003'", {}},
        Variant{"AZBenefitOutsideTheList", "UPDATE tbMedConfinementInfo SET ZBPCode = 'Z0100' WHERE idnum = '24100004'",
                {"24100004|ZBENEFIT pZBenefitCode"}},
        Variant{"AZBenefitWithoutItsDate",
                "UPDATE tbMedConfinementInfo SET ZBPPreAuthDate = NULL WHERE idnum = '24100004'",
                {"24100004|ZBENEFIT pPreAuthDate"}},
        Variant{"AClaimWithoutACaseRate",
                "UPDATE tbMedActual SET PackageID = '1', FirstICDRVS = NULL, SecondICDRVS = NULL WHERE IDNum = '24100002'",
                {"24100002|CASERATE"}},
        Variant{"Centavos",
                "UPDATE tbMedActual SET MedRoomBoard = 1999.99, MedDrug = 1500.01, ActualRoomBoard = 2000.25 "
                "WHERE IDNum = '24100002'",
                {}},
        // Benefits short of the case rates: the hospital's share held at its bill, a doctor's at his fee.
        Variant{"CentavosShortOfTheCaseRate", "UPDATE tbMedActual SET MedRoomBoard = 1999.99 WHERE IDNum = '24100002'",
                {}},
        Variant{"CentavosAboveTheCaseRate", "UPDATE tbMedActual SET MedRoomBoard = 2000.01 WHERE IDNum = '24100002'",
                {"24100002|CONSUMPTION"}},
        Variant{"BenefitsShortOfTheCaseRate", "UPDATE tbMedActual SET MedDrug = 1500 WHERE IDNum = 'P24100003'", {}},
        Variant{"DoctorsShareHeldAtHisFee",
                "UPDATE tbMedDoctors SET ActualPF = 1000, MedicarePF = 1000 WHERE IDNum = '24100002' AND DocCode = 'D003'",
                {}},
        Variant{"CaseRateClaimedTwiceWithTheBenefitOfOnce",
                "UPDATE tbMedActual SET FirstMultiplier = 2 WHERE IDNum = 'P24100003'", {}},
        Variant{"AnIcdCodeWithAFifthCharacter", "UPDATE tbMedDiagnosis SET ICDCode = 'C91.00' WHERE IDNum = '24100004'",
                {}},
        Variant{"AnIcdCodeInSmallLetters", "UPDATE tbMedDiagnosis SET ICDCode = 'c91.0' WHERE IDNum = '24100004'",
                {"24100004|ICDCODE pICDCode"}})),
    testsupport::RowOnBackendName<Variant>([](const Variant& v) {
        std::string n = v.name;
        // GoogleTest takes only ASCII letters, digits and underscores in the name of a parameter,
        // and one name here holds Ñ, two bytes in UTF-8, so those bytes are removed. The cast is
        // needed because isalnum is undefined for the negative values such bytes have where char
        // is signed. The names must still differ from one another once stripped.
        n.erase(std::remove_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
                n.end());
        return n;
    }));

TEST(EClaimsNames, TheInsurersLettersWrittenForTheNamesAsKept) {
    // Each pair is a name as kept and as written. Accents are dropped except on Ñ, small letters
    // are raised, apostrophes vanish, hyphens and periods become blanks, and runs of blanks shrink
    // to one: "SANTOS - CRUZ" gives "SANTOS CRUZ". One letter may become two, as Æ does. What has
    // no rule is left as it is, so that the check can name it and not have it vanish silently.
    const std::pair<const char*, const char*> cases[] = {
        {"PEÑA", "PEÑA"},
        {"O'BRIEN", "OBRIEN"},
        {"O’BRIEN", "OBRIEN"},
        {"O'NEIL-PEÑA", "ONEIL PEÑA"},
        {"SANTOS - CRUZ", "SANTOS CRUZ"},
        {"MA.LUISA", "MA LUISA"},
        {"STO. NIÑO", "STO NIÑO"},
        {"JOSÉ", "JOSE"},
        {"MÜLLER", "MULLER"},
        {"Ñañez", "ÑAÑEZ"},
        {"  DE   LA  CRUZ ", "DE LA CRUZ"},
        {"ÆLFRED ß", "AELFRED SS"},
        {"", ""},
        {"PEDRO 2ND", "PEDRO 2ND"}, // not a letter: kept, for the check to refuse
        {"ŁUKASZ", "ŁUKASZ"},
    };
    // The name as kept is printed on a failure, as the written form alone may not tell which row
    // it was.
    for (const auto& [kept, written] : cases)
        EXPECT_EQ(claims::EClaimsName(kept), written) << kept;

    // This check judges the written form and repairs nothing: "O'BRIEN" and "cruz" fail here
    // although EClaimsName would turn them into names that pass. So the conversion must come
    // first. An empty name converts to an empty name but is not accepted.
    const std::pair<const char*, bool> forms[] = {
        {"DE LA PEÑA", true}, {"A", true},         {"DE  LA", false}, {" CRUZ", false}, {"CRUZ ", false},
        {"O'BRIEN", false},   {"SANTOS-CRUZ", false}, {"JOSÉ", false}, {"cruz", false},  {"", false},
        {"PEDRO 2ND", false}, {"ŁUKASZ", false}};
    for (const auto& [name, ok] : forms)
        EXPECT_EQ(claims::IsEClaimsName(name), ok) << name;
}

// The transmittal is found on its day whatever the time of day stored, midnight included; not on another.
TEST_P(EClaimsFile, TheTransmittalIsTheOneOfItsDay) {
    // The three claims changed here stand at the edges: the first instant of the day, its last
    // fraction of a second and the first instant of the next. A search for equal moments would
    // miss the first two, and one that ends at 23:59:59 would miss the .990.
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET TransDate = '2024-03-08 00:00:00' WHERE IDNum = '24100001'");
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET TransDate = '2024-03-08 23:59:59.990' WHERE IDNum = '24100002'");
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET TransDate = '2024-03-09 00:00:00' WHERE IDNum = '24100004'");
    auto d = Build();
    // 24100001, 24100002 and P24100003 remain on the 8th; 24100004 has moved to the 9th and is
    // found there under the same number.
    EXPECT_EQ(d.claims, 3);
    EXPECT_EQ(Build(kNumber, "03/09/2024").claims, 1);
    // A day without such a transmittal is an exception and not an empty document, so a caller has
    // to be ready for both a throw and a list of problems.
    EXPECT_THROW(Build(kNumber, "03/07/2024"), transmittal::EClaimsRefused);
}

// Who the patient is to the member, as the relationship is recorded: never guessed from a first letter.
TEST_P(EClaimsFile, ThePatientIsWhatTheRelationshipSays) {
    // SISTER and COUSIN are the telling rows: their first letters are those of the spouse's S and
    // the child's C, but neither is a relation the file knows, so both must come out empty. The
    // single letter S is a stored form in its own right.
    const std::pair<const char*, const char*> cases[] = {
        {"S", "S"}, {"WIFE", "S"}, {"HUSBAND", "S"}, {"SON", "C"}, {"DAUGHTER", "C"}, {"CHILD", "C"},
        {"MOTHER", "P"}, {"FATHER", "P"}, {"SISTER", ""}, {"COUSIN", ""}};
    for (const auto& [relationship, patientIs] : cases) {
        testsupport::Seed(*conn, std::string("UPDATE tbMedPatient SET Relationship = '") + relationship +
                                     "' WHERE IDNum = '24100002'");
        // The document is built anew for each relationship, since it holds what was read when it
        // was built.
        auto d = Build();
        const std::string text = d.xml->Text();
        xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "x.xml", nullptr, 0);
        EXPECT_EQ(Attr(Child(ClaimOf(doc, "24100002"), "CF1"), "pPatientIs"), patientIs) << relationship;
        xmlFreeDoc(doc);
        // An empty pPatientIs must also be a problem: the value is left blank in the text and the
        // document is not clean, so that a blank never goes out as if it were an answer.
        EXPECT_EQ(d.Clean(), *patientIs != '\0') << relationship;
    }
}

TEST_P(EClaimsFile, ATransmittalNumberTheInsurerCannotTakeIsRefused) {
    // All four claims are moved to the longer number, as a claim left behind would belong to
    // another transmittal.
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET TransmittalNum = 'T2024-0099-MANILA' WHERE TransmittalNum = 'T2024-0099'");
    auto d = Build("T2024-0099-MANILA");
    // The day's six digits come before the number's seventeen characters, which makes 23 where 20
    // are allowed; the usual T2024-0099 gives 16. The problem belongs to no claim, so the line
    // starts with the bar, and it appears once and not for each of the four claims.
    EXPECT_EQ(Problems(d), (std::vector<std::string>{"|eTRANSMITTAL pHospitalTransmittalNo|\"240308T2024-0099-MANILA\" is "
                                                     "23 characters long; the insurer takes at most 20: it is made of the "
                                                     "transmittal's date and number as \"Transmittal Report\" gave "
                                                     "them, so this transmittal is not one the eClaims file takes"}));
}

// libxml2 does not check the children of the three models it calls not deterministic; the adjusted copy of
// the definition does, so a file in the wrong order is caught.
TEST_P(EClaimsFile, TheValidationCatchesWhatLibxml2SkipsInTheInsurersDefinition) {
    auto d = Build();
    ASSERT_TRUE(d.Clean());
    const std::string good = d.xml->Text();
    // The untouched file has to pass first, otherwise the failures provoked below would prove
    // nothing.
    ASSERT_EQ(Validate(good), "");
    // Exchanges two whole lines of the file, the second looked for only after the first. It gives
    // an empty text if either is not there, which the caller checks, so that a change in how the
    // file is laid out is not taken for a validation result.
    auto swapped = [&good](const std::string& first, const std::string& second) {
        std::string t = good;
        const auto a = t.find(first), b = t.find(second, a);
        if (a == std::string::npos || b == std::string::npos) return std::string();
        // The length runs to the end of the line and takes in its two characters of line end, so
        // each piece moves as a complete line.
        const std::string firstLine = t.substr(a, t.find("\r\n", a) + 2 - a);
        const std::string secondLine = t.substr(b, t.find("\r\n", b) + 2 - b);
        // The later line is replaced first. The two lines may differ in length, and replacing the
        // earlier one first would shift the text and make position `b` wrong.
        t.replace(b, secondLine.size(), firstLine);
        t.replace(a, firstLine.size(), secondLine);
        return t;
    };
    // The claim 24100001 has the diagnosis code before the procedure code; the swap puts them the
    // wrong way round. The text looked for in the message shows that the adjusted copy found it.
    const std::string rvsFirst = swapped("<ICDCODE pICDCode='J18.9'", "<RVSCODES");
    ASSERT_FALSE(rvsFirst.empty());
    EXPECT_NE(Validate(rvsFirst).find("(adjusted definition)"), std::string::npos);
    std::string noCode = good;
    // Removes the only code of 24100002, so its DISCHARGE element is left with neither an ICD nor
    // an RVS code. The length counts the line end too, so no empty line remains.
    noCode.erase(noCode.find("<ICDCODE pICDCode='A09'"), std::string("<ICDCODE pICDCode='A09'/>\r\n").size());
    EXPECT_NE(Validate(noCode).find("DISCHARGE"), std::string::npos);
    // An attribute value outside its list is caught by the published definition itself.
    std::string badSex = good;
    // Fourteen is the length of pMemberSex='M', quotation marks included, so just that attribute
    // is exchanged and the rest of the line stays as it was.
    badSex.replace(badSex.find("pMemberSex='M'"), 14, "pMemberSex='X'");
    EXPECT_NE(Validate(badSex).find("(published definition)"), std::string::npos);
}

TEST_P(EClaimsFile, EnoughBenefitsOnlyWhenBothTheHospitalAndTheDoctorsAreCovered) {
    // 24100002: all covered. Its hospital charges above the benefit: not enough, though the doctors are.
    auto covered = [&] {
        // Builds again at every call, because the answer has to follow the rows changed between
        // the calls.
        auto d = Build();
        xmlDocPtr doc = xmlReadMemory(d.xml->Text().data(), static_cast<int>(d.xml->Text().size()), "x.xml", nullptr, 0);
        const std::string v = Attr(Child(Child(ClaimOf(doc, "24100002"), "CF2"), "CONSUMPTION"), "pEnoughBenefits");
        xmlFreeDoc(doc);
        return v;
    };
    EXPECT_EQ(covered(), "Y");
    // The hospital's charges become 2000.00 + 5230.75 + 700.00 = 7930.75 against a benefit of
    // 4200.00, while the doctor's 1800.00 stays covered.
    testsupport::Seed(*conn, "UPDATE tbMedActual SET ActualDrug = 5230.75 WHERE IDNum = '24100002'");
    EXPECT_EQ(covered(), "N");
    // The drugs go back to their first value so that only the doctors' side is short in the next
    // check: a fee of 2500.00 against 1800.00.
    testsupport::Seed(*conn, "UPDATE tbMedActual SET ActualDrug = 1500 WHERE IDNum = '24100002'");
    testsupport::Seed(*conn, "UPDATE tbMedDoctors SET ActualPF = 2500 WHERE IDNum = '24100002'");
    EXPECT_EQ(covered(), "N");
}

// A transmittal and a refiled transmittal of the same number on the same day are two files.
TEST_P(EClaimsFile, ARefiledTransmittalOfTheSameNumberAndDayIsAFileOfItsOwn) {
    // The claim's first filing is moved to another number and day, and only its refiling carries
    // T2024-0099 of 03/08/2024. Without the move it would be counted in both transmittals and the
    // first list would hold four claims.
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET RefiledNum = 'T2024-0099', RefiledDate = '2024-03-08 14:00:00', "
                             "TagRefiled = 1, TransmittalNum = 'T2024-0050', TransDate = '2024-02-01 00:00:00' "
                             "WHERE IDNum = '24100004'");
    frmXML& w = Window();
    // The type and the day are the window's input, and the lists asked about below are there once
    // Load has run, so both are set before it.
    w.MedicType = 0;
    w.TransDate = kDay;
    w.Load();
    // The first row of the grid is its heading: three rows are two transmittals. Column 0 holds
    // the series, empty for a first filing and R for a refiled one, and column 1 the number.
    ASSERT_EQ(w.grdBatch.Rows(), 3);
    EXPECT_EQ(w.grdBatch.TextMatrix(1, 0) + "|" + w.grdBatch.TextMatrix(1, 1), "|T2024-0099");
    EXPECT_EQ(w.grdBatch.TextMatrix(2, 0) + "|" + w.grdBatch.TextMatrix(2, 1), "R|T2024-0099");
    EXPECT_EQ(w.grdPatient.Rows(), 4); // three claims of the transmittal

    // The message is expected before the call that shows it. The file's name joins H13012345, the
    // day as 240308, the series letter if there is one, and the number; the R is all that keeps
    // the second file from overwriting the first.
    desk.ExpectMsgBox("Record Saved !!!     \n" + (folder / "XMLH13012345240308T2024-0099.xml").string(), ui::vbOK,
                      "Transmittal Report");
    ASSERT_TRUE(w.GenerateXMLFile());
    // Setting the row only moves the selection; the click handler then loads that transmittal's
    // series and claims, which the next lines read.
    w.grdBatch.Row(2);
    w.grdBatch_Click();
    EXPECT_EQ(w.Series, "R");
    EXPECT_EQ(w.grdPatient.Rows(), 2);
    EXPECT_EQ(w.grdPatient.TextMatrix(1, 0), "24100004");
    desk.ExpectMsgBox("Record Saved !!!     \n" + (folder / "XMLH13012345240308RT2024-0099.xml").string(), ui::vbOK,
                      "Transmittal Report");
    ASSERT_TRUE(w.GenerateXMLFile());

    // Gives the admission numbers of a written file in their order, then its transmittal number,
    // as one text. The file is read as bytes so that its line ends and letters reach the
    // validation unchanged. EXPECT is used inside, as ASSERT cannot be used in a function that
    // returns a value; the null check keeps an unreadable file from being walked through.
    auto claimsOf = [&](const std::string& file) {
        std::ifstream in(folder / file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        xmlDocPtr doc = nullptr;
        EXPECT_EQ(Validate(s.str(), &doc), "") << file;
        std::string ids;
        if (!doc) return ids;
        xmlNodePtr tr = Child(xmlDocGetRootElement(doc), "eTRANSMITTAL");
        for (int i = 0; Child(tr, "CLAIM", i); ++i)
            ids += Attr(Child(tr, "CLAIM", i), "pClaimNumber") + " ";
        ids += Attr(tr, "pHospitalTransmittalNo");
        xmlFreeDoc(doc);
        return ids;
    };
    // Both files are read after both were written, so this also shows that the second left the
    // first as it was.
    EXPECT_EQ(claimsOf("XMLH13012345240308T2024-0099.xml"), "24100001 24100002 P24100003 240308T2024-0099");
    EXPECT_EQ(claimsOf("XMLH13012345240308RT2024-0099.xml"), "24100004 240308RT2024-0099");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Where fee-for-service and case-rate claims are numbered by separate counters, one number of a day is two
// transmittals, told apart by the package: two lines of the list, two files.
TEST_P(EClaimsFile, SeparateCountersForFeeForServiceAndCaseRateGiveTwoTransmittalsOfOneNumber) {
    // With this client the one seeded transmittal splits by the package saved with each claim:
    // 101, 102 and 106 are case rates and the 1 of 24100004 is fee for service.
    app::Shared().ClientName = "GRUX";
    frmXML& w = Window();
    w.MedicType = 0;
    w.TransDate = kDay;
    w.Load();
    ASSERT_EQ(w.grdBatch.Rows(), 3);
    // The series column now holds C or F where an ordinary transmittal has nothing, and the letter
    // also goes into the file's number, between the day and T2024-0099.
    EXPECT_EQ(w.grdBatch.TextMatrix(1, 0) + "|" + w.grdBatch.TextMatrix(1, 1), "C|T2024-0099");
    EXPECT_EQ(w.grdBatch.TextMatrix(2, 0) + "|" + w.grdBatch.TextMatrix(2, 1), "F|T2024-0099");
    EXPECT_EQ(w.grdPatient.Rows(), 4); // the case-rate claims
    EXPECT_EQ(w.GetXMLNumber(), "H13012345240308CT2024-0099");
    w.grdBatch.Row(2);
    w.grdBatch_Click();
    ASSERT_EQ(w.grdPatient.Rows(), 2);
    EXPECT_EQ(w.grdPatient.TextMatrix(1, 0), "24100004"); // the fee-for-service claim
    EXPECT_EQ(w.GetXMLNumber(), "H13012345240308FT2024-0099");
    // BuildClaimsXML takes the series as T followed by the package letter, while the window shows
    // the letter alone. One and three claims add up to the four, so none is lost or counted twice.
    EXPECT_EQ(Build(kNumber, kDay, "TF").claims, 1);
    EXPECT_EQ(Build(kNumber, kDay, "TC").claims, 3);
}

// The road: the main window's Transmittal Report, its "Generate &XML", the eClaims window's "GENERATE XML"
// on a transmittal with faults: the list of problems, and no file.
TEST_P(EClaimsFile, GenerateXmlFromTheMainWindowShowsEveryProblem) {
    // The patient is the member here, and the number is kept in two places: the claim's, read for
    // the member, and the hospital record's, read for the patient. Both are spoiled, which gives
    // two problems for one claim.
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET MemberNumber = '01-2345-1' WHERE IDNum = '24100001'");
    testsupport::Seed(*conn, "UPDATE patient_data.tbMaster SET Own_PHICMemberNumber = '01-2345-1' WHERE HospNum = '900001'");
    testsupport::Seed(*conn, "UPDATE tbMedConfinementInfo SET ReferralIHCPAccreCode = NULL WHERE idnum = '24100002'");
    std::vector<std::string> rows;
    std::string note;
    // Starts as true, so the test fails if the road breaks off before the button is reached; with
    // false as the start, a window that never opened would look like a refusal.
    bool generated = true;
    // Copies what the list shows while the window is open, as its grid is read only inside the
    // handler; row 0 is the heading. The variables live in the test and are still there when the
    // road has ended.
    desk.OnModal<transmittal::frmEClaimsProblems>("frmEClaimsProblems", [&](transmittal::frmEClaimsProblems& p) {
        note = p.lblNote.Caption();
        for (int r = 1; r < p.grdProblems.Rows(); ++r)
            rows.push_back(p.grdProblems.TextMatrix(r, 0) + "|" + p.grdProblems.TextMatrix(r, 1) + "|" +
                           p.grdProblems.TextMatrix(r, 2) + "|" + p.grdProblems.TextMatrix(r, 3));
        p.cmdClose.UserClick();
    });
    FromTheMainWindow([&](frmXML& x) {
        EXPECT_EQ(x.TransmittalNum, kNumber);
        // The existence of the file is looked at only if the click went through, and both must
        // hold for `generated` to be true. The window of problems opens and is closed again within
        // this click.
        generated = x.cmdGenerateXML.UserClick() && fs::exists(folder / "XMLH13012345240308T2024-0099.xml");
    });
    EXPECT_FALSE(generated);
    EXPECT_EQ(note, "The insurer would refuse transmittal T2024-0099: 3 problems in 2 claims. Nothing was written. "
                    "Mend them and generate the file again.");
    // The list shows the patient's name as the hospital keeps it, O'BRIEN with the apostrophe, and
    // not in the file's letters, so the clerk can find the claim. The bad number is quoted by its
    // digits: 01-2345-1 became 0123451, seven where twelve are needed.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "24100001|PEÑA, JOSE JR|CF1 pMemberPIN|\"0123451\" is not a PhilHealth number of 12 digits" +
                            CorrectInEntry("the member's \"Philhealth #\""),
                        "24100001|PEÑA, JOSE JR|CF1 pPatientPIN|\"0123451\" is not a PhilHealth number of 12 digits" +
                            CorrectInEntry("the \"Patient PIN\""),
                        "24100002|O'BRIEN, MARIA|CF2 pReferralIHCPAccreCode|The referral HCI's \"Accreditation "
                        "Code\" is empty; it is required for a transferred patient (disposition T)" + kTypeInEntry,
                    }));
    // Not even a partial file may be left, nor one for the two claims without a fault.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A claim returned to the hospital is corrected and filed again, and again when it is returned a second time:
// from the main window, "Returned to Hospital Claims" on its row, "Medicare Data Entry" and Save, then the
// transmittal window with "Refiled" ticked (typed the first time, picked the second), its refiled transmittal
// generated and its eClaims file written and valid. Without "Refiled" the clerk is pointed to the box; once
// refiled, the claim is not refiled again until it is returned again, also when the return is recorded on the
// day of the refiling.
TEST_P(EClaimsFile, AReturnedClaimIsCorrectedAndRefiledEachTimeItIsReturned) {
    app::Shared().UserValidated = true;
    shell::RegisterWindows();
    shell::UserSettings().Load_UserSetting();
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    main.Load();
    const std::string id = "24100004";
    // Her member record, as the entry window shows it and saves it again.
    testsupport::Seed(*conn, "INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, "
                             "Street, Barangay, ZipCode, Province, BirthDate, MemberSex, HospNum, UserID) VALUES "
                             "('04-567890123-4', '1', 'DIMAANO', 'ANA', 'REYES', '5 TAYUMAN ST.', 'TONDO', '1012', "
                             "'METRO MANILA', '1990-08-09 00:00:00', 'F', '900004', 'CLERK')");
    // The claim's filing state as one text: first number and day, refiled number and day, and the
    // refiled mark. The isnull calls matter, as joining a null to a text makes the whole result
    // null in SQL.
    auto stored = [&] {
        return Scalar("SELECT isnull(TransmittalNum,'') + '|' + convert(varchar(10), TransDate, 101) + '|' + "
                      "isnull(RefiledNum,'') + '|' + isnull(convert(varchar(10), RefiledDate, 101), '') + '|' + "
                      "convert(varchar, isnull(TagRefiled,0)) FROM tbMedPatient WHERE IDNum = '" + id + "'");
    };
    // Types the admission number and Enter into the box that has the focus, the way a clerk does,
    // so the window's own checks and messages run. Calling it does not mean that the claim was
    // taken; the callers look at the list afterwards.
    auto typeIn = [&](transmittal::frmTransmittalReport& t) {
        t.txtAdmNum.SetFocus();
        t.Type(id + "\r");
    };
    auto has = [](const std::vector<std::string>& ids, const std::string& one) {
        return std::find(ids.begin(), ids.end(), one) != ids.end();
    };
    // The admission numbers on the report's grid. Row 0 is the heading, and rows without a number
    // are passed over, as an empty list still may have a blank line.
    auto listed = [](const transmittal::frmTransmittalReport& t) {
        std::vector<std::string> ids;
        for (int r = 1; r < t.flexMSHEntry.Rows(); ++r)
            if (!t.flexMSHEntry.TextMatrix(r, 1).empty()) ids.push_back(t.flexMSHEntry.TextMatrix(r, 1));
        return ids;
    };
    // The assertions in here, and in the other handlers, leave only the lambda and not the test.
    // The steps that follow therefore check their own results again.
    auto onTheDay = [](transmittal::frmTransmittalReport& t, const rt::DateTime& day) {
        ASSERT_TRUE(t.dpTransDate.UserSetValue(day));
        ASSERT_TRUE(t.cmbType.UserSelect(0)); // SSS
        ASSERT_TRUE(t.optTransType(1).UserClick()); // its package is fee for service
    };
    // The day a claim is returned, the day it is filed again, and whether the clerk picks it from
    // the list of ready claims or types its number. The rounds run on the same claim, each
    // starting from what the one before has stored.
    struct Round {
        rt::DateTime returned, refiled;
        bool picked;
    };
    // The third return is recorded on the day of the second refiling: the return came after it all the same.
    const Round rounds[] = {{rt::DateTime::FromParts(2024, 3, 12), rt::DateTime::FromParts(2024, 3, 15), false},
                            {rt::DateTime::FromParts(2024, 3, 20), rt::DateTime::FromParts(2024, 3, 22), true},
                            {rt::DateTime::FromParts(2024, 3, 22), rt::DateTime::FromParts(2024, 3, 25), false}};
    // The number of the round before; empty at first, so the first comparison cannot fail by
    // accident.
    std::string lastNumber;
    for (const Round& round : rounds) {
        SCOPED_TRACE(rt::UsDate(round.refiled));
        // Returned to the hospital.
        testsupport::SelectOnPostedList(main, "DIMAANO", id);
        // The helper's assertions leave only the helper, so the test has to ask whether one of
        // them failed; otherwise it would go on with the wrong claim, or none, selected.
        if (HasFatalFailure()) return;
        // Set by the handler, because a menu click may succeed without the window having been
        // opened, and then nothing inside the handler would have been checked.
        bool returned = false;
        desk.OnModal<accounts::frmDeferredClaims>("frmDeferredClaims", [&](accounts::frmDeferredClaims& w) {
            returned = true;
            ASSERT_TRUE(w.dtpRTH.UserSetValue(round.returned));
            ASSERT_TRUE(w.txtRTHRemarks.UserSetText("NO OPERATIVE RECORD"));
            ASSERT_TRUE(w.cmdSave.UserClick());
        });
        ASSERT_TRUE(main.mnuRTHClaims.UserClick());
        ASSERT_TRUE(returned);
        ASSERT_TRUE(desk.Done()) << desk.Pending();
        // Corrected in "Medicare Data Entry".
        bool entered = false;
        desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
            entered = true;
            // The entry window must open on the claim selected in the main window, without its
            // number being typed.
            EXPECT_EQ(w.IdNum(), id);
            ASSERT_TRUE(w.cmdSave.UserClick());
            // A save that goes through may already have closed the window, hence the question
            // whether it is loaded. If it is still open it is closed without its question, as no
            // answer to one is prepared here.
            w.CloseWithoutAsking = true;
            if (w.IsLoaded()) w.Unload();
        });
        ASSERT_TRUE(main.mnuMedicareDataEntry.UserClick());
        ASSERT_TRUE(entered);
        ASSERT_TRUE(desk.Done()) << desk.Pending();

        transmittaltest::TransmittalReport(main, desk, [&](transmittal::frmTransmittalReport& t) {
            onTheDay(t, round.refiled);
            // Without "Refiled" the returned claim is pointed to the box.
            desk.ExpectMsgBox("Patients already transmitted (03/08/2024).\n\n" + id +
                                  " is returned to the hospital: tick \"Refiled\" to put it on a refiled transmittal.",
                              ui::vbOK, "MESSAGE");
            typeIn(t);
            // The claim must not have slipped onto the list despite the message; ticking the box
            // afterwards then starts from an empty list.
            EXPECT_FALSE(has(listed(t), id));
            ASSERT_TRUE(t.chkRefiled.UserClick());
            if (round.picked) {
                // The handler is given before the button that opens the list. A returned claim
                // that is not offered would leave nothing to click, so `found` reports that
                // directly.
                desk.OnModal<transmittal::frmForTransmittal>("frmForTransmittal", [&](transmittal::frmForTransmittal& p) {
                    bool found = false;
                    for (int r = 1; r < p.grdForTransmittal.Rows(); ++r)
                        if (p.grdForTransmittal.TextMatrix(r, 1) == id) {
                            found = true;
                            ASSERT_TRUE(p.grdForTransmittal.UserClickCell(r, 1));
                        }
                    EXPECT_TRUE(found) << "the returned claim is ready for a refiled transmittal";
                    p.cmdExit.UserClick();
                });
                ASSERT_TRUE(t.cmdForTransmittal.UserClick());
            } else {
                typeIn(t);
            }
            // Whichever way it was put there, the claim is alone on the list. The test stops here
            // if not, since generating would store a filing of other claims.
            ASSERT_EQ(listed(t), std::vector<std::string>{id});
            // A new refiled transmittal of the day: numbered without a question. The letter is shown.
            bool letter = false;
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                letter = true;
                v.Unload();
            });
            // The program folder points at the source tree only while the letter is generated and
            // shown, and goes back to the test's folder at once. Left there, the XML file further
            // down would be written among the sources.
            print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
            t.cmdGenerate.UserClick();
            print::frmView::SetProgramFolder(folder.string());
            EXPECT_TRUE(letter);
        });
        ASSERT_TRUE(desk.Done()) << desk.Pending();
        const std::string after = stored();
        SCOPED_TRACE(after);
        // Read on its own as well, because the number is given by the program and not known
        // beforehand; the expected text two lines on is then built around it.
        const std::string number = Scalar("SELECT isnull(RefiledNum,'') FROM tbMedPatient WHERE IDNum = '" + id + "'");
        EXPECT_FALSE(number.empty());
        // A number used again would put two filings of the claim under one refiled transmittal.
        EXPECT_NE(number, lastNumber) << "each refiling takes a number of its own";
        EXPECT_EQ(after, "T2024-0099|03/08/2024|" + number + "|" + rt::UsDate(round.refiled) + "|1")
            << "the first filing is kept";
        lastNumber = number;

        // Refiled, it is not refiled again until it is returned again.
        transmittaltest::TransmittalReport(main, desk, [&](transmittal::frmTransmittalReport& t) {
            // A day later and with "Refiled" ticked, so that the only thing that can stop the
            // claim is that nobody has returned it since. This must hold even in the third round,
            // whose return and earlier refiling share a day.
            onTheDay(t, round.refiled.AddDays(1));
            ASSERT_TRUE(t.chkRefiled.UserClick());
            desk.ExpectMsgBox(id + " was refiled (" + rt::UsDate(round.refiled) +
                                  ") and not returned to the hospital since: it is not refiled again.",
                              ui::vbOK, "MESSAGE");
            typeIn(t);
            EXPECT_FALSE(has(listed(t), id));
        });
        ASSERT_TRUE(desk.Done()) << desk.Pending();

        // Its refiled transmittal's eClaims file, written and valid.
        std::string xml;
        transmittaltest::TransmittalReport(main, desk, [&](transmittal::frmTransmittalReport& t) {
            // Goes back to the day of the refiling, since the eClaims window lists the
            // transmittals of the day the report is set to.
            onTheDay(t, round.refiled);
            desk.OnModal<frmXML>("frmXML", [&](frmXML& x) {
                // Zero is the heading row and so can stand for "not found". Both the R and the
                // number are compared, as a first filing could bear the same number.
                int row = 0;
                for (int r = 1; r < x.grdBatch.Rows(); ++r)
                    if (x.grdBatch.TextMatrix(r, 0) == "R" && x.grdBatch.TextMatrix(r, 1) == number) row = r;
                ASSERT_GT(row, 0) << "the refiled transmittal is listed";
                x.grdBatch.Row(row);
                x.grdBatch_Click();
                // The file's number is asked for only after the row was chosen, because it follows
                // the transmittal selected. The message then shows the path in its normal form, so
                // the expected one is brought into that form too.
                const fs::path file = folder / ("XML" + x.GetXMLNumber() + ".xml");
                desk.ExpectMsgBox("Record Saved !!!     \n" + file.lexically_normal().string(), ui::vbOK,
                                  "Transmittal Report");
                ASSERT_TRUE(x.cmdGenerateXML.UserClick());
                // The bytes are taken over inside the handler, while this transmittal's file is at
                // hand, and examined after the windows have closed.
                std::ifstream in(file, std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                xml = text.str();
                x.Command1.UserClick();
            });
            ASSERT_TRUE(t.cmdGenerateXML.UserClick());
        });
        ASSERT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_FALSE(xml.empty()) << "no eClaims file was written";
        xmlDocPtr doc = nullptr;
        EXPECT_EQ(Validate(xml, &doc), "");
        ASSERT_NE(doc, nullptr);
        xmlNodePtr tr = Child(xmlDocGetRootElement(doc), "eTRANSMITTAL");
        // Just the one claim: the other three of the first filing were not returned and must not
        // ride along.
        EXPECT_EQ(Count(tr, "CLAIM"), 1);
        EXPECT_NE(ClaimOf(doc, id), nullptr);
        xmlFreeDoc(doc);
    }
}

// A claim whose stored package is blank is a case-rate claim everywhere: the eClaims window lists it under
// the case-rate transmittal of a hospital that numbers the two apart, and the file of that transmittal
// carries it. The road: the main window's Transmittal Report, "Generate &XML", then "GENERATE XML".
TEST_P(EClaimsFile, ABlankPackageIsACaseRateInTheListAndInTheFile) {
    app::Shared().ClientName = "GRUX";
    // Only the package is emptied; the claim's case-rate code A09 stays. The list and the file
    // each have to sort the blank under C, and if they disagreed the claim would be in one and not
    // in the other.
    testsupport::Seed(*conn, "UPDATE tbMedActual SET PackageID = '' WHERE IDNum = '24100002'");
    std::vector<std::string> listed;
    FromTheMainWindow([&](frmXML& x) {
        EXPECT_EQ(x.Series + "|" + x.TransmittalNum, "C|T2024-0099");
        for (int r = 1; r < x.grdPatient.Rows(); ++r)
            listed.push_back(x.grdPatient.TextMatrix(r, 0));
        desk.ExpectMsgBox("Record Saved !!!     \n" + (folder / "XMLH13012345240308CT2024-0099.xml").string(), ui::vbOK,
                          "Transmittal Report");
        EXPECT_TRUE(x.cmdGenerateXML.UserClick());
    });
    // The window lists in the database's order, the file in the admission numbers'.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"24100001", "24100002", "P24100003"}));
    const fs::path file = folder / "XMLH13012345240308CT2024-0099.xml";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    xmlDocPtr doc = nullptr;
    ASSERT_EQ(Validate(bytes.str(), &doc), "");
    xmlNodePtr tr = Child(xmlDocGetRootElement(doc), "eTRANSMITTAL");
    std::vector<std::string> written;
    for (int i = 0; Child(tr, "CLAIM", i); ++i)
        written.push_back(Attr(Child(tr, "CLAIM", i), "pClaimNumber"));
    EXPECT_EQ(written, listed);
    // The count is written apart from the claims and has to follow them; a blank package counted
    // differently would show here.
    EXPECT_EQ(Attr(tr, "pTotalClaims"), "3");
    xmlFreeDoc(doc);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The file carries exactly the claims the window lists: one listed and not written, or written and not
// listed, is a problem of its claim and nothing is written.
TEST(EClaimsListMismatch, NamesEachClaimTheListAndTheFileDoNotShare) {
    // Each row holds what the file wrote, what the window listed with the patient's name, and the
    // differences to be named. A claim that was only written has no name to show, hence the empty
    // middle part in "24100004||CLAIM".
    struct Case {
        const char* label;
        std::vector<std::string> written;
        std::vector<std::pair<std::string, std::string>> listed;
        std::vector<std::string> problems; // "claim|patient|field"
    } cases[] = {
        {"the same claims", {"24100001", "P24100003"}, {{"24100001", "A"}, {"P24100003", "B"}}, {}},
        {"case and blanks aside", {"p24100003"}, {{" P24100003 ", "B"}}, {}},
        {"listed, left out", {"24100001"}, {{"24100001", "A"}, {"24100002", "O'BRIEN, MARIA"}},
         {"24100002|O'BRIEN, MARIA|CLAIM"}},
        {"written, not listed", {"24100001", "24100004"}, {{"24100001", "A"}}, {"24100004||CLAIM"}},
        {"an empty list row is no claim", {"24100001"}, {{"24100001", "A"}, {"", ""}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Only the claim numbers are filled in, as the comparison is tested without a database or
        // a file. Case and outer blanks do not count, so " P24100003 " matches p24100003, and a
        // list row without a number is passed over.
        transmittal::EClaimsDocument doc;
        doc.claimIds = c.written;
        std::vector<std::string> got;
        for (const auto& p : transmittal::EClaimsListMismatch(doc, c.listed))
            got.push_back(p.claim + "|" + p.patient + "|" + p.field);
        EXPECT_EQ(got, c.problems);
    }
}

TEST(EClaimsForms, TheInsurersFormsOfValues) {
    // Money is held in ten-thousandths: 62000000 units are 6200.00. The file wants two decimals,
    // no thousands commas and a minus sign in front where there is one.
    EXPECT_EQ(claims::EClaimsAmount(rt::Money::FromUnits(62000000)), "6200.00");
    EXPECT_EQ(claims::EClaimsAmount(rt::Money()), "0.00");
    // 94307550 units are 9430.755, and the half centavo goes up to 9430.76. Cutting it off would
    // give 9430.75.
    EXPECT_EQ(claims::EClaimsAmount(rt::Money::FromUnits(94307550)), "9430.76"); // half a centavo up
    EXPECT_EQ(claims::EClaimsAmount(rt::Money::FromUnits(-155000)), "-15.50");
    EXPECT_EQ(claims::EClaimsDigits("19-000200127-5"), "190002001275");
    // Only the dashes are dropped. The letter stays in the result, so the check for twelve digits
    // refuses the number; dropping it too could turn a mistyped number into one that looks right.
    EXPECT_EQ(claims::EClaimsDigits("19-0002A0127-5"), "190002A01275");
    EXPECT_EQ(claims::EClaimsTrackingNumber("1234567812345678"), "1234-5678-1234-5678");
    // What is not sixteen digits is handed back unchanged, and the same goes for an accreditation
    // number that is not of twelve digits, so that the refusal quotes what was stored. Outer
    // blanks are trimmed.
    EXPECT_EQ(claims::EClaimsTrackingNumber("ETN-1"), "ETN-1");
    EXPECT_EQ(claims::EClaimsAccreditation("110001234567"), "1100-0123456-7");
    EXPECT_EQ(claims::EClaimsAccreditation(" 1100-0123456-7 "), "1100-0123456-7");
    EXPECT_EQ(claims::EClaimsAccreditation("ABC"), "ABC");

    // Moments: the days first, the times on one day only where both are times.
    EXPECT_TRUE(claims::IsEClaimsMomentAfter("03-06-2024", "", "03-05-2024", "11:00:00PM"));
    // The twelve-hour clock is where a comparison of texts goes wrong: 12:30PM is after 11:59AM,
    // while 12:30AM is half past midnight and so before it.
    EXPECT_TRUE(claims::IsEClaimsMomentAfter("03-05-2024", "12:30:00PM", "03-05-2024", "11:59:00AM"));
    EXPECT_FALSE(claims::IsEClaimsMomentAfter("03-05-2024", "12:30:00AM", "03-05-2024", "11:59:00AM"));
    // With a time missing on the same day nothing can be said about the order, and the answer is
    // no. A claim is thus not refused for a time that nobody stored.
    EXPECT_FALSE(claims::IsEClaimsMomentAfter("03-05-2024", "11:00:00PM", "03-05-2024", ""));
    // The month comes first in the text, so comparing the texts would put 12-31-2023 after
    // 01-01-2024; the year has to be weighed first. An empty date is never after another.
    EXPECT_FALSE(claims::IsEClaimsMomentAfter("12-31-2023", "", "01-01-2024", ""));
    EXPECT_FALSE(claims::IsEClaimsMomentAfter("", "", "01-01-2024", ""));

    // The checks share one signature, so a single table can hold them all as function pointers,
    // each with a value and the answer expected.
    struct Case {
        bool (*form)(std::string_view);
        const char* value;
        bool ok;
    };
    // Neighbouring rows differ by one thing, to fix the edge of each form: February 29 is a date
    // in 2024 and not in 2023, hours run from 01 to 12, a point in an ICD code needs digits after
    // it. An amount may be of the right pattern and still too long. The accreditation is accepted
    // with the last dash in two places, 1100-0123456-7 and 1100-012345-67, but not in
    // 1100-01234-567.
    const Case cases[] = {
        {claims::IsEClaimsDate, "02-29-2024", true},   {claims::IsEClaimsDate, "02-29-2023", false},
        {claims::IsEClaimsDate, "2024-02-01", false},  {claims::IsEClaimsDate, "13-01-2024", false},
        {claims::IsEClaimsTime, "01:00:00PM", true},   {claims::IsEClaimsTime, "13:00:00PM", false},
        {claims::IsEClaimsTime, "00:10:00AM", false},  {claims::IsEClaimsTime, "1:00:00PM", false},
        {claims::IsEClaimsAmount, "6200.00", true},    {claims::IsEClaimsAmount, "6200", false},
        {claims::IsEClaimsAmount, "6,200.00", false},  {claims::IsEClaimsAmount, "-1.00", false},
        {claims::IsEClaimsAmount, "1234567890.00", false},
        {claims::IsEClaimsPin, "190002001275", true},  {claims::IsEClaimsPin, "19-000200127-5", false},
        {claims::IsEClaimsPin, "19000200127", false},
        {claims::IsEClaimsTrackingNumber, "1234-5678-1234-5678", true},
        {claims::IsEClaimsTrackingNumber, "1234567812345678", false},
        {claims::IsEClaimsTrackingDigits, "1234567812345678", true},
        {claims::IsEClaimsTrackingDigits, "1234-5678-1234-5678", false},
        {claims::IsEClaimsTrackingDigits, "123456781234567", false},
        {claims::IsEClaimsTrackingDigits, "12345678123456789", false},
        {claims::IsEClaimsTrackingDigits, "12345678 1234567", false},
        {claims::IsEClaimsZipCode, "1000", true},      {claims::IsEClaimsZipCode, "100", false},
        {claims::IsEClaimsIcd10, "J18.9", true},       {claims::IsEClaimsIcd10, "A09", true},
        {claims::IsEClaimsIcd10, "S72.00", true},      {claims::IsEClaimsIcd10, "PNEUMONIA", false},
        {claims::IsEClaimsIcd10, "J18.", false},       {claims::IsEClaimsIcd10, "J18", true},
        {claims::IsEClaimsIcd10, "j18.9", false},      {claims::IsEClaimsIcd10, "J1.9", false},
        {claims::IsEClaimsIcd10, "J18.9A", false},     {claims::IsEClaimsIcd10, "J18.12345", false},
        {claims::IsEClaimsRvs, "44950", true},         {claims::IsEClaimsRvs, "4495X", false},
        {claims::IsEClaimsRvs, "449500", false},       {claims::IsEClaimsRvs, "4495", false},
        {claims::IsEClaimsAccreditation, "1100-0123456-7", true},
        {claims::IsEClaimsAccreditation, "1100-012345-67", true},
        {claims::IsEClaimsAccreditation, "ABC", false},
        {claims::IsEClaimsAccreditation, "110001234567", false},
        {claims::IsEClaimsAccreditation, "1100-0123456-X", false},
        {claims::IsEClaimsAccreditation, "1100-01234-567", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.form(c.value), c.ok) << c.value;
}

// Where the transmittal window's box lists case types (GEBA, JOZ), the window is handed the position of a
// case type, and lists the transmittals of that case-type group, not of the member type with that code. The
// day's transmittal has claims without an operation (group 1) and one operated on (24100001, group 2), all of
// member type 1; none is a member-type-5 fee-for-service operation (group 3).
struct CaseTypeCase {
    // The client decides how the position is read, as a case-type group or as a member type, so
    // the same position gives different lists: 1 finds the operated claim for GEBA and nothing for
    // DEMO.
    const char* client;
    // Counted from zero, as a list box does: position 0 is group 1, and position 2 is group 3.
    int position;
    int listed; // rows of the transmittal list with a number
};

class EClaimsFileByCaseType : public testsupport::CasesOnBothBackends<EClaimsFileFixture, CaseTypeCase> {};

TEST_P(EClaimsFileByCaseType, ListsTheTransmittalsOfTheChosenCaseTypeGroup) {
    const CaseTypeCase& k = Case();
    // This row is what makes 24100001 an operated claim; without it the whole transmittal would be
    // in group 1 and position 1 would find nothing.
    testsupport::Seed(*conn, "INSERT INTO station.tbORMasterFile (IdNum, OperationDate) VALUES ('24100001', "
                             "'2024-03-02 00:00:00')");
    app::Shared().ClientName = k.client;
    frmXML& w = Window();
    // The window keeps the position as a 16-bit number; the table has plain ints, and the cast
    // makes the narrowing explicit.
    w.MedicType = static_cast<std::int16_t>(k.position);
    w.TransDate = kDay;
    w.Load();
    if (k.listed == 0) {
        // With nothing to list the grid still has a row under its heading, but it is blank, so the
        // test looks at its text and not at the count of rows.
        EXPECT_EQ(w.TransmittalNum, "");
        EXPECT_EQ(w.grdBatch.TextMatrix(1, 1), "");
    } else {
        // The heading and one row per transmittal. The number is the same for both groups, as each
        // holds a part of one transmittal.
        ASSERT_EQ(w.grdBatch.Rows(), 1 + k.listed);
        EXPECT_EQ(w.TransmittalNum, "T2024-0099");
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, EClaimsFileByCaseType,
                         ::testing::Combine(dbtest::Backends(),
                                            ::testing::Values(CaseTypeCase{"GEBA", 0, 1}, CaseTypeCase{"GEBA", 1, 1},
                                                              CaseTypeCase{"JOZ", 1, 1}, CaseTypeCase{"GEBA", 2, 0},
                                                              // elsewhere the position is the member type's: type 2
                                                              // has none
                                                              CaseTypeCase{"DEMO", 1, 0}, CaseTypeCase{"DEMO", 0, 1})),
                         testsupport::RowOnBackendName<CaseTypeCase>([](const CaseTypeCase& k) {
                             // The client alone would repeat within the table, so the position is
                             // added; GoogleTest needs a different name for each case.
                             return std::string(k.client) + "_" + std::to_string(k.position);
                         }));

// Copies of a claim of the awkward transmittal, on the same transmittal: each copy's admission number is
// `prefix` and 24190001 on, the rest of every row of the claim as the original's.
void CopyClaim(db::Connection& c, const std::string& from, const std::string& prefix, int copies) {
    // One entry per table that holds something of a claim: its key column and the columns to carry
    // over. The key is left out of the columns because each copy gets a new one. A column that is
    // not named takes its default in the copy, so one that a test relies on has to be added here.
    // The patient's own record is not copied; the copies share the hospital number.
    struct Table {
        const char* name;
        const char* key;
        const char* columns;
    };
    const Table tables[] = {
        {"tbMedPatient", "IDNum",
         "HospNum, AdmDate, DcrDate, MemberNumber, MemberType, TrackingNumber, TransmittalNum, TransDate, "
         "TagTransmittal, TransBatch, BatchType, LastName, FirstName, MiddleName, Street, Barangay, Province, "
         "ZipCode, Sex, Relationship, AdmDiagnosis"},
        {"patient_data.tbPatient", "IDNum", "HospNum, AdmDate, DcrDate, DoctorID"},
        {"patient_data.tbOutPatient", "IDNum", "HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, DoctorID"},
        {"patient_data.tbPatientHistory", "IDNum", "AdmDiagnosis, FinalDiagnosis"},
        {"tbMedDiagnosis", "IDNum", "DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode"},
        {"tbMedActual", "IDNum",
         "UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, PackageID, FirstICDRVS, SecondICDRVS, "
         "FirstICDRVSAmount, SecondICDRVSAmount, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, DrugsOutside, "
         "LabOutside"},
        {"tbMedDoctors", "IDNum", "DocCode, DocType, ActualPF, MedicarePF, PatientPF, DatePerformed"},
        {"tbMedSOADiscount", "IDNum", "LineType, Description, Amount"},
        {"tbMedConfinementInfo", "idnum",
         "isPatientReferred, PatientDisposition, AccomodationType, NewbornCarePackge, TBDotsPackge, isHemoProcedure, "
         "HemoProcedureDates, ReferralReason, ReferralIHCPAccreCode, ZBPCode, ZBPPreAuthDate"},
    };
    // The recursive query counts from 1 to `copies` and is joined with every row of the claim in
    // the table, so a claim with two doctors gets two rows in each copy, and a table without rows
    // for it gets none. Copy 1 of prefix "P" is P24190001. The count begins with a 1 that is not
    // tested, so `copies` must be at least 1.
    for (const Table& t : tables)
        testsupport::Seed(c, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                 std::to_string(copies) + ") INSERT INTO " + t.name + " (" + t.key + ", " + t.columns +
                                 ") SELECT '" + prefix + "' || CAST(24190000 + n.i AS TEXT), " + t.columns +
                                 " FROM n, " + t.name + " WHERE " + t.key + " = '" + from + "'");
}

// The transmittal's lists, read once for all its claims, are each claim's as read for the claim alone: the
// same rows in the same order, for every kind of list, on claims with two doctors, codes of both kinds, a
// visit's doctor and sessions.
TEST_P(EClaimsFile, EachClaimsListsReadWithItsTransmittalAreThoseOfTheClaimAlone) {
    CopyClaim(*conn, "24100001", "", 12);
    // The P keeps these twelve apart from the twelve before, which have the same digits, and with
    // the four seeded claims there are 28. Admissions and visits with the same digits are also a
    // good trap for a list that mixes them up.
    CopyClaim(*conn, "P24100003", "P", 12);
    std::vector<std::string> ids;
    for (auto rs = conn->Open("SELECT IDNum FROM tbMedPatient WHERE TransmittalNum = 'T2024-0099' ORDER BY IDNum");
         !rs.IsEOF(); rs.MoveNext())
        ids.push_back(rs.Fields(0).Text());
    ASSERT_EQ(ids.size(), 28u);
    // Turns a row into one text from the column `from` on. A null is marked, so that it is not
    // taken for an empty text, and the bars keep neighbouring values from running together.
    auto text = [](const db::Recordset::Row& row, std::size_t from) {
        std::string t;
        for (std::size_t i = from; i < row.size(); ++i)
            t += (row[i].IsNull() ? std::string("<null>") : row[i].Text()) + "|";
        return t;
    };
    for (const char* kind : {"1", "2", "3", "4", "5", "6"}) {
        SCOPED_TRACE(std::string("list ") + kind);
        // The joint list has one column more than the list of a single claim, the admission number
        // PxID in front, by which the rows are dealt out. The checks on the names and the count of
        // columns come first because the comparison below depends on them.
        const db::Recordset all = conn->Open("MEDICARE..MedicRep_PatientXML_Lists 'T2024-0099', '03/08/2024', 'T', " +
                                             db::Quote(kind));
        ASSERT_EQ(all.FieldName(0), "PxID");
        std::size_t rowsOfClaims = 0;
        for (const std::string& id : ids) {
            const db::Recordset alone =
                conn->Open("MEDICARE..MedicRep_PatientXML_Multiple " + db::Quote(id) + ", " + db::Quote(kind));
            ASSERT_EQ(all.FieldCount(), alone.FieldCount() + 1);
            std::vector<std::string> expected, got;
            for (const auto& row : alone.Rows())
                expected.push_back(text(row, 0));
            // Keeps the joint list's order and leaves out its first column, so both sides hold the
            // same columns. Comparing the vectors checks values, order and number of rows for each
            // claim.
            for (const auto& row : all.Rows())
                if (row.front().Text() == id) got.push_back(text(row, 1));
            EXPECT_EQ(got, expected) << id;
            rowsOfClaims += expected.size();
        }
        // The claims' rows have to account for all of the joint list: a row under a number that is
        // none of the 28 would be missed by the comparisons above.
        EXPECT_EQ(static_cast<std::size_t>(all.RecordCount()), rowsOfClaims);
    }
    // Two doctors on each of 13 claims, the visit's doctor on the other 13, one on 24100002, none on the
    // Z-benefit claim's admission (its doctor is D001 too).
    EXPECT_GE(conn->Open("MEDICARE..MedicRep_PatientXML_Lists 'T2024-0099', '03/08/2024', 'T', '3'").RecordCount(),
              2 * 13 + 13 + 1);
}

// A copy of a claim on the same transmittal is written as the claim itself, whatever its place in the file:
// each claim is given its own lists.
TEST_P(EClaimsFile, ACopyOfAClaimIsWrittenAsTheClaim) {
    CopyClaim(*conn, "24100001", "", 5);
    CopyClaim(*conn, "P24100003", "P", 5);
    auto d = Build();
    ASSERT_TRUE(d.Clean()) << ::testing::PrintToString(Problems(d));
    EXPECT_EQ(d.claims, 14);
    const std::string xml = d.xml->Text();
    // Cuts one claim out of the text, from its opening tag to its closing one. The quotation marks
    // are part of the search, so 24190001 does not find P24190001. The claim's own number is
    // replaced by a sign, as it is the one thing in which a copy may differ.
    auto claimOf = [&xml](const std::string& id) {
        const std::size_t at = xml.find("pClaimNumber='" + id + "'");
        if (at == std::string::npos) return std::string();
        const std::size_t begin = xml.rfind("<CLAIM ", at), end = xml.find("</CLAIM>", at);
        std::string claim = xml.substr(begin, end - begin);
        claim.replace(claim.find(id), id.size(), "#");
        return claim;
    };
    for (const std::string original : {"24100001", "P24100003"}) {
        const std::string prefix = original[0] == 'P' ? "P" : "";
        // A claim that is not found gives an empty text, and two empty texts are equal; this line
        // keeps the comparisons below from passing for that reason.
        ASSERT_NE(claimOf(original), "");
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(claimOf(prefix + std::to_string(24190000 + i)), claimOf(original)) << original << " copy " << i;
    }
}

// The senior-citizen/PWD discount taken in the saved charges, read against each claim's bill per charge
// category: an admission's in-patient bill, a visit's out-patient bill, a line counted for the claim whose
// number it holds as the database compares numbers (case and trailing blanks aside), doctors' fees left out.
struct HciFees {
    // Amounts are kept as the texts of the file, with two decimals, so the comparison covers the
    // way they are written too.
    const char* claim;
    const char* actual;
    const char* discount;
    const char* benefit;
    const char* patient;
};

// A bill laid over the seeded transmittal and the fees it must give. Each row also lists the
// untouched admission, to show that one claim's bill does not reach another.
struct BillCase {
    const char* name;
    const char* seed;
    std::vector<HciFees> fees;
};

// The hospital's fees as written; the same rule on every claim of the file: the charges are the discount,
// the benefit and the patient's part.
void ExpectHciFees(xmlDocPtr doc, const std::vector<HciFees>& expected) {
    xmlNodePtr tr = Child(xmlDocGetRootElement(doc), "eTRANSMITTAL");
    for (int i = 0; Child(tr, "CLAIM", i); ++i) {
        xmlNodePtr consumption = Child(Child(Child(tr, "CLAIM", i), "CF2"), "CONSUMPTION");
        // A claim whose bill is fully covered has BENEFITS in place of HCIFEES, so it is passed
        // over here; 24100002 is one as seeded.
        if (xmlNodePtr hci = Child(consumption, "HCIFEES")) {
            SCOPED_TRACE(Attr(Child(tr, "CLAIM", i), "pClaimNumber"));
            // Added up as money and not as floating-point numbers, so the sum has to match to the
            // centavo: 29500.50 = 1200.00 + 27060.00 + 1240.50.
            EXPECT_EQ(rt::CCur(Attr(hci, "pTotalActualCharges")),
                      rt::CCur(Attr(hci, "pDiscount")) + rt::CCur(Attr(hci, "pPhilhealthBenefit")) +
                          rt::CCur(Attr(hci, "pTotalAmount")));
        }
    }
    for (const HciFees& e : expected) {
        SCOPED_TRACE(e.claim);
        xmlNodePtr claim = nullptr;
        for (int i = 0; Child(tr, "CLAIM", i); ++i)
            if (Attr(Child(tr, "CLAIM", i), "pClaimNumber") == e.claim) claim = Child(tr, "CLAIM", i);
        // Ends this function only. The tree stays the caller's, which frees it after the call in
        // either case.
        ASSERT_NE(claim, nullptr);
        xmlNodePtr hci = Child(Child(Child(claim, "CF2"), "CONSUMPTION"), "HCIFEES");
        ASSERT_NE(hci, nullptr);
        EXPECT_EQ(Attr(hci, "pTotalActualCharges"), e.actual);
        EXPECT_EQ(Attr(hci, "pDiscount"), e.discount);
        EXPECT_EQ(Attr(hci, "pPhilhealthBenefit"), e.benefit);
        EXPECT_EQ(Attr(hci, "pTotalAmount"), e.patient);
    }
}

class EClaimsDiscountInTheBill : public testsupport::CasesOnBothBackends<EClaimsFileFixture, BillCase> {};

TEST_P(EClaimsDiscountInTheBill, IsReadPerCategoryFromTheClaimsOwnBill) {
    // The bill is added to the fresh seed of each case, then the file is built and must be valid
    // before any fee is looked at: a discount that upset the totals would show up there first.
    testsupport::Seed(*conn, Case().seed);
    auto d = Build();
    ASSERT_TRUE(d.Clean()) << ::testing::PrintToString(Problems(d));
    xmlDocPtr doc = nullptr;
    ASSERT_EQ(Validate(d.xml->Text(), &doc), "");
    ExpectHciFees(doc, Case().fees);
    xmlFreeDoc(doc);
}

// The awkward transmittal's first admission, untouched by the bills below: the statement's discount.
constexpr HciFees kFirstAdmission{"24100001", "29500.50", "1200.00", "27060.00", "1240.50"};

INSTANTIATE_TEST_SUITE_P(
    Bills, EClaimsDiscountInTheBill,
    ::testing::Combine(dbtest::Backends(), ::testing::Values(
        // Drugs 2312.50 in two lines, others 937.50 as laboratory and X-ray, O.R. 500, each saved less 20 %;
        // a line's number in small letters is the visit's; the doctor's fee is no charge.
        BillCase{"AVisitsChargesSavedLessTheDiscount",
                 "UPDATE tbMedActual SET ActualOR = 400 WHERE IDNum = 'P24100003'; "
                 "INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
                 "('P24100003', 'PH', 'A1', 2000), ('p24100003', 'PH', 'A2', 312.50), "
                 "('P24100003', 'LB', 'A3', 600), ('P24100003', 'XR', 'A4', 337.50), "
                 "('P24100003', 'OR', 'A5', 500), ('P24100003', 'MD', 'A6', 1500)",
                 {{"P24100003", "3750.00", "750.00", "2600.00", "400.00"}, kFirstAdmission}},
        BillCase{"AVisitsChargesSavedWhole",
                 "UPDATE tbMedActual SET ActualOR = 500 WHERE IDNum = 'P24100003'; "
                 "INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
                 "('P24100003', 'PH', 'A1', 1000), ('P24100003', 'PH', 'A2', 850), "
                 "('P24100003', 'LB', 'A3', 750), ('P24100003', 'OR', 'A5', 500), ('P24100003', 'MD', 'A6', 1500)",
                 {{"P24100003", "3100.00", "0.00", "2600.00", "500.00"}, kFirstAdmission}},
        // The visit's bill is billing's out-patient one alone: its lines in the in-patient bill are not its.
        BillCase{"AVisitsLinesInTheInPatientBillAreNotItsBill",
                 "UPDATE tbMedActual SET ActualOR = 400 WHERE IDNum = 'P24100003'; "
                 "INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
                 "('P24100003', 'PH', 'A1', 2312.50), ('P24100003', 'LB', 'A3', 937.50), "
                 "('P24100003', 'OR', 'A5', 500); "
                 "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
                 "('P24100003', 'OR', 'B1', 100), ('P24100003', 'PH', 'B2', 1000)",
                 {{"P24100003", "3750.00", "750.00", "2600.00", "400.00"}, kFirstAdmission}},
        // No computation saved (the row the entry started names no clerk): the charges the entry window saved
        // less the discount, not the row's.
        BillCase{"AVisitsChargesTheEntrySavedLessTheDiscount",
                 // A row the entry started (no clerk on it): the charges are the entry's.
                 "UPDATE tbMedActual SET UserID = '', MedDrug = 0, MedOthers = 0, ActualDrug = 2312.50, "
                 "ActualOthers = 937.50 WHERE IDNum = 'P24100003'; "
                 "INSERT INTO tbMedClaim (IDNum, ActualDrug, ActualOthers, ActualOR, HospitalClaimDrug, "
                 "HospitalClaimOthers) VALUES ('P24100003', 1850, 750, 400, 1850, 750); "
                 "INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
                 "('P24100003', 'PH', 'A1', 2312.50), ('P24100003', 'LB', 'A3', 937.50), "
                 "('P24100003', 'OR', 'A5', 500)",
                 {{"P24100003", "3750.00", "750.00", "2600.00", "400.00"}, kFirstAdmission}},
        // Room and board 2500 in two lines (one with the number's trailing blank), drugs 2500, others 875,
        // each saved less 20 %; the doctors' fees, a number with a leading blank (another number to the
        // database) and the admission's number in the out-patient bill are not its charges.
        BillCase{"AnAdmissionsChargesSavedLessTheDiscount",
                 "UPDATE tbMedActual SET ActualDrug = 2000 WHERE IDNum = '24100002'; "
                 "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
                 "('24100002', 'RA', 'A1', 1250), ('24100002 ', 'RB', 'A2', 1250), ('24100002', 'PH', 'A3', 2000), "
                 "('24100002', 'MS', 'A4', 500), ('24100002', 'LB', 'A5', 500), ('24100002', 'XR', 'A6', 375), "
                 "('24100002', 'MD', 'A7', 3000), ('24100002', 'FD', 'A8', 700), (' 24100002', 'LB', 'A9', 100); "
                 "INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
                 "('24100002', 'PH', 'B1', 5000)",
                 {{"24100002", "5875.00", "1175.00", "4200.00", "500.00"}, kFirstAdmission}},
        BillCase{"AnAdmissionsChargesSavedWhole",
                 "UPDATE tbMedActual SET ActualDrug = 2000 WHERE IDNum = '24100002'; "
                 "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
                 "('24100002', 'RA', 'A1', 2000), ('24100002', 'PH', 'A3', 2000), ('24100002', 'LB', 'A5', 700), "
                 "('24100002', 'MD', 'A7', 3000)",
                 {{"24100002", "4700.00", "0.00", "4200.00", "500.00"}, kFirstAdmission}})),
    testsupport::RowOnBackendName<BillCase>([](const BillCase& c) { return std::string(c.name); }));

// An admission and a visit whose numbers have the same digits: each claim's discount is read from its own
// bill, never from the other's.
TEST_P(EClaimsFile, AnAdmissionAndAVisitOfTheSameDigitsEachHaveTheirOwnBill) {
    // The copies are 24190001 and P24190001, alike but for the letter. Their originals are left
    // without a bill, so only the copies are expected to show a discount.
    CopyClaim(*conn, "24100002", "", 1);
    CopyClaim(*conn, "P24100003", "P", 1);
    // Each claim also gets a stray line of 100.00 in the bill that is not its own: the visit in
    // the in-patient bill, the admission in the out-patient one. Were either counted, or were the
    // P ignored, the totals 5875.00 and 3750.00 would not come out.
    testsupport::Seed(*conn, R"SQL(
UPDATE tbMedActual SET ActualDrug = 2000 WHERE IDNum = '24190001';
UPDATE tbMedActual SET ActualOR = 400 WHERE IDNum = 'P24190001';
INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES
    ('24190001', 'RA', 'A1', 2500), ('24190001', 'PH', 'A2', 2500), ('24190001', 'LB', 'A3', 875),
    ('P24190001', 'OR', 'A4', 100);
INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES
    ('P24190001', 'PH', 'B1', 2312.50), ('P24190001', 'LB', 'B2', 937.50), ('P24190001', 'OR', 'B3', 500),
    ('24190001', 'RA', 'B4', 100);
)SQL");
    auto d = Build();
    ASSERT_TRUE(d.Clean()) << ::testing::PrintToString(Problems(d));
    // Four claims and two copies: the copies must be written beside their originals and not in
    // their place.
    EXPECT_EQ(d.claims, 6);
    xmlDocPtr doc = nullptr;
    ASSERT_EQ(Validate(d.xml->Text(), &doc), "");
    ExpectHciFees(doc, {{"24190001", "5875.00", "1175.00", "4200.00", "500.00"},
                        {"P24190001", "3750.00", "750.00", "2600.00", "400.00"},
                        kFirstAdmission});
    xmlFreeDoc(doc);
}

// The statements the file costs do not grow with its claims: the claims' lists are read together.
class EClaimsFileStatements : public EClaimsFileFixture {};

// Runs once, as a TEST_F, and not on each database. It guards the speed of long transmittals: a
// query moved into the loop over the claims gives the same file and passes every other test, but
// fails here.
TEST_F(EClaimsFileStatements, DoNotGrowWithTheClaimsOfTheTransmittal) {
    auto statements = [&] {
        // The counter is made inside the lambda, so it counts the statements of one build and not
        // those that copy the claims in between. A build with problems could send others than a
        // clean one, hence the check.
        testsupport::StatementCounter counter(*conn);
        auto d = Build();
        EXPECT_TRUE(d.Clean()) << ::testing::PrintToString(Problems(d));
        return counter.sent();
    };
    CopyClaim(*conn, "24100001", "", 2);
    const std::size_t few = statements();
    // The prefix 9 gives these copies numbers of their own, 924190001 and on, apart from the two
    // made before. Six claims have become 36.
    CopyClaim(*conn, "24100002", "9", 30);
    const std::size_t many = statements();
    // Makes sure that the copies really are on the transmittal; if they were not, the two counts
    // would be equal for no good reason.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedPatient WHERE TransmittalNum = 'T2024-0099'"), "36");
    EXPECT_EQ(many, few);
}

// Without this the TEST_P cases of EClaimsFile would not run on any database. The one line serves
// all of them, wherever they stand in the file; the suites with tables of their own are
// instantiated beside those tables.
INSTANTIATE_TEST_SUITE_P(Backends, EClaimsFile, dbtest::Backends(), dbtest::BackendName);

} // namespace
