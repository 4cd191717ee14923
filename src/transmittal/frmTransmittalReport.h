#pragma once
// "Transmittal Report": claims staff assemble a transmittal here, a numbered batch of computed claims of
// one category sent to PhilHealth with a letter. The filters choose the category; the list shows its
// claims, from the day's transmitted claims (a list procedure) or from the work table of claims waiting
// for a transmittal. Claims come on by typing an admission number or from the claims picker (which calls
// AddForTransmittal and AddPatientToGrid), go off with "&Delete", and take their number from the shared
// counter (Numbering.h).
//
// Opened modally from the main window with no properties set; one instance for the run.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/RecordStamp.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"

namespace transmittal {

// The transaction type the window works on (read by the claims picker).
enum TransType : std::int16_t { FeeForService = 1, CaseRate = 2, ViewTransmitted = 5 };

// The flags the window shares with the claims picker.
struct TransmittalFlags {
    std::int16_t TransmittalTransType = ViewTransmitted;
    bool TransmittalRefiledMode = false;
    bool TransmittalCaseRateMode = false;
};
TransmittalFlags& Flags();

class frmTransmittalReport : public ui::Form {
public:
    frmTransmittalReport();

    // ---- Top row ----
    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox txtAdmNum{Frame1, "txtAdmNum"};
    ui::CommandButton cmdAdd{Frame1, "cmdAdd"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::DatePicker dpTransDate{Frame2, "dpTransDate"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::CheckBox chkAllMedType{Frame3, "chkAllMedType"};
    ui::ComboBox cmbType{Frame3, "cmbType"};
    // The member sub-type (one hospital brings it into view above the list).
    ui::Frame Frame5{*this, "Frame5"};
    ui::ControlArray<ui::OptionButton> optOptions{Frame5, "optOptions", 3};

    // ---- The list and the category boxes ----
    ui::Frame Frame4{*this, "Frame4"};
    ui::ListGrid flexMSHEntry{Frame4, "flexMSHEntry"};
    ui::Frame Frame8{Frame4, "Frame8"};
    ui::Frame frmTransmit{Frame8, "frmTransmit"};
    ui::CheckBox chkNewTransmit{frmTransmit, "chkNewTransmit"};
    ui::CheckBox chkRefiled{Frame8, "chkRefiled"};
    ui::CommandButton cmdForTransmittal{Frame8, "cmdForTransmittal"};
    ui::CheckBox chkVoluntary{Frame4, "chkVoluntary"};
    ui::Frame Frame6{Frame4, "Frame6"};
    ui::CheckBox chkHemo{Frame6, "chkHemo"};
    ui::CheckBox chkEClaims{Frame6, "chkEClaims"};
    ui::ControlArray<ui::OptionButton> OptCancer{Frame4, "OptCancer", 5};
    ui::CheckBox chkDirect{Frame4, "chkDirect"};
    ui::CheckBox chkAlphabetically{Frame4, "chkAlphabetically"};
    ui::CheckBox chkTransmitted{Frame4, "chkTransmitted"};
    ui::CheckBox chkOutRight{Frame4, "chkOutRight"};
    ui::Frame fraGEBA{Frame4, "fraGEBA"};
    ui::CommandButton cmdDelete{Frame4, "cmdDelete"};
    ui::CommandButton cmdClear{Frame4, "cmdClear"};
    ui::CommandButton cmdReprint{Frame4, "cmdReprint"};

    // ---- Below the list ----
    ui::CommandButton cmdGenerateNew{*this, "cmdGenerateNew"};
    ui::CommandButton cmdGenerate{*this, "cmdGenerate"};
    ui::CommandButton cmdClose{*this, "cmdClose"};
    ui::CommandButton cmdGenerateXML{*this, "cmdGenerateXML"};
    // 1 "Fee For Service", 2 "Case Rate" with the refiled box; 5 "View Transmitted" on the window.
    ui::ControlArray<ui::OptionButton> optTransType{*this, "optTransType", {{&Frame8, 1}, {&Frame8, 2}, {this, 5}}};
    ui::Frame Frame7{*this, "Frame7"};
    ui::ControlArray<ui::OptionButton> optAll{Frame7, "optAll", 5};

    // ---- Public operations ----
    // The result of the last claim check done for the picker.
    bool blnAddForTransmittal = false;

    void LoadList(const rt::DateTime& transDate, const std::string& memberType, bool refiled);
    void ClearGrid();
    void ClearGridNew();
    std::int16_t SearchFromList(const std::string& idNum) const;
    // Checks the admission number in txtAdmNum for the picker and puts the claim on the list.
    void AddForTransmittal();
    // Writes a picked claim into the work table and switches to its category.
    void AddPatientToGrid(const std::string& idNum);
    bool isAdded(const std::string& idNum);
    std::int16_t GetRow(const std::string& idNum);
    void RowNumber();
    bool ThereAreEntries() const;

    // Numbering.
    std::string TransNumber();
    bool CheckYear(int transYear);
    std::string GetTransmittalNum(const std::string& idNum);
    bool GetPatientTransmittalNum(const std::string& idNum);
    void GetIndexNumber(const std::string& idNum);
    std::string NewIndexNumber();
    bool CheckRow() const;
    void CheckIDNum(const std::string& type);

    // "&Add" / "&Change" (also Enter in txtAdmNum), "&Delete", "&Clear".
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdClear_Click();

    // The reload behind every filter: the list for transaction type T (1, 2 or 5).
    void optTransType_Click(int Index);

    // Codes derived from the filters.
    std::string MemberTypeCode() const;    // list position + 1
    std::string MemberSubTypeLetter() const;
    std::string BatchLetter() const;
    int ViewCode() const;
    int SelectedView() const; // the optAll option selected, -1 none

    // ---- Generating and printing (frmTransmittalReport_Generate.cpp) ----
    // "&Generate Transmittal Report": records the listed claims on the transmittal, numbers them and
    // prints the letter; "&Tentative Transmittal Report": the letter alone, nothing left recorded;
    // "Reprint Transmittal": the batch window (or, with every member type, a generation).
    void cmdGenerate_Click();
    void cmdGenerateNew_Click();
    void cmdReprint_Click();

    // Window state the generation reads.
    const std::string& ListMode() const { return strListMode; }
    const std::string& IndexNumber() const { return strIndexNumber; }
    const std::string& FoundTransmittalNum() const { return strFoundTransmittalNum; }
    bool NumericIDNum() const { return numericIdNum_; }
    bool NonNumericIDNum() const { return nonNumericIdNum_; }

    // "View Patient List For Transmittal ": the picker of the claims ready for this category.
    void cmdForTransmittal_Click();

private:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void Reload();
    void LayOut();
    void LoadTypes();
    void ShowSubTypeFrame();
    // Puts the claim the claim object holds on the list: at the end, or over the selected line.
    void PutOnList(bool fimbColumns, bool replace);
    // The typing road: adds the typed claim, or with `change` puts it over the selected line.
    void AddTyped(bool change);
    // The claim is on a transmittal (ordinary or refiled) or waits on a work list.
    bool StoredClaim(const std::string& idNum);
    double ClaimAmount() const;
    bool IsInCaseTypeGroup(const std::string& group, const std::string& idNum);
    // The clerk on whose work list the claim waits (ordinary or refiled, as the Refiled box says), when
    // that is another clerk; "" otherwise.
    std::string OtherClerksClaim(const std::string& idNum);
    // "" when the typed claim may go on the list as the "Refiled" box says; otherwise why not (with the box
    // ticked: a claim neither denied nor returned and not refiled since; without it: a claim that waits to be
    // refiled, pointed to the box).
    std::string RefilingRefusal(const std::string& idNum);
    // The claim is of the category the filters list: fee for service or case rate, electronic or not.
    bool InListCategory(const std::string& idNum);
    // "" when it is; otherwise which category the claim is of and what the clerk chooses for it.
    std::string OutOfListCategory(const std::string& idNum);
    // "" when the typed claim (of `memberType`) belongs on the list the filters make; otherwise the claim's
    // member type (or case type) or category, and what the clerk chooses to put it on a transmittal.
    std::string NotInGroup(const std::string& idNum, const std::string& memberType);
    void ListSelectionMoved(bool enable);

    // Generation (frmTransmittalReport_Generate.cpp).
    std::vector<std::string> ListedClaims() const;
    bool ListMatchesView();
    void ShowLetter(const std::string& number, bool tentative, int listed);
    void AfterLetter(const std::vector<std::string>& ids);

    void cmbType_Click();
    void optAll_Click(int Index);
    void chkNewTransmit_Click();
    void chkRefiled_Click();
    void chkTransmitted_Click();
    void txtAdmNum_Change();
    void txtAdmNum_KeyPress(int& KeyAscii);

    std::string strListMode;
    std::string strFoundTransmittalNum;
    std::string strIndexNumber;
    bool numericIdNum_ = false;
    bool nonNumericIdNum_ = false;
    db::RecordStamps stamps_; // of the listed claims, as the list read them (TransmittalClaim)
};

} // namespace transmittal
