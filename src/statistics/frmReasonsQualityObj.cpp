/*
 * Lays out two multi-line text boxes and an OK button, whose handler copies both texts into the
 * members the accessors return.
 */
#include "statistics/frmReasonsQualityObj.h"

namespace statistics {

frmReasonsQualityObj::frmReasonsQualityObj() : ui::Form("frmReasonsQualityObj") {
    Caption("Reason for Quality Objective");
    Width(6000);
    Height(4200);
    StartUpPosition(2);
    EscCloses(true);
    Label1.Caption("Clerical Errors");
    Label1.Move(120, 120, 2500, 255);
    txtClericalErrors.Move(120, 420, 5640, 1095);
    txtClericalErrors.MultiLine(true);
    Label2.Caption("Additional Documents");
    Label2.Move(120, 1620, 2500, 255);
    txtAdditionalDoc.Move(120, 1920, 5640, 1095);
    txtAdditionalDoc.MultiLine(true);
    cmdOk.Caption("OK");
    cmdOk.Move(4560, 3120, 1200, 435);
    // The copies are made before Unload, and only here: a form closed with Esc keeps the values it
    // had.
    cmdOk.Click = [this] {
        clericalError_ = txtClericalErrors.Text();
        additionalDocuments_ = txtAdditionalDoc.Text();
        Unload();
    };
}

} // namespace statistics
