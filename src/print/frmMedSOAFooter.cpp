#include "print/frmMedSOAFooter.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"

namespace print {

frmMedSOAFooter::frmMedSOAFooter() : ui::Form("frmMedSOAFooter") {
    Caption("Foot Notes");
    Width(6360);
    Height(3420);
    StartUpPosition(2);
    EscCloses(true);

    Frame1.Move(120, 60, 6015, 2175);
    txtFootNotes.MultiLine(true);
    txtFootNotes.Move(120, 240, 5775, 1815);
    cmdOK.Caption("OK");
    cmdOK.Move(4800, 2340, 1335, 495);

    cmdOK.Click = [this] { cmdOK_Click(); };
}

// Loaded once per opening (for the claim it was opened for), not on every activation: a dialog over the
// window, or a switch to another window and back, must not wipe what the clerk has typed.
void frmMedSOAFooter::Form_Activate() {
    if (loadedFor_ && *loadedFor_ == IdNum) return;
    GetLastRemarks(IdNum);
    txtFootNotes.Text(Footer);
    loadedFor_ = IdNum;
}

void frmMedSOAFooter::Form_Unload(int&) {
    loadedFor_.reset();
}

void frmMedSOAFooter::GetLastRemarks(const std::string& idNum) {
    Footer.clear();
    db::Recordset rs = app::Connection().Open("Select SOAFooter From Medicare..tbMedPatient Where Idnum = " +
                                              db::Quote(idNum));
    if (!rs.IsEOF() && !rs.Fields("SOAFooter").IsNull()) Footer = rs.Fields("SOAFooter").Text();
}

void frmMedSOAFooter::cmdOK_Click() {
    Footer = txtFootNotes.Text();
    // Quoted, so that an apostrophe or a line break reads back exactly as typed.
    app::Connection().Execute("Update Medicare..tbMedPatient Set SOAFooter = " + db::Quote(Footer) +
                              " Where Idnum = " + db::Quote(IdNum));
    Unload();
}

} // namespace print
