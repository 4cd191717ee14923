// The case-rate corner of the computation window: the picker's hand-back, the amounts of the first and
// second case rate with their multipliers, the spread of the hospital part over the charge categories,
// the saved choice at opening, and the checks after a look-up (90-day rule, hemodialysis allotment) with
// their messages.
//
// The window is opened on a patient of its own (hospital number 099001, admission 24990001, admitted
// 03/01/2024) with test case rates in both schedules:
//
//   code  package                 Amount    PF    HCI amount  HCI%  PF%  90-day  hemo  2nd  tag
//   TSTA  901                        150    50                                          1
//   TSTB  902                       1200   300                                          1
//   TSTC  903                        700   200                                          1
//   TSTD  904 TEST PNEUMONIA       10000  3000    7000          50   50     0      0    1    0
//   TSTE  905 TEST APPENDECTOMY     8000  2400    5600          50   50     1      0    1    0
//   TSTF  906 TEST DENGUE           5000  1500    3500          50   50     1      0    1    0
//   TSTG  907 TEST CATARACT         8000  1600    5600         100   40     0      0    1    0
//   TSTH  908 TEST HEMODIALYSIS     2600   780    1820          50   50     1      1    0    0
//   TSTS  909 TEST TAGGED           4000  1000    3000          50   50     0      0    1    1
//
// A first case rate's hospital part is Amount - PF (times its multiplier); a second's is Amount x HCI% /
// 100 (the HCI amount itself at 100 per cent) and its PF half the Amount x PF% / 100, rounded to pesos.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/ModelFromControls.h"
#include "compute/common/CaseRates.h"
#include "lookup/frmDiagnosis.h"
#include "lookup/frmListOtherHospital.h"
#include "lookup/frmProcedures.h"
#include "platform/db/Engine.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/frmLookUp.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

const char* const kCaseRateAdmission = "24990001";

// Replaces a stored procedure for the life of the object and puts the real one back afterwards.
class ProcStub {
public:
    ProcStub(std::string name, db::Procedure proc) : name_(std::move(name)) {
        if (const db::Procedure* p = db::FindProcedure(name_)) original_ = *p;
        db::RegisterProcedure(name_, std::move(proc));
    }
    ~ProcStub() {
        if (original_)
            db::RegisterProcedure(name_, original_);
        else
            db::UnregisterProcedure(name_);
    }
    ProcStub(const ProcStub&) = delete;
    ProcStub& operator=(const ProcStub&) = delete;

private:
    std::string name_;
    db::Procedure original_;
};

db::Recordset OneValue(const std::string& column, rt::Value v, db::SqlType type) {
    return db::Recordset({{column, type}}, {{std::move(v)}});
}

std::string IsoDaysAgo(int days) {
    return rt::Today().AddDays(-days).ToIso();
}

class CaseRateTest : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        if (HasFatalFailure()) return;
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
             "('099001', 'CRUZ', 'ANA', 'REYES', '1980-05-01 00:00:00.000', 'F');"
             "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES "
             "('24990001', '099001', '2024-03-01 08:00:00.000', '2024-03-04 10:00:00.000', '099001', "
             "'301-A');");
        const char* rates =
            " (PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, MedRoomBoard, "
            "isallowSecondCR, "
            "isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage, isAllowFistCR, "
            "isAllowBothCR, "
            "isValidate90Days, isZBenefit, IsHemodialysis) VALUES "
            "('901', 'TSTA', 'TEST RATE A', 50, 150, 1, 'M', 0, 100, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, 0),"
            "('902', 'TSTB', 'TEST RATE B', 300, 1200, 1, 'M', 0, 900, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, 0),"
            "('903', 'TSTC', 'TEST RATE C', 200, 700, 1, 'M', 0, 500, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, 0),"
            "('904', 'TSTD', 'TEST PNEUMONIA', 3000, 10000, 1, 'M', 0, 7000, 1, 1, 0, 50, 100, 50, 1, 1, 0, "
            "0, 0),"
            "('905', 'TSTE', 'TEST APPENDECTOMY', 2400, 8000, 1, 'S', 0, 5600, 1, 1, 0, 50, 100, 50, 1, 1, "
            "1, 0, 0),"
            "('906', 'TSTF', 'TEST DENGUE', 1500, 5000, 1, 'M', 0, 3500, 1, 1, 0, 50, 100, 50, 1, 1, 1, 0, "
            "0),"
            "('907', 'TSTG', 'TEST CATARACT', 1600, 8000, 1, 'S', 0, 5600, 1, 1, 0, 40, 100, 100, 1, 1, 0, "
            "0, 0),"
            "('908', 'TSTH', 'TEST HEMODIALYSIS', 780, 2600, 1, 'M', 0, 1820, 0, 1, 0, 50, 100, 50, 1, 1, 1, "
            "0, 1),"
            "('909', 'TSTS', 'TEST TAGGED', 1000, 4000, 1, 'M', 1, 3000, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, "
            "0);";
        Seed(std::string("INSERT INTO tbMedPackage_New") + rates);
        Seed(std::string("INSERT INTO tbmedpackage_New_2_14_2024") + rates);
    }

    // The compensable amounts that tagging left, per category ("1" to "4"); none by default.
    std::map<std::string, double> tagged;
    ProcStub tempActual{"Medic_GetTempActualMedAmounts", [this](db::Engine&, const db::ProcArgs& a) {
                            auto it = tagged.find(a.at(0).Text());
                            if (it == tagged.end()) return db::Recordset();
                            return OneValue("Total", rt::Money::FromDouble(it->second), db::SqlType::Money);
                        }};

    frmMedComputationACR& Open() {
        frmMedComputationACR& w = OpenOn(kCaseRateAdmission);
        // Tagging opens the frames to the clerk who works on the claim.
        w.fraCompute(5).Enabled(true);
        w.Frame2.Enabled(true);
        return w;
    }

    // The hospital bill of the four categories, as loading writes it.
    void Bills(frmMedComputationACR& w, std::vector<std::string> bills) {
        double total = 0;
        for (int r = 1; r <= 4; ++r) {
            w.geCompute.TextMatrix(r, 1, bills[r - 1]);
            total += rt::Val(bills[r - 1]);
        }
        w.geCompute.TextMatrix(5, 1, rt::PlainNumber(total));
        ModelBillsFromGrid(w);
    }

    std::vector<std::string> Column(int col) {
        std::vector<std::string> v;
        for (int r = 1; r <= 4; ++r)
            v.push_back(Window().geCompute.TextMatrix(r, col));
        return v;
    }

    // The picker's write-back after a pick that passed its own rules, in its order: the multiplier, the
    // description, the code, the package, ComputePackage, the other Search button, the PF; then it closes
    // and enables Manual Allocation and Save.
    void PickerPicks(int index, const std::string& code, const std::string& description, int packageId,
                     int multiplier, double pf) {
        desk.OnModal("frmLookUp", [=, this](ui::Form& f) {
            auto& w = Window();
            auto& picker = dynamic_cast<rates::frmLookUp&>(f);
            EXPECT_EQ(picker.strCase, index == 0 ? "1" : "2");
            EXPECT_EQ(picker.strPatType, "INPATIENT");
            EXPECT_EQ(picker.IdNum(), kCaseRateAdmission);
            if (index == 0) {
                w.setFirstProcMultiplier(static_cast<std::int16_t>(multiplier));
                w.lblCaseRates(0).Caption(description);
                w.txtIcdCode1.Text(code);
                w.cmbPackageID(0).Text(std::to_string(packageId));
                w.ComputePackage(0, std::to_string(packageId - 1));
                w.cmdLookPackage(1).Enabled(description != "NONE");
                w.txtPF(0).Text(rt::PlainNumber(pf * multiplier));
                w.lblPF.Caption(rt::Format(rt::Val(w.txtPF(0).Text()), "###,###,##0.00"));
            } else {
                w.setSecondProcMultiplier(static_cast<std::int16_t>(multiplier));
                w.lblCaseRates(1).Caption(description);
                w.txtIcdCode2.Text(code);
                w.cmbPackageID(1).Text(std::to_string(packageId));
                w.ComputePackage(1, std::to_string(packageId - 1));
                w.cmdLookPackage(0).Enabled(description == "NONE");
                w.txtPF(1).Text(rt::PlainNumber(pf * multiplier));
                w.lblPF.Caption(
                    rt::Format(rt::Val(w.txtPF(0).Text()) + rt::Val(w.txtPF(1).Text()), "###,###,##0.00"));
            }
            f.Unload();
            w.cmdManual.Enabled(true);
            w.cmdSave.Enabled(true);
        });
    }

    // An earlier claim of the same patient with its case-rate codes, discharged at 10 in the morning `days`
    // before this admission's day, 1 March 2024 (negative: after it; none: no discharge date).
    void EarlierClaim(const std::string& idNum, const std::string& first, const std::string& second,
                      std::optional<int> days) {
        auto before = [](int d) {
            return rt::DateTime::FromParts(2024, 3, 1).AddDays(-d).ToIso().substr(0, 10) + " 10:00:00";
        };
        const std::string dcr = days ? "'" + before(*days) + "'" : "NULL";
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, FirstICDRVS, SecondICDRVS) VALUES "
             "('" +
             idNum + "', '099001', '" + before(days ? *days + 3 : 10) + "', " + dcr + ", '" + first + "', '" +
             second + "');");
    }

    static constexpr const char* kSameCaseRate =
        "This patient has previous confinement w/in 90 days and has same Case Rate";
};

// ---- The spread of the hospital part over the categories ---------------------------------------------

struct CaseRateSpreadCase {
    const char* name;
    const char* code;
    int packageId;
    std::vector<std::string> bills;
    std::vector<std::string> shares; // the insurer cells (and the "Actual" cells) after the spread
    const char* packageAmount;       // lblPackageAmount
};

class SpreadTest : public CaseRateTest, public ::testing::WithParamInterface<CaseRateSpreadCase> {};

// The shares are the bill ratios rounded to j decimals (halves to even) times the base, written with two
// decimals; a pass with one more decimal follows until the parts add up (to the case amount, at most 22
// decimals; or to the bill when the case amount is above it).
INSTANTIATE_TEST_SUITE_P(
    CaseAmounts, SpreadTest,
    ::testing::Values(
        // 100 over 60/30/10/0: the ratios .6, .3, .1 are exact with 2 decimals: one pass.
        CaseRateSpreadCase{"OnePass",
                           "TSTA",
                           901,
                           {"60.00", "30.00", "10.00", "0.00"},
                           {"60.00", "30.00", "10.00", "0.00"},
                           "100.00"},
        // 100 over 33.33/33.33/33.34: .33 x3 = 99.00, .333 x3 = 99.90, then .3333, .3333, .3334 = 100.00.
        CaseRateSpreadCase{"FourDigits",
                           "TSTA",
                           901,
                           {"33.33", "33.33", "33.34", "0.00"},
                           {"33.33", "33.33", "33.34", "0.00"},
                           "100.00"},
        // 100 over 50/50/50 (total 150): every pass from 4 digits gives 33.33 x3 = 99.99; after the pass
        // with 22 digits the missing centavo goes to the first of the equal remainders.
        CaseRateSpreadCase{"NeverAddsUp",
                           "TSTA",
                           901,
                           {"50.00", "50.00", "50.00", "0.00"},
                           {"33.34", "33.33", "33.33", "0.00"},
                           "100.00"},
        // 900 over 333.33/333.33/333.34 (total 1000): from 5 digits .33333 -> 299.997 -> 300.00 and
        // .33334 -> 300.006 -> 300.01, 900.01 each pass; after 22 digits the centavo too many comes off
        // the part furthest above its exact share (300.006).
        CaseRateSpreadCase{"OverByACent",
                           "TSTB",
                           902,
                           {"333.33", "333.33", "333.34", "0.00"},
                           {"300.00", "300.00", "300.00", "0.00"},
                           "900.00"},
        // 500 over a bill of 210 (120.50/80.25/0/9.25): the base is the bill; with 2 digits .57 .38 0 .04
        // give 119.70 + 79.80 + 8.40 = 207.90; with 3 digits .574 would give room and board 120.54, above
        // its own bill, so it is worked again with finer ratios until each category gets its whole bill.
        CaseRateSpreadCase{"AboveTheBill",
                           "TSTC",
                           903,
                           {"120.50", "80.25", "0.00", "9.25"},
                           {"120.50", "80.25", "0.00", "9.25"},
                           "500.00"},
        // No bill at all: nothing to share by; the insurer cells get 0.00.
        CaseRateSpreadCase{"NoBill",
                           "TSTA",
                           901,
                           {"0.00", "0.00", "0.00", "0.00"},
                           {"0.00", "0.00", "0.00", "0.00"},
                           "100.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SpreadTest, SpreadsTheFirstCaseRateOverTheCategories) {
    const CaseRateSpreadCase& c = GetParam();
    auto& w = Open();
    Bills(w, c.bills);
    app::Shared().CaseRateLookupActive = true;
    w.setFirstProcMultiplier(1);
    w.txtIcdCode1.Text(c.code);
    w.ComputePackage(0, std::to_string(c.packageId - 1));

    EXPECT_EQ(w.cmbPackageID(0).Text(), std::to_string(c.packageId));
    EXPECT_EQ(Column(2), c.shares);
    EXPECT_EQ(Column(4), c.shares) << "the spread writes its shares into the Actual column too";
    EXPECT_EQ(w.lblPackageAmount.Caption(), c.packageAmount);
    EXPECT_FALSE(w.fraCompute(0).Enabled()) << "no case-type ceilings while a case rate is chosen";
}

// NONE: no case rate is spread and the case type is free again. Without a case rate the all-case-rate rules
// pay only what was tagged within the Ordinary ceilings; at this hospital nobody tags, so the insurer pays
// nothing of the bill (room and board 6,000, drugs 3,000, others 1,000) and the patient all of it.
TEST_F(CaseRateTest, NoCaseRateGivesTheCeilingsBackAndFreesTheCaseType) {
    auto& w = Open();
    Bills(w, {"6000.00", "3000.00", "1000.00", "0.00"});
    w.fraCompute(0).Enabled(false);
    app::Shared().CaseRateLookupActive = true;
    w.txtIcdCode1.Text("1");
    // "NONE" is package 1: the picker passes 0.
    w.ComputePackage(0, "0");
    EXPECT_EQ(w.cmbPackageID(0).Text(), "1");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"6000.00", "3000.00", "1000.00", "0.00"}));
    EXPECT_EQ(w.lblPackageAmount.Caption(), "0.00");
    EXPECT_TRUE(w.fraCompute(0).Enabled());
}

TEST_F(CaseRateTest, AnAdmissionOnTheBenefitsDateIsPricedButNotSpread) {
    auto& w = Open();
    app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2024, 3, 1);
    Bills(w, {"6000.00", "3000.00", "1000.00", "0.00"});
    w.geCompute.TextMatrix(1, 2, "123.00");
    app::Shared().CaseRateLookupActive = true;
    w.setFirstProcMultiplier(1);
    w.txtIcdCode1.Text("TSTD");
    w.ComputePackage(0, "903");
    EXPECT_EQ(w.txtTotalPackageAmount(0).Text(), "7000");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "7,000.00");
    EXPECT_EQ(w.geCompute.TextMatrix(1, 2), "123.00") << "the grid is left alone";
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdPrint34.Enabled());
}

TEST_F(CaseRateTest, ClientKVSpreadsTheHospitalPartWithThePF) {
    app::Shared().ClientName = "KV";
    auto& w = Open();
    // TSTA: hospital 100 + PF 50 = 150 over 60/30/10: .6 .3 .1 -> 90, 45, 15.
    Bills(w, {"60.00", "30.00", "10.00", "0.00"});
    app::Shared().CaseRateLookupActive = true;
    w.setFirstProcMultiplier(1);
    w.txtIcdCode1.Text("TSTA");
    // The bill (100) is below the 150: the base is the bill.
    w.ComputePackage(0, "900");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"60.00", "30.00", "10.00", "0.00"}));
    Bills(w, {"600.00", "300.00", "100.00", "0.00"});
    w.ComputePackage(0, "900");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"90.00", "45.00", "15.00", "0.00"}));
}

TEST_F(CaseRateTest, ClientYQBClearsTheInsurerSharesInsteadOfSpreading) {
    app::Shared().ClientName = "YQB";
    auto& w = Open();
    Bills(w, {"6000.00", "3000.00", "1000.00", "0.00"});
    w.geCompute.TextMatrix(2, 2, "500.00");
    app::Shared().CaseRateLookupActive = true;
    w.setFirstProcMultiplier(1);
    w.txtIcdCode1.Text("TSTD");
    w.ComputePackage(0, "903");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(w.cmdSlashing.Enabled());
    EXPECT_TRUE(w.cmdManual.Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
}

// ---- Through the Search buttons ----------------------------------------------------------------------

// TSTD as first case rate, once: hospital 10000 - 3000 = 7000 over the bill 6000/3000/1000/0 (10000):
// the ratios .6 .3 .1 are exact with two decimals, so 4200, 2100, 700, 0 in one pass; PF 3000.
TEST_F(CaseRateTest, FirstCaseRateOnly) {
    auto& w = Open();
    Bills(w, {"6000.00", "3000.00", "1000.00", "0.00"});
    tagged = {{"2", 1500}};
    PickerPicks(0, "TSTD", "TEST PNEUMONIA", 904, 1, 3000);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());

    EXPECT_TRUE(app::Shared().CaseRateLookupActive);
    EXPECT_TRUE(w.optD.Value()) << "the first Search selects case type D";
    EXPECT_EQ(w.FirstProcMultiplier, 1);
    EXPECT_EQ(w.txtTotalPackageAmount(0).Text(), "7000");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "7,000.00");
    EXPECT_EQ(w.txtPF(0).Text(), "3000");
    EXPECT_EQ(w.lblPF.Caption(), "3,000.00");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"4200.00", "2100.00", "700.00", "0.00"}));
    // After the look-up the tagged amounts come back into the Actual column.
    EXPECT_EQ(Column(4), (std::vector<std::string>{"", "1,500.00", "", ""}));
    EXPECT_EQ(w.geCompute.TextMatrix(5, 2), "7000.00");
    EXPECT_FALSE(w.fraCompute(0).Enabled());
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdPrint34.Enabled());
    EXPECT_FALSE(w.cmdSlashing.Enabled());
    EXPECT_TRUE(w.cmbPackage(1).Enabled()) << "a first case rate opens the second list";
    EXPECT_TRUE(w.cmdLookPackage(1).Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(desk.MessageBoxes().empty());
}

// TSTD first, then TSTE second over the bill 12000/6000/2000/0 (20000).
//   first alone: 7000 -> .6 .3 .1 -> 4200, 2100, 700
//   second alone (its own amounts): 8000 x 50% = 4000; PF round(8000 x .5 x 50%) = 2000
//   both together (the spread after the second Search): 7000 + 4000 = 11000 -> 6600, 3300, 1100
// With the second at multiplier 2: 7000 + 2 x 4000 = 15000 -> 9000, 4500, 1500.
struct TwoCases {
    const char* name;
    int secondMultiplier;
    std::vector<std::string> shares;
    const char* secondHospital;
    const char* packageAmount;
    const char* pf;
};

class FirstAndSecondTest : public CaseRateTest, public ::testing::WithParamInterface<TwoCases> {};

INSTANTIATE_TEST_SUITE_P(
    Multipliers, FirstAndSecondTest,
    ::testing::Values(
        TwoCases{"Once", 1, {"6600.00", "3300.00", "1100.00", "0.00"}, "4000", "11,000.00", "5,000.00"},
        TwoCases{"Twice", 2, {"9000.00", "4500.00", "1500.00", "0.00"}, "8000", "15,000.00", "7,000.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FirstAndSecondTest, SecondCaseRateAtItsMultiplier) {
    const TwoCases& c = GetParam();
    auto& w = Open();
    Bills(w, {"12000.00", "6000.00", "2000.00", "0.00"});
    PickerPicks(0, "TSTD", "TEST PNEUMONIA", 904, 1, 3000);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_EQ(Column(2), (std::vector<std::string>{"4200.00", "2100.00", "700.00", "0.00"}));

    PickerPicks(1, "TSTE", "TEST APPENDECTOMY", 905, c.secondMultiplier, 2000);
    ASSERT_TRUE(w.cmdLookPackage(1).UserClick());
    EXPECT_FALSE(app::Shared().CaseRateLookupActive);
    EXPECT_EQ(w.SecondProcMultiplier, c.secondMultiplier);
    EXPECT_EQ(w.txtTotalPackageAmount(0).Text(), "7000");
    EXPECT_EQ(w.txtTotalPackageAmount(1).Text(), c.secondHospital);
    EXPECT_EQ(w.lblPackageAmount.Caption(), c.packageAmount);
    EXPECT_EQ(w.lblPF.Caption(), c.pf);
    EXPECT_EQ(Column(2), c.shares);
    EXPECT_FALSE(w.cmdLookPackage(0).Enabled()) << "the picker locks the first Search after a second pick";
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdPrint34.Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// What the case-rate procedures are sent: codes, packages and the admission number (the header's, without
// blanks) quoted, the multipliers as bare numbers; the second case alone with the first case's three
// arguments as the number 1.
TEST_F(CaseRateTest, TheCaseRateProceduresGetTheChoiceAndTheMultipliers) {
    auto& w = Open();
    Bills(w, {"12000.00", "6000.00", "2000.00", "0.00"});
    testsupport::ProcSpy first("Medic_CaseRateComputation_New");
    testsupport::ProcSpy both("Medic_CaseRateComputation_New_SecondCase");
    PickerPicks(0, "TSTD", "TEST PNEUMONIA", 904, 2, 3000);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    PickerPicks(1, "TSTE", "TEST APPENDECTOMY", 905, 3, 2000);
    ASSERT_TRUE(w.cmdLookPackage(1).UserClick());

    auto texts = [](const db::ProcArgs& a) {
        std::vector<std::string> v;
        for (const auto& x : a)
            v.push_back((x.IsNumber() ? "#" : "") + x.Text());
        return v;
    };
    // Each pick is priced as one claim of it (its multiplier sent as 1); the model counts it as many times
    // as chosen. The checks after each pick price the chosen case rates once more, each alone, at their
    // multipliers.
    ASSERT_GE(first.calls.size(), 2u);
    EXPECT_EQ(texts(first.calls[0]), (std::vector<std::string>{"TSTD", "#1", "904", "24990001"}));
    for (std::size_t i = 1; i < first.calls.size(); ++i)
        EXPECT_EQ(texts(first.calls[i]), (std::vector<std::string>{"TSTD", "#2", "904", "24990001"}))
            << "call " << i;
    ASSERT_GE(both.calls.size(), 2u);
    EXPECT_EQ(texts(both.calls[0]), (std::vector<std::string>{"#1", "TSTE", "#1", "#1", "#1", "905", "24990001"}));
    for (std::size_t i = 1; i < both.calls.size(); ++i)
        EXPECT_EQ(texts(both.calls[i]), (std::vector<std::string>{"#1", "TSTE", "#1", "#3", "#1", "905", "24990001"}))
            << "call " << i;
    // The model's case amount is what the procedure gives for both together.
    EXPECT_EQ(w.Model.CaseAmount(), compute::common::CaseRateSpreadAmount(compute::common::CaseRateChoiceOf(w)));
    EXPECT_EQ(w.Model.CaseAmount(), M(2 * 7000 + 3 * 4000));
}

// With the split case-rate setting the save stores each case rate's amounts apart: the store keeps them
// per case rate, each at its own multiplier, beside their sum on the screen, and the split row of the save
// gets them.
TEST_F(CaseRateTest, SplitCaseRateKeepsEachCaseRatesAmountsApart) {
    app::Shared().isallowSplitCaserate = true;
    Seed("UPDATE tbPatient SET isAdjust = 1 WHERE IDNum = '24990001'");
    auto& w = Open();
    Bills(w, {"12000.00", "6000.00", "2000.00", "0.00"});
    PickerPicks(0, "TSTD", "TEST PNEUMONIA", 904, 2, 3000);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    PickerPicks(1, "TSTE", "TEST APPENDECTOMY", 905, 1, 2000);
    ASSERT_TRUE(w.cmdLookPackage(1).UserClick());
    // First twice: (10000 - 3000) x 2 = 14000, PF 6000; second once: 4000, PF 2000.
    EXPECT_EQ(w.txtTotalPackageAmount(0).Text(), "14000");
    EXPECT_EQ(w.txtTotalPackageAmount(1).Text(), "4000");
    EXPECT_EQ(w.txtPF(0).Text(), "6000");
    EXPECT_EQ(w.txtPF(1).Text(), "2000");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "18,000.00");
    EXPECT_EQ(w.lblPF.Caption(), "8,000.00");
    // Both together: 18000 over 20000 -> .6 .3 .1 -> 10800, 5400, 1800.
    EXPECT_EQ(Column(2), (std::vector<std::string>{"10800.00", "5400.00", "1800.00", "0.00"}));

    testsupport::ProcSpy split("Medic_SaveActualComputation_New_Package");
    w.cmdSave_Click();
    ASSERT_EQ(split.calls.size(), 1u) << desk.Pending();
    const auto& a = split.calls[0];
    ASSERT_EQ(a.size(), 21u);
    EXPECT_EQ(a[19].Text(), "14000");
    EXPECT_EQ(a[20].Text(), "4000");
}

// ---- With the case-rate picker itself ----------------------------------------------------------------

// The picker's row of a code, clicked, with the repetition typed, and "&Select" pressed.
void ChooseInPicker(rates::frmLookUp& p, const std::string& code, const std::string& repetition) {
    int row = -1;
    for (int r = 1; r < p.flxPackage.Rows(); ++r)
        if (p.flxPackage.TextMatrix(r, 1) == code) row = r;
    ASSERT_GT(row, 0) << code << " is not listed";
    p.flxPackage.UserClickCell(row, 1);
    p.txtRepitition.Text(repetition);
    p.cmdOptions(1).UserClick();
}

// TSTD twice through the picker: (10000 - 3000) x 2 = 14000 over the bill 12000/6000/2000/0 (20000):
// .6 .3 .1 -> 8400, 4200, 1400; the PF 3000 x 2.
TEST_F(CaseRateTest, ThePickersChoiceIsPricedAtItsRepetition) {
    auto& w = Open();
    Bills(w, {"12000.00", "6000.00", "2000.00", "0.00"});
    w.cmdSave.Enabled(false);
    desk.OnModal<rates::frmLookUp>("frmLookUp", [](rates::frmLookUp& p) {
        ChooseInPicker(p, "TSTD", "2");
        EXPECT_FALSE(p.IsLoaded()) << "a choice that passes closes the picker";
    });
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.FirstProcMultiplier, 2);
    EXPECT_EQ(w.txtIcdCode1.Text(), "TSTD");
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "TEST PNEUMONIA");
    EXPECT_EQ(w.cmbPackageID(0).Text(), "904");
    EXPECT_EQ(w.txtTotalPackageAmount(0).Text(), "14000");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "14,000.00");
    EXPECT_EQ(w.txtPF(0).Text(), "6000");
    EXPECT_EQ(w.lblPF.Caption(), "6,000.00");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"8400.00", "4200.00", "1400.00", "0.00"}));
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdManual.Enabled());
}

// With the case-rate terms in force TSTD needs 96 hours at any age; the patient stayed from 03/01 08:00
// to 03/04 10:00, 74 hours. The picker refuses after it wrote the choice in: the choice and its spread
// stay, and closing the picker under the terms leaves Save disabled.
TEST_F(CaseRateTest, HoursOfStayBelowTheTerms) {
    auto& s = app::Shared();
    s.isAllowCaseRateTerms = true;
    s.AllowCaseRateTermsImplementationDate = rt::DateTime::FromParts(2024, 1, 1);
    Seed("INSERT INTO tbMed_CaseRateTerms (CRCode, Age, Terms, Hours, Status, TermNum) VALUES ('TSTD', 0, 4, "
         "96, 1, 1)");
    auto& w = Open();
    Bills(w, {"6000.00", "3000.00", "1000.00", "0.00"});
    desk.ExpectMsgBox(
        "Patient must have 96 hours of stay for TSTD case or select P0000/P00000 as First Case or must "
        "be a Hemodialysis/Chemotherapy/Outpatient to continue.");
    desk.OnModal<rates::frmLookUp>("frmLookUp", [](rates::frmLookUp& p) {
        ChooseInPicker(p, "TSTD", "");
        ASSERT_TRUE(p.IsLoaded()) << "the refusal keeps the picker open";
        p.cmdOptions(0).UserClick();
    });
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.txtIcdCode1.Text(), "TSTD");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "7,000.00");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"4200.00", "2100.00", "700.00", "0.00"}));
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdQtrvManualAllocate.Enabled());
}

// ---- The checks after a look-up ----------------------------------------------------------------------

struct NinetyDayCase {
    const char* name;
    const char* first; // the earlier claim's case-rate codes
    const char* second;
    std::optional<int> daysBefore; // its discharge, before this admission's day; none: no discharge
    bool refused;
};

class NinetyDayTest : public CaseRateTest, public ::testing::WithParamInterface<NinetyDayCase> {};

// TSTE is subject to the 90-day rule. The day count runs from the earlier discharge to this admission
// (1 March 2024), not to today, over claims discharged by then; the code counts in either position.
INSTANTIATE_TEST_SUITE_P(EarlierClaims, NinetyDayTest,
                         ::testing::Values(NinetyDayCase{"Exactly90Days", "TSTE", "", 90, true},
                                           NinetyDayCase{"Within30Days", "TSTE", "", 30, true},
                                           NinetyDayCase{"TheSameDay", "TSTE", "", 0, true},
                                           NinetyDayCase{"After91Days", "TSTE", "", 91, false},
                                           NinetyDayCase{"NoDischargeDate", "TSTE", "", std::nullopt, false},
                                           NinetyDayCase{"DischargedAfterThisAdmission", "TSTE", "", -10,
                                                         false},
                                           NinetyDayCase{"EarlierAsSecond", "TSTD", "TSTE", 30, true},
                                           NinetyDayCase{"OtherCode", "TSTD", "", 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(NinetyDayTest, ReadmissionWithTheSameFirstCaseRate) {
    const NinetyDayCase& c = GetParam();
    EarlierClaim("24880001", c.first, c.second, c.daysBefore);
    auto& w = Open();
    Bills(w, {"6000.00", "3000.00", "1000.00", "0.00"});
    PickerPicks(0, "TSTE", "TEST APPENDECTOMY", 905, 1, 2400);
    if (c.refused) desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.MessageBoxes().size(), c.refused ? 1u : 0u);
    EXPECT_EQ(w.cmdSave.Enabled(), !c.refused);
    EXPECT_EQ(w.cmdPrint34.Enabled(), !c.refused);
    // The refused case rate stays chosen.
    EXPECT_EQ(w.txtIcdCode1.Text(), "TSTE");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "5,600.00");
}

TEST_F(CaseRateTest, ACaseRateOutsideTheNinetyDayRuleIsNeverRefused) {
    // TSTD is not subject to the rule, whatever the earlier claims hold.
    EarlierClaim("24880001", "TSTD", "", 10);
    auto& w = Open();
    PickerPicks(0, "TSTD", "TEST PNEUMONIA", 904, 1, 3000);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.MessageBoxes().empty());
    EXPECT_TRUE(w.cmdSave.Enabled());
}

TEST_F(CaseRateTest, TheClaimItselfNeverCountsAsAnEarlierClaim) {
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, FirstICDRVS) VALUES ('24990001', "
         "'099001', "
         "'2024-03-01 08:00:00.000', '" +
         IsoDaysAgo(5) + "', 'TSTE');");
    auto& w = Open();
    PickerPicks(0, "TSTE", "TEST APPENDECTOMY", 905, 1, 2400);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.MessageBoxes().empty());
    EXPECT_TRUE(w.cmdSave.Enabled());
}

// A second case rate is refused when its code was the FIRST case rate of an earlier claim within 90 days
// (the reverse look-up); the refusal disables Save and sections 3 and 4 and leaves the choice in place.
TEST_F(CaseRateTest, ASecondCaseRateRefusedByTheReverseLookUp) {
    EarlierClaim("24880002", "TSTF", "", 30);
    auto& w = Open();
    Bills(w, {"12000.00", "6000.00", "2000.00", "0.00"});
    PickerPicks(0, "TSTD", "TEST PNEUMONIA", 904, 1, 3000);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(w.cmdSave.Enabled());

    PickerPicks(1, "TSTF", "TEST DENGUE", 906, 1, 1250);
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdLookPackage(1).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    // Both case rates stay: 7000 + 5000 x 50% = 9500 over 20000 -> .6 .3 .1 -> 5700, 2850, 950.
    EXPECT_EQ(w.txtIcdCode2.Text(), "TSTF");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"5700.00", "2850.00", "950.00", "0.00"}));
}

TEST_F(CaseRateTest, ASecondCaseRateWhoseCodeWasAnEarlierSecondIsRefused) {
    EarlierClaim("24880003", "TSTD", "TSTF", 40);
    auto& w = Open();
    PickerPicks(0, "TSTD", "TEST PNEUMONIA", 904, 1, 3000);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    PickerPicks(1, "TSTF", "TEST DENGUE", 906, 1, 1250);
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdLookPackage(1).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
}

// A refusal stands while its case rate is chosen: a second case rate that passes its own checks (TSTF,
// under the 90-day rule, never claimed) does not lift the first's (TSTE, claimed 30 days before this
// admission), and neither does anything else that enables Save: the save and the print check again.
TEST_F(CaseRateTest, ARefusedCaseRateStaysRefused) {
    EarlierClaim("24880005", "TSTE", "", 30);
    Seed("UPDATE tbPatient SET isAdjust = 1 WHERE IDNum = '24990001'");
    auto& w = Open();
    Bills(w, {"12000.00", "6000.00", "2000.00", "0.00"});
    PickerPicks(0, "TSTE", "TEST APPENDECTOMY", 905, 1, 2400);
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_FALSE(w.cmdSave.Enabled());

    PickerPicks(1, "TSTF", "TEST DENGUE", 906, 1, 1250);
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdLookPackage(1).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());

    // Another part of the window enables Save and Parts 3 and 4 (a doctor's accreditation reminder, the
    // cataract option): both check again and refuse.
    testsupport::ProcSpy save("Medic_SaveActualComputation_New");
    w.cmdSave.Enabled(true);
    w.cmdPrint34.Enabled(true);
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(save.calls.empty());
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    w.cmdPrint34.Enabled(true);
    const auto shown = desk.ModalShown().size();
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdPrint34.UserClick());
    EXPECT_EQ(desk.ModalShown().size(), shown) << "nothing printed";
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // A first case rate that may be claimed lifts the refusal (TSTF passes as second): saved.
    w.cmdLookPackage(0).Enabled(true);
    PickerPicks(0, "TSTD", "TEST PNEUMONIA", 904, 1, 3000);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(w.cmdSave.Enabled());
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_EQ(save.calls.size(), 1u);
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A case rate the pricing procedure has no row for is not claimed at 0.00: the clerk is told which one,
// and Save and Parts 3 and 4 stay off (the save checks again) until a case rate with an amount is chosen.
// Through the picker and from the list alike.
TEST_F(CaseRateTest, ACaseRateWithoutAnAmountIsNeverClaimed) {
    Seed("UPDATE tbPatient SET isAdjust = 1 WHERE IDNum = '24990001'");
    const char* const noAmount = "No amount was found for the first case rate TEST PNEUMONIA (TSTD). Please "
                                 "choose a case rate that has an amount.";
    struct Way {
        const char* name;
        bool picker;
    };
    for (const Way& way : {Way{"picker", true}, Way{"list", false}}) {
        SCOPED_TRACE(way.name);
        auto& w = Open();
        Bills(w, {"12000.00", "6000.00", "2000.00", "0.00"});
        testsupport::ProcSpy save("Medic_SaveActualComputation_New");
        auto choose = [&] {
            if (way.picker) {
                PickerPicks(0, "TSTD", "TEST PNEUMONIA", 904, 1, 3000);
                ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
            } else {
                const auto& names = w.cmbPackage(0).Items();
                const int row =
                    static_cast<int>(std::find(names.begin(), names.end(), "TEST PNEUMONIA") - names.begin());
                ASSERT_LT(row, w.cmbPackage(0).ListCount());
                w.cmbPackage(0).ListIndex(-1);
                w.cmbPackage(0).ListIndex(row);
            }
        };
        {
            ProcStub unpriced{"Medic_CaseRateComputation_New",
                              [](db::Engine&, const db::ProcArgs&) { return db::Recordset(); }};
            desk.ExpectMsgBox(noAmount, ui::vbOK, "Message", ui::vbInformation);
            choose();
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_FALSE(w.cmdSave.Enabled());
            EXPECT_FALSE(w.cmdPrint34.Enabled());

            // Whatever enables Save again, the save refuses and writes nothing.
            w.cmdSave.Enabled(true);
            desk.ExpectMsgBox(noAmount, ui::vbOK, "Message", ui::vbInformation);
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_TRUE(save.calls.empty());
            EXPECT_FALSE(w.SavedEntry());
            EXPECT_FALSE(w.cmdSave.Enabled());
        }

        // Priced, the same case rate is claimed: no message, Save on, saved.
        w.cmdLookPackage(0).Enabled(true);
        choose();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.cmdSave.Enabled());
        EXPECT_TRUE(w.cmdPrint34.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_EQ(save.calls.size(), 1u);
        EXPECT_TRUE(w.SavedEntry());
        Seed("DELETE FROM tbMedActual WHERE IDNum = '24990001'");
        ui::Forms::Reset();
    }
}

// Choosing from the lists spreads both chosen case rates whichever Search button was pressed last, and a
// claim never computed starts, and is saved, with each case rate counted once.
// TSTD alone: 7000 over 20000 -> 4200, 2100, 700; with TSTE second (4000): 11000 -> 6600, 3300, 1100.
TEST_F(CaseRateTest, ChoosingBothFromTheListsSpreadsBoth) {
    Seed("UPDATE tbPatient SET isAdjust = 1 WHERE IDNum = '24990001'");
    auto& w = Open();
    EXPECT_EQ(w.FirstProcMultiplier, 1);
    EXPECT_EQ(w.SecondProcMultiplier, 1);
    Bills(w, {"12000.00", "6000.00", "2000.00", "0.00"});
    auto choose = [&](int index, const std::string& name) {
        const auto& names = w.cmbPackage(index).Items();
        const int row = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
        ASSERT_LT(row, w.cmbPackage(index).ListCount()) << name;
        w.cmbPackage(index).ListIndex(row);
    };
    app::Shared().CaseRateLookupActive = true; // the first Search button was the last pressed
    choose(0, "TEST PNEUMONIA");
    EXPECT_EQ(w.txtIcdCode1.Text(), "TSTD");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"4200.00", "2100.00", "700.00", "0.00"}));
    choose(1, "TEST APPENDECTOMY");
    EXPECT_EQ(w.txtIcdCode2.Text(), "TSTE");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"6600.00", "3300.00", "1100.00", "0.00"}));
    // Another first with the second still chosen, the second Search last: TSTF (3500) + TSTE (4000).
    app::Shared().CaseRateLookupActive = false;
    choose(0, "TEST DENGUE");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"4500.00", "2250.00", "750.00", "0.00"}));
    choose(0, "TEST PNEUMONIA");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"6600.00", "3300.00", "1100.00", "0.00"}));

    ASSERT_TRUE(w.cmdSave.Enabled());
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(w.SavedEntry()) << desk.Pending();
    EXPECT_EQ(Scalar("Select FirstMultiplier from Medicare..tbMedActual where IDNum = '24990001'"), "1");
    EXPECT_EQ(Scalar("Select SecondMultiplier from Medicare..tbMedActual where IDNum = '24990001'"), "1");
    EXPECT_EQ(Scalar("Select FirstICDRVS from Medicare..tbMedActual where IDNum = '24990001'"), "TSTD");
    EXPECT_EQ(Scalar("Select SecondICDRVS from Medicare..tbMedActual where IDNum = '24990001'"), "TSTE");
}

struct HemoCase {
    const char* name;
    int sessions;
    bool refused;
};

class HemodialysisTest : public CaseRateTest, public ::testing::WithParamInterface<HemoCase> {};

INSTANTIATE_TEST_SUITE_P(Sessions, HemodialysisTest,
                         ::testing::Values(HemoCase{"AtTheAllotment", 90, true},
                                           HemoCase{"AboveIt", 100, true}, HemoCase{"BelowIt", 89, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With 90 sessions a year allotted, TSTH (a hemodialysis case rate, also under the 90-day rule, and
// claimed 20 days ago): a refusal for the sessions stops there; below the allotment the 90-day check
// runs and refuses the case rate for the earlier claim.
TEST_P(HemodialysisTest, SessionsAgainstTheYearlyAllotment) {
    const HemoCase& c = GetParam();
    app::Shared().HemodialysisDaysValidation = "90";
    ProcStub count("Medic_PatientCountHemodialysis_ConfinementNotice",
                   [&](db::Engine&, const db::ProcArgs& a) {
                       EXPECT_EQ(a.at(0).Text(), "099001");
                       return OneValue("CountPeriod", std::int64_t{c.sessions}, db::SqlType::Integer);
                   });
    EarlierClaim("24880004", "TSTH", "", 20);
    auto& w = Open();
    PickerPicks(0, "TSTH", "TEST HEMODIALYSIS", 908, 1, 780);
    if (c.refused)
        desk.ExpectMsgBox("This patient has " + std::to_string(c.sessions) +
                              " sessions and  allotted only 90 session per year for HemoDialysis Case Rate",
                          ui::vbOK, "Message", ui::vbInformation);
    else
        desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.MessageBoxes().size(), 1u);
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    EXPECT_EQ(w.HemodialysisSessionCount, c.refused ? std::to_string(c.sessions) : "");
}

// The server's own count, for this admission (1 March 2024, its admission flagged a hemodialysis one):
// the patient's sessions before it in 2024, whatever its flag says, against an allotment of 90. The 90th
// session is claimed; the 91st is refused, also when the patient has a visit of 2025 already.
struct HemoYearCase {
    const char* name;
    int before;      // sessions of a February 2024 hemodialysis admission
    bool laterVisit; // a hemodialysis visit on 10 January 2025
    bool refused;
};
class HemodialysisYearTest : public CaseRateTest, public ::testing::WithParamInterface<HemoYearCase> {};
INSTANTIATE_TEST_SUITE_P(Sessions, HemodialysisYearTest,
                         ::testing::Values(HemoYearCase{"TheLastAllotted", 89, false, false},
                                           HemoYearCase{"OneTooMany", 90, false, true},
                                           HemoYearCase{"OneTooManyWithAVisitOfTheNextYear", 90, true, true},
                                           HemoYearCase{"TheNextYearsVisitCountsNothing", 89, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(HemodialysisYearTest, TheSessionsBeforeThisAdmissionInItsYear) {
    const HemoYearCase& c = GetParam();
    app::Shared().HemodialysisDaysValidation = "90";
    std::string dates;
    for (int i = 0; i < c.before; ++i)
        dates += (i ? ", " : "") + std::string("02/01/2024");
    Seed("UPDATE tbPatient SET IsHemodialysis = 1 WHERE IDNum = '24990001'");
    Seed("INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, IsHemodialysis) VALUES ('24990000', '099001', "
         "'2024-02-01 08:00:00.000', '2024-02-01 12:00:00.000', 1)");
    Seed("INSERT INTO tbMedConfinementInfo (idnum, isHemoProcedure, HemoProcedureDates) VALUES ('24990000', 1, '" +
         dates + "')");
    if (c.laterVisit)
        Seed("INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, IsHemodialysis) VALUES ('25990001B', '099001', "
             "'2025-01-10 08:00:00.000', 1)");
    auto& w = Open();
    PickerPicks(0, "TSTH", "TEST HEMODIALYSIS", 908, 1, 780);
    if (c.refused)
        desk.ExpectMsgBox("This patient has " + std::to_string(c.before) +
                              " sessions and  allotted only 90 session per year for HemoDialysis Case Rate",
                          ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.cmdSave.Enabled(), !c.refused);
    EXPECT_EQ(w.HemodialysisSessionCount, c.refused ? std::to_string(c.before) : "");
}

TEST_F(CaseRateTest, HemodialysisBelowTheAllotmentWithoutEarlierClaimPasses) {
    app::Shared().HemodialysisDaysValidation = "90";
    ProcStub count("Medic_PatientCountHemodialysis_ConfinementNotice", [](db::Engine&, const db::ProcArgs&) {
        return OneValue("CountPeriod", std::int64_t{12}, db::SqlType::Integer);
    });
    auto& w = Open();
    w.cmdSave.Enabled(false);
    PickerPicks(0, "TSTH", "TEST HEMODIALYSIS", 908, 1, 780);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.MessageBoxes().empty());
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdPrint34.Enabled());
}

// A hospital that has not set the yearly allotment limits nothing: empty, the 0 the settings load for an
// empty column, or something that is no number.
TEST_F(CaseRateTest, WithoutAnAllotmentNoSessionsAreRefused) {
    ProcStub count("Medic_PatientCountHemodialysis_ConfinementNotice", [](db::Engine&, const db::ProcArgs&) {
        return OneValue("CountPeriod", std::int64_t{500}, db::SqlType::Integer);
    });
    auto& w = Open();
    for (const char* allotment : {"", "0", "abc"}) {
        SCOPED_TRACE(std::string("\"") + allotment + "\"");
        app::Shared().HemodialysisDaysValidation = allotment;
        PickerPicks(0, "TSTH", "TEST HEMODIALYSIS", 908, 1, 780);
        ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
        EXPECT_TRUE(desk.MessageBoxes().empty());
        EXPECT_EQ(w.HemodialysisSessionCount, "");
        EXPECT_TRUE(w.cmdSave.Enabled());
        EXPECT_TRUE(w.cmdPrint34.Enabled());
    }
}

TEST_F(CaseRateTest, TheFlagsAreReadFromTheScheduleInUse) {
    auto& w = Open();
    w.Model.ChooseCaseRate(0, {"TSTE", "905", 1, {}, {}});
    auto& picker = ui::Forms::Get<rates::frmLookUp>();
    picker.txtOld.Text("");
    EXPECT_TRUE(w.isValidateFirstCaseRateCode());
    Seed(
        "UPDATE tbmedpackage_New_2_14_2024 SET isValidate90Days = 0, IsHemodialysis = 1 WHERE Code = 'TSTE'");
    picker.txtOld.Text("_2_14_2024");
    EXPECT_FALSE(w.isValidateFirstCaseRateCode());
    EXPECT_TRUE(w.isValidateHemodialysis());
    w.Model.ChooseCaseRate(0, {"NOSUCH", "905", 1, {}, {}});
    EXPECT_FALSE(w.isValidateFirstCaseRateCode()) << "a code that is not in the table is not under the rule";
}

// ---- Choosing from the lists -------------------------------------------------------------------------

TEST_F(CaseRateTest, ChoosingFromTheListSpreadsAndFollowsTheFirstCaseRatesTaggingFlag) {
    app::Shared().isAllowSlashing = true; // a hospital that tags charges has the tagging button
    auto& w = Open();
    Bills(w, {"6000.00", "3000.00", "1000.00", "0.00"});
    app::Shared().CaseRateLookupActive = true;
    w.setFirstProcMultiplier(1);
    w.txtIcdCode1.Text("TSTS");
    const auto& names = w.cmbPackage(0).Items();
    const int tagged = static_cast<int>(std::find(names.begin(), names.end(), "TEST TAGGED") - names.begin());
    ASSERT_LT(tagged, w.cmbPackage(0).ListCount());
    w.cmbPackage(0).ListIndex(tagged);

    // The lists follow the position; the list amount is Amount - PF (4000 - 1000).
    EXPECT_EQ(w.cmbPackageID(0).Text(), "909");
    EXPECT_EQ(w.txtTotalPackageAmount(0).Text(), "3000");
    // 3000 over 10000 -> .6 .3 .1 -> 1800, 900, 300.
    EXPECT_EQ(Column(2), (std::vector<std::string>{"1800.00", "900.00", "300.00", "0.00"}));
    // TSTS must be tagged first.
    EXPECT_TRUE(w.cmdSlashing.Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    EXPECT_TRUE(w.cmbPackage(1).Enabled());

    // A second from the list: the buttons still follow the FIRST case rate's flag.
    const auto& seconds = w.cmbPackage(1).Items();
    const int dengue =
        static_cast<int>(std::find(seconds.begin(), seconds.end(), "TEST DENGUE") - seconds.begin());
    ASSERT_LT(dengue, w.cmbPackage(1).ListCount());
    w.cmbPackage(1).ListIndex(dengue);
    EXPECT_EQ(w.cmbPackageID(1).Text(), "906");
    EXPECT_TRUE(w.cmdSlashing.Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.txtHidePackage(0).Visible()) << "the boxes cover the insurer cells of a second choice";
}

// A cataract case rate is known by its code, through the picker or from the list, wherever its row
// stands; the seventh entry of the list is just another case rate.
TEST_F(CaseRateTest, TheCataractCaseIsKnownByItsCode) {
    Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, isAllowSlashing, "
         "isallowSecondCR, isACR) VALUES ('910', '66984', 'TEST CATARACT EXTRACTION', 4800, 16000, 1, 0, 0, "
         "1)");
    auto& w = Open();
    ASSERT_GT(w.cmbPackageID(0).ListCount(), 7);
    app::Shared().CaseRateLookupActive = true;
    struct Case {
        const char* code;
        std::string packageId;
        bool cataract;
    };
    const Case cases[] = {{"66984", "910", true},
                          {"TSTG", "907", false}, // "TEST CATARACT" in name only
                          {"X", w.cmbPackageID(0).List(6), false},
                          {"66984", "910", true},
                          {"TSTD", "904", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        w.txtIcdCode1.Text(c.code);
        w.ComputePackage(0, rt::PlainNumber(rt::Val(c.packageId) - 1));
        EXPECT_EQ(w.optCataract(0).Value(), c.cataract);
        EXPECT_EQ(w.optCataract(1).Value(), !c.cataract);
    }

    // From the list: the entry's code decides, and goes into the code box with the package.
    const auto& names = w.cmbPackage(0).Items();
    const int row =
        static_cast<int>(std::find(names.begin(), names.end(), "TEST CATARACT EXTRACTION") - names.begin());
    ASSERT_LT(row, w.cmbPackage(0).ListCount());
    w.cmbPackage(0).ListIndex(row);
    EXPECT_EQ(w.txtIcdCode1.Text(), "66984");
    EXPECT_EQ(w.cmbPackageID(0).Text(), "910");
    EXPECT_TRUE(w.optCataract(0).Value());
    w.cmbPackage(0).ListIndex(6);
    EXPECT_FALSE(w.optCataract(0).Value()) << w.cmbPackage(0).List(6);
}

// ---- The saved choice at opening ---------------------------------------------------------------------

// A saved computation with TSTD first (multiplier 0, loads as 1) and TSTG second (multiplier null,
// loads as 1). TSTG's HCI percentage is 100: its hospital part is its HCI amount 5600; its PF
// percentage 40 is not 100: PF round(8000 x .5 x 40%) = 1600.
TEST_F(CaseRateTest, OpeningRestoresTheSavedCaseRates) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR, FirstICDRVS, "
         "SecondICDRVS, "
         "FirstMultiplier, SecondMultiplier, FirstICDRVSAmount, SecondICDRVSAmount) VALUES ('24990001', "
         "'OTHER', "
         "6000, 3000, 1000, 0, 'TSTD', 'TSTG', 0, NULL, 7000, 5600)");
    auto& w = OpenOn(kCaseRateAdmission);
    EXPECT_EQ(w.FirstProcMultiplier, 1);
    EXPECT_EQ(w.SecondProcMultiplier, 1);
    EXPECT_EQ(w.txtIcdCode1.Text(), "TSTD");
    EXPECT_EQ(w.txtIcdCode2.Text(), "TSTG");
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "TEST PNEUMONIA");
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "TEST CATARACT");
    EXPECT_EQ(w.cmbPackageID(0).Text(), "904");
    EXPECT_EQ(w.cmbPackageID(1).Text(), "907");
    EXPECT_EQ(w.txtTotalPackageAmount(0).Text(), "7000");
    EXPECT_EQ(w.txtTotalPackageAmount(1).Text(), "5600");
    EXPECT_EQ(w.txtPF(0).Text(), "3000");
    EXPECT_EQ(w.txtPF(1).Text(), "1600");
    EXPECT_EQ(w.lblPF.Caption(), "4,600.00");
    // The saved amounts, read last.
    EXPECT_EQ(w.lblPackageAmount.Caption(), "12,600.00");
    EXPECT_TRUE(w.cmbPackage(1).Enabled());
}

TEST_F(CaseRateTest, OpeningWithMultipliersAndAnUnknownCode) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID, FirstICDRVS, SecondICDRVS, FirstMultiplier, "
         "SecondMultiplier) "
         "VALUES ('24990001', 'CLERK', 'TSTD', 'GONE', 3, 2)");
    auto& w = OpenOn(kCaseRateAdmission);
    EXPECT_EQ(w.FirstProcMultiplier, 3);
    EXPECT_EQ(w.SecondProcMultiplier, 2);
    // (10000 - 3000) x 3 and 3000 x 3.
    EXPECT_EQ(w.txtTotalPackageAmount(0).Text(), "21000");
    EXPECT_EQ(w.txtPF(0).Text(), "9000");
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "NONE") << "a code no longer in the table";
    EXPECT_EQ(w.lblPackageAmount.Caption(), "0.00") << "no saved amounts";
}

TEST_F(CaseRateTest, ANewClaimOpensWithoutCaseRates) {
    auto& w = OpenOn(kCaseRateAdmission);
    EXPECT_EQ(w.txtIcdCode1.Text(), "1");
    EXPECT_EQ(w.txtIcdCode2.Text(), "1");
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "NONE");
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "NONE");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "0.00");
    // The first list holds every active all-case-rate row, the second those allowed as second.
    const auto& firsts = w.cmbPackage(0).Items();
    const auto& seconds = w.cmbPackage(1).Items();
    EXPECT_NE(std::find(firsts.begin(), firsts.end(), "TEST HEMODIALYSIS"), firsts.end());
    EXPECT_EQ(std::find(seconds.begin(), seconds.end(), "TEST HEMODIALYSIS"), seconds.end());
    EXPECT_EQ(w.cmbPackageID(0).ListCount(), w.cmbPackage(0).ListCount());
    EXPECT_EQ(w.cmbPackageSlashing(0).ListCount(), w.cmbPackage(0).ListCount());
}

// ---- Small actions and notices -----------------------------------------------------------------------

TEST_F(CaseRateTest, AllocateOverCaseCopiesTheCompensableAmounts) {
    auto& w = Open();
    Bills(w, {"6000.00", "3000.00", "1000.00", "0.00"});
    const char* actual[] = {"1,200.50", "800.00", "", "0.00"};
    for (int r = 1; r <= 4; ++r)
        w.geCompute.TextMatrix(r, 4, actual[r - 1]);
    w.cmdAllocateOverCase_Click();
    EXPECT_EQ(Column(2), (std::vector<std::string>{"1200.50", "800.00", "", "0.00"}));
    EXPECT_EQ(w.geCompute.TextMatrix(5, 2), "2000.50");
}

TEST_F(CaseRateTest, TheDescriptionFrameAndTheBenefitsFrame) {
    auto& w = Open();
    w.lblCaseRates(0).Caption("A VERY LONG CASE-RATE DESCRIPTION");
    w.lblCaseRates_Click(0);
    EXPECT_TRUE(w.fraDescription.Visible());
    EXPECT_EQ(w.fraDescription.Left(), 1200);
    EXPECT_EQ(w.lblDescription.Caption(), "A VERY LONG CASE-RATE DESCRIPTION");
    w.cmdHide_Click();
    EXPECT_FALSE(w.fraDescription.Visible());
    EXPECT_EQ(w.fraDescription.Left(), 6990);

    w.cmdDetails_Click();
    EXPECT_TRUE(w.fraBenefitsLeft.Visible());
    w.cmdDetails_Click();
    EXPECT_FALSE(w.fraBenefitsLeft.Visible());
    w.cmdDetails_Click();
    w.cmdBenefitsExit_Click();
    EXPECT_FALSE(w.fraBenefitsLeft.Visible());
}

TEST_F(CaseRateTest, HospClaimNoFreesThePackageBox) {
    auto& w = Open();
    w.optPTB(0).Value(true);
    EXPECT_TRUE(w.chkPackage.Enabled());
    w.optPTB(1).Value(true);
    EXPECT_FALSE(w.chkPackage.Enabled());
}

TEST_F(CaseRateTest, TheViewersGetTheAdmissionNumber) {
    auto& w = Open();
    std::vector<std::string> seen;
    auto record = [&](ui::Form& f) {
        if (auto* d = dynamic_cast<lookup::frmDiagnosis*>(&f)) seen.push_back("Dx " + d->IdNum());
        if (auto* p = dynamic_cast<lookup::frmProcedures*>(&f)) seen.push_back("Proc " + p->IdNum());
        if (auto* o = dynamic_cast<lookup::frmListOtherHospital*>(&f)) seen.push_back("Other " + o->IdNum());
        f.Unload();
    };
    desk.OnModal("frmDiagnosis", record)
        .OnModal("frmProcedures", record)
        .OnModal("frmListOtherHospital", record);
    ASSERT_TRUE(w.cmdDx.UserClick());
    ASSERT_TRUE(w.cmdOP.UserClick());
    w.cmdlist_Click();
    EXPECT_EQ(seen, (std::vector<std::string>{"Dx 24990001", "Proc 24990001", "Other 24990001"}));
}

// Earlier computed confinements of the same patient: one this year besides this one gives the notice.
TEST_F(CaseRateTest, OtherComputedConfinementsAndTheBenefitsList) {
    auto& w = Open();
    EXPECT_FALSE(w.CheckOtherConfinement()) << "no computed confinement at all";
    Seed("INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES "
         "('24990001', 'CLERK', 1000, 0, 0, 0)");
    EXPECT_FALSE(w.CheckOtherConfinement()) << "only this admission is computed";
    Seed("INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES "
         "('24990000', '099001', '2024-01-10 08:00:00.000', '2024-01-15 10:00:00.000', '099001');"
         "INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES "
         "('24990000', 'CLERK', 500, 250, 0, 0);");
    EXPECT_TRUE(w.CheckOtherConfinement());

    w.LoadBenefitsList();
    EXPECT_EQ(rt::Trim(w.grdBenefits.TextMatrix(0, 0)), "IDNum");
    EXPECT_EQ(rt::Trim(w.grdBenefits.TextMatrix(0, 1)), "Confinement");
    EXPECT_EQ(rt::Trim(w.grdBenefits.TextMatrix(0, 2)), "ICD-Code");
    // The earlier confinement whose benefits were used, as the list shows it.
    ASSERT_GE(w.grdBenefits.Rows(), 2);
    EXPECT_EQ(w.grdBenefits.TextMatrix(1, 0), "24990000");
    EXPECT_TRUE(w.grdBenefits.Enabled());
    EXPECT_EQ(w.grdBenefits.ColWidth(0), 1000);
    EXPECT_EQ(w.grdBenefits.ColWidth(1), 2500);
    EXPECT_EQ(w.grdBenefits.ColWidth(2), 1000);
    EXPECT_TRUE(app::Shared().SharedRecordset.Rows().empty()) << "released after binding";
}

TEST_F(CaseRateTest, AnEmptyBenefitsListStillGetsItsHeadings) {
    ProcStub none("Medic_GetBenefitsList", [](db::Engine&, const db::ProcArgs&) { return db::Recordset(); });
    auto& w = Open();
    w.grdBenefits.Enabled(false);
    w.LoadBenefitsList();
    EXPECT_FALSE(w.grdBenefits.Enabled());
    EXPECT_EQ(rt::Trim(w.grdBenefits.TextMatrix(0, 1)), "Confinement");
    EXPECT_EQ(w.grdBenefits.ColWidth(1), 2500);
}

TEST_F(CaseRateTest, DaysSinceThePreviousConfinement) {
    auto& w = Open();
    {
        ProcStub days("Medic_GetConfinedDaysDiffer", [](db::Engine&, const db::ProcArgs& a) {
            EXPECT_EQ(a.at(0).Text(), "099001");
            EXPECT_EQ(a.at(1).Text(), "24990001");
            return OneValue("DaysDiffer", std::int64_t{45}, db::SqlType::Integer);
        });
        EXPECT_EQ(w.GetDaysDiffer(), 45);
    }
    ProcStub none("Medic_GetConfinedDaysDiffer",
                  [](db::Engine&, const db::ProcArgs&) { return db::Recordset(); });
    EXPECT_EQ(w.GetDaysDiffer(), 0) << "no earlier confinement known counts as within 90 days";
}

// ---- Save and Parts 3 and 4 under every refusal ----------------------------------------------------------

// What the clerk does next, in any order; each step says what it leaves, and whatever step comes last, Save
// and Parts 3 and 4 stay off while a chosen case rate is refused or its charges wait for tagging.
enum class Step {
    RefusedFirst,   // the picker: TSTE, claimed 30 days before this admission
    PassingFirst,   // the picker: TSTD, never refused
    RefusedSecond,  // the picker: TSTF as second, the first case rate of a claim 30 days before
    TaggedFromList, // the list: TSTS, whose charges must be tagged first
    Cataract,       // "Cataract: Yes"
    Reminder,       // a doctor entered: the accreditation reminder enables Save
    Tagging,        // the tagging window opened and closed
};

struct ButtonsCase {
    const char* name;
    std::vector<std::pair<Step, bool>> steps; // each step and whether both buttons are on after it
};

class SaveAndPrintTest : public CaseRateTest, public ::testing::WithParamInterface<ButtonsCase> {
protected:
    void Run(frmMedComputationACR& w, Step step) {
        switch (step) {
        case Step::RefusedFirst:
        case Step::PassingFirst: {
            const bool refused = step == Step::RefusedFirst;
            w.cmdLookPackage(0).Enabled(true);
            if (refused)
                PickerPicks(0, "TSTE", "TEST APPENDECTOMY", 905, 1, 2400);
            else
                PickerPicks(0, "TSTD", "TEST PNEUMONIA", 904, 1, 3000);
            if (refused) desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
            ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
            break;
        }
        case Step::RefusedSecond:
            w.cmdLookPackage(1).Enabled(true);
            PickerPicks(1, "TSTF", "TEST DENGUE", 906, 1, 1250);
            desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
            ASSERT_TRUE(w.cmdLookPackage(1).UserClick());
            break;
        case Step::TaggedFromList: {
            const auto& names = w.cmbPackage(0).Items();
            const int row =
                static_cast<int>(std::find(names.begin(), names.end(), "TEST TAGGED") - names.begin());
            ASSERT_LT(row, w.cmbPackage(0).ListCount());
            w.cmbPackage(0).ListIndex(-1);
            w.cmbPackage(0).ListIndex(row);
            break;
        }
        case Step::Cataract:
            w.optCataract(0).Value(true);
            break;
        case Step::Reminder: {
            w.Frame3.Enabled(true);
            w.InitGridDoctor();
            w.geDoctor.Rows(2);
            w.geDoctor.TextMatrix(1, 0, "D001");
            w.geDoctor.Row(1);
            w.geDoctor.Col(0);
            int key = ui::vbKeyReturn;
            w.geDoctor.KeyPress(key);
            ASSERT_EQ(w.DoctorPHICExpiry, rt::UsDate(rt::Today().AddDays(400)));
            break;
        }
        case Step::Tagging:
            desk.OnModal("frmSlashing", [](ui::Form& f) { f.Unload(); });
            w.cmdSlashing.Click();
            break;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(
    Sequences, SaveAndPrintTest,
    ::testing::Values(
        ButtonsCase{"RefusedThenReminder",
                    {{Step::RefusedFirst, false}, {Step::Reminder, false}, {Step::PassingFirst, true}}},
        ButtonsCase{"RefusedThenCataract",
                    {{Step::RefusedFirst, false}, {Step::Cataract, false}, {Step::Tagging, false}}},
        ButtonsCase{"RefusedThenTagging", {{Step::RefusedFirst, false}, {Step::Tagging, false}}},
        ButtonsCase{"RefusedSecondThenEverythingElse",
                    {{Step::PassingFirst, true},
                     {Step::RefusedSecond, false},
                     {Step::Reminder, false},
                     {Step::Cataract, false},
                     {Step::Tagging, false}}},
        // The demo hospital does not tag: a case rate whose charges are tagged waits for no tagging there
        // (no tagging would ever come to lift the wait); a refused one still holds Save back.
        ButtonsCase{"CataractThenAListedCaseRateToTag",
                    {{Step::Cataract, true},
                     {Step::TaggedFromList, true},
                     {Step::Reminder, true},
                     {Step::Tagging, true}}},
        ButtonsCase{"ToTagThenCataract", {{Step::TaggedFromList, true}, {Step::Cataract, true}}},
        ButtonsCase{"ToTagThenAPick", {{Step::TaggedFromList, true}, {Step::PassingFirst, true}}},
        ButtonsCase{"TaggedThenARefusedSecond",
                    {{Step::TaggedFromList, true},
                     {Step::Tagging, true},
                     {Step::RefusedSecond, false},
                     {Step::Tagging, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveAndPrintTest, StayOffWhileAnythingRefuses) {
    EarlierClaim("24880005", "TSTE", "", 30);
    EarlierClaim("24880006", "TSTF", "", 30);
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    auto& w = Open();
    Bills(w, {"12000.00", "6000.00", "2000.00", "0.00"});
    int n = 0;
    for (const auto& [step, on] : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++n);
        Run(w, step);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(w.cmdSave.Enabled(), on);
        EXPECT_EQ(w.cmdPrint34.Enabled(), on);
    }
}

} // namespace
} // namespace computetest
