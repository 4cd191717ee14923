#pragma once
// The older-schedule computation window over the demo hospital (its older admissions 08000301 to 08000314,
// 09000401 and 09000402: demo/README.md), with the clerk validated as sign-in leaves it:
//
//   frmMedComputation& w = OpenOn("08000302");   // IdNum set, the window loaded
//   frmMedComputation& w = ShowOn("08000314");   // ... and shown: the notices placed, the warnings asked
//
// A case that needs a claim of its own admits it with Admit (a patient of the demo's, a bill of four lines).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/common/ComputeGrid.h"
#include "compute/older/frmMedComputation.h"
#include "platform/runtime/Format.h"
#include "support/WindowFixture.h"

namespace computetest {

using compute::frmMedComputation;

// An older admission as a case seeds it: its patient, its dates and its bill by category (0: no line).
struct OlderAdmission {
    std::string idNum;
    std::string hospNum = "000907";
    std::string admitted = "2008-05-12";
    std::string discharged = "2008-05-16"; // "" while the patient is in
    double room = 2000, drugs = 3000, others = 2000, operatingRoom = 0;
};

// Ceilings in force from 1 January 2008 in the schedule the case-type step reads, so that the opening
// of an older claim finds some: these cases are about the window and its opening, not the amounts.
template <class SeedFn> void SeedCeilingsOf2008(SeedFn seed) {
    seed("INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
         "('1', 'O', '2008-01-01 00:00:00.000', 300, 2100, 1100), "
         "('1', 'I', '2008-01-01 00:00:00.000', 550, 7000, 3600), "
         "('1', 'C', '2008-01-01 00:00:00.000', 800, 14000, 8000), "
         "('1', 'D', '2008-01-01 00:00:00.000', 1100, 40000, 28000)");
    // The O.R. by the RUV's bracket, at the case type's number (1 to 4).
    for (const std::string type : {"1", "2", "3", "4"}) {
        const std::string next = ", '2008-01-01 00:00:00.000'), ('" + type + "', ";
        seed("INSERT INTO tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) VALUES ('" + type +
             "', 0, 30, 1200" + next + "31, 80, 2500" + next + "81, 200, 5000" + next + "201, 500, 10000" +
             ", '2008-01-01 00:00:00.000')");
    }
}

class OlderFixture : public ComputationWindowFixture<frmMedComputation> {
protected:
    void SetUp() override {
        ComputationWindowFixture::SetUp();
        SeedCeilingsOf2008([this](const std::string& sql) { Seed(sql); });
    }

    // The admission and its bill lines; the claim's member type and case letter where given.
    void Admit(const OlderAdmission& a, const std::string& caseLetter = "", int memberType = 1) {
        const std::string discharged = a.discharged.empty() ? "NULL" : "'" + a.discharged + " 10:00:00'";
        Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('" +
             a.idNum + "', '" + a.hospNum + "', '" + a.admitted + " 08:00:00', " + discharged + ", '" +
             a.hospNum + "')");
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, MemberType, CaseType) VALUES ('" + a.idNum + "', '" +
             a.hospNum + "', '" + std::to_string(memberType) + "', '" + caseLetter + "')");
        const std::pair<const char*, double> lines[] = {
            {"RA", a.room}, {"PH", a.drugs}, {"LB", a.others}, {"OR", a.operatingRoom}};
        for (const auto& [revenue, amount] : lines)
            if (amount != 0)
                Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES ('" +
                     a.idNum + "', '" + revenue + "', '" + revenue + "1', " + rt::PlainNumber(amount) + ")");
    }

    // A column of geCompute, rows 1 to 5.
    std::vector<std::string> Column(int col) {
        std::vector<std::string> v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(Window().geCompute.TextMatrix(r, col));
        return v;
    }

    // The grid and the computation agree: every gesture of a case ends with this.
    void ExpectSound(const std::string& after) {
        const std::vector<std::string> broken = compute::common::GridViolations(Window());
        EXPECT_TRUE(broken.empty()) << after << ": " << (broken.empty() ? "" : broken.front());
    }
};

} // namespace computetest
