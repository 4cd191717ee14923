/*
 * Holds one atomic callback, loaded once per query so null test and call agree.
 */
#include "platform/runtime/Transactions.h"

#include <atomic>

namespace rt {

namespace {
std::atomic<TransactionProbe> probe{nullptr};
}

void SetTransactionProbe(TransactionProbe p) {
    probe.store(p);
}

bool TransactionOpen() {
    auto p = probe.load();
    return p && p();
}

} // namespace rt
