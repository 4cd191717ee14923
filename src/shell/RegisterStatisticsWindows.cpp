/*
 * Registers the statistics windows and the logbook windows in the catalogue. The first group takes
 * no values from its openers, though one window hands two texts back, while the logbooks receive
 * numbers that select what they show. RegisterWindows calls this while it fills the catalogue.
 */
#include "shell/RegisterStatisticsWindows.h"

#include "shell/WindowCatalogue.h"
#include "statistics/frmGenerateQO.h"
#include "statistics/frmMandatory.h"
#include "statistics/frmMonthlySummary.h"
#include "statistics/frmReasonsQualityObj.h"
#include "statistics/frmReportLog.h"
#include "statistics/frmReportLogNew.h"
#include "statistics/frmReportLogOthers.h"
#include "statistics/frmReportLogYQB.h"
#include "statistics/frmStatistics.h"

namespace shell {

namespace {
template <class F> WindowOf<F> LogBookWindow(const char* name) {
    // WindowOf<F> depends on F, so the word template is needed before Property; without it the
    // compiler would read the < as a comparison. Both members are registered as int16_t, and no
    // null handling is added here, unlike the DescriptionType of ParameterWindow.
    return WindowOf<F>(name)
        .template Property<int16_t>("DescriptionType", &F::DescriptionType)
        .template Property<int16_t>("ReportType", &F::ReportType);
}
} // namespace

void RegisterStatisticsWindows() {
    using namespace statistics;
    // Each is opened with nothing set.
    WindowCatalogue::Register(WindowOf<frmMandatory>("frmMandatory"));
    WindowCatalogue::Register(WindowOf<frmStatistics>("frmStatistics"));
    WindowCatalogue::Register(WindowOf<frmGenerateQO>("frmGenerateQO"));
    WindowCatalogue::Register(WindowOf<frmMonthlySummary>("frmMonthlySummary"));
    // Its two texts are read back after it closes.
    WindowCatalogue::Register(
        WindowOf<frmReasonsQualityObj>("frmReasonsQualityObj")
            .Get("ClericalError", [](frmReasonsQualityObj& f) { return rt::Value(f.ClericalError()); })
            .Get("AdditionalDocuments", [](frmReasonsQualityObj& f) { return rt::Value(f.AdditionalDocuments()); }));
    // The logbooks of the reports window's Logbooks menu: the variant, and the description where one is shown.
    WindowCatalogue::Register(LogBookWindow<frmReportLog>("frmReportLog"));
    WindowCatalogue::Register(LogBookWindow<frmReportLogNew>("frmReportLogNew"));
    WindowCatalogue::Register(LogBookWindow<frmReportLogOthers>("frmReportLogOthers"));
    // Only ReportType is registered for this logbook, so it does not go through LogBookWindow,
    // which also binds DescriptionType.
    WindowCatalogue::Register(WindowOf<frmReportLogYQB>("frmReportLogYQB").Property("ReportType", &frmReportLogYQB::ReportType));
}

} // namespace shell
