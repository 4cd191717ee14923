#include "lookup/frmSearcher.h"

#include "app/Shared.h"
#include "lookup/GridRows.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace lookup {

frmSearcher::frmSearcher() : ui::Form("frmSearcher") {
    Caption("Products");
    Move(0, 0, 7200, 6600);
    StartUpPosition(2);
    KeyPreview(true);
    imgTitle.Move(120, 120, 480, 480);
    lblTitle.Caption("Products");
    lblTitle.Move(720, 120, 4200, 315);
    lblTitle.FontBold(true);
    lblSTitle.Caption("Products");
    lblSTitle.Move(720, 420, 4200, 255);
    lblHospital.Move(4920, 120, 2100, 495);
    imgHelpTip.Move(120, 780, 240, 240);
    txtSearchStr.Move(480, 750, 6540, 315);
    fraDispWinFrame.Caption("Records List");
    fraDispWinFrame.Move(120, 1140, 6900, 4335);
    grdDispWindow.Move(120, 240, 6660, 3975);
    grdDispWindow.SelectionMode(1);
    cmdSelect.Caption("&Select");
    cmdSelect.Move(4440, 5580, 1215, 495);
    cmdCancel.Caption("&Cancel");
    cmdCancel.Move(5805, 5580, 1215, 495);

    grdDispWindow.RowColChange = [this] { ShowCurrentDescription(); };
    grdDispWindow.DblClick = [this] {
        if (cmdSelect.Enabled()) cmdSelect_Click();
    };
    grdDispWindow.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn && cmdSelect.Enabled()) cmdSelect_Click();
    };
    txtSearchStr.Change = [this] { txtSearchStr_Change(); };
    txtSearchStr.KeyDown = [this](int& k, int s) { txtSearchStr_KeyDown(k, s); };
    txtSearchStr.SearchBoxOf(&grdDispWindow);
    txtSearchStr.KeyPress = [this](int& k) { txtSearchStr_KeyPress(k); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::string frmSearcher::Statement() const {
    // A quoted placeholder takes the criteria as a quoted value; a bare one takes them as they stand.
    std::string out;
    for (size_t i = 0; i < query_.size();) {
        if (query_.compare(i, 4, "'##'") == 0) {
            out += db::Quote(criteria_);
            i += 4;
        } else if (query_.compare(i, 2, "##") == 0) {
            out += criteria_;
            i += 2;
        } else {
            out += query_[i++];
        }
    }
    return out;
}

void frmSearcher::Form_Load() {
    valid_ = false;
    matched_ = false;
    auto rs = app::Connection().Open(Statement());
    BindRows(grdDispWindow, rs);
    cmdSelect.Enabled(grdDispWindow.Rows() > 1 && !rs.IsEOF());
    lblHospital.Caption(app::Shared().HospitalName);
    Caption(caption_);
    lblSTitle.Caption(caption_);
    lblTitle.Caption(caption_);
    if (cmdSelect.Enabled()) grdDispWindow.Row(1);
    if (grdDispWindow.Cols() > 1) grdDispWindow.Col(1);
    grdDispWindow.ColWidth(0, 200);
    if (grdDispWindow.Cols() > 1) grdDispWindow.ColWidth(1, 4150);
    if (grdDispWindow.Cols() > 2) grdDispWindow.ColWidth(2, 2000);
    ShowCurrentDescription();
}

void frmSearcher::Form_Activate() {
    txtSearchStr.SetFocus();
}

// Esc closes without a choice, from anywhere in the window.
void frmSearcher::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != ui::vbKeyEscape) return;
    KeyCode = 0;
    cmdCancel_Click();
}

void frmSearcher::ShowCurrentDescription() {
    // While the clerk types, the row follows the text, not the other way round.
    if (searching_) return;
    const int r = grdDispWindow.Row();
    if (r >= 1 && r < grdDispWindow.Rows() && grdDispWindow.Cols() > 1) {
        showing_ = true;
        txtSearchStr.Text(grdDispWindow.TextMatrix(r, 1));
        showing_ = false;
        matched_ = true;
    }
}

// Typing searches the list: the first row whose description or code begins with the text (in any case)
// becomes the selected row; when none does, nothing is selected for Enter.
void frmSearcher::txtSearchStr_Change() {
    if (showing_ || !IsLoaded()) return;
    const std::string typed = rt::UCase(rt::Trim(txtSearchStr.Text()));
    if (typed.empty()) {
        matched_ = grdDispWindow.Rows() > 1 && cmdSelect.Enabled();
        return;
    }
    auto begins = [&typed](const std::string& cell) {
        return rt::UCase(rt::Trim(cell)).compare(0, typed.size(), typed) == 0;
    };
    matched_ = false;
    for (int r = 1; r < grdDispWindow.Rows(); ++r) {
        const bool hit = (grdDispWindow.Cols() > 1 && begins(grdDispWindow.TextMatrix(r, 1))) ||
                         (grdDispWindow.Cols() > 2 && begins(grdDispWindow.TextMatrix(r, 2)));
        if (!hit) continue;
        searching_ = true;
        grdDispWindow.Row(r);
        if (r < grdDispWindow.TopRow()) grdDispWindow.TopRow(r);
        searching_ = false;
        matched_ = true;
        return;
    }
}

void frmSearcher::txtSearchStr_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == ui::vbKeyDown && grdDispWindow.Rows() > 1) {
        grdDispWindow.Row(grdDispWindow.TopRow());
        grdDispWindow.SetFocus();
        KeyCode = 0;
    }
}

void frmSearcher::txtSearchStr_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        // Enter chooses the row the list has selected (by the search or by the arrows); a search that
        // found nothing chooses nothing.
        if (!cmdSelect.Enabled())
            SendKeys("{TAB}");
        else if (matched_)
            cmdSelect_Click();
        return;
    }
    if (KeyAscii == '\'') {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii > 0) KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
}

void frmSearcher::cmdSelect_Click() {
    const int r = grdDispWindow.Row();
    if (r < 1 || r >= grdDispWindow.Rows()) return;
    // Trimmed: the callers store the code and look it up again.
    code_ = grdDispWindow.Cols() > 2 ? rt::Trim(grdDispWindow.TextMatrix(r, 2)) : std::string();
    description_ = rt::Trim(grdDispWindow.TextMatrix(r, 1));
    valid_ = true;
    Unload();
}

void frmSearcher::cmdCancel_Click() {
    valid_ = false;
    Unload();
}

} // namespace lookup
