#include "print/frmView.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/AuditLog.h"
#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/CurrentUser.h"
#include "print/SignedInUser.h"
#include "print/frmViewCatalogue.h"

namespace print {

namespace {

std::string& programFolderOverride() {
    static std::string folder;
    return folder;
}

std::function<rt::DateTime()>& today() {
    static std::function<rt::DateTime()> f;
    return f;
}

std::map<int, frmView::Entry>& entries() {
    static std::map<int, frmView::Entry> table;
    return table;
}

// The entries of the second catalogue routine.
bool IsMoreReport(int n) {
    return (n >= 71 && n <= 76) || n == 87 || n == 88 || n == 90 || n == 91;
}

// Rows of the viewer's print-button audit: report number, variant, remark.
struct AuditRow {
    int whatReport, reportType;
    const char* remark;
};
constexpr AuditRow kPrintAudit[] = {
    {58, 1, "Print SOA Complete Version 1"},
    {58, 2, "PHIC Summary Version 1"},
    {58, 4, "Print SOA Complete Version 2"},
    {58, 5, "PHIC Summary Version 2"},
    {64, 6, "Print Claim Form III - Rev 2013 PartI"},
    {64, 7, "Print Claim Form III - Rev 2013 PartII"},
    {87, 2, "Print Claim Signature Form - Complete"},
    {87, 5, "Print Claim Signature Form - Complete PrePrinted"},
    {90, 1, "Print Claim Form 4 Page 1"},
    {90, 2, "Print Claim Form 4 Page 2"},
    {90, 3, "Print Claim Form 4 Course in the Ward"},
    {90, 4, "Print Claim Form 4 Drugs and Medicines"},
};

} // namespace

std::string RelocatedTable(const std::string& location, const std::string& database) {
    auto dot = location.find('.');
    if (dot == std::string::npos)
        throw report::Error("The table location \"" + location + "\" names no database.");
    return database + location.substr(dot);
}

frmView::frmView() : frmView("frmView", entries()) {
    ownCatalogue_ = nullptr;
}

frmView::frmView(const char* formName, const std::map<int, Entry>& catalogue)
    : ui::Form(formName), ownCatalogue_(&catalogue) {
    Caption(kDesignCaption);
    Move(0, 0, 12000, 9000);
    CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight());
    // A preview opens inside the screen and leaves it by its Close button or Esc, not only by a print.
    StartUpPosition(2);
    cmdMore.Caption("&More");
    cmdMore.Move(8205, 60, 1095, 345);
    cmdPrint.Caption("&Print");
    cmdPrint.Move(9360, 60, 1095, 345);
    cmdClose.Caption("&Close");
    cmdClose.Move(10515, 60, 1095, 345);
    cmdClose.Cancel(true);
    pctMore.Move(7560, 450, 4050, 1815);
    pctMore.Visible(false);
    imgPrint.Move(120, 120, 480, 480);
    imgPrint.Picture(ui::LoadPicture("print"));
    Label1.Caption("Print report without closing the report window");
    Label1.Move(720, 180, 3240, 375);
    imgExcel.Move(120, 690, 480, 480);
    imgExcel.Picture(ui::LoadPicture("excel"));
    Label2.Caption("Export Report to Microsoft Excel Document");
    Label2.Move(720, 750, 3240, 375);
    imgRTF.Move(120, 1260, 480, 480);
    imgRTF.Picture(ui::LoadPicture("rtf"));
    Label3.Caption("Export Report to Rich Text Format");
    Label3.Move(720, 1320, 3240, 375);

    cmdMore.Click = [this] { cmdMore_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdClose.Click = [this] { Unload(); };
    imgPrint.Click = [this] { imgPrint_Click(); };
    imgExcel.Click = [this] { imgExcel_Click(); };
    imgRTF.Click = [this] { imgRTF_Click(); };
    // The words beside each picture do what the picture does: a clerk clicks the text.
    Label1.Click = [this] { imgPrint_Click(); };
    Label2.Click = [this] { imgExcel_Click(); };
    Label3.Click = [this] { imgRTF_Click(); };
    CRViewer1.PrintButtonClicked = [this](bool& useDefault) { CRViewer1_PrintButtonClicked(useDefault); };
}

frmView::~frmView() = default;

// ---- the catalogue's registry ----

void frmView::RegisterEntry(int whatReport, Entry entry) {
    entries()[whatReport] = std::move(entry);
}

bool frmView::HasEntry(int whatReport) {
    RegisterCatalogue();
    auto it = entries().find(whatReport);
    return it != entries().end() && it->second;
}

void frmView::SetProgramFolder(std::string folder) {
    programFolderOverride() = std::move(folder);
}

std::string frmView::ProgramFolder() {
    if (!programFolderOverride().empty()) return programFolderOverride();
    return suite::CurrentUser::ProgramFolder();
}

void frmView::SetToday(std::function<rt::DateTime()> f) {
    today() = std::move(f);
}

// ---- steps the entries use ----

void frmView::OpenReportFile(const std::string& file) {
    if (!crxApplication) crxApplication = std::make_unique<report::Application>(&app::Connection());
    // A new report: the sub-reports of the previous one go with it.
    CRViewer1.ReportSource(nullptr);
    SubReport = subReport2 = subReport3 = subReport4 = subReport5 = subReport6 = subReport7 = nullptr;
    Report = crxApplication->OpenReport(std::filesystem::path(ProgramFolder()) / "Reports" / file);
}

void frmView::SetHeaderTexts() {
    if (!Report) throw report::Error("No report is open.");
    Report->SetReportTitle(app::Shared().HospitalName);
    Report->SetReportComments(app::Shared().HospitalAddress);
}

report::Report& frmView::OpenSubReport(const std::string& name) {
    if (!Report) throw report::Error("No report is open.");
    report::Report& sub = Report->OpenSubreport(name);
    for (report::Report** slot :
         {&SubReport, &subReport2, &subReport3, &subReport4, &subReport5, &subReport6, &subReport7}) {
        if (*slot == &sub) return sub;
        if (!*slot) {
            *slot = &sub;
            return sub;
        }
    }
    throw report::Error("A report opens at most seven sub-reports.");
}

void frmView::FillParameters(report::Report& r, const ParameterFill& fill) {
    for (auto& p : r.ParameterFields())
        fill(rt::UCase(rt::Trim(p.ParameterFieldName())), p);
}

void frmView::SetParameter(report::Report& r, const std::string& upperName, const rt::Value& value) {
    for (auto& p : r.ParameterFields())
        if (rt::UCase(rt::Trim(p.ParameterFieldName())) == upperName) p.SetCurrentValue(value);
}

// ---- loading ----

void frmView::Form_Load() {
    Caption(kDesignCaption);
    try {
        LoadReport();
    } catch (const std::exception& e) {
        // Nothing to preview: say so, give the pointer back and close without showing the window.
        LastFailure = e.what();
        ui::SetMousePointer(ui::vbDefault);
        ui::MsgBox(FailureText(e), ui::vbInformation);
        Set_Nothing();
        Unload();
    }
}

void frmView::LoadReport() {
    LastFailure.clear();
    ui::SetMousePointer(ui::vbHourglass);
    DatabaseName = "Medicare";
    // A fresh viewer each load: an entry that hid the group tree hid it for its own report only.
    CRViewer1.Option(ui::ReportViewer::DisplayGroupTree, true);
    RegisterCatalogue();
    RunEntry(WhatReport);
    CommonTail();
}

void frmView::RunEntry(int n) {
    if (ownCatalogue_) {
        auto it = ownCatalogue_->find(n);
        if (it != ownCatalogue_->end() && it->second) it->second(*this);
    } else if (IsMoreReport(n)) {
        LoadMoreReports();
    } else {
        auto it = entries().find(n);
        if (it != entries().end() && it->second) it->second(*this);
    }
}

std::string frmView::FailureText(const std::exception&) const {
    return OpenFailureText;
}

bool frmView::OffersAutomaticExport() const {
    return app::profile::ExportsToExcel(WhatReport, ReportType, PaymentRegisterByDate);
}

void frmView::RelocateTables(report::Report& r, const std::string& user, const std::string& password) {
    auto& cu = User();
    for (auto& table : r.Database().Tables()) {
        table.SetLocation(RelocatedTable(table.Location(), DatabaseName));
        table.SetLogOnInfo(cu.ServerName(), DatabaseName, user, password);
    }
}

void frmView::CommonTail() {
    // Some numbers and variants open no report: there is nothing to show.
    if (!Report)
        throw report::Error("There is no report number " + std::to_string(WhatReport) +
                            (ReportType ? " of type " + std::to_string(ReportType) : "") + ".");
    auto& cu = User();
    RelocateTables(*Report, "sa", cu.ServerPassword());
    for (report::Report* sub :
         {SubReport, subReport2, subReport3, subReport4, subReport5, subReport6, subReport7})
        if (sub) RelocateTables(*sub, cu.UserID(), cu.ServerPassword());

    CRViewer1.ReportSource(Report.get());
    CRViewer1.Option(ui::ReportViewer::EnableExportButton, true);
    CRViewer1.Option(ui::ReportViewer::DisplayToolbar, true);

    // The pages are laid out now, so that a report that cannot run fails here and not in the preview.
    Report->Render();

    // A spreadsheet that could not be written is said, and the report is shown all the same.
    bool ask = OffersAutomaticExport();
    if (ask) ExportReportToExcel(ask, Caption());

    // An entry that gives the window no caption of its own leaves the design's "Form1", which tells the
    // clerk nothing: the window is titled as the report titles itself.
    if (Caption() == kDesignCaption && !Report->Render().heading.empty()) Caption(Report->Render().heading);

    CRViewer1.ViewReport();
    if (Direct) (void)CRViewer1.PrintReport();
    ui::SetMousePointer(ui::vbDefault);
}

// ---- exports ----

void frmView::ExportReportToExcel(bool& ask, const std::string& caption) {
    if (!ask) return;
    if (ui::MsgBox("Do you wish to export the report?", ui::vbYesNo | ui::vbQuestion,
                   "Export Report to Disk") == ui::vbYes) {
        rt::DateTime now = today() ? today()() : rt::DateTime::Now();
        std::string file =
            (std::filesystem::path(ProgramFolder()) / (caption + rt::Format(now, "MMddyyyy") + ".xls"))
                .string();
        ExportTo(file, report::ExportFormat::Excel);
    }
    ask = false;
}

bool frmView::ExportTo(const std::string& file, report::ExportFormat format) {
    try {
        auto& options = Report->ExportOptions();
        options.DiskFileName = file;
        options.DestinationType = static_cast<int>(report::ExportDestination::Disk);
        options.FormatType = static_cast<int>(format);
        Report->Export(false);
    } catch (const std::exception& e) {
        LastExportFailure = e.what();
        ui::SetMousePointer(ui::vbDefault);
        ui::MsgBox("The report could not be exported to " + file + ": " + e.what(), ui::vbExclamation,
                   "Export Report to Disk");
        return false;
    }
    LastExportFailure.clear();
    ++exportCount_;
    ui::MsgBox("Report was successfully exported to " + Report->ExportedFileName(), ui::vbInformation,
               "Information");
    return true;
}

void frmView::ExportManually(bool excel) {
    if (!Report) return;
    dlgOpen.Filter(excel ? "Microsoft Excel (*.xlsx)|*.xlsx" : "Rich Text Format (*.rtf)|*.rtf");
    dlgOpen.DefaultExt(excel ? "xlsx" : "rtf");
    dlgOpen.FileName("");
    // Cancelling the dialog exports nothing and says nothing.
    if (!dlgOpen.ShowSave() || rt::Trim(dlgOpen.FileName()).empty()) return;
    // A name typed without an extension gets the format's own.
    std::string file = dlgOpen.FileName();
    if (std::filesystem::path(file).extension().empty()) file += excel ? ".xlsx" : ".rtf";
    // The report stays shown either way; the message says where it went or why it did not.
    (void)ExportTo(file, excel ? report::ExportFormat::Excel : report::ExportFormat::RichText);
}

void frmView::imgExcel_Click() {
    ExportManually(true);
}

void frmView::imgRTF_Click() {
    ExportManually(false);
}

// ---- buttons ----

void frmView::cmdMore_Click() {
    pctMore.Visible(!pctMore.Visible());
}

void frmView::cmdPrint_Click() {
    // A cancelled print leaves the report shown.
    if (CRViewer1.PrintReport()) Unload();
}

void frmView::imgPrint_Click() {
    (void)CRViewer1.PrintReport();
}

void frmView::CRViewer1_PrintButtonClicked(bool& UseDefault) {
    if (!AuditsPrints()) return;
    for (const auto& row : kPrintAudit) {
        if (row.whatReport != WhatReport || row.reportType != ReportType) continue;
        // A claim document is logged only once it has printed (a print the person cancels is none), and
        // is not printed when its row cannot be written: the row is tried first and taken back. The print
        // itself runs outside any transaction, since its dialogs would hold every other workstation's save.
        UseDefault = false;
        const std::string idNum = rt::Trim(app::Shared().CurrentIDNum);
        std::string user;
        try {
            user = User().EmployeeCode();
            db::Transaction trial(app::Connection());
            app::InsertLog(user, row.remark, idNum);
        } catch (const std::exception& e) {
            LastFailure = e.what();
            ui::MsgBox("The print could not be recorded, so the report was not printed.", ui::vbExclamation);
            return;
        }
        if (!CRViewer1.PrintReport()) return;
        try {
            app::InsertLog(user, row.remark, idNum);
        } catch (const std::exception& e) {
            LastFailure = e.what();
            ui::MsgBox("The report was printed, but its print could not be recorded.", ui::vbExclamation);
        }
        return;
    }
}

// ---- the summary logbook's opening ----

void frmView::PrepareSummaryLogBook(const std::string& startDate, const std::string& endDate,
                                    const std::string& startCount, int16_t previousMonth) {
    WhatReport = 26;
    StartDate = startDate;
    EndDate = endDate;
    StartCount = startCount;
    PreviousMonth = previousMonth;
    summaryLogBookPrepared_ = true;
}

bool frmView::TakeSummaryLogBookPreparation() {
    const bool prepared = summaryLogBookPrepared_;
    summaryLogBookPrepared_ = false;
    return prepared;
}

// ---- window ----

void frmView::Form_Resize() {
    CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight());
    // The buttons and their panel keep to the right end of the viewer's toolbar, where the window drew
    // them at its first size.
    const int right = std::max(ScaleWidth(), 12000);
    cmdMore.Left(right - 3795);
    cmdPrint.Left(right - 2640);
    cmdClose.Left(right - 1485);
    pctMore.Left(right - 4440);
}

void frmView::Form_Unload(int&) {
    Set_Nothing();
}

void frmView::Show(int style) {
    if (IsLoaded()) Unload();
    ui::Form::Show(style);
}

void frmView::NewHandOver() {
    if (IsLoaded()) Unload();
    ClearHandOver();
    // A summary logbook prepared for an opening that never came is not this opener's.
    summaryLogBookPrepared_ = false;
}

void frmView::ClearHandOver() {
    strtype.clear();
    strMedicareType.clear();
    strPatientType.clear();
    WhatReport = 0;
    for (std::string* text :
         {&ReportDate, &StartDate,  &EndDate,   &IdNum,      &UserID,         &Address1,   &Address2,
          &MedicType,  &CaseTypeName, &Title,   &UserName,   &Signatory,      &OffCap,     &DateSigned,
          &TransDate,  &Agency,     &StartCount, &PatientName, &TotalDeduction, &TotalPF,   &ReportOption,
          &Month,      &PrepareBy,  &CheckedBy, &CompanyID,  &Company,        &ORNumber,   &CaptionName,
          &PatientType, &TrackingNumber, &DoctorID, &HospNum, &DocCount,      &SurCount,   &Anecount,
          &Sur2Count,  &RoomID,     &Category,  &PageCount,  &RevenueID,      &TransmittalNum, &SignatoryID})
        text->clear();
    ReportType = 0;
    YearNumber = 0;
    PreviousMonth = 0;
    Direct = isHemo = isVoluntary = PrintAllMedtype = Refiled = PaymentRegisterByDate = false;
    BenefitDrug = BenefitOthers = 0;
}

void frmView::Set_Nothing() {
    CRViewer1.ReportSource(nullptr);
    SubReport = subReport2 = subReport3 = subReport4 = subReport5 = subReport6 = subReport7 = nullptr;
    Report.reset();
    crxApplication.reset();
}

} // namespace print
