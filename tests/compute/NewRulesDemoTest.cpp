// The demo hospital's New-rules claims (admitted in 2013, priced by the New rates of 1 January 2013) and its
// benefit packages, read back through the procedures and queries the New-rules computation window uses.
// The window's tests build on these claims; their numbers stay as they are.
//
// Every claim: member type 1 (SSS), four days, the attending doctor D001 unless said otherwise, bills in
// Billing..tbBillDailyBill as room and board / drugs / others (laboratory, X-ray and anything else) / O.R.
// The 2013 ceilings of member type 1 (tbMedNewRates, applied 01/01/2013) for four days:
//
//   case type            room and board    drugs    others   O.R. by units (type 1)
//   O ordinary           800 x 4 = 3,200   4,200    3,200    0-30: 1,200; 31-80: 2,500;
//   I intensive        1,100 x 4 = 4,400  14,000   10,000    81-200: 5,000; 201-500: 10,000
//   C catastrophic     1,100 x 4 = 4,400  28,000   21,000
//   D super catastr.   1,100 x 4 = 4,400  40,000   28,000
//
// Without a package each insurer share is the bill up to its ceiling, the patient pays the rest. The saved
// claims are the hospital's own (Hosp Claim "Yes", isPTB 'Y'), and the clerk who saved them saves them
// again as they are, all but LACSAMANA's (below). No bill is paid:
//
//   claim     patient       what it is for                      bill (RB/drugs/others/OR)   insurer          patient
//   13000501  ALCANTARA     "O", not computed                   4000/5000/3000/0            3200/4200/3000/0 800/800/0/0
//   13000502  BALTAZAR      "I", not computed                   6000/16000/8000/0           4400/14000/8000/0 1600/2000/0/0
//   13000503  CAYETANO      "C", not computed                   6000/30000/20000/0          4400/28000/20000/0 1600/2000/0/0
//   13000504  DIMACULANGAN  "D", not computed                   6000/45000/30000/0          4400/40000/28000/0 1600/5000/2000/0
//   13000505  ESGUERRA      saved under "I" (D001 2,400 of 6,000) 6000/16000/8000/0         4400/14000/8000/0 1600/2000/0/0
//   13000506  FAJARDO       saved with package 505 PNEUMONIA    3500/7000/3500/0            2625/5250/2625/0 875/1750/875/0
//                           (10,500 spread by the bill, ratios .25/.5/.25/0; D001 paid the PF 4,500); PackageID
//                           '505', FirstICDRVS empty, so GetFirstICDRVS answers "1"
//   13000507  GATCHALIAN    saved as a cataract case, package   4000/6000/2000/8000         2000/3000/1000/4000 2000/3000/1000/4000
//                           506 CATARACT (10,000 by .2/.3/.1/.4; surgeon D003 the PF 6,000); isCataract 1,
//                           RVS 66984 (80 units), operation type "1"
//   13000508  HIZON         saved under "O" with credit memo    4000/5000/3000/0            0/0/0/0          4000/5000/3000/0
//                           CM-2013-0508 holding 3200/4200/3000/0 (the shares of "O"); D001 no insurer fee
//   13000509  IBARRA        appendectomy 44950 (90 units),      4000/5000/3000/6000         3200/4200/3000/5000 800/800/0/1000
//                           saved under "O", operation type "2", RUV 90; surgeon D003 3,600 of 12,000
//                           (90 units x PCF 40), anesthesiologist D002 1,080 of 5,000 (30% of the surgeon's)
//   13000510  JAVELLANA     not computed, a 'CF' line of 1,500  4000/5000/3000/0            3200/4200/3000/0 800/800/0/0
//                           (among the others: 500 + 1,000 + 1,500); with no computation saved the window
//                           clears the insurer's shares of drugs, others and O.R. at opening
//   13000511  LACSAMANA     saved under "O" by SUPER            4000/5000/3000/0            3200/4200/3000/0 800/800/0/0
//                           (D001 1,600 of 4,000); Hosp Claim "No" (isPTB 'N': the patient files it) with the
//                           bill unpaid, so a save of it meets the unpaid-bill guard
//   13000512  QUISUMBING    "O", not computed, tagged by CLERK  4000/5000/3000/0            3200/4000/2000/0 800/1000/1000/0
//                           (not saved): room and board and laboratory in full, drugs cut to 4,000, the X-ray
//                           1,000 not compensable; "Actual" 4000/4000/2000/0, each share within it and the ceiling
//   11000512  NEPOMUCENO    "O", not computed, admitted 10/03/2011 (after the benefits date 09/01/2011, before
//                           any New rates): no ceilings for any case type; bill 4000/5000/3000/0
//
// The packages (Medicare..tbMedPackage), the list of the active ones ordered by code as text:
//
//   position  code     name                                     Amount   PF      hospital part  tagging  Z-benefit
//   0         1        NONE (no package)                             0      0              0    yes      no
//   1         4        NORMAL SPONTANEOUS DELIVERY PACKAGE       8,000  3,000          5,000    yes      no
//   2         501      DENGUE FEVER PACKAGE                      9,000   null          9,000    yes      no
//   3         502      Z-BENEFIT ACUTE LYMPHOBLASTIC LEUKEMIA   60,000 10,000         50,000    yes      yes
//   4         503      MALARIA PACKAGE                           7,000  2,000          5,000    no       no
//   5         504      HIV/AIDS TREATMENT PACKAGE                2,000  3,000   -1,000 (none)   yes      no
//   6         505      PNEUMONIA PACKAGE                        15,000  4,500         10,500    yes      no
//   7         506      CATARACT PACKAGE                         16,000  6,000         10,000    yes      no
//   8..12     ABP, MCP, NCP, NCP-NBS, TBDOTS (the older packages, tagging allowed, no Z-benefit)
//   507 TYPHOID FEVER PACKAGE is withdrawn (Status 0) and is not listed.
//
// Position 6 (the seventh) is an ordinary package, so a window that takes the cataract package by its
// position instead of its name is caught.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Queries.h"
#include "claims/ChargeCategory.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/clsNewRates.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace newrulesdemo {

// Four amounts, room and board, drugs, others, O.R.
struct Split {
    double rb, drugs, others, or_;
};

bool operator==(const Split& a, const Split& b) {
    return a.rb == b.rb && a.drugs == b.drugs && a.others == b.others && a.or_ == b.or_;
}

std::ostream& operator<<(std::ostream& os, const Split& s) {
    return os << s.rb << "/" << s.drugs << "/" << s.others << "/" << s.or_;
}

struct DemoClaim {
    const char* idNum;
    const char* lastName;
    const char* caseType;  // of the claim header; the saved one when saved
    bool saved;
    const char* savedBy;   // "" when not saved
    const char* packageID; // the saved package ("1" none)
    bool cataract;
    const char* cmNumber;  // "" without a credit memo
    const char* operationType;
    const char* rvs;       // Medic_GetAutomaticRUVPoint: "code units", "" no row
    const char* doctors;   // Medic_GetDoctorPF: "code role actual/insurer" joined by "; "
    double cf;             // the 'CF' lines
    Split bill;
    Split insurer; // saved, or worked out by hand under the claim's case type
    Split patient;
};

const DemoClaim kNewRulesClaims[] = {
    {"13000501", "ALCANTARA", "O", false, "", "1", false, "", "", "", "D001 P 4000/0", 0,
     {4000, 5000, 3000, 0}, {3200, 4200, 3000, 0}, {800, 800, 0, 0}},
    {"13000502", "BALTAZAR", "I", false, "", "1", false, "", "", "", "D001 P 6000/0", 0,
     {6000, 16000, 8000, 0}, {4400, 14000, 8000, 0}, {1600, 2000, 0, 0}},
    {"13000503", "CAYETANO", "C", false, "", "1", false, "", "", "", "D001 P 8000/0", 0,
     {6000, 30000, 20000, 0}, {4400, 28000, 20000, 0}, {1600, 2000, 0, 0}},
    {"13000504", "DIMACULANGAN", "D", false, "", "1", false, "", "", "", "D001 P 10000/0", 0,
     {6000, 45000, 30000, 0}, {4400, 40000, 28000, 0}, {1600, 5000, 2000, 0}},
    {"13000505", "ESGUERRA", "I", true, "CLERK", "1", false, "", "", "", "D001 P 6000/2400", 0,
     {6000, 16000, 8000, 0}, {4400, 14000, 8000, 0}, {1600, 2000, 0, 0}},
    {"13000506", "FAJARDO", "O", true, "CLERK", "505", false, "", "", "", "D001 P 4500/4500", 0,
     {3500, 7000, 3500, 0}, {2625, 5250, 2625, 0}, {875, 1750, 875, 0}},
    {"13000507", "GATCHALIAN", "O", true, "CLERK", "506", true, "", "1", "66984 80", "D003 S 6000/6000", 0,
     {4000, 6000, 2000, 8000}, {2000, 3000, 1000, 4000}, {2000, 3000, 1000, 4000}},
    {"13000508", "HIZON", "O", true, "CLERK", "1", false, "CM-2013-0508", "", "", "D001 P 4000/0", 0,
     {4000, 5000, 3000, 0}, {0, 0, 0, 0}, {4000, 5000, 3000, 0}},
    {"13000509", "IBARRA", "O", true, "CLERK", "1", false, "", "2", "44950 90",
     "D003 S 12000/3600; D002 A 5000/1080", 0, {4000, 5000, 3000, 6000}, {3200, 4200, 3000, 5000},
     {800, 800, 0, 1000}},
    {"13000510", "JAVELLANA", "O", false, "", "1", false, "", "", "", "D001 P 4000/0", 1500,
     {4000, 5000, 3000, 0}, {3200, 4200, 3000, 0}, {800, 800, 0, 0}},
    {"13000511", "LACSAMANA", "O", true, "SUPER", "1", false, "", "", "", "D001 P 4000/1600", 0,
     {4000, 5000, 3000, 0}, {3200, 4200, 3000, 0}, {800, 800, 0, 0}},
    {"13000512", "QUISUMBING", "O", false, "", "1", false, "", "", "", "D001 P 4000/0", 0,
     {4000, 5000, 3000, 0}, {3200, 4000, 2000, 0}, {800, 1000, 1000, 0}},
};

// Admitted before the New rates, with no ceilings at all.
constexpr const char* kBeforeTheNewRates = "11000512";

// The ceilings of one case type for four days in 2013, member type 1.
struct Ceilings {
    const char* caseType;
    double roomPerDay, drugs, others;
};
const Ceilings kCeilings2013[] = {
    {"O", 800, 4200, 3200}, {"I", 1100, 14000, 10000}, {"C", 1100, 28000, 21000}, {"D", 1100, 40000, 28000}};

// One package of the list.
struct ListedPackage {
    const char* id;
    const char* name;
    double hospitalPart; // Amount - PF as the list computes it (nulls as 0)
    bool slashing, zBenefit;
};
const ListedPackage kActivePackages[] = {
    {"1", "NONE", 0, true, false},
    {"4", "NORMAL SPONTANEOUS DELIVERY PACKAGE", 5000, true, false},
    {"501", "DENGUE FEVER PACKAGE", 9000, true, false},
    {"502", "Z-BENEFIT ACUTE LYMPHOBLASTIC LEUKEMIA", 50000, true, true},
    {"503", "MALARIA PACKAGE", 5000, false, false},
    {"504", "HIV/AIDS TREATMENT PACKAGE", -1000, true, false},
    {"505", "PNEUMONIA PACKAGE", 10500, true, false},
    {"506", "CATARACT PACKAGE", 10000, true, false},
    {"ABP", "ANIMAL BITE PACKAGE", 3000, true, false},
    {"MCP", "MATERNITY CARE PACKAGE", 4500, true, false},
    {"NCP", "NEWBORN CARE PACKAGE", 1750, true, false},
    {"NCP-NBS", "NEWBORN CARE PACKAGE WITH NEWBORN SCREENING", 2300, true, false},
    {"TBDOTS", "TB-DOTS PACKAGE", 4000, true, false},
};

// The window's package list statement, ordered by code as the key sorts.
constexpr const char* kPackageListSql =
    "Select IsNull(Package,'1') Package, isnull(PackageID,'1') PackageID, isnull(Amount,0) Amount, "
    "isnull(PF,0) PF, IsAllowSlashing, isZBenefit From medicare..tbMedPackage Where Status = 1 "
    "Order By PackageID";

class NewRulesDemoTest : public MainWindowRoad {
protected:
    // The bill of an admission per category as billing holds it, by the one rule of the charge categories
    // (doctors' fee lines in none).
    Split Bill(const std::string& idNum) {
        auto rs = conn->engine().Query("SELECT B.RevenueID, " + claims::RevenueGroupSql("B") +
                                       " AS grp, B.Amount FROM billing.tbBillDailyBill B WHERE B.IDNum = " +
                                       db::Quote(idNum));
        Split s{0, 0, 0, 0};
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const auto category = claims::CategoryOfRevenue(rs.Fields(0).Text(), rs.Fields(1).Text());
            if (!category) continue;
            const double amount = rs.Fields(2).ToDouble();
            switch (*category) {
            case claims::ChargeCategory::RoomAndBoard: s.rb += amount; break;
            case claims::ChargeCategory::Drugs: s.drugs += amount; break;
            case claims::ChargeCategory::Others: s.others += amount; break;
            case claims::ChargeCategory::OperatingRoom: s.or_ += amount; break;
            }
        }
        return s;
    }

    Split Row(const std::string& table, const std::string& columns, const std::string& idNum) {
        auto rs = conn->Open("Select " + columns + " From Medicare.." + table + " Where IDNum = " + db::Quote(idNum));
        if (rs.IsEOF()) return {-1, -1, -1, -1};
        return {rs.Fields(0).ToDouble(), rs.Fields(1).ToDouble(), rs.Fields(2).ToDouble(), rs.Fields(3).ToDouble()};
    }

    // The clerk's tagged "Actual" per category, none when nothing is tagged.
    std::optional<Split> Tagged(const std::string& idNum) {
        double v[4];
        bool any = false;
        for (int category = 1; category <= 4; ++category) {
            const std::string text = app::GetTempActualAmount(idNum, std::to_string(category));
            any = any || !text.empty();
            v[category - 1] = rt::Val(rt::Replace(text, ",", ""));
        }
        if (!any) return std::nullopt;
        return Split{v[0], v[1], v[2], v[3]};
    }

    std::string Doctors(const std::string& idNum) {
        auto rs = app::Connection().Open("Medicare..Medic_GetDoctorPF " + db::Quote(idNum));
        std::string all;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (!all.empty()) all += "; ";
            all += rs.Fields("DoctorID").Text() + " " + rs.Fields("DocType").Text() + " " +
                   rt::PlainNumber(rs.Fields("Amount").ToDouble()) + "/" +
                   rt::PlainNumber(rs.Fields("Medicare").ToDouble());
        }
        return all;
    }

    // The ceilings in force on the admission's date, as the computation loads them.
    Ceilings CeilingsOn(const std::string& idNum, const std::string& caseType, std::string& applied) {
        auto rs = conn->Open("Select AdmDate From Patient_Data..tbPatient Where IDNum = " + db::Quote(idNum));
        applied = app::GetNewRatesAppliedDate(rt::Format(rs.Fields("AdmDate").ToDate(), "MM/DD/YYYY"));
        std::string memberType = std::to_string(app::GetMemberType(idNum));
        auto& rates = rates::NewRatesObject();
        EXPECT_TRUE(rates.LoadNewRates(caseType, memberType, applied)) << idNum;
        return {"", rates.RoomandBoardRates(), rates.DrugRates(), rates.OtherRates()};
    }
};

TEST_F(NewRulesDemoTest, ThePackageListHoldsTheActivePackagesInCodeOrderWithTheCataractOffTheSeventhPlace) {
    auto rs = app::Connection().Open(kPackageListSql);
    std::vector<std::string> ids;
    for (int position = 0; !rs.IsEOF(); rs.MoveNext(), ++position) {
        const std::string id = rs.Fields("PackageID").Text();
        ids.push_back(id);
        ASSERT_LT(position, static_cast<int>(std::size(kActivePackages))) << id;
        const ListedPackage& p = kActivePackages[position];
        SCOPED_TRACE(p.id);
        EXPECT_EQ(id, p.id);
        EXPECT_EQ(rs.Fields("Package").Text(), p.name);
        EXPECT_DOUBLE_EQ(rs.Fields("Amount").ToDouble() - rs.Fields("PF").ToDouble(), p.hospitalPart);
        EXPECT_EQ(rs.Fields("IsAllowSlashing").ToBool(), p.slashing);
        EXPECT_EQ(rs.Fields("isZBenefit").ToBool(), p.zBenefit);
    }
    ASSERT_EQ(ids.size(), std::size(kActivePackages));
    // The seventh package is an ordinary one; the cataract package, known by its name, is elsewhere.
    EXPECT_EQ(ids[6], "505");
    EXPECT_EQ(ids[7], "506");
    EXPECT_EQ(Scalar("Select Package From Medicare..tbMedPackage Where PackageID = '505'"), "PNEUMONIA PACKAGE");
    EXPECT_EQ(Scalar("Select count(*) From Medicare..tbMedPackage Where Status = 1 And Package Like '%CATARACT%'"), "1");
    // The withdrawn package is in the file but in no list, nor found by its code.
    EXPECT_EQ(Scalar("Select Package From Medicare..tbMedPackage Where PackageID = '507'"), "TYPHOID FEVER PACKAGE");
    auto byCode = app::Connection().Open(
        "Select IsNull(Package,'1') Package From medicare..tbMedPackage Where Status = 1 And PackageID = '507'");
    EXPECT_TRUE(byCode.IsEOF());
    // 501's PF is null: its whole amount is the hospital's.
    EXPECT_EQ(Scalar("Select count(*) From Medicare..tbMedPackage Where PackageID = '501' And PF Is Null"), "1");
}

// A package's category amounts make its hospital part (the PF is the doctors').
// Hosp Claim of every saved claim: the hospital's own ('Y') but LACSAMANA's, which the patient files ('N')
// with the bill unpaid (what Medic_ComputeAccounts gives the unpaid-bill guard: the 12,000 of the four
// categories and the doctor's fee line of 4,000 owed on a patient's account, not a company's).
TEST_F(NewRulesDemoTest, TheSavedClaimsAreTheHospitalsOwnButOneTheUnpaidBillGuardStops) {
    for (const DemoClaim& c : kNewRulesClaims) {
        if (!c.saved) continue;
        SCOPED_TRACE(c.idNum);
        const bool filedByThePatient = std::string(c.idNum) == "13000511";
        EXPECT_EQ(Scalar("Select isPTB From Medicare..tbMedActual Where IDNum = " + db::Quote(c.idNum)),
                  filedByThePatient ? "N" : "Y");
    }
    auto rs = app::Connection().Open("Medicare..Medic_ComputeAccounts '13000511'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields("Amount").ToDouble(), 16000);
    EXPECT_TRUE(rt::IsNumeric(rs.Fields("AccountNum").Text())) << "a patient's account";
}

TEST_F(NewRulesDemoTest, EachPackagesCategoryAmountsMakeItsHospitalPart) {
    auto rs = conn->Open("Select PackageID, isnull(Amount,0) - isnull(PF,0) Part, isnull(MedRoomBoard,0) + "
                         "isnull(MedDrugs,0) + isnull(MedOthers,0) + isnull(MedOR,0) Split From Medicare..tbMedPackage");
    int count = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++count) {
        SCOPED_TRACE(rs.Fields("PackageID").Text());
        EXPECT_DOUBLE_EQ(rs.Fields("Split").ToDouble(), std::max(0.0, rs.Fields("Part").ToDouble()));
    }
    EXPECT_EQ(count, 14);
}

TEST_F(NewRulesDemoTest, TheNewRatesOf2013PriceEveryCaseTypeOfTheNewRulesClaims) {
    for (const Ceilings& c : kCeilings2013) {
        for (const DemoClaim& claim : kNewRulesClaims) {
            SCOPED_TRACE(std::string(claim.idNum) + " " + c.caseType);
            std::string applied;
            const Ceilings got = CeilingsOn(claim.idNum, c.caseType, applied);
            EXPECT_EQ(applied, "01/01/2013");
            EXPECT_EQ(got.roomPerDay, c.roomPerDay);
            EXPECT_EQ(got.drugs, c.drugs);
            EXPECT_EQ(got.others, c.others);
            EXPECT_EQ(rates::NewRatesObject().ORRates(3), 5000); // 81 to 200 units
            EXPECT_EQ(rates::NewRatesObject().ORRates(2), 2500); // 31 to 80
        }
    }
}

TEST_F(NewRulesDemoTest, EachClaimIsWhatItIsMeantToBe) {
    for (const DemoClaim& c : kNewRulesClaims) {
        SCOPED_TRACE(c.idNum);
        EXPECT_EQ(Scalar("Select CaseType From Medicare..tbMedPatient Where IDNum = " + db::Quote(c.idNum)),
                  c.caseType);
        EXPECT_EQ(app::GetMemberType(c.idNum), 1);
        EXPECT_EQ(Scalar("Select PatientDays From Medicare..tbMedPatient Where IDNum = " + db::Quote(c.idNum)), "4");

        // The bill as billing holds it, and the charges as claimed.
        EXPECT_EQ(Bill(c.idNum), c.bill);
        const std::string amounts = "ActualRoomBoard, ActualDrug, ActualOthers, ActualOR";
        EXPECT_EQ(Row("tbMedClaim", amounts, c.idNum), c.bill);
        EXPECT_EQ(app::GetCFAmount(c.idNum), c.cf);

        // The hand-worked shares: the bill up to the ceilings of the case type (no package, no memo).
        // Within what the clerk tagged, when the charges are tagged.
        if (rt::Trim(c.packageID) == "1" && std::string(c.cmNumber).empty()) {
            std::string applied;
            const Ceilings ceil = CeilingsOn(c.idNum, c.caseType, applied);
            const double orCeiling = std::string(c.rvs).empty() ? 0 : rates::NewRatesObject().ORRates(3);
            const Split within = Tagged(c.idNum).value_or(c.bill);
            EXPECT_EQ((Split{std::min(within.rb, 4 * ceil.roomPerDay), std::min(within.drugs, ceil.drugs),
                             std::min(within.others, ceil.others), std::min(within.or_, orCeiling)}),
                      c.insurer);
        }
        EXPECT_EQ((Split{c.insurer.rb + c.patient.rb, c.insurer.drugs + c.patient.drugs,
                         c.insurer.others + c.patient.others, c.insurer.or_ + c.patient.or_}),
                  c.bill);

        // The saved computation's classification.
        auto kind = app::Connection().Open("Medicare..Medic_GetMemberCaseType " + db::Quote(c.idNum));
        ASSERT_EQ(kind.IsEOF(), !c.saved);
        EXPECT_EQ(Scalar("Select count(*) From Medicare..tbMedActual Where IDNum = " + db::Quote(c.idNum)),
                  c.saved ? "1" : "0");
        if (c.saved) {
            EXPECT_EQ(kind.Fields("CaseType").Text(), c.caseType);
            EXPECT_EQ(kind.Fields("CMNumber").Text(), c.cmNumber);
            EXPECT_EQ(kind.Fields("OperationType").Text(), c.operationType);
            EXPECT_EQ(Row("tbMedActual", "MedRoomBoard, MedDrug, MedOthers, MedOR", c.idNum), c.insurer);
            EXPECT_EQ(Row("tbMedActual", "PatRoomBoard, PatDrug, PatOthers, PatOR", c.idNum), c.patient);
            EXPECT_EQ(Row("tbMedActual", amounts, c.idNum), c.bill);
            EXPECT_EQ(Scalar("Select UserID From Medicare..tbMedActual Where IDNum = " + db::Quote(c.idNum)),
                      c.savedBy);
            EXPECT_EQ(Scalar("Select UserID From Medicare..tbMedComputedLog Where IDNum = " + db::Quote(c.idNum)),
                      c.savedBy);
            EXPECT_EQ(Scalar("Select PackageID From Medicare..tbMedActual Where IDNum = " + db::Quote(c.idNum)),
                      c.packageID);
            EXPECT_EQ(Scalar("Select count(*) From Medicare..tbMedActual Where isCataract = 1 And IDNum = " +
                             db::Quote(c.idNum)),
                      c.cataract ? "1" : "0");
            // The New rules' save writes no case-rate code, so the first one reads as no package.
            EXPECT_EQ(app::GetFirstICDRVS(c.idNum), "1");
            const Split claimed = Row("tbMedClaim", "HospitalClaimRoomBoard, HospitalClaimDrug, "
                                                    "HospitalClaimOthers, HospitalClaimOR",
                                      c.idNum);
            EXPECT_EQ(claimed, c.insurer);
        }

        // The credit memo holds the shares the insurer would have paid.
        if (!std::string(c.cmNumber).empty()) {
            EXPECT_EQ(Row("tbMedCM", "RoomBoard, Drugs, Others, ORFee", c.idNum), (Split{3200, 4200, 3000, 0}));
            EXPECT_EQ(Scalar("Select CMNumber From Medicare..tbMedCM Where IDNum = " + db::Quote(c.idNum)),
                      c.cmNumber);
        } else {
            EXPECT_EQ(Scalar("Select count(*) From Medicare..tbMedCM Where IDNum = " + db::Quote(c.idNum)), "0");
        }

        // The operation's RVS and the doctors.
        auto ruv = app::Connection().Open("Medic_GetAutomaticRUVPoint " + db::Quote(c.idNum));
        EXPECT_EQ(ruv.IsEOF() ? "" : ruv.Fields("code").Text() + " " + ruv.Fields("Unit").Text(), c.rvs);
        EXPECT_EQ(Doctors(c.idNum), c.doctors);
    }
}

// Only QUISUMBING's charges are tagged, by CLERK alone.
TEST_F(NewRulesDemoTest, OneClaimIsTaggedByTheClerk) {
    for (const DemoClaim& c : kNewRulesClaims) {
        SCOPED_TRACE(c.idNum);
        const auto tagged = Tagged(c.idNum);
        if (std::string(c.idNum) == "13000512") {
            ASSERT_TRUE(tagged);
            EXPECT_EQ(*tagged, (Split{4000, 4000, 2000, 0}));
        } else {
            EXPECT_FALSE(tagged);
        }
    }
    EXPECT_EQ(Scalar("Select count(*) From Medicare..Medic_DumpCompensable Where IDNum = '13000512' And UserID <> 'CLERK'"),
              "0");
}

// Before 2013 no New rates apply: no schedule is found for any case type.
TEST_F(NewRulesDemoTest, AClaimOf2011HasNoCeilings) {
    EXPECT_EQ(app::GetNewRatesAppliedDate("10/03/2011"), "");
    EXPECT_EQ(app::GetNewRatesAppliedDate("12/31/2012"), "");
    EXPECT_EQ(app::GetNewRatesAppliedDate("01/01/2013"), "01/01/2013");
    // After the benefits date of the demo hospital (09/01/2011).
    auto admitted = conn->engine().Query(
        "SELECT AdmDate > (SELECT BenefitsImplementationDate FROM main.tbMedHospital) AND AdmDate < '2013-01-01' "
        "FROM patient_data.tbPatient WHERE IDNum = " + db::Quote(kBeforeTheNewRates));
    ASSERT_FALSE(admitted.IsEOF());
    EXPECT_EQ(admitted.Fields(0).ToDouble(), 1);
    for (const Ceilings& c : kCeilings2013) {
        SCOPED_TRACE(c.caseType);
        std::string memberType = "1";
        EXPECT_FALSE(rates::NewRatesObject().LoadNewRates(c.caseType, memberType, ""));
    }
    EXPECT_EQ(Bill(kBeforeTheNewRates), (Split{4000, 5000, 3000, 0}));
    EXPECT_TRUE(app::Connection().Open("Medicare..Medic_GetMemberCaseType " + db::Quote(kBeforeTheNewRates)).IsEOF());
}

// The surgeon's and anesthesiologist's saved fees are those of the operation's units.
TEST_F(NewRulesDemoTest, TheOperationsDoctorsAreSavedAtTheFeesOfItsUnits) {
    auto units = app::Connection().Open("Medic_GetAutomaticRUVPoint '13000509'");
    ASSERT_FALSE(units.IsEOF());
    auto value = app::Connection().Open("Medicare..Medic_GetNewRVUPts " + db::Quote(units.Fields("Unit").Text()));
    ASSERT_FALSE(value.IsEOF());
    const double surgeon = value.Fields("Amount").ToDouble();
    EXPECT_EQ(surgeon, 3600);
    EXPECT_EQ(Doctors("13000509"),
              "D003 S 12000/" + rt::PlainNumber(surgeon) + "; D002 A 5000/" + rt::PlainNumber(rt::Round(surgeon * 0.3, 2)));
}

// The package claims spread the package's hospital part over the bill in proportion, to the centavo.
TEST_F(NewRulesDemoTest, ThePackageClaimsSpreadTheHospitalPartByTheBill) {
    const struct {
        const char* idNum;
        const char* packageID;
    } cases[] = {{"13000506", "505"}, {"13000507", "506"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idNum);
        const double part = rt::CDbl(Scalar("Select isnull(Amount,0) - isnull(PF,0) From Medicare..tbMedPackage "
                                            "Where PackageID = " +
                                            db::Quote(c.packageID)));
        const Split bill = Bill(c.idNum);
        const double total = bill.rb + bill.drugs + bill.others + bill.or_;
        ASSERT_LT(part, total);
        const Split saved = Row("tbMedActual", "MedRoomBoard, MedDrug, MedOthers, MedOR", c.idNum);
        EXPECT_EQ(saved, (Split{part * bill.rb / total, part * bill.drugs / total, part * bill.others / total,
                                part * bill.or_ / total}));
        // The doctors are paid the package's PF.
        const std::string pf = Scalar("Select PF From Medicare..tbMedPackage Where PackageID = " + db::Quote(c.packageID));
        EXPECT_EQ(rt::CDbl(Scalar("Select sum(MedicarePF) From Medicare..tbMedDoctors Where IDNum = " +
                                  db::Quote(c.idNum))),
                  rt::CDbl(pf));
    }
}

// Each claim is on the main window's Discharge list: the clerk finds the patient by name and the admission
// is in the lower list.
TEST_F(NewRulesDemoTest, EachClaimShowsInTheDischargeList) {
    for (const DemoClaim& c : kNewRulesClaims) {
        SCOPED_TRACE(c.idNum);
        Find(kDischarge, c.lastName);
        EXPECT_TRUE(Listed(kDischarge, 3, c.idNum));
    }
    Find(kDischarge, "NEPOMUCENO");
    EXPECT_TRUE(Listed(kDischarge, 3, kBeforeTheNewRates));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace newrulesdemo
} // namespace computetest
