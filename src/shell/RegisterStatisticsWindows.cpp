#include "shell/RegisterStatisticsWindows.h"

#include "shell/WindowCatalogue.h"
#include "statistics/frmGenerateQO.h"
#include "statistics/frmMandatory.h"
#include "statistics/frmMonthlySummary.h"
#include "statistics/frmReasonsQualityObj.h"
#include "statistics/frmStatistics.h"

namespace shell {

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
}

} // namespace shell
