#pragma once
// "Maternity Care Package": the clinical data of the insurer's maternity care package claim for one
// admission (the initial prenatal consultation, up to eleven follow-up visits, the delivery and birth
// outcome, the postpartum care), kept as one record per admission number and printed as the maternity
// claim form after every save. The opener sets IdNum and shows the window modally.
#include <set>
#include <string>
#include <vector>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace entry {

class frmMaternity : public ui::Form {
public:
    frmMaternity();

    // ==== Controls =======================================================================================
    ui::Frame fraPatInfo{*this, "fraPatInfo"};
    ui::ControlArray<ui::Label> lblHeading{fraPatInfo, "lblHeading", 4};
    ui::ControlArray<ui::Label> lblPatInfo{fraPatInfo, "lblPatInfo", 4};

    ui::TabControl SSTab1{*this,
                          "SSTab1",
                          {"PRENATAL CONSULTATION", "PRENATAL CONSULTATION II", "DELIVERY OUTCOME",
                           "POSTPARTUM CARE"}};

    // -- 1. Prenatal consultation.
    ui::Frame fraPrenatal{SSTab1.Pages(0), "fraPrenatal"};
    ui::ControlArray<ui::Label> lblPrenatal{fraPrenatal, "lblPrenatal", 13};
    ui::DatePicker dtpPrenatalDate{fraPrenatal, "dtpPrenatalDate"};
    ui::CheckBox chkVitalSigns{fraPrenatal, "chkVitalSigns"};
    ui::CheckBox chkAscertain{fraPrenatal, "chkAscertain"};
    ui::DatePicker dtpLMPDate{fraPrenatal, "dtpLMPDate"};
    ui::TextBox txtMenarcheAge{fraPrenatal, "txtMenarcheAge"};
    ui::ControlArray<ui::TextBox> txtObstetricHist{fraPrenatal, "txtObstetricHist", 6};
    ui::ControlArray<ui::CheckBox> chkObstetric{fraPrenatal, "chkObstetric", 9};
    ui::ControlArray<ui::CheckBox> chkMedSurg{fraPrenatal, "chkMedSurg", 11};
    ui::TextBox txtAdmDiagnosis{fraPrenatal, "txtAdmDiagnosis"};
    ui::Frame fraYesNo{fraPrenatal, "fraYesNo"};
    ui::ControlArray<ui::OptionButton> optYesNo{fraYesNo, "optYesNo", 2};
    ui::DatePicker dtpExpectedDeliveryDate{fraPrenatal, "dtpExpectedDeliveryDate"};

    // -- 2. Follow-up prenatal consultations: eleven columns ("2nd" to "12th"), one row per measure.
    ui::Frame FraPrenatal2{SSTab1.Pages(1), "FraPrenatal2"};
    ui::ControlArray<ui::Label> lblVisit{FraPrenatal2, "lblVisit", 11};
    ui::ControlArray<ui::Label> lblMeasure{FraPrenatal2, "lblMeasure", 9};
    ui::ControlArray<ui::MaskEdBox> txtVisitDate{FraPrenatal2, "txtVisitDate", 11};
    ui::ControlArray<ui::TextBox> txtAOG{FraPrenatal2, "txtAOG", 11};
    ui::ControlArray<ui::TextBox> txtWeight{FraPrenatal2, "txtWeight", 11};
    ui::ControlArray<ui::TextBox> txtCR{FraPrenatal2, "txtCR", 11};
    ui::ControlArray<ui::TextBox> txtRR{FraPrenatal2, "txtRR", 11};
    ui::ControlArray<ui::TextBox> txtBP{FraPrenatal2, "txtBP", 11};
    ui::ControlArray<ui::TextBox> txtTemperature{FraPrenatal2, "txtTemperature", 11};

    // -- 3. Delivery outcome.
    ui::Frame Frame2{SSTab1.Pages(2), "Frame2"};
    ui::ControlArray<ui::Label> lblDelivery{Frame2, "lblDelivery", 21};
    ui::DatePicker dtpDeliveryDate{Frame2, "dtpDeliveryDate"};
    ui::DatePicker dtpDeliveryTime{Frame2, "dtpDeliveryTime"};
    ui::TextBox txtObstetricIndex{Frame2, "txtObstetricIndex"};
    ui::TextBox txtAOGbyLMP{Frame2, "txtAOGbyLMP"};
    ui::TextBox txtDeliveryManner{Frame2, "txtDeliveryManner"};
    ui::TextBox txtPresentation{Frame2, "txtPresentation"};
    ui::TextBox txtfetalOutcome{Frame2, "txtfetalOutcome"};
    ui::TextBox txtSex{Frame2, "txtSex"};
    ui::TextBox txtBirthWeight{Frame2, "txtBirthWeight"};
    ui::TextBox txtAPGARScore{Frame2, "txtAPGARScore"};
    ui::DatePicker dtpPostpartumDate{Frame2, "dtpPostpartumDate"};
    ui::DatePicker dtpDcrDate{Frame2, "dtpDcrDate"};
    ui::DatePicker dtpDcrTime{Frame2, "dtpDcrTime"};

    // -- 4. Postpartum care: each item's "done" box and its remark.
    ui::Frame Frame3{SSTab1.Pages(3), "Frame3"};
    ui::ControlArray<ui::Label> lblPostpartum{Frame3, "lblPostpartum", 3};
    ui::ControlArray<ui::CheckBox> chkPostPartum{Frame3, "chkPostPartum", 7};
    ui::ControlArray<ui::TextBox> txtPostPartumRemarks{Frame3, "txtPostPartumRemarks", 7};

    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    // ==== Public interface ================================================================================
    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }

    // True when a record was found and shown whole; false when there is none or it could not be read.
    bool LoadMaternityInfo();
    // True when the save statement ran.
    bool SaveMaternity();
    void ClearMaternityFields();
    void cmdSave_Click();
    // The stored record could not be read completely at the opening: the save asks before replacing it.
    bool LoadIncomplete() const { return loadIncomplete_; }
    // The 31 argument texts of the last save, in the order of the save statement.
    const std::vector<std::string>& Arguments() const { return args_; }
    // The statement text of the last load or save.
    const std::string& Statement() const { return statement_; }

private:
    void Form_Load() override;
    void DesignLayout();
    void Wire();
    void LoadHeader();
    // The text boxes whose contents are elements of a stored list: ";" is the list's separator.
    bool IsListBox(const ui::Control& c) const;

    std::string idNum_;
    std::string statement_;
    std::vector<std::string> args_;
    int counter_ = 0;
    bool loadIncomplete_ = false;
    db::RecordStamps stamps_; // of the maternity record, taken as it was read
    // The date and time pickers the last load filled.
    std::set<const ui::DatePicker*> loadedPickers_;
};

} // namespace entry
