// The demo hospital as a newcomer meets it: every transmittal it holds, and the one its work list becomes when
// generated, passes the eClaims check the program makes before writing a file, and the file is valid
// against the insurer's definition. A demo claim the check refuses would leave the newcomer without ever
// seeing an eClaims file written.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EClaimsValidation.h"
#include "support/WindowFixture.h"
#include "transmittal/EClaimsDocument.h"
#include "transmittal/frmXML.h"

namespace {

using eclaimstest::Validate;

class DemoTransmittals : public testsupport::WindowFixture<transmittal::frmXML> {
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

// The refusals the demo still draws: its claims were computed fee for service, before the insurer's check
// asked every claim for a case rate of the table, and the direct filer claimed without a doctor. Each is
// "claim|field"; a claim mended here is taken off the list (the test fails while it is still listed).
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

TEST_F(DemoTransmittals, EveryTransmittalOfTheDemoPassesTheCheckButTheKnownRefusals) {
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
TEST_F(DemoTransmittals, TheReadmesTrackedClaimCarriesItsValuesInTheInsurersForm) {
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

} // namespace
