#pragma once
// What every report parameter window shares: the report's description frame, the member-type combo that
// takes picks only, "View All Member Type", the period pickers, Close / Cancel / Esc, the generate step's
// shape (hourglass, the buttons off, one statement per fill as one transaction, the viewer shown modally,
// a failure said with its own description and everything put back) and the texts handed to the viewers.
//
// A window derives from it, declares its own controls in screen order and calls these helpers from its
// load and generate steps:
//
//   void frmReportX::Form_Load() {
//       LoadDescription(frmDescription, txtDescription, 4860, 5280);
//       FillMemberTypes(cmbType);
//       StartPeriod(dpStart, dpEnd);
//   }
//   void frmReportX::cmdGenerate_Click() {
//       if (!PeriodIsSound(dpStart, dpEnd)) return;
//       Generate({&cmdGenerate, &cmdClose}, [&] {
//           Fill("MedicRep_X " + Arguments({DateText(dpStart), DateText(dpEnd), EmployeeCode()}));
//           ShowReport<print::frmView2>(6, [&](print::frmView2& v) { v.StartDate = DateText(dpStart); });
//       });
//   }
//
// The window exists once for the run, so DescriptionType and the window's other public properties keep
// the value the last opener gave them; the controls go back to their design at each unloading.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/ReportPeriod.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"
#include "print/HandOver.h"
#include "print/frmViewExport.h"
#include "reports/ReportBlocks.h"

namespace reports {

class ReportParameterFrame : public ui::Form {
public:
    explicit ReportParameterFrame(std::string name);

    // The ReportID of the report's row in Medicare..tbReportsDescription (0 until an opener sets it).
    int16_t DescriptionType = 0;

    // A date as the procedures and viewers take it: "mm/dd/yyyy".
    static std::string DateText(rt::DateTime d);
    static std::string DateText(const ui::DatePicker& picker);

    // The chosen member type: its 1-based position written as digits, and its display name. A combo
    // with nothing chosen gives "" (never position 0).
    static std::string MemberTypeNumber(const ui::ComboBox& combo);
    static std::string MemberTypeName(const ui::ComboBox& combo);

    // The arguments of a report procedure as the server takes them: each quoted, separated by commas.
    static std::string Arguments(const std::vector<std::string>& values);

    // The message of a period that ends before it starts.
    static constexpr const char* kPeriodMessage = app::kReportPeriodMessage;
    // The opening words of a failed generate step's message; the failure's own description follows.
    static constexpr const char* kFailurePrefix = "The report could not be prepared.\n\n";

    // The suite's member types, in list order, the first one chosen. The combo takes picks only: a typed
    // character is dropped (the combo's KeyPress), and its text cannot be edited.
    static void FillMemberTypes(ui::ComboBox& cmbType);
    static void PickOnly(ui::ComboBox& cmbType);
    // "View All Member Type": while ticked, the member-type frame cannot be changed (the box's Click).
    static void LockTypeWhileViewAll(ui::CheckBox& chkViewAll, ui::Frame& typeFrame);

    // Both pickers show today; with `noLaterThanToday` no later day can be picked.
    static void StartPeriod(ui::DatePicker& dpStart, ui::DatePicker& dpEnd, bool noLaterThanToday = true);
    // False, after telling the person, when the period ends before it starts.
    static bool PeriodIsSound(const ui::DatePicker& dpStart, const ui::DatePicker& dpEnd);

protected:
    // Esc unloads the window (a window of its own that handles a key calls this first).
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // The description frame: with isAllowShowReportDescription on, the window takes its full height and
    // the frame shows the report's name and description; otherwise the shorter height hides the frame
    // and nothing is read.
    void LoadDescription(ui::Frame& frmDescription, ui::TextBox& txtDescription, int shortHeight,
                         int fullHeight);
    void LoadDescription(DescriptionBlock& description, int shortHeight, int fullHeight) {
        LoadDescription(description.frmDescription, description.txtDescription, shortHeight, fullHeight);
    }

    // The generate step: the hourglass and the buttons off while `body` runs; a failure of the fill, a
    // procedure or the viewer is said with its description; the pointer and the buttons come back in
    // every case. False when the body failed.
    bool Generate(std::initializer_list<ui::Control*> buttons, const std::function<void()>& body);
    bool Generate(GenerateButtons& buttons, const std::function<void()>& body) {
        return Generate({&buttons.cmdGenerate, &buttons.cmdClose}, body);
    }

    // One report procedure on the shared connection, as one transaction (all of its rows or none).
    static void Fill(const std::string& statement);
    // Report procedures run in order as one transaction (a removal and the fill after it, say); none: nothing.
    static void Fill(const std::vector<std::string>& statements);

    // Sets the report number and the report's values on viewer V, shows it modally and returns when it
    // has closed. A viewer that cannot open its report says so itself, with the failure's description.
    template <class V> void ShowReport(int16_t whatReport, const std::function<void(V&)>& set = {}) {
        V& viewer = print::HandOver<V>();
        if (set) set(viewer);
        viewer.WhatReport = whatReport;
        ShowViewer(viewer);
    }
    // The export viewer takes its report number as text.
    void ShowExportReport(const std::string& whatReport, const std::function<void(print::frmViewExport&)>& set = {});

private:
    void ShowViewer(print::frmView& viewer);
};

} // namespace reports
