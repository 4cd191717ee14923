// The claim's viewers: "List" shows the member's confinements in other hospitals; "IC&D" the diagnoses
// medical records coded.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lookup/frmDiagnosis.h"
#include "lookup/frmListOtherHospital.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "support/WindowFixture.h"

namespace lookuptest {
namespace {

// Admission 24990001 of CRUZ, ANA REYES, member 19-009900001-1.
template <class W> class ViewerTest : public testsupport::WindowFixture<W> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<W>::SetUp();
        if (this->HasFatalFailure()) return;
        this->Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
                   "('099001', 'CRUZ', 'ANA', 'REYES', '1980-05-01 00:00:00.000', 'F');"
                   "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, "
                   "Used_PHICMemberNumber) VALUES ('24990001', '099001', '2024-03-01 08:00:00.000', "
                   "'2024-03-04 10:00:00.000', '099001', '301-A', '19-009900001-1');");
    }
    // Shows the viewer on the admission modally, as the computation windows do; `look` runs while it is
    // open.
    void ShowOn(const std::function<void(W&)>& look) {
        this->desk.template OnModal<W>(this->Window().Name(), look);
        auto& w = this->Window();
        w.IdNum("24990001");
        w.Show(ui::vbModal);
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    }
};

using OtherHospitals = ViewerTest<lookup::frmListOtherHospital>;
using Diagnoses = ViewerTest<lookup::frmDiagnosis>;

TEST_F(OtherHospitals, ShowTheMembersConfinements) {
    Seed("INSERT INTO tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, "
         "RoomAndBoard, "
         "Drugs, Others, ORFee) VALUES ('19-009900001-1', 1, '01/02/2024 - 01/05/2024', 'ST. LUKE''S', "
         "'1200', "
         "'3400', '900', '0');");
    ShowOn([](lookup::frmListOtherHospital& f) {
        EXPECT_EQ(f.grdOtherHospital.Cols(), 8);
        EXPECT_EQ(rt::Trim(f.grdOtherHospital.TextMatrix(0, 3)), "Hospital Name");
        EXPECT_EQ(f.grdOtherHospital.TextMatrix(1, 1), "19-009900001-1");
        EXPECT_EQ(f.grdOtherHospital.TextMatrix(1, 3), "ST. LUKE'S");
        EXPECT_EQ(f.grdOtherHospital.TextMatrix(1, 5), "3400");
        EXPECT_EQ(f.grdOtherHospital.ColWidth(3), 3000);
        f.cmdExit.UserClick();
    });
}

TEST_F(Diagnoses, ShowWhatMedicalRecordsCoded) {
    Seed("INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('24990001', 'FEVER', "
         "'PNEUMONIA');"
         "INSERT INTO tbPatientDiagnosis (IDNum, ICDCode, Diagnosis, DiagOrder) VALUES "
         "('24990001', 'J18.9', 'PNEUMONIA, UNSPECIFIED', 1), ('24990001', 'E11.9', 'DIABETES', 2);");
    ShowOn([](lookup::frmDiagnosis& f) {
        EXPECT_EQ(f.txtAdmDx.Text(), "FEVER");
        EXPECT_EQ(f.txtDiagnosis.Text(), "PNEUMONIA");
        EXPECT_EQ(f.txtICD.Text(), "PNEUMONIA, UNSPECIFIED\r\nDIABETES\r\n");
        EXPECT_EQ(f.ICD[1], "J18.9");
        EXPECT_EQ(f.ICD[2], "E11.9");
        EXPECT_EQ(f.ICD[3], "");
        EXPECT_EQ(f.Diag[1], "PNEUMONIA");
        f.cdmClose.UserClick();
    });
}

} // namespace
} // namespace lookuptest
