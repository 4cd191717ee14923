/*
 * Lays out a fixed splash window in the constructor and resets the progress bar when the form
 * loads. The controls are public, so code outside the form can advance the bar and reveal the EXIT
 * button, which starts hidden.
 */
#include "app/frmSplash.h"

namespace app {

frmSplash::frmSplash() : ui::Form("frmSplash") {
    Caption("ORVANE PhilHealth");
    ControlBox(false);
    StartUpPosition(2);
    Width(7200);
    Height(4200);

    lblBanner.Move(0, 0, 7200, 2700);
    lblBanner.BackColor(ui::Rgb(0, 70, 127));
    lblProduct.Caption("ORVANE PhilHealth");
    lblProduct.Move(360, 600, 6400, 600);
    lblProduct.FontSize(24);
    lblProduct.FontBold(true);
    // Style 0 is transparent, so the banner's colour shows behind the text.
    lblProduct.BackStyle(0);
    lblProduct.ForeColor(ui::vbWhite);
    lblModule.Caption("Medicare claims");
    lblModule.Move(360, 1320, 6400, 400);
    lblModule.FontSize(14);
    lblModule.BackStyle(0);
    lblModule.ForeColor(ui::vbWhite);
    lblCompany.Caption("Hospital information suite");
    lblCompany.Move(360, 2100, 6400, 300);
    lblCompany.BackStyle(0);
    lblCompany.ForeColor(ui::Rgb(200, 220, 240));

    pb.Move(360, 2940, 6400, 300);
    lblLoad.Caption(LoadingText);
    lblLoad.Move(360, 3330, 4800, 300);
    cmdExit.Caption("EXIT");
    cmdExit.Move(5520, 3300, 1240, 380);
    cmdExit.Visible(false);

    cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmSplash::Form_Load() {
    // The range is set before the value, so 0 lies within it; the bar is full at 12.
    pb.Min(0);
    pb.Max(12);
    pb.Value(0);
}

// Start-up failed: leaving the splash leaves no window, so the program ends.
void frmSplash::cmdExit_Click() {
    Unload();
}

} // namespace app
