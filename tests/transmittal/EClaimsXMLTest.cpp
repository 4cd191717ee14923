// The eClaims file of a transmittal: the demo transmittal's file compared with the claims it carries, valid
// against the structure the insurer accepts (eClaims.dtd beside this file), names with Ñ and an apostrophe
// read back as written, and no file at all when the document is refused.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "print/frmView.h"
#include "support/WindowFixture.h"
#include "transmittal/EClaimsDocument.h"
#include "transmittal/frmXML.h"

namespace {

namespace fs = std::filesystem;
using transmittal::frmXML;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void CollectError(void* ud, const char* msg, ...) {
    *static_cast<std::string*>(ud) += msg;
}

// Parses the file's bytes as an XML parser does and validates them against our DTD; "" when valid, else
// libxml2's complaint.
std::string Validate(const std::string& bytes, xmlDocPtr* keep = nullptr) {
    std::string errors;
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "eclaims.xml", nullptr, XML_PARSE_NONET);
    if (!doc) return "not well-formed";
    const std::string dtdPath = (fs::path(__FILE__).parent_path() / "eClaims.dtd").string();
    xmlDtdPtr dtd = xmlParseDTD(nullptr, reinterpret_cast<const xmlChar*>(dtdPath.c_str()));
    if (!dtd) {
        xmlFreeDoc(doc);
        return "the DTD cannot be read";
    }
    xmlValidCtxtPtr ctx = xmlNewValidCtxt();
    ctx->userData = &errors;
    ctx->error = &CollectError;
    ctx->warning = nullptr;
    const int ok = xmlValidateDtd(ctx, doc, dtd);
    xmlFreeValidCtxt(ctx);
    xmlFreeDtd(dtd);
    if (keep) *keep = doc;
    else xmlFreeDoc(doc);
    return ok ? std::string() : (errors.empty() ? "invalid" : errors);
}

std::string Attr(xmlNodePtr n, const char* name) {
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

xmlNodePtr Child(xmlNodePtr n, const char* name, int nth = 0) {
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, reinterpret_cast<const xmlChar*>(name)) && nth-- == 0)
            return c;
    return nullptr;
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
    // The window on the demo transmittal of 10/20/2023 (member type SSS, the box's first item).
    frmXML& Open(int medicType = 0, const std::string& date = "10/20/2023") {
        frmXML& w = Window();
        w.MedicType = static_cast<std::int16_t>(medicType);
        w.TransDate = date;
        w.Load();
        return w;
    }
    fs::path folder;
};

TEST_F(EClaimsXML, ListsTheTransmittalsOfTheDayAndTheirAdmissions) {
    frmXML& w = Open();
    EXPECT_EQ(w.TransmittalNum, "T2023-0012");
    EXPECT_EQ(w.grdBatch.TextMatrix(1, 1), "T2023-0012");
    EXPECT_EQ(w.grdPatient.TextMatrix(1, 0), "23004410");
    EXPECT_EQ(w.GetXMLNumber(), "123456231020T2023-0012");
}

TEST_F(EClaimsXML, TheDemoTransmittalGivesAValidFileThatCarriesItsClaims) {
    frmXML& w = Open();
    desk.ExpectMsgBox("Record Saved !!!     ", ui::vbOK, "Transmittal Report");
    ASSERT_TRUE(w.GenerateXMLFile());
    const fs::path file = folder / "XML123456231020T2023-0012.xml";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
    const std::string bytes = ReadFile(file);
    EXPECT_EQ(bytes.rfind("<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<eCLAIMS ", 0), 0u) << bytes.substr(0, 80);
    EXPECT_EQ(bytes.find("\n", 0) - 1, bytes.find("\r\n")); // lines end in CR LF
    // Ñ is one byte in ISO-8859-1, an apostrophe its entity reference.
    EXPECT_NE(bytes.find("O&apos;NEIL-PE\xD1" "A"), std::string::npos);

    xmlDocPtr doc = nullptr;
    ASSERT_EQ(Validate(bytes, &doc), "");
    xmlNodePtr root = xmlDocGetRootElement(doc);
    EXPECT_EQ(Attr(root, "pHospitalCode"), "123456");
    EXPECT_EQ(Attr(root, "pUserName"), ":DEMO-CERT-0001");
    xmlNodePtr tr = Child(root, "eTRANSMITTAL");
    EXPECT_EQ(Attr(tr, "pHospitalTransmittalNo"), "123456231020T2023-0012");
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
        const char* doctorLast; // as the parser reads it (UTF-8)
    };
    const Expected claims[] = {
        {"23004410", "PASCUAL", "RODOLFO", "19-000200127-5", "M", "10-01-2023", "10-05-2023", "J18.9", "DELA CRUZ"},
        {"23004502", "ESPIRITU", "MARILOU", "19-000200128-6", "F", "10-15-2023", "10-19-2023", "A09", "O'NEIL-PEÑA"},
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
        EXPECT_EQ(Attr(cf1, "pMemberLastName"), e.memberLast);
        EXPECT_EQ(Attr(cf1, "pMemberFirstName"), e.memberFirst);
        EXPECT_EQ(Attr(cf1, "pMemberSex"), e.sex);
        xmlNodePtr cf2 = Child(claim, "CF2");
        EXPECT_EQ(Attr(cf2, "pAdmissionDate"), e.admission);
        EXPECT_EQ(Attr(cf2, "pDischargeDate"), e.discharge);
        EXPECT_EQ(Attr(Child(Child(Child(cf2, "DIAGNOSIS"), "DISCHARGE"), "ICDCODE"), "pICDCode"), e.icd);
        EXPECT_EQ(Attr(Child(cf2, "PROFESSIONALS"), "pDoctorLastName"), e.doctorLast);
        EXPECT_EQ(Attr(Child(Child(claim, "ALLCASERATE"), "CASERATE"), "pICDCode"), e.icd);
        EXPECT_EQ(Attr(Child(Child(claim, "DOCUMENTS"), "DOCUMENT"), "pDocumentType"), "SOA");
    }
    xmlFreeDoc(doc);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EClaimsXML, ARefusedDocumentLeavesNoFileAndKeepsAnEarlierOne) {
    frmXML& w = Open();
    const fs::path file = folder / "XML123456231020T2023-0012.xml";
    { std::ofstream(file) << "earlier"; }
    // A doctor without an accreditation number: the insurer refuses the file.
    testsupport::Seed(*conn, "UPDATE build_file.tbcoDoctor SET PhilHealthNum = '' WHERE DoctorID = 'D003'");
    desk.ExpectMsgBox("ERROR : Claim 23004502: pDoctorAccreCode of PROFESSIONALS is empty", ui::vbOK,
                      "Transmittal Report");
    EXPECT_FALSE(w.GenerateXMLFile());
    EXPECT_EQ(ReadFile(file), "earlier");
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

struct Refusal {
    const char* name;
    const char* seed;
    const char* message;
};

class EClaimsRefusal : public EClaimsXML, public ::testing::WithParamInterface<Refusal> {};

TEST_P(EClaimsRefusal, SaysWhyAndWritesNothing) {
    frmXML& w = Open();
    testsupport::Seed(*conn, GetParam().seed);
    desk.ExpectMsgBox(GetParam().message, ui::vbOK, "Transmittal Report");
    EXPECT_FALSE(w.GenerateXMLFile());
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EClaimsRefusal,
    ::testing::Values(
        Refusal{"NoDocumentAddress", "UPDATE tbMedEClaims SET DocumentURL = ''",
                "ERROR : eClaims document address not configured."},
        Refusal{"NoDiagnosisCode", "UPDATE tbMedDiagnosis SET ICDCode = '' WHERE IDNum = '23004410'",
                "ERROR : Claim 23004410: the discharge diagnosis has no ICD-10 or RVS code"},
        Refusal{"CharacterOutsideLatin1", "UPDATE tbMaster SET LastName = 'ŁUKASZ' WHERE HospNum = '000127'",
                "ERROR : Claim 23004410: the value of pPatientLastName (\"ŁUKASZ\") holds a character that "
                "ISO-8859-1 cannot carry"},
        Refusal{"NoClaims", "UPDATE tbMedPatient SET TransmittalNum = 'X' WHERE TransmittalNum = 'T2023-0012'",
                "No claims found for transmittal T2023-0012."}),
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

TEST(EClaimsTotalAmount, ExactPlainDecimalAndRefusesWhatIsNoAmount) {
    EXPECT_EQ(transmittal::EClaimsTotalAmount("100.00", "15.50", "60.00"), "24.5");
    EXPECT_EQ(transmittal::EClaimsTotalAmount("100", "40", "60"), "0");
    EXPECT_EQ(transmittal::EClaimsTotalAmount("1,500.00", "0", "200"), "1300");
    EXPECT_EQ(transmittal::EClaimsTotalAmount("", "0", "0"), "");
    EXPECT_EQ(transmittal::EClaimsTotalAmount("12x", "0", "0"), "");
}

} // namespace
