// The yearly 45-day warnings count the confinement days of the claim's own year, whoever asks: the older
// and New-rules in-patient windows at their first activation, and the main window before it opens a
// window at the hospital that limits the days. A claim of 2008 or 2013 computed today is judged by the
// confinements of 2008 or 2013, never by today's. The counts are the server's own, over the demo's
// admissions and the confinements a case adds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/NewRulesRoad.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/older/frmMedComputation.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace yearly_confinement_year_test {

using compute::frmMedComputation;
using compute::frmMedComputationNew;

// Where a case's 50 days of another confinement of the patient fall: none added, the claim's own year
// (after its admission, so no earlier stay is noticed at the opening), or this year.
enum class Added { None, ClaimsYear, ThisYear };

struct YearCase {
    const char* label;
    const char* window;
    const char* hospNum;
    const char* idNum;
    int claimsYear;
    Added added;
    bool limitingHospital; // the main window counts before it opens the window
    bool warned;
};

// SALONGA (000913) has 46 days in 2008 (08000313 and 08000314); CASTILLO (000901) 4 days in 2008;
// ALCANTARA (000501) 4 days in 2013.
const std::vector<YearCase> kYearCases = {
    {"OlderWarnedOfTheAdmissionsYear", "frmMedComputation", "000913", "08000314", 2008, Added::None, false, true},
    {"OlderNotWarnedOfThisYear", "frmMedComputation", "000901", "08000301", 2008, Added::ThisYear, false, false},
    {"NewRulesWarnedOfTheAdmissionsYear", "frmMedComputationNew", "000501", "13000501", 2013, Added::ClaimsYear,
     false, true},
    {"NewRulesNotWarnedOfThisYear", "frmMedComputationNew", "000501", "13000501", 2013, Added::ThisYear, false,
     false},
    {"MainWindowStopsOnTheAdmissionsYear", "frmMedComputationNew", "000501", "13000501", 2013, Added::ClaimsYear,
     true, true},
    {"MainWindowOpensDespiteThisYear", "frmMedComputationNew", "000501", "13000501", 2013, Added::ThisYear, true,
     false},
};

class YearlyConfinementYearTest : public NewRulesRoad, public ::testing::WithParamInterface<YearCase> {
protected:
    void SetUp() override {
        NewRulesRoad::SetUp();
        // Every demo doctor's accreditation runs well beyond today: no reminder on the way.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // Another confinement of the patient, of 50 days from 1 October (`year`-10-01 to -11-20) or, in this
    // year, from 2 January (to 21 February).
    void AddConfinement(const std::string& hospNum, int year, bool thisYear) {
        const std::string y = std::to_string(year);
        const std::string admitted = thisYear ? y + "-01-02" : y + "-10-01";
        const std::string discharged = thisYear ? y + "-02-21" : y + "-11-20";
        const std::string idNum = y.substr(2) + "0" + hospNum + "Y";
        Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('" + idNum +
             "', '" + hospNum + "', '" + admitted + " 08:00:00', '" + discharged + " 08:00:00', '" + hospNum + "')");
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, MemberType, CaseType) VALUES ('" + idNum +
             "', '" + hospNum + "', '" + admitted + " 08:00:00', '" + discharged + " 08:00:00', '1', 'O')");
    }

    // The claim's row on the Discharge list (found by the patient's hospital number), clicked.
    void ChooseOnDischargeList(const std::string& hospNum, const std::string& idNum) {
        Find(kDischarge, hospNum);
        ASSERT_TRUE(Listed(kDischarge, 3, idNum));
        ui::ListGrid& list = Main().flexMSHSubList;
        for (int r = 1; r < list.Rows(); ++r) {
            if (rt::Trim(list.TextMatrix(r, 3)) == idNum) {
                ASSERT_TRUE(list.UserClickCell(r, 0));
            }
        }
    }

    // "Automatic Computation": the window opens without a warning and the clerk closes it.
    template <class W> void OpensUnwarned(const YearCase& c) {
        Compute<W>(c.window, [&](W& w) {
            EXPECT_EQ(w.IdNum(), c.idNum);
            w.Activate(); // a later activation asks nothing either
            desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
            w.Unload();
            EXPECT_FALSE(w.IsLoaded());
        });
    }
};

TEST_P(YearlyConfinementYearTest, CountsTheDaysOfTheClaimsOwnYear) {
    const YearCase& c = GetParam();
    if (c.added != Added::None)
        AddConfinement(c.hospNum, c.added == Added::ThisYear ? rt::Today().Year() : c.claimsYear,
                       c.added == Added::ThisYear);
    if (c.limitingHospital) app::Shared().ClientName = "DUQ";
    ChooseOnDischargeList(c.hospNum, c.idNum);

    if (!c.warned) {
        if (std::string(c.window) == "frmMedComputation")
            OpensUnwarned<frmMedComputation>(c);
        else
            OpensUnwarned<frmMedComputationNew>(c);
    } else if (c.limitingHospital) {
        // The main window tells and opens nothing.
        desk.ExpectMsgBox("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.",
                          ui::vbOK, "Warning", ui::vbOKOnly | ui::vbInformation);
        ASSERT_TRUE(Main().mnuAutomaticComputation.UserClick());
        EXPECT_TRUE(desk.ModalShown().empty());
    } else {
        // The window asks at its first activation; "No" closes it at once, nothing saved.
        desk.ExpectMsgBox(kPhilHealthYearUsedUp, ui::vbNo, "Warning", ui::vbYesNo | ui::vbInformation);
        ASSERT_TRUE(Main().mnuAutomaticComputation.UserClick());
        EXPECT_TRUE(Listed(kDischarge, 3, c.idNum)) << "nothing saved: the row stays";
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Windows, YearlyConfinementYearTest, ::testing::ValuesIn(kYearCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace yearly_confinement_year_test
} // namespace computetest
