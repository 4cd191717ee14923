#include "lookup/frmProcedures.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace lookup {

frmProcedures::frmProcedures() : ui::Form("frmProcedures") {
    Caption("Procedures from Medical Records");
    Width(8200);
    Height(5400);
    StartUpPosition(2);
    KeyPreview(true);
    Frame1.Caption("&1. Procedres ( Written )");
    Frame1.Move(120, 60, 7815, 1935);
    txtWrittenProc.Move(120, 240, 7575, 1575);
    txtWrittenProc.MultiLine(true);
    txtWrittenProc.Locked(true);
    Frame2.Caption("&2. ICD");
    Frame2.Move(120, 2040, 7815, 2295);
    txtICDProc.Move(120, 240, 7575, 1935);
    txtICDProc.MultiLine(true);
    txtICDProc.Locked(true);
    cdmClose.Caption("&Close");
    cdmClose.Move(6420, 4440, 1515, 495);
    cdmClose.Cancel(true);
    cdmClose.Click = [this] { cdmClose_Click(); };
}

void frmProcedures::Form_Load() {
    // The window is reused: nothing of the admission shown before may stay.
    txtWrittenProc.Text("");
    txtICDProc.Text("");

    // A null column reads as empty text: a record without a value still opens.
    // The number without blanks around it: a blank would be part of the key and find nothing.
    const std::string a = rt::Trim(idNum_);
    auto written = app::Connection().Open("Medic_GetWrittenProcedure " + db::Quote(a));
    if (!written.IsEOF()) txtWrittenProc.Text(written.Fields("Procedures").Text());

    auto coded = app::Connection().Open("Medic_GetICDProcedure " + db::Quote(a));
    if (!coded.IsEOF()) {
        std::string lines;
        for (; !coded.IsEOF(); coded.MoveNext()) {
            const std::string description = rt::Trim(coded.Fields("Description").Text());
            if (!description.empty()) lines += description + "\r\n";
        }
        txtICDProc.Text(lines);
    }
}

void frmProcedures::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyReturn) {
        KeyCode = 0;
        cdmClose_Click();
    }
}

} // namespace lookup
