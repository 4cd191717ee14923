#include "lookup/frmRVS.h"

#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace lookup {

frmRVS::frmRVS() : ui::Form("frmRVS") {
    Caption("Relative Value Scale New Version");
    Move(0, 0, 6600, 3000);
    StartUpPosition(2);
    Label1.Caption("Search");
    Label1.Move(120, 180, 1200, 285);
    txtSearch.Move(1380, 150, 3000, 315);
    cmdsearch.Caption("&Search");
    cmdsearch.Move(4500, 120, 1215, 375);
    cmdsearch.Default(true);
    Label2.Caption("RVS Code");
    Label2.Move(120, 660, 1200, 285);
    lblRVSCode.Move(1380, 630, 1800, 315);
    Label3.Caption("Description");
    Label3.Move(120, 1080, 1200, 285);
    txtDescription.Move(1380, 1050, 4935, 315);
    txtDescription.Locked(true);
    Label4.Caption("RUV Points");
    Label4.Move(120, 1500, 1200, 285);
    lblRUV.Move(1380, 1470, 1200, 315);
    cmdOk.Caption("&OK");
    cmdOk.Move(3600, 1980, 1215, 495);
    cmdExit.Caption("&Close");
    cmdExit.Move(4920, 1980, 1215, 495);
    cmdExit.Cancel(true);

    txtSearch.Change = [this] { txtSearch_Change(); };
    cmdsearch.Click = [this] { cmdsearch_Click(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmRVS::Form_Load() {
    TheresSelection = false;
    txtSearch.Text("");
    cmdsearch.Enabled(false);
    cmdOk.Enabled(false);
}

void frmRVS::txtSearch_Change() {
    cmdsearch.Enabled(!rt::Trim(txtSearch.Text()).empty());
}

bool frmRVS::GetRVSPoints(const std::string& code, double& units) {
    RVSPoints = 0;
    auto rs = app::Connection().Open("Select isnull(Unit,0) Units from Medicare..tbMedRVS where Node_Key = " +
                                     db::Quote(code));
    if (rs.IsEOF()) return false;
    units = rs.Fields("Units").ToDouble();
    return true;
}

void frmRVS::cmdsearch_Click() {
    const std::string code = rt::Trim(txtSearch.Text());
    auto rs =
        app::Connection().Open("Select Node_Key, isnull(Description,'') Description from Medicare..tbMedRVS "
                               "where Node_Key = " +
                               db::Quote(code));
    double units = 0;
    if (rs.IsEOF() || !GetRVSPoints(code, units)) {
        lblRVSCode.Caption("n/a");
        txtDescription.Text("n/a");
        lblRUV.Caption("");
        cmdOk.Enabled(false);
        return;
    }
    lblRVSCode.Caption(rs.Fields("Node_Key").Text());
    txtDescription.Text(rs.Fields("Description").Text());
    lblRUV.Caption(rt::Format(units, "#########"));
    cmdOk.Enabled(true);
}

void frmRVS::cmdOk_Click() {
    RVSCode = lblRVSCode.Caption();
    RVSDescription = txtDescription.Text();
    RVSPoints = rt::Val(lblRUV.Caption());
    TheresSelection = true;
    Unload();
}

} // namespace lookup
