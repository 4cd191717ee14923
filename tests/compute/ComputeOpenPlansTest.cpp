// The query plans of what the computation window reads when it opens and of the look-backs over the
// patient's earlier confinements: each finds the patient's admissions and claims by hospital number,
// member number or admission number through an index, never by walking all of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ComputeFixture.h"
#include "app/Queries.h"
#include "rates/SameCaseRate.h"
#include "support/QueryPlan.h"

namespace computetest {

namespace {

class ComputeOpenPlans : public ComputeFixture {};

TEST_F(ComputeOpenPlans, OpeningAndTheLookBacksSearchThePatientsOwnRows) {
    app::Shared().HemodialysisDaysValidation = "90"; // so that the hemodialysis count is read
    for (const char* idNum : {"24000070"}) {
        testsupport::StatementRecorder rec(*conn);
        auto& w = OpenOn(idNum);
        w.Show();
        const std::string hospNum = w.PatientHospNum;
        ASSERT_FALSE(hospNum.empty()) << idNum;
        const std::function<void()> lookBacks[] = {
            [&] { w.CheckOtherConfinement(); },
            [&] { w.GetDaysDiffer(); },
            [&] { w.GetFirstHemoCaseRateDaysDiffer(); },
            [&] { w.LoadBenefitsList(); },
            [&] { rates::SameCaseRateWithin90Days(hospNum, idNum, "J18.9"); },
            [&] { app::GetPatientConfinementCount(hospNum, "01/01/2024", false); },
            [&] { app::GetPatientConfinementCount(hospNum, "01/01/2024", true); },
            [&] { app::GetMemberConfinementCount("1234-5678-9012", "01/01/2024"); },
            [&] { app::GetBirthDate(hospNum); },
            [&] { app::LoadRelationship("NOSUCH", hospNum); }, // by the patient's admissions' members
        };
        for (const auto& run : lookBacks)
            run();
        auto scans = testsupport::NeedlessScans(rec.handle(), rec.statements());
        EXPECT_TRUE(scans.empty()) << idNum << ":\n" << testsupport::Describe(rec.handle(), scans);
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        w.Unload();
    }
}

} // namespace

} // namespace computetest
