#pragma once
// The groups of controls the report parameter windows share, each with its layout row and its checks: the
// member-type choice (with or without "View All Member Type"), the From/To period, the year, and the
// generate/close buttons with the report's description frame under them.
//
// A window declares a group as a member where the group stands on its screen, so the controls keep the
// window's screen (and Tab) order and their own names:
//
//   ViewAllTypeBlock type{*this};        // chkViewAll, Frame1 › cmbType
//   PeriodBlock period{*this};           // Period › Label1, dpStart, Label2, dpEnd
//   ui::Frame Frame2{*this, "Frame2"};   // the window's own controls
//   GenerateBlock buttons{*this};        // cmdGenerate, cmdClose, frmDescription › txtDescription
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"

namespace reports {

// A control's place: left, top, width and height in twips.
struct Box {
    int left, top, width, height;
};

// The member-type frame and its pick-only combo (the frame's name is the window's).
struct MemberTypeBlock {
    MemberTypeBlock(ui::Container& form, const char* frameName);

    ui::Frame Frame;
    ui::ComboBox cmbType{Frame, "cmbType"};

    // The frame captioned "Type"; the combo 315 high at `combo` (left, width) 300 down the frame.
    void Lay(Box frame, int comboLeft, int comboWidth);
    // The suite's member types in list order, the first one chosen.
    void Fill();
    // The chosen type's 1-based position as digits and its display name ("" when none is chosen).
    std::string Number() const;
    std::string Name() const;
};

// "View All Member Type" over the member-type frame "Frame1": while ticked, the type cannot be changed.
struct ViewAllCheck {
    explicit ViewAllCheck(ui::Container& form);
    ui::CheckBox chkViewAll;
};
struct ViewAllTypeBlock : ViewAllCheck, MemberTypeBlock {
    explicit ViewAllTypeBlock(ui::Container& form);

    // The box at `check` (left, top), the frame under it.
    void Lay(int checkLeft, int checkTop, Box frame, int comboLeft, int comboWidth);
    bool ViewAll() const { return chkViewAll.Value() == ui::vbChecked; }
};

// The report period: "From" dpStart over "To" dpEnd in the frame "Period".
struct PeriodBlock {
    explicit PeriodBlock(ui::Container& form);

    ui::Frame Period;
    ui::Label Label1{Period, "Label1"};
    ui::DatePicker dpStart{Period, "dpStart"};
    ui::Label Label2{Period, "Label2"};
    ui::DatePicker dpEnd{Period, "dpEnd"};

    // The frame (1095 high) with its caption; the labels at labelLeft, the pickers at pickerLeft.
    void Lay(const char* caption, Box frame, int labelLeft, int labelWidth, int pickerLeft, int pickerWidth);
    // Both pickers show today; with `noLaterThanToday` no later day can be picked.
    void Start(bool noLaterThanToday = true);
    // False, after telling the person, when the period ends before it starts.
    bool IsSound() const;
    // The days as the procedures and viewers take them: "mm/dd/yyyy".
    std::string StartText() const;
    std::string EndText() const;
};

// The year of a yearly report: the picker dpYear ("yyyy") in the frame "Frame2" captioned "Period".
struct YearBlock {
    explicit YearBlock(ui::Container& form);

    ui::Frame Frame2;
    ui::DatePicker dpYear{Frame2, "dpYear"};

    void Lay(Box frame);
    // The picker shows `last` and no later day can be picked.
    void Start(rt::DateTime last);
    int Year() const { return dpYear.Year(); }
};

// The report's description: the frame "Report Name" and its read-only text, 120 in from the frame's sides.
struct DescriptionBlock {
    explicit DescriptionBlock(ui::Container& form);

    ui::Frame frmDescription;
    ui::TextBox txtDescription{frmDescription, "txtDescription"};

    void Lay(Box frame);
};

// "Generate" and "Close" (Close unloads the window), then the description frame.
struct GenerateButtons {
    explicit GenerateButtons(ui::Form& form);
    ui::CommandButton cmdGenerate;
    ui::CommandButton cmdClose;
};
struct GenerateBlock : GenerateButtons, DescriptionBlock {
    explicit GenerateBlock(ui::Form& form);

    void Lay(const char* generateCaption, Box generate, Box close, Box description);
};

} // namespace reports
