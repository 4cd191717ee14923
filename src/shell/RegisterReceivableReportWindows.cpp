/*
 * Registers the report parameter windows under the names and property keys their openers use.
 * Nearly all go through one template that supplies DescriptionType and ReportType, and a window
 * with more to receive chains its own properties onto the result. RegisterWindows calls this while
 * it fills the catalogue.
 */
#include "shell/RegisterReceivableReportWindows.h"

#include "reports/frmReport.h"
#include "reports/frmReportAllYear.h"
#include "reports/frmReportByMonth.h"
#include "reports/frmReportByYear.h"
#include "reports/frmReportByYearNew.h"
#include "reports/frmReportCompany.h"
#include "reports/frmReportDate.h"
#include "reports/frmReportMonthMember.h"
#include "reports/frmReportNew.h"
#include "reports/frmReportOR.h"
#include "reports/frmReportOthersNew.h"
#include "reports/frmReportRange.h"
#include "reports/frmReportRangeWithDoc.h"
#include "reports/frmReportWPatienttype.h"
#include "shell/WindowCatalogue.h"

namespace shell {

namespace {

// A parameter window with its description number and its variant.
template <class F> WindowOf<F> ParameterWindow(const char* name) {
    // A null DescriptionType is stored as 0 and does not reach ToLong. Other values are narrowed
    // to int16_t, so they must stay within -32768 to 32767; 12 is stored as 12 and read back as a
    // 64-bit 12. Since ReportType is bound by member pointer, a class without both members does
    // not compile here.
    return WindowOf<F>(name)
        .Let("DescriptionType", [](F& f, const rt::Value& v) { f.DescriptionType = v.IsNull() ? 0 : static_cast<int16_t>(v.ToLong()); })
        .Get("DescriptionType", [](F& f) { return rt::Value(static_cast<std::int64_t>(f.DescriptionType)); })
        .Property("ReportType", &F::ReportType);
}

} // namespace

void RegisterReceivableReportWindows() {
    using namespace reports;
    // The template returns the unfinished registration, so isUpdated and PatientType join the
    // shared pair before Register receives it.
    WindowCatalogue::Register(ParameterWindow<frmReport>("frmReport")
                                  .Property("isUpdated", &frmReport::isUpdated)
                                  .Property("PatientType", &frmReport::PatientType));
    WindowCatalogue::Register(ParameterWindow<frmReportNew>("frmReportNew"));
    WindowCatalogue::Register(
        ParameterWindow<frmReportWPatienttype>("frmReportWPatienttype").Property("isUpdated", &frmReportWPatienttype::isUpdated));
    WindowCatalogue::Register(ParameterWindow<frmReportOthersNew>("frmReportOthersNew"));
    WindowCatalogue::Register(ParameterWindow<frmReportCompany>("frmReportCompany"));
    WindowCatalogue::Register(ParameterWindow<frmReportMonthMember>("frmReportMonthMember"));
    WindowCatalogue::Register(ParameterWindow<frmReportByYear>("frmReportByYear"));
    WindowCatalogue::Register(ParameterWindow<frmReportByYearNew>("frmReportByYearNew"));
    WindowCatalogue::Register(ParameterWindow<frmReportAllYear>("frmReportAllYear"));
    WindowCatalogue::Register(ParameterWindow<frmReportByMonth>("frmReportByMonth"));
    WindowCatalogue::Register(ParameterWindow<frmReportDate>("frmReportDate"));
    WindowCatalogue::Register(ParameterWindow<frmReportOR>("frmReportOR")
                                  .Property("ReportDate", &frmReportOR::ReportDate)
                                  .Property("SectionID", &frmReportOR::SectionID));
    WindowCatalogue::Register(ParameterWindow<frmReportRangeWithDoc>("frmReportRangeWithDoc"));
    // Built on WindowOf directly: its opener chooses the report through WhatReport, and neither
    // DescriptionType nor ReportType is registered for it.
    WindowCatalogue::Register(WindowOf<frmReportRange>("frmReportRange").Property("WhatReport", &frmReportRange::WhatReport));
}

} // namespace shell
