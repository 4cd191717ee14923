// Every report number of every viewer, opened through its window over the demo hospital for a demo
// period and laid out: its definition is there, every parameter it declares has a value (or its own
// default), its tables and columns exist, and its data has rows for the period.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "print/ViewerFixture.h"
#include "print/frmView2.h"
#include "print/frmView3.h"
#include "print/frmViewExport.h"
#include "app/SummaryObject.h"

namespace printtest {
namespace {

// One opening: the viewer, the number (the export viewer's as digits), what the opener sets and the
// definition it must open.
struct Opening {
    // Must be one of the four form names OpenAndCheck compares with; another name matches no form
    // and the case stops at its null check. The same text tells desk.OnModal which window to wait
    // for and begins the case's name.
    std::string viewer;
    // Three of the viewers get this through std::stoi as a 16-bit number, so it has to be plain
    // digits; frmViewExport receives the string as it is.
    std::string number;
    // May be nullptr for a report that needs nothing set. It runs after WhatReport is assigned and
    // before the window is shown, and it gets the base class, so fields of one viewer only are
    // reached through Second, Third or Export.
    std::function<void(print::frmView&)> set;
    // Compared whole with the name of the opened report, extension included. It is also part of
    // the case's name, which keeps apart entries that share a viewer and number, such as the two
    // of frmView 6.
    std::string file;
    // When false, only the row check is skipped; the report must still open under the right name
    // and render. Since the fields are filled by position, an entry that sets everyParameter has
    // to write this one too, as the Part3And4.rpt entry does with "true, false".
    bool hasRows = true; // a blank form or a letter of typed values has none of its own
    // Every parameter the definition declares gets a value; false for a definition another entry shares
    // that declares the parameters of hospitals this opening does not ask for.
    bool everyParameter = true;
};

// The two years of the demo hospital.
void DemoYears(print::frmView& v) {
    // Dates are text in month/day/year order. FilledFor repeats these two dates in its SQL, so a
    // change here has to be made there as well, or the work table and the viewer would cover
    // different periods.
    v.StartDate = "01/01/2023";
    v.EndDate = "12/31/2024";
}

// The two years are set first, so the setter passed in can still replace either date. That setter
// must not be empty, because it is called without a test.
std::function<void(print::frmView&)> PeriodAnd(std::function<void(print::frmView&)> more) {
    // Captured by copy: the lambda written in the value lists is a temporary, and the copy lives
    // on inside the Opening until its case runs.
    return [more](print::frmView& v) {
        DemoYears(v);
        more(v);
    };
}

// With one argument the two demo years are set as well: Typed(1) gives type 1 and 01/01/2023 to
// 12/31/2024. With a second argument the default is replaced, so no dates are set unless that
// setter does it; Typed(2, PeriodAnd(...)) sets type, dates and the extra fields.
std::function<void(print::frmView&)> Typed(int type, std::function<void(print::frmView&)> more = DemoYears) {
    return [type, more](print::frmView& v) {
        v.ReportType = static_cast<int16_t>(type);
        more(v);
    };
}

// The work-table reports print the rows their window's fill wrote for the user: the fill runs first, as the
// window runs it before the viewer.
std::function<void(print::frmView&)> FilledFor(std::string fill, std::function<void(print::frmView&)> more) {
    // Only the name and the setter are stored here. The fill itself runs when OpenAndCheck calls
    // the setter, so building the value lists at program start touches no database.
    return [fill, more](print::frmView& v) {
        // Builds the call by joining text: for MedicRep_LabLogBook it becomes MedicRep_LabLogBook
        // '01/01/2023','12/31/2024','CLERK'. The leading blank separates the name from its first
        // argument.
        app::Connection().Execute(fill + " '01/01/2023','12/31/2024','CLERK'");
        // Has to be the same user as the third argument of the fill above, since the rows are
        // written for that user. It is set before the inner setter, which could therefore replace
        // it.
        v.UserID = "CLERK";
        more(v);
    };
}

// Builds the case's name from viewer, number and file, for example frmView_6_LogBook_rpt.
// GoogleTest requires the names within one instantiation to be unique, so two entries of a list
// with the same three values would clash even if their setters differ.
std::string Name(const ::testing::TestParamInfo<Opening>& info) {
    std::string n = info.param.viewer + "_" + info.param.number + "_" + info.param.file;
    // GoogleTest accepts only letters, digits and underscores in a case name, so the dot of ".rpt"
    // has to go. The cast to unsigned char matters because std::isalnum is undefined for a
    // negative char.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

// Adds the Opening parameter to the plain ViewerTest fixture through WithParamInterface, so that
// ViewerTest itself stays without a parameter and can still serve the TEST_F at the end.
class EveryReport : public ViewerTest, public ::testing::WithParamInterface<Opening> {
protected:
    // Opens the viewer of the case modally and checks its report while it is shown.
    void OpenAndCheck() {
        const Opening& c = GetParam();
        // Held as the base class so that one path serves all four viewers. The names are distinct,
        // so at most one of the tests below picks a window, and a misspelt name leaves this null.
        print::frmView* v = nullptr;
        if (c.viewer == "frmView") v = &Window();
        if (c.viewer == "frmView2") v = &ui::Forms::Get<print::frmView2>();
        if (c.viewer == "frmView3") v = &ui::Forms::Get<print::frmView3>();
        if (c.viewer == "frmViewExport") v = &ui::Forms::Get<print::frmViewExport>();
        ASSERT_NE(v, nullptr);
        // The export viewer takes its number as a string in a member reached through its own
        // class, hence the cast; it is valid because the same name chose the window above.
        if (c.viewer == "frmViewExport")
            static_cast<print::frmViewExport*>(v)->WhatReport = c.number;
        else
            v->WhatReport = static_cast<int16_t>(std::stoi(c.number));
        // An empty std::function throws when called, so the entries with nullptr are passed over
        // here.
        if (c.set) c.set(*v);
        // Set by the handler and read after Show, to tell a window that was checked from one that
        // never appeared.
        bool shown = false;
        // Registered before Show, because the window is modal and the checks have to run while it
        // is up. The captured locals stay valid, as Show is called further down in this same
        // function.
        desk.OnModal<print::frmView>(c.viewer, [&](print::frmView& f) {
            shown = true;
            // An ASSERT inside a lambda leaves only the lambda. It keeps the checks below from
            // using a missing report, and the viewer's own failure text says why none was opened.
            ASSERT_TRUE(f.Report) << f.LastFailure;
            EXPECT_EQ(f.Report->Name(), c.file);
            for (auto& p : f.Report->ParameterFields()) {
                // Looks up the declaration of the parameter by name and gives null if there is
                // none. The return type is spelled out because the two returns, a pointer and
                // nullptr, would otherwise deduce different types.
                const auto* def = [&]() -> const report::ParamDef* {
                    for (const auto& d : f.Report->Def().params)
                        if (d.name == p.ParameterFieldName()) return &d;
                    return nullptr;
                }();
                if (c.everyParameter) {
                    // A current value is enough; without one, the declaration must exist and carry
                    // a default that is not null. A parameter with neither fails under its own
                    // name, and the loop goes on to report the others.
                    EXPECT_TRUE(p.HasCurrentValue() || (def && !def->defaultValue.IsNull()))
                        << c.file << ": the parameter " << p.ParameterFieldName() << " has no value";
                }
            }
            // A missing table or column that makes rendering throw is recorded against the file,
            // and the row check below still runs.
            EXPECT_NO_THROW(f.Report->Render()) << c.file;
            // A definition with an empty query has nothing to run, so it is passed over even when
            // hasRows is left at true.
            if (c.hasRows && !f.Report->Def().query.empty()) {
                // Runs the report's own query text on the fixture's connection. Being at the end
                // straight after opening means that no row came back, and the message then prints
                // the query so that it can be tried by hand.
                auto rs = conn->Open(f.Report->QueryText());
                EXPECT_FALSE(rs.IsEOF()) << c.file << " shows no rows for the demo period:\n" << f.Report->QueryText();
            }
            // Comes last because the checks above still use the report of this window.
            f.Unload();
        });
        // A ScriptError becomes a recorded failure with the viewer's last message, and the check
        // after the block still runs. Other exceptions pass through to GoogleTest, which fails the
        // case itself.
        try {
            v->Show(ui::vbModal);
        } catch (const ui::ScriptError& e) {
            ADD_FAILURE() << e.what() << ": " << v->LastFailure;
        }
        // Without this a viewer that gave up before showing its window would pass, since the
        // checks all sit in the handler.
        EXPECT_TRUE(shown) << c.viewer << " " << c.number << ": " << v->LastFailure;
    }
};

TEST_P(EveryReport, OpensAndRendersOnTheDemoData) {
    // The client name and the summary live in objects shared by the whole program, so they are set
    // anew for each case and before the viewer opens.
    auto& s = app::Shared();
    s.ClientName = "DEMO";
    auto& summary = app::SummaryObject();
    // Clears the fields an earlier case or test may have left; the three set below are then the
    // only ones filled.
    summary = {};
    summary.Month = "MARCH 2024";
    summary.Admitted = "12";
    OpenAndCheck();
}

// Several entries may share a number, because a second setting picks the definition. Number 10
// goes by type, number 14 by ReportOption, and number 24 with type 2 opens
// PaymentRegisterByDate.rpt or PaymentRegister.rpt depending on the PaymentRegisterByDate flag. A
// new branch in a viewer needs an entry of its own here.
const auto kMain = ::testing::Values(
    Opening{"frmView", "6", Typed(1, [](print::frmView& v) { v.Month = "JANUARY 2024"; }), "LogBook.rpt"},
    Opening{"frmView", "6", Typed(2, [](print::frmView& v) { v.Month = "JANUARY 2024"; }), "LogBook2.rpt"},
    Opening{"frmView", "7", Typed(1, FilledFor("MedicRep_LabLogBook", [](print::frmView& v) { v.StartCount = "5"; })),
            "LabLogBook.rpt"},
    Opening{"frmView", "7", Typed(2, FilledFor("MedicRep_XrayLogBook", DemoYears)), "XrayLogBook.rpt"},
    Opening{"frmView", "7", Typed(3, FilledFor("MedicRep_OrLogBook", DemoYears)), "ORLogBook.rpt"},
    // The out-patients' RT-PCR swabs of the demo's October 2021.
    Opening{"frmView", "7", Typed(4, [](print::frmView& v) {
                // Sets its own month instead of using DemoYears, whose period starts in 2023 and
                // would miss these swabs.
                v.StartDate = "10/01/2021";
                v.EndDate = "10/31/2021";
            }),
            "OPDCensusRTPCR.rpt"},
    Opening{"frmView", "8", [](print::frmView& v) { v.IdNum = "24000061"; }, "Part3And4_Old.rpt"},
    Opening{"frmView", "9", DemoYears, "AgingReportAllByRange.rpt"},
    Opening{"frmView", "10", Typed(1, [](print::frmView& v) { v.YearNumber = 2024; }), "AgingReportAllByYear.rpt"},
    Opening{"frmView", "10", Typed(3, [](print::frmView& v) { v.YearNumber = 2024; }),
            "AgingReportAllByYearGrouped.rpt"},
    Opening{"frmView", "10", Typed(4, [](print::frmView& v) { v.YearNumber = 2024; }),
            "AgingReportAllByYearGroupedSummary.rpt"},
    Opening{"frmView", "10", Typed(5, [](print::frmView& v) { v.YearNumber = 2023; }),
            "AgingReportAllByTransYear.rpt"},
    Opening{"frmView", "10", Typed(6, [](print::frmView& v) { v.YearNumber = 2023; }),
            "AgingRepAllByTransYearGrouped.rpt"},
    Opening{"frmView", "10", Typed(7, [](print::frmView& v) { v.YearNumber = 2023; }),
            "AgingRepAllByTransYearGroupedSummary.rpt"},
    Opening{"frmView", "11", Typed(1, [](print::frmView& v) { v.YearNumber = 2024; v.MedicType = ""; }),
            "AgingReportByYearORIG.rpt"},
    Opening{"frmView", "11", Typed(2, [](print::frmView& v) { v.YearNumber = 2023; v.MedicType = ""; }),
            "AgingReportByTransYear.rpt"},
    Opening{"frmView", "12", FilledFor("MedicRep_DailyMedicareActual", DemoYears), "DailyMedicareActual.rpt"},
    Opening{"frmView", "13", DemoYears, "PaymentSummary.rpt"},
    Opening{"frmView", "14", [](print::frmView& v) { v.StartDate = "01/01/2024"; v.Month = "JANUARY 2024"; v.ReportOption = "1"; },
            "MandatoryReportNewFrontNew.rpt"},
    Opening{"frmView", "14", [](print::frmView& v) { v.StartDate = "01/01/2024"; v.Month = "JANUARY 2024"; v.ReportOption = "2"; },
            "MandatoryReportNewFront.rpt"},
    Opening{"frmView", "15", PeriodAnd([](print::frmView& v) { v.Title = "DR. JOSE RIZAL - ADMINISTRATOR"; }),
            "MandatoryReportBackNEW.rpt"},
    Opening{"frmView", "16", DemoYears, "ReportPHICPatientsWithClaims.rpt"},
    Opening{"frmView", "17", Typed(1), "ReportRefundablePerCompany.rpt"},
    Opening{"frmView", "17", Typed(2), "ReportRefundablePerCompanyRefunded.rpt"},
    Opening{"frmView", "18", Typed(1), "ReportRefundablePersonal.rpt"},
    Opening{"frmView", "18", Typed(2), "ReportRefundablePersonalRefunded.rpt"},
    Opening{"frmView", "19", DemoYears, "ReportPHICPatientsWithClaims_Formated.rpt"},
    Opening{"frmView", "20", [](print::frmView& v) { v.ReportDate = "01/01/2024"; }, "MedicareYearlyClassification.rpt"},
    Opening{"frmView", "22", PeriodAnd([](print::frmView& v) { v.CompanyID = ""; v.Company = "ALL COMPANIES"; }),
            "UnpaidPHICUnderPayment.rpt"},
    Opening{"frmView", "23", [](print::frmView& v) { v.IdNum = "23004410"; }, "ReportReasonUnderpayment.rpt"},
    Opening{"frmView", "24", Typed(1, [](print::frmView& v) { v.ORNumber = "OR-884512"; v.MedicType = ""; }),
            "RefundablePerOR.rpt"},
    Opening{"frmView", "24", Typed(2, PeriodAnd([](print::frmView& v) { v.PaymentRegisterByDate = true; v.MedicType = ""; })),
            "PaymentRegisterByDate.rpt"},
    Opening{"frmView", "24", Typed(2, [](print::frmView& v) { v.PaymentRegisterByDate = false; v.ORNumber = "OR-884512"; v.MedicType = ""; }),
            "PaymentRegister.rpt"},
    Opening{"frmView", "24", Typed(3, [](print::frmView& v) { v.ORNumber = "OR-884760"; v.MedicType = ""; }),
            "ScheduleOfUnderPaymentPerOR.rpt"},
    Opening{"frmView", "24", Typed(4, [](print::frmView& v) { v.ORNumber = "OR-884512"; }), "PaymentRegisterAll.rpt"},
    Opening{"frmView", "25", Typed(1, PeriodAnd([](print::frmView& v) { v.StartCount = "1"; })), "LogBook.rpt"},
    Opening{"frmView", "25", Typed(2, PeriodAnd([](print::frmView& v) { v.StartCount = "1"; })), "LogBook2.rpt"},
    Opening{"frmView", "26",
            [](print::frmView& v) { v.PrepareSummaryLogBook("01/01/2023", "12/31/2024", "1", 0); }, "Summary_LogBook.rpt"},
    Opening{"frmView", "27", [](print::frmView& v) { v.ORNumber = "OR-884512"; v.ReportDate = "12/15/2023"; },
            "MedicarePaymentReportDetails.rpt"},
    Opening{"frmView", "28", DemoYears, "DoctorsPatientWithPhilhealth.rpt"},
    Opening{"frmView", "29", Typed(1, FilledFor("Medicare..MedicRep_DailyMedicareNew", DemoYears)), "DailyMedicare.rpt"},
    Opening{"frmView", "29", Typed(5, FilledFor("Medicare..MedicRep_IPDailyMedicareNew", DemoYears)),
            "Summary_DailyMedicare.rpt"},
    Opening{"frmView", "30", nullptr, "ListOfHospiltalConsultants.rpt"},
    Opening{"frmView", "31", PeriodAnd([](print::frmView& v) { v.CompanyID = "D001"; }),
            "DoctorsPatientWithPhilhealthPerDoctor.rpt"},
    Opening{"frmView", "32", DemoYears, "PHICLicensingReport.rpt"},
    Opening{"frmView", "33", DemoYears, "ReportPHICPaymentSummary.rpt"},
    Opening{"frmView", "34", Typed(1), "PHICLogbook_Admission.rpt"},
    Opening{"frmView", "34", Typed(2), "PHICLogbook_EmergencyRoom.rpt"},
    Opening{"frmView", "34", Typed(3, PeriodAnd([](print::frmView& v) { v.PageCount = "1"; v.StartCount = "1"; })),
            "DailyAdmissionLogbook.rpt"},
    Opening{"frmView", "35", nullptr, "SummaryOfActivitiesForTheMonth.rpt", false},
    Opening{"frmView", "36", DemoYears, "rptQualityObjective.rpt"});

// The prefix goes in front of the case name, as in
// MainViewer/EveryReport.OpensAndRendersOnTheDemoData/frmView_6_LogBook_rpt, so a test filter can
// run one viewer or one report. Each instantiation of EveryReport needs a different prefix.
INSTANTIATE_TEST_SUITE_P(MainViewer, EveryReport, kMain, Name);

// The cast is not checked at run time. It holds only in entries whose viewer is "frmView2", where
// OpenAndCheck passes that very form; in an entry of another list it would be undefined behaviour.
print::frmView2& Second(print::frmView& v) {
    return static_cast<print::frmView2&>(v);
}
// Only for entries whose viewer is "frmView3", under the same rule as Second.
print::frmView3& Third(print::frmView& v) {
    return static_cast<print::frmView3&>(v);
}
// Only for entries whose viewer is "frmViewExport", under the same rule as Second.
print::frmViewExport& Export(print::frmView& v) {
    return static_cast<print::frmViewExport&>(v);
}

// Number 8 shows how values other than the type choose the file: agency "ALL" with an empty
// MedicType expects UnderPaidReportAll.rpt, while "SSS-RETIREE" with "7" expects
// UnderPaidReport.rpt. Number 16 takes its period as month and year, "01/2023" to "12/2024", so it
// cannot use DemoYears.
const auto kSecond = ::testing::Values(
    Opening{"frmView2", "1", nullptr, "ClaimForm1.rpt", false},
    Opening{"frmView2", "2", nullptr, "BlankNewClaimForm2.rpt", false},
    Opening{"frmView2", "3", nullptr, "ClaimNewPart5.rpt", false},
    Opening{"frmView2", "4", [](print::frmView& v) { v.IdNum = "24000098"; }, "ClaimMaternity.rpt"},
    Opening{"frmView2", "5", PeriodAnd([](print::frmView& v) { v.Title = "UNRECEIVED CLAIMS"; }), "UnreceivedClaims.rpt"},
    Opening{"frmView2", "6", Typed(4, PeriodAnd([](print::frmView& v) { v.Agency = "ALL"; v.MedicType = ""; })),
            "UnpaidReport.rpt"},
    Opening{"frmView2", "8", PeriodAnd([](print::frmView& v) { v.Agency = "ALL"; v.MedicType = ""; }),
            "UnderPaidReportAll.rpt"},
    Opening{"frmView2", "8", PeriodAnd([](print::frmView& v) { v.Agency = "SSS-RETIREE"; v.MedicType = "7"; }),
            "UnderPaidReport.rpt"},
    Opening{"frmView2", "9", PeriodAnd([](print::frmView& v) { v.Agency = "ALL"; v.MedicType = ""; }),
            "ClaimsInProgress.rpt"},
    Opening{"frmView2", "10", PeriodAnd([](print::frmView& v) { v.Title = "Claims Payment Performance"; }),
            "PaymentAging.rpt"},
    Opening{"frmView2", "11", Typed(1), "UnPaidByDcrDate.rpt"},
    Opening{"frmView2", "11", Typed(2), "UnderPaidByDcrDate.rpt"},
    Opening{"frmView2", "11", Typed(3), "UnAllocatedPayment.rpt"},
    Opening{"frmView2", "12", DemoYears, "MonthlyPHICReport.rpt"},
    Opening{"frmView2", "14", DemoYears, "DeductionAndPaymentSummary.rpt"},
    Opening{"frmView2", "15", [](print::frmView& v) { v.ORNumber = "OR-884512"; }, "PaymentORSummary.rpt"},
    Opening{"frmView2", "16",
            [](print::frmView& v) { v.StartDate = "01/2023"; v.EndDate = "12/2024"; v.MedicType = ""; v.Agency = "ALL"; },
            "ClaimsRegisterSummary.rpt"},
    Opening{"frmView2", "17", PeriodAnd([](print::frmView& v) { v.MedicType = ""; v.Agency = "ALL"; }),
            "CEWSPatientList.rpt"},
    Opening{"frmView2", "18", PeriodAnd([](print::frmView& v) { v.Title = "REPORT ON UNCLAIMED REFUNDS"; v.MedicType = ""; }),
            "RUR.rpt"},
    Opening{"frmView2", "19", [](print::frmView& v) { v.IdNum = "24000572B"; v.strtype = "1"; v.StartDate = "01/01/2024"; v.EndDate = "12/31/2024"; },
            "MedicHemoReport.rpt"},
    Opening{"frmView2", "20", DemoYears, "PFCollectionPackage.rpt"},
    Opening{"frmView2", "22", PeriodAnd([](print::frmView& v) { v.MedicType = ""; }), "BreakDownOverPayment.rpt"},
    Opening{"frmView2", "23", PeriodAnd([](print::frmView& v) { v.MedicType = ""; }), "BreakDownPackage.rpt"},
    Opening{"frmView2", "24", PeriodAnd([](print::frmView& v) { v.MedicType = ""; }), "BreakDownDifferenceOnPackage.rpt"},
    Opening{"frmView2", "25", PeriodAnd([](print::frmView& v) { v.MedicType = ""; v.Agency = "ALL"; }),
            "BreakDownWithHoldingTax.rpt"},
    Opening{"frmView2", "26",
            [](print::frmView& v) { v.IdNum = "24000061"; v.UserID = "CLERK"; v.PatientName = "FERNANDEZ, MIGUEL"; },
            "Part3And4.rpt", true, false},
    Opening{"frmView2", "27", DemoYears, "NoCF2.rpt"},
    Opening{"frmView2", "29", Typed(1, [](print::frmView& v) { v.IdNum = "23004598"; }), "RTHLetter.rpt"},
    Opening{"frmView2", "29", Typed(2, [](print::frmView& v) { v.IdNum = "23004502"; }), "DeniedLetter.rpt"},
    Opening{"frmView2", "30",
            [](print::frmView& v) {
                auto& p = Second(v).Voucher;
                // Fills the voucher by position, so the order has to follow the members of its
                // type; the amount, 6300.5, is the fourth. What is printed is typed here and not
                // read from the data, which is why the entry sets hasRows to false.
                p = {"PASCUAL, ROSA", "OVER PAYMENT", "01/20/2024", 6300.5, "REFUND", "OR-884512 12/15/2023", "01/20/2024"};
            },
            "PettyCash.rpt", false},
    Opening{"frmView2", "31", FilledFor("MedicRep_DailyMedicare", DemoYears), "DailyMedicare.rpt"},
    Opening{"frmView2", "32", PeriodAnd([](print::frmView& v) { v.UserID = "CLERK"; }),
            "PaymentSummaryReportForDoctorsHemo.rpt"},
    Opening{"frmView2", "33", DemoYears, "ReportRefundablePatient.rpt"},
    Opening{"frmView2", "34", DemoYears, "ListofOverpayment.rpt"},
    Opening{"frmView2", "35", [](print::frmView& v) { Second(v).mvarPackageRefnum = "OR-884512"; },
            "PFCollectionPackage_CaseRate.rpt"},
    Opening{"frmView2", "36", [](print::frmView& v) { Second(v).mvarPackageRefnum = "OR-884512"; },
            "ListofOverpayment_byRefnum.rpt"},
    Opening{"frmView2", "37", PeriodAnd([](print::frmView& v) { v.strtype = "C"; }), "UntransmittedClaims.rpt"},
    Opening{"frmView2", "40",
            PeriodAnd([](print::frmView& v) { v.strMedicareType = ""; Second(v).strMedNameType = "ALL"; }),
            "AgingReport.rpt"},
    Opening{"frmView2", "41", DemoYears, "MedicarePatientsWithNoTransmittal.rpt"},
    Opening{"frmView2", "42", DemoYears, "rptListOfForm1Entry.rpt"},
    Opening{"frmView2", "43", DemoYears, "SummaryofActivities.rpt"},
    Opening{"frmView2", "45", DemoYears, "MonthlyTransmittalRepDetails_Refiled.rpt"},
    Opening{"frmView2", "46", DemoYears, "HMOPhilhealthPerCompany.rpt"});

INSTANTIATE_TEST_SUITE_P(SecondViewer, EveryReport, kSecond, Name);

// The four entries of number 14 set the type and WaiverType as a pair: 1 with "CO", 2 with "CH", 3
// with "CA" and 4 with "OPD". Number 18 passes its IdNum with a blank on either side on purpose to
// the test, so trimming it here would change what the case covers. Typed(0) still sets the two
// demo years.
const auto kThird = ::testing::Values(
    Opening{"frmView3", "1", DemoYears, "NotYetTransmittedDirectFiler.rpt"},
    Opening{"frmView3", "2", DemoYears, "CMReport.rpt"},
    Opening{"frmView3", "3", DemoYears, "ReportDeductionsAndPayment.rpt"},
    Opening{"frmView3", "4", DemoYears, "ReportOnAdjustment.rpt"},
    Opening{"frmView3", "5", DemoYears, "OR_Report.rpt"},
    Opening{"frmView3", "6", Typed(0), "Membership.rpt"},
    Opening{"frmView3", "7", Typed(0), "MembershipDetails.rpt"},
    Opening{"frmView3", "8", Typed(0), "MembershipSumm.rpt"},
    Opening{"frmView3", "10", DemoYears, "PaymentsPerAPVPosted.rpt"},
    Opening{"frmView3", "11", DemoYears, "UnderNEW.rpt"},
    Opening{"frmView3", "12", [](print::frmView& v) { v.StartDate = "12/15/2023"; }, "ServicePatients.rpt"},
    Opening{"frmView3", "13", nullptr, "CoverLetterServicePatient.rpt", false},
    Opening{"frmView3", "14", Typed(1, [](print::frmView& v) { v.IdNum = "24000001D"; Third(v).WaiverType = "CO"; }),
            "WaiverConfinement.rpt"},
    Opening{"frmView3", "14", Typed(2, [](print::frmView& v) { v.IdNum = "24000001D"; Third(v).WaiverType = "CH"; }),
            "WaiverCHEMO.rpt"},
    Opening{"frmView3", "14",
            Typed(3, [](print::frmView& v) { v.IdNum = "24000001D"; Third(v).WaiverType = "CA"; Third(v).Session = "3"; }),
            "WaiverCAPD.rpt"},
    Opening{"frmView3", "14",
            Typed(4, [](print::frmView& v) { v.IdNum = "24000001D"; Third(v).WaiverType = "OPD"; Third(v).ExamNameVarious = "CBC"; }),
            "WaiverOPD.rpt"},
    Opening{"frmView3", "15", [](print::frmView& v) { v.StartDate = "01/01/2023"; v.HospNum = "000130"; },
            "PatientAccount.rpt"},
    Opening{"frmView3", "16",
            [](print::frmView& v) { v.StartDate = "12/15/2023"; v.ORNumber = "OR-884512"; Third(v).MemberType = "ALL"; },
            "SummaryOfPhilhealthPayment.rpt"},
    Opening{"frmView3", "17", Typed(1, [](print::frmView& v) { Third(v).strYear = 2024; Third(v).MemberType = ""; }),
            "AgingReportByYear.rpt"},
    Opening{"frmView3", "17", Typed(2, [](print::frmView& v) { Third(v).strYear = 2023; Third(v).MemberType = ""; }),
            "AgingReportByTransYear.rpt"},
    Opening{"frmView3", "18", [](print::frmView& v) { v.IdNum = " 24000061 "; }, "CMFormNew.rpt"},
    Opening{"frmView3", "19", nullptr, "BlankNewClaimForm2ForHemo.rpt", false},
    Opening{"frmView3", "20", PeriodAnd([](print::frmView& v) { v.PatientType = "1"; }), "ListOfPatientsPerAvailment.rpt"});

INSTANTIATE_TEST_SUITE_P(ThirdViewer, EveryReport, kThird, Name);

// Numbers 27 and 35 expect the same files as number 27 of frmView and number 35 of frmView2, so a
// change to either definition shows up in two lists. The package number goes through Export here
// and through Second there.
const auto kExport = ::testing::Values(
    Opening{"frmViewExport", "27", [](print::frmView& v) { v.ORNumber = "OR-884512"; v.ReportDate = "12/15/2023"; },
            "MedicarePaymentReportDetails.rpt"},
    Opening{"frmViewExport", "35", [](print::frmView& v) { Export(v).mvarPackageRefnum = "OR-884512"; },
            "PFCollectionPackage_CaseRate.rpt"},
    Opening{"frmViewExport", "38", DemoYears, "MedicarePaymentReportDetails_byDateRange.rpt"},
    Opening{"frmViewExport", "39", DemoYears, "PFCollection_byDateRange.rpt"},
    Opening{"frmViewExport", "40", DemoYears, "PHICAccountReport.rpt"},
    Opening{"frmViewExport", "41", [](print::frmView& v) { v.ORNumber = "OR-884760"; }, "ScheduleOfUnderPaymentPerOR_ALL.rpt"},
    Opening{"frmViewExport", "42", DemoYears, "General_Ledger_All.rpt"},
    Opening{"frmViewExport", "44", DemoYears, "PHICOutStandingBalance.rpt"},
    Opening{"frmViewExport", "45",
            [](print::frmView& v) {
                // The waiver prints values typed into the window, so they are set on the form
                // itself and the entry expects no rows of its own.
                auto& w = Export(v);
                w.strPatientName = "ABAD , JOSE  M";
                w.strConfinement = "01/02/2024 - 01/05/2024";
                w.dblAmount = 9000;
                w.strWaiverOrnumber = "0012345";
                w.strWaiverRemarks = "PAID IN FULL";
                w.dblWaiverOrAmount = 9000;
            },
            "WaiverForm.rpt", false},
    Opening{"frmViewExport", "46", DemoYears, "DirectFiling.rpt"});

INSTANTIATE_TEST_SUITE_P(ExportViewer, EveryReport, kExport, Name);

// The payments per voucher (third viewer, 10): the payments not yet on a voucher are grouped under a
// heading of their own, never under an empty one, and each voucher's payments under its number.
TEST_F(ViewerTest, PaymentsNotYetOnAVoucherHaveAHeadingOfTheirOwn) {
    auto& v = ui::Forms::Get<print::frmView3>();
    v.WhatReport = 10;
    DemoYears(v);
    // Collected page by page and, within a page, item by item, so a text's index stands for its
    // place in the rendered report even across pages.
    std::vector<std::string> texts;
    desk.OnModal<print::frmView>("frmView3", [&](print::frmView& f) {
        ASSERT_TRUE(f.Report) << f.LastFailure;
        for (const auto& page : f.Report->Render().pages)
            for (const auto& item : page.items)
                if (const auto* t = std::get_if<report::TextItem>(&item)) texts.push_back(t->text);
        f.Unload();
    });
    // The handler fills the list during this call. If it never ran, the list stays empty and the
    // first assertion below fails, as 0 is not less than 0.
    v.Show(ui::vbModal);
    // Gives the index of the first item whose text is exactly the one asked for, or the size of
    // the list when there is none.
    const auto at = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    // Both headings must be found before their order means anything: a missing one would be given
    // the size of the list and so seem to come after everything else. The size is cast to a signed
    // type because the index is a signed difference.
    ASSERT_LT(at("(NO APV)"), static_cast<long>(texts.size()));
    ASSERT_LT(at("APV-2024-0311"), static_cast<long>(texts.size()));
    // The payment of 12/15/2023 (no voucher) comes under the first heading, before the vouchers.
    EXPECT_LT(at("(NO APV)"), at("23004410"));
    // Also catches a payment that was not printed: its index would then be the size of the list,
    // which is not below that of the voucher heading.
    EXPECT_LT(at("23004410"), at("APV-2024-0311"));
    // The payment on the voucher has to follow its heading, so with the checks above the order is
    // no-voucher heading, 23004410, voucher heading, 24000701.
    EXPECT_LT(at("APV-2024-0311"), at("24000701"));
}

} // namespace
} // namespace printtest
