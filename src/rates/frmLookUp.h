#pragma once
// "Search": the case-rate picker of the all-case-rate computation windows. The window sets strCase ("1"
// first case rate, anything else the second), strPatType ("INPATIENT" or "OUTPATIENT") and IdNum, shows it
// modally, and gets the chosen case rate through its CaseRateWindow interface: the picker checks the
// 90-day, same-as-first and (in-patient) hours-of-stay rules first. The hidden txtOld carries the case-rate
// schedule suffix the window and the picker append to the case-rate table's name.
#include <string>

#include "platform/ui/Ui.h"

namespace rates {

class CaseRateWindow;

class frmLookUp : public ui::Form {
public:
    frmLookUp();

    // ---- Controls, in screen order -------------------------------------------------------------------
    ui::Frame fraSearchBy{*this, "fraSearchBy"};
    ui::ControlArray<ui::OptionButton> optSearchType{fraSearchBy, "optSearchType", 3};
    ui::TextBox txtSearch{*this, "txtSearch"};
    ui::ListGrid flxPackage{*this, "flxPackage"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::TextBox txtRepitition{Frame3, "txtRepitition"};
    ui::ControlArray<ui::CommandButton> cmdOptions{*this, "cmdOptions", 2}; // (0) &Close, (1) &Select
    ui::TextBox txtOld{*this, "txtOld"}; // hidden: the case-rate schedule suffix

    // ---- Set by the opener; kept from one use to the next --------------------------------------------
    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }
    std::string strPatType;
    std::string strCase;

    // The suffix of the case-rate table kept for admissions before the current schedule.
    static constexpr const char* kArchivedSchedule = "_2_14_2024";

    // The list of the case being chosen, and the searches (kind "Desc", "ICD" or "RVS").
    void LoadPackageList();
    void SearchPackages(const std::string& text, const std::string& kind);

    // Lookups of the choice rules, on the code of the chosen row (the 90-day rule is SameCaseRate.h's).
    bool GetCanMultiple(const std::string& code);
    double GetPackageByCode(const std::string& code);

    // The repetition box read as the number of times the case rate counts: 1 to kMaxRepetitions, or 0
    // when the box holds no such whole number (Select refuses it).
    static constexpr int kMaxRepetitions = 32767; // the claim's multipliers are 16-bit
    int Multiplier() const;

private:
    void Form_Load() override;
    void Form_Activate() override;
    void DesignLayout();
    void ScheduleRule();
    void ShowRows(const std::string& sql);

    void optSearchType_Click(int Index);
    void txtSearch_Change();
    void flxPackage_Click();
    void cmdOptions_Click(int Index);
    void Select();
    void CloseOptions();

    // The chosen row of flxPackage, column by column.
    std::string Column(int col) const;
    // What the picker reads from the calling window's header.
    struct Caller {
        std::string admissionDate, admissionNumber, hospNum;
        int age = 0;
    };
    CaseRateWindow* Served() const;
    bool ServesOutPatient() const;
    Caller ReadCaller() const;
    bool TermsInForce(const Caller& c) const;
    std::string HospitalNumber(const Caller& c) const;

    std::string idNum_;
    double secondCasePF_ = 0;
    bool listedSinceShown_ = false;
    // A rule refused a choice since the picker was loaded (90 days, the same as the first, hours of stay).
    bool refusedSinceLoaded_ = false;
};

} // namespace rates
