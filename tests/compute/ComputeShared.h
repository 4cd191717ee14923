#pragma once
// Values and steps several test files of the computation windows share (one definition for the whole test
// program).
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"
#include "compute/tagging/frmSlashing.h"
#include "rates/frmLookUp.h"
#include "rates/frmManualComputation.h"
#include "platform/runtime/Text.h"
#include "support/WindowFixture.h"

namespace computetest {

// The computation windows' cases walk a hospital that does not tag the bill before a claim is computed
// unless they say otherwise: the clerk computes at once. The demo tags (form "1"); the tagging cases and
// the hospital-profile table walk it.
inline void HospitalThatDoesNotTag() {
    app::Shared().isAllowSlashing = false;
}

// The patient's yearly confinement days as a case sets them, the clerk's answers to the warnings shown, how
// often the window asks the server and whether the window stays open.
struct YearlyDaysCase {
    const char* label;
    int owwa, philHealth;
    std::vector<int> answers; // to the warnings shown, in order
    int counted;              // how often the server was asked
    bool staysOpen;
};

// The cases every window that asks the yearly warnings meets.
inline const std::vector<YearlyDaysCase> kYearlyDaysCases = {
    {"BothUsedUpYesToBoth", 46, 46, {ui::vbYes, ui::vbYes}, 2, true},
    {"NoToOwwaClosesAtOnce", 50, 50, {ui::vbNo}, 1, false},
    {"NoToPhilHealthCloses", 10, 45, {ui::vbNo}, 2, false},
    {"OwwaOnlyYes", 45, 44, {ui::vbYes}, 2, true},
    {"PhilHealthOnlyYes", 44, 45, {ui::vbYes}, 2, true},
    {"BelowTheLimitNothingAsked", 44, 44, {}, 2, true}};

// A computation window's yearly warning when the PhilHealth days of the claim's year are used up.
inline const std::string kPhilHealthYearUsedUp =
    "Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.\r\nDo you wish to continue?";

// The cases' names in the test list.
inline std::string YearlyDaysName(const ::testing::TestParamInfo<YearlyDaysCase>& info) {
    return info.param.label;
}

// What every gesture of a computation window's case ends with: the grid and the computation agree, and
// the computation and the claim's state break none of their rules.
// The save's word when an all-case-rate claim is saved without a case rate while the insurer's shares hold
// something (what was tagged within the ceilings, a doctor's share): the amounts as the question names them.
inline std::string NoCaseRateQuestion(const std::string& hospital, const std::string& doctors = "0.00") {
    return "No case rate is chosen: the hospital's share of " + hospital + " and the doctors' shares of " + doctors +
           " are paid by no case rate, and the eClaims file will refuse this claim until a case rate is chosen in "
           "this window.\n\nSave the computation as it is?";
}

// The next message box is that question on window `w`'s shares as they stand (the doctors' none), answered
// `answer`.
template <class W> void ExpectNoCaseRateQuestion(ui::ScriptedDesktop& desk, W& w, int answer = ui::vbYes) {
    desk.ExpectMsgBox(NoCaseRateQuestion(rt::Format(w.Model.TotalInsurer(), "###,###,##0.00")), answer, "MESSAGE");
}

template <class W> void ExpectComputationSound(W& w, const std::string& after) {
    const std::vector<std::string> broken = compute::common::GridViolations(w);
    EXPECT_TRUE(broken.empty()) << after << ": " << (broken.empty() ? "" : broken.front());
    const std::vector<std::string> model = w.Model.Violations();
    EXPECT_TRUE(model.empty()) << after << ": " << (model.empty() ? "" : model.front());
}

// A window whose doctors' shares are split over its case rates, a case rate chosen: each doctor's share shown
// is what his case shares give (no share the case rates do not pay), the total box their sum, and the doctors'
// fees break none of their rules.
template <class W> void ExpectDoctorSharesAreCaseShares(W& w, const std::string& after) {
    SCOPED_TRACE(after);
    using namespace compute::common;
    const ui::EditGrid& g = w.geDoctor;
    double total = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        if (rt::Trim(g.TextMatrix(r, colCode)).empty()) continue;
        const double parts =
            rt::AmountOrZero(g.TextMatrix(r, colFirstCase)) + rt::AmountOrZero(g.TextMatrix(r, colSecondCase));
        EXPECT_EQ(g.TextMatrix(r, colPhilHealth), rt::Format(parts, "#######0.00")) << g.TextMatrix(r, colCode);
        total += parts;
    }
    EXPECT_EQ(rt::AmountOrZero(w.txtTotalActualPF.Text()), total);
    EXPECT_EQ(w.DoctorFees.Violations(), std::vector<std::string>{});
}

// The late-submission mark an out-patient window opens with: where billing computed the visit the box is
// closed and unticked (the late mark is then billing's, never the claim's own), whatever the claim stored,
// and no bill's date is asked; otherwise a saved computation keeps the mark stored with the claim, and a
// visit not computed is decided by its bill's closing date (on time or not closed: unticked, whatever was
// stored; closed before today: ticked, with the warning). The activations that follow decide nothing again.
struct LateSubmissionCase {
    const char* label;
    const char* idNum;
    bool billing;    // billing computed the visit
    int billingLate; // ... and marked it late
    int stored;      // the claim's stored mark (-1: none)
    bool open;       // chkLate enabled
    int ticked;      // chkLate
    bool warned;     // the bill's closing date told
};

template <class Fixture>
class LateSubmissionTest : public Fixture, public ::testing::WithParamInterface<LateSubmissionCase> {
protected:
    // The case's visit shown, as the fixture's window opens it; `closedWarning` is what the clerk is told of
    // the bill closed before today. Returns the window, still open.
    auto& ShowWithItsMark(const std::string& closedWarning) {
        const LateSubmissionCase& c = this->GetParam();
        const std::string id = c.idNum;
        if (c.billing)
            this->Seed("INSERT INTO billing.tbBillPHICComputation (IDNum, LateSubmission) VALUES ('" + id + "', " +
                       std::to_string(c.billingLate) + ")");
        if (c.stored >= 0)
            this->Seed("INSERT INTO tbMedLateSubmission (IDNum, isLateSubmission) VALUES ('" + id + "', " +
                       std::to_string(c.stored) + ")");
        if (c.warned) this->desk.ExpectMsgBox(closedWarning);
        auto& w = this->ShowOn(c.idNum);
        this->ExpectSound("the opening");
        EXPECT_EQ(w.chkLate.Enabled(), c.open);
        EXPECT_EQ(w.chkLate.Value(), c.ticked);
        EXPECT_EQ(w.Claim.ComputedInBilling(), c.billing);
        return w;
    }
};

inline std::string LateSubmissionName(const ::testing::TestParamInfo<LateSubmissionCase>& info) {
    return info.param.label;
}

// The steps of a computation window's tests: loaded and shown as the main window shows it (the notices
// placed, the first activation run), and closed by the clerk answering "Yes" to the question.
template <class W> class ComputationWindowFixture : public testsupport::WindowFixture<W> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<W>::SetUp();
        auto& s = app::Shared();
        s.UserValidated = true;                  // as sign-in leaves it
        s.isAllowPatientAutomaticCompute = true; // the patient pays the rest of each bill
        HospitalThatDoesNotTag();
    }
    W& ShowOn(const std::string& idNum) {
        W& w = this->OpenOn(idNum);
        w.Show();
        return w;
    }
    void CloseAsked() {
        this->desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        this->Window().Unload();
    }
    // The buttons and frames follow the state whatever claim of `claims` is opened (ExpectButtonsFollowTheState
    // below); on another clerk's computation the frames take no change.
    void ExpectButtonsFollowTheStateOn(std::initializer_list<const char*> claims, const std::string& anotherClerks);
};

// A window without case rates shows the buttons, frames and small controls its state allows (Buttons.h),
// less the commands nothing handles yet, which stay off.
template <class W> void ExpectButtonsFollowTheState(W& w, const std::string& label) {
    compute::common::EnabledButtons buttons = compute::common::Buttons(w.ButtonState());
    buttons.Save = buttons.Save && w.cmdSave.Click;
    buttons.Print34 = buttons.Print34 && w.cmdPrint34.Click;
    buttons.Distribute = buttons.Distribute && w.cmdDistribute.Click;
    buttons.Slashing = buttons.Slashing && w.cmdSlashing.Click;
    if constexpr (requires { w.cmdRecompute; }) buttons.Recompute = buttons.Recompute && w.cmdRecompute.Click;
    compute::common::EnabledControls controls = compute::common::ControlsOf(w.ControlState());
    controls.Add = controls.Add && w.cmdAdd.Click;
    if constexpr (requires { w.cmdManual; }) controls.Manual = controls.Manual && w.cmdManual.Click;
    EXPECT_EQ(compute::common::ShownButtons(w), buttons) << label << ": " << compute::common::Describe(buttons);
    EXPECT_EQ(compute::common::ShownControls(w), controls) << label << ": " << compute::common::Describe(controls);
    for (const ui::CommandButton* b : {&w.cmdSave, &w.cmdPrint34, &w.cmdDistribute, &w.cmdSlashing, &w.cmdTentative,
                                       &w.cmdCharges, &w.cmdMedItems, &w.cmdAdd, &w.cmdRUV})
        if (!b->Click) EXPECT_FALSE(b->Enabled()) << label << ": " << b->Name() << " does nothing";
}

template <class W>
void ComputationWindowFixture<W>::ExpectButtonsFollowTheStateOn(std::initializer_list<const char*> claims,
                                                                const std::string& anotherClerks) {
    for (const char* idNum : claims) {
        W& w = this->OpenOn(idNum);
        EXPECT_TRUE(compute::common::GridViolations(w).empty()) << idNum;
        ExpectButtonsFollowTheState(w, idNum);
        CloseAsked();
    }
    W& w = this->OpenOn(anotherClerks);
    EXPECT_TRUE(w.Claim.SavedByAnother());
    EXPECT_FALSE(w.Frame2.Enabled());
    EXPECT_FALSE(w.fraCompute(0).Enabled());
    CloseAsked();
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
}

// A window fixture whose patient's yearly confinement days are what the case sets (philHealth, owwa) in
// place of the server's counts (Medic_PatientCountConfinementNotice and its OWWA twin), counting how often
// the window asked; the server's own counts again when the case ends.
template <class Fixture> class WithYearlyConfinementCounts : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        db::RegisterProcedure("Medic_PatientCountConfinementNotice", [this](db::Engine&, const db::ProcArgs&) {
            ++asked;
            return Count(philHealth);
        });
        db::RegisterProcedure("Medic_PatientCountConfinementNoticeOWWA", [this](db::Engine&, const db::ProcArgs&) {
            ++asked;
            return Count(owwa);
        });
    }
    void TearDown() override {
        db::RegisterAdmissionProcedures();
        Fixture::TearDown();
    }

    // The warning of a scheme ("OWWA", "PhilHealth") whose days are used up.
    static std::string Warning(const std::string& scheme) {
        return "Warning:Patient already consumed the maximum of 45 days in a year for " + scheme +
               ".\r\nDo you wish to continue?";
    }

    // The warnings as the clerk meets them when the main window shows window `name` modally on `idNum`
    // with the days `c` sets: at the first activation, each scheme whose days are used up (OWWA first) asks
    // "Do you wish to continue?". "Yes" to each leaves the window open, and the activations that follow (a
    // message box, a picker or the tagging window closing over it) ask nothing; "No" to either closes the
    // window at once: no exit question, no further warning, nothing saved.
    template <class W> void PlayYearlyWarnings(const YearlyDaysCase& c, const std::string& name,
                                                 const std::string& idNum) {
        owwa = c.owwa;
        philHealth = c.philHealth;
        std::vector<std::string> schemes;
        if (c.owwa >= 45) schemes.push_back("OWWA");
        if (c.philHealth >= 45 && (c.owwa < 45 || c.answers.front() == ui::vbYes)) schemes.push_back("PhilHealth");
        ASSERT_EQ(schemes.size(), c.answers.size());
        for (std::size_t i = 0; i < schemes.size(); ++i)
            this->desk.ExpectMsgBox(Warning(schemes[i]), c.answers[i], "Warning", ui::vbYesNo | ui::vbInformation);
        bool waited = false;
        std::function<void(W&)> clerk = [&](W& w) {
            waited = true;
            w.Activate();
            w.Activate();
            EXPECT_EQ(asked, c.counted) << "a later activation counts nothing again";
            this->ExpectSound("after the warnings");
            this->CloseAsked();
        };
        if (c.staysOpen) this->desk.template OnModal<W>(name, clerk);
        W& w = this->Window();
        w.IdNum(idNum);
        w.Show(ui::vbModal);
        EXPECT_EQ(waited, c.staysOpen);
        EXPECT_EQ(asked, c.counted);
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_FALSE(w.SavedEntry());
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    }

    int philHealth = 0, owwa = 0, asked = 0;

private:
    static db::Recordset Count(int n) {
        return db::Recordset({{"CountPeriod", db::SqlType::Integer}}, {{rt::Value(n)}});
    }
};

// The report viewer reads the report files of the source tree while a case holds this.
struct ReportsOfTheSourceTree {
    ReportsOfTheSourceTree() {
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
    }
    ~ReportsOfTheSourceTree() { print::frmView::SetProgramFolder(""); }
    ReportsOfTheSourceTree(const ReportsOfTheSourceTree&) = delete;
    ReportsOfTheSourceTree& operator=(const ReportsOfTheSourceTree&) = delete;
};

// "Manual Allocation" of window `w` clicked, and the allocation window left at once by its Exit: how many
// revenue centres it listed (-1 where it did not open). A package-change question on the way is the
// caller's to expect.
template <class W> int ManualAllocationLeftAtOnce(ui::ScriptedDesktop& desk, W& w) {
    int centres = -1;
    desk.OnModal<rates::frmManualComputation>("frmManualComputation", [&centres](rates::frmManualComputation& m) {
        centres = 0;
        for (int r = m.grdRevenueCenters.FixedRows(); r < m.grdRevenueCenters.Rows(); ++r)
            if (!rt::Trim(m.grdRevenueCenters.TextMatrix(r, 0)).empty()) ++centres;
        EXPECT_TRUE(m.cmdExit.UserClick());
    });
    EXPECT_TRUE(w.cmdManual.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    return centres;
}

// The clerk in the first tagging window: takes every charge line, tags the lines of `notCompensable` (by item
// code) not compensable and leaves. Run it inside the tagging window (desk.OnModal).
inline void TagEveryLineBut(compute::tagging::frmSlashing& t, const std::vector<std::string>& notCompensable) {
    EXPECT_TRUE(t.cmdActivate.UserClick());
    for (int r = 1; r < t.grdCompensable.Rows(); ++r)
        if (std::find(notCompensable.begin(), notCompensable.end(), t.grdCompensable.TextMatrix(r, 1)) !=
            notCompensable.end())
            EXPECT_TRUE(t.grdCompensable.UserDblClickCell(r, 2));
    EXPECT_TRUE(t.cmdExit.UserClick());
}
// The yearly warnings' cases played on the window of `Fixture` (PlayYearlyWarnings).
template <class Fixture>
class YearlyDaysTest : public WithYearlyConfinementCounts<Fixture>, public ::testing::WithParamInterface<YearlyDaysCase> {};

// An amount as the computation model holds it.
inline rt::Money M(double v) {
    return rt::Money::FromDouble(v);
}

// "column=value" of a claim's computation row (Medicare..tbMedActual), for the columns asked; empty without
// a row.
inline std::map<std::string, std::string> ComputationRow(db::Connection& c, const std::string& idNum,
                                                         const std::vector<std::string>& columns) {
    std::string select;
    for (const auto& column : columns)
        select += (select.empty() ? "" : ", ") + column;
    auto rs = c.engine().Query("SELECT " + select + " FROM main.tbMedActual WHERE IDNum = ?1", {idNum});
    std::map<std::string, std::string> m;
    if (rs.IsEOF()) return m;
    for (int i = 0; i < rs.FieldCount(); ++i)
        m[columns[static_cast<std::size_t>(i)]] = rs.Fields(i).Text();
    return m;
}

// The first column of every row of a query.
inline std::vector<std::string> FirstColumnOf(db::Connection& c, const std::string& sql) {
    auto rs = c.engine().Query(sql);
    std::vector<std::string> v;
    for (; !rs.IsEOF(); rs.MoveNext())
        v.push_back(rs.Fields(0).Text());
    return v;
}

// "user: remark" of each row of a claim's computation log (Medicare..tbMedComputedLog), oldest first.
inline std::vector<std::string> ComputedLogOf(db::Connection& c, const std::string& idNum) {
    auto rs = c.engine().Query(
        "SELECT UserID || ': ' || Remarks FROM main.tbMedComputedLog WHERE IDNum = ?1 ORDER BY rowid", {idNum});
    std::vector<std::string> v;
    for (; !rs.IsEOF(); rs.MoveNext())
        v.push_back(rs.Fields(0).Text());
    return v;
}

// The admission the grid, model-road and new-tagging tests seed for themselves.
inline constexpr const char* kAdmission = "24990101";

// The statements that seed a test admission `idNum` of a new patient `hospNum`, SANTOS, JUAN (born 1970;
// "yyyy-MM-dd HH:MM:SS.SSS" dates), with a bill of room and board 3000, drugs 4000, laboratory 2500 and O.R.
// 5000.
inline std::string TestAdmissionRows(const std::string& idNum, const std::string& hospNum,
                                     const std::string& admitted, const std::string& discharged) {
    return "INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES ('" + hospNum +
           "', 'SANTOS', 'JUAN', 'DELA', '1970-02-01 00:00:00.000', 'M');"
           "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, isAdjust) VALUES ('" +
           idNum + "', '" + hospNum + "', '" + admitted + "', '" + discharged + "', '" + hospNum +
           "', '301-A', 1);"
           "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES ('" +
           idNum + "', 'RA', 'RM301', 3000, 3), ('" + idNum + "', 'PH', 'PH001', 4000, 1), ('" + idNum +
           "', 'LB', 'LB001', 2500, 1), ('" + idNum + "', 'OR', 'OR1', 5000, 1);";
}

// The patient of kAdmission as the generation tests seed it: SANTOS, JUAN (born 1970), admitted
// 03/01/2024, discharged 03/04/2024; bill: room and board 3000 (3 days), drugs 4000, laboratory 2500, O.R.
// 5000; ceilings of member type 1, case O: room 500 a day, drugs 2000, others 1500.
inline const std::string kAdmissionSeed =
    TestAdmissionRows(kAdmission, "099101", "2024-03-01 08:00:00.000", "2024-03-04 10:00:00.000") +
    "DELETE FROM tbMedNewRates; DELETE FROM tbMedNewORRates;"
    "INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
    "('1', 'O', '2024-01-01 00:00:00.000', 500, 2000, 1500);";

// The statements of a clerk's tagging of a test admission: what is compensable of its room and board,
// drugs, laboratory and O.R. lines, in that order.
inline std::string TaggingRows(const std::string& idNum, const std::string& user, const std::vector<double>& amounts) {
    const char* revenues[] = {"RA", "PH", "LB", "OR"};
    std::string sql;
    for (std::size_t i = 0; i < 4 && i < amounts.size(); ++i)
        sql += "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
               "isCompensable) VALUES ('" + idNum + "', '" + user + "', 'X" + std::to_string(i) + "', '" +
               revenues[i] + "', '10', " + rt::PlainNumber(amounts[i]) + ", 0);";
    return sql;
}

// Amounts as the computation model holds them.
inline std::vector<rt::Money> Ms(const std::vector<double>& amounts) {
    std::vector<rt::Money> v;
    for (double a : amounts)
        v.push_back(M(a));
    return v;
}

// 24000098 PEÑARANDA, MA. LOURDES (hospital number 000102): discharged 02/14/2024, not computed yet, her
// account endorsed (invoice INV-24-00451).
inline constexpr const char* kClaim = "24000098";

// The notice of an earlier confinement within 90 days on the same case rate.
inline constexpr const char* kSameCaseRate =
    "This patient has previous confinement w/in 90 days and has same Case Rate";

// The lists of the main window (the tabs of ssTabMed).
enum Tab { kInPatient = 0, kOutPatient = 1, kDischarge = 2, kComputed = 3 };

// The clerk in the case-rate picker: searches by `kind` (1: the ICD-10 code) for `code`, clicks its row and
// takes it; "" closes the picker without a choice. Run it inside the picker (desk.OnModal).
inline void PickCaseRate(rates::frmLookUp& p, const std::string& code, int kind = 1) {
    if (code.empty()) {
        ASSERT_TRUE(p.cmdOptions(0).UserClick());
        return;
    }
    ASSERT_TRUE(p.optSearchType(kind).UserClick());
    ASSERT_TRUE(p.txtSearch.UserSetText(code));
    int row = -1;
    for (int r = 1; r < p.flxPackage.Rows() && row < 0; ++r)
        if (p.flxPackage.TextMatrix(r, 1) == code) row = r;
    ASSERT_GT(row, 0) << code << " is not found";
    ASSERT_TRUE(p.flxPackage.UserClickCell(row, 1));
    ASSERT_TRUE(p.cmdOptions(1).UserClick());
}

// A hospital as a case of a road that asks the clerk: its client code, its tagging (the first tagging window,
// or none) and the clerk's answer to the question. The hospitals whose computation windows take another branch
// on the way (tagging or none, the fee kept plus the share, the save's own procedure, allocation by hand).
struct HospitalAnswering {
    const char* client;
    bool tags;
    int answer;
};
inline const HospitalAnswering kHospitalsAnswering[] = {
    {"DEMO", true, ui::vbYes},   {"DEMO", true, ui::vbNo},   {"DEMO", false, ui::vbYes}, {"DEMO", false, ui::vbNo},
    {"FENRAX", true, ui::vbYes}, {"DUQ", false, ui::vbYes},  {"DUQ", true, ui::vbNo},    {"TOLVA", true, ui::vbYes},
    {"YQB", true, ui::vbYes},    {"YQB", false, ui::vbYes},  {"YQB", false, ui::vbNo},   {"PWB", false, ui::vbYes},
    {"ZALF", true, ui::vbYes},
};
// Every question the window asks is kept in `asked`; the one about the doctors' shares and a professional fee
// gets `answer`, any other Yes.
inline std::function<std::optional<int>(const std::string&)> AnswerTheFeeQuestion(std::vector<std::string>& asked,
                                                                                 int answer) {
    return [&asked, answer](const std::string& text) -> std::optional<int> {
        asked.push_back(text);
        return text.find("professional fee") != std::string::npos ? answer : ui::vbYes;
    };
}
inline std::string HospitalAnsweringName(const ::testing::TestParamInfo<HospitalAnswering>& info) {
    return std::string(info.param.client) + (info.param.tags ? "_Tagging_" : "_NoTagging_") +
           (info.param.answer == ui::vbYes ? "Yes" : "No");
}

} // namespace computetest
