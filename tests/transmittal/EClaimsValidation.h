#pragma once
// Validation of the eClaims files the tests generate against the insurer's definition 1.9 (eClaimsDef.dtd
// beside this file; see README.md): once as published, once against a copy whose three content models that
// libxml2 cannot check ("not deterministic") are rewritten deterministically, so that their children are
// checked too.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace eclaimstest {

// The demo's transmitted claims (T2023-0012: 23004410 and 23004502; T2024-0001: 24000010B) were computed
// fee-for-service, without a case rate, which the insurer's all-case-rate file cannot carry. The eClaims tests
// compute them under the case rates of their diagnoses (J18.9 15000.00, A09 6000.00, J45.9 9000.00) on the
// schedule of their admission dates (the archived one, which also gets the asthma rate the demo adds to the
// current one only): the hospital's benefit within its actual charges, the attending doctor's the rest.
constexpr const char* kDemoClaimsUnderTheirCaseRates = R"SQL(
INSERT INTO tbmedpackage_New_2_14_2024 SELECT * FROM tbMedPackage_New WHERE PackageID = '107';
UPDATE tbMedActual SET PackageID = '101', FirstICDRVS = 'J18.9', SecondICDRVS = '1', MedRoomBoard = 4800,
       MedDrug = 3350.75, MedOthers = 1280, MedOR = 0 WHERE IDNum = '23004410';
INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, DatePerformed)
    SELECT IDNum, DoctorID, 'P', 5569.25, 5569.25, 0, DcrDate FROM patient_data.tbPatient WHERE IDNum = '23004410';
UPDATE tbMedActual SET PackageID = '102', FirstICDRVS = 'A09', SecondICDRVS = '1', MedRoomBoard = 3200,
       MedDrug = 2100, MedOthers = 700, MedOR = 0 WHERE IDNum = '23004502';
UPDATE tbMedActual SET PackageID = '107', FirstICDRVS = 'J45.9', SecondICDRVS = '1', MedRoomBoard = 0,
       MedDrug = 6300, MedOthers = 2700, MedOR = 0 WHERE IDNum = '24000010B';
)SQL";

inline std::string DtdText() {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "eClaimsDef.dtd";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The definition with DISCHARGE, PROCEDURES and PARTICULARS rewritten as deterministic models.
inline std::string AdjustedDtdText() {
    std::string dtd = DtdText();
    auto replace = [&dtd](const std::string& from, const std::string& to) {
        const auto at = dtd.find(from);
        if (at == std::string::npos) throw std::runtime_error("the definition lacks " + from);
        dtd.replace(at, from.size(), to);
    };
    // (ICDCODE+, RVSCODES*) | (ICDCODE*, RVSCODES+): the second branch with an ICDCODE is the first.
    replace("<!ELEMENT DISCHARGE ((ICDCODE+, RVSCODES*)|(ICDCODE*, RVSCODES+))>",
            "<!ELEMENT DISCHARGE ((ICDCODE+, RVSCODES*)|(RVSCODES+))>");
    // A run of one kind, then perhaps a run of the other.
    replace("<!ELEMENT PARTICULARS ((DRGMED+|XLSO+), (DRGMED*|XLSO*))>",
            "<!ELEMENT PARTICULARS ((DRGMED+, XLSO*)|(XLSO+, DRGMED*))>");
    // At least one procedure, each at most once, in the definition's order.
    const std::vector<std::string> names = {"HEMODIALYSIS",   "PERITONEAL",   "LINAC",       "COBALT", "TRANSFUSION",
                                            "BRACHYTHERAPHY", "CHEMOTHERAPY", "DEBRIDEMENT", "IMRT"};
    std::string model;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string branch = "(" + names[i];
        for (std::size_t j = i + 1; j < names.size(); ++j)
            branch += ", " + names[j] + "?";
        model += (model.empty() ? "" : "|") + branch + ")";
    }
    const auto from = dtd.find("<!ELEMENT PROCEDURES ");
    const auto to = dtd.find('>', from);
    dtd.replace(from, to - from + 1, "<!ELEMENT PROCEDURES (" + model + ")>");
    return dtd;
}

inline void Collect(void* ud, const char* msg, ...) {
    char buf[1024];
    va_list args;
    va_start(args, msg);
    std::vsnprintf(buf, sizeof buf, msg, args);
    va_end(args);
    *static_cast<std::string*>(ud) += buf;
}

// "" when the document is valid against the definition's text, else libxml2's complaints (warnings, such as
// "not deterministic", are collected apart and not counted).
inline std::string ValidateWith(xmlDocPtr doc, const std::string& dtdText, std::string* warnings = nullptr) {
    xmlDtdPtr dtd = xmlIOParseDTD(nullptr,
                                  xmlParserInputBufferCreateMem(dtdText.data(), static_cast<int>(dtdText.size()),
                                                                XML_CHAR_ENCODING_NONE),
                                  XML_CHAR_ENCODING_NONE);
    if (!dtd) return "the definition cannot be read";
    std::string errors, warned;
    xmlValidCtxtPtr ctx = xmlNewValidCtxt();
    ctx->userData = &errors;
    ctx->error = &Collect;
    ctx->warning = nullptr;
    const int ok = xmlValidateDtd(ctx, doc, dtd);
    xmlFreeValidCtxt(ctx);
    xmlFreeDtd(dtd);
    if (warnings) *warnings = warned;
    return ok ? std::string() : (errors.empty() ? "invalid" : errors);
}

// Parses the file's bytes and validates them against the published definition and the adjusted copy; ""
// when both accept them. keep: the parsed document, for reading back (the caller frees it).
inline std::string Validate(const std::string& bytes, xmlDocPtr* keep = nullptr) {
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "eclaims.xml", nullptr, XML_PARSE_NONET);
    if (!doc) return "not well-formed";
    std::string result = ValidateWith(doc, DtdText());
    if (result.empty()) {
        result = ValidateWith(doc, AdjustedDtdText());
        if (!result.empty()) result = "(adjusted definition) " + result;
    } else {
        result = "(published definition) " + result;
    }
    if (keep)
        *keep = doc;
    else
        xmlFreeDoc(doc);
    return result;
}

inline std::string Attr(xmlNodePtr n, const char* name) {
    xmlChar* v = n ? xmlGetProp(n, reinterpret_cast<const xmlChar*>(name)) : nullptr;
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

inline bool HasAttr(xmlNodePtr n, const char* name) {
    return n && xmlHasProp(n, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

inline xmlNodePtr Child(xmlNodePtr n, const char* name, int nth = 0) {
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, reinterpret_cast<const xmlChar*>(name)) && nth-- == 0)
            return c;
    return nullptr;
}

inline int Count(xmlNodePtr n, const char* name) {
    int k = 0;
    while (Child(n, name, k))
        ++k;
    return k;
}

// The n-th element of that name below n, in document order; nth counts down the ones passed.
inline xmlNodePtr Descendant(xmlNodePtr n, const char* name, int& nth) {
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (xmlStrEqual(c->name, reinterpret_cast<const xmlChar*>(name)) && nth-- == 0) return c;
        if (xmlNodePtr d = Descendant(c, name, nth)) return d;
    }
    return nullptr;
}

// An attribute of the n-th element of that name in a file or a piece of one (the root counts); "" when there is
// no such element or attribute, or the text is no XML.
inline std::string AttributeOf(const std::string& xml, const char* element, const char* name, int nth = 0) {
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "piece.xml", nullptr, XML_PARSE_NONET);
    if (!doc) return {};
    xmlNodePtr root = xmlDocGetRootElement(doc);
    xmlNodePtr found = nullptr;
    if (root && xmlStrEqual(root->name, reinterpret_cast<const xmlChar*>(element)) && nth-- == 0)
        found = root;
    else
        found = Descendant(root, element, nth);
    std::string value = Attr(found, name);
    xmlFreeDoc(doc);
    return value;
}

// The CLAIM element of the file whose patient has this last name, under the file's declaration (its encoding);
// "" when there is none.
inline std::string ClaimOf(const std::string& xml, const std::string& lastName) {
    const std::size_t at = xml.find("pPatientLastName='" + lastName + "'");
    if (at == std::string::npos) return {};
    const std::size_t begin = xml.rfind("<CLAIM ", at);
    const std::size_t end = xml.find("</CLAIM>", at);
    if (begin == std::string::npos || end == std::string::npos) return {};
    const std::size_t declared = xml.rfind("<?xml", 0) == 0 ? xml.find("?>") + 2 : 0;
    return xml.substr(0, declared) + xml.substr(begin, end + 8 - begin);
}

} // namespace eclaimstest
