#pragma once
// The main report viewer. An opener sets WhatReport and the properties its report reads, then shows the
// window modally; loading opens the report of that number from the Reports folder, fills its parameters,
// points its tables at the claims database, and previews or prints it. The window object lives for the
// whole run, so every property keeps the value its last opener gave it.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/report/Report.h"
#include "platform/runtime/Value.h"
#include "platform/ui/ReportViewer.h"
#include "platform/ui/Ui.h"

namespace print {

class frmView : public ui::Form {
public:
    frmView();
    ~frmView() override;

    // The caption the window is drawn with; the entry that opens a report gives it its own.
    static constexpr const char* kDesignCaption = "Form1";

    // The viewer control fills the whole window.
    ui::ReportViewer CRViewer1{*this, "CRViewer1"};
    ui::CommandButton cmdMore{*this, "cmdMore"};
    ui::CommandButton cmdPrint{*this, "cmdPrint"};
    // Closes the viewer; Esc does the same.
    ui::CommandButton cmdClose{*this, "cmdClose"};
    // The panel of further actions, shown and hidden by More.
    ui::PictureBox pctMore{*this, "pctMore"};
    ui::Image imgPrint{pctMore, "imgPrint"};
    ui::Label Label1{pctMore, "Label1"};
    ui::Image imgExcel{pctMore, "imgExcel"};
    ui::Label Label2{pctMore, "Label2"};
    ui::Image imgRTF{pctMore, "imgRTF"};
    ui::Label Label3{pctMore, "Label3"};
    ui::CommonDialog dlgOpen{*this, "dlgOpen"};

    // Public variables: set by some openers and some catalogue entries.
    std::string strtype;
    std::string strMedicareType;
    std::string strPatientType;

    // Fills the open report's parameters for the claim-form parts: the detailed set (detailedMode true)
    // or the doctors' positions (false). The admission date is read only in detailed mode.
    void setReportParameter(const std::string& admissionDate, const std::string& confinement,
                            const std::string& admissionDateTime, const std::string& dischargeDateTime,
                            const std::string& accountNumber, bool detailedMode);

    // Public properties: plain stored values.
    int16_t WhatReport = 0;
    std::string ReportDate;
    std::string StartDate;
    std::string EndDate;
    std::string IdNum;
    std::string UserID;
    std::string Address1;
    std::string Address2;
    std::string MedicType;
    std::string CaseTypeName;
    std::string Title;
    std::string UserName;
    std::string Signatory;
    std::string OffCap;
    std::string DateSigned;
    std::string TransDate;
    std::string Agency;
    int16_t ReportType = 0;
    std::string StartCount;
    std::string PatientName;
    std::string TotalDeduction;
    std::string TotalPF;
    int16_t YearNumber = 0;
    std::string ReportOption; // an Integer given, kept as its decimal text
    std::string Month;
    std::string PrepareBy;
    std::string CheckedBy;
    std::string CompanyID;
    std::string Company;
    bool Direct = false;
    bool isHemo = false;
    bool isVoluntary = false;
    std::string ORNumber;
    int16_t PreviousMonth = 0;
    std::string CaptionName; // any value given, kept as text
    bool PrintAllMedtype = false;
    std::string PatientType;
    std::string TrackingNumber;
    bool Refiled = false; // any value given, kept as a Boolean
    std::string DoctorID;
    std::string HospNum;
    std::string DocCount;
    std::string SurCount;
    std::string Anecount;
    std::string Sur2Count;
    std::string RoomID;
    std::string Category;
    std::string PageCount;
    std::string RevenueID;
    std::string TransmittalNum;
    double BenefitDrug = 0;
    double BenefitOthers = 0;
    bool PaymentRegisterByDate = false;
    std::string SignatoryID;

    // Releases every report object of the window.
    void Set_Nothing();

    // Shows the report of the values given now. A viewer still open from an earlier opener that did not
    // wait for it holds that opener's report, and showing it again would only bring that report to the
    // front: it is closed first, so that loading opens the report of these values.
    void Show(int style = ui::vbModeless);

    // Starts an opener's hand-over. A viewer still open from an earlier opener (one that showed it
    // without waiting) holds that opener's report, and showing it again would only bring that report to
    // the front: it is closed first, so the next Show loads the report of the values given now. Every
    // property then goes back to its starting value, so nothing an earlier opener gave reaches the page.
    void NewHandOver();

    // The summary logbook (26) counts on from a starting case number and the previous month's count,
    // which each opening must give: this call sets them with the period and the number, and the entry
    // refuses an opening that did not go through it (so no opening runs on an earlier one's values).
    // The purging window's deleted-records report gives "1" and 0.
    void PrepareSummaryLogBook(const std::string& startDate, const std::string& endDate,
                               const std::string& startCount, int16_t previousMonth);
    // True once after PrepareSummaryLogBook: the entry takes the preparation for its one opening.
    bool TakeSummaryLogBookPreparation();

    // The second catalogue routine: entries 71 to 76, 87, 88, 90 and 91 (frmView_MoreReports.cpp).
    void LoadMoreReports();

    // ---- The load's state: reached by the catalogue entries (and by tests) ----
    // The report engine's application, created on the first opening of a load.
    std::unique_ptr<report::Application> crxApplication;
    // The main report and up to seven sub-reports opened by name in it (owned by Report).
    std::unique_ptr<report::Report> Report;
    report::Report* SubReport = nullptr;
    report::Report* subReport2 = nullptr;
    report::Report* subReport3 = nullptr;
    report::Report* subReport4 = nullptr;
    report::Report* subReport5 = nullptr;
    report::Report* subReport6 = nullptr;
    report::Report* subReport7 = nullptr;
    // The database part of every table location of this load ("Medicare" unless the entry changes it).
    std::string DatabaseName;

    // Opens Reports/<file> beside the program into Report, creating crxApplication when needed.
    void OpenReportFile(const std::string& file);
    // The report's two header texts: the hospital's name and address.
    void SetHeaderTexts();
    // Opens a sub-report of Report by name into the next free slot (SubReport, then subReport2, ...).
    report::Report& OpenSubReport(const std::string& name);
    // Gives each parameter of r whose trimmed upper-case name the fill names the value(s) it returns.
    using ParameterFill = std::function<void(const std::string& name, report::ParameterFieldDefinition& p)>;
    static void FillParameters(report::Report& r, const ParameterFill& fill);
    // Gives a parameter of r, matched by trimmed upper-case name, a text value (two-argument form).
    // Every match receives it; nothing happens when none matches.
    static void SetParameter(report::Report& r, const std::string& upperName, const rt::Value& value);

    // A catalogue entry: runs the steps of one report number before the common tail.
    using Entry = std::function<void(frmView&)>;
    // Registers the entry of a report number (the catalogue files do it in RegisterCatalogue, see
    // frmViewCatalogue.h); a later registration replaces an earlier one.
    static void RegisterEntry(int whatReport, Entry entry);
    static bool HasEntry(int whatReport);

    // The folder beside the program that holds Reports/ and receives the automatic exports; tests point
    // it elsewhere. Defaults to the program's folder.
    static void SetProgramFolder(std::string folder);
    static std::string ProgramFolder();
    // Today's date for the automatic export's file name; tests fix it.
    static void SetToday(std::function<rt::DateTime()> today);

    // The failure message of a load that could not open its report.
    static constexpr const char* OpenFailureText =
        "Unable to open the report! Please contact EDP personell for assistance.";
    // Why the last load failed ("" when it did not).
    std::string LastFailure;
    // Why the last export failed ("" when it was written).
    std::string LastExportFailure;
    // Exports the shown report to a file and says where it went, or that it failed and why; the report
    // stays shown either way. True when the file was written.
    bool ExportTo(const std::string& file, report::ExportFormat format);
    // How many times a report of this window went out, printed or exported, during the run: an opener
    // that must know whether its report left the preview compares it before and after.
    int OutputCount() const { return CRViewer1.PrintCount() + exportCount_; }

protected:
    // A further viewer over this one's code: its own window name and its own numbers (the number of a
    // report means another report in each viewer). The main catalogue's extras (the second routine, the
    // print audit, the automatic export) belong to the main viewer only.
    frmView(const char* formName, const std::map<int, Entry>& catalogue);

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

    // ---- what a further viewer does its own way ----
    // The message of a load that could not open its report.
    virtual std::string FailureText(const std::exception& e) const;
    // Whether this load offers the automatic export of the shown report.
    virtual bool OffersAutomaticExport() const;
    // Whether printing from the viewer's own button writes the claim documents' audit rows.
    virtual bool AuditsPrints() const { return true; }
    // Puts every public property back to its starting value (a further viewer adds its own).
    virtual void ClearHandOver();
    // Runs the entry of a number this window knows, or nothing for one it does not.
    virtual void RunEntry(int whatReport);

private:
    void LoadReport();
    void CommonTail();
    void RelocateTables(report::Report& r, const std::string& user, const std::string& password);
    void ExportReportToExcel(bool& ask, const std::string& caption);
    void ExportManually(bool excel);
    void cmdMore_Click();
    void cmdPrint_Click();
    void imgPrint_Click();
    void imgExcel_Click();
    void imgRTF_Click();
    void CRViewer1_PrintButtonClicked(bool& UseDefault);

    int exportCount_ = 0;
    bool summaryLogBookPrepared_ = false;
    // The numbers of a further viewer; nullptr for the main viewer's catalogue.
    const std::map<int, Entry>* ownCatalogue_ = nullptr;
};

// Rewrites a table location for another database: everything before the first "." is replaced
// ("Billing.dbo.tbBillDailyBill" with "Medicare" gives "Medicare.dbo.tbBillDailyBill"). A location
// without a "." throws report::Error.
std::string RelocatedTable(const std::string& location, const std::string& database);

} // namespace print
