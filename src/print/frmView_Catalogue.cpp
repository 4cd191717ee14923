// The main viewer's first entries: the statement of charges (1), the claim-form parts (2), the
// transmittal letter (3) and the payment-status and account reports (5).
#include <optional>
#include <stdexcept>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/QueriesRecords.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/CurrentUser.h"
#include "print/SignedInUser.h"
#include "print/ValueText.h"
#include "print/frmViewCatalogue.h"

namespace print {

namespace {

// Returns a reference, so each use reads the shared settings as they stand at that moment.
app::SharedState& S() {
    return app::Shared();
}

// A text the program converts to a date; a text that is not one stops the report.
rt::DateTime ToDate(const std::string& text) {
    auto d = rt::DateTime::ParseText(text);
    // The message quotes the text as it came, so an empty one reads "" is not a date. Report
    // functions let this exception pass, which ends them at the failing step.
    if (!d) throw std::runtime_error("\"" + text + "\" is not a date.");
    return *d;
}

// The admission's benefit package: true when its computation names a package (a code above 1).
bool HasPackage(const std::string& idNum) {
    // Isnull makes a computation without a package code count as code 1, which the test below
    // treats as no package.
    auto rs = app::Connection().Open(
        "Select Isnull(PackageID,1) PackageID From Medicare..tbMedActual where IDNum = " + db::Quote(idNum));
    // The end-of-rows test must come first, as there is no field to read without a row. No row and
    // code 1 both give false; code 2 gives true.
    return !rs.IsEOF() && rs.Fields("PackageID").ToDouble() > 1;
}

using app::GetActualOutside;

// The claim component's current signatory: name and official capacity.
struct SignatoryRecord {
    // Both texts are empty when no current signatory is found.
    std::string SignatoryName, OfficialCapacity;
};
// Picks the signatory whose Status is 1; a null Status counts as 0 and is passed over. If several
// qualify, the order by Code makes the lowest code win, so the choice does not vary between runs.
SignatoryRecord CurrentSignatory() {
    auto rs = app::Connection().Open("Select top 1 Name, OfficialCapacity from Medicare..tbMedSignatory "
                                     "where isnull(Status,0) = 1 order by Code");
    // Without a signatory the caller gets an empty record and not an error, so the form can still
    // be opened with both places blank.
    if (rs.IsEOF()) return {};
    // Nulls are turned into empty texts before Text is called on the field.
    return {rs.Fields("Name").IsNull() ? "" : rs.Fields("Name").Text(),
            rs.Fields("OfficialCapacity").IsNull() ? "" : rs.Fields("OfficialCapacity").Text()};
}

} // namespace

// ---- 1: statement of charges ----

void Report1_StatementOfCharges(frmView& v) {
    v.Caption("Statement of Accounts");
    v.OpenReportFile("Charges.rpt");
    v.SetHeaderTexts();
    // FillParameters calls the function back with a parameter's name and definition. A name that
    // matches none of the tests is simply given no value here.
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        // The same identifier may be asked for under two names, one for the report itself and one,
        // with "@", for its stored procedure. Both must be filled.
        if (name == "IDNUM" || name == "@STRIDNUM") p.SetCurrentValue(rt::Value(v.IdNum));
        if (name == "USERID" || name == "@STRUSERID") p.SetCurrentValue(rt::Value(v.UserID));
    });
    // The sub-report keeps its own parameters, and the values given to the main report do not fill
    // them, so the identifier and the user are handed over again.
    report::Report& sub = v.OpenSubReport("ChargesSummary.rpt");
    frmView::FillParameters(sub, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "@STRIDNUM") p.SetCurrentValue(rt::Value(v.IdNum));
        if (name == "@STRUSERID") p.SetCurrentValue(rt::Value(v.UserID));
    });
    // The summary logs itself on to the user's own database first; the common tail logs it on again.
    auto& cu = User();
    // Goes through the sub-report's own tables, pointing each one at the signed-in user's database
    // before logging it on there.
    for (auto& table : sub.Database().Tables()) {
        table.SetLocation(RelocatedTable(table.Location(), cu.Database()));
        table.SetLogOnInfo(cu.ServerName(), cu.Database(), "sa", "");
    }
}

// ---- 2: sections 2 and 3, or 3 and 4, of the claim form ----

void Report2_ClaimFormParts(frmView& v) {
    std::string confinement, accountNumber, admissionDateTime, dischargeDateTime;
    // When the setting is off, or the procedure returns no row, the four texts stay empty and are
    // passed on that way.
    if (app::profile::PreparesPart34Info()) {
        auto rs = app::Connection().Open("Medicare..MedicRep_AddInfo_Part34 " + db::Quote(rt::Trim(v.IdNum)));
        if (!rs.IsEOF()) {
            confinement = TextOf(rs.Fields("Confinement"));
            accountNumber = TextOf(rs.Fields("AccountNumber"));
            admissionDateTime = DateTimeText(rs.Fields("AdmDate"));
            dischargeDateTime = DateTimeText(rs.Fields("DCRDate"));
        }
    }
    // The text is kept next to the converted date because setReportParameter takes the text and
    // converts it again for its own comparison.
    std::string admissionDate = app::GetAdmissionDate(v.IdNum);
    // The conversion comes before any file is chosen, so an admission without a readable date
    // stops the report with nothing opened.
    rt::DateTime admitted = ToDate(admissionDate);

    std::string file;
    // The comparison includes the day itself: if the newer forms start on 1 March, an admission on
    // 1 March gets them and one on 28 February does not.
    if (admitted >= S().FormsImplementationDate) {
        v.Caption("Form 2 and 3");
        // The choice by package outranks the setting tested after it, which is looked at only when
        // this one is off.
        if (app::profile::ChoosesPart23ByPackage()) {
            // ReportType matters only for an admission with a package: type 1 selects the newborn
            // file and any other type the usual one. Without a package the older file is taken
            // whatever the type.
            if (HasPackage(v.IdNum))
                file = v.ReportType == 1 ? "Part3And4NewBorn.rpt" : "Part2And3.rpt";
            else
                file = "Part2And3_OLD.rpt";
        } else if (app::profile::PrintsPart34OnNewerForms()) {
            // Replaces the caption set a few lines above, since this setting prints sections 3 and
            // 4 on the newer forms too.
            v.Caption("Form 3 and 4");
            file = "Part3And4.rpt";
        } else {
            file = "Part2And3.rpt";
        }
    } else {
        v.Caption("Form 3 and 4");
        file = "Part3And4.rpt";
    }
    // The file must be open before the next call, which works on the viewer's Report. That call
    // also sets the header texts, so they are not set here.
    v.OpenReportFile(file);
    // The first five arguments are all texts, so the compiler would not notice two of them
    // swapped. The order is admission date, confinement, admission time, discharge time, account
    // number. The final true asks for the detailed set of parameters.
    v.setReportParameter(admissionDate, confinement, admissionDateTime, dischargeDateTime, accountNumber,
                         true);
}

// ---- 61: sections of the claim form after the distribution of the insurer's amount ----

void Report61_DistributedClaimFormParts(frmView& v) {
    // Uses the same inclusive date limit as Report2_ClaimFormParts, and the result is kept because
    // it decides both the file and the signatory below.
    const bool newForms = ToDate(app::GetAdmissionDate(v.IdNum)) >= S().FormsImplementationDate;
    std::string file;
    if (!newForms) {
        v.Caption("Form 3 and 4");
        file = "Part3And4New.rpt";
    } else {
        v.Caption("Form 2 and 3");
        // The older file needs both conditions: the setting is on and the admission has no
        // package. HasPackage comes second so that its query runs only when the setting makes the
        // answer matter.
        file = app::profile::ChoosesPart23ByPackage() && !HasPackage(v.IdNum) ? "Part2And3_OLD.rpt"
                                                                              : "Part2And3.rpt";
    }
    v.OpenReportFile(file);
    v.SetHeaderTexts();
    // Holds the signatory once it has been read. The name and the capacity are two parameters, but
    // the database is asked once at most, and not at all if the report has neither.
    std::optional<SignatoryRecord> signatory;
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        auto give = [&](const std::string& value) { p.SetCurrentValue(rt::Value(value)); };
        if (name == "@STRIDNUM" || name == "IDNUM") give(v.IdNum);
        if (name == "@STRUSERID") give(v.UserID);
        if (name == "PATIENTNAME") give(v.PatientName);
        if (name == "TOTALDEDUCTION") give(v.TotalDeduction);
        if (name == "TOTALPF") give(v.TotalPF);
        // The signatory is filled only for newer forms under the setting that chooses by package.
        // Otherwise these two parameters get no value from this function.
        if (newForms && app::profile::ChoosesPart23ByPackage() &&
            (name == "SIGNATORY" || name == "CAPACITY")) {
            if (!signatory) signatory = CurrentSignatory();
            give(name == "SIGNATORY" ? signatory->SignatoryName : signatory->OfficialCapacity);
        }
    });
}

// ---- 44: tentative sections 3 and 4 (the amounts of the computation window, not the stored ones) ----

void Report44_TentativeClaimFormParts(frmView& v) {
    std::string confinement, accountNumber, admissionDateTime, dischargeDateTime;
    // Kept in a variable because it governs two steps: fetching the extra details here and filling
    // their parameters at the end.
    const bool details = app::profile::PrintsTentativePart34Details();
    if (details) {
        auto rs = app::Connection().Open("Medicare..MedicRep_AddInfo_Part34 " + db::Quote(rt::Trim(v.IdNum)));
        if (!rs.IsEOF()) {
            confinement = TextOf(rs.Fields("Confinement"));
            accountNumber = TextOf(rs.Fields("AccountNumber"));
            admissionDateTime = DateTimeText(rs.Fields("AdmDate"));
            dischargeDateTime = DateTimeText(rs.Fields("DCRDate"));
        }
    }
    v.Caption("Form 3 and 4");
    // The file is the same for every admission date, so this report, unlike entries 2 and 61,
    // never reads or converts that date.
    v.OpenReportFile("PartialPart3And4.rpt");
    v.SetHeaderTexts();
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        auto give = [&](const std::string& value) { p.SetCurrentValue(rt::Value(value)); };
        if (name == "@STRIDNUM" || name == "IDNUM") give(v.IdNum);
        if (name == "@STRUSERID") give(v.UserID);
        if (name == "PATIENTNAME") give(v.PatientName);
        if (name == "TOTALDEDUCTION") give(v.TotalDeduction);
        if (name == "TOTALPF") give(v.TotalPF);
        // Leaves the callback for this one parameter only; the remaining parameters are still
        // visited. Everything below this line depends on the setting.
        if (!details) return;
        if (name == "HOSPNUMBER") give(v.HospNum);
        if (name == "ROOMID") give(v.RoomID);
        if (name == "ACCOUNTNUM") give(accountNumber);
        if (name == "CONFINEMENT") give(confinement);
        if (name == "ADMDATE") give(admissionDateTime);
        if (name == "DCRDATE") give(dischargeDateTime);
    });
}

// ---- 3: transmittal letter ----

void Report3_TransmittalLetter(frmView& v) {
    v.Caption("TRANSMITTAL REPORT");
    // The refiled layout needs both the setting and a letter marked as refiled. With either one
    // missing the ordinary layout is used.
    const bool refiledVariant = app::profile::PrintsRefiledTransmittal() && v.Refiled;
    std::string file;
    // Two choices combine here: all member types or one, then the layout. Direct outranks refiled,
    // so a direct letter takes the long paper file even when it is refiled. With all member types,
    // not direct and refiled, the result is Transmittal3Refiled_ALL.rpt.
    if (v.PrintAllMedtype)
        file = v.Direct ? "Transmittal3LongPaper_ALL.rpt"
                        : (refiledVariant ? "Transmittal3Refiled_ALL.rpt" : "Transmittal3_ALL.rpt");
    else
        file = v.Direct ? "Transmittal3LongPaper.rpt"
                        : (refiledVariant ? "Transmittal3Refiled.rpt" : "Transmittal3.rpt");
    v.OpenReportFile(file);
    v.SetHeaderTexts();
    // Gives the report the date of signing as its own date, in place of the day it is printed. An
    // unreadable DateSigned stops the letter here, after the file has been opened.
    v.Report->SetReportDate(ToDate(v.DateSigned));

    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        auto give = [&](const rt::Value& value) { p.SetCurrentValue(value); };
        if (name == "ADDRESS1") give(rt::Value(v.Address1));
        if (name == "ADDRESS2") give(rt::Value(v.Address2));
        // The two parameters are alternatives chosen by the setting. The else belongs to the
        // setting and not to the name, so with the setting on MEDICTYPE is given nothing.
        if (!app::profile::PrintsTransmittalCaseType()) {
            if (name == "MEDICTYPE") give(rt::Value(v.MedicType));
        } else if (name == "CASETYPENAME") {
            // Patient type "1" with the case type name "Surgery" gives "FEE FOR SERVICE SURGERY";
            // any other patient type gives "CASE RATE SURGERY". The conversion to std::string is
            // needed because two plain literals cannot be joined with a plus sign.
            give(rt::Value(std::string(v.PatientType == "1" ? "FEE FOR SERVICE" : "CASE RATE") + " " +
                           rt::UCase(v.CaseTypeName)));
        }
        if (app::profile::PrintsTransmittalCaseType()) {
            if (name == "ISHEMO") give(rt::Value(v.isHemo));
            if (name == "ISVOLUNTARY") give(rt::Value(v.isVoluntary));
        }
        if (app::profile::PrintsTransmittalPatientType()) {
            // The tracking number depends on two settings, this one and the patient type setting
            // around it. Turning on only the tracking setting hands nothing over.
            if (app::profile::PrintsTransmittalTrackingNumber() && name == "TRACKINGNUMBER")
                give(rt::Value(v.TrackingNumber));
            if (name == "PATIENTTYPE") give(rt::Value(v.PatientType));
        }
        if (name == "TITLE") give(rt::Value(v.Title));
        if (name == "SIGNATORY") give(rt::Value(v.Signatory));
        if (name == "@TRANSDATE") give(rt::Value(v.TransDate));
        if (name == "USERID") give(rt::Value(v.UserID));
        // This line must stay above the test for PrintAllMedtype further down. Both set the same
        // parameter, and for a letter covering all member types the later value has to be the one
        // that remains.
        if (name == "@STRUSERID") give(rt::Value(v.UserID));
        if (name == "OFFICIALCAPACITY") give(rt::Value(v.OffCap));
        if (name == "DATESIGNED") give(rt::Value(v.DateSigned));
        if (name == "OPTCAPTION") give(rt::Value(v.CaptionName));
        // The count travels in StartCount, the viewer field that the logbook, entry 69, uses for
        // its starting case.
        if (name == "PATIENTCOUNT") give(rt::Value(v.StartCount));
        // The letter for every member type also hands the transmittal date over this parameter; its
        // definitions read the user from USERID.
        if (v.PrintAllMedtype && name == "@STRUSERID") give(rt::Value(v.TransDate));
        // This shared setting is separate from the profile setting that chose the refiled file, so
        // the layout and this parameter can be switched independently.
        if (S().isAllowTransmittalRefiled && name == "REFILED") give(rt::Value(v.Refiled));
        if (app::profile::PrintsUserName() && name == "USERNAME") give(rt::Value(User().EmployeeName()));
        // Every letter carries the number its claims were given (none for a tentative letter).
        if (name == "TRANSMITTALNUM") give(rt::Value(v.TransmittalNum));
    });
}

// ---- 5: payment status and account reports ----

void Report5_PaymentStatus(frmView& v) {
    // Captions for types 1 to 7, stored from index 0: type 5 takes captions[4], "Aging Report".
    // The order must follow the type numbers.
    static const char* const captions[] = {"Underpaid Report", "Overpaid Report", "Fullypaid Report",
                                           "UnPaid Report",    "Aging Report",    "Denied Claims",
                                           "Refunded Claims"};
    const int type = v.ReportType;
    // The range test keeps the index inside the table. Types 9, 10 and 13 set their captions in
    // their own cases below.
    if (type >= 1 && type <= 7) v.Caption(captions[type - 1]);
    // Takes any callable, so it accepts the functions written in each case as well as period
    // itself. It looks up v.Report when it is called, so the file must be opened first.
    auto fill = [&](auto&& each) { frmView::FillParameters(*v.Report, each); };
    auto text = [](const std::string& s) { return rt::Value(s); };
    // "@STARTDATE" and "@ENDDATE" of every report of this number.
    auto period = [&](const std::string& name, report::ParameterFieldDefinition& p) {
        // Shared by the cases below, which call it for every parameter and then add their own
        // names. The viewer's dates go over as texts, without conversion.
        if (name == "@STARTDATE") p.SetCurrentValue(text(v.StartDate));
        if (name == "@ENDDATE") p.SetCurrentValue(text(v.EndDate));
    };

    // These types share one file, which tells them apart by the REPORTTYPE parameter: type 2 hands
    // over "2". The period goes under names without "@", so period is not used here.
    if (type <= 4) {
        v.DatabaseName = "Medicare";
        v.OpenReportFile("Under.rpt");
        v.SetHeaderTexts();
        fill([&](const std::string& name, report::ParameterFieldDefinition& p) {
            if (name == "STARTDATE") p.SetCurrentValue(text(v.StartDate));
            if (name == "ENDDATE") p.SetCurrentValue(text(v.EndDate));
            if (name == "PREPAREDBY") p.SetCurrentValue(text(rt::Trim(User().EmployeeName())));
            if (name == "AGENCY") p.SetCurrentValue(text(v.Agency));
            // The code and the name come from the signed-in user and not from the viewer's UserID,
            // so the opener need not have filled that field.
            if (name == "STRUSERID") p.SetCurrentValue(text(User().EmployeeCode()));
            if (name == "REPORTTYPE") p.SetCurrentValue(text(std::to_string(type)));
        });
        return;
    }
    switch (type) {
    case 5:
        v.OpenReportFile("AgingReportByRange.rpt");
        v.SetHeaderTexts();
        fill([&](const std::string& name, report::ParameterFieldDefinition& p) {
            period(name, p);
            if (name == "@STRMEMBERTYPE") p.SetCurrentValue(text(v.MedicType));
        });
        break;
    case 6:
    case 8: {
        std::string file = "PaymentDenied.rpt";
        // Type 6 keeps the file named above. Only type 8 consults the shared setting, and both
        // then fill the same parameters.
        if (type == 8) {
            // The setting is a text that may hold a truth value in several spellings, so it is
            // trimmed and put in upper case first: " true " matches "TRUE". The "-1" is accepted
            // because Visual Basic's True has that numeric value.
            const std::string& rth = rt::UCase(rt::Trim(S().PrintRTHLetter));
            file = (rth == "TRUE" || rth == "1" || rth == "-1") ? "rptRTH.rpt" : "PaymentDeniedAll.rpt";
        }
        v.OpenReportFile(file);
        v.SetHeaderTexts();
        fill([&](const std::string& name, report::ParameterFieldDefinition& p) {
            period(name, p);
            if (name == "AGENCY") p.SetCurrentValue(text(v.Agency));
            if (name == "@MEDTYPE") p.SetCurrentValue(text(v.MedicType));
            if (name == "HOSPITALNAME") p.SetCurrentValue(text(S().HospitalName));
            if (name == "HOSPITALADDRESS") p.SetCurrentValue(text(S().HospitalAddress));
        });
        break;
    }
    case 7:
        v.OpenReportFile("PaymentRefund.rpt");
        v.SetHeaderTexts();
        fill([&](const std::string& name, report::ParameterFieldDefinition& p) {
            period(name, p);
            if (name == "AGENCY") p.SetCurrentValue(text(v.Agency));
            if (name == "@MEDTYPE") p.SetCurrentValue(text(v.MedicType));
        });
        break;
    case 9:
        v.Caption("Medicare Receivable");
        v.OpenReportFile("Dailymedicarereceivable.rpt");
        v.SetHeaderTexts();
        // The report needs nothing beyond the period, so the shared function is passed directly as
        // the callback.
        fill(period);
        break;
    case 10:
        v.Caption("General Ledger");
        v.OpenReportFile("General_Ledger.rpt");
        fill([&](const std::string& name, report::ParameterFieldDefinition& p) {
            period(name, p);
            if (name == "@MEMBERTYPE") p.SetCurrentValue(text(v.MedicType));
            // The agency is "@AGENCY" in this report but "AGENCY" in types 1 to 4 and 6 to 8. The
            // names are compared exactly, so they cannot be interchanged.
            if (name == "@AGENCY") p.SetCurrentValue(text(v.Agency));
        });
        break;
    case 11:
        // Category is a text: exactly "1" selects the list per doctor and anything else the
        // general one. Both files are then offered the same parameters.
        v.OpenReportFile(v.Category == "1" ? "DoctorsReceivable_PerDoctor.rpt" : "DoctorsReceivable.rpt");
        v.SetHeaderTexts();
        fill([&](const std::string& name, report::ParameterFieldDefinition& p) {
            period(name, p);
            if (name == "@MEMBERTYPE") p.SetCurrentValue(text(v.MedicType));
            // The opener puts its chosen patient type into PatientName.
            if (name == "@PATIENTTYPE") p.SetCurrentValue(text(v.PatientName));
            if (name == "@DOCTORID") p.SetCurrentValue(text(v.DoctorID));
        });
        v.CRViewer1.Option(ui::ReportViewer::DisplayGroupTree, false);
        break;
    case 12:
        // This is the file that entry 13 opens through its row. The two places hand over the same
        // four parameters and should be changed together.
        v.OpenReportFile("PaymentSummary.rpt");
        fill([&](const std::string& name, report::ParameterFieldDefinition& p) {
            period(name, p);
            if (name == "@MEMBERTYPE") p.SetCurrentValue(text(v.MedicType));
            if (name == "MEMBERTITLE") p.SetCurrentValue(text(v.Agency));
        });
        break;
    case 13:
        v.Caption("Monthly Summary Report Philhealth");
        v.OpenReportFile("MedicareReportMonthlySummary.rpt");
        v.SetHeaderTexts();
        fill([&](const std::string& name, report::ParameterFieldDefinition& p) {
            period(name, p);
            if (name == "@MEMBERTYPE") p.SetCurrentValue(text(v.MedicType));
        });
        break;
    default:
        break; // no report of this type: the frame says so
    }
}

// All six entries are functions and not fixed rows, because each of them chooses a file, fills a
// sub-report or computes values while the viewer is opening.
void RegisterStatementEntries() {
    frmView::RegisterEntry(1, Report1_StatementOfCharges);
    frmView::RegisterEntry(2, Report2_ClaimFormParts);
    frmView::RegisterEntry(3, Report3_TransmittalLetter);
    frmView::RegisterEntry(5, Report5_PaymentStatus);
    frmView::RegisterEntry(44, Report44_TentativeClaimFormParts);
    frmView::RegisterEntry(61, Report61_DistributedClaimFormParts);
}

// ---- the claim-form parts' parameters ----

void frmView::setReportParameter(const std::string& admissionDate, const std::string& confinement,
                                 const std::string& admissionDateTime, const std::string& dischargeDateTime,
                                 const std::string& accountNumber, bool detailedMode) {
    ui::SetMousePointer(ui::vbHourglass);
    // Done here on behalf of Report2_ClaimFormParts, which opens the file and leaves the header to
    // this method.
    SetHeaderTexts();
    // The newer forms' blocks compare the admission date; read once, failing as every field would.
    std::optional<rt::DateTime> admitted;
    // The date is converted only when it can be needed: in detailed mode and for a report that has
    // parameters. In the other cases an unreadable date causes no failure.
    if (detailedMode && Report->ParameterFields().Count() > 0) admitted = ToDate(admissionDate);
    // With no date read this is false, and the test of admitted must come first so that an empty
    // optional is never dereferenced.
    const bool newForms = admitted && *admitted >= S().FormsImplementationDate;
    // Filled at the first signatory parameter and reused for the second, so the query runs once at
    // most.
    std::optional<SignatoryRecord> signatory;

    FillParameters(*Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        auto give = [&](const rt::Value& value) { p.SetCurrentValue(value); };
        // The short mode hands over only the claim's identifier and the positions of the doctors.
        // The return ends the work for this parameter, so none of the detailed names below is
        // filled in this mode.
        if (!detailedMode) {
            if (name == "@IDNUM") give(rt::Value(IdNum));
            if (name == "@PHYSICIANPOSITION") give(rt::Value(DocCount));
            if (name == "@SURGEONPOSITION") give(rt::Value(SurCount));
            if (name == "@ANESTHESIOLOGISTPOSITION") give(rt::Value(Anecount));
            if (name == "@SURGEON2POSITION") give(rt::Value(Sur2Count));
            return;
        }
        if (name == "@STRIDNUM" || name == "IDNUM") give(rt::Value(IdNum));
        if (name == "@STRUSERID") give(rt::Value(UserID));
        if (name == "PATIENTNAME") give(rt::Value(PatientName));
        if (name == "TOTALDEDUCTION") give(rt::Value(TotalDeduction));
        if (name == "TOTALPF") give(rt::Value(TotalPF));
        if (app::profile::PrintsAccountDetails()) {
            if (name == "HOSPNUMBER") give(rt::Value(HospNum));
            if (name == "ROOMID") give(rt::Value(RoomID));
            if (name == "ACCOUNTNUM") give(rt::Value(accountNumber));
            if (name == "CONFINEMENT") give(rt::Value(confinement));
        }
        // Has a setting of its own, apart from the account details above. Entry 44, by contrast,
        // fills both groups under a single setting.
        if (app::profile::PrintsAdmissionTimes()) {
            if (name == "ADMDATE") give(rt::Value(admissionDateTime));
            if (name == "DCRDATE") give(rt::Value(dischargeDateTime));
        }
        if (app::profile::PrintsUserName() && name == "USERNAME") give(rt::Value(User().EmployeeName()));
        // CONFINEMENT can also be filled by the account details block. Both hand over the same
        // text, so having the two settings on together changes nothing.
        if (app::profile::PrintsConfinementAlone() && name == "CONFINEMENT") give(rt::Value(confinement));
        if (app::profile::PrintsBenefitAmounts()) {
            if (name == "BENEFITDRUG") give(rt::Value(BenefitDrug));
            if (name == "BENEFITOTHERS") give(rt::Value(BenefitOthers));
        }
        // Three conditions must hold: a newer form, the shared setting and one of the two names.
        // Entry 61 fills the same names under the package setting instead.
        if (newForms && S().IsAllowPart23Signatory && (name == "SIGNATORY" || name == "CAPACITY")) {
            if (!signatory) signatory = CurrentSignatory();
            give(rt::Value(name == "SIGNATORY" ? signatory->SignatoryName : signatory->OfficialCapacity));
        }
        if (newForms && app::profile::KeepsCashMedsApart()) {
            // The lookups for this claim sit behind the name tests, so each is made only when the
            // report has that parameter.
            if (name == "ISCASHMEDS") give(rt::Value(app::IsCashMeds(IdNum)));
            if (name == "TOTALCASHMEDS") give(rt::Value(GetActualOutside(IdNum)));
        }
    });
}

} // namespace print
