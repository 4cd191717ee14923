// The catalogue entries 2, 3 and 5: which file each opens with which caption, and the values its
// parameters receive, per hospital and variant. Probe definitions declaring every name the entries can
// fill stand in for the real ones where a test looks at parameters the real layout does not declare.
#include <map>

#include "print/ViewerFixture.h"

namespace printtest {
namespace {

// Builds the text of a report definition: a title line, one "parameter" line for each entry, and a
// detail section with a fixed text. Each entry must already hold both name and type, so "IDNUM
// text" becomes "parameter IDNUM text". The section prints none of the parameters; the tests read
// their values from the opened report instead.
std::string Probe(const std::vector<std::string>& params) {
    std::string s = "report \"probe\"\n";
    for (const auto& p : params)
        s += "parameter " + p + "\n";
    s += "section detail height=12\n  text \"probe\" x=0 y=0 w=100\n";
    return s;
}

const std::vector<std::string> kPartParams = {"@STRIDNUM text",
                                              "@STRUSERID text",
                                              "IDNUM text",
                                              "PATIENTNAME text",
                                              "TOTALDEDUCTION text",
                                              "TOTALPF text",
                                              "HOSPNUMBER text",
                                              "ROOMID text",
                                              "ACCOUNTNUM text",
                                              "CONFINEMENT text",
                                              "ADMDATE text",
                                              "DCRDATE text",
                                              "USERNAME text",
                                              "BENEFITDRUG number",
                                              "BENEFITOTHERS number",
                                              "SIGNATORY text",
                                              "CAPACITY text",
                                              "ISCASHMEDS boolean",
                                              "TOTALCASHMEDS text",
                                              "@IDNUM text",
                                              "@PHYSICIANPOSITION text",
                                              "@SURGEONPOSITION text",
                                              "@ANESTHESIOLOGISTPOSITION text",
                                              "@SURGEON2POSITION text"};

// ---- report 2 ----

class ClaimParts : public ViewerTest {
protected:
    // Fills the window for report 2 but does not open it, so a test can still change fields before
    // Open. It resets ReportType to 0 and leaves BenefitDrug alone; a caller that wants another
    // variant must set it after this call. The empty TotalPF is deliberate input: the parameter
    // tests expect it to arrive as "", which differs from not being given.
    void Claim(const std::string& idNum) {
        auto& v = Window();
        v.WhatReport = 2;
        v.ReportType = 0;
        v.IdNum = idNum;
        v.UserID = "CLERK";
        v.PatientName = "FERNANDEZ, MIGUEL ROSALES";
        v.TotalDeduction = "6,200.00";
        v.TotalPF = "";
        v.HospNum = "000119";
        v.RoomID = "301-A";
    }
};

// Each row sets client, admission and variant, then checks the caption and the file separately,
// because one caption can cover several files: the QTRV rows all say "Form 2 and 3" yet open three
// different ones. The last row shows that the client name is matched by case: "qtrv" gets the
// ordinary Part2And3.rpt where "QTRV" gets Part2And3_OLD.rpt.
TEST_F(ClaimParts, TheAdmissionDateHospitalAndPackageChooseTheFile) {
    // Changes 24000066 alone and must run before the openings. Two QTRV rows with variant 1 then
    // differ only in the admission: 24000066 opens the newborn file, 24000061 the old one.
    Seed("UPDATE tbMedActual SET PackageID = '7' WHERE IDNum = '24000066'");
    struct Case {
        std::string client, idNum;
        int reportType;
        std::string caption, file;
    };
    // 24000061 and 24000066 fall after the forms date, 11000234 before it.
    for (const auto& c : std::vector<Case>{
             {"DEMO", "24000061", 0, "Form 2 and 3", "Part2And3.rpt"},
             {"DEMO", "11000234", 0, "Form 3 and 4", "Part3And4.rpt"},
             {"KV", "24000061", 0, "Form 3 and 4", "Part3And4.rpt"},
             {"QTRV", "24000066", 1, "Form 2 and 3", "Part3And4NewBorn.rpt"},
             {"QTRV", "24000066", 2, "Form 2 and 3", "Part2And3.rpt"},
             {"QTRV", "24000061", 1, "Form 2 and 3", "Part2And3_OLD.rpt"},
             {"qtrv", "24000061", 1, "Form 2 and 3", "Part2And3.rpt"},
         }) {
        app::Shared().ClientName = c.client;
        Claim(c.idNum);
        // Set after Claim, which puts the variant back to 0; in the other order the rows for
        // variants 1 and 2 would test variant 0.
        Window().ReportType = static_cast<int16_t>(c.reportType);
        Open([&](print::frmView& f) {
            EXPECT_EQ(f.Caption(), c.caption) << c.client << " " << c.idNum;
            EXPECT_EQ(f.Report->Name(), c.file) << c.client << " " << c.idNum << " " << c.reportType;
            EXPECT_EQ(f.Report->ReportTitle(), "SAN LORENZO RUIZ GENERAL HOSPITAL");
        });
    }
}

// Checks both sides of the boundary. The admission is at 08:20 am on 01/10/2024, so a forms date
// of that day already selects the newer forms, while one a day later selects the older ones.
TEST_F(ClaimParts, AnAdmissionOnTheFormsDateUsesTheNewerForms) {
    app::Shared().FormsImplementationDate = rt::DateTime::FromParts(2024, 1, 10); // 24000061's admission day
    Claim("24000061");
    Open([](print::frmView& f) { EXPECT_EQ(f.Caption(), "Form 2 and 3"); });
    app::Shared().FormsImplementationDate = rt::DateTime::FromParts(2024, 1, 11);
    // Opens again without another Claim: the window still holds the same admission, so the moved
    // forms date is the one thing that differs between the two openings.
    Open([](print::frmView& f) { EXPECT_EQ(f.Caption(), "Form 3 and 4"); });
}

// The choice between the newer and older forms compares the admission date, so without one the
// opening is expected to fail with a message rather than fall back to either set.
TEST_F(ClaimParts, AnAdmissionWithoutADateCannotPrint) {
    Claim("99999999");
    OpenFails("is not a date");
}

struct HospitalCase {
    std::string client;
    std::map<std::string, std::string> expected; // parameter -> value ("<none>": not given)
};

// ClaimParts already brings in the test base class, so the parameter support is added through
// WithParamInterface; TestWithParam would bring in that base a second time.
class PartsParameters : public ClaimParts, public ::testing::WithParamInterface<HospitalCase> {};

TEST_P(PartsParameters, EachHospitalFillsItsOwnSet) {
    const auto& c = GetParam();
    app::Shared().ClientName = c.client;
    // The SIGNATORY and CAPACITY checks below are made with this flag on for every hospital.
    app::Shared().IsAllowPart23Signatory = true;
    // Both files get the same probe because the hospital decides which one opens: for this
    // admission KV takes Part3And4.rpt and DEMO takes Part2And3.rpt. They must be in place before
    // Open.
    Definition("Part2And3.rpt", Probe(kPartParams));
    Definition("Part3And4.rpt", Probe(kPartParams));
    Claim("24000061");
    // Claim does not fill this field. LORQ's row expects it as "150.5", and expects BENEFITOTHERS,
    // which the test leaves unset, as "0".
    Window().BenefitDrug = 150.5;
    Open([&](print::frmView& f) {
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(Param(*f.Report, name), value) << c.client << " " << name;
        // every hospital
        EXPECT_EQ(Param(*f.Report, "@STRIDNUM"), "24000061");
        EXPECT_EQ(Param(*f.Report, "IDNUM"), "24000061");
        EXPECT_EQ(Param(*f.Report, "@STRUSERID"), "CLERK");
        EXPECT_EQ(Param(*f.Report, "PATIENTNAME"), "FERNANDEZ, MIGUEL ROSALES");
        EXPECT_EQ(Param(*f.Report, "TOTALDEDUCTION"), "6,200.00");
        EXPECT_EQ(Param(*f.Report, "TOTALPF"), "");
        EXPECT_EQ(Param(*f.Report, "SIGNATORY"), "MARIA ROSARIO PEÑARANDA");
        EXPECT_EQ(Param(*f.Report, "CAPACITY"), "PHILHEALTH OFFICER");
        EXPECT_EQ(Param(*f.Report, "@IDNUM"), "<none>"); // the positions' set is not this one
    });
}

// The last argument names each test after its client. GoogleTest needs these names to be unique
// and made of letters, digits or underscores, so a second row for the same client needs a
// different naming rule.
INSTANTIATE_TEST_SUITE_P(
    Hospitals, PartsParameters,
    ::testing::Values(
        // The confinement, account and dates come from the admission at GEBA, YQB and KV only.
        HospitalCase{"KV",
                     {{"HOSPNUMBER", "000119"},
                      {"ROOMID", "301-A"},
                      {"ACCOUNTNUM", "000119"}, // the account number, not the confinement
                      {"CONFINEMENT", "301-A"},
                      {"ADMDATE", "01/10/2024 08:20 am"},
                      {"DCRDATE", "01/15/2024 10:00 am"}}},
        HospitalCase{
            "YQB", {{"ACCOUNTNUM", "000119"}, {"CONFINEMENT", "301-A"}, {"ADMDATE", "01/10/2024 08:20 am"}}},
        HospitalCase{"BOXIN",
                     {{"HOSPNUMBER", "000119"}, {"ACCOUNTNUM", ""}, {"CONFINEMENT", ""}, {"ADMDATE", ""}}},
        HospitalCase{"GEBA", {{"CONFINEMENT", "301-A"}, {"HOSPNUMBER", "<none>"}, {"ACCOUNTNUM", "<none>"}}},
        HospitalCase{"LORQ",
                     {{"HOSPNUMBER", "000119"},
                      {"ACCOUNTNUM", ""},
                      {"BENEFITDRUG", "150.5"},
                      {"BENEFITOTHERS", "0"},
                      {"ADMDATE", "<none>"}}},
        HospitalCase{"DEMO",
                     {{"HOSPNUMBER", "<none>"},
                      {"CONFINEMENT", "<none>"},
                      {"USERNAME", "<none>"},
                      {"ISCASHMEDS", "<none>"}}},
        HospitalCase{"PWB", {{"ISCASHMEDS", "False"}, {"TOTALCASHMEDS", "0"}}}),
    [](const auto& info) { return info.param.client; });

// Calls setReportParameter directly, through an entry registered for this test. With a last
// argument of false it fills @IDNUM and the position counts and leaves the claim's own set
// ungiven, although its five text arguments are empty. An empty count still arrives as "", as
// @SURGEON2POSITION shows.
TEST_F(ClaimParts, PositionModeNeverReadsTheAdmissionDate) {
    Definition("Probe.rpt", Probe(kPartParams));
    auto& v = Window();
    v.IdNum = "24000061";
    v.DocCount = "1";
    v.SurCount = "2";
    v.Anecount = "3";
    v.Sur2Count = "";
    // The handler opens the probe first, since the parameters are set on the report that is open.
    // It runs when the window opens with WhatReport equal to the registered number.
    print::frmView::RegisterEntry(203, [](print::frmView& f) {
        f.OpenReportFile("Probe.rpt");
        f.setReportParameter("", "", "", "", "", false);
    });
    v.WhatReport = 203;
    Open([&](print::frmView& f) {
        EXPECT_EQ(Param(*f.Report, "@IDNUM"), "24000061");
        EXPECT_EQ(Param(*f.Report, "@PHYSICIANPOSITION"), "1");
        EXPECT_EQ(Param(*f.Report, "@SURGEONPOSITION"), "2");
        EXPECT_EQ(Param(*f.Report, "@ANESTHESIOLOGISTPOSITION"), "3");
        EXPECT_EQ(Param(*f.Report, "@SURGEON2POSITION"), "");
        EXPECT_EQ(Param(*f.Report, "@STRIDNUM"), "<none>");
        EXPECT_EQ(f.Report->ReportTitle(), "SAN LORENZO RUIZ GENERAL HOSPITAL");
        // The same empty arguments that are harmless with false make the call throw with true,
        // which shows that the flag decides whether they are used.
        EXPECT_THROW(f.setReportParameter("", "", "", "", "", true), std::exception);
    });
    // Registration belongs to the class, not to this window, so the handler is taken out again
    // before other tests in the same process run.
    print::frmView::RegisterEntry(203, nullptr);
}

// ---- report 3 ----

class Letter : public ViewerTest {
protected:
    // Gives the window a complete letter, so each test changes just the fields it is about. The
    // base set-up runs first because Window() is used straight after it.
    void SetUp() override {
        ViewerTest::SetUp();
        auto& v = Window();
        v.WhatReport = 3;
        v.Address1 = "STA. CRUZ";
        v.Address2 = "MANILA";
        v.MedicType = "SSS";
        v.Title = "IN-PATIENT";
        v.UserID = "CLERK";
        v.Signatory = "M. PEÑARANDA";
        v.OffCap = "OFFICER";
        // One day later than TransDate on purpose: the report date must be 03/15/2024 and
        // @transdate 03/14/2024, so mixing up the two fields would show.
        v.DateSigned = "03/15/2024";
        v.TransDate = "03/14/2024";
        v.StartCount = "5";
        v.CaptionName = "Regular";
        v.PatientType = "";
        // In lower case on purpose: GEBA's CASETYPENAME is expected in capitals, with a prefix in
        // front, as "CASE RATE ORDINARY".
        v.CaseTypeName = "ordinary";
        v.TrackingNumber = "TRK-1";
        v.TransmittalNum = "T2024-0031";
    }
};

// Direct is decided first and gives the long-paper file even for a refiled KUV letter. Otherwise
// the refiled file needs both KUV and Refiled; either one alone gives the plain file.
// PrintAllMedtype selects the "_ALL" form of whichever file results.
TEST_F(Letter, TheFlagsAndHospitalChooseTheFile) {
    int prints = 0; // the viewer's print count over the openings
    struct Case {
        bool all, direct;
        std::string client;
        bool refiled;
        std::string file;
    };
    for (const auto& c : std::vector<Case>{{true, true, "KUV", true, "Transmittal3LongPaper_ALL.rpt"},
                                           {true, false, "DEMO", true, "Transmittal3_ALL.rpt"},
                                           {true, false, "KUV", false, "Transmittal3_ALL.rpt"},
                                           {true, false, "KUV", true, "Transmittal3Refiled_ALL.rpt"},
                                           {false, true, "KUV", true, "Transmittal3LongPaper.rpt"},
                                           {false, false, "DEMO", true, "Transmittal3.rpt"},
                                           {false, false, "KUV", false, "Transmittal3.rpt"},
                                           {false, false, "KUV", true, "Transmittal3Refiled.rpt"}}) {
        app::Shared().ClientName = c.client;
        auto& v = Window();
        v.PrintAllMedtype = c.all;
        v.Direct = c.direct;
        v.Refiled = c.refiled;
        Open([&](print::frmView& f) {
            // The viewer's count runs on from one opening to the next, so the check uses the
            // difference from the previous row: one print for a direct letter, none for the
            // others.
            EXPECT_EQ(f.CRViewer1.PrintCount() - prints, c.direct ? 1 : 0);
            prints = f.CRViewer1.PrintCount();
            EXPECT_EQ(f.Caption(), "TRANSMITTAL REPORT");
            // The failure text runs the flags together as digits, so "10KUV1" means all, not
            // direct, KUV, refiled.
            EXPECT_EQ(f.Report->Name(), c.file) << c.all << c.direct << c.client << c.refiled;
            EXPECT_EQ(f.Report->ReportDate(), rt::DateTime::FromParts(2024, 3, 15));
        });
    }
}

TEST_F(Letter, EveryHospitalGetsTheLettersCommonValues) {
    // A hospital that does not mark refiled transmittals (the demo's, which does, is the case below).
    app::Shared().isAllowTransmittalRefiled = false;
    Open([&](print::frmView& f) {
        for (auto [name, value] :
             std::vector<std::pair<std::string, std::string>>{{"ADDRESS1", "STA. CRUZ"},
                                                              {"ADDRESS2", "MANILA"},
                                                              {"MEDICTYPE", "SSS"},
                                                              {"TITLE", "IN-PATIENT"},
                                                              {"SIGNATORY", "M. PEÑARANDA"},
                                                              {"@transdate", "03/14/2024"},
                                                              {"USERID", "CLERK"},
                                                              {"@STRUSERID", "CLERK"},
                                                              {"OFFICIALCAPACITY", "OFFICER"},
                                                              {"DATESIGNED", "03/15/2024"},
                                                              {"OPTCAPTION", "Regular"},
                                                              {"PATIENTCOUNT", "5"},
                                                              {"CASETYPENAME", "<none>"},
                                                              {"TRACKINGNUMBER", "<none>"},
                                                              {"PATIENTTYPE", "<none>"},
                                                              {"REFILED", "<none>"},
                                                              // every letter carries its number
                                                              {"TRANSMITTALNUM", "T2024-0031"},
                                                              {"ISHEMO", "<none>"}})
            EXPECT_EQ(Param(*f.Report, name), value) << name;
    });
}

// Checks what single hospitals add to or drop from the common values. At GEBA patient type "1"
// gives the prefix "FEE FOR SERVICE" and an empty type "CASE RATE", and MEDICTYPE is not given.
// JOZ and YQB both pass the patient type, but JOZ alone of the two passes the tracking number.
TEST_F(Letter, HospitalsFillTheirOwnValues) {
    struct Case {
        std::string client, patientType;
        std::map<std::string, std::string> expected;
    };
    for (const auto& c : std::vector<Case>{
             {"GEBA",
              "1",
              {{"CASETYPENAME", "FEE FOR SERVICE ORDINARY"}, {"MEDICTYPE", "<none>"}, {"ISHEMO", "False"}}},
             {"GEBA", "", {{"CASETYPENAME", "CASE RATE ORDINARY"}, {"ISVOLUNTARY", "True"}}},
             {"JOZ", "2", {{"TRACKINGNUMBER", "TRK-1"}, {"PATIENTTYPE", "2"}}},
             {"YQB", "2", {{"TRACKINGNUMBER", "<none>"}, {"PATIENTTYPE", "2"}}},
             {"GRUX",
              "",
              {{"USERNAME", app::Shared().CurrentUser->EmployeeName()}, {"TRANSMITTALNUM", "T2024-0031"}}},
             {"FIMB", "", {{"TRANSMITTALNUM", "T2024-0031"}, {"USERNAME", "<none>"}}}}) {
        app::Shared().ClientName = c.client;
        // Set for every row, even when empty: the window keeps its fields between openings, and
        // the second GEBA row would otherwise still carry the "1" of the first.
        Window().PatientType = c.patientType;
        Window().isVoluntary = true;
        Open([&](print::frmView& f) {
            for (const auto& [name, value] : c.expected)
                EXPECT_EQ(Param(*f.Report, name), value) << c.client << " " << name;
        });
    }
}

// Where refiling is allowed, REFILED is given in both states, so a letter that was not refiled
// carries "False". It is absent just when the hospital does not allow refiling, as the
// common-values test checks.
TEST_F(Letter, RefiledGoesToTheReportWhenTheHospitalAllowsIt) {
    app::Shared().isAllowTransmittalRefiled = true;
    for (bool refiled : {true, false}) {
        Window().Refiled = refiled;
        Open([&](print::frmView& f) { EXPECT_EQ(Param(*f.Report, "REFILED"), refiled ? "True" : "False"); });
    }
}

// With PrintAllMedtype on, @STRUSERID receives the transmittal date instead of the user, who still
// arrives in USERID. In the single-type letter both parameters hold "CLERK", so code reading
// @STRUSERID must know which letter it serves.
TEST_F(Letter, TheLetterForEveryMemberTypeHandsTheDateOverTheUserParameter) {
    Window().PrintAllMedtype = true;
    Open([&](print::frmView& f) {
        EXPECT_EQ(Param(*f.Report, "@STRUSERID"), "03/14/2024");
        EXPECT_EQ(Param(*f.Report, "USERID"), "CLERK"); // what its definitions read the user from
    });
}

// The signing date becomes the report's date, so an empty one ends the opening with an error
// instead of leaving the letter undated.
TEST_F(Letter, ASigningDateThatIsNotADateStopsTheLoad) {
    Window().DateSigned = "";
    OpenFails("is not a date");
}

// ---- report 5 ----

class PaymentStatus : public ViewerTest {
protected:
    // Report 5 reuses general window fields for its own filters. MedicType ends up in @MEDTYPE,
    // @STRMEMBERTYPE or @MEMBERTYPE depending on the type, and Agency also serves as MEMBERTITLE
    // for type 12.
    void SetUp() override {
        ViewerTest::SetUp();
        auto& v = Window();
        v.WhatReport = 5;
        v.StartDate = "01/01/2024";
        v.EndDate = "01/31/2024";
        v.Agency = "PHILHEALTH NCR";
        v.MedicType = "1";
        // Not a name here: type 11 passes this field on as @PATIENTTYPE.
        v.PatientName = "I";
        v.DoctorID = "D001";
        // Empty selects the ordinary doctors' receivable for type 11; "1" selects the per-doctor
        // list.
        v.Category = "";
    }
};

// The types share one window but not one set of parameter names: the same end date is ENDDATE for
// type 1 and @ENDDATE for types 5 and 9. Each row therefore names the parameters its own file
// declares, and a new type needs its own row.
TEST_F(PaymentStatus, TheTypeChoosesCaptionFileAndParameters) {
    struct Case {
        int type;
        std::string caption, file;
        std::map<std::string, std::string> expected;
        // False for types 10 and 12, whose report title must stay empty; the other rows need some
        // title, whatever its text.
        bool titled;
    };
    const auto& user = *app::Shared().CurrentUser;
    // The order of the rows carries a check of its own: type 12 opens right after type 11, which
    // hides the group tree, and must show the tree again.
    for (const auto& c : std::vector<Case>{
             {1,
              "Underpaid Report",
              "Under.rpt",
              {{"STARTDATE", "01/01/2024"},
               {"ENDDATE", "01/31/2024"},
               {"PREPAREDBY", rt::Trim(user.EmployeeName())},
               {"AGENCY", "PHILHEALTH NCR"},
               {"STRUSERID", user.EmployeeCode()},
               {"REPORTTYPE", "1"}},
              true},
             {4, "UnPaid Report", "Under.rpt", {{"REPORTTYPE", "4"}}, true},
             // A type the entry gives no caption is titled as its report titles itself, never "Form1".
             {0, "Payment Status of Claims", "Under.rpt", {{"REPORTTYPE", "0"}}, true},
             {5,
              "Aging Report",
              "AgingReportByRange.rpt",
              {{"@STARTDATE", "01/01/2024"}, {"@ENDDATE", "01/31/2024"}, {"@STRMEMBERTYPE", "1"}},
              true},
             {6,
              "Denied Claims",
              "PaymentDenied.rpt",
              {{"AGENCY", "PHILHEALTH NCR"},
               {"@MEDTYPE", "1"},
               {"HOSPITALNAME", "SAN LORENZO RUIZ GENERAL HOSPITAL"},
               {"HOSPITALADDRESS", "1200 TAFT AVENUE, MANILA"}},
              true},
             {7,
              "Refunded Claims",
              "PaymentRefund.rpt",
              {{"AGENCY", "PHILHEALTH NCR"}, {"@MEDTYPE", "1"}},
              true},
             {8, "Denied Claims (All)", "PaymentDeniedAll.rpt", {{"@MEDTYPE", "1"}}, true},
             {9, "Medicare Receivable", "Dailymedicarereceivable.rpt", {{"@ENDDATE", "01/31/2024"}}, true},
             {10,
              "General Ledger",
              "General_Ledger.rpt",
              {{"@MEMBERTYPE", "1"}, {"@AGENCY", "PHILHEALTH NCR"}},
              false},
             {11,
              "Doctors' Receivable",
              "DoctorsReceivable.rpt",
              {{"@MEMBERTYPE", "1"}, {"@PATIENTTYPE", "I"}, {"@DOCTORID", "D001"}},
              true},
             {12,
              "Summary of PhilHealth Payments",
              "PaymentSummary.rpt",
              {{"@MEMBERTYPE", "1"}, {"MEMBERTITLE", "PHILHEALTH NCR"}},
              false},
             {13,
              "Monthly Summary Report Philhealth",
              "MedicareReportMonthlySummary.rpt",
              {{"@MEMBERTYPE", "1"}},
              true},
         }) {
        Window().ReportType = static_cast<int16_t>(c.type);
        Open([&](print::frmView& f) {
            EXPECT_EQ(f.Caption(), c.caption) << c.type;
            EXPECT_EQ(f.Report->Name(), c.file) << c.type;
            EXPECT_EQ(f.Report->ReportTitle().empty(), !c.titled) << c.type;
            for (const auto& [name, value] : c.expected)
                EXPECT_EQ(Param(*f.Report, name), value) << c.type << " " << name;
            // The doctors' receivable hides the group tree; the others leave it.
            EXPECT_EQ(f.CRViewer1.Option(ui::ReportViewer::DisplayGroupTree), c.type != 11) << c.type;
        });
    }
}

// Two settings swap the file without changing the type: type 8 opens rptRTH.rpt instead of
// PaymentDeniedAll.rpt, and type 11 opens the per-doctor list instead of DoctorsReceivable.rpt.
TEST_F(PaymentStatus, TheRTHLetterAndThePerDoctorListAreChosenBySetting) {
    // The setting is text, not a boolean, so it is given as the word "True".
    app::Shared().PrintRTHLetter = "True";
    Window().ReportType = 8;
    Open([](print::frmView& f) { EXPECT_EQ(f.Report->Name(), "rptRTH.rpt"); });
    Window().ReportType = 11;
    Window().Category = "1";
    Open([](print::frmView& f) { EXPECT_EQ(f.Report->Name(), "DoctorsReceivable_PerDoctor.rpt"); });
}

// 14 is the first number past the last type in the table above. The message must name both the
// report and the type, so that the user can tell a bad type from a bad report number.
TEST_F(PaymentStatus, TypesAboveThirteenHaveNoReport) {
    Window().ReportType = 14;
    OpenFails("no report number 5 of type 14");
}

} // namespace
} // namespace printtest
