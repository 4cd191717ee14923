/*
 * Builds a sample claims window and reacts to its controls. The constructor sets the fixed
 * properties and attaches the handlers; Form_Load then fills the lists, grids and tree and passes
 * the kept table and session names back through Patients and Session. Those two store their
 * arguments first and touch controls only once the form is loaded, so they can be called earlier.
 * Buttons, menus and toolbar share handlers, which leave their results in Saves, Ticks, LastAction
 * and the status bar.
 */
#include "platform/qt/frmSample.h"

#include <cctype>

#include "platform/runtime/Format.h"

namespace qttest {

frmSample::frmSample() : ui::Form("frmSample") {
    Caption("Medicare - PhilHealth claims");
    // Sizes are in twips, 15 to a pixel: 1100 by 720 pixels is 16500 by 10800.
    Width(15 * 1100);
    Height(15 * 720);
    StartUpPosition(2);
    KeyPreview(true);
    EscCloses(true);

    mnuFile.Caption("&File");
    mnuNew.Caption("&New entry");
    mnuNew.Shortcut("^N");
    mnuPrinterSetup.Caption("&Printer Setup...");
    mnuSep1.Caption("-");
    mnuExit.Caption("E&xit");
    mnuView.Caption("&View");
    mnuAutoSearch.Caption("&Auto Search");
    mnuRefresh.Caption("&Refresh");
    mnuRefresh.Shortcut("F5");
    mnuDataEntry.Caption("Data entry");
    mnuDataEntry.Visible(false);
    mnuPopOpen.Caption("&Open entry");
    mnuPopDelete.Caption("&Delete entry");

    // The toolbar picks these pictures by position, counted from 1, so this order must match the
    // last number given to AddButton: "find" is fourth and its button asks for 4.
    for (const char* key : {"new", "save", "print", "find", "exit"})
        ilsSample.Add(ui::LoadPicture(key), key);
    tbSample.Images(&ilsSample);
    tbSample.AddButton("new", "New entry", 1);
    tbSample.AddButton("save", "Save", 2);
    tbSample.AddButton("print", "Printer set-up", 3);
    tbSample.AddButton("find", "Search", 4);
    // The separator takes a button position but no picture, so the two counts part here: "exit"
    // uses picture 5 but is button 6, the number tbSample_ButtonClick tests.
    tbSample.AddButton("", "", 0, ui::tbrSeparator);
    tbSample.AddButton("exit", "Exit", 5);

    fraPatient.Caption("Patient");
    lblHospNum.Caption("Hospital No.:");
    lblLastName.Caption("Last name:");
    lblFirstName.Caption("First name:");
    lblBirthDate.Caption("Birth date:");
    dtpBirthDate.Format(ui::dtpCustom);
    dtpBirthDate.CustomFormat("MM/dd/yyyy");
    lblAdmDate.Caption("Admission:");
    mskAdmDate.Mask("##/##/####");
    mskAdmDate.PromptChar(" ");
    lblMemberType.Caption("Member type:");
    cmbMemberType.Style(ui::vbComboDropdownList);
    lblDays.Caption("Days:");
    txtDays.Text("0");
    txtDays.MaxLength(3);
    chkSenior.Caption("Senior citizen");
    chkFiled.Caption("Filed");
    chkFiled.FontBold(true);
    chkFiled.ForeColor(ui::vbRed);

    fraCase.Caption("Case type");
    const char* cases[] = {"Ordinary", "Intensive", "Catastrophic", "Super-catastrophic"};
    for (int i = 0; i < 4; ++i)
        optCase(i).Caption(cases[i]);

    lblCount.Caption("");
    geCharges.FormatString("<Code|<Description|>Actual charges|>PhilHealth");
    // Row 0 holds the headings, rows 1 to 4 the charges and row 5 the total. Form_Load and
    // geCharges_AfterEdit write that 5 out again, so a change to the row count must reach both.
    geCharges.Rows(6);
    geCharges.ColWidth(0, 1200);
    geCharges.ColWidth(1, 4200);
    geCharges.ColWidth(2, 1800);
    geCharges.ColWidth(3, 1800);
    geCharges.ColType(2, 2);
    geCharges.ColType(3, 2);
    geCharges.ColLookup(1, true);
    lblTotalCaption.Caption("Total:");
    lblTotal.Caption("0.00");
    lblTotal.Alignment(ui::vbRightJustify);
    lblBanner.Caption("Letter to the member");
    imgPrint.Picture(ui::LoadPicture("print"));
    imgPrint.ToolTipText("Print the letter");
    lvPayment.AddColumn("O.R. number", 1800);
    lvPayment.AddColumn("Date of Payment", 1800);
    lvPayment.AddColumn("Amount", 1500);
    lstTransDates.Style(1);

    Line1.Points(0, 0, 1000, 0);
    pbSample.Max(12);
    cmdSave.Caption("&Save");
    cmdClear.Caption("C&lear");
    cmdClose.Caption("&Close");
    tmrClock.Interval(1000);

    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdClear.Click = [this] { cmdClear_Click(); };
    cmdClose.Click = [this] { Unload(); };
    mnuNew.Click = [this] { cmdClear_Click(); };
    mnuPrinterSetup.Click = [this] {
        LastAction = cdSample.ShowPrinter() ? "printer chosen" : "printer kept";
    };
    mnuExit.Click = [this] { Unload(); };
    mnuAutoSearch.Click = [this] { mnuAutoSearch.Checked(!mnuAutoSearch.Checked()); };
    // Rebuilds the grid from the table last given to Patients; no new data is fetched.
    mnuRefresh.Click = [this] { Patients(patients_); };
    mnuPopOpen.Click = [this] {
        LastAction = "open " + flexMSHPatients.TextMatrix(flexMSHPatients.Row(), 1);
    };
    mnuPopDelete.Click = [this] {
        LastAction = "delete " + flexMSHPatients.TextMatrix(flexMSHPatients.Row(), 1);
    };
    txtLastName.KeyPress = [this](int& k) { txtLastName_KeyPress(k); };
    flexMSHPatients.Click = [this] { flexMSHPatients_Click(); };
    flexMSHPatients.MouseUp = [this](int b, int, float, float) { flexMSHPatients_MouseUp(b); };
    geCharges.AfterEdit = [this] { geCharges_AfterEdit(); };
    tbSample.ButtonClick = [this](ui::ToolbarButton& b) { tbSample_ButtonClick(b); };
    tmrClock.Tick = [this] { tmrClock_Timer(); };
    // The leading "0" makes an empty box read as 0, where std::stoi alone would throw. "12"
    // becomes "012", which is still 12 because stoi reads base 10 by default.
    UpDown.UpClick = [this] { txtDays.Text(std::to_string(std::stoi("0" + txtDays.Text()) + 1)); };
    UpDown.DownClick = [this] {
        // Stops at zero: "1" becomes "0", while "0" or an empty box is left as it is.
        int d = std::stoi("0" + txtDays.Text());
        if (d > 0) txtDays.Text(std::to_string(d - 1));
    };
    optCase.On(&ui::OptionButton::Click, [this](int Index) { LastAction = "case " + std::to_string(Index); });
    imgPrint.Click = [this] { LastAction = "print letter"; };
}

void frmSample::Form_Load() {
    for (const char* t : {"Member", "Dependent", "Non-member", "Indigent", "Senior citizen"})
        cmbMemberType.AddItem(t);
    cmbMemberType.ListIndex(0);
    optCase(0).Value(true);
    dtpBirthDate.Value(rt::DateTime::FromParts(1980, 5, 17));

    const char* charges[][4] = {{"RB", "Room and board", "4500.00", "2400.00"},
                                {"DM", "Drugs and medicines", "12850.50", "5600.00"},
                                {"XL", "X-ray and laboratory", "3200.00", "1400.00"},
                                {"OR", "Operating room", "8000.00", "3000.00"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            geCharges.TextMatrix(r + 1, c, charges[r][c]);
    geCharges.TextMatrix(5, 1, "Total");
    geCharges.RowLocked(5, true);
    // Has to follow the loop above, since it totals the amounts just entered: the PhilHealth
    // column adds 2400, 5600, 1400 and 3000 to 12400.
    geCharges_AfterEdit();

    // A child names its parent by key, so each parent is added before its children: "_0", then
    // "|digestive", then "44950".
    tvRVS.Add("", ui::tvwLast, "_0", "RVS codes");
    tvRVS.Add("_0", ui::tvwChild, "|integumentary", "Integumentary system");
    tvRVS.Add("|integumentary", ui::tvwChild, "10060", "10060 Incision and drainage of abscess");
    tvRVS.Add("_0", ui::tvwChild, "|digestive", "Digestive system");
    tvRVS.Add("|digestive", ui::tvwChild, "44950", "44950 Appendectomy");
    tvRVS.Nodes("_0").Expanded(true);

    txtLetter.Text("Dear member,\n\nYour claim has been filed with PhilHealth.\n");
    auto& p1 = lvPayment.Add("OR-000123");
    p1.SubItems(1, "03/15/2024");
    p1.SubItems(2, "12,500.00");
    auto& p2 = lvPayment.Add("OR-000187");
    p2.SubItems(1, "04/02/2024");
    p2.SubItems(2, "8,200.00");
    for (const char* d : {"03/01/2024", "03/15/2024", "04/01/2024"})
        lstTransDates.AddItem(d);

    pbSample.Value(7);
    Animation1.Open("i_icon.avi");
    Patients(patients_);
    Session(server_, user_);
    sbSample.Panels(1).Text("Ready");
    sbSample.Panels(1).Width(6000);
    tmrClock.Enabled(true);
}

// Answering No sets Cancel to 1 to keep the window open. With AskOnClose false no question is put
// and Cancel stays as the caller set it.
void frmSample::Form_QueryUnload(int& Cancel, int) {
    if (!AskOnClose) return;
    if (ui::MsgBox("Are you sure to exit this window?", ui::vbYesNo | ui::vbQuestion, "Medicare") == ui::vbNo)
        Cancel = 1;
}

// Keeps the table, then rebuilds the grid if the form is loaded. Form_Load and mnuRefresh pass
// patients_ itself, so table may be the very member assigned to, and the assignment must stay
// harmless in that case.
void frmSample::Patients(const ui::Table& table) {
    patients_ = table;
    if (!IsLoaded()) return;
    flexMSHPatients.Redraw(false);
    flexMSHPatients.Clear();
    flexMSHPatients.FixedCols(1);
    flexMSHPatients.DataSource(table);
    flexMSHPatients.ColWidth(0, 300);
    for (int c = 1; c < flexMSHPatients.Cols(); ++c)
        flexMSHPatients.ColWidth(c, c == 1 ? 1400 : 2200);
    flexMSHPatients.SelectionMode(1);
    // Marker pictures in the fixed column, and the first row coloured as the windows do.
    for (int r = 1; r < flexMSHPatients.Rows() && !table.rows.empty(); ++r) {
        // Row and Col choose the cell that CellPicture and CellBackColor act on, so they are set
        // before each such call. Odd rows get "check", even rows "cross".
        flexMSHPatients.Row(r);
        flexMSHPatients.Col(0);
        flexMSHPatients.CellPicture(ui::LoadPicture(r % 2 ? "check" : "cross"));
    }
    if (!table.rows.empty()) {
        flexMSHPatients.Row(1);
        for (int c = 1; c < flexMSHPatients.Cols(); ++c) {
            flexMSHPatients.Col(c);
            flexMSHPatients.CellBackColor(0xC0FFFF);
        }
        // The colouring loop ends on the last column; this puts the current cell back on the first
        // patient's first data column.
        flexMSHPatients.Col(1);
    }
    flexMSHPatients.Redraw(true);
    lblCount.Caption(std::to_string(table.rows.size()) + " patient(s)");
}

// Works as Patients does: the names are kept even when the form is not loaded yet, and the panels
// are written only when it is.
void frmSample::Session(const std::string& server, const std::string& user) {
    server_ = server;
    user_ = user;
    if (!IsLoaded()) return;
    sbSample.Panels(2).Text(server);
    sbSample.Panels(3).Text(user);
    // Shown without seconds until the first tick of tmrClock writes the time over it.
    sbSample.Panels(4).Text(rt::Format(rt::DateTime::Now(), "MM/dd/yyyy hh:mm AM/PM"));
    sbSample.Panels(4).Width(2400);
}

// Any answer but Yes leaves without counting, so Saves holds confirmed saves only.
void frmSample::cmdSave_Click() {
    if (ui::MsgBox("Save this entry?", ui::vbYesNo | ui::vbQuestion, "MESSAGE") != ui::vbYes) return;
    ++Saves;
    sbSample.Panels(1).Text("Saved " + txtLastName.Text());
}

// Serves cmdClear, mnuNew and the first toolbar button. Birth date, admission date, member type
// and days keep their values.
void frmSample::cmdClear_Click() {
    txtHospNum.Text("");
    txtLastName.Text("");
    txtFirstName.Text("");
    chkSenior.Value(ui::vbUnchecked);
    txtHospNum.SetFocus();
}

// Changes the key through the reference: 'a' (97) becomes 'A' (65). Characters outside a to z pass
// unchanged.
void frmSample::txtLastName_KeyPress(int& KeyAscii) {
    // Names are kept in capitals, as typed.
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
}

// Column 0 holds the markers, so the three fields come from columns 1 to 3; a table giving fewer
// than four grid columns is ignored.
void frmSample::flexMSHPatients_Click() {
    int r = flexMSHPatients.Row();
    if (flexMSHPatients.Cols() < 4) return;
    txtHospNum.Text(flexMSHPatients.TextMatrix(r, 1));
    txtLastName.Text(flexMSHPatients.TextMatrix(r, 2));
    txtFirstName.Text(flexMSHPatients.TextMatrix(r, 3));
}

void frmSample::flexMSHPatients_MouseUp(int Button) {
    if (Button == ui::vbRightButton) PopupMenu(mnuDataEntry);
}

// Columns 2 and 3 are summed into row 5 first, because the label copies its text from that row.
void frmSample::geCharges_AfterEdit() {
    geCharges.SumColumn(2, 5, 2);
    geCharges.SumColumn(3, 5, 3);
    lblTotal.Caption(geCharges.TextMatrix(5, 3));
}

void frmSample::tbSample_ButtonClick(ui::ToolbarButton& Button) {
    switch (Button.Index()) {
    case 1:
        cmdClear_Click();
        break;
    case 2:
        cmdSave.UserClick();
        break;
    case 3:
        // Runs the handler stored in the menu item, so LastAction is set just as when the menu is
        // chosen.
        mnuPrinterSetup.Click();
        break;
    case 4:
        tabSample.Tab(0);
        break;
    case 6:
        Unload();
        break;
    default:
        break;
    }
}

void frmSample::tmrClock_Timer() {
    ++Ticks;
    sbSample.Panels(4).Text(rt::Format(rt::DateTime::Now(), "MM/dd/yyyy hh:mm:ss AM/PM"));
}

} // namespace qttest
