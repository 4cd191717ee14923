#pragma once
// "Printing of Part 3 and 4 (Filed Claims)": sections III and IV of claims already filed, as they go out
// with Claim Form 2 (without the insurer's totals). A printed row goes back to unselected.
#include "print/BatchPrintWindow.h"

namespace print {

class frmFiledClaimsPrint : public BatchPrintWindow {
public:
    frmFiledClaimsPrint();
};

} // namespace print
