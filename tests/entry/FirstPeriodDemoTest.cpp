// The demo hospital's admissions of the first period (before the forms date): two in-patients and two
// out-patients, one of each with a saved claim. Each opens through the patient record and the claim object
// as the entry window will open it, with what the demo promises: six and seven diagnoses, a fifth
// physician in his own slot, the attending doctors of the admission without a claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Components.h"
#include "app/Shared.h"
#include "entry/common/DiagnosisGrid.h"
#include "lookup/frmDoctorType.h"
#include "platform/runtime/DateTime.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "support/WindowFixture.h"

namespace {

class FirstPeriodDemo : public testsupport::WindowFixture<lookup::frmDoctorType> {
protected:
    std::vector<std::string> ListedDoctors(const std::string& idNum) {
        std::vector<std::string> doctors;
        auto rs = conn->Open("Medic_ListActualDoctor '" + idNum + "'");
        for (; !rs.IsEOF(); rs.MoveNext())
            doctors.push_back(rs.Fields("DocType").Text() + ":" + rs.Fields("DoctorID").Text());
        return doctors;
    }
};

TEST_F(FirstPeriodDemo, TheAdmissionsFallBeforeTheHospitalsFormsDate) {
    // Admitted before the settings row's forms date (by the database's date comparison).
    auto before = [this](const char* table, const std::string& id) {
        return Scalar(std::string("Select count(*) from Patient_Data..") + table +
                      " a, Medicare..tbMedHospital h where a.IDNum = '" + id +
                      "' and a.AdmDate < h.FormsImplementationDate");
    };
    for (const char* id : {"11000361", "11000363"}) {
        ASSERT_TRUE(app::Shared().PatientObject->clsAdmission.OpenAdmission(id)) << id;
        EXPECT_EQ(before("tbPatient", id), "1") << id;
    }
    for (const char* id : {"11000365B", "11000367B"}) {
        ASSERT_TRUE(app::Shared().PatientObject->clsOutPatient.OpenOutPatient(id)) << id;
        EXPECT_EQ(before("tbOutPatient", id), "1") << id;
    }
}

TEST_F(FirstPeriodDemo, TheSavedInPatientClaimHasSixDiagnosesAndFivePhysicians) {
    suite::ClaimObject& claim = app::ClaimObject();
    ASSERT_TRUE(claim.OpenClaim("11000361"));
    EXPECT_EQ(claim.LastName, "ESTRELLA-MAÑALAC");
    EXPECT_EQ(claim.Member.MemberNumber, "03-1036101-5") << "an SSS number";
    ASSERT_EQ(claim.History.Diagnoses.Count(), 6);
    EXPECT_EQ(claim.History.Diagnoses.Item(6).ICDCode, "N18.3");
    EXPECT_EQ(Scalar("Select Diagnosis6 from Medicare..tbMedOtherDiagnosis where IDNum = '11000361'"),
              claim.History.Diagnoses.Item(6).DiagnosisText);
    const auto& physicians = claim.Doctors.Physicians;
    ASSERT_EQ(physicians.Count(), 5);
    const char* codes[] = {"D001", "D006", "D005", "D004", "D007"};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(physicians.Item(k).DoctorCode, codes[k - 1]) << k;
    EXPECT_EQ(physicians.Item(5).ActualPF.ToDouble(), 800);
    ASSERT_EQ(claim.Doctors.Surgeons.Count(), 1);
    EXPECT_EQ(claim.Doctors.Surgeons.Item(1).OperationDate, rt::DateTime::FromParts(2011, 3, 18));
    ASSERT_EQ(claim.Doctors.Anesthesiologists.Count(), 1);
    EXPECT_TRUE(claim.Amounts.Charges.LoadCharges("11000361"));
    EXPECT_TRUE(claim.Amounts.Computation.LoadComputation("11000361"));
    EXPECT_FALSE(claim.PTB);
}

TEST_F(FirstPeriodDemo, TheInPatientWithoutAClaimHasItsAttendingDoctorsAndNoComputation) {
    EXPECT_FALSE(app::ClaimObject().OpenClaim("11000363"));
    EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedActual where IDNum = '11000363'"), "0");
    EXPECT_EQ(ListedDoctors("11000363"), (std::vector<std::string>{"P:D001", "S:D003", "A:D002", "S2:D001",
                                                                   "P:D004", "P:D005", "P:D006", "P:D007"}));
}

TEST_F(FirstPeriodDemo, TheOutPatientsOneWithASevenDiagnosesClaimOneWithout) {
    suite::ClaimObject& claim = app::ClaimObject();
    ASSERT_TRUE(claim.OpenClaim("11000365B"));
    ASSERT_EQ(claim.History.Diagnoses.Count(), 7);
    EXPECT_EQ(claim.History.Diagnoses.Item(7).DiagnosisText, "GASTRO-OESOPHAGEAL REFLUX DISEASE");
    EXPECT_EQ(claim.DischargeTime(), "14:10:00");
    EXPECT_FALSE(claim.OpenClaim("11000367B"));
    EXPECT_EQ(Scalar("Select count(*) from Billing..tbBillOPDailyOut where IDNum = '11000367B'"), "1");
}

// The case type and PTB answer as the shared reader gives them to an entry window: the claim without a
// computation answers "O" and no PTB answer, not the one of the claim read before it.
TEST_F(FirstPeriodDemo, AClaimWithoutAComputationHasNoPtbAnswerOfItsOwn) {
    struct Reader {
        std::string id, claimPTB_;
        std::string IdNum() const { return id; }
    } r{"11000361", ""};
    EXPECT_EQ(entry::common::GetCaseType(r), "I");
    EXPECT_EQ(r.claimPTB_, "N");
    r.id = "11000363";
    EXPECT_EQ(entry::common::GetCaseType(r), "O");
    EXPECT_EQ(r.claimPTB_, "");
}

} // namespace
