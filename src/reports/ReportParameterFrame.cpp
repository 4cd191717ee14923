/*
 * Runs the steps that report windows share, from loading their controls to showing a viewer. A
 * load step fills the description, the member types and the period. A generate step then checks
 * the period and hands its work to Generate, whose body usually calls Fill for the work rows and
 * then a Show function. Exceptions derived from std::exception thrown in that body end in
 * Generate, which puts the pointer and buttons back before showing the message. DescriptionType
 * must be set before LoadDescription reads it.
 */
#include "reports/ReportParameterFrame.h"

#include <exception>

#include "app/Components.h"
#include "app/Queries.h"
#include "app/ReportPeriod.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "platform/ui/Desktop.h"

namespace reports {

ReportParameterFrame::ReportParameterFrame(std::string name) : ui::Form(std::move(name)) {
    // Esc is the window's, whichever control has the focus.
    KeyPreview(true);
}

std::string ReportParameterFrame::DateText(rt::DateTime d) {
    return rt::Format(d, "MM/dd/yyyy");
}

std::string ReportParameterFrame::DateText(const ui::DatePicker& picker) {
    return DateText(picker.Value());
}

std::string ReportParameterFrame::MemberTypeNumber(const ui::ComboBox& combo) {
    if (combo.ListIndex() < 0) return std::string();
    // The list counts from 0 and the types from 1, so the second entry, at index 1, gives "2".
    return std::to_string(combo.ListIndex() + 1);
}

std::string ReportParameterFrame::MemberTypeName(const ui::ComboBox& combo) {
    if (combo.ListIndex() < 0) return std::string();
    return combo.List(combo.ListIndex());
}

std::string ReportParameterFrame::Arguments(const std::vector<std::string>& values) {
    std::string out;
    for (const auto& v : values) {
        if (!out.empty()) out += ",";
        out += db::Quote(v);
    }
    return out;
}

void ReportParameterFrame::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode != ui::vbKeyEscape) return;
    // The key is cleared through the reference, so a derived window that calls this first sees 0
    // and can tell that Esc has been used.
    KeyCode = 0;
    Unload();
}

void ReportParameterFrame::LoadDescription(ui::Frame& frmDescription, ui::TextBox& txtDescription,
                                           int shortHeight, int fullHeight) {
    if (!app::Shared().isAllowShowReportDescription) {
        Height(shortHeight);
        frmDescription.Visible(false);
        return;
    }
    Height(fullHeight);
    frmDescription.Visible(true);
    // Name and description are read apart: either may hold a "-", so the joined text cannot be cut back.
    const auto text = app::GetReportNameAndDescription(std::to_string(DescriptionType));
    // A report without a name keeps the frame's own caption.
    frmDescription.Caption(text.name.empty() ? "Report Name" : text.name);
    txtDescription.Text(text.description);
}

void ReportParameterFrame::FillMemberTypes(ui::ComboBox& cmbType) {
    cmbType.Clear();
    // Item counts from 1, so the loop runs to Count() inclusive; list order must stay the types'
    // order, because MemberTypeNumber turns the list position back into the type's number.
    const auto& types = app::MedicareTypeList().MemberTypes();
    for (int k = 1; k <= types.Count(); ++k)
        cmbType.AddItem(types.Item(k).TypeName);
    // With no member types nothing is chosen, and MemberTypeNumber and MemberTypeName then return
    // "".
    if (cmbType.ListCount() > 0) cmbType.ListIndex(0);
}

void ReportParameterFrame::PickOnly(ui::ComboBox& cmbType) {
    cmbType.Style(ui::vbComboDropdownList);
    cmbType.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
}

void ReportParameterFrame::LockTypeWhileViewAll(ui::CheckBox& chkViewAll, ui::Frame& typeFrame) {
    // The handler keeps references to both controls, so they must live as long as it can run. The
    // frame changes only on a click; setting this up does not itself lock or unlock it.
    chkViewAll.Click = [&chkViewAll, &typeFrame] { typeFrame.Enabled(chkViewAll.Value() != 1); };
}

void ReportParameterFrame::StartPeriod(ui::DatePicker& dpStart, ui::DatePicker& dpEnd, bool noLaterThanToday) {
    // Today is read once, so both pickers and their limit agree even if midnight passes during the
    // loop.
    const rt::DateTime today = rt::Today();
    for (ui::DatePicker* p : {&dpStart, &dpEnd}) {
        if (noLaterThanToday) p->MaxDate(today);
        p->Value(today);
    }
}

bool ReportParameterFrame::PeriodIsSound(const ui::DatePicker& dpStart, const ui::DatePicker& dpEnd) {
    return app::ReportPeriodIsSound(dpStart.Value(), dpEnd.Value());
}

bool ReportParameterFrame::Generate(std::initializer_list<ui::Control*> buttons, const std::function<void()>& body) {
    std::vector<std::pair<ui::Control*, bool>> were;
    for (ui::Control* b : buttons) {
        // The earlier state is kept for each button, so one that was already disabled stays
        // disabled after the run.
        were.emplace_back(b, b->Enabled());
        b->Enabled(false);
    }
    auto restore = [&] {
        ui::SetMousePointer(ui::vbDefault);
        for (auto& [b, enabled] : were)
            b->Enabled(enabled);
    };
    ui::SetMousePointer(ui::vbHourglass);
    try {
        body();
    } catch (const std::exception& e) {
        // Put back first: the person reads the message with a usable window behind it.
        restore();
        ui::MsgBox(std::string(kFailurePrefix) + e.what(), ui::vbOKOnly | ui::vbCritical, Caption());
        return false;
    }
    restore();
    return true;
}

void ReportParameterFrame::Fill(const std::string& statement) {
    Fill(std::vector<std::string>{statement});
}

void ReportParameterFrame::Fill(const std::vector<std::string>& statements) {
    if (statements.empty()) return;
    db::Connection& c = app::Connection();
    // A statement that throws skips Commit and the statements after it; inside a Generate body the
    // exception then reaches the person as the failure message.
    db::Transaction t(c);
    for (const std::string& statement : statements)
        c.Execute(statement);
    t.Commit();
}

void ReportParameterFrame::ShowExportReport(const std::string& whatReport,
                                            const std::function<void(print::frmViewExport&)>& set) {
    auto& viewer = ui::Forms::Get<print::frmViewExport>();
    // An empty std::function would throw when called, hence the test. The report number is
    // assigned after the callback, so a WhatReport set there is overwritten.
    if (set) set(viewer);
    viewer.WhatReport = whatReport;
    ShowViewer(viewer);
}

void ReportParameterFrame::ShowViewer(print::frmView& viewer) {
    viewer.Show(ui::vbModal);
}

} // namespace reports
