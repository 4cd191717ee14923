#include "lookup/frmSearch.h"

#include "app/Shared.h"
#include "lookup/GridRows.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace lookup {

frmSearch::frmSearch() : ui::Form("frmSearch") {
    Caption("Searching...");
    Move(0, 0, 10200, 6900);
    StartUpPosition(2);
    // Esc closes the search without a choice, as the close box does.
    EscCloses(true);
    Frame3.Move(120, 0, 9915, 735);
    cmbSearch.Move(120, 270, 1800, 315);
    cmbSearch.Style(2);
    for (const char* mode : {"Advanced", "IDNum", "Lastname"})
        cmbSearch.AddItem(mode);
    txtSearch.Move(2040, 270, 7095, 315);
    cmdsearch.Caption("Search");
    cmdsearch.Move(9240, 240, 555, 375);
    Picture3.Move(120, 780, 9915, 435);
    Label2.Caption("Patient Type:");
    Label2.Move(60, 90, 1200, 255);
    const char* types[] = {"Both", "Inpatient", "Outpatient"};
    for (int i = 0; i < 3; ++i) {
        OptType(i).Caption(types[i]);
        OptType(i).Move(1380 + i * 1500, 60, 1400, 315);
        OptType(i).Click = [this] { cmdsearch_Click(); };
    }
    Frame2.Caption("List of Patients");
    Frame2.Move(120, 1260, 9915, 5055);
    grdAdmInfo.Move(120, 240, 9675, 4695);
    grdAdmInfo.SelectionMode(1);

    cmdsearch.Click = [this] { cmdsearch_Click(); };
    txtSearch.KeyPress = [this](int& k) { txtSearch_KeyPress(k); };
    txtSearch.SearchBoxOf(&grdAdmInfo);
    // Down goes from the search box to the list; Enter on the list chooses its selected row.
    txtSearch.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyDown || grdAdmInfo.Rows() < 2) return;
        k = 0;
        grdAdmInfo.SetFocus();
        grdAdmInfo.Row(1);
    };
    grdAdmInfo.DblClick = [this] { grdAdmInfo_DblClick(); };
    grdAdmInfo.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        grdAdmInfo_DblClick();
    };
}

void frmSearch::Form_Load() {
    chosen_ = false;
    cmbSearch.ListIndex(0);
    OptType(0).Value(true);
    SetSearchGrid();
    txtSearch.Text(search_);
    cmdsearch_Click();
}

int frmSearch::SearchKind() const {
    // With no mode chosen the search is an advanced one rather than a repeat of the last statement.
    const int mode = cmbSearch.ListIndex() < 0 ? 0 : cmbSearch.ListIndex();
    int type = 0;
    for (int i = 0; i < 3; ++i)
        if (OptType(i).Value()) type = i;
    return 3 * mode + type + 1;
}

void frmSearch::LoadInfo() {
    auto rs = app::Connection().Open("Medicare..Medic_GetPatientList " + db::Quote(txtSearch.Text()) + ", " +
                                     db::Quote(std::to_string(SearchKind())));
    if (rs.IsEOF()) {
        grdAdmInfo.Rows(2);
        grdAdmInfo.Clear();
    } else {
        grdAdmInfo.Enabled(true);
        BindRows(grdAdmInfo, rs);
    }
}

void frmSearch::SetSearchGrid() {
    grdAdmInfo.FormatString("|<Hospnum|<Patient Name |<IDNum |^Adm. Date |^Dcr. Date |<Account #");
    grdAdmInfo.Cols(8);
    const int widths[] = {250, 800, 4150, 1000, 1200, 1200, 1200, 0};
    for (int c = 0; c < 8; ++c)
        grdAdmInfo.ColWidth(c, widths[c]);
}

void frmSearch::cmdsearch_Click() {
    if (!IsLoaded()) return;
    LoadInfo();
    SetSearchGrid();
}

void frmSearch::txtSearch_KeyPress(int& KeyAscii) {
    if (KeyAscii == '\'') {
        KeyAscii = ' ';
    } else if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        cmdsearch_Click();
    } else if (KeyAscii > 0) {
        KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
    }
}

void frmSearch::grdAdmInfo_DblClick() {
    // A row without an admission number (an empty list, the header) would wipe the case the Claim Form 1
    // window holds: it chooses nothing.
    const int r = grdAdmInfo.Row();
    if (r < 1 || r >= grdAdmInfo.Rows() || rt::Trim(grdAdmInfo.TextMatrix(r, 3)).empty()) return;
    auto& s = app::Shared();
    s.Form1IdNum = grdAdmInfo.TextMatrix(r, 1);
    s.Form1Key = grdAdmInfo.TextMatrix(r, 3);
    chosen_ = true;
    Unload();
}

} // namespace lookup
