// The claims ready for a transmittal over a period (the transmittal picker's list), on the embedded engine and on
// the tests' database server alike, over the program's schema.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/DbFixture.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"

namespace {

class ReadyClaimsOnBoth : public dbtest::BothBackends {
protected:
    void SetUp() override {
        dbtest::BothBackends::SetUp();
        if (IsSkipped()) return;
        engine = OpenEngine(db::EmbeddedSchema());
    }
    // The admission numbers and names of a list (in its columns `id` and `id` + 1), in its order.
    std::vector<std::string> Listed(const std::string& sql, int id = 1) {
        auto rs = engine->RunStatement(sql);
        std::vector<std::string> out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(id).Text() + " " + rs.Fields(id + 1).Text());
        return out;
    }
    std::unique_ptr<db::Engine> engine;
};

// Computed, discharged within the period, of the member type and on no transmittal yet: listed by the
// patient's name without regard to case (then by admission number); a claim transmitted, tagged, not
// computed, of another member type or discharged outside the period is not.
TEST_P(ReadyClaimsOnBoth, ThePeriodsReadyClaimsAreListedByNameWithoutRegardToCase) {
    engine->Exec(
        "INSERT INTO main.tbMedPatient (IDNum, LastName, FirstName, MiddleName, MemberType, MemberNumber, AdmDate, "
        "DcrDate, TransDate, TagTransmittal) VALUES "
        "('24000001', 'DIAZ', 'ANA', '', '1', 'M1', '2024-03-01 08:00:00', '2024-03-04 10:00:00', NULL, 0), "
        "('24000002', 'de la Cruz', 'Jose', 'R', '1', 'M2', '2024-03-02 08:00:00', '2024-03-05 10:00:00', NULL, NULL), "
        "('24000003', 'abad', 'LINA', '', NULL, 'M3', '2024-05-01 08:00:00', '2024-05-02 10:00:00', NULL, 0), "
        "('24000004', 'DIAZ', 'ANA', '', '1', 'M4', '2024-06-01 08:00:00', '2024-06-03 10:00:00', NULL, 0), "
        "('24000005', 'BAUTISTA', 'EVA', '', '1', 'M5', '2024-03-01 08:00:00', '2024-03-04 10:00:00', "
        "'2024-04-01 00:00:00', 1), "
        "('24000006', 'CASTRO', 'LEO', '', '1', 'M6', '2024-03-01 08:00:00', '2024-03-04 10:00:00', NULL, 1), "
        "('24000007', 'DELOS SANTOS', 'IAN', '', '1', 'M7', '2024-03-01 08:00:00', '2024-03-04 10:00:00', NULL, 0), "
        "('24000008', 'ESPIRITU', 'AL', '', '2', 'M8', '2024-03-01 08:00:00', '2024-03-04 10:00:00', NULL, 0), "
        "('24000009', 'FLORES', 'RIA', '', '1', 'M9', '2023-12-01 08:00:00', '2023-12-31 23:00:00', NULL, 0), "
        "('24000010', 'GARCIA', 'TOM', '', '1', 'M10', '2024-03-01 08:00:00', NULL, NULL, 0)");
    engine->Exec("INSERT INTO main.tbMedActual (IDNum, PackageID) VALUES ('24000001', '1'), ('24000002', '1'), "
                 "('24000003', '1'), ('24000004', '1'), ('24000005', '1'), ('24000006', '1'), ('24000008', '1'), "
                 "('24000009', '1'), ('24000010', '1')");
    EXPECT_EQ(Listed("Medicare..Medic_GetForTransmittalByPeriod '1','01/01/2024','12/31/2024'"),
              (std::vector<std::string>{"24000003 abad, LINA", "24000002 de la Cruz, Jose R",
                                        "24000001 DIAZ, ANA", "24000004 DIAZ, ANA"}))
        << (OnServer() ? "server" : "embedded");
    // The period's last day is whole; its first day begins at midnight.
    EXPECT_EQ(Listed("Medicare..Medic_GetForTransmittalByPeriod '1','03/05/2024','06/03/2024'"),
              (std::vector<std::string>{"24000003 abad, LINA", "24000002 de la Cruz, Jose R",
                                        "24000004 DIAZ, ANA"}))
        << (OnServer() ? "server" : "embedded");
    // The hospitals that transmit by case type: the claims without an operation, whatever their member type.
    EXPECT_EQ(Listed("Medicare..Medic_GetForTransmittalByPeriod_New '1','03/04/2024','06/03/2024'"),
              (std::vector<std::string>{"24000003 abad, LINA", "24000002 de la Cruz, Jose R", "24000001 DIAZ, ANA",
                                        "24000004 DIAZ, ANA", "24000008 ESPIRITU, AL"}))
        << (OnServer() ? "server" : "embedded");
    // The computed claims of the period not transmitted (the transmitted-claims window), in the same order.
    EXPECT_EQ(Listed("Medicare..Medic_GetClaimsTransmitted '03/05/2024','06/03/2024','4','1'", 0),
              (std::vector<std::string>{"24000003 abad, LINA", "24000002 de la Cruz, Jose R",
                                        "24000004 DIAZ, ANA"}))
        << (OnServer() ? "server" : "embedded");
}

// The picker's search by the start of the last name, typed in capitals, finds a name stored in any case.
TEST_P(ReadyClaimsOnBoth, TheLastNameSearchFindsANameWithoutRegardToCase) {
    engine->Exec("INSERT INTO main.tbMedType (Code, Name) VALUES (1, 'SSS') ON CONFLICT (Code) DO NOTHING");
    engine->Exec(
        "INSERT INTO main.tbMedPatient (IDNum, LastName, FirstName, MiddleName, MemberType, MemberNumber, AdmDate, "
        "DcrDate, TagTransmittal) VALUES "
        "('24000002', 'de la Cruz', 'Jose', 'R', '1', 'M2', '2024-03-02 08:00:00', '2024-03-05 10:00:00', 0), "
        "('24000011', 'DELA PAZ', 'NOEL', '', '1', 'M11', '2024-03-02 08:00:00', '2024-03-05 10:00:00', 0)");
    engine->Exec("INSERT INTO main.tbMedActual (IDNum, PackageID) VALUES ('24000002', '1'), ('24000011', '1')");
    EXPECT_EQ(Listed("Medicare..Medic_GetForTransmittal_FeeService_SearchbyLastName 'SSS','DE LA '"),
              (std::vector<std::string>{"24000002 de la Cruz, Jose R"}))
        << (OnServer() ? "server" : "embedded");
}

INSTANTIATE_TEST_SUITE_P(Backends, ReadyClaimsOnBoth, dbtest::Backends(), dbtest::BackendName);

} // namespace
