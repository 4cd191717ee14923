/*
 * Hands every caller the same summary object through one function-local static.
 */
#include "reports/clsSummary.h"

namespace reports {

clsSummary& SummaryObject() {
    static clsSummary summary;
    return summary;
}

} // namespace reports
