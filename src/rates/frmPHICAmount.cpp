/*
 * Builds the window and leaves its working to the distribution functions. The constructor places
 * the controls and wires their events; Form_Load then picks the first filter entry, whose click
 * handler calls distribution::Reload. LoadGrid turns the chosen entry into the arguments of
 * distribution::LoadItems, and LayoutGrid shapes the grid that shows the result. Wiring, reloading
 * and showing the claim all receive the same amounts_. The admission number must be set before the
 * window loads, because LoadGrid reads the items by it.
 */
#include "rates/frmPHICAmount.h"

namespace rates {

frmPHICAmount::frmPHICAmount() : ui::Form("frmPHICAmount") {
    Caption("Distribution of PHIC Amount/Discount");
    Width(11520);
    Height(7920);
    StartUpPosition(2);

    SSTab1.Move(60, 60, 11280, 7380);

    lblNameCaption.Caption("Patient Name:");
    lblNameCaption.Move(120, 480, 1335, 255);
    lblName.Move(1500, 480, 5055, 255);
    lblIDNumCaption.Caption("Admission #   :");
    lblIDNumCaption.Move(120, 780, 1335, 255);
    lblIDNum.Move(1500, 780, 2535, 255);
    lblAdmDateCaption.Caption("Adm. Date   :");
    lblAdmDateCaption.Move(6840, 480, 1215, 255);
    lblAdmDate.Move(8100, 480, 2895, 255);
    lblDcrDateCaption.Caption("Dcr. Date     :");
    lblDcrDateCaption.Move(6840, 780, 1215, 255);
    lblDcrDate.Move(8100, 780, 2895, 255);

    lblSearch.Caption("Search by:");
    lblSearch.Move(120, 1200, 1000, 255);
    // LoadGrid switches on the position in this list, so the order of the entries must match its
    // cases.
    for (const char* entry : {"All", "Drugs", "Others", "OR"})
        cmbSearch.AddItem(entry);
    cmbSearch.Style(ui::vbComboDropdownList);
    cmbSearch.Move(1200, 1170, 1935, 315);

    grdPHICAmount.Move(120, 1560, 11040, 4335);
    grdPHICAmount.Enabled(false);
    txtEntry.Move(120, 1560, 1100, 255);
    txtEntry.Visible(false);

    lblPhic.Caption("PHIC AMOUNT:");
    lblPhic.Move(120, 6000, 1335, 255);
    lblPHICAmount.Move(1500, 6000, 1455, 255);
    lblCompensable.Caption("Total Compensable :");
    lblCompensable.Move(3120, 6000, 1695, 255);
    lblTotalCompensable.Move(4860, 6000, 1455, 255);
    for (ui::Label* l : {&lblPhic, &lblPHICAmount, &lblCompensable, &lblTotalCompensable})
        l->Visible(false);

    cmdDistribute.Caption("&Distribute");
    cmdDistribute.Move(4080, 6600, 1635, 495);
    cmdSave.Caption("&Save");
    cmdSave.Move(5820, 6600, 1635, 495);
    cmdSave.Enabled(false);
    cmdPart34.Caption("&Part 3 && 4");
    cmdPart34.Move(7560, 6600, 1635, 495);
    cmdPart34.Enabled(false);
    cmdCancel.Caption("E&xit");
    cmdCancel.Move(9300, 6600, 1635, 495);

    Frame1.Move(120, 480, 11040, 6735);
    grdDiscount.Move(120, 240, 10800, 5895);
    Text1.Move(120, 6240, 1935, 315);

    // Must be set before Form_Load runs, as its selection of the first entry fills the grid
    // through this handler.
    cmbSearch.Click = [this] { cmbSearch_Click(); };
    distribution::WireEntryAndCommands(*this, amounts_);
}

void frmPHICAmount::Form_Load() {
    // Selecting the list's first entry reloads the grid and the category amounts.
    cmbSearch.ListIndex(0);
    distribution::ShowClaim(*this, amounts_);
}

void frmPHICAmount::cmbSearch_Click() {
    distribution::Reload(*this, amounts_);
}

void frmPHICAmount::LoadGrid() {
    // An empty filter with mode "1" stands for "All" and also covers a list with nothing chosen
    // (index -1). A single category has its own filter but shares mode "2": "OR", index 3, gives
    // filter "4" and mode "2".
    std::string filter, mode = "1";
    switch (cmbSearch.ListIndex()) {
    case 1:
        filter = "2", mode = "2";
        break;
    case 2:
        filter = "3", mode = "2";
        break;
    case 3:
        filter = "4", mode = "2";
        break;
    default:
        break;
    }
    distribution::LoadItems(grdPHICAmount, idNum_, filter, mode);
}

void frmPHICAmount::LayoutGrid() {
    ui::ListGrid& g = grdPHICAmount;
    // Each bar starts a new column, so the empty headings are columns 6, 7 and 10, and their zero
    // widths below hide them. Moving a column means changing the widths and the col constants with
    // it.
    g.FormatString("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |||<PHIC |<Type |");
    const int widths[11] = {300, 1000, 1000, 3000, 1100, 1100, 0, 0, 1100, 900, 0};
    for (int c = 0; c < 11; ++c)
        g.ColWidth(c, widths[c]);
    distribution::NumberRows(g, colNumber, colCategory, colType);
}

} // namespace rates
