#include "transmittal/frmXML.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "app/HospitalProfile.h"
#include "app/ListTable.h"
#include "app/Shared.h"
#include "claims/TransmittalCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "transmittal/CaseTypeGroup.h"
#include "transmittal/EClaimsDocument.h"
#include "transmittal/frmEClaimsProblems.h"

namespace transmittal {

namespace {

constexpr const char* kTitle = "Transmittal Report";

// A transmittal number names a file: it must not lead out of the folder.
bool SafeInFileName(const std::string& s) {
    return !s.empty() && s.find_first_of("\\/:*?\"<>|") == std::string::npos && s.find("..") == std::string::npos;
}

// The hospital's accreditation number as Hospital Information keeps it: the head of every file's number.
std::string HospitalAccreditation(db::Connection& c) {
    db::Recordset rs = c.Open("select AccreditationNum from Medicare..tbMedHospital");
    return rs.IsEOF() || rs.Fields("AccreditationNum").IsNull() ? std::string()
                                                                 : rt::Trim(rs.Fields("AccreditationNum").Text());
}

std::string DocumentURL(db::Connection& c) {
    db::Recordset rs = c.Open("select DocumentURL from Medicare..tbMedEClaims");
    return rs.IsEOF() || rs.Fields("DocumentURL").IsNull() ? std::string() : rt::Trim(rs.Fields("DocumentURL").Text());
}

// The transmittals of a day, ordinary and refiled; where fee-for-service and case-rate claims are numbered
// by separate counters, each number of a day names two transmittals, told apart by the package.
std::string TransmittalsOfTheDay(bool refiled, const rt::DateTime& day, const std::string& memberType) {
    // memberType: the box's position + 1, a member type or (see below) a case-type group.
    const std::string number = refiled ? "a.RefiledNum" : "a.TransmittalNum";
    const std::string date = refiled ? "a.RefiledDate" : "a.TransDate";
    const std::string mark = refiled ? "'R'" : "''";
    const std::string series = app::profile::NumbersTransmittalsByPackage()
                                   ? mark + " + case when " + claims::FeeForServicePackageCondition("b.PackageID", true) +
                                         " then 'F' else 'C' end"
                                   : mark;
    // Like with like: where the transmittal window's box lists case types, its code is a case-type group.
    const std::string typeCondition = app::profile::ListsTransmittalsByCaseType()
                                          ? CaseTypeGroupCondition(memberType, "a", "b")
                                          : "a.MemberType = " + db::Quote(memberType);
    return "Select distinct " + series + " Series, isnull(" + number + ",'') TransNum from Medicare..tbMedPatient a " +
           "left outer join medicare..tbmedactual b on a.idnum = b.idnum "
           " left join MEDICARE..tbmedpackage C on B.packageID = C.PackageID where " +
           date + " >= " + db::QuoteDate(day) + " and " + date + " < " + db::QuoteDate(day.AddDays(1)) +
           " and " + typeCondition + " and not isnull(" + number + ",'') = ''";
}

} // namespace

frmXML::frmXML() : ui::Form("frmXML") {
    Caption("XML");
    Width(7920);
    Height(5400);
    StartUpPosition(2);
    // The transmittal list on the left, the wider patient list on the right, the two buttons below them.
    // The patient list holds its two columns whole beside its scroll bar: no name runs past its edge.
    fraBatch.Caption("Transmittal Number");
    fraBatch.Move(120, 120, 2400, 4200);
    grdBatch.Move(120, 300, 2160, 3780);
    Frame1.Caption("Patient List");
    Frame1.Move(2640, 120, 5040, 4200);
    grdPatient.Move(120, 300, 4800, 3780);
    cmdGenerateXML.Caption("GENERATE XML");
    cmdGenerateXML.Move(120, 4440, 1800, 435);
    Command1.Caption("CLOSE");
    Command1.Move(5880, 4440, 1800, 435);
    // Both lists start at their first column: no fixed column.
    grdBatch.FixedCols(0);
    grdPatient.FixedCols(0);
    grdBatch.Click = [this] { grdBatch_Click(); };
    cmdGenerateXML.Click = [this] { cmdGenerateXML_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmXML::Form_Load() {
    const auto date = rt::DateTime::ParseText(TransDate);
    TransmittalNum.clear();
    Series.clear();
    if (date) {
        const rt::DateTime day = rt::DateTime::FromParts(date->Year(), date->Month(), date->Day());
        // The whole day: from its midnight to the next one, so a stored time with fractions still counts.
        const std::string memberType = rt::PlainNumber(MedicType + 1);
        db::Recordset rs = app::Connection().Open(TransmittalsOfTheDay(false, day, memberType) + " union " +
                                                  TransmittalsOfTheDay(true, day, memberType) + " order by 1, 2");
        if (!rs.IsEOF()) {
            grdBatch.DataSource(app::ListTable(rs));
            grdBatch.Cols(2);
            grdBatch.FormatString("< |<Transmittal #");
            grdBatch.ColWidth(0, 500);
            grdBatch.ColWidth(1, 1400);
            grdBatch.Row(1);
            Series = grdBatch.TextMatrix(1, 0);
            TransmittalNum = grdBatch.TextMatrix(1, 1);
        }
    }
    if (TransmittalNum.empty()) {
        grdBatch.Clear();
        grdBatch.Rows(2);
    }
    LoadPatientList();
}

void frmXML::grdBatch_Click() {
    if (grdBatch.Row() < 1) return;
    Series = grdBatch.TextMatrix(grdBatch.Row(), 0);
    TransmittalNum = grdBatch.TextMatrix(grdBatch.Row(), 1);
    LoadPatientList();
}

EClaimsTransmittal frmXML::Chosen() const {
    EClaimsTransmittal t;
    t.number = TransmittalNum;
    if (const auto date = rt::DateTime::ParseText(TransDate)) t.day = rt::UsDate(*date);
    const bool refiled = !Series.empty() && Series.front() == 'R';
    t.series = (refiled ? "R" : "T") + Series.substr(refiled ? 1 : 0);
    return t;
}

void frmXML::LoadPatientList() {
    const EClaimsTransmittal t = Chosen();
    const bool refiled = t.series.front() == 'R';
    const std::string number = refiled ? "A.RefiledNum" : "A.TransmittalNum";
    const std::string date = refiled ? "A.RefiledDate" : "A.TransDate";
    std::string where = " where " + number + " = " + db::Quote(TransmittalNum);
    if (const auto day = rt::DateTime::ParseText(t.day))
        where += " and " + date + " >= " + db::QuoteDate(*day) + " and " + date + " < " + db::QuoteDate(day->AddDays(1));
    if (t.series.size() > 1)
        where += " and " + claims::FeeForServicePackageCondition("X.PackageID", t.series[1] == 'F');
    db::Recordset rs = app::Connection().Open(
        "select A.IdNum, B.LastName + ', ' + B.FirstName + ' ' + LEFT(B.MiddleName,1) "
        " from Medicare..tbMedPatient A left join Patient_Data..tbmaster B ON A.HospNum = B.HospNum "
        " left join Medicare..tbMedActual X ON X.IDNum = A.IDNum" +
        where);
    if (rs.IsEOF()) {
        grdPatient.Clear();
        grdPatient.Rows(2);
        return;
    }
    grdPatient.DataSource(app::ListTable(rs));
    grdPatient.Cols(2);
    grdPatient.FormatString("<Admission # |<Patient");
    grdPatient.ColWidth(0, 1000);
    grdPatient.ColWidth(1, 3500);
}

std::string frmXML::GetXMLNumber() {
    // The accreditation code, the transmittal's day as yyMMdd, the series mark and the number: a transmittal
    // and a refiled one of the same number and day get files of their own.
    std::string result;
    const auto day = rt::DateTime::ParseText(TransDate);
    if (day && !TransmittalNum.empty()) {
        const std::string accre = HospitalAccreditation(app::Connection());
        if (!accre.empty() && grdPatient.Rows() > 1 && !grdPatient.TextMatrix(1, 0).empty())
            result = accre + rt::Right(rt::PlainNumber(rt::Year(*day)), 2) + rt::Right("0" + rt::PlainNumber(rt::Month(*day)), 2) +
                     rt::Right("0" + rt::PlainNumber(rt::Day(*day)), 2) + Series + TransmittalNum;
    }
    XMLNum = result;
    return result;
}

std::string frmXML::NoTransmittalText(const std::string& transDate) {
    return "There is no transmittal of " + rt::Trim(transDate) +
           " for this member type. Generate the transmittal first (\"Generate Transmittal Report\"), or close "
           "this window and choose the transmittal's day and member type in the transmittal window.";
}

std::string frmXML::FileName(const std::string& xmlNum) {
    return (std::filesystem::path(print::frmView::ProgramFolder()) / ("XML" + xmlNum + ".xml")).string();
}

bool frmXML::GenerateXMLFile() {
    if (rt::Trim(TransmittalNum).empty()) {
        // The list is empty: the day and member type chosen in the transmittal window have no transmittal.
        ui::MsgBox(NoTransmittalText(TransDate), ui::vbExclamation, kTitle);
        return false;
    }
    try {
        const std::string accreditation = HospitalAccreditation(app::Connection());
        if (accreditation.empty()) {
            ui::MsgBox("The hospital's accreditation number is not set: open \"Hospital Info\" (\"Hospital "
                       "Information\" in the main window's \"Options\", for a user given that right, as the "
                       "supervisor), type the hospital's \"Accreditation #\" and "
                       "Save, then generate the file again.",
                       ui::vbExclamation, kTitle);
            return false;
        }
        if (!SafeInFileName(accreditation)) {
            ui::MsgBox("The hospital's accreditation number " + accreditation +
                           " cannot name a file: open \"Hospital Info\" (\"Hospital Information\" in the main "
                           "window's \"Options\", for a user given that right, as the supervisor), correct the hospital's \"Accreditation #\" and Save, then generate "
                           "the file again.",
                       ui::vbExclamation, kTitle);
            return false;
        }
        const std::string number = GetXMLNumber();
        if (number.empty()) {
            ui::MsgBox("No claims found for transmittal " + TransmittalNum + ".", ui::vbExclamation, kTitle);
            return false;
        }
        if (!SafeInFileName(number)) {
            ui::MsgBox("The transmittal number " + TransmittalNum + " cannot name a file.", ui::vbExclamation, kTitle);
            return false;
        }
        db::Connection& c = app::Connection();
        ui::SetMousePointer(ui::vbHourglass);
        auto& desk = ui::desktop();
        EClaimsDocument doc = BuildClaimsXML(c, Chosen(), DocumentURL(c), [&desk](int done, int all) {
            // A big transmittal: say how far it is and let the window repaint.
            if (done % 25 == 0 || done == all) {
                desk.StatusText(1, "Writing the eClaims file: claim " + std::to_string(done) + " of " +
                                       std::to_string(all));
                ui::DoEvents();
            }
        });
        ui::SetMousePointer(ui::vbDefault);
        desk.StatusText(1, "");
        // The file carries the claims the clerk sees listed, no fewer and no more.
        std::vector<std::pair<std::string, std::string>> listed;
        for (int r = 1; r < grdPatient.Rows(); ++r)
            listed.emplace_back(grdPatient.TextMatrix(r, 0), grdPatient.TextMatrix(r, 1));
        for (EClaimsProblem& p : EClaimsListMismatch(doc, listed))
            doc.problems.push_back(std::move(p));
        if (!doc.Clean()) {
            // Every problem of every claim at once; nothing is written until none is left.
            frmEClaimsProblems& list = ui::Forms::Get<frmEClaimsProblems>();
            list.Show(TransmittalNum, doc.problems);
            desk.ShowModal(list);
            return false;
        }
        const std::string file = FileName(number);
        doc.xml->Save(file);
        // The clerk sends this file to the insurer: say where it went.
        ui::MsgBox("Record Saved !!!     \n" + std::filesystem::absolute(file).lexically_normal().string(),
                   ui::vbInformation | ui::vbOKOnly, kTitle);
        return true;
    } catch (const std::exception& e) {
        ui::SetMousePointer(ui::vbDefault);
        ui::desktop().StatusText(1, "");
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, kTitle);
        return false;
    }
}

void OpenXMLWindow(std::int16_t medicType, const std::string& transDate) {
    frmXML& w = ui::Forms::Get<frmXML>();
    w.MedicType = medicType;
    w.TransDate = transDate;
    ui::desktop().ShowModal(w);
}

} // namespace transmittal
