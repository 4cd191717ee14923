// The demo hospital as a newcomer meets it: every transmittal it holds, and the one its work list becomes when
// generated, passes the eClaims check the program makes before writing a file, and the file is valid
// against the insurer's definition. A demo claim the check refuses would leave the newcomer without ever
// seeing an eClaims file written.
#include <gtest/gtest.h>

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

TEST_F(DemoTransmittals, EveryTransmittalOfTheDemoPassesTheCheck) {
    const auto all = Transmittals();
    ASSERT_FALSE(all.empty());
    for (const auto& [number, day] : all) {
        SCOPED_TRACE(number + " of " + day);
        EXPECT_EQ(Refusals(number, day), "");
    }
}

// The claims waiting on the work list, put on a transmittal of their own as "Generate" puts them (the number
// and day the generation gives them; the window's own road is the transmittal tests').
TEST_F(DemoTransmittals, TheWorkListsClaimsPassTheCheckOnceTransmitted) {
    const std::string waiting = Scalar("SELECT count(*) FROM Medic_DumpTransmittal");
    ASSERT_NE(waiting, "0");
    Seed("UPDATE tbMedPatient SET TransmittalNum = '16', TransDate = '2024-03-15 10:00:00', TagTransmittal = 1 "
         "WHERE IDNum IN (SELECT IDNum FROM Medic_DumpTransmittal)");
    ASSERT_EQ(Scalar("SELECT count(*) FROM tbMedPatient WHERE TransmittalNum = '16'"), waiting);
    EXPECT_EQ(Refusals("16", "03/15/2024"), "");
}

} // namespace
