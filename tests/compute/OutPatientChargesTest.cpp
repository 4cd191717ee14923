// The statement of charges and the Medicare items of both out-patient windows of the visits before the
// all-case-rate date (the older schedule's and the New rules'): "Print &Charges" prints the statement of the
// out-patient bill (report 1, its lines whatever the computation), "&Medicare Items" report 66 with the
// patient's name; nothing is saved. Demo visits: demo/README.md.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/OutPatientRows.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/older/frmMedComputationOP.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

// A visit of each window not computed yet, and the lines of its out-patient bill.
template <class W> struct ChargedVisit;
template <> struct ChargedVisit<compute::frmMedComputationOP> {
    static constexpr const char* kIdNum = "08000351B";
    static std::vector<std::string> Lines() { return {"LB LB001 800", "OR OR1 3000", "PH MED351 1500", "XR XR001 400"}; }
};
template <> struct ChargedVisit<compute::frmMedComputationOPNew> {
    static constexpr const char* kIdNum = "12000651B";
    static std::vector<std::string> Lines() { return {"LB LB001 800", "OR OR1 3000", "PH MED651 1500", "XR XR001 400"}; }
};

template <class W> class OutPatientChargesTest : public ComputationWindowFixture<W> {
protected:
    ReportsOfTheSourceTree reportFiles_;
    ViewedReports reports;
};

using OutPatientWindowsBeforeTheCaseRates =
    ::testing::Types<compute::frmMedComputationOP, compute::frmMedComputationOPNew>;
TYPED_TEST_SUITE(OutPatientChargesTest, OutPatientWindowsBeforeTheCaseRates);

TYPED_TEST(OutPatientChargesTest, TheStatementOfChargesAndTheMedicareItems) {
    using Visit = ChargedVisit<TypeParam>;
    TypeParam& w = this->OpenOn(Visit::kIdNum);
    testsupport::ProcSpy clear("Medic_ChargesClearTable"), fill("Medic_ChargesPatientOP");
    this->reports.Catch(this->desk, *this->conn, 2);
    ASSERT_TRUE(w.cmdCharges.UserClick());
    EXPECT_EQ(this->reports.chargesAtPreview, Visit::Lines());
    ASSERT_TRUE(w.cmdMedItems.UserClick());
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    const auto& viewed = this->reports.viewed;
    ASSERT_EQ(viewed.size(), 2u);
    EXPECT_EQ(viewed[0].report, 1);
    EXPECT_EQ(viewed[0].properties.at("IdNum"), Visit::kIdNum);
    EXPECT_EQ(viewed[1].report, 66);
    EXPECT_EQ(viewed[1].properties.at("PatientName"), w.lblPatInfo(0).Caption());
    ASSERT_EQ(clear.calls.size(), 1u);
    ASSERT_EQ(fill.calls.size(), 1u);
    EXPECT_EQ(fill.calls[0][0].Text(), Visit::kIdNum);
    EXPECT_EQ(fill.calls[0][1].Text(), "CLERK");
    EXPECT_EQ(this->Scalar(std::string("SELECT count(*) FROM tbMedActual WHERE IDNum = '") + Visit::kIdNum + "'"),
              "0");
    w.SaveCompleted = true;
}

} // namespace
} // namespace computetest
