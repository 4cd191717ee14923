/*
 * Lists the case rates of medicare..tbmedpackage_New and lets a clerk add or change one. A click
 * on a list row loads that rate into the fields and keeps its code in loadedCode_; New or Edit
 * then opens the fields, and Save passes them through ReadEntry into an Entry that SaveNew or
 * SaveEdit writes in one transaction. blnAddNewCase decides between the two paths: it makes
 * ReadEntry take the typed code instead of loadedCode_ and check it for a duplicate. An edit
 * depends on the stamp that LoadCaseRate took before reading the row, so the load must come before
 * the save. After a save or a cancel the fields and loadedCode_ are emptied, and a row must be
 * clicked again before the next edit.
 */
#include "rates/frmBuildCaseRate.h"

#include <cstdint>
#include <optional>
#include <string>

#include "app/ListTable.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/frmCaserateTerms.h"

namespace rates {

namespace {

constexpr const char* kTitle = "Information";

// Shows the message and nothing more: stopping is up to the caller, which has to return by itself
// afterwards.
void Refuse(const std::string& text, int icon = ui::vbCritical) {
    ui::MsgBox(text, icon, kTitle);
}

// A number of a stored case rate as the boxes show it; empty for a missing one.
std::string BoxNumber(const rt::Value& v) {
    // A missing amount stays blank instead of showing 0, so ReadEntry refuses to save the rate
    // until the clerk has filled it in.
    if (v.IsNull()) return "";
    if (v.IsNumber()) return rt::PlainNumber(v.ToDouble());
    return v.Text();
}

// A null column counts as not set: a rate with a null Status is shown as Inactive, and saving it
// then stores 0.
bool Flag(const rt::Value& v) {
    return !v.IsNull() && v.ToBool();
}

// The result goes into the SQL text without quotes, as a number, so it must stay one of these two
// digits.
std::string FlagText(const ui::CheckBox& box) {
    return box.Value() == ui::vbChecked ? "1" : "0";
}

// A case rate of the table, as a save names it to the clerk.
db::StampedRecord CaseRateRecord(const std::string& code) {
    // The load, the insert and the update all describe the record through this function, so that
    // the stamp read by one is looked for under the same kind of key by the others.
    return db::StampedRecord::Of("case rate", code, "case rate", "Case rate " + rt::Trim(code));
}

} // namespace

// The layout is done before any handler is attached, so nothing it sets can run code of this form.
frmBuildCaseRate::frmBuildCaseRate() : ui::Form("frmBuildCaseRate") {
    DesignLayout();
    flxPackage.Click = [this] { flxPackage_Click(); };
    cmdSearch.Click = [this] { cmdSearch_Click(); };
    txtSearch.KeyPress = [this](int& k) { txtSearch_KeyPress(k); };
    vkcmdNew.Click = [this] { vkcmdNew_Click(); };
    optICD.Click = [this] { optICD_Click(); };
    optRVS.Click = [this] { optRVS_Click(); };
    vkCommand1.Click = [this] { vkCommand1_Click(); };
    vkCommand2.Click = [this] { vkCommand2_Click(); };
    // Enter works like the Search button beside the box; setting the key to 0 swallows it.
    txtSearchICD.KeyPress = [this](int& k) {
        if (k == 13) {
            k = 0;
            vkCommand1_Click();
        }
    };
    txtSearchRVS.KeyPress = [this](int& k) {
        if (k == 13) {
            k = 0;
            vkCommand2_Click();
        }
    };
    cmdSearchOK.Click = [this] { cmdSearchOK_Click(); };
    cmdNewCaseRate.Click = [this] { cmdNewCaseRate_Click(); };
    cmdSearchCancel.Click = [this] { cmdSearchCancel_Click(); };
    // Enter and leaving the box both check the code. CheckNewCode remembers the last code it
    // looked at, so the pair gives one message, not two.
    txtNewCode.KeyPress = [this](int& k) {
        if (k == 13) CheckNewCode();
    };
    txtNewCode.LostFocus = [this] { CheckNewCode(); };
    // The key filters only help while typing. ReadEntry parses the whole text of each box again
    // and has the last word.
    txtHospital.KeyPress = [this](int& k) { AmountKeyPress(txtHospital, k); };
    txtPF.KeyPress = [this](int& k) { AmountKeyPress(txtPF, k); };
    txtHCI.KeyPress = [](int& k) { app::NumericKeyFilter(k); };
    txtPfPercentage.KeyPress = [](int& k) { app::NumericKeyFilter(k); };
    txtCRatePercentage.KeyPress = [](int& k) { app::NumericKeyFilter(k); };
    // Choosing Yes opens View at once, even when no terms are stored for the code yet; a click on
    // a list row sets the choice and the button from the table again.
    optAllowTermsYes.Click = [this] { cmdView.Enabled(true); };
    cmdView.Click = [this] { cmdView_Click(); };
    cmdEdit.Click = [this] { cmdEdit_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

// Places the controls and leaves the form in its browsing state: boxes locked, frames and flags
// disabled, and Save, Edit and Cancel off until a row click, New or Edit turns them on.
void frmBuildCaseRate::DesignLayout() {
    Caption("Build File Case Rates");
    Width(11040);
    Height(8760);
    StartUpPosition(2);

    lblSearchName.Caption("Search Name");
    lblSearchName.Move(120, 180, 1140, 255);
    txtSearch.Move(1320, 120, 4200, 315);
    chkSeachOption.Caption("By Code");
    chkSeachOption.Move(5640, 150, 1140, 255);
    cmdSearch.Caption("Search");
    cmdSearch.Move(6900, 90, 1200, 375);
    flxPackage.Move(120, 540, 10680, 3480);
    flxPackage.SelectionMode(1);
    lblMessage.Move(120, 4080, 10680, 285);
    lblMessage.FontBold(true);

    // Over the list, which is closed while a new case rate is started.
    frmSearch.Caption("Search Option if ICD/RVS is already from Medical Record");
    frmSearch.Move(120, 540, 10680, 2580);
    frmSearch.Visible(false);
    optICD.Caption("ICD Code");
    optICD.Move(240, 360, 1320, 255);
    txtSearchICD.Move(1680, 330, 2400, 315);
    txtSearchICD.Enabled(false);
    vkCommand1.Caption("Search");
    vkCommand1.Move(4200, 300, 1200, 375);
    vkCommand1.Enabled(false);
    optRVS.Caption("RVS Code");
    optRVS.Move(240, 840, 1320, 255);
    txtSearchRVS.Move(1680, 810, 2400, 315);
    txtSearchRVS.Enabled(false);
    vkCommand2.Caption("Search");
    vkCommand2.Move(4200, 780, 1200, 375);
    vkCommand2.Enabled(false);
    txtCode.Move(240, 1380, 1800, 315);
    // This box and the description are filled by the ICD or RVS lookup, not typed; Proceed copies
    // them into the entry fields.
    txtCode.Locked(true);
    txtDesciption.Move(2160, 1380, 8280, 315);
    txtDesciption.Locked(true);
    cmdSearchOK.Caption("Proceed");
    cmdSearchOK.Move(6480, 1920, 1260, 420);
    cmdNewCaseRate.Caption("New Case ");
    cmdNewCaseRate.Move(7860, 1920, 1260, 420);
    cmdSearchCancel.Caption("Cancel");
    cmdSearchCancel.Move(9240, 1920, 1260, 420);

    lblNewCode.Caption("Code");
    lblNewCode.Move(120, 4500, 1140, 255);
    txtNewCode.Move(1320, 4440, 1800, 315);
    lblCaseRate.Caption("Case Name");
    lblCaseRate.Move(3300, 4500, 1020, 255);
    txtCaseRate.Move(4380, 4440, 6420, 315);
    lblHospital.Caption("TOTAL PACKAGE");
    lblHospital.Move(120, 4920, 1500, 255);
    txtHospital.Move(1680, 4860, 1440, 315);
    lblPF.Caption("PF");
    lblPF.Move(3300, 4920, 540, 255);
    txtPF.Move(3900, 4860, 1440, 315);
    lblHCI.Caption("HCI Amount");
    lblHCI.Move(5520, 4920, 1140, 255);
    txtHCI.Move(6720, 4860, 1440, 315);
    lblPfPercentage.Caption("PFPercentage 2ndCase");
    lblPfPercentage.Move(120, 5340, 2040, 255);
    txtPfPercentage.Move(2220, 5280, 1020, 315);
    lblCRatePercentage.Caption("CRatePercentage 2ndCase");
    lblCRatePercentage.Move(3420, 5340, 2280, 255);
    txtCRatePercentage.Move(5760, 5280, 1020, 315);
    for (ui::TextBox* box : {&txtHospital, &txtPF, &txtHCI, &txtPfPercentage, &txtCRatePercentage})
        box->Text("0");

    Frame2.Caption("Status");
    Frame2.Move(120, 5700, 2400, 660);
    // In each of the three option pairs index 0 is the positive choice (Active, Surgical, Yes) and
    // index 1 the other. LoadCaseRate, ReadEntry and the ICD/RVS choice rely on these positions,
    // so swapping captions here would store the opposite value.
    optActive(0).Caption("Active");
    optActive(0).Move(120, 300, 1020, 255);
    optActive(1).Caption("Inactive");
    optActive(1).Move(1200, 300, 1080, 255);
    Frame3.Move(2640, 5700, 3120, 660);
    lblType.Caption("Type");
    lblType.Move(120, 300, 600, 255);
    optSurgical(0).Caption("Surgical");
    optSurgical(0).Move(780, 300, 1080, 255);
    optSurgical(1).Caption("Medical");
    optSurgical(1).Move(1920, 300, 1080, 255);
    Frame4.Move(5880, 5700, 3420, 660);
    lblAllowSlashing.Caption("Allow Slashing?");
    lblAllowSlashing.Move(120, 300, 1440, 255);
    optAllowSlashing(0).Caption("Yes");
    optAllowSlashing(0).Move(1680, 300, 780, 255);
    optAllowSlashing(1).Caption("No");
    optAllowSlashing(1).Move(2520, 300, 780, 255);

    chkisallowSecondCR.Caption("isallowSecondCR");
    chkisallowSecondCR.Move(120, 6480, 1800, 255);
    chkisACR.Caption("isACR");
    chkisACR.Move(2040, 6480, 1000, 255);
    chkcanMultiple.Caption("canMultiple");
    chkcanMultiple.Move(3120, 6480, 1440, 255);
    chkisAllowFistCR.Caption("isAllowFistCR");
    chkisAllowFistCR.Move(4680, 6480, 1620, 255);
    chkisAllowBothCR.Caption("isAllowBothCR");
    chkisAllowBothCR.Move(6420, 6480, 1680, 255);
    chkValidate.Caption("Validate 90 Days");
    chkValidate.Move(8220, 6480, 1800, 255);

    fraAllowTerms.Caption("Allow Case Rate Terms");
    fraAllowTerms.Move(120, 6840, 4200, 660);
    optAllowTermsYes.Caption("Yes");
    optAllowTermsYes.Move(120, 300, 780, 255);
    optAllowTermsNo.Caption("No");
    optAllowTermsNo.Move(960, 300, 780, 255);
    cmdView.Caption("View");
    cmdView.Move(2880, 210, 1200, 375);

    vkcmdNew.Caption("New");
    vkcmdNew.Move(4500, 7680, 1200, 420);
    cmdEdit.Caption("Edit");
    cmdEdit.Move(5760, 7680, 1200, 420);
    cmdAdd.Caption("Save");
    cmdAdd.Move(7020, 7680, 1200, 420);
    cmdCancel.Caption("Cancel");
    cmdCancel.Move(8280, 7680, 1200, 420);
    cmdClose.Caption("Close");
    cmdClose.Move(9540, 7680, 1200, 420);

    // Browsing: nothing to change until New or Edit.
    LockEntry(true);
    for (ui::Frame* f : {&Frame2, &Frame3, &Frame4})
        f->Enabled(false);
    EnableFlags(false);
    chkValidate.Enabled(false);
    for (ui::CommandButton* b : {&cmdAdd, &cmdEdit, &cmdCancel})
        b->Enabled(false);
}

// The grid is set up before the list is read, because BindList leaves the columns alone when the
// query finds nothing; without this an empty table would show a grid with no layout.
void frmBuildCaseRate::Form_Load() {
    initGrid();
    LoadCaseRateList();
    blnAddNewCase = false;
    blnSameCaseCode = false;
    loadedCode_.clear();
    // The terms frame follows the shared setting as it stands when the form loads;
    // flxPackage_Click tests the same setting before it reads the terms.
    fraAllowTerms.Visible(app::Shared().isAllowCaseRateTerms);
}

// ---- List -------------------------------------------------------------------------------------------

namespace {

// Each "|" starts another column and "<" aligns it to the left. The first heading belongs to
// column 0, which ListColumns gives a width of 0.
constexpr const char* kListFormat = "PackageID |<Code |<Description                             ";
constexpr const char* kSearchFormat = "Code |<Code |<Description                             ";

// The headings name the first three columns; the hospital amount and the PF keep their field names.
void ListColumns(ui::ListGrid& grid, const char* format) {
    grid.FormatString(format);
    // Five columns are the hidden fixed one plus the four fields both list queries return: code in
    // column 1, name in 2, hospital amount in 3 and PF in 4. flxPackage_Click reads the code from
    // column 1, so a query with another field order would load the wrong thing.
    grid.Cols(5);
    grid.FixedCols(1);
    const int widths[5] = {0, 1200, 6600, 1200, 1200};
    for (int c = 0; c < 5; ++c)
        grid.ColWidth(c, widths[c]);
}

} // namespace

void frmBuildCaseRate::initGrid() {
    ListColumns(flxPackage, kListFormat);
}

// Runs a list query and shows its rows under the given headings. The SQL is executed as it comes,
// so the caller must have quoted whatever the clerk typed.
void frmBuildCaseRate::BindList(const std::string& sql, const char* format) {
    auto rs = app::Connection().Open(sql);
    flxPackage.Clear();
    if (rs.IsEOF()) {
        // With no rows found the grid keeps a blank second row; a click on it finds an empty code
        // and is ignored.
        flxPackage.Rows(2);
        return;
    }
    ListColumns(flxPackage, format);
    flxPackage.DataSource(app::ListTable(rs));
}

void frmBuildCaseRate::LoadCaseRateList() {
    // The hospital amount of the list is calculated, not read from MedRoomBoard: an Amount of
    // 10000 with a PF of 3000 lists 7000. The sum check in ReadEntry keeps the stored figure equal
    // to this one for the rates saved here.
    BindList("select Code, Package as [Description], (Amount - PF) HCIAmount, PF from "
             "medicare..tbmedpackage_New order by Package",
             kListFormat);
}

// Finds the rates whose code or name begins with the text. The wildcards in the text are escaped
// before the "%" is added, so a typed "%" is looked for as a character. An empty text becomes a
// bare "%" and lists every rate that has a value in the column.
void frmBuildCaseRate::SearchPackage(const std::string& text) {
    // The column name goes into the SQL unquoted, which works because it is one of two fixed words
    // and never the clerk's text.
    const std::string column = chkSeachOption.Value() == ui::vbChecked ? "Code" : "Package";
    BindList("select Code, Package, (Amount - PF) HCIAmount, PF from medicare..tbmedpackage_New where  " +
                 column + " Like " + db::Quote(db::LikeEscape(text) + "%") + " order by Package",
             kSearchFormat);
}

void frmBuildCaseRate::cmdSearch_Click() {
    SearchPackage(txtSearch.Text());
}

void frmBuildCaseRate::txtSearch_KeyPress(int& KeyAscii) {
    // Key 39 is the apostrophe, which is dropped here; key 13 is Enter and starts the search.
    if (KeyAscii == 39) {
        KeyAscii = 0;
    } else if (KeyAscii == 13) {
        KeyAscii = 0;
        cmdSearch_Click();
    }
}

// Loads the clicked rate into the fields, which stay locked until Edit is pressed.
void frmBuildCaseRate::flxPackage_Click() {
    const int row = flxPackage.Row();
    // A click on the headings, or on a grid without a code column, must not reach TextMatrix
    // below.
    if (row < flxPackage.FixedRows() || row >= flxPackage.Rows() || flxPackage.Cols() < 2) return;
    const std::string code = flxPackage.TextMatrix(row, 1);
    if (rt::Trim(code).empty()) return;
    lblMessage.Caption("");
    LoadCaseRate(code);
    if (app::Shared().isAllowCaseRateTerms) GetCaseRateTermsStatus(code);
    cmdEdit.Enabled(true);
}

// Fills the fields from the stored row. If the row is gone, loadedCode_ is left empty, and
// ReadEntry then refuses a save because there is no code.
void frmBuildCaseRate::LoadCaseRate(const std::string& code) {
    // The stamp is read before the row. If another workstation saves between the two reads, the
    // stamp is the older one and our save is refused; in the other order old values would carry a
    // new stamp and overwrite that save unnoticed.
    stamps_.Read(app::Connection(), CaseRateRecord(code));
    auto rs = app::Connection().Open("select * from Medicare..tbMedPackage_New where Code =" + db::Quote(code));
    if (rs.IsEOF()) {
        txtCaseRate.Text("");
        txtPF.Text("");
        txtHospital.Text("");
        loadedCode_.clear();
        return;
    }
    // The code as the table holds it, not as the grid shows it, since SaveEdit uses it to find the
    // row.
    loadedCode_ = rs.Fields("Code").Text();
    txtCaseRate.Text(rs.Fields("Package").IsNull() ? "" : rs.Fields("Package").Text());
    txtNewCode.Text(code);
    txtPF.Text(BoxNumber(rs.Fields("PF")));
    txtHospital.Text(BoxNumber(rs.Fields("Amount")));
    optActive(Flag(rs.Fields("Status")) ? 0 : 1).Value(true);
    // Any type other than "S" is shown as Medical, so saving such a rate writes "M".
    optSurgical(rs.Fields("Type").Text() == "S" ? 0 : 1).Value(true);
    optAllowSlashing(Flag(rs.Fields("isAllowSlashing")) ? 0 : 1).Value(true);
    // The HCI Amount box is stored in the column MedRoomBoard; SaveNew and SaveEdit write it back
    // to the same column.
    txtHCI.Text(BoxNumber(rs.Fields("MedRoomBoard")));
    txtPfPercentage.Text(BoxNumber(rs.Fields("PFPercentage")));
    // The second-case percentage is read from HCIPercentage. Both saves also write the same number
    // to CaseRatePercentage, so the two columns must be kept together.
    txtCRatePercentage.Text(BoxNumber(rs.Fields("HCIPercentage")));
    const std::pair<ui::CheckBox*, const char*> flags[] = {
        {&chkisallowSecondCR, "isAllowSecondCR"}, {&chkisACR, "isACR"},
        {&chkcanMultiple, "CanMultiple"},         {&chkisAllowFistCR, "isAllowFistCR"},
        {&chkisAllowBothCR, "isAllowBothCR"},     {&chkValidate, "isValidate90Days"}};
    for (auto& [box, column] : flags)
        box->Value(Flag(rs.Fields(column)) ? ui::vbChecked : ui::vbUnchecked);
}

// One active terms row is enough for Yes. The query already leaves out inactive rows, so a code
// with only inactive terms finds nothing and shows No with View disabled.
void frmBuildCaseRate::GetCaseRateTermsStatus(const std::string& code) {
    auto rs = app::Connection().Open("select top 1 Status from Medicare..tbmed_CaseRateTerms where CRCode =" +
                                     db::Quote(code) + " and status = 1");
    if (!rs.IsEOF() && Flag(rs.Fields("Status"))) {
        optAllowTermsYes.Value(true);
        cmdView.Enabled(true);
    } else {
        optAllowTermsNo.Value(true);
        cmdView.Enabled(false);
    }
}

// ---- Code search ------------------------------------------------------------------------------------

void frmBuildCaseRate::ValidateSameCaseCode(const std::string& code) {
    // The answer is left in blnSameCaseCode, not returned, and each call overwrites it; callers
    // must read the flag right after the call.
    auto rs = app::Connection().Open("select Code from MEDICARE..tbMedPackage_NEW where Code = " +
                                     db::Quote(rt::Trim(code)));
    blnSameCaseCode = !rs.IsEOF();
}

// Looks the code up in the diagnosis table and fills the two locked boxes. The isnull calls turn a
// missing description or code into an empty text.
void frmBuildCaseRate::Get_ICDCOdeName(const std::string& code) {
    auto rs = app::Connection().Open(
        "select isnull([Description],'')as [Description],isnull(Code,'')[Code] from Build_file..tbIcdDiagMain "
        "where CODE  =  " +
        db::Quote(rt::Trim(code)));
    if (rs.IsEOF()) {
        ui::MsgBox("ICD code not found..", ui::vbInformation, kTitle);
        return;
    }
    txtDesciption.Text(rs.Fields("Description").Text());
    txtCode.Text(rs.Fields("Code").Text());
}

void frmBuildCaseRate::Get_RVSCOdeName(const std::string& code) {
    auto rs = app::Connection().Open("select ISNULL(Description,'')as [Description],isnull(Node_Key,'')[Node_Key] "
                                     "from medicare..tbMedRVS where Node_Key =  " +
                                     db::Quote(rt::Trim(code)));
    if (rs.IsEOF()) {
        ui::MsgBox("RVS code not found...", ui::vbInformation, kTitle);
        return;
    }
    txtDesciption.Text(rs.Fields("Description").Text());
    txtCode.Text(rs.Fields("Node_Key").Text());
}

// Starts a new case rate with empty, unlocked fields and the search frame in front. The list is
// disabled, so no row click can load another rate over the entry.
void frmBuildCaseRate::vkcmdNew_Click() {
    ClearCaseRateEntry();
    LockEntry(false);
    for (ui::Frame* f : {&Frame2, &Frame3, &Frame4})
        f->Enabled(true);
    EnableFlags(true);
    flxPackage.Enabled(false);
    cmdEdit.Enabled(false);
    cmdAdd.Enabled(true);
    cmdCancel.Enabled(true);
    frmSearch.Visible(true);
    txtCaseRate.SetFocus();
    for (ui::TextBox* box : {&txtNewCode, &txtDesciption, &txtCode, &txtSearchICD, &txtSearchRVS})
        box->Text("");
    // From here on ReadEntry takes the typed code and Save inserts a row instead of updating one.
    blnAddNewCase = true;
    loadedCode_.clear();
    // Forgetting the last checked code lets CheckNewCode warn again when the same duplicate is
    // typed in a second attempt.
    checkedNewCode_.clear();
    // A new case rate is always checked against earlier confinements; only an edit can clear the box.
    chkValidate.Value(ui::vbChecked);
}

// An ICD code starts as Medical, and the RVS text and any earlier lookup result are cleared so
// that they cannot be carried into this entry. cmdView_Click relies on the same pairing in
// reverse.
void frmBuildCaseRate::optICD_Click() {
    txtSearchICD.Enabled(true);
    vkCommand1.Enabled(true);
    optSurgical(1).Value(true);
    txtSearchRVS.Text("");
    txtCode.Text("");
    txtDesciption.Text("");
    txtSearchICD.SetFocus();
}

// The counterpart for RVS codes, which start as Surgical.
void frmBuildCaseRate::optRVS_Click() {
    txtSearchRVS.Enabled(true);
    vkCommand2.Enabled(true);
    optSurgical(0).Value(true);
    txtSearchICD.Text("");
    txtCode.Text("");
    txtDesciption.Text("");
    txtSearchRVS.SetFocus();
}

// The list is checked first: a code that already has a case rate is refused without being looked
// up.
void frmBuildCaseRate::vkCommand1_Click() {
    const std::string code = rt::Trim(txtSearchICD.Text());
    ValidateSameCaseCode(code);
    if (blnSameCaseCode)
        Refuse("ICDCode is already in the list..");
    else
        Get_ICDCOdeName(code);
}

void frmBuildCaseRate::vkCommand2_Click() {
    ValidateSameCaseCode(txtSearchRVS.Text());
    if (blnSameCaseCode)
        Refuse("RVS Code is already in the list..");
    else
        Get_RVSCOdeName(rt::Trim(txtSearchRVS.Text()));
}

// The code is checked again because Proceed can be pressed without a search, and because another
// workstation may have added the code since. With neither option chosen nothing is checked here;
// ReadEntry does it at the save.
void frmBuildCaseRate::cmdSearchOK_Click() {
    if (optRVS.Value()) {
        ValidateSameCaseCode(txtSearchRVS.Text());
        if (blnSameCaseCode) {
            Refuse(" RVS Code is already in the list..");
            return;
        }
    } else if (optICD.Value()) {
        ValidateSameCaseCode(rt::Trim(txtSearchICD.Text()));
        if (blnSameCaseCode) {
            Refuse("ICDCode is already in the list..");
            return;
        }
    }
    // The name and code stay open for changes afterwards, since New unlocked both boxes.
    txtCaseRate.Text(rt::Trim(txtDesciption.Text()));
    txtNewCode.Text(txtCode.Text());
    frmSearch.Visible(false);
    txtHospital.SetFocus();
}

// Skips the lookup for a code that is typed by hand; CheckNewCode then warns when it is already in
// use.
void frmBuildCaseRate::cmdNewCaseRate_Click() {
    frmSearch.Visible(false);
    txtNewCode.SetFocus();
}

// Cancelling the search gives up the whole new case rate, not just the lookup.
void frmBuildCaseRate::cmdSearchCancel_Click() {
    blnAddNewCase = false;
    frmSearch.Visible(false);
    cmdCancel_Click();
}

// A warning only: the save refuses the duplicate. A loaded case rate's own code is no duplicate.
void frmBuildCaseRate::CheckNewCode() {
    if (!blnAddNewCase) return;
    const std::string code = rt::Trim(txtNewCode.Text());
    // Once per code: Enter and then the box's leaving would point the same code out twice.
    if (code.empty() || code == checkedNewCode_) return;
    // Noted before the message appears, so that a loss of focus caused by the message box finds
    // the code already handled. Only the latest code is kept: typing A, then B, then A again
    // checks A twice.
    checkedNewCode_ = code;
    ValidateSameCaseCode(code);
    if (blnSameCaseCode) Refuse("Case Rate Code is already in the list..");
}

// ---- Edit and save ----------------------------------------------------------------------------------

void frmBuildCaseRate::cmdEdit_Click() {
    for (ui::TextBox* box : {&txtCaseRate, &txtHospital, &txtPF, &txtHCI, &txtPfPercentage, &txtCRatePercentage})
        box->Locked(false);
    // The code stays locked during an edit because the update finds its row by loadedCode_; a
    // changed code on screen would not be stored.
    txtNewCode.Locked(true);
    for (ui::Frame* f : {&Frame2, &Frame3, &Frame4})
        f->Enabled(true);
    EnableFlags(true);
    chkValidate.Enabled(true);
    // Another row click would replace loadedCode_ and the fields in the middle of the edit. New is
    // disabled below for the same reason.
    flxPackage.Enabled(false);
    cmdEdit.Enabled(false);
    vkcmdNew.Enabled(false);
    cmdAdd.Enabled(true);
    cmdCancel.Enabled(true);
}

// The fields in the order the clerk is told about them; false (after the message) at the first refusal.
bool frmBuildCaseRate::ReadEntry(Entry& e) {
    // For an edit the code comes from the loaded row, whatever the box shows; it is empty when no
    // row was loaded, and the save stops here.
    e.code = rt::Trim(blnAddNewCase ? txtNewCode.Text() : loadedCode_);
    if (e.code.empty()) {
        Refuse("Unable to save new case without code");
        return false;
    }
    // An edit skips this check, as its own row would be found and reported as a duplicate.
    if (blnAddNewCase) {
        ValidateSameCaseCode(e.code);
        if (blnSameCaseCode) {
            Refuse("ICDCODE/RVSCODE is already from the list.");
            return false;
        }
    }
    // An edit is held to the same rule as a new case rate: a blank box would store 0 over the share.
    const std::pair<const ui::TextBox*, const char*> required[] = {
        {&txtPF, "Unable to save case without PF Amount."},
        {&txtHospital, "Unable to save case without Package Amount."},
        {&txtHCI, "Unable to save case without HCI Amount."},
        {&txtPfPercentage, "Unable to save case without PFPercentage."},
        {&txtCRatePercentage, "Unable to save case without Case RatePercentage 2ndCase."}};
    // Only blank boxes are refused; a typed 0 is accepted.
    for (auto& [box, message] : required)
        if (rt::Trim(box->Text()).empty()) {
            Refuse(message);
            return false;
        }
    if (!IsCaseRateEntryComplete()) {
        Refuse("Fill up all necessary details.", ui::vbInformation);
        return false;
    }

    // The whole box as a number: a lone "." or "1.2.3" that the key filters let through is refused, not
    // stored as 0.
    auto number = [](const ui::TextBox& box, const ui::Label& label, double most,
                     double& out) -> bool {
        // The out value is written only after every test has passed. A limit itself is allowed:
        // with a limit of 100, 100 passes and 100.5 is refused.
        const std::optional<double> v = rt::ReadAmount(box.Text());
        if (!v || *v < 0) {
            Refuse(label.Caption() + " is not a valid number.");
            return false;
        }
        if (*v > most) {
            Refuse(label.Caption() + " cannot be more than " + rt::PlainNumber(most) + ".");
            return false;
        }
        out = *v;
        return true;
    };
    constexpr double anyAmount = 1e13;
    double total = 0, pf = 0, hci = 0;
    // The chain stops at the first bad box, so the clerk gets one message at a time. The
    // percentages are written straight into the entry, which cmdAdd_Click drops when the result is
    // false.
    if (!number(txtHospital, lblHospital, anyAmount, total) || !number(txtPF, lblPF, anyAmount, pf) ||
        !number(txtHCI, lblHCI, anyAmount, hci) ||
        !number(txtPfPercentage, lblPfPercentage, 100, e.pfPercentage) ||
        !number(txtCRatePercentage, lblCRatePercentage, 100, e.crPercentage))
        return false;
    // The converted amounts are the ones compared below and written to the table, so the sum check
    // holds for exactly what is stored.
    e.total = rt::CCur(total);
    e.pf = rt::CCur(pf);
    e.hci = rt::CCur(hci);
    // The hospital part of the case rate is the total less the PF: it must not go below 0.
    if (e.pf > e.total) {
        Refuse("PF cannot be more than the TOTAL PACKAGE.");
        return false;
    }
    // The first case takes the hospital part as the total less the PF, the second case from the HCI Amount:
    // parts that do not make the total would give one case rate two hospital parts.
    if (e.pf + e.hci != e.total) {
        Refuse("PF and HCI Amount must add up to the TOTAL PACKAGE: " + rt::Format(e.pf, "###,###,##0.00") +
               " + " + rt::Format(e.hci, "###,###,##0.00") + " is not " + rt::Format(e.total, "###,###,##0.00") +
               ".");
        txtHCI.SetFocus();
        return false;
    }

    e.name = rt::Trim(txtCaseRate.Text());
    e.status = optActive(0).Value() ? "1" : "0";
    e.type = optSurgical(0).Value() ? "S" : "M";
    e.slashing = optAllowSlashing(0).Value() ? "1" : "0";
    e.secondCR = FlagText(chkisallowSecondCR);
    e.acr = FlagText(chkisACR);
    e.multiple = FlagText(chkcanMultiple);
    e.firstCR = FlagText(chkisAllowFistCR);
    e.bothCR = FlagText(chkisAllowBothCR);
    e.validate90 = FlagText(chkValidate);
    return true;
}

// The duplicate check, the next number and the insert in one transaction: two workstations saving at
// once can get neither the same PackageID nor the same code.
bool frmBuildCaseRate::SaveNew(const Entry& e) {
    db::Connection& c = app::Connection();
    bool duplicate = false;
    try {
        db::Transaction transaction(c);
        // ReadEntry has made this check already, but outside the transaction, where another
        // workstation could still insert the code before our own insert.
        ValidateSameCaseCode(e.code);
        duplicate = blnSameCaseCode;
        if (!duplicate) {
            // The cast compares the numbers as numbers: as text, "9" would rank above "10" and the
            // next number would already be taken.
            auto rs = c.Open("select max(cast(PackageID as int)) PackageID from medicare..tbmedpackage_New");
            // An empty table gives a null maximum, so the first case rate gets 1; after a maximum
            // of 41 the next one gets 42.
            std::int64_t last = 0;
            if (!rs.IsEOF() && !rs.Fields("PackageID").IsNull()) {
                const rt::Value& v = rs.Fields("PackageID");
                last = v.AsInteger() ? *v.AsInteger() : static_cast<std::int64_t>(v.ToDouble());
            }
            const std::string pfPct = rt::PlainNumber(e.pfPercentage);
            const std::string crPct = rt::PlainNumber(e.crPercentage);
            // Columns and values are matched by position, 18 of each, so a new column needs its
            // value at the same place in the list. crPct appears twice on purpose, for
            // CaseRatePercentage and HCIPercentage.
            c.Execute("insert into medicare..tbmedpackage_New(PackageID,Code,Package,PF,Amount,Status,Type,"
                      "isAllowSlashing,MedRoomBoard,isallowSecondCR,isACR,canMultiple,PFPercentage,"
                      "CaseRatePercentage,HCIPercentage,isAllowFistCR,isAllowBothCR,isValidate90Days) values(" +
                      rt::PlainNumber(last + 1) + "," + db::Quote(e.code) + "," + db::Quote(e.name) + ", " +
                      rt::PlainNumber(e.pf) + ", " + rt::PlainNumber(e.total) + ", " + e.status + ", " +
                      db::Quote(e.type) + ", " + e.slashing + "," + rt::PlainNumber(e.hci) + "," + e.secondCR +
                      "," + e.acr + "," + e.multiple + "," + pfPct + "," + crPct + ", " + crPct + "," +
                      e.firstCR + "," + e.bothCR + "," + e.validate90 + ")");
            // A new case rate: no window read it, and one that edits it later starts from this save.
            db::RecordStamps::CountUp(c, CaseRateRecord(e.code));
            transaction.Commit();
        }
    } catch (const db::Error& err) {
        ui::MsgBox(std::string("ERROR : ") + err.what(), ui::vbCritical);
        return false;
    }
    // The message waits until the transaction has ended, so no lock is held while the clerk reads
    // it.
    if (duplicate) {
        Refuse("ICDCODE/RVSCODE is already from the list.");
        return false;
    }
    return true;
}

// The two updates of the loaded case rate stand or fall together.
bool frmBuildCaseRate::SaveEdit(const Entry& e) {
    db::Connection& c = app::Connection();
    const std::string where = "   where Code =" + db::Quote(loadedCode_);
    const std::string crPct = rt::PlainNumber(e.crPercentage);
    try {
        db::Transaction transaction(c);
        // The code itself is not among the updated columns, which keeps the row and its stamp
        // under the same key.
        c.Execute("update medicare..tbmedpackage_New set package = " + db::Quote(e.name) +
                  ", PF = " + rt::PlainNumber(e.pf) + ", Amount = " + rt::PlainNumber(e.total) +
                  ", Status = " + e.status + ", Type  = " + db::Quote(e.type) +
                  ", isAllowSlashing = " + e.slashing + ", MedRoomBoard = " + rt::PlainNumber(e.hci) +
                  ", isallowSecondCR = " + e.secondCR + ", isACR = " + e.acr + ", canMultiple = " + e.multiple +
                  ", PFPercentage = " + rt::PlainNumber(e.pfPercentage) + ", CaseRatePercentage = " + crPct +
                  ", isAllowFistCR = " + e.firstCR + ", isAllowBothCR = " + e.bothCR +
                  " , isValidate90Days = " + e.validate90 + where);
        // LoadCaseRate reads the percentage from this column, so without this update the old
        // figure would come back at the next load.
        c.Execute("update medicare..tbmedpackage_New set HCIPercentage = " + crPct + where);
        // Refused when the case rate was saved on another workstation since it was loaded here.
        stamps_.Saved(c, CaseRateRecord(loadedCode_));
        // Reached only when both updates and the stamp check went through without an error;
        // otherwise the catch below reports it and nothing is committed.
        transaction.Commit();
    } catch (const db::Error& err) {
        ui::MsgBox(std::string("ERROR : ") + err.what(), ui::vbCritical);
        return false;
    }
    return true;
}

void frmBuildCaseRate::cmdAdd_Click() {
    Entry e;
    // A refusal here or a failed save below returns before anything is reset, so the clerk's entry
    // stays on screen and can be corrected and saved again.
    if (!ReadEntry(e)) return;
    if (blnAddNewCase) {
        if (!SaveNew(e)) return;
        ui::MsgBox("New Case Rate Successfully Save....!", ui::vbInformation, kTitle);
        // The name is taken from the box now, because ClearCaseRateEntry empties it further down.
        lblMessage.Caption(txtCaseRate.Text() + " has been added.");
        for (ui::TextBox* box : {&txtNewCode, &txtPfPercentage, &txtCRatePercentage})
            box->Locked(true);
        EnableFlags(false);
        blnAddNewCase = false;
    } else {
        if (!SaveEdit(e)) return;
        ui::MsgBox("Case Rate Successfully updated....!", ui::vbInformation, kTitle);
        lblMessage.Caption(txtCaseRate.Text() + " has been updated.");
        LockEntry(true);
        for (ui::Frame* f : {&Frame2, &Frame3, &Frame4})
            f->Enabled(false);
        EnableFlags(false);
    }
    flxPackage.Enabled(true);
    cmdAdd.Enabled(false);
    cmdCancel.Enabled(false);
    vkcmdNew.Enabled(true);
    txtNewCode.Text("");
    // The finished rate is let go; the next edit has to start with a row click, which also reads a
    // fresh stamp.
    loadedCode_.clear();

    ClearCaseRateEntry();
    // Reads the whole list again, so a search that was showing before the save is replaced by the
    // full list.
    LoadCaseRateList();
    chkValidate.Enabled(false);
}

// Drops the entry without touching the table and returns to browsing. Edit is disabled together
// with the emptied loadedCode_, so it cannot start without a loaded row.
void frmBuildCaseRate::cmdCancel_Click() {
    LockEntry(true);
    for (ui::Frame* f : {&Frame2, &Frame3, &Frame4})
        f->Enabled(false);
    EnableFlags(false);
    flxPackage.Enabled(true);
    vkcmdNew.Enabled(true);
    for (ui::CommandButton* b : {&cmdAdd, &cmdEdit, &cmdCancel})
        b->Enabled(false);
    txtNewCode.Text("");
    blnAddNewCase = false;
    loadedCode_.clear();
    ClearCaseRateEntry();
}

// Empties the entry but leaves the code box and "Validate 90 Days" alone; the callers handle those
// themselves.
void frmBuildCaseRate::ClearCaseRateEntry() {
    for (ui::TextBox* box : {&txtCaseRate, &txtPF, &txtHospital, &txtHCI, &txtPfPercentage, &txtCRatePercentage})
        box->Text("");
    // With neither button of a pair chosen, IsCaseRateEntryComplete fails, so the clerk has to
    // make each choice instead of saving a silent default.
    for (auto* pair : {&optActive, &optSurgical, &optAllowSlashing}) {
        (*pair)(0).Value(false);
        (*pair)(1).Value(false);
    }
    for (ui::CheckBox* box : {&chkisallowSecondCR, &chkisACR, &chkcanMultiple, &chkisAllowFistCR, &chkisAllowBothCR})
        box->Value(ui::vbUnchecked);
}

bool frmBuildCaseRate::IsCaseRateEntryComplete() const {
    auto chosen = [](const ui::ControlArray<ui::OptionButton>& pair) {
        return pair(0).Value() || pair(1).Value();
    };
    // ReadEntry has already refused a blank PF or package amount, so at that point this adds the
    // name and the three choices.
    return !rt::Trim(txtCaseRate.Text()).empty() && !rt::Trim(txtPF.Text()).empty() &&
           !rt::Trim(txtHospital.Text()).empty() && chosen(optActive) && chosen(optSurgical) &&
           chosen(optAllowSlashing);
}

// The code and the other edit boxes.
void frmBuildCaseRate::LockEntry(bool locked) {
    for (ui::TextBox* box :
         {&txtCaseRate, &txtHospital, &txtPF, &txtHCI, &txtPfPercentage, &txtCRatePercentage, &txtNewCode})
        box->Locked(locked);
}

// The five flags other than "Validate 90 Days", which only an edit may change.
void frmBuildCaseRate::EnableFlags(bool enabled) {
    for (ui::CheckBox* box : {&chkisallowSecondCR, &chkisACR, &chkcanMultiple, &chkisAllowFistCR, &chkisAllowBothCR})
        box->Enabled(enabled);
}

// TOTAL PACKAGE and PF: Enter moves on; digits, Backspace, Delete and one "." pass.
void frmBuildCaseRate::AmountKeyPress(ui::TextBox& box, int& KeyAscii) {
    // Setting the key to 0 swallows it. With "12.5" in the box a second "." falls through to the
    // last line and is dropped.
    if (KeyAscii == 13) {
        KeyAscii = 0;
        FocusNext();
        return;
    }
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8 || KeyAscii == 127) return;
    if (KeyAscii == '.' && box.Text().find('.') == std::string::npos) return;
    KeyAscii = 0;
}

// ---- Terms ------------------------------------------------------------------------------------------

void frmBuildCaseRate::cmdView_Click() {
    std::string type;
    // The code type follows the option on screen: Medical opens ICD terms and Surgical RVS terms.
    // With neither chosen the type stays empty and the window is not opened.
    if (optSurgical(1).Value())
        type = "ICD";
    else if (optSurgical(0).Value())
        type = "RVS";
    const std::string code = rt::Trim(txtNewCode.Text());
    // Without a case rate in the fields the terms window would show whichever code it had last.
    if (type.empty() || code.empty()) {
        Refuse("Select a case rate first.", ui::vbInformation);
        return;
    }
    auto& terms = ui::Forms::Get<frmCaserateTerms>();
    // The code and type must be set before Show, since a modal window holds this method until it
    // is closed.
    terms.CCode(code);
    terms.CaseType(type);
    terms.Show(ui::vbModal);
}

} // namespace rates
