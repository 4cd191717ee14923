/*
 * Fills a read-only window with an admission's diagnoses and keeps the first few for the opener.
 * Form_Load does all the work: it clears the previous admission, reads the coded diagnoses, then
 * the written ones from the patient history, and last fills an empty written box from that
 * history. IdNum must therefore be set before the window is shown.
 */
#include "lookup/frmDiagnosis.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace lookup {

frmDiagnosis::frmDiagnosis() : ui::Form("frmDiagnosis") {
    Caption("Final Diagnosis from Medical Records");
    Width(8200);
    Height(6600);
    StartUpPosition(2);
    Frame1.Caption("&1. Admission Diagnosis");
    Frame1.Move(120, 60, 7815, 1215);
    txtAdmDx.Move(120, 240, 7575, 855);
    txtAdmDx.MultiLine(true);
    txtAdmDx.Locked(true);
    Frame2.Caption("&2. Final Diagnosis ( Written )");
    Frame2.Move(120, 1320, 7815, 1695);
    txtDiagnosis.Move(120, 240, 7575, 1335);
    txtDiagnosis.MultiLine(true);
    txtDiagnosis.Locked(true);
    Frame3.Caption("&3. ICD");
    Frame3.Move(120, 3060, 7815, 2295);
    txtICD.Move(120, 240, 7575, 1935);
    txtICD.MultiLine(true);
    txtICD.Locked(true);
    cdmClose.Caption("&Close");
    cdmClose.Move(6420, 5460, 1515, 495);
    cdmClose.Cancel(true); // Esc closes it
    cdmClose.Click = [this] { cdmClose_Click(); };
}

void frmDiagnosis::Form_Load() {
    const std::string a = rt::Trim(idNum_);
    // The window is reused: nothing of the admission shown before may stay.
    txtAdmDx.Text("");
    txtDiagnosis.Text("");
    txtICD.Text("");
    for (int i = 0; i < 6; ++i)
        ICD[i] = ICDDesc[i] = Diag[i] = "";

    // Null columns show as empty text.
    auto rs = app::Connection().Open("Medic_GetDiagnosisNew " + db::Quote(a));
    if (!rs.IsEOF()) {
        // These two texts come from the first record alone; the loop below starts on that same
        // record and goes through the ICD columns.
        txtAdmDx.Text(rs.Fields("AdmDiagnosis").Text());
        txtDiagnosis.Text(rs.Fields("FinalDiagnosis").Text());
        std::string lines;
        for (int n = 0; !rs.IsEOF(); rs.MoveNext(), ++n) {
            lines += rt::Trim(rs.Fields("ICDDiagnosis").Text()) + "\r\n";
            // The arrays count from 1 and n from 0: the first record goes to ICD[1], the fifth (n
            // = 4) to ICD[5]. A sixth and later ones appear in the box only.
            if (n < 5) {
                ICD[n + 1] = rt::Trim(rs.Fields("ICDCode").Text());
                ICDDesc[n + 1] = rt::Trim(rs.Fields("ICDDescription").Text());
            }
        }
        txtICD.Text(lines);
    }

    auto history = app::Connection().Open("Select isnull(FinalDiagnosis,'') as FinalDiagnosis from "
                                          "Patient_Data..tbPatientHistory where IDNum = " +
                                          db::Quote(a));
    // Runs even when the first query found nothing, so Diag can be filled while the ICD arrays
    // stay empty.
    for (int n = 0; !history.IsEOF() && n < 5; history.MoveNext(), ++n)
        Diag[n + 1] = rt::Trim(history.Fields("FinalDiagnosis").Text());
    // The written diagnosis the entry windows take from here is shown, also for an admission whose
    // diagnoses medical records have not coded yet.
    if (rt::Trim(txtDiagnosis.Text()).empty()) txtDiagnosis.Text(Diag[1]);
}

} // namespace lookup
