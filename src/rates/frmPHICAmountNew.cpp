/*
 * Builds the window with option buttons as its filter and hands loading, editing and saving to the
 * distribution functions. A click on an option, or a selection in the hidden list, calls
 * distribution::Reload; LoadGrid then reads the filter from the option buttons alone, so the
 * list's own entry never decides what is shown. Form_Load uses the list to trigger the first load,
 * then shows the claim and sets which controls are enabled. The opener must set the admission
 * number before that, since both the item query and the check for an earlier distribution use it.
 */
#include "rates/frmPHICAmountNew.h"

#include "app/HospitalProfile.h"
#include "app/Queries.h"

namespace rates {

frmPHICAmountNew::frmPHICAmountNew() : ui::Form("frmPHICAmountNew") {
    Caption("Distribution of PHIC Amount");
    Width(11280);
    Height(7380);
    StartUpPosition(2);

    lblNameCaption.Caption("Patient Name:");
    lblNameCaption.Move(120, 120, 1335, 255);
    lblName.Move(1500, 120, 5055, 255);
    lblIDNumCaption.Caption("Admission #   :");
    lblIDNumCaption.Move(120, 420, 1335, 255);
    lblIDNum.Move(1500, 420, 2535, 255);
    lblAdmDateCaption.Caption("Adm. Date   :");
    lblAdmDateCaption.Move(6840, 120, 1215, 255);
    lblAdmDate.Move(8100, 120, 2895, 255);
    lblDcrDateCaption.Caption("Dcr. Date     :");
    lblDcrDateCaption.Move(6840, 420, 1215, 255);
    lblDcrDate.Move(8100, 420, 2895, 255);

    lblSearch.Caption("Search by:");
    lblSearch.Move(120, 840, 1000, 255);
    // The position in this array is the option's index, and LoadGrid tests the buttons by that
    // index; reordering the captions means reordering its branches.
    const char* const options[4] = {"All", "Drugs", "X-ray, Lab. & Others", "OR"};
    const int lefts[4] = {1200, 2280, 3480, 5640};
    const int widths[4] = {975, 1095, 2055, 735};
    for (int i = 0; i < 4; ++i) {
        OptSearch(i).Caption(options[i]);
        OptSearch(i).Move(lefts[i], 810, widths[i], 315);
    }
    // "All" is chosen but cannot be clicked until Form_Load finds that the hospital profile offers
    // it. Choosing it here starts no reload, because the click handlers are connected only at the
    // end of the constructor.
    OptSearch(0).Value(true);
    OptSearch(0).Enabled(false);
    for (const char* entry : {"All", "Drugs", "Others", "OR"})
        cmbSearch.AddItem(entry);
    cmbSearch.Style(ui::vbComboDropdownList);
    cmbSearch.Move(6600, 810, 1455, 315);
    cmbSearch.Visible(false);

    grdPHICAmount.Move(120, 1200, 10920, 4335);
    grdPHICAmount.Enabled(false);
    txtEntry.Visible(false);

    lblPhic.Caption("PHIC AMOUNT:");
    lblPhic.Move(120, 5640, 1335, 255);
    lblPHICAmount.Move(1500, 5640, 1455, 255);
    lblCompensable.Caption("Total Compensable :");
    lblCompensable.Move(3120, 5640, 1695, 255);
    lblTotalCompensable.Move(4860, 5640, 1455, 255);
    lblAmount.Caption("AMOUNT LEFT:");
    lblAmount.Move(6480, 5640, 1335, 255);
    lblAmountLeft.Caption("PHIc");
    lblAmountLeft.Move(7860, 5640, 1455, 255);
    for (ui::Label* l :
         {&lblPhic, &lblPHICAmount, &lblCompensable, &lblTotalCompensable, &lblAmount, &lblAmountLeft})
        l->Visible(false);

    cmdDistribute.Caption("&Distribute");
    cmdDistribute.Move(3960, 6120, 1635, 495);
    cmdSave.Caption("&Save");
    cmdSave.Move(5700, 6120, 1635, 495);
    cmdSave.Enabled(false);
    cmdPart34.Caption("&Part 3 && 4");
    cmdPart34.Move(7440, 6120, 1635, 495);
    cmdPart34.Enabled(false);
    cmdCancel.Caption("E&xit");
    cmdCancel.Move(9180, 6120, 1635, 495);

    OptSearch.On(&ui::OptionButton::Click, [this](int Index) { OptSearch_Click(Index); });
    cmbSearch.Click = [this] { cmbSearch_Click(); };
    distribution::WireEntryAndCommands(*this, amounts_);
}

void frmPHICAmountNew::Form_Load() {
    // Selecting the list's first entry reloads the grid and the category amounts.
    cmbSearch.ListIndex(0);
    if (app::profile::OffersDistributionOfAll()) OptSearch(0).Enabled(true);
    distribution::ShowClaim(*this, amounts_);
    // A claim distributed earlier opens with its commands enabled, without a new distribution
    // first.
    if (app::IsCompensableDistributed(idNum_)) distribution::EnableCommands(*this, true);
}

// The index is ignored because LoadGrid asks the buttons themselves which one is chosen.
void frmPHICAmountNew::OptSearch_Click(int) {
    distribution::Reload(*this, amounts_);
}

void frmPHICAmountNew::cmbSearch_Click() {
    distribution::Reload(*this, amounts_);
}

void frmPHICAmountNew::LoadGrid() {
    // These starting values equal those of "All", so they also serve when no button is chosen. For
    // a single category filter and mode are the same text: "OR", button 3, gives "4" and "4".
    std::string filter, mode = "1";
    if (OptSearch(0).Value()) {
        filter = "";
        mode = "1";
    } else if (OptSearch(1).Value()) {
        filter = mode = "2";
    } else if (OptSearch(2).Value()) {
        filter = mode = "3";
    } else if (OptSearch(3).Value()) {
        filter = mode = "4";
    }
    distribution::LoadItems(grdPHICAmount, idNum_, filter, mode);
}

void frmPHICAmountNew::LayoutGrid() {
    ui::ListGrid& g = grdPHICAmount;
    g.Cols(11);
    // The two empty headings are columns 6 and 7, hidden by their zero widths; column 10, the
    // location, is visible. The widths and the col constants passed to NumberRows depend on this
    // order.
    g.FormatString("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |||<PHIC |<Type |< Location");
    const int widths[11] = {300, 1000, 1000, 3000, 1100, 1100, 0, 0, 1100, 900, 1000};
    for (int c = 0; c < 11; ++c)
        g.ColWidth(c, widths[c]);
    distribution::NumberRows(g, colNumber, colCategory, colType);
}

} // namespace rates
