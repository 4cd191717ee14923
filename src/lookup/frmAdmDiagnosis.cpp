#include "lookup/frmAdmDiagnosis.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace lookup {

frmAdmDiagnosis::frmAdmDiagnosis() : ui::Form("frmAdmDiagnosis") {
    Caption("Admission Diagnosis");
    Width(7000);
    Height(2600);
    StartUpPosition(2);
    Frame1.Caption("Admission Diagnosis");
    Frame1.Move(120, 60, 6615, 1935);
    txtAdmDx.Move(120, 240, 6375, 1575);
    txtAdmDx.MultiLine(true);
    txtAdmDx.Locked(true);
    KeyPreview(true); // Esc in the window or in its box closes it
}

void frmAdmDiagnosis::Form_Load() {
    txtAdmDx.Text("");
    // The number without blanks around it: a blank would be part of the key and find nothing.
    auto rs = app::Connection().Open("Select Patient_Data.dbo.funcGetAdmDiagnosis(" +
                                     db::Quote(rt::Trim(idNum_)) + ") AdmDiagnosis");
    // A null diagnosis reads as empty text.
    if (!rs.IsEOF()) txtAdmDx.Text(rs.Fields("AdmDiagnosis").Text());
}

void frmAdmDiagnosis::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        Unload();
    }
}

} // namespace lookup
