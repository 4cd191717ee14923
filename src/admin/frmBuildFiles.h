#pragma once
// "Medicare Build File Maintenance", the older window: categories A to C, and for one hospital the
// compensability of the Others items of section "EQ" in the NC column.
#include <string>

#include "admin/BuildFileClassification.h"

namespace admin {

class frmBuildFiles : public BuildFileClassification {
public:
    frmBuildFiles();

    // Whether the current row of the Others grid is an item of other-revenue section "EQ".
    bool CheckRevenueID();

protected:
    void SetColumnWidths(int tab, int gridWidth) override;
    void Classify(int tab, int c) override;
};

} // namespace admin
