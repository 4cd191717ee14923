#pragma once
// "Medicare Logbook": the general parameter window of the report menus. One small dialog serves some sixty
// reports, chosen by ReportType: a period, in- or out-patients or all, a member type where the report
// takes one, a reference number for the package reports. Generate fills the daily work table where the
// report has one, hands the report to its viewer and, for the daily reports, removes the user's rows
// after the viewer closes.
#include <cstdint>
#include <string>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportOthers : public ReportParameterFrame {
public:
    frmReportOthers();

    // Public properties (kept from one opening to the next).
    int16_t ReportType = 0;
    std::string IdNum;       // the hemodialysis ledger's admission
    int16_t strtype = 0;     // set by the ledger's opener; read by nothing here
    std::string PatientType; // the availment type's digits ("1" to "5")
    std::string ClericalError;
    std::string AdditionalDoc;

    // The member type of the transmittal list by its name (SSS 1 ... SELF-EMPLOYED 7), as last picked; 0
    // until a known name was picked.
    int16_t MedicareTypeIndex = 0;
    // "A" in-patients, "B" out-patients, "C" all.
    std::string PatientScopeLetter = "C";

    ui::Frame Period{*this, "Period"};
    ui::Label Label1{Period, "Label1"};
    ui::DatePicker dpStart{Period, "dpStart"};
    ui::Label Label2{Period, "Label2"};
    ui::DatePicker dpEnd{Period, "dpEnd"};
    ui::OptionButton optOptIn{Period, "optOptIn"};
    ui::OptionButton optOut{Period, "optOut"};
    ui::OptionButton optAll{Period, "optAll"};
    ui::Frame frmMedType{Period, "frmMedType"};
    ui::ComboBox cmbType{frmMedType, "cmbType"};
    ui::Frame fraType{Period, "fraType"};
    ui::ComboBox cmbMedicareType{fraType, "cmbMedicareType"};
    ui::Frame frmRefnum{*this, "frmRefnum"};
    ui::TextBox txtRefnum{frmRefnum, "txtRefnum"};
    ui::CommandButton cmdGenerate{*this, "cmdGenerate"};
    ui::CommandButton cmdClose{*this, "cmdClose"};
    ui::Frame frmDescription{*this, "frmDescription"};
    ui::TextBox txtDescription{frmDescription, "txtDescription"};

    // The number of a transmittal list's member type by its name; 0 for a name outside the seven.
    static int16_t TransmittalTypeOf(const std::string& typeName);
    // The caption the window takes for a variant; empty when the variant keeps the design caption.
    static const char* CaptionOf(int reportType);
    // Whether the variant's period frame shows only the two dates.
    static bool ShortPeriod(int reportType);
    // Whether the variant asks for a member type.
    static bool AsksMemberType(int reportType);
    // Whether the variant's report applies the IN/OUT/ALL choice; the options are shown only then.
    static bool ReadsPatientScope(int reportType);

    static constexpr const char* kDesignCaption = "Medicare Logbook";
    static constexpr int kFullPeriod = 2295;
    static constexpr int kShortPeriod = 975;

    void cmdGenerate_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void LayOutFor(int reportType);
    void ShowPatientScope(int reportType);
    void SetScopeLetter();

    int16_t loadedFor_ = 0;
    std::string captionOfLoad_;
    bool layoutChecked_ = false;
};

} // namespace reports
