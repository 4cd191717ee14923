// The demo hospital's older-schedule claims (admitted before 5 April 2009), opened from the main window's
// automatic computation in the older-schedule window. The window's tests build on these claims; their
// numbers stay as they are.
//
// Every claim: four days unless said, the attending doctor D001 unless said, bills in
// Billing..tbBillDailyBill as room and board / drugs / others (laboratory and X-ray) / O.R., nothing paid on
// any bill; the claim's case letter on tbMedPatient.CaseType ("O" and "I" read as "A" and "B" by
// Medic_GetCaseType).
//
//   claim     patient        what it is for                                   member type   bill
//   (RB/drugs/others/OR) 08000301  CASTILLO       "O", not computed                                 1 SSS
//   2000/3000/2000/0 08000302  DELOS SANTOS   "I", not computed                                 1 SSS
//   3000/9000/5000/0 08000303  ENRIQUEZ       "C", not computed; tonsillectomy 42820 (45        1 SSS
//   3000/18000/10000/7000
//                            units): surgeon D003 8,000, anesthesiologist D002 3,000, D001 3,000
//   08000304  FLORES         "D", not computed                                 1 SSS 3000/42000/30000/0
//   08000305  GUEVARRA       saved under "I" by CLERK: 2200/7000/3600/0,       2 GSIS        3000/9000/5000/0
//                            the patient 800/2000/1400/0; D001 1,200 of 4,000
//   08000306  HERNANDEZ      saved under "O" by SUPER (another clerk's):        1 SSS 2000/3000/2000/0
//                            1200/2100/1100/0, the patient 800/900/900/0
//   08000307  ILAGAN         "O", not computed: a member type with no          7 SELF-EMPL.  2000/3000/2000/0
//                            schedule of its own
//   08000308  JIMENEZ        "O", not computed: no flat O.R. rates, an O.R.    4 INDIGENT 2000/3000/2000/4000
//                            bill and no RVS; surgeon D003 3,000
//   08000309  LUCERO         "O", not computed, tagged by CLERK (not saved):   1 SSS         2000/3000/2000/0
//                            drugs cut to 2,400; "Actual" 2000/2400/2000/0
//   08000310  MANALO         saved under "O" with Hosp Claim "N" and           1 SSS         2000/3000/2000/0
//                            Maximize: 1200/2100/1100/0; the bill unpaid (the unpaid-balance guard)
//   08000311  NAVARRO        "O", not computed, the account endorsed           1 SSS         2000/3000/2000/0
//                            (InvoiceNumber INV-080311, isAdjust 0): told at opening
//   08000312  OCAMPO         "C", 50 days 01/07 to 02/26/2008 (the days box     1 SSS 25000/20000/8000/0
//                            shows 45), billing closed 02/25/2008: late, told at opening
//   08000313  SALONGA        "I", 07/01 to 07/21/2008 (20 days): no earlier    1 SSS 10000/12000/6000/0
//                            discharge, so no "within 90 days" although 2008 holds two admissions
//   08000314  SALONGA        "I", 08/30 to 09/25/2008 (26 days), 40 days        1 SSS 13000/15000/7000/0
//                            after 08000313's discharge: "within 90 days"
//   09000401  TOLENTINO      "O", admitted 04/02/2009, not computed            1 SSS         2000/3000/2000/0
//   09000402  CASTILLO       "O", admitted 04/03/2009, saved by CLERK with     1 SSS 2000/3000/2000/5000
//                            the breast biopsy 19101 at 12.6 units (RUV 12.6 as stored): 1200/2100/1100/1200,
//                            surgeon D003 504.00 of 6,000 (12.6 x PCF 40), anesthesiologist D002 151.20 of
//                            2,000 (30% of it)
//
// The saved computations are stored as the older save writes them: shares, bills, case type, RVS and RUV,
// Hosp Claim and Maximize; no package, operation type or case-rate column.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/OlderFixture.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace olderdemo {

struct OlderDemoClaim {
    const char* idNum;
    const char* search;   // what the clerk types on the Discharge tab: the hospital number
    const char* name;     // the header's name
    const char* caseType; // GetCase after the opening
    const char* told;     // what the opening tells the clerk ("": nothing)
};

const OlderDemoClaim kOlderDemoClaims[] = {{"08000301", "000901", " CASTILLO, RENATO AQUINO", "O", ""},
                                           {"08000302", "000902", " DELOS SANTOS, MARICEL RAMOS", "I", ""},
                                           {"08000303", "000903", " ENRIQUEZ, LEONARDO CRUZ", "C", ""},
                                           {"08000304", "000904", " FLORES, IMELDA GARCIA", "D", ""},
                                           {"08000305", "000905", " GUEVARRA, ANTONIO LOPEZ", "I", ""},
                                           {"08000306", "000906", " HERNANDEZ, CORAZON VILLA", "O", ""},
                                           {"08000307", "000907", " ILAGAN, DOMINGO REYES", "O",
                                             "No benefit ceilings of the older schedule were found for member "
                                             "type 7. The Medicare amounts were not changed."},
                                           {"08000308", "000908", " JIMENEZ, ROSARIO TAN", "O",
                                             "The older schedule of member type 4 has no flat O.R. rates. The "
                                             "O.R. Medicare amount was not changed."},
                                           {"08000309", "000909", " LUCERO, FERNANDO BAUTISTA", "O", ""},
                                           {"08000310", "000910", " MANALO, EVANGELINE SANTOS", "O", ""},
                                           {"08000311", "000911", " NAVARRO, ERNESTO DIAZ", "O",
                                            "You cannot make any adjustments in this account because its "
                                            "already been endorsed. Kindly asked permission "
                                            "from VORA to Adjust the Account."},
                                           {"08000312", "000912", " OCAMPO, LUZVIMINDA PEREZ", "C",
                                            "Patient's bill was closed last 2/25/2008 5:00:00 PM. Please "
                                            "make sure that LATE SUBMISSION option is checked."},
                                           {"08000313", "000913", " SALONGA, BENJAMIN AGUILAR", "I", ""},
                                           {"08000314", "000913", " SALONGA, BENJAMIN AGUILAR", "I", ""},
                                           {"09000401", "000914", " TOLENTINO, MILAGROS ROXAS", "O", ""},
                                           {"09000402", "000901", " CASTILLO, RENATO AQUINO", "O", ""}};

// OCAMPO's 50 days and SALONGA's 46 days of 2008 have used up that year's 45: the window asks at its first
// activation whether to go on, and the clerk goes on.
const std::vector<std::string> kOlderDemoYearUsedUp = {"08000312", "08000313", "08000314"};

class OlderDemoTest : public MainWindowRoad, public ::testing::WithParamInterface<OlderDemoClaim> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        SeedCeilingsOf2008([this](const std::string& sql) { Seed(sql); });
    }
};

// Found on the Discharge tab, its row chosen, "Automatic Computation" opens the older-schedule window on the
// claim: its patient in the header, its case type; "&Close" asks and closes, and nothing is saved.
TEST_P(OlderDemoTest, OpensInTheOlderWindowFromTheMainWindow) {
    const OlderDemoClaim& c = GetParam();
    Find(kDischarge, c.search);
    ui::ListGrid& list = Main().flexMSHSubList;
    int row = 0;
    for (int r = 1; r < list.Rows(); ++r)
        if (rt::Trim(list.TextMatrix(r, 3)) == c.idNum) row = r;
    ASSERT_GT(row, 0) << c.idNum << " is not listed";
    ASSERT_TRUE(list.UserClickCell(row, 0));
    if (*c.told) desk.ExpectMsgBox(c.told);
    if (std::find(kOlderDemoYearUsedUp.begin(), kOlderDemoYearUsedUp.end(), c.idNum) != kOlderDemoYearUsedUp.end())
        desk.ExpectMsgBox(kPhilHealthYearUsedUp, ui::vbYes, "Warning");
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        EXPECT_EQ(w.IdNum(), c.idNum);
        EXPECT_EQ(w.lblPatInfo(0).Caption(), c.name);
        EXPECT_EQ(w.lblPatInfo(3).Caption(), std::string(" ") + c.idNum);
        EXPECT_EQ(w.GetCase(), c.caseType);
        const std::vector<std::string> broken = compute::common::GridViolations(w);
        EXPECT_TRUE(broken.empty()) << broken.front();
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_FALSE(shell::WindowCatalogue::Get("frmMedComputation", "SavedEntry").ToBool());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Claims, OlderDemoTest, ::testing::ValuesIn(kOlderDemoClaims),
                         [](const auto& info) { return std::string(info.param.idNum); });

} // namespace olderdemo
} // namespace computetest
