#pragma once
// "Continuous Printing": sections III and IV of the computed claims, many in one run, with the insurer's
// totals. A printed row stays selected, so "Print" prints it again; unselecting it shows whether it was
// printed before.
#include "print/BatchPrintWindow.h"

namespace print {

class frmContinuousPrint : public BatchPrintWindow {
public:
    frmContinuousPrint();

    // Whether the claim on the list's current row has been printed once (CountPrinting = 1).
    bool CheckAlreadyPrinted();

protected:
    std::string StateOfUnselected() override;
};

} // namespace print
