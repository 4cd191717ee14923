/*
 * Hands out one clsSummary, built on the first call and shared by all callers.
 */
#include "app/SummaryObject.h"

namespace app {

clsSummary& SummaryObject() {
    static clsSummary summary;
    return summary;
}

} // namespace app
