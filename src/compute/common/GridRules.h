#pragma once
// While a computation window is loaded, its grid is held to the computation's rules after every gesture
// of the clerk (never half-way through one), in every build: a share above its bill, a patient share that
// does not make the bill, a total that is not its column's sum, or a case-rate cell that is not what the
// model derives is reported as the model reports its own broken rules. A cell that is no amount is the
// clerk's typing, which the save names, and nothing is judged while it stands.
#include "compute/common/ComputationModel.h"
#include "compute/common/ComputeGrid.h"
#include "platform/ui/Control.h"

namespace compute::common {

template <class W> class GridRules {
public:
    explicit GridRules(W& w) : id_(ui::WatchSettled([&w] { Check(w); })) {}
    ~GridRules() { ui::StopWatchingSettled(id_); }
    GridRules(const GridRules&) = delete;
    GridRules& operator=(const GridRules&) = delete;

    static void Check(W& w) {
        if (!w.IsLoaded()) return;
        if (const std::vector<std::string> broken = GridOwnViolations(w, true); !broken.empty())
            ComputationModel::Report(broken);
    }

private:
    int id_;
};

} // namespace compute::common
