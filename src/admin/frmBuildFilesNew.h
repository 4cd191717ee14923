#pragma once
// "Medicare Build File Maintenance", the newer window: categories A to D.
#include "admin/BuildFileClassification.h"

namespace admin {

class frmBuildFilesNew : public BuildFileClassification {
public:
    frmBuildFilesNew();

protected:
    void SetColumnWidths(int tab, int gridWidth) override;
    void Classify(int tab, int c) override;
};

} // namespace admin
