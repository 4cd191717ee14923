// The demo hospital's New-rules out-patients (registered from 5 April 2009 up to the all-case-rate date),
// opened from the main window's automatic computation in the New-rules out-patient window. The window's
// tests build on these visits; their numbers stay as they are.
//
// Every visit: bills in Billing..tbBillOPDailyOut as drugs / others (laboratory, X-ray, a 'CF' line) / O.R.,
// nothing paid; the member type by tbMedPatient.MemberType; the window's case type only where a computation
// was saved (tbMedActual), else "Ordinary" where the hospital starts there (the demo hospital does). The
// 2013 ceilings are member type 1's: "O" 4,200 / 3,200, "I" 14,000 / 10,000, the O.R. by the RUV's
// bracket (1,200 up to 30 units, 5,000 from 81 to 200); member type 2 has no New rates of its own and is
// computed under type 1's.
//
//   visit      patient    what it is for                                           type     bill
//   12000651B  ABELLA     02/04/2013, not computed, nothing tagged; surgeon D003   1 SSS    1500/1200/3000
//                         (2,500): the journey's visit (tag, RVS, save, reopen)
//   12000652B  BALUYOT    not computed, tagged by CLERK (not saved): drugs 8 of 10 1 SSS    3000/1600/4000
//                         units (2,400), the X-ray not compensable, the O.R. 1 of 2
//                         (2,000); "Actual" 2400/1000/2000
//   12000653B  CASTILLO   saved under "I" by CLERK: 6000/3000/1200, the patient    2 GSIS   6000/3000/5000
//                         0/0/3800; D001 P 500 of 1,500, D003 S 0 of 4,000
//   12000654B  DAVID      saved with the MATERNITY CARE PACKAGE by its code        1 SSS    1000/2000/1500
//                         (PackageID 'MCP', no first case-rate code): its hospital
//                         part 4,500 spread 1000/2000/1500; D001 P 2,000 of 2,500
//   12000655B  ENRIQUEZ   saved as a cataract case under the CATARACT PACKAGE      1 SSS    2000/1500/8000
//                         (506): 10,000 spread 1739.13/1304.35/6956.52
//   12000656B  FLORES     saved under "O" with credit memo CM-0656 holding          1 SSS    3000/2000/1000
//                         3000/2000/1000
//   12000657B  GONZAGA    not computed; appendectomy 44950 (90 units: the O.R.     1 SSS    1200/800/6000
//                         bracket 81-200), surgeon D003, anesthesiologist D002;
//                         tagged in full by CLERK
//   12000658B  HERNANDEZ  saved under "O" by SUPER (another clerk's): 4200/1200/0, 1 SSS    5000/1200/0
//                         the patient 800/0/0
//   12000659B  ILAGAN     not computed, a 'CF' line of 1,500 on the bill (opens    1 SSS    1800/2400/2000
//                         without shares); billing closed 10/07/2013: late, told
//   12000660B  JIMENEZ    06/20/2011: before the benefits date (a package changes  1 SSS    900/400/0
//                         nothing) and before any New rates (told once)
//   12000661B  LACSON     saved under "O" by CLERK: 1600/700/0, her first visit    1 SSS    1600/700/0
//   12000662B  LACSON     not computed, 49 days after 12000661B: the 90-day notice 1 SSS    2200/1200/0
//                         with its benefits list; her membership has a confinement
//                         in another hospital: both notices
//
// The demo's other out-patients of the New-rules period open in the same window: 11000365B IBAÑEZ and
// 11000367B TOLENTINO (2011, before any New rates: the one not computed is told), 13000615B and 13000617B
// (2013).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/NewOutPatientFixture.h"
#include "platform/runtime/Text.h"
#include "shell/WindowCatalogue.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace newoutpatientdemo {

using Notices = frmMedComputationOPNew::NoticeLayout;

struct NewOutPatientVisit {
    const char* idNum;
    const char* name;     // the header's name
    const char* caseType; // GetCase after the opening
    const char* bills;    // the "Actual HB" column, rows 1 to 3
    Notices notices;      // the notices of earlier confinements
    const char* told;     // what the opening tells the clerk ("": nothing)
};

// No New rates before 2013: the ceilings of the case type the opening starts on are missing.
std::string NoCeilings(const char* date) {
    return std::string("No benefit ceilings were found for case type A, member type 1 on ") + date +
           ". The Medicare amounts were not changed.";
}

const std::string kNoCeilings0367 = NoCeilings("11/25/2011");
const std::string kNoCeilings0660 = NoCeilings("06/20/2011");

const NewOutPatientVisit kNewOutPatientVisits[] = {
    {"12000651B", " ABELLA, CARMELO REYES", "O", "1500.00|1200.00|3000.00", Notices::NoBar, ""},
    {"12000652B", " BALUYOT, TERESITA GOMEZ", "O", "3000.00|1600.00|4000.00", Notices::NoBar, ""},
    {"12000653B", " CASTILLO, RENATO UY", "I", "6000.00|3000.00|5000.00", Notices::NoBar, ""},
    {"12000654B", " DAVID, MARICEL TAN", "O", "1000.00|2000.00|1500.00", Notices::NoBar, ""},
    {"12000655B", " ENRIQUEZ, LEONORA CRUZ", "O", "2000.00|1500.00|8000.00", Notices::NoBar, ""},
    {"12000656B", " FLORES, EDGARDO SY", "O", "3000.00|2000.00|1000.00", Notices::NoBar, ""},
    {"12000657B", " GONZAGA, ROWENA LIM", "O", "1200.00|800.00|6000.00", Notices::NoBar, ""},
    {"12000658B", " HERNANDEZ, ALFREDO DY", "O", "5000.00|1200.00|0.00", Notices::NoBar, ""},
    {"12000659B", " ILAGAN, MARISSA ONG", "O", "1800.00|2400.00|2000.00", Notices::NoBar,
     "Patient's bill was closed last 10/7/2013 4:00:00 PM. Please make sure that LATE SUBMISSION option is "
     "checked."},
    {"12000660B", " JIMENEZ, ROLANDO GO", "O", "900.00|400.00|0.00", Notices::NoBar, kNoCeilings0660.c_str()},
    {"12000661B", " LACSON, CORAZON VERA", "O", "1600.00|700.00|0.00", Notices::OtherHospital, ""},
    {"12000662B", " LACSON, CORAZON VERA", "O", "2200.00|1200.00|0.00", Notices::BothBars, ""},
    {"11000365B", " IBAÑEZ, LUCIA PONCE", "O", "480.00|0.00|1800.00", Notices::NoBar, ""},
    {"11000367B", " TOLENTINO, ANDRES CRUZ", "O", "1350.00|0.00|0.00", Notices::NoBar, kNoCeilings0367.c_str()},
    {"13000615B", "", "O", "650.00|300.00|900.00", Notices::NoBar, ""},
    {"13000617B", "", "O", "520.00|250.00|1500.00", Notices::NoBar, ""},
};

class NewOutPatientDemoTest : public NewOutPatientRoad, public ::testing::WithParamInterface<NewOutPatientVisit> {};

// Found on the Out-Patient list, its row chosen, "Automatic Computation" opens the New-rules out-patient
// window on the visit: its patient and number in the header, its bill, its case type, the notices where
// they stand; the grid and the computation agree; "&Close" asks and closes, and nothing is saved.
TEST_P(NewOutPatientDemoTest, OpensInTheNewOutPatientWindowFromTheMainWindow) {
    const NewOutPatientVisit& v = GetParam();
    if (*v.told) desk.ExpectMsgBox(v.told);
    ComputeNewOutPatient(v.idNum, [&](frmMedComputationOPNew& w) {
        EXPECT_EQ(w.IdNum(), v.idNum);
        if (*v.name) EXPECT_EQ(w.lblPatInfo(0).Caption(), v.name);
        EXPECT_EQ(w.lblPatInfo(2).Caption(), v.idNum);
        EXPECT_EQ(w.GetCase(), v.caseType);
        EXPECT_EQ(w.geCompute.TextMatrix(1, 1) + "|" + w.geCompute.TextMatrix(2, 1) + "|" +
                      w.geCompute.TextMatrix(3, 1),
                  v.bills);
        EXPECT_EQ(w.Notices(), v.notices);
        ExpectNewOutPatientSound(w, "the opening");
        CloseWindow(w);
    });
    EXPECT_FALSE(shell::WindowCatalogue::Get("frmMedComputationOPNew", "SavedEntry").ToBool());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Visits, NewOutPatientDemoTest, ::testing::ValuesIn(kNewOutPatientVisits),
                         [](const auto& info) { return std::string(info.param.idNum); });

} // namespace newoutpatientdemo
} // namespace computetest
