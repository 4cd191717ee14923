// The eClaims file of a transmittal: the demo transmittals' files compared with the claims they carry, valid
// against the insurer's definition 1.9 (eClaimsDef.dtd beside this file), names with Ñ and an apostrophe
// read back as written, and no file at all when the document is refused: the clerk gets the list of every
// problem instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "EClaimsValidation.h"
#include "print/frmView.h"
#include "support/WindowFixture.h"
#include "transmittal/EClaimsDocument.h"
#include "transmittal/frmEClaimsProblems.h"
#include "transmittal/frmXML.h"

namespace {

namespace fs = std::filesystem;
using eclaimstest::Attr;
using eclaimstest::Child;
using eclaimstest::Validate;
using transmittal::frmXML;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class EClaimsXML : public testsupport::WindowFixture<frmXML> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<frmXML>::SetUp();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder = fs::temp_directory_path() / ("eclaims-" + std::to_string(::getpid()) + "-" + name);
        fs::create_directories(folder);
        print::frmView::SetProgramFolder(folder.string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        fs::remove_all(folder);
        testsupport::WindowFixture<frmXML>::TearDown();
    }
    // The window on the demo transmittal of 10/20/2023 (member type SSS, the box's first item), its claims
    // computed under their case rates unless the demo's fee-for-service computations are wanted.
    frmXML& Open(int medicType = 0, const std::string& date = "10/20/2023", bool underCaseRates = true) {
        if (underCaseRates) testsupport::Seed(*conn, eclaimstest::kDemoClaimsUnderTheirCaseRates);
        frmXML& w = Window();
        w.MedicType = static_cast<std::int16_t>(medicType);
        w.TransDate = date;
        w.Load();
        return w;
    }
    // Expects the list of problems instead of a file; gives its rows as "claim|field|problem".
    void ExpectProblems(std::vector<std::string>& rows) {
        desk.OnModal<transmittal::frmEClaimsProblems>("frmEClaimsProblems", [&rows](transmittal::frmEClaimsProblems& p) {
            for (int r = 1; r < p.grdProblems.Rows(); ++r)
                rows.push_back(p.grdProblems.TextMatrix(r, 0) + "|" + p.grdProblems.TextMatrix(r, 2) + "|" +
                               p.grdProblems.TextMatrix(r, 3));
            p.cmdClose.UserClick();
        });
    }
    fs::path folder;
};

TEST_F(EClaimsXML, ListsTheTransmittalsOfTheDayAndTheirAdmissions) {
    frmXML& w = Open();
    EXPECT_EQ(w.TransmittalNum, "T2023-0012");
    EXPECT_EQ(w.Series, "");
    EXPECT_EQ(w.grdBatch.TextMatrix(1, 1), "T2023-0012");
    EXPECT_EQ(w.grdPatient.TextMatrix(1, 0), "23004410");
    EXPECT_EQ(w.GetXMLNumber(), "H13012345231020T2023-0012");
}

// The patient list shows both its columns whole beside its vertical scroll bar (about 255 twips), inside its
// frame and the window: a patient's name does not run past the list's edge.
TEST_F(EClaimsXML, ThePatientListShowsItsColumnsWhole) {
    frmXML& w = Open();
    ASSERT_EQ(w.grdPatient.Cols(), 2);
    const int columns = w.grdPatient.ColWidth(0) + w.grdPatient.ColWidth(1);
    EXPECT_LE(columns + 255, w.grdPatient.Width()) << "the patient column is cut by the list's edge";
    EXPECT_LE(w.grdPatient.Left() + w.grdPatient.Width(), w.Frame1.Width());
    EXPECT_LE(w.Frame1.Left() + w.Frame1.Width(), w.ScaleWidth());
    EXPECT_LE(w.Command1.Left() + w.Command1.Width(), w.ScaleWidth());
}

TEST_F(EClaimsXML, TheDemoTransmittalGivesAValidFileThatCarriesItsClaims) {
    frmXML& w = Open();
    const fs::path file = folder / "XMLH13012345231020T2023-0012.xml";
    // The message names the file the clerk is to send, with its whole path.
    desk.ExpectMsgBox("Record Saved !!!     \n" + fs::absolute(file).lexically_normal().string(), ui::vbOK,
                      "Transmittal Report");
    ASSERT_TRUE(w.GenerateXMLFile());
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
    const std::string bytes = ReadFile(file);
    EXPECT_EQ(bytes.rfind("<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<eCLAIMS ", 0), 0u) << bytes.substr(0, 80);
    EXPECT_EQ(bytes.find("\n", 0) - 1, bytes.find("\r\n")); // lines end in CR LF
    // Ñ is one byte in ISO-8859-1; the doctor's O'NEIL-PEÑA in the insurer's letters.
    EXPECT_NE(bytes.find("ONEIL PE\xD1" "A"), std::string::npos);

    xmlDocPtr doc = nullptr;
    ASSERT_EQ(Validate(bytes, &doc), "");
    xmlNodePtr root = xmlDocGetRootElement(doc);
    EXPECT_EQ(Attr(root, "pHospitalCode"), "H13012345");
    EXPECT_EQ(Attr(root, "pUserName"), ":DEMO-CERT-0001");
    xmlNodePtr tr = Child(root, "eTRANSMITTAL");
    // The insurer takes at most 20 characters: the day and the number, the hospital's code being its own.
    EXPECT_EQ(Attr(tr, "pHospitalTransmittalNo"), "231020T2023-0012");
    EXPECT_EQ(Attr(tr, "pTotalClaims"), "2");

    struct Expected {
        const char* id;
        const char* memberLast;
        const char* memberFirst;
        const char* pin;
        const char* sex;
        const char* admission;
        const char* discharge;
        const char* icd;
        const char* caseRateCode;
        const char* doctorLast; // as the parser reads it (UTF-8)
        const char* caseRateAmount;
    };
    const Expected claims[] = {
        {"23004410", "PASCUAL", "RODOLFO", "190002001275", "M", "10-01-2023", "10-05-2023", "J18.9", "101", "DELA CRUZ",
         "15000.00"},
        {"23004502", "ESPIRITU", "MARILOU", "190002001286", "F", "10-15-2023", "10-19-2023", "A09", "102", "ONEIL PEÑA",
         "6000.00"},
    };
    for (int i = 0; i < 2; ++i) {
        const Expected& e = claims[i];
        SCOPED_TRACE(e.id);
        xmlNodePtr claim = Child(tr, "CLAIM", i);
        ASSERT_NE(claim, nullptr);
        EXPECT_EQ(Attr(claim, "pClaimNumber"), e.id);
        EXPECT_EQ(Attr(claim, "pPatientType"), "I");
        xmlNodePtr cf1 = Child(claim, "CF1");
        EXPECT_EQ(Attr(cf1, "pMemberPIN"), e.pin);
        EXPECT_EQ(Attr(cf1, "pPatientPIN"), e.pin);
        EXPECT_EQ(Attr(cf1, "pPatientIs"), "M");
        EXPECT_EQ(Attr(cf1, "pMemberLastName"), e.memberLast);
        EXPECT_EQ(Attr(cf1, "pMemberFirstName"), e.memberFirst);
        EXPECT_EQ(Attr(cf1, "pMemberSex"), e.sex);
        xmlNodePtr cf2 = Child(claim, "CF2");
        EXPECT_EQ(Attr(cf2, "pAdmissionDate"), e.admission);
        EXPECT_EQ(Attr(cf2, "pDischargeDate"), e.discharge);
        EXPECT_EQ(Attr(cf2, "pDisposition"), "R");
        EXPECT_EQ(Attr(Child(Child(Child(cf2, "DIAGNOSIS"), "DISCHARGE"), "ICDCODE"), "pICDCode"), e.icd);
        EXPECT_EQ(Attr(Child(cf2, "PROFESSIONALS"), "pDoctorLastName"), e.doctorLast);
        xmlNodePtr caseRate = Child(Child(claim, "ALLCASERATE"), "CASERATE");
        EXPECT_EQ(Attr(caseRate, "pCaseRateCode"), e.caseRateCode);
        EXPECT_EQ(Attr(caseRate, "pICDCode"), e.icd);
        EXPECT_EQ(Attr(caseRate, "pRVSCode"), "");
        EXPECT_EQ(Attr(caseRate, "pCaseRateAmount"), e.caseRateAmount); // the table's, not the hospital's share
        EXPECT_EQ(Child(Child(claim, "ALLCASERATE"), "CASERATE", 1), nullptr); // no second case rate
        EXPECT_EQ(Attr(Child(Child(claim, "DOCUMENTS"), "DOCUMENT"), "pDocumentType"), "SOA");
    }
    xmlFreeDoc(doc);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// As the demo ships them, the transmitted claims were computed without a case rate: the file would carry
// none, and the insurer takes no all-case-rate claim without one. No case rate is made up from a diagnosis.
TEST_F(EClaimsXML, TheDemosFeeForServiceClaimsAreRefusedForWantOfACaseRate) {
    frmXML& w = Open(0, "10/20/2023", false);
    std::vector<std::string> rows;
    ExpectProblems(rows);
    EXPECT_FALSE(w.GenerateXMLFile());
    // Each names the window and the box where the clerk gives the claim its case rate.
    const std::string choose = ": open the claim in \"Automatic Computation (In-Patient)\", choose its case rate (\"Case Rate\", "
                               "\"Search\") and Save, then generate the file again";
    EXPECT_EQ(rows, (std::vector<std::string>{"23004410|CASERATE|The claim has no case rate" + choose,
                                              "23004502|CASERATE|The claim has no case rate" + choose}));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EClaimsXML, TheOutPatientTransmittalHasItsVisitsDoctor) {
    // 24000010B has no doctor rows of its own: the attending doctor of its out-patient visit stands in.
    frmXML& w = Open(6, "01/19/2024");
    ASSERT_EQ(w.TransmittalNum, "T2024-0001");
    desk.ExpectMsgBox("Record Saved !!!     \n" + (folder / "XMLH13012345240119T2024-0001.xml").string(), ui::vbOK,
                      "Transmittal Report");
    ASSERT_TRUE(w.GenerateXMLFile());
    const std::string bytes = ReadFile(folder / "XMLH13012345240119T2024-0001.xml");
    xmlDocPtr doc = nullptr;
    ASSERT_EQ(Validate(bytes, &doc), "");
    xmlNodePtr claim = Child(Child(xmlDocGetRootElement(doc), "eTRANSMITTAL"), "CLAIM");
    EXPECT_EQ(Attr(claim, "pPatientType"), "O");
    xmlNodePtr doctor = Child(Child(claim, "CF2"), "PROFESSIONALS");
    EXPECT_EQ(Attr(doctor, "pDoctorAccreCode"), "1100-0123456-7");
    EXPECT_EQ(Attr(doctor, "pDoctorLastName"), "DELA CRUZ");
    EXPECT_EQ(Attr(Child(Child(claim, "ALLCASERATE"), "CASERATE"), "pCaseRateCode"), "107");
    xmlFreeDoc(doc);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EClaimsXML, ARefusedDocumentListsItsProblemsLeavesNoFileAndKeepsAnEarlierOne) {
    frmXML& w = Open();
    const fs::path file = folder / "XMLH13012345231020T2023-0012.xml";
    { std::ofstream(file) << "earlier"; }
    // A doctor without an accreditation number and a patient without a sex: both claims, every problem.
    testsupport::Seed(*conn, "UPDATE build_file.tbcoDoctor SET PhilHealthNum = '' WHERE DoctorID = 'D003'");
    testsupport::Seed(*conn, "UPDATE patient_data.tbMaster SET Sex = '' WHERE HospNum = '000127'");
    std::vector<std::string> rows;
    ExpectProblems(rows);
    EXPECT_FALSE(w.GenerateXMLFile());
    EXPECT_EQ(rows, (std::vector<std::string>{
                        // The patient's record holds the sex, blank: the file takes it from there, not from the claim.
                        "23004410|CF1 pPatientSex|The patient's sex is empty: the file takes it from the hospital's "
                        "patient record, which admitting keeps and this program does not change (\"Medicare Data "
                        "Entry\" only shows it, in \"Patient Information\"): have admitting correct the record, then "
                        "generate the file again",
                        "23004502|PROFESSIONALS pDoctorAccreCode|Doctor D003's accreditation number is empty: open "
                        "\"Doctor's Philhealth Accreditation Build File\" (\"Build File PHIC Accreditation of Doctor\" "
                        "in the main window's \"Options\"), choose doctor D003, type the \"Accreditation No.\" and Save, "
                        "then generate the file again",
                    }));
    EXPECT_EQ(ReadFile(file), "earlier");
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A day without a transmittal of the member type: the list is empty, and "GENERATE XML" says so and what to
// do, and writes nothing.
TEST_F(EClaimsXML, ADayWithoutATransmittalSaysWhatToDo) {
    frmXML& w = Open(0, "01/02/2020", false);
    ASSERT_EQ(w.TransmittalNum, "");
    desk.ExpectMsgBox("There is no transmittal of 01/02/2020 for this member type. Generate the transmittal first "
                      "(\"Generate Transmittal Report\"), or close this window and choose the transmittal's day and "
                      "member type in the transmittal window.",
                      ui::vbOK, "Transmittal Report", ui::vbExclamation);
    EXPECT_FALSE(w.GenerateXMLFile());
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

struct Refusal {
    const char* name;
    const char* seed;
    const char* message;               // a message box, or
    std::vector<std::string> problems; // the problems listed, "claim|field|problem"
};

class EClaimsRefusal : public EClaimsXML, public ::testing::WithParamInterface<Refusal> {};

TEST_P(EClaimsRefusal, SaysWhyAndWritesNothing) {
    frmXML& w = Open();
    testsupport::Seed(*conn, GetParam().seed);
    std::vector<std::string> rows;
    if (GetParam().message)
        desk.ExpectMsgBox(GetParam().message, ui::vbOK, "Transmittal Report");
    else
        ExpectProblems(rows);
    EXPECT_FALSE(w.GenerateXMLFile());
    EXPECT_EQ(rows, GetParam().problems);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EClaimsRefusal,
    ::testing::Values(
        Refusal{"NoDocumentAddress", "UPDATE tbMedEClaims SET DocumentURL = ''",
                "ERROR : eClaims document address not configured. The hospital's eClaims settings are kept by the "
                "hospital's IT person, and no window of this program changes them: have the address of the "
                "hospital's eClaims documents set, then generate the file again.",
                {}},
        Refusal{"NoDiagnosisCode", "UPDATE tbMedDiagnosis SET ICDCode = '' WHERE IDNum = '23004410'", nullptr,
                {"23004410|DISCHARGE|The final diagnosis has no \"ICD-10 Code\" or \"RVS Code\" in the \"Diagnosis\" list "
                 "(page \"2. Diagnosis\"): open the claim in \"Medicare Data Entry\", type it and Save, then generate "
                 "the file again"}},
        Refusal{"CharacterOutsideLatin1", "UPDATE tbMaster SET LastName = 'ŁUKASZ' WHERE HospNum = '000127'", nullptr,
                // The patient's record holds the name: the file takes it from there.
                {"23004410|CF1 pPatientLastName|\"ŁUKASZ\" is not a name of the letters A to Z and Ñ with single "
                 "blanks: the file takes it from the hospital's patient record, which admitting keeps and this program "
                 "does not change (\"Medicare Data Entry\" only shows it, in \"Patient Information\"): have admitting "
                 "correct the record, then generate the file again"}},
        Refusal{"MalformedPin", "UPDATE tbMedPatient SET MemberNumber = '19-00020-5' WHERE IDNum = '23004502'", nullptr,
                // The patient's own number no longer being the member's, who the patient is is not known either.
                {"23004502|CF1 pMemberPIN|\"19000205\" is not a PhilHealth number of 12 digits: open the claim in "
                 "\"Medicare Data Entry\", correct the member's \"Philhealth #\" and Save, then generate the file again",
                 "23004502|CF1 pPatientIs|The patient's relationship to the member is not saved with the claim, or is none the insurer takes: open the claim in \"Medicare Data Entry\", check it and Save, then generate the file again"}},
        // The file's number starts with the accreditation number Hospital Information keeps.
        Refusal{"NoAccreditationNumber", "UPDATE tbMedHospital SET AccreditationNum = ''",
                "The hospital's accreditation number is not set: open \"Hospital Info\" (\"Hospital Information\" in "
                "the main window's \"Options\", for a user given that right, as the supervisor), type the hospital's \"Accreditation #\" and Save, then generate the "
                "file again.",
                {}},
        Refusal{"AccreditationNumberThatCannotNameAFile", "UPDATE tbMedHospital SET AccreditationNum = 'H13/012345'",
                "The hospital's accreditation number H13/012345 cannot name a file: open \"Hospital Info\" "
                "(\"Hospital Information\" in the main window's \"Options\", for a user given that right, as the "
                "supervisor), correct the hospital's \"Accreditation "
                "#\" and Save, then generate the file again.",
                {}},
        Refusal{"NoClaims", "UPDATE tbMedPatient SET TransmittalNum = 'X' WHERE TransmittalNum = 'T2023-0012'",
                "ERROR : No claims found for transmittal T2023-0012.", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EClaimsNameSuffix, WholeWordsOfTheFirstThenTheLastName) {
    struct Case {
        const char* first;
        const char* last;
        const char* suffix;
    };
    const Case cases[] = {
        {"JOSE JR", "CRUZ", "JR"},     {"JOSE", "CRUZ III", "III"}, {"JOSE", "CRUZ II", "II"},
        {"JOSE jr", "CRUZ", ""},       {"JOSEJR", "CRUZ", ""},      {"JOSE JRALD", "CRUZ", ""},
        {"MA. SRENA", "CRUZ", ""},     {"JOSE JR.", "CRUZ", "JR"},  {"JOSE JR", "CRUZ III", "JR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(transmittal::EClaimsNameSuffix(c.first, c.last), c.suffix) << c.first << " / " << c.last;
}

TEST(EClaimsSplitNames, TheSuffixLeavesTheNameItWasCutFrom) {
    struct Case {
        const char* first;
        const char* last;
        const char* outFirst;
        const char* outLast;
        const char* suffix;
    };
    const Case cases[] = {
        {"JOSE JR", "CRUZ", "JOSE", "CRUZ", "JR"},
        {"JOSE JR.", "CRUZ", "JOSE", "CRUZ", "JR"},
        {"JOSE", "CRUZ III", "JOSE", "CRUZ", "III"},
        {"JUAN SR MIGUEL", "SANTOS", "JUAN MIGUEL", "SANTOS", "SR"},
        {"JOSE JR", "CRUZ III", "JOSE", "CRUZ III", "JR"}, // one suffix: the first name's
        {"JOSEJR", "DELA CRUZ", "JOSEJR", "DELA CRUZ", ""},
    };
    for (const Case& c : cases) {
        const auto n = transmittal::EClaimsSplitNames(c.first, c.last);
        EXPECT_EQ(n.first, c.outFirst) << c.first;
        EXPECT_EQ(n.last, c.outLast) << c.last;
        EXPECT_EQ(n.suffix, c.suffix) << c.first << " / " << c.last;
    }
}

TEST(EClaimsTotalAmount, ExactTwoDecimalsAndNothingForWhatIsNoAmount) {
    EXPECT_EQ(transmittal::EClaimsTotalAmount("100.00", "15.50", "60.00"), "24.50");
    EXPECT_EQ(transmittal::EClaimsTotalAmount("100", "40", "60"), "0.00");
    EXPECT_EQ(transmittal::EClaimsTotalAmount("1,500.00", "0", "200"), "1300.00");
    EXPECT_EQ(transmittal::EClaimsTotalAmount("9430.75", "0.00", "6200.00"), "3230.75");
    EXPECT_EQ(transmittal::EClaimsTotalAmount("", "0", "0"), "");
    EXPECT_EQ(transmittal::EClaimsTotalAmount("12x", "0", "0"), "");
}

} // namespace
