#include "print/frmViewExport.h"

#include <algorithm>
#include <filesystem>

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/report/Error.h"
#include "platform/runtime/Text.h"
#include "platform/suite/CurrentUser.h"
#include "print/frmView.h"

namespace print {

frmViewExport::frmViewExport() : ui::Form("frmViewExport") {
    Caption("Report Viewer");
    Move(0, 0, 12000, 9000);
    // A preview opens inside the screen and leaves it by its Close button or Esc, not only by a print.
    StartUpPosition(2);
    CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight());
    cmdClose.Caption("&Close");
    cmdClose.Move(10515, 60, 1095, 345);
    cmdClose.Cancel(true);
    cmdClose.Click = [this] { Unload(); };
}

frmViewExport::~frmViewExport() = default;

void frmViewExport::Form_Load() {
    LastFailure.clear();
    try {
        if (WhatReport != "45") throw report::Error("There is no report number " + WhatReport + ".");
        LoadWaiver();
    } catch (const std::exception& e) {
        LastFailure = e.what();
        CRViewer1.ReportSource(nullptr);
        report_.reset();
        ui::SetMousePointer(ui::vbDefault);
        ui::MsgBox("Unable to open the report! Please contact EDP personell for assistance.", ui::vbInformation);
        Unload();
    }
}

void frmViewExport::LoadWaiver() {
    Caption("PHIC DIRECT FILLING WAIVER");
    if (!application_) application_ = std::make_unique<report::Application>(&app::Connection());
    CRViewer1.ReportSource(nullptr);
    report_ = application_->OpenReport(std::filesystem::path(frmView::ProgramFolder()) / "Reports" /
                                       "WaiverForm.rpt");
    const auto& s = app::Shared();
    for (auto& p : report_->ParameterFields()) {
        const std::string name = rt::UCase(rt::Trim(p.ParameterFieldName()));
        if (name == "PATIENTNAME") p.SetCurrentValue(rt::Value(strPatientName));
        if (name == "CONFINEMENT") p.SetCurrentValue(rt::Value(strConfinement));
        if (name == "AMOUNT") p.SetCurrentValue(rt::Value(dblAmount));
        if (name == "ORNUMBER") p.SetCurrentValue(rt::Value(strWaiverOrnumber));
        if (name == "WAIVERREMARKS") p.SetCurrentValue(rt::Value(strWaiverRemarks));
        if (name == "ORAMOUNT") p.SetCurrentValue(rt::Value(dblWaiverOrAmount));
        if (name == "HOSPITALNAME") p.SetCurrentValue(rt::Value(s.HospitalName));
        if (name == "HOSPITALADDRESS") p.SetCurrentValue(rt::Value(s.HospitalAddress));
    }
    if (s.CurrentUser) {
        auto& cu = *s.CurrentUser;
        for (auto& table : report_->Database().Tables()) {
            table.SetLocation(RelocatedTable(table.Location(), cu.Database()));
            table.SetLogOnInfo(cu.ServerName(), cu.Database(), cu.UserID(), cu.ServerPassword());
        }
    }
    // Laid out now, so that a report that cannot run fails here and not in the preview.
    report_->Render();
    CRViewer1.ReportSource(report_.get());
    CRViewer1.ViewReport();
    ui::SetMousePointer(ui::vbDefault);
}

void frmViewExport::Form_Resize() {
    CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight());
    // The button keeps to the right end of the viewer's toolbar.
    cmdClose.Left(std::max(ScaleWidth(), 12000) - 1485);
}

void frmViewExport::Form_Unload(int& /*Cancel*/) {
    CRViewer1.ReportSource(nullptr);
    report_.reset();
}

} // namespace print
