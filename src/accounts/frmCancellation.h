#pragma once
// "CANCELLATION OF PHILHEALTH": the claims with a Claim Form 1, where the clerk cancels a claim's form
// with a reason or restores a cancelled one. The row marked for cancelling is the one OK cancels; Esc
// gives the mark back and writes nothing; only a row in view can be restored, after a question.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmCancellation : public ui::Form {
public:
    frmCancellation();

    ui::Label Label1{*this, "Label1"};
    ui::ComboBox cmbSearch{*this, "cmbSearch"};
    ui::TextBox txtSearch{*this, "txtSearch"};
    ui::CommandButton cmdSearch{*this, "cmdSearch"};
    ui::CheckBox ChkHideShow{*this, "ChkHideShow"};
    ui::Label Label2{*this, "Label2"};
    ui::ListGrid grdCancel{*this, "grdCancel"};
    ui::Image ImgCancelled{*this, "ImgCancelled"};
    ui::Label Label3{*this, "Label3"};
    ui::Image ImgAccept{*this, "ImgAccept"};
    ui::Label Label4{*this, "Label4"};
    ui::PictureBox pc1{*this, "pc1"};
    ui::Label Label5{pc1, "Label5"};
    ui::TextBox txtRemarks{pc1, "txtRemarks"};
    ui::CommandButton cmdOk{pc1, "cmdOk"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    void LoadGridInfo(const std::string& searchKey);
    void FormatCancelGrid();

    // The row waiting for its reason (0: none).
    int MarkedRow() const { return marked_; }

protected:
    void Form_Load() override;

private:
    void ChkHideShow_Click();
    void txtSearch_Change();
    void txtSearch_KeyPress(int& keyAscii);
    void grdCancel_DblClick();
    void grdCancel_KeyPress(int& keyAscii);
    void txtRemarks_KeyPress(int& keyAscii);
    void cmdOk_Click();
    void AbandonMark();
    // Writes the cancel (or restore) of one claim with its audit row; false when it failed.
    bool Write(const std::string& idNum, bool cancel, const std::string& reason);

    int marked_ = 0;
    std::string markedReason_; // the marked row's column 6 before marking
    db::RecordStamps stamps_;  // of the listed forms, taken with the list
};

} // namespace accounts
