// The doctors' frame of the New-rules window. The grid, "&RVS", the RUV and the role items are the shared
// doctors' grid's (common::WireDoctorGrid): its in-patient role table is this window's, cardiologists
// included ("C" to "C4", no fifth), and its fee rule takes the surgeons' and anesthesiologists' amount from
// Medic_GetNewRVUPts while the amount beside the units is Medic_GetRVUPts's. What is left here is what the
// shared wiring does not know of this window.
#include "compute/newrules/frmMedComputationNew.h"

namespace compute {

void frmMedComputationNew::WireDoctorRoles() {
    // The RVS is taken away by a double click on it (the shared lblRVS_DblClick asks first).
    lblRVS.ToolTipText("Double click to remove RUV");
}

} // namespace compute
