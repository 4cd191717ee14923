/*
 * Supplies the shared batch window with the settings for filed claims and adds no behaviour.
 */
#include "print/frmFiledClaimsPrint.h"

namespace print {

frmFiledClaimsPrint::frmFiledClaimsPrint()
    : BatchPrintWindow({"frmFiledClaimsPrint", "Printing of Part 3 and  4  (Filed Claims)",
                        "Medicare..Medic_GetComputedFiledClaims", ", ", ui::Rgb(162, 219, 173), false, true}) {}

} // namespace print
