/*
 * Picks a claim from a list and finds a package by its code. ShowList puts the title, type word
 * and search text into the window and waits in a modal Show; Form_Load resets the filters and runs
 * the first query, and later changes of the search text, a date or the payment box query again
 * through LoadList. OK and Cancel leave the answer in MemberNumber before unloading, and ShowList
 * reads it there once Show returns. SearchPackage works apart from that window, turning to
 * frmSearcher when its query finds several packages.
 */
#include "lookup/ListPatients.h"

#include <cmath>

#include "app/Shared.h"
#include "app/Utilities.h"
#include "lookup/GridRows.h"
#include "lookup/frmSearcher.h"
#include "platform/db/Quote.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace lookup {

frmListPatients::frmListPatients() : ui::Form("frmListPatients") {
    Caption("List of Patients");
    Move(0, 0, 9600, 7200);
    StartUpPosition(2);
    Frame1.Caption("&1. Type first few letters of name or Member Number");
    Frame1.Move(120, 60, 9255, 735);
    txtSearch.Move(120, 280, 9015, 345);
    Frame2.Caption("2. Select patient then click OK.");
    Frame2.Move(120, 840, 9255, 4575);
    flexMSHList.Move(120, 270, 9015, 4185);
    flexMSHList.SelectionMode(1);
    chkRange.Caption("Discharges Range");
    chkRange.Move(120, 5520, 1900, 300);
    Frame3.Move(2100, 5430, 4335, 555);
    DTstart.Move(120, 165, 1800, 315);
    Label1.Caption("TO");
    Label1.Move(2010, 210, 300, 255);
    DTend.Move(2400, 165, 1800, 315);
    chkWithOutPayment.Caption("Without Payment");
    chkWithOutPayment.Move(120, 5950, 1900, 300);
    cmdOk.Caption("OK");
    cmdOk.Move(6840, 5520, 1215, 495);
    cmdCancel.Caption("Cancel");
    cmdCancel.Move(8160, 5520, 1215, 495);
    // From the keyboard: Enter takes the selected row (OK stays off while the list is empty), Esc cancels.
    cmdOk.Default(true);
    cmdCancel.Cancel(true);

    txtSearch.Change = [this] { LoadList(); };
    txtSearch.KeyPress = [](int& k) {
        // The key is changed by reference, so letters reach the box in capitals; a value of zero
        // or less passes through untouched.
        if (k > 0) k = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(k)));
    };
    txtSearch.GotFocus = [this] {
        txtSearch.SelStart(0);
        txtSearch.SelLength(rt::utf8::Length(txtSearch.Text()));
    };
    txtSearch.KeyDown = [this](int& k, int s) { txtSearch_KeyDown(k, s); };
    txtSearch.SearchBoxOf(&flexMSHList);
    chkWithOutPayment.Click = [this] { LoadList(); };
    DTstart.Change = [this] { LoadList(); };
    DTend.Change = [this] { LoadList(); };
    chkRange.Click = [this] { Frame3.Enabled(chkRange.Value() == ui::vbChecked); };
    flexMSHList.DblClick = [this] { cmdOk_Click(); };
    flexMSHList.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) cmdOk_Click();
    };
    flexMSHList.EnterCell = [this] { app::SetGridSelectionColor(flexMSHList, true, ui::vbInfoBackground); };
    flexMSHList.LeaveCell = [this] { app::SetGridSelectionColor(flexMSHList, false, ui::vbInfoBackground); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmListPatients::Form_Load() {
    // Filling the controls below can fire the handlers wired in the constructor, and several of
    // them call LoadList. The flag turns those calls away, so a single query runs at the end with
    // every filter set.
    loading_ = true;
    const rt::DateTime today = rt::DateTime::Now().DatePart();
    DTstart.Value(today);
    DTend.Value(today);
    chkRange.Value(ui::vbChecked);
    // LoadList sends both dates with each query and does not look at this box, so it stays ticked
    // and cannot be cleared.
    chkRange.Enabled(false);
    Frame3.Enabled(true);
    chkWithOutPayment.Value(ui::vbChecked);
    // Emptied at each load, so a window closed without OK or Cancel does not hand back the number
    // chosen the time before.
    MemberNumber.clear();
    txtSearch.Text(Search);
    loading_ = false;
    LoadList();
}

void frmListPatients::LoadList() {
    if (loading_ || !IsLoaded()) return;
    ui::SetMousePointer(ui::vbHourglass);
    flexMSHList.Clear();
    flexMSHList.FixedCols(0);
    const std::string type = rt::Trim(TypeName);
    // The first column holds the admission number the callers take, and is headed so.
    flexMSHList.FormatString(type.empty() ? "Adm # |<Name of Member |<Confinement"
                                          : "<" + type + " # |<Name of Member");
    // The widths share the grid as 1 : 3 : 2 sixths. At a width of 9015 a sixth is 1502.5, rounded
    // to 1503, which gives columns of 1503, 4509 and 3006. With a type word the heading has two
    // columns, hence the test before the third width.
    const int sixth = static_cast<int>(std::lround(flexMSHList.Width() / 6.0));
    flexMSHList.ColWidth(0, sixth);
    flexMSHList.ColWidth(1, sixth * 3);
    if (flexMSHList.Cols() > 2) flexMSHList.ColWidth(2, sixth * 2);
    // The heading and one blank row: this is what remains when the query finds nothing, and
    // txtSearch_KeyDown recognises it by its empty cells.
    flexMSHList.Rows(2);

    // The parameter runs opposite to the tick: a ticked box sends 0, a cleared one 1.
    const std::string flag = chkWithOutPayment.Value() == ui::vbChecked ? "0" : "1";
    auto rs = app::Connection().Open("Medicare..Medic_ListPatients_ByDischarges " +
                                     db::Quote(txtSearch.Text()) + ", " + db::QuoteDate(DTstart.Value()) +
                                     ", " + db::QuoteDate(DTend.Value()) + ", " + flag);
    const bool rows = !rs.IsEOF();
    if (rows) BindRows(flexMSHList, rs);
    // Also read by cmdOk_Click, since a double-click or Enter in the grid calls it without going
    // through the button.
    cmdOk.Enabled(rows);
    flexMSHList.Enabled(rows);
    ui::SetMousePointer(ui::vbDefault);
    app::SetGridSelectionColor(flexMSHList, true, ui::vbInfoBackground);
}

void frmListPatients::txtSearch_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != ui::vbKeyDown || flexMSHList.Rows() < 2) return;
    // Without a number and a name in row 1 there is nothing to move to, so the focus stays in the
    // search box and the key keeps its normal effect.
    if (flexMSHList.TextMatrix(1, 0).empty() || flexMSHList.TextMatrix(1, 1).empty()) return;
    flexMSHList.SetFocus();
    KeyCode = 0;
}

void frmListPatients::cmdOk_Click() {
    // An empty list has nothing to choose.
    if (!cmdOk.Enabled()) return;
    // A current row on the heading or past the end gives "", which the caller cannot tell from a
    // cancel.
    const int r = flexMSHList.Row();
    // Trimmed: the callers look the claim up by it.
    MemberNumber = r >= 1 && r < flexMSHList.Rows() ? rt::Trim(flexMSHList.TextMatrix(r, 0)) : std::string();
    Unload();
}

void frmListPatients::cmdCancel_Click() {
    MemberNumber.clear();
    Unload();
}

std::string ListPatients::ShowList(const std::string& searchText, const std::string& options) {
    auto& w = ui::Forms::Get<frmListPatients>();
    if (!FormTitle.empty()) w.Caption(FormTitle);
    if (!TypeName.empty()) w.TypeName = TypeName;
    // Set before Show, because Form_Load copies Search into the box and queries with it.
    w.Search = rt::Trim(searchText);
    w.ListOptions = rt::Trim(options);
    w.Show(ui::vbModal);
    // Read after the window has unloaded; the result is a member of the form object and not the
    // text of a control.
    return w.MemberNumber;
}

// Both fields are assigned just on the paths that return true, so a caller has to test the result
// before reading them, or it gets the package found earlier.
bool ListPatients::SearchPackage(const std::string& packageCode) {
    auto rs = app::Connection().Open("Patient_Data..sp_Adm_SearchPackage " + db::Quote(packageCode));
    if (rs.RecordCount() == 1) {
        code_ = rs.Fields("code").Text();
        description_ = rs.Fields("Description").Text();
        return true;
    }
    if (rs.RecordCount() == 0) {
        ui::MsgBox("Invalid Code!", ui::vbCritical);
        return false;
    }
    auto& picker = ui::Forms::Get<frmSearcher>();
    picker.SearchCaption("Type of Package");
    picker.Criteria(packageCode);
    picker.Query("Patient_Data..sp_Adm_SearchPackage '##'");
    picker.Show(ui::vbModal);
    if (!picker.Valid()) return false;
    code_ = picker.code();
    description_ = picker.Description();
    return true;
}

ListPatients& ListPatientsObject() {
    // Callers share this object, so TypeName and FormTitle set for one ShowList still apply to the
    // next until they are assigned again.
    static ListPatients object;
    return object;
}

} // namespace lookup
