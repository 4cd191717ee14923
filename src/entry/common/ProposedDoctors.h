#pragma once
// The doctors' rows an opening proposed rather than loaded from the claim (a claim without saved
// cardiologists is offered the admission's), kept on the window until a write asks about them.
#include <set>
#include <string>
#include <vector>

namespace entry::common {

struct ProposedDoctors {
    struct Row {
        int row = 0;
        std::vector<std::string> cells; // columns 1 to 7 as proposed
    };
    std::vector<Row> rows;
    // The rows the next write stores empty: the clerk declined them.
    std::set<int> declined;
    void Clear() {
        rows.clear();
        declined.clear();
    }
};

} // namespace entry::common
