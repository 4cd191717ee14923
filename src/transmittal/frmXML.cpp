#include "transmittal/frmXML.h"

#include <filesystem>

#include "app/ListTable.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "transmittal/EClaimsDocument.h"

namespace transmittal {

namespace {

constexpr const char* kTitle = "Transmittal Report";

// A transmittal number names a file: it must not lead out of the folder.
bool SafeInFileName(const std::string& s) {
    return !s.empty() && s.find_first_of("\\/:*?\"<>|") == std::string::npos && s.find("..") == std::string::npos;
}

std::string DocumentURL(db::Connection& c) {
    db::Recordset rs = c.Open("select DocumentURL from Medicare..tbMedEClaims");
    return rs.IsEOF() || rs.Fields("DocumentURL").IsNull() ? std::string() : rt::Trim(rs.Fields("DocumentURL").Text());
}

} // namespace

frmXML::frmXML() : ui::Form("frmXML") {
    Caption("XML");
    Width(7200);
    Height(5400);
    StartUpPosition(2);
    fraBatch.Caption("Transmittal Number");
    Frame1.Caption("Patient List");
    cmdGenerateXML.Caption("GENERATE XML");
    Command1.Caption("CLOSE");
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
    if (date) {
        const rt::DateTime day = rt::DateTime::FromParts(date->Year(), date->Month(), date->Day());
        // The whole day: from its midnight to the next one, so a stored time with fractions still counts.
        db::Recordset rs = app::Connection().Open(
            "Select distinct '', isnull(a.TransmittalNum,'') TransNum from Medicare..tbMedPatient a "
            "left outer join medicare..tbmedactual b on a.idnum = b.idnum "
            " left join MEDICARE..tbmedpackage C on B.packageID = C.PackageID where a.TransDate >= " +
            db::QuoteDate(day) + " and a.TransDate < " + db::QuoteDate(day.AddDays(1)) +
            " and a.MemberType = " + db::Quote(rt::PlainNumber(MedicType + 1)) +
            " and not isnull(a.TransmittalNum,'') = ''");
        if (!rs.IsEOF()) {
            grdBatch.DataSource(app::ListTable(rs));
            grdBatch.Cols(2);
            grdBatch.FormatString("< |<Transmittal #");
            grdBatch.ColWidth(0, 500);
            grdBatch.ColWidth(1, 1400);
            grdBatch.Row(1);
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
    TransmittalNum = grdBatch.TextMatrix(grdBatch.Row(), 1);
    LoadPatientList();
}

void frmXML::LoadPatientList() {
    db::Recordset rs = app::Connection().Open(
        "select A.IdNum, B.LastName + ', ' + B.FirstName + ' ' + LEFT(B.MiddleName,1) "
        " from Medicare..tbMedPatient A left join Patient_Data..tbmaster B ON A.HospNum = B.HospNum "
        " where A.TransmittalNum = " +
        db::Quote(TransmittalNum));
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
    std::string result;
    db::Recordset rs = app::Connection().Open(
        "SELECT (select AccreCode from Medicare..tbMedEClaims) + right(convert(varchar(4), year(TransDate)), 2) + "
        "right('0' + convert(varchar(2), month(TransDate)), 2) + right('0' + convert(varchar(2), day(TransDate)), 2) + "
        "TransmittalNum AS LoadXMLNum FROM Medicare..tbMedPatient WHERE TransmittalNum = " +
        db::Quote(TransmittalNum));
    if (!rs.IsEOF() && !rs.Fields("LoadXMLNum").IsNull()) result = rs.Fields("LoadXMLNum").Text();
    XMLNum = result;
    return result;
}

std::string frmXML::FileName(const std::string& xmlNum) {
    return (std::filesystem::path(print::frmView::ProgramFolder()) / ("XML" + xmlNum + ".xml")).string();
}

bool frmXML::GenerateXMLFile() {
    if (rt::Trim(TransmittalNum).empty()) {
        ui::MsgBox("No transmittal is chosen.", ui::vbExclamation, kTitle);
        return false;
    }
    try {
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
        EClaimsDocument doc = BuildClaimsXML(c, TransmittalNum, number, DocumentURL(c), [&desk](int done, int all) {
            // A big transmittal: say how far it is and let the window repaint.
            if (done % 25 == 0 || done == all) {
                desk.StatusText(1, "Writing the eClaims file: claim " + std::to_string(done) + " of " +
                                       std::to_string(all));
                ui::DoEvents();
            }
        });
        const std::string file = FileName(number);
        doc.xml->Save(file);
        ui::SetMousePointer(ui::vbDefault);
        desk.StatusText(1, "");
        ui::MsgBox("Record Saved !!!     ", ui::vbInformation | ui::vbOKOnly, kTitle);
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
