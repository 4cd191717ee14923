// The demo hospital's older-schedule out-patients (registered before 5 April 2009), opened from the main
// window's automatic computation in the older out-patient window. The window's tests build on these
// visits; their numbers stay as they are.
//
// Every visit: bills in Billing..tbBillOPDailyOut as drugs / others (laboratory and X-ray) / O.R., nothing
// paid; the member type by tbMedPatient.MemberType; the window's case type only where a computation was
// saved (tbMedActual; the claim entry's letter on tbMedPatient is "O", "I" for BAUTISTA).
//
//   visit      patient    what it is for                                          type     bill
//   08000351B  AQUINO     not computed, an O.R. bill, surgeon D003 (2,500): the   1 SSS    1500/1200/3000
//                         case type, ceilings, doctors and tagging start here
//   08000352B  BAUTISTA   saved under "I" by CLERK with RVS 19101 at 12.6 units:  2 GSIS   5000/3000/4000
//                         4500/3000/1200, the patient 500/0/2800; surgeon D003
//                         504.00 of 6,000, anesthesiologist D002 151.20 of 2,000
//   08000353B  CRUZ       saved under "O" by SUPER (another clerk's): 2700/1800/0 1 SSS    3000/2500/0
//   08000354B  DIZON      saved under "O" by CLERK: 1200/900/0, below the ceilings 1 SSS   1200/900/0
//   08000355B  DIZON      not computed, her second visit of 2008; her membership  1 SSS    1600/1100/0
//                         has a confinement in another hospital: the notice
//   08000356B  ESGUERRA   not computed, no bill lines: the bill is not found, so  1 SSS    none
//                         the visit opens on "Ordinary"
//   08000357B  FERRER     not computed, billing closed 09/15/2008: late, told      1 SSS    2000/1500/0
//                         at opening
//   08000358B  GALANG     not computed, tagged by CLERK (not saved): drugs cut    1 SSS    2500/1200/1500
//                         to 2,000; "Actual" 2000/1200/1500
//   09000451B  HIDALGO    04/01/2009, the RVS window's first day; not computed,    1 SSS    1800/700/2500
//                         surgeon D003 (3,000)
//   09000452B  AQUINO     04/03/2009, not computed, no doctor                     1 SSS    1000/600/0
//
// DIZON's other visit (08000354B) shows the other-hospital notice as well: it is her membership's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/OlderOutPatientFixture.h"
#include "platform/runtime/Text.h"
#include "shell/WindowCatalogue.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace olderoutpatientdemo {

struct OlderOutPatientVisit {
    const char* idNum;
    const char* name;     // the header's name
    const char* caseType; // GetCase after the opening
    const char* bills;    // the "Actual HB" column, rows 1 to 3
    bool otherHospital;   // the notice of confinements in other hospitals
    const char* told;     // what the opening tells the clerk ("": nothing)
};

const OlderOutPatientVisit kOlderOutPatientVisits[] = {
    {"08000351B", " AQUINO, ROMEO SISON", "", "1500.00|1200.00|3000.00", false, ""},
    {"08000352B", " BAUTISTA, CELIA MORALES", "I", "5000.00|3000.00|4000.00", false, ""},
    {"08000353B", " CRUZ, NESTOR VILLAREAL", "O", "3000.00|2500.00|0.00", false, ""},
    {"08000354B", " DIZON, AURORA PASCUAL", "O", "1200.00|900.00|0.00", true, ""},
    {"08000355B", " DIZON, AURORA PASCUAL", "", "1600.00|1100.00|0.00", true, ""},
    {"08000356B", " ESGUERRA, TEODORO LIM", "O", "||", false, ""},
    {"08000357B", " FERRER, JOSEFINA AGUSTIN", "", "2000.00|1500.00|0.00", false,
     "Patient's bill was closed last 9/15/2008 4:00:00 PM. Please make sure that LATE SUBMISSION option is "
     "checked."},
    {"08000358B", " GALANG, WILFREDO CHUA", "", "2500.00|1200.00|1500.00", false, ""},
    {"09000451B", " HIDALGO, REMEDIOS ABAD", "", "1800.00|700.00|2500.00", false, ""},
    {"09000452B", " AQUINO, ROMEO SISON", "", "1000.00|600.00|0.00", false, ""}};

class OlderOutPatientDemoTest : public OlderOutPatientRoad,
                                public ::testing::WithParamInterface<OlderOutPatientVisit> {};

// Found on the Out-Patient list, its row chosen, "Automatic Computation" opens the older out-patient window
// on the visit: its patient and number in the header, its bill, its case type, the notice where it stands;
// "&Close" asks and closes, and nothing is saved.
TEST_P(OlderOutPatientDemoTest, OpensInTheOlderOutPatientWindowFromTheMainWindow) {
    const OlderOutPatientVisit& v = GetParam();
    if (*v.told) desk.ExpectMsgBox(v.told);
    ComputeOlderOutPatient(v.idNum, [&](frmMedComputationOP& w) {
        EXPECT_EQ(w.IdNum(), v.idNum);
        EXPECT_EQ(w.lblPatInfo(0).Caption(), v.name);
        EXPECT_EQ(w.lblPatInfo(2).Caption(), v.idNum);
        EXPECT_EQ(w.GetCase(), v.caseType);
        EXPECT_EQ(w.geCompute.TextMatrix(1, 1) + "|" + w.geCompute.TextMatrix(2, 1) + "|" +
                      w.geCompute.TextMatrix(3, 1),
                  v.bills);
        EXPECT_EQ(w.ShowsOtherHospital(), v.otherHospital);
        ExpectOlderOutPatientSound(w, "the opening");
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_FALSE(shell::WindowCatalogue::Get("frmMedComputationOP", "SavedEntry").ToBool());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Visits, OlderOutPatientDemoTest, ::testing::ValuesIn(kOlderOutPatientVisits),
                         [](const auto& info) { return std::string(info.param.idNum); });

} // namespace olderoutpatientdemo
} // namespace computetest
