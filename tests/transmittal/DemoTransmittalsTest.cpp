// The demo hospital as a newcomer meets it: every transmittal it holds, and the one its work list becomes when
// generated, passes the eClaims check the program makes before writing a file, and the file is valid
// against the insurer's definition. A demo claim the check refuses would leave the newcomer without ever
// seeing an eClaims file written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "EClaimsValidation.h"
#include "app/Shared.h"
#include "print/frmView.h"
#include "support/ServerProgram.h"
#include "support/WindowFixture.h"
#include "transmittal/EClaimsDocument.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmXML.h"

namespace demotransmittals {

using eclaimstest::AttributeOf;
using eclaimstest::ClaimOf;
using eclaimstest::Validate;



// The demo's transmittals on the embedded demo and on a database server holding it.
class DemoTransmittals : public testsupport::OnBothBackends<testsupport::WindowFixture<transmittal::frmXML>> {
protected:
    // The transmittals of the demo: number and day (MM/dd/yyyy) of each.
    std::vector<std::pair<std::string, std::string>> Transmittals() {
        std::vector<std::pair<std::string, std::string>> out;
        auto rs = conn->Open("SELECT DISTINCT TransmittalNum, convert(varchar(10), TransDate, 101) AS Day "
                             "FROM tbMedPatient WHERE isnull(TransmittalNum, '') <> '' ORDER BY 1, 2");
        for (; !rs.IsEOF(); rs.MoveNext())
            out.emplace_back(rs.Fields("TransmittalNum").Text(), rs.Fields("Day").Text());
        return out;
    }
    // Every problem of the transmittal, one line each ("" when it is clean), and its file checked against
    // the insurer's definition.
    std::string Refusals(const std::string& number, const std::string& day) {
        auto d = transmittal::BuildClaimsXML(*conn, {number, day, "T"}, "https://files.slrgh.example/soa.enc");
        std::string lines;
        for (const auto& p : d.problems)
            lines += transmittal::EClaimsProblemLine(p) + "\n";
        if (lines.empty()) {
            EXPECT_GT(d.claims, 0) << number;
            lines = Validate(d.xml->Text());
        }
        return lines;
    }
};

// The refusals the demo still draws: these claims were computed fee for service (no case rate chosen), which
// the insurer's all-case-rate file cannot carry, so they stay refused; and the direct filer claimed without a
// doctor. The demo's all-case-rate transmittal T2024-0012 draws none. Each is "claim|field"; a claim mended
// here is taken off the list (the test fails while it is still listed).
const std::set<std::string>& KnownRefusals() {
    static const std::set<std::string> known = [] {
        std::set<std::string> k = {"23000045D|PROFESSIONALS"};
        for (const char* claim : {"24000061", "24000520B", "P24000521", "09000123", "12000789", "23000045D",
                                  "23004410", "23004502", "23004598", "24000010B", "24000701", "24000702",
                                  "24000703", "24000704"})
            k.insert(std::string(claim) + "|CASERATE");
        return k;
    }();
    return known;
}

TEST_P(DemoTransmittals, EveryTransmittalOfTheDemoPassesTheCheckButTheKnownRefusals) {
    const auto all = Transmittals();
    ASSERT_FALSE(all.empty());
    // The claims waiting on the work list, on the transmittal "Generate" would give them.
    const std::string waiting = Scalar("SELECT count(*) FROM Medic_DumpTransmittal");
    ASSERT_NE(waiting, "0");
    Seed("UPDATE tbMedPatient SET TransmittalNum = '16', TransDate = '2024-03-15 10:00:00', TagTransmittal = 1 "
         "WHERE IDNum IN (SELECT IDNum FROM Medic_DumpTransmittal)");
    ASSERT_EQ(Scalar("SELECT count(*) FROM tbMedPatient WHERE TransmittalNum = '16'"), waiting);
    std::set<std::string> refused;
    std::string lines;
    for (const auto& [number, day] : Transmittals()) {
        SCOPED_TRACE(number + " of " + day);
        auto d = transmittal::BuildClaimsXML(*conn, {number, day, "T"}, "https://files.slrgh.example/soa.enc");
        EXPECT_GT(d.claims, 0);
        for (const auto& p : d.problems) {
            refused.insert(p.claim + "|" + p.field);
            if (!KnownRefusals().count(p.claim + "|" + p.field)) lines += transmittal::EClaimsProblemLine(p) + "\n";
        }
        if (d.Clean()) EXPECT_EQ(Validate(d.xml->Text()), "");
    }
    EXPECT_EQ(lines, "") << "refusals the demo should not draw";
    for (const auto& k : KnownRefusals())
        EXPECT_TRUE(refused.count(k)) << k << " is no longer refused: take it off the known refusals";
}

// The README's claim with an eClaims tracking number, on its transmittal: its tracking number, disposition and
// accommodation in the insurer's form; its one refusal is the known one (no case rate chosen).
TEST_P(DemoTransmittals, TheReadmesTrackedClaimCarriesItsValuesInTheInsurersForm) {
    Seed("UPDATE tbMedPatient SET TransmittalNum = '16', TransDate = '2024-03-15 10:00:00', TagTransmittal = 1 "
         "WHERE IDNum = '24000061'");
    auto d = transmittal::BuildClaimsXML(*conn, {"16", "03/15/2024", "T"}, "https://files.slrgh.example/soa.enc");
    std::set<std::string> refused;
    for (const auto& p : d.problems)
        refused.insert(p.claim + "|" + p.field);
    EXPECT_EQ(refused, (std::set<std::string>{"24000061|CASERATE"}));
    ASSERT_NE(d.xml, nullptr);
    const std::string text = d.xml->Text();
    for (const char* value : {"pTrackingNumber='2024-2400-0061-0001'", "pDisposition='I'", "pAccommodationType='N'"})
        EXPECT_NE(text.find(value), std::string::npos) << value;
}

// The demo's all-case-rate transmittal T2024-0012 of 03/04/2024: both claims pass the check, the file is valid
// against the insurer's definition, and it carries the case rates and benefits as they were computed.
TEST_P(DemoTransmittals, TheAllCaseRateTransmittalWritesAValidFileWithItsComputedValues) {
    auto d = transmittal::BuildClaimsXML(*conn, {"T2024-0012", "03/04/2024", "T"}, "https://files.slrgh.example/soa.enc");
    std::string lines;
    for (const auto& p : d.problems)
        lines += transmittal::EClaimsProblemLine(p) + "\n";
    EXPECT_EQ(lines, "");
    EXPECT_EQ(d.claims, 2);
    ASSERT_NE(d.xml, nullptr);
    const std::string text = d.xml->Text();
    EXPECT_EQ(Validate(text), "");

    struct Expected {
        const char* patient;
        const char* tracking;
        std::vector<std::vector<std::string>> caseRates; // code, ICD-10, RVS, amount
        const char* hospitalBenefit;
        const char* doctorsBenefit;
        std::vector<std::string> doctors;
        const char* disposition;
        const char* accommodation;
    };
    const Expected cases[] = {
        {"SAMONTE", "2024-2400-0801-0001", {{"101", "J18.9", "", "15000.00"}}, "10500.00", "4500.00",
         {"1100-0123456-7"}, "R", "N"},
        {"VALDEZ", "2024-2400-0802-0001", {{"104", "", "47562", "31000.00"}, {"102", "A09", "", "6000.00"}},
         "25590.00", "10510.00", {"1100-0345678-9", "1100-0234567-8"}, "I", "P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patient);
        const std::string claim = ClaimOf(text, c.patient);
        ASSERT_FALSE(claim.empty());
        EXPECT_EQ(AttributeOf(claim, "CLAIM", "pTrackingNumber"), c.tracking);
        EXPECT_EQ(AttributeOf(claim, "CF2", "pDisposition"), c.disposition);
        EXPECT_EQ(AttributeOf(claim, "CF2", "pAccommodationType"), c.accommodation);
        for (std::size_t i = 0; i < c.caseRates.size(); ++i) {
            const int n = static_cast<int>(i);
            EXPECT_EQ(AttributeOf(claim, "CASERATE", "pCaseRateCode", n), c.caseRates[i][0]);
            EXPECT_EQ(AttributeOf(claim, "CASERATE", "pICDCode", n), c.caseRates[i][1]);
            EXPECT_EQ(AttributeOf(claim, "CASERATE", "pRVSCode", n), c.caseRates[i][2]);
            EXPECT_EQ(AttributeOf(claim, "CASERATE", "pCaseRateAmount", n), c.caseRates[i][3]);
        }
        EXPECT_EQ(AttributeOf(claim, "CASERATE", "pCaseRateCode", static_cast<int>(c.caseRates.size())), "");
        // The bills are above the hospital's share: the benefits are written beside the charges.
        EXPECT_EQ(AttributeOf(claim, "HCIFEES", "pPhilhealthBenefit"), c.hospitalBenefit);
        EXPECT_EQ(AttributeOf(claim, "PROFFEES", "pPhilhealthBenefit"), c.doctorsBenefit);
        std::set<std::string> doctors;
        for (int i = 0; !AttributeOf(claim, "PROFESSIONALS", "pDoctorAccreCode", i).empty(); ++i)
            doctors.insert(AttributeOf(claim, "PROFESSIONALS", "pDoctorAccreCode", i));
        EXPECT_EQ(doctors, std::set<std::string>(c.doctors.begin(), c.doctors.end()));
    }
}

// The newcomer's road to the file: the main window's Transmittal Report on 03/04/2024, its "Generate &XML",
// then "GENERATE XML" writes the file beside the program, and the file is valid.
TEST_P(DemoTransmittals, GenerateXmlFromTheMainWindowWritesTheAllCaseRateTransmittal) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("demo-eclaims-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    print::frmView::SetProgramFolder(folder.string());
    app::Shared().UserValidated = true;
    auto& main = transmittaltest::OpenMainWindow();
    const fs::path file = folder / "XMLH13012345240304T2024-0012.xml";
    bool generated = false;
    transmittaltest::TransmittalReport(main, desk, [&](transmittal::frmTransmittalReport& report) {
        // The day and the member type (SSS) as the clerk picks them.
        ASSERT_TRUE(report.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 4)));
        ASSERT_TRUE(report.cmbType.UserSelect(0));
        desk.OnModal<transmittal::frmXML>("frmXML", [&](transmittal::frmXML& x) {
            EXPECT_EQ(x.TransmittalNum, "T2024-0012");
            desk.ExpectMsgBox("Record Saved !!!     \n" + file.string(), ui::vbOK, "Transmittal Report");
            generated = x.cmdGenerateXML.UserClick();
            x.Command1.UserClick();
        });
        EXPECT_TRUE(report.cmdGenerateXML.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(generated);
    ASSERT_TRUE(fs::exists(file)) << "no eClaims file written";
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(Validate(text.str()), "");
    EXPECT_FALSE(ClaimOf(text.str(), "SAMONTE").empty());
    EXPECT_FALSE(ClaimOf(text.str(), "VALDEZ").empty());
    print::frmView::SetProgramFolder("");
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoTransmittals, dbtest::Backends(), dbtest::BackendName);

} // namespace demotransmittals
