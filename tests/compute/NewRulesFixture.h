#pragma once
// The New-rules computation window over the demo hospital, with the clerk validated as sign-in leaves it
// and the demo hospital's benefits date (packages change the grid only for admissions after it):
//
//   NewAdmission a{"13000901"}; a.drugs = 5200; Admit(a);   // the admission and its bill, then
//   frmMedComputationNew& w = OpenOn("13000901");           // IdNum set, the window loaded
//
// The admissions a case seeds are TAN, GRACE's (hospital number 000116), in 2013, member type 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "support/WindowFixture.h"
#include "compute/ComputeShared.h"

namespace computetest {

using compute::frmMedComputationNew;

// A New-rules admission as a case seeds it: its dates and its bill lines by category (0: no line).
struct NewAdmission {
    std::string idNum;
    std::string admitted = "2013-05-10";
    std::string discharged = "2013-05-14"; // "" while the patient is in
    double room = 3200, drugs = 5200, others = 1800, operatingRoom = 0, filed = 0;
};

class NewRulesFixture : public testsupport::WindowFixture<frmMedComputationNew> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        HospitalThatDoesNotTag();
        auto& s = app::Shared();
        s.UserValidated = true;
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1); // the demo hospital's
        s.isAllowPatientAutomaticCompute = true; // the patient pays the rest of each bill
    }

    // The admission, its bill lines and (where it has one) its filed amount.
    void Admit(const NewAdmission& a) {
        const std::string discharged = a.discharged.empty() ? "NULL" : "'" + a.discharged + " 10:00:00'";
        Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, "
             "Used_PHICMemberNumber) VALUES ('" +
             a.idNum + "', '000116', '" + a.admitted + " 08:00:00', " + discharged + ", '000116', '19-000200116-4')");
        const std::pair<const char*, double> lines[] = {
            {"RA", a.room}, {"PH", a.drugs}, {"LB", a.others}, {"OR", a.operatingRoom}, {"CF", a.filed}};
        for (const auto& [revenue, amount] : lines)
            if (amount != 0)
                Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES ('" + a.idNum +
                     "', '" + revenue + "', '" + revenue + "1', " + rt::PlainNumber(amount) + ")");
    }

    // A computation saved by `user` under case type `caseType` with the insurer and patient shares of the
    // four categories, and the package `packageId` ("1": none) in tbMedActual.PackageID.
    void SaveComputation(const std::string& idNum, const std::string& caseType, const std::vector<double>& insurer,
                         const std::vector<double>& patient, const std::string& packageId = "1",
                         const std::string& user = "CLERK") {
        auto n = [](double v) { return rt::PlainNumber(v); };
        Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, "
             "PatDrug, PatOthers, PatOR, isPTB, PackageID, CaseType, PatientKind) VALUES ('" +
             idNum + "', '" + user + "', '000116', " + n(insurer[0]) + ", " + n(insurer[1]) + ", " + n(insurer[2]) +
             ", " + n(insurer[3]) + ", " + n(patient[0]) + ", " + n(patient[1]) + ", " + n(patient[2]) + ", " +
             n(patient[3]) + ", 'Y', '" + packageId + "', '" + caseType + "', 1)");
    }

    // A package of the package file (active unless said).
    void AddPackage(const std::string& id, const std::string& name, double amount, double pf, bool active = true,
                    bool allowsTagging = true) {
        Seed("INSERT INTO tbMedPackage (PackageID, Package, Amount, PF, Status, IsAllowSlashing, isZBenefit) VALUES ('" +
             id + "', '" + name + "', " + rt::PlainNumber(amount) + ", " + rt::PlainNumber(pf) + ", " +
             (active ? "1" : "0") + ", " + (allowsTagging ? "1" : "0") + ", 0)");
    }

    // A column of geCompute, rows 1 to 5.
    std::vector<std::string> Column(int col) {
        std::vector<std::string> v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(Window().geCompute.TextMatrix(r, col));
        return v;
    }

    // The grid and the computation agree: every gesture of a case ends with this.
    void ExpectSound(const char* after) {
        const std::vector<std::string> broken = compute::common::GridViolations(Window());
        EXPECT_TRUE(broken.empty()) << after << ": " << (broken.empty() ? "" : broken.front());
    }
};

} // namespace computetest
