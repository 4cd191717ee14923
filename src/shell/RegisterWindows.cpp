// Every window the main window opens, one line each, with the properties its commands use. A window
// that is not listed here is not built yet: the commands that open it stay disabled. A line reads:
//
//   WindowCatalogue::Register(WindowOf<frmEntryACR>("frmEntryACR").Property("IdNum", &frmEntryACR::IdNum));
//
// (Let/Get instead of Property for a property with code of its own; SavedEntry for the computation windows.)
#include "accounts/frmPaymentBatchEntry.h"
#include "accounts/frmPaymentList.h"
#include "accounts/frmPettyCash.h"
#include "admin/frmBuildFileLogs.h"
#include "admin/frmBuildFilePHICDoc.h"
#include "admin/frmBuildFiles.h"
#include "admin/frmBuildFilesNew.h"
#include "admin/frmDeleteMember.h"
#include "admin/frmHospInfo.h"
#include "admin/frmLoadSignatory.h"
#include "admin/frmPurging.h"
#include "admin/frmSignatory.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"
#include "compute/tagging/frmRecompute.h"
#include "compute/tagging/frmSlashingInfo.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "entry/direct/frmForm1Entry.h"
#include "entry/direct/frmDirect.h"
#include "entry/direct/frmMaternity.h"
#include "lookup/frmRTHList.h"
#include "lookup/frmVwCompenseMed.h"
#include "print/frmClaimForm3.h"
#include "print/frmContinuousPrint.h"
#include "print/frmFiledClaimsPrint.h"
#include "print/frmView2.h"
#include "print/frmView3.h"
#include "print/frmViewForm2.h"
#include "rates/frmBuildCaseRate.h"
#include "rates/frmPHICAmount.h"
#include "reports/frmReportList.h"
#include "reports/frmReportOthers.h"
#include "shell/UserSetting.h"
#include "shell/RegisterFollowUpWindows.h"
#include "shell/RegisterReceivableReportWindows.h"
#include "shell/RegisterStatisticsWindows.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmUserSetting.h"
#include "transmittal/frmTransmittalBatch.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmTransmittalTBDots.h"
#include "transmittal/frmViewTransmittal.h"

namespace shell {

namespace {

// A computation window: the main window sets the claim's IdNum, shows it and reads SavedEntry after it
// closed.
template <class W> void RegisterComputationWindow(const char* name) {
    WindowCatalogue::Register(WindowOf<W>(name)
                                  .Let("IdNum", [](W& f, const rt::Value& v) { f.IdNum(v.Text()); })
                                  .Get("IdNum", [](W& f) { return rt::Value(f.IdNum()); })
                                  .Get("SavedEntry", [](W& f) { return rt::Value(f.SavedEntry()); }));
}

} // namespace

void RegisterWindows() {
    using entry::frmEntryACR;
    // IdNum lives in the shared CurrentIDNum: a property with code of its own.
    WindowCatalogue::Register(WindowOf<frmEntryACR>("frmEntryACR")
                                  .Let("IdNum", [](frmEntryACR& f, const rt::Value& v) { f.IdNum(v.Text()); })
                                  .Get("IdNum", [](frmEntryACR& f) { return rt::Value(f.IdNum()); }));
    // The middle period's entry window: IdNum is the shared CurrentIDNum.
    WindowCatalogue::Register(WindowOf<entry::frmEntry>("frmEntry")
                                  .Let("IdNum", [](entry::frmEntry& f, const rt::Value& v) { f.IdNum(v.Text()); })
                                  .Get("IdNum", [](entry::frmEntry& f) { return rt::Value(f.IdNum()); }));
    // The first period's entry window: IdNum is the shared CurrentIDNum.
    WindowCatalogue::Register(
        WindowOf<entry::frmOldEntry>("frmOldEntry")
            .Let("IdNum", [](entry::frmOldEntry& f, const rt::Value& v) { f.IdNum(v.Text()); })
            .Get("IdNum", [](entry::frmOldEntry& f) { return rt::Value(f.IdNum()); }));
    // Claim Form 1 takes its admission from the shared Form1IdNum / Form1Key.
    WindowCatalogue::Register(WindowOf<entry::frmForm1Entry>("frmForm1Entry"));
    RegisterComputationWindow<compute::frmMedComputationACR>("frmMedComputationACR");
    RegisterComputationWindow<compute::frmMedComputation>("frmMedComputation");
    RegisterComputationWindow<compute::frmMedComputationOP>("frmMedComputationOP");
    RegisterComputationWindow<compute::frmMedComputationOPNew>("frmMedComputationOPNew");
    RegisterComputationWindow<compute::frmMedComputationNew>("frmMedComputationNew");
    RegisterComputationWindow<compute::frmMedComputationOPACR>("frmMedComputationOPACR");
    // The Claim Form 2 preview: the Claim Form 2 commands print through it.
    using print::frmViewForm2;
    WindowCatalogue::Register(WindowOf<frmViewForm2>("frmViewForm2")
                                  .Property("IdNum", &frmViewForm2::IdNum)
                                  .Property("WhatReport", &frmViewForm2::WhatReport));
    // The main and second report viewers: the Reports menu prints the selected claim through them.
    WindowCatalogue::Register(WindowOf<print::frmView>("frmView")
                                  .Property("IdNum", &print::frmView::IdNum)
                                  .Property("WhatReport", &print::frmView::WhatReport)
                                  .Property("ReportType", &print::frmView::ReportType));
    WindowCatalogue::Register(WindowOf<print::frmView2>("frmView2")
                                  .Property<int16_t>("WhatReport", &print::frmView::WhatReport)
                                  .Property<int16_t>("ReportType", &print::frmView::ReportType));
    // The third viewer: the main window prints the selected claim's credit memo through it.
    using print::frmView3;
    WindowCatalogue::Register(
        WindowOf<frmView3>("frmView3")
            .Let("WhatReport",
                 [](frmView3& f, const rt::Value& v) { f.WhatReport = static_cast<int16_t>(v.ToLong()); })
            .Get("WhatReport", [](frmView3& f) { return rt::Value(static_cast<int>(f.WhatReport)); })
            .Let("IdNum", [](frmView3& f, const rt::Value& v) { f.IdNum = v.Text(); })
            .Get("IdNum", [](frmView3& f) { return rt::Value(f.IdNum); })
            // What the patient account (15) and the receipt's payment summary (16) hand over.
            .Let("StartDate", [](frmView3& f, const rt::Value& v) { f.StartDate = v.Text(); })
            .Get("StartDate", [](frmView3& f) { return rt::Value(f.StartDate); })
            .Let("HospNum", [](frmView3& f, const rt::Value& v) { f.HospNum = v.Text(); })
            .Get("HospNum", [](frmView3& f) { return rt::Value(f.HospNum); })
            .Let("ORNumber", [](frmView3& f, const rt::Value& v) { f.ORNumber = v.Text(); })
            .Get("ORNumber", [](frmView3& f) { return rt::Value(f.ORNumber); })
            .Property("TotalORAmount", &frmView3::TotalORAmount)
            .Property("MemberType", &frmView3::MemberType));
    // Batch printing of sections III and IV: opened with no properties set.
    WindowCatalogue::Register(WindowOf<print::frmContinuousPrint>("frmContinuousPrint"));
    WindowCatalogue::Register(WindowOf<print::frmFiledClaimsPrint>("frmFiledClaimsPrint"));
    // Claim Form 3 of the Computed list's claim, as its row click hands it over.
    using print::frmClaimForm3;
    WindowCatalogue::Register(WindowOf<frmClaimForm3>("frmClaimForm3")
                                  .Property("IdNum", &frmClaimForm3::IdNum)
                                  .Property("PatientName", &frmClaimForm3::PatientName)
                                  .Property("DCRDate", &frmClaimForm3::DCRDate));
    // The transmittal window: opened with no properties set.
    WindowCatalogue::Register(WindowOf<transmittal::frmTransmittalReport>("frmTransmittalReport"));
    // The read-only lists of the Options menu and the returned-claims button; nothing is set or read.
    WindowCatalogue::Register(WindowOf<lookup::frmVwCompenseMed>("frmVwCompenseMed"));
    WindowCatalogue::Register(WindowOf<lookup::frmRTHList>("frmRTHList"));
    // Transmittals by batch: opened from the transmittal window's reprint, with no properties set.
    WindowCatalogue::Register(WindowOf<transmittal::frmTransmittalByBatch>("frmTransmittalByBatch"));
    // Transmitted claims (ViewType "View") and the insurer's received dates by batch ("Tagging").
    WindowCatalogue::Register(WindowOf<transmittal::frmViewTransmittal>("frmViewTransmittal")
                                  .Property("ViewType", &transmittal::frmViewTransmittal::ViewType));
    // The TB-DOTS transmittal: opened with no properties set.
    WindowCatalogue::Register(WindowOf<transmittal::frmTransmittalTBDots>("frmTransmittalTBDots"));
    // The earlier distribution window: its opener sets IdNum.
    using rates::frmPHICAmount;
    WindowCatalogue::Register(
        WindowOf<frmPHICAmount>("frmPHICAmount")
            .Let("IdNum", [](frmPHICAmount& f, const rt::Value& v) { f.IdNum(v.Text()); })
            .Get("IdNum", [](frmPHICAmount& f) { return rt::Value(f.IdNum()); }));
    // The pharmacy's tagging of the selected admission, and the re-tagging of any admission by its number.
    WindowCatalogue::Register(WindowOf<compute::tagging::frmSlashingInfo>("frmSlashingInfo")
                                  .Property("IdNum", &compute::tagging::frmSlashingInfo::IdNum));
    WindowCatalogue::Register(WindowOf<compute::tagging::frmRecompute>("frmRecompute"));
    // The case-rate schedule's upkeep, from the Options menu: nothing is set or read.
    WindowCatalogue::Register(WindowOf<rates::frmBuildCaseRate>("frmBuildCaseRate"));
    // The hospital's settings and master files (Options and Data Entry menus, the signature form).
    WindowCatalogue::Register(WindowOf<admin::frmHospInfo>("frmHospInfo"));
    WindowCatalogue::Register(WindowOf<admin::frmSignatory>("frmSignatory"));
    WindowCatalogue::Register(WindowOf<admin::frmBuildFilePHICDoc>("frmBuildFilePHICDoc"));
    WindowCatalogue::Register(WindowOf<admin::frmPurging>("frmPurging"));
    WindowCatalogue::Register(WindowOf<admin::frmBuildFilesNew>("frmBuildFilesNew"));
    WindowCatalogue::Register(WindowOf<admin::frmBuildFiles>("frmBuildFiles"));
    WindowCatalogue::Register(WindowOf<admin::frmBuildFileLogs>("frmBuildFileLogs"));
    WindowCatalogue::Register(WindowOf<admin::frmDeleteMember>("frmDeleteMember")
                                  .Property("DeleteType", &admin::frmDeleteMember::DeleteType));
    using admin::frmLoadSignatory;
    WindowCatalogue::Register(WindowOf<frmLoadSignatory>("frmLoadSignatory")
                                  .Property("ReportType", &frmLoadSignatory::ReportType)
                                  .Property("TempIDNum", &frmLoadSignatory::TempIDNum)
                                  .Property("TempPatientName", &frmLoadSignatory::TempPatientName)
                                  .Property("UserID", &frmLoadSignatory::UserID));
    RegisterFollowUpWindows();
    RegisterReceivableReportWindows();
    RegisterStatisticsWindows();
    // "Reports And Logbooks": its load applies the rights service to its menu; and its logbook window,
    // which the main window's report items and the over-payment refund open too.
    reports::frmReportList::SetMenuRights([] {
        auto& rights = UserSettings();
        rights.Initialize_MenuVisibility();
        rights.Load_MenuSetting();
        rights.Initialize_Menu();
        rights.Load_UserSetting();
    });
    WindowCatalogue::Register(WindowOf<reports::frmReportList>("frmReportList"));
    using reports::frmReportOthers;
    WindowCatalogue::Register(
        WindowOf<frmReportOthers>("frmReportOthers")
            .Property("ReportType", &frmReportOthers::ReportType)
            .Property<int16_t>("DescriptionType", &frmReportOthers::DescriptionType)
            .Property("IdNum", &frmReportOthers::IdNum)
            .Property("strtype", &frmReportOthers::strtype)
            .Property("PatientType", &frmReportOthers::PatientType)
            .Property("ClericalError", &frmReportOthers::ClericalError)
            .Property("AdditionalDoc", &frmReportOthers::AdditionalDoc));
    // The rights editor, behind the User Setting command's access test: nothing is set or read.
    WindowCatalogue::Register(WindowOf<frmUserSetting>("frmUserSetting"));
    // Payments: the claim's payment list (IdNum), the batch payment by receipt and the over-payment refund
    // (nothing set); the windows of other areas they open are reached by name (app::ShowWindowByName).
    WindowCatalogue::Register(WindowOf<accounts::frmPaymentList>("frmPaymentList")
                                  .Property("IdNum", &accounts::frmPaymentList::IdNum));
    WindowCatalogue::Register(WindowOf<accounts::frmPaymentBatchEntry>("frmPaymentBatchEntry"));
    WindowCatalogue::Register(WindowOf<accounts::frmPettyCash>("frmPettyCash"));
    // The direct filer's claim and the maternity care package of an admission: the opener sets IdNum.
    using entry::frmDirect;
    WindowCatalogue::Register(WindowOf<frmDirect>("frmDirect")
                                  .Let("IdNum", [](frmDirect& f, const rt::Value& v) { f.IdNum(v.Text()); })
                                  .Get("IdNum", [](frmDirect& f) { return rt::Value(f.IdNum()); }));
    using entry::frmMaternity;
    WindowCatalogue::Register(WindowOf<frmMaternity>("frmMaternity")
                                  .Let("IdNum", [](frmMaternity& f, const rt::Value& v) { f.IdNum(v.Text()); })
                                  .Get("IdNum", [](frmMaternity& f) { return rt::Value(f.IdNum()); }));
}

} // namespace shell
