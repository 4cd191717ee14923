/*
 * Lets a clerk list, add, change and delete the age and hours terms kept for one case rate in
 * tbmed_CaseRateTerms. Loading the form reads the list and leaves the entry fields closed; cmdGo
 * opens them for a new term, and a double-click on a row fills them with an existing one. Both
 * routes end in cmdAdd_Click, which checks the fields, inserts or updates according to the
 * button's caption, and returns the form to its browse state. Deleting works from the selected
 * grid row instead, after a user validation and a confirmation.
 */
#include "rates/frmCaserateTerms.h"

#include <string>

#include "app/AuditLog.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/CurrentUser.h"

namespace rates {

namespace {

// The position in this array is the stored Terms number less one, for writing and for reading
// back. Reordering the words would change the meaning of rows already saved.
constexpr const char* kTermWords[4] = {"Above", "Below", "Only", "All"};

// 1 "Above", 2 "Below", 3 "Only", 4 "All"; 0 for any other text.
int TermNumber(const std::string& word) {
    for (int i = 0; i < 4; ++i)
        if (word == kTermWords[i]) return i + 1;
    return 0;
}

// A whole number shown in a box as the terms apply it: 0 is an age (a newborn's) or a number of hours like
// any other, shown so that the term can be saved again as it stands.
std::string WholeText(const rt::Value& v) {
    // A NULL leaves the box empty rather than showing 0, which would read as a real age or number
    // of hours.
    if (v.IsNull()) return "";
    return rt::PlainNumber(rt::Val(v.Text()));
}

// Digits only: the age and the hours go into whole-number columns.
bool IsWholeNumber(const std::string& text) {
    if (text.empty()) return false;
    // A sign, a decimal point or an inner blank fails as well: "24" passes, "-1" and "1.5" do not.
    // Callers trim first.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

frmCaserateTerms::frmCaserateTerms() : ui::Form("frmCaserateTerms") {
    DesignLayout();
    cmdGo.Click = [this] { cmdGo_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdCancel.Click = [this] { Unload(); };
    cmbOption.Click = [this] { cmbOption_Click(); };
    flxCaseRateTerms.DblClick = [this] { flxCaseRateTerms_DblClick(); };
}

void frmCaserateTerms::DesignLayout() {
    Caption("Philhealth Case Rate Terms and Conditions");
    Width(8400);
    Height(6900);
    StartUpPosition(2);

    lblCCode.Caption("CODE");
    lblCCode.Move(240, 120, 2400, 285);
    lblCCode.FontBold(true);
    lblCType.Caption("CType:");
    lblCType.Move(2760, 120, 1800, 285);
    lblTermNum.Move(7200, 120, 600, 285);

    FraTerms.Caption("Terms and Conditions");
    FraTerms.Move(120, 480, 8040, 1260);
    fraAge.Caption("Age");
    fraAge.Move(120, 270, 3600, 840);
    // The drop-down list style takes no typed text, so the word comes from the entries that
    // FillTermOptions adds.
    cmbOption.Style(ui::vbComboDropdownList);
    cmbOption.Move(120, 330, 1800, 315);
    txtAge.Move(2040, 330, 1400, 315);
    fraHours.Caption("Hours");
    fraHours.Move(3840, 270, 2040, 840);
    txtHours.Move(120, 330, 1800, 315);
    fraStatus.Caption("Status");
    fraStatus.Move(6000, 270, 1920, 840);
    chkAllowTerms.Caption("Active");
    chkAllowTerms.Move(240, 360, 1500, 255);

    frmCrateTermsList.Caption("List of Terms/Conditions");
    frmCrateTermsList.Move(120, 1860, 8040, 3900);
    flxCaseRateTerms.Move(120, 270, 7800, 3510);
    flxCaseRateTerms.SelectionMode(1);

    cmdGo.Caption("Add");
    cmdGo.Move(3360, 5880, 1140, 420);
    // This first caption, with its ampersand, matches neither mode that cmdAdd_Click tests for.
    // The button stays disabled until cmdGo or an accepted double-click sets "Add" or "Save".
    cmdAdd.Caption("&Add");
    cmdAdd.Move(4560, 5880, 1140, 420);
    cmdDelete.Caption("Delete");
    cmdDelete.Move(5760, 5880, 1140, 420);
    cmdCancel.Caption("&Cancel");
    cmdCancel.Move(6960, 5880, 1140, 420);
    cmdCancel.Cancel(true);
}

// The code and type must be set before the form loads, because the list is queried with them at
// once.
void frmCaserateTerms::Form_Load() {
    Opening();
}

// The browse state: the list reloaded, the entry frames closed.
void frmCaserateTerms::Opening() {
    FraTerms.Enabled(false);
    lblTermNum.Visible(false);
    LoadCaseRateTerms(ccode_, caseType_);
    FormatGrid();
    FillTermOptions();
    fraStatus.Enabled(false);
    cmdAdd.Enabled(false);
    if (cmdAdd.Caption() != "Save") cmdGo.Enabled(true);
}

void frmCaserateTerms::FormatGrid() {
    // The empty first heading is the fixed column 0, which puts the term number in column 1, where
    // the double-click and the delete read it. The loop centres columns 1 to 4 and leaves Status
    // as it is.
    flxCaseRateTerms.FormatString("|No. |Age   |Terms      |Hours     |Status          ");
    for (int c = 1; c <= 4; ++c)
        flxCaseRateTerms.ColAlignment(c, ui::flexAlignCenter);
}

void frmCaserateTerms::LoadCaseRateTerms(const std::string& code, const std::string& type) {
    auto rs = app::Connection().Open("Medicare..Medic_LoadCaseRateTerms " + db::Quote(code) + ", " +
                                     db::Quote(type));
    if (rs.IsEOF()) {
        flxCaseRateTerms.Clear();
        // One blank row stays under the headings. It has no term number, so a double-click or a
        // delete on it finds nothing to work on.
        flxCaseRateTerms.Rows(2);
        txtAge.Text("");
        txtHours.Text("");
        cmbOption.Text("");
        chkAllowTerms.Value(ui::vbUnchecked);
        lblCCode.Caption(rt::Trim(code));
        lblCType.Caption(rt::Trim(type));
        return;
    }
    // Columns keep the order in which the procedure returns them, so that order decides what the
    // grid holds in column 1.
    ui::Table t;
    for (const auto& c : rs.Columns())
        t.columns.push_back(c.Name);
    t.rows = rs.SharedRows();
    flxCaseRateTerms.FixedCols(1);
    flxCaseRateTerms.DataSource(t);
    // This caption is also data: cmdAdd_Click and cmdDelete_Click take the case-rate code from it,
    // so it must hold the bare code. The type label is only shown and can carry a prefix.
    lblCCode.Caption(rt::Trim(ccode_));
    lblCType.Caption(": " + rt::Trim(caseType_));
}

// Appends without clearing, so the combo must be empty whenever this runs.
void frmCaserateTerms::FillTermOptions() {
    for (int i = 0; i < 4; ++i) {
        cmbOption.AddItem(kTermWords[i]);
        cmbOption.ItemData(cmbOption.NewIndex(), i + 1);
    }
}

void frmCaserateTerms::cmdGo_Click() {
    FraTerms.Enabled(true);
    fraStatus.Enabled(true);
    cmdAdd.Enabled(true);
    ClearTermEntry();
}

// Resets the mode along with the fields: the caption set here makes the next cmdAdd click an
// insert, and an edit in progress is dropped. The chosen word in the combo is left alone.
void frmCaserateTerms::ClearTermEntry() {
    txtAge.Text("");
    txtHours.Text("");
    chkAllowTerms.Value(ui::vbUnchecked);
    cmdAdd.Caption("Add");
}

void frmCaserateTerms::EnableTermEntry() {
    fraAge.Enabled(true);
    fraHours.Enabled(true);
    fraStatus.Enabled(true);
    cmdAdd.Enabled(true);
    FraTerms.Enabled(true);
    // The age box needs enabling by itself, since choosing "All" disables it separately from its
    // frame.
    txtAge.Enabled(true);
    txtHours.Enabled(true);
    cmbOption.Enabled(true);
}

// "All" applies to every age, so it takes no age.
void frmCaserateTerms::cmbOption_Click() {
    if (cmbOption.Text() == "All") {
        txtAge.Enabled(false);
        // Clearing matters as much as disabling, because cmdAdd_Click reads the box either way.
        // Going from "Above" 60 to "All" would otherwise store 60 with the term.
        txtAge.Text("");
    } else {
        txtAge.Enabled(true);
        txtHours.SetFocus();
    }
}

void frmCaserateTerms::flxCaseRateTerms_DblClick() {
    int row = flxCaseRateTerms.Row();
    // Row 0 holds the headings, and a grid with fewer than two columns has no term number to read.
    if (row < 1 || row >= flxCaseRateTerms.Rows() || flxCaseRateTerms.Cols() < 2) return;
    std::string termNum = rt::Trim(flxCaseRateTerms.TextMatrix(row, 1));
    if (termNum.empty()) return;
    if (ui::MsgBox("Do you want to update this Term/Condition?", ui::vbYesNo, "Message") == ui::vbYes) {
        LoadCaseRateTermInfo(ccode_, caseType_, static_cast<int>(rt::Val(termNum)));
        cmdAdd.Caption("Save");
        EnableTermEntry();
    } else {
        // Answering No also leaves update mode, so a later cmdAdd click inserts instead of
        // updating the term loaded before.
        cmdAdd.Caption("Add");
    }
}

void frmCaserateTerms::LoadCaseRateTermInfo(const std::string& code, const std::string& type, int termNum) {
    auto rs = app::Connection().Open("Medicare..Medic_LoadCaseRateTermInfo " + db::Quote(code) + ", " +
                                     db::Quote(type) + ", " + db::Quote(rt::PlainNumber(termNum)));
    if (rs.IsEOF()) {
        txtAge.Text("");
        txtHours.Text("");
        cmbOption.Text("");
        chkAllowTerms.Value(ui::vbUnchecked);
        return;
    }
    // A NULL term becomes 0, which is outside 1 to 4 and so selects no word below.
    long terms = rs.Fields("Terms").IsNull() ? 0 : rs.Fields("Terms").ToLong();
    // "All" takes no age; every other term applies the age stored, 0 included.
    txtAge.Text(terms == 4 ? std::string() : WholeText(rs.Fields("Age")));
    txtHours.Text(WholeText(rs.Fields("hours")));
    // The range test protects the array index: 2 picks "Below" at index 1, while 0 would read
    // before the array.
    if (terms >= 1 && terms <= 4) cmbOption.Text(kTermWords[terms - 1]);
    chkAllowTerms.Value(!rs.Fields("StatusTerms").IsNull() && rs.Fields("StatusTerms").ToBool()
                            ? ui::vbChecked
                            : ui::vbUnchecked);
    // Save finds its row by this number, not by the grid's current row, so selecting another row
    // during an edit does not redirect the update.
    lblTermNum.Caption(rs.Fields("No").Text());
}

int frmCaserateTerms::GetNextTermNum(const std::string& code) {
    // The cast makes the maximum numeric; compared as text, "9" would rank above "10". Terms 1, 2
    // and 5 give 6, and a code without terms starts at 1. Gaps are not filled, but deleting the
    // highest number frees it for the next term.
    auto rs = app::Connection().Open("select isnull(max(cast(TermNum as int)),'') TermNum from "
                                     "medicare..tbmed_CaseRateTerms where CRCode = " +
                                     db::Quote(code));
    double last = rs.IsEOF() || rs.Fields("TermNum").IsNull() ? 0 : rt::Val(rs.Fields("TermNum").Text());
    return static_cast<int>(last) + 1;
}

void frmCaserateTerms::cmdAdd_Click() {
    const std::string word = cmbOption.Text();
    // An empty combo gives 0 here, but the completeness check below returns before that 0 can be
    // written.
    const int term = TermNumber(word);
    const int status = chkAllowTerms.Value() == ui::vbChecked ? 1 : 0;
    const std::string age = rt::Trim(txtAge.Text()), hours = rt::Trim(txtHours.Text());

    // Hours are required in both cases, and only "All" may come without an age: "Above" with 24
    // hours and no age is refused.
    const bool complete =
        (!hours.empty() && !word.empty() && !age.empty()) || (!hours.empty() && word == "All" && age.empty());
    if (!complete) {
        ui::MsgBox("Please fill out necessary fields", ui::vbOKOnly);
        return;
    }
    // The age and hours land in whole-number columns that the server evaluates: text there would break
    // every later evaluation of the code's terms.
    if (!IsWholeNumber(hours) || (!age.empty() && !IsWholeNumber(age))) {
        ui::MsgBox("Age and hours must be whole numbers.", ui::vbOKOnly);
        return;
    }

    const std::string code = rt::Trim(lblCCode.Caption());
    const std::string user = app::EmployeeCode();
    const std::string termText = rt::PlainNumber(term), statusText = rt::PlainNumber(status);
    // The caption is compared exactly, so its wording here, in ClearTermEntry and in the
    // double-click handler must change together.
    if (cmdAdd.Caption() == "Add") {
        const std::string number = rt::PlainNumber(GetNextTermNum(ccode_));
        app::Connection().Execute(
            "Insert Into Medicare..tbmed_CaseRateTerms  (CRcode,Age,Terms,Hours, Status, "
            "TermNum) Values (" +
            db::Quote(code) + ", " + db::Quote(age) + ", " + db::Quote(termText) + ", " + db::Quote(hours) +
            ", " + db::Quote(statusText) + ", " + db::Quote(number) + ")");
        app::InsertLog(user,
                       "Added Code: " + code + ", Term: " + termText + ", Hours: " + hours + ", Age:" + age +
                           ", Status: " + statusText + ", TermNum: " + number,
                       "");
        ui::MsgBox("Successfully Added!", ui::vbOKOnly);
        LoadCaseRateTerms(ccode_, caseType_);
        ClearTermEntry();
    } else if (cmdAdd.Caption() == "Save") {
        const std::string number = rt::Trim(lblTermNum.Caption());
        // Code and term number together pick the row. The number itself is never rewritten, so a
        // term keeps its place in the numbering through edits.
        app::Connection().Execute("Update Medicare..tbmed_CaseRateTerms  set Age = " + db::Quote(age) +
                                  " ,Terms = " + db::Quote(termText) + " ,Hours = " + db::Quote(hours) +
                                  ", Status = " + db::Quote(statusText) + " WHERE CRCode = " +
                                  db::Quote(code) + " and TermNum = " + db::Quote(number));
        app::InsertLog(user,
                       "Updates Code: " + code + ", Term: " + termText + ", Hours: " + hours +
                           ", Age:" + age + ", Status: " + statusText + ", TermNum: " + number,
                       "");
        ui::MsgBox("Successfully Updated!", ui::vbOKOnly);
        LoadCaseRateTerms(ccode_, caseType_);
        ClearTermEntry();
    }
    // Opening fills the combo again by appending, so without this the four words would be listed
    // twice.
    cmbOption.Clear();
    Opening();
}

void frmCaserateTerms::cmdDelete_Click() {
    auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
    validation.Remarks = "Delete Term/Condition";
    validation.Show(ui::vbModal);
    // Without a successful validation nothing is read from the grid or deleted.
    if (!app::Shared().UserValidated) return;

    int row = flxCaseRateTerms.Row();
    std::string termNum;
    if (row >= 1 && row < flxCaseRateTerms.Rows() && flxCaseRateTerms.Cols() > 1)
        termNum = rt::Trim(flxCaseRateTerms.TextMatrix(row, 1));
    if (termNum.empty()) {
        ui::MsgBox("Please select the data to be deleted.", ui::vbInformation);
        return;
    }
    if (ui::MsgBox("Are you sure you want to delete this term or condition?", ui::vbCritical | ui::vbYesNo,
                   "WARNING") != ui::vbYes)
        return;
    const std::string code = rt::Trim(lblCCode.Caption());
    // The term number repeats from one case rate to the next, so the code must stay in the
    // condition or other case rates would lose their terms too.
    app::Connection().Execute("Delete From Medicare..tbMed_CaseRateTerms Where TermNum = " +
                              db::Quote(termNum) + " and CRCode = " + db::Quote(code));
    app::InsertLog(app::EmployeeCode(), "Delete Code: " + code + ", term: " + termNum, "");
    LoadCaseRateTerms(ccode_, caseType_);
    // If the deleted term was open for editing, this returns the form to add mode, so the next
    // cmdAdd click does not try to update a row that is gone.
    ClearTermEntry();
}

} // namespace rates
