/*
 * Serves many reports from one window: ReportType picks a row of kCases, and the row says which
 * viewer opens, with which report number and fixed values. Form_Load lays the window out for the
 * ReportType it finds, and Form_Activate does so again if the opener set it later.
 * cmdGenerate_Click checks the inputs, copies them into locals and opens the viewer, or the
 * claim-status window for type 12. A new report needs its row, plus an entry in the predicates and
 * switches on ReportType wherever it departs from the common path.
 */
#include "reports/frmReportOthers.h"

#include <array>

#include "app/Shared.h"
#include "app/WindowRequests.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Desktop.h"
#include "print/frmView2.h"
#include "print/frmView3.h"

namespace reports {

namespace {

// Main, Second and Third open frmView, frmView2 and frmView3. The report numbers belong to the
// viewer: 12 in Main and 12 in Second are different rows with different variants.
enum class Viewer { Main, Second, Third, Export };

// What a variant hands to its viewer: the report number (the export viewer's as digits), the viewer's
// own variant of it (-1: not set), fixed texts, and whether the report takes the period, the end date as
// its month and the user's code.
struct Case {
    // The window's ReportType, the key CaseOf searches for; it has to be unique, since the first
    // match wins.
    int16_t Type;
    Viewer Shows;
    int16_t Number;
    // Goes into the viewer's own ReportType, which is a different number from this window's. Type
    // 22, for example, opens report 68 with the viewer's ReportType at 2.
    int16_t Variant;
    // A null here or in Title leaves the viewer's text untouched, where an empty string would
    // overwrite it.
    const char* CaptionName;
    const char* Title;
    // False skips the period check as well as the viewer's StartDate and EndDate.
    bool Dates;
    bool Month;
    bool User;
};

// Several types can share one report and differ in the fixed values alone: 13, 17 and 60 all open
// report 49 with variant 3, told apart by the Title "1", "2" or "ALL". The numbering has a gap at
// 33, so a type cannot serve as an index into the table.
constexpr Case kCases[] = {
    {1, Viewer::Second, 31, -1, nullptr, nullptr, true, false, true},
    {2, Viewer::Second, 31, -1, nullptr, nullptr, true, false, true},
    {3, Viewer::Main, 9, -1, nullptr, nullptr, true, false, false},
    {4, Viewer::Main, 12, -1, nullptr, nullptr, true, false, true},
    {5, Viewer::Main, 13, -1, nullptr, nullptr, true, false, false},
    {6, Viewer::Main, 16, -1, nullptr, nullptr, true, false, false},
    {7, Viewer::Main, 19, -1, nullptr, nullptr, true, false, false},
    {8, Viewer::Main, 28, -1, nullptr, nullptr, true, false, false},
    {9, Viewer::Main, 32, -1, nullptr, nullptr, true, false, false},
    {10, Viewer::Main, 33, -1, nullptr, nullptr, true, false, false},
    {11, Viewer::Main, 36, -1, nullptr, nullptr, true, false, false},
    {12, Viewer::Main, 0, -1, nullptr, nullptr, true, false, false}, // the claim-status list, not a viewer
    {13, Viewer::Main, 49, 3, "UNACTED CLAIMS", "1", true, false, false},
    {14, Viewer::Main, 47, -1, nullptr, "UNTAGGED CLAIMS", true, false, false},
    {15, Viewer::Main, 49, 2, "UNPRINTED CLAIMS", "1", true, false, false},
    {16, Viewer::Main, 49, 2, "UNPRINTED CLAIMS", "2", true, false, false},
    {17, Viewer::Main, 49, 3, "UNACTED CLAIMS", "2", true, false, false},
    {18, Viewer::Main, 50, 3, nullptr, nullptr, true, false, false},
    {19, Viewer::Main, 59, -1, nullptr, nullptr, true, false, false},
    {20, Viewer::Main, 63, -1, nullptr, nullptr, true, false, false},
    {21, Viewer::Main, 68, 1, nullptr, nullptr, true, true, false},
    {22, Viewer::Main, 68, 2, nullptr, nullptr, true, true, false},
    {23, Viewer::Main, 68, 3, nullptr, nullptr, true, true, false},
    {24, Viewer::Main, 70, 1, nullptr, nullptr, true, false, false},
    {25, Viewer::Main, 70, 2, nullptr, nullptr, true, false, false},
    {26, Viewer::Main, 71, -1, nullptr, nullptr, true, false, false},
    {27, Viewer::Second, 12, -1, nullptr, nullptr, true, false, false},
    {28, Viewer::Second, 5, -1, nullptr, "UNRECEIVED CLAIMS", true, false, false},
    {29, Viewer::Second, 19, -1, nullptr, "HEMODIALYSIS REPORTS", true, false, false},
    {30, Viewer::Second, 20, -1, nullptr, nullptr, true, false, false},
    {31, Viewer::Second, 21, -1, nullptr, nullptr, true, false, false},
    {32, Viewer::Third, 1, -1, nullptr, nullptr, true, false, false},
    {34, Viewer::Third, 2, -1, nullptr, nullptr, true, false, false},
    {35, Viewer::Third, 3, -1, nullptr, nullptr, true, false, false},
    {36, Viewer::Third, 4, -1, nullptr, nullptr, true, false, false},
    {37, Viewer::Third, 5, -1, nullptr, nullptr, true, false, false},
    {38, Viewer::Third, 6, -1, nullptr, nullptr, true, false, false},
    {39, Viewer::Third, 7, -1, nullptr, nullptr, true, false, false},
    {40, Viewer::Third, 8, -1, nullptr, nullptr, true, false, false},
    {41, Viewer::Third, 10, -1, nullptr, nullptr, true, false, false},
    {42, Viewer::Second, 32, -1, nullptr, nullptr, true, false, true},
    {43, Viewer::Third, 20, -1, nullptr, nullptr, true, false, false},
    {44, Viewer::Main, 74, -1, nullptr, nullptr, true, false, false},
    {45, Viewer::Main, 75, -1, nullptr, nullptr, true, false, false},
    {46, Viewer::Second, 33, -1, nullptr, nullptr, true, false, false},
    {47, Viewer::Second, 34, -1, nullptr, nullptr, true, false, false},
    {48, Viewer::Second, 35, -1, nullptr, nullptr, false, false, false},
    {49, Viewer::Second, 36, -1, nullptr, nullptr, false, false, false},
    {50, Viewer::Second, 37, -1, nullptr, nullptr, true, false, false},
    {51, Viewer::Second, 40, -1, nullptr, nullptr, true, false, false},
    {52, Viewer::Second, 41, -1, nullptr, nullptr, true, false, false},
    {53, Viewer::Second, 42, -1, nullptr, nullptr, true, false, false},
    {54, Viewer::Second, 43, -1, nullptr, nullptr, true, false, false},
    {55, Viewer::Export, 44, -1, nullptr, nullptr, true, false, false},
    {56, Viewer::Second, 45, -1, nullptr, nullptr, true, false, false},
    {57, Viewer::Export, 40, -1, nullptr, nullptr, true, false, false},
    {58, Viewer::Export, 42, -1, nullptr, nullptr, true, false, false},
    {59, Viewer::Export, 46, -1, nullptr, nullptr, true, false, false},
    {60, Viewer::Main, 49, 3, "UNACTED CLAIMS", "ALL", true, false, false},
};

// Searches by Type and returns a pointer into the static table, so it stays valid for the whole
// run. An unknown type gives null, which Generate takes as "nothing to do".
const Case* CaseOf(int reportType) {
    for (const Case& c : kCases)
        if (c.Type == reportType) return &c;
    return nullptr;
}

// The order is the numbering: TransmittalTypeOf returns the position plus one, so moving or
// inserting a name changes the number sent to the transmittal list.
constexpr std::array<const char*, 7> kTransmittalTypes = {"SSS",         "GSIS",         "OWWA",         "INDIGENT",
                                                          "SSS-RETIREE", "GSIS-RETIREE", "SELF-EMPLOYED"};

} // namespace

frmReportOthers::frmReportOthers() : ReportParameterFrame("frmReportOthers") {
    Caption(kDesignCaption);
    StartUpPosition(2);
    Move(0, 0, 3120, 4860);
    Period.Caption("&Report Period");
    Period.Move(90, 60, 2925, kFullPeriod);
    Label1.Caption("From");
    Label1.Move(120, 300, 540, 255);
    dpStart.Move(720, 270, 2040, 315);
    Label2.Caption("To");
    Label2.Move(120, 690, 540, 255);
    dpEnd.Move(720, 660, 2040, 315);
    optOptIn.Caption("IN");
    optOptIn.Move(120, 1050, 780, 255);
    optOut.Caption("OUT");
    optOut.Move(1020, 1050, 780, 255);
    optAll.Caption("ALL");
    optAll.Move(1920, 1050, 780, 255);
    // One option starts chosen, so the scope is ALL until the user picks another.
    optAll.Value(true);
    frmMedType.Caption("&4. Medicare Type");
    frmMedType.Move(120, 1380, 2685, 735);
    frmMedType.Visible(false);
    cmbType.Move(120, 300, 2445, 315);
    // The type box of the in-patient and ER lists: no report reads it.
    fraType.Caption("Type");
    fraType.Move(120, 1380, 2685, 735);
    cmbMedicareType.Move(120, 300, 2445, 315);
    cmbMedicareType.AddItem("INPATIENT");
    cmbMedicareType.AddItem("ER/ HEMO");
    cmbMedicareType.Text("INPATIENT");
    frmRefnum.Caption("Enter Refnum/ORNumber");
    frmRefnum.Move(90, 1500, 2925, 735);
    frmRefnum.Visible(false);
    txtRefnum.Move(120, 300, 2685, 315);
    cmdGenerate.Caption("Generate Report");
    cmdGenerate.Move(90, 2460, 1440, 495);
    cmdGenerate.Default(true);
    cmdClose.Caption("&Close");
    cmdClose.Move(1575, 2460, 1440, 495);
    frmDescription.Caption("Report Name");
    frmDescription.Move(90, 3060, 2925, 2085);
    txtDescription.Move(120, 300, 2685, 1665);
    txtDescription.MultiLine(true);
    txtDescription.Locked(true);

    PickOnly(cmbType);
    cmbType.Click = [this] {
        // A name without a transmittal number gives 0 and leaves MedicareTypeIndex at its earlier
        // value. Generate therefore looks the number up again for type 44 instead of relying on
        // this field.
        if (int16_t n = TransmittalTypeOf(cmbType.Text())) MedicareTypeIndex = n;
    };
    optOptIn.Click = [this] { SetScopeLetter(); };
    optOut.Click = [this] { SetScopeLetter(); };
    optAll.Click = [this] { SetScopeLetter(); };
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

// Compares the whole name, case included: "OWWA" is at index 2 and gives 3, "SELF-EMPLOYED" gives
// 7. Zero is free to mean "not in the list" because the numbers start at 1.
int16_t frmReportOthers::TransmittalTypeOf(const std::string& typeName) {
    for (std::size_t i = 0; i < kTransmittalTypes.size(); ++i)
        if (typeName == kTransmittalTypes[i]) return static_cast<int16_t>(i + 1);
    return 0;
}

// Returns "" for a type without a caption of its own, not null, so callers can test the first
// character directly.
const char* frmReportOthers::CaptionOf(int reportType) {
    switch (reportType) {
    case 1: return "Medicare Deductions/Claims";
    case 3: return "Medicare Aging Report";
    case 4: return "Daily Medicare Deductions";
    case 5: return "Payment Summary";
    case 6:
    case 7: return "Patients With Medicare Claims";
    case 8: return "Doctors Patient With Philhealth";
    case 9: return "PHIC Licensing Report";
    case 13:
    case 17:
    case 60: return "Unacted Claims";
    case 14: return "Untagged Claims";
    case 15:
    case 16: return "Unprinted Claims";
    case 28: return "Unreceived Claims";
    default: return "";
    }
}

// These types get the lower Period frame. They are the unacted, untagged, unprinted and unreceived
// claims, and none of them is in ReadsPatientScope, so the option row is not needed there.
bool frmReportOthers::ShortPeriod(int reportType) {
    return (reportType >= 13 && reportType <= 17) || reportType == 28 || reportType == 60;
}

bool frmReportOthers::ReadsPatientScope(int reportType) {
    // Only the transmittal list and the untransmitted claims read IN/OUT/ALL; elsewhere the options would
    // offer a choice the report does not apply (the daily deductions list every patient whatever is chosen).
    return reportType == 44 || reportType == 50;
}

bool frmReportOthers::AsksMemberType(int reportType) {
    // The transmittal list and the three membership-category reports.
    return reportType == 44 || (reportType >= 38 && reportType <= 40);
}

void frmReportOthers::Form_Load() {
    LoadDescription(frmDescription, txtDescription, 4860, 5280);
    StartPeriod(dpStart, dpEnd);
    FillMemberTypes(cmbType);
    // Takes the number from the entry FillMemberTypes left in the box, so the field does not
    // depend on a Click having run.
    if (int16_t n = TransmittalTypeOf(cmbType.Text())) MedicareTypeIndex = n;
    LayOutFor(ReportType);
    // The type, the caption and the cleared flag are what Form_Activate compares with. They have
    // to be recorded after LayOutFor, because captionOfLoad_ must hold the caption that layout
    // produced.
    loadedFor_ = ReportType;
    captionOfLoad_ = Caption();
    layoutChecked_ = false;
}

void frmReportOthers::LayOutFor(int reportType) {
    // An empty caption leaves the present one in place, so a type without its own text keeps the
    // design caption or one set earlier.
    if (const char* caption = CaptionOf(reportType); *caption) Caption(caption);
    Period.Height(ShortPeriod(reportType) ? kShortPeriod : kFullPeriod);
    if (AsksMemberType(reportType)) frmMedType.Visible(true);
    ShowPatientScope(reportType);
}

// Runs for every layout and sets the options both ways, so they also disappear when the window
// changes from type 44 or 50 to another type.
void frmReportOthers::ShowPatientScope(int reportType) {
    const bool reads = ReadsPatientScope(reportType);
    for (ui::OptionButton* o : {&optOptIn, &optOut, &optAll}) o->Visible(reads);
    // No variant reads the type box.
    fraType.Visible(false);
}

void frmReportOthers::Form_Activate() {
    // An opener that touched the window before it set ReportType had it laid out for the report of the
    // previous use: lay it out for the report it is shown with, keeping a caption the opener set.
    if (layoutChecked_) return;
    // Set before the comparison, so the check runs once per load; later activations leave the
    // layout alone. Form_Load clears it again.
    layoutChecked_ = true;
    if (ReportType == loadedFor_) return;
    // The load recorded its own caption, so a different one now must have been set since then and
    // is kept.
    const bool openerCaption = Caption() != captionOfLoad_;
    Period.Height(ShortPeriod(ReportType) ? kShortPeriod : kFullPeriod);
    if (AsksMemberType(ReportType)) frmMedType.Visible(true);
    ShowPatientScope(ReportType);
    if (!openerCaption) {
        const char* caption = CaptionOf(ReportType);
        // Unlike LayOutFor, this falls back to the design caption. A window loaded for type 13 and
        // shown for type 27 would otherwise still say "Unacted Claims".
        Caption(*caption ? caption : kDesignCaption);
    }
    loadedFor_ = ReportType;
}

// IN gives "A", OUT gives "B", and everything else, ALL included, gives "C".
void frmReportOthers::SetScopeLetter() {
    PatientScopeLetter = optOptIn.Value() ? "A" : optOut.Value() ? "B" : "C";
}

void frmReportOthers::cmdGenerate_Click() {
    const Case* c = CaseOf(ReportType);
    if (!c) return; // no report for this variant
    // Reads the buttons afresh, so the letter matches them even if no Click has run since the
    // window was made.
    SetScopeLetter();
    // Types 48 and 49 have Dates false and pass here whatever the pickers show; the reference
    // number is what they are checked for next.
    if (c->Dates && !PeriodIsSound(dpStart, dpEnd)) return;
    if ((ReportType == 48 || ReportType == 49) && rt::Trim(txtRefnum.Text()).empty()) {
        // An empty reference would print an empty list that looks like "nothing found".
        ui::MsgBox("Enter the Refnum/OR number.", ui::vbOKOnly | ui::vbExclamation, Caption());
        return;
    }
    // A ListIndex below 0 means nothing is chosen. Refusing it here also keeps memberPosition at 1
    // or more for types 38 to 40.
    if (AsksMemberType(ReportType) && cmbType.ListIndex() < 0) {
        ui::MsgBox("Please choose a member type.", ui::vbOKOnly | ui::vbExclamation, Caption());
        return;
    }
    int16_t transmittalType = 0;
    if (ReportType == 44) {
        // The list's member type is the one shown now, never an earlier pick.
        transmittalType = TransmittalTypeOf(cmbType.Text());
        // A type can be in the box and still have no transmittal number, so a chosen entry alone
        // is not enough; without this stop the list would be asked for type 0.
        if (transmittalType == 0) {
            ui::MsgBox("The Monthly Transmittal List is not kept for the member type \"" + cmbType.Text() +
                           "\".\nPlease choose another member type.",
                       ui::vbOKOnly | ui::vbExclamation, Caption());
            return;
        }
        MedicareTypeIndex = transmittalType;
    }
    // The inputs are read once, after the checks, and the lambdas below use these copies, so the
    // filling commands and the viewer work with the same dates and user.
    const std::string start = DateText(dpStart), end = DateText(dpEnd);
    const std::string user = app::EmployeeCode();
    // The position counts from 1 in the order of the box: the first entry, ListIndex 0, gives 1.
    // It is unrelated to the transmittal numbers, which follow kTransmittalTypes.
    const int16_t memberPosition = static_cast<int16_t>(cmbType.ListIndex() + 1);

    // Fills the properties shared by the viewers: first what the table row says, then what single
    // types add. The second step comes last so that it can override the row.
    auto set = [&](print::frmView& v) {
        if (c->Dates) {
            v.StartDate = start;
            v.EndDate = end;
        }
        if (c->Variant >= 0) v.ReportType = c->Variant;
        if (c->CaptionName) v.CaptionName = c->CaptionName;
        if (c->Title) v.Title = c->Title;
        // The month reports get the end date as a full date text, the same value as EndDate.
        if (c->Month) v.Month = end;
        if (c->User) v.UserID = user;
        switch (ReportType) {
        case 5:
            // Every member type: the report reads both, whatever an earlier report left.
            v.MedicType = "0";
            v.Agency = "ALL";
            break;
        case 29:
            v.IdNum = IdNum;
            v.strtype = "1";
            break;
        case 38:
        case 39:
        // Rows 38 to 40 have Variant -1, so the viewer's ReportType comes from the member type
        // alone.
        case 40: v.ReportType = memberPosition; break;
        case 43: v.PatientType = PatientType; break;
        case 44:
            v.strMedicareType = std::to_string(transmittalType);
            v.strPatientType = PatientScopeLetter;
            break;
        case 50: v.strtype = PatientScopeLetter; break;
        default: break;
        }
    };
    auto show = [&] {
        switch (c->Shows) {
        case Viewer::Main: ShowReport<print::frmView>(c->Number, set); break;
        case Viewer::Second:
            // The second viewer has properties the shared setter cannot reach through frmView, so
            // it gets a setter of its own that runs set first and then adds them.
            ShowReport<print::frmView2>(c->Number, [&](print::frmView2& v) {
                set(v);
                // Trimmed like the check above, so the reference sent is the text that was found
                // not to be empty.
                if (ReportType == 48 || ReportType == 49) v.mvarPackageRefnum = rt::Trim(txtRefnum.Text());
                if (ReportType == 51) {
                    // Every member type: the report's own "all" values.
                    v.strMedicareType = "0";
                    v.strMedNameType = "ALL";
                }
            });
            break;
        case Viewer::Third: ShowReport<print::frmView3>(c->Number, set); break;
        // The export route takes the report number as text: type 55 sends "44".
        case Viewer::Export: ShowExportReport(std::to_string(c->Number), set); break;
        }
    };

    // Handled before show() can run, because row 12 holds report number 0 and names a viewer only
    // to fill the column. Its row still matters: it makes the period check apply.
    if (ReportType == 12) {
        // The claim-status list is a window to work in, not a wait: no hourglass; this window closes after.
        const bool shown = Generate({&cmdGenerate, &cmdClose}, [&] {
            // Has to come before the window opens, or the wait pointer would stay while the user
            // works in the list.
            ui::SetMousePointer(ui::vbDefault);
            app::ShowWindowByName("frmStatusofClaims", {{"StartDate", start}, {"EndDate", end}});
        });
        // If Generate returns false this window stays open with the dates as entered, so the user
        // can try again.
        if (shown) Unload();
        return;
    }
    Generate({&cmdGenerate, &cmdClose}, [&] {
        if (ReportType == 1 || ReportType == 4) {
            // The trailing space separates the command name from the arguments appended to it.
            const char* fill = ReportType == 1 ? "MedicRep_DailyMedicare " : "MedicRep_DailyMedicareActual ";
            // Three steps in a fixed order: fill for this period and user, show, then delete for
            // the same user. Deleting before show() would take away what the report is about to
            // read.
            Fill(fill + Arguments({start, end, user}));
            show();
            Fill("MedicRep_DeleteDailyMedicare " + Arguments({user}));
            return;
        }
        show();
    });
}

} // namespace reports
