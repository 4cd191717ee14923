// The doctors' frame of the older-schedule window. The grid's rules, the roles (physicians, surgeons and
// anesthesiologists, first to fifth), the RVU fee and "&RVS" are the shared doctors' grid's
// (common::WireDoctorGrid with kDoctorGrid: no case shares, the units priced by Medic_GetRVUPts); what is
// this window's own is the grid's headings and where "&RVS" picks from.
#include "compute/older/frmMedComputation.h"

#include "compute/older/OlderSchedule.h"

namespace compute {

// The shared grid without case shares (their columns hidden, the share typed by the clerk), headed as this
// window has always headed it: the share is "Medicare" and the role column has no heading.
void frmMedComputation::LayoutDoctors() {
    common::InitGridDoctor(*this);
    geDoctor.TextMatrix(0, common::colPhilHealth, "Medicare ");
    geDoctor.TextMatrix(0, common::RoleColumn<frmMedComputation>(), "");
}

common::PickedRvs frmMedComputation::PickRvs() {
    return older::PickOlderRvs(IdNum());
}

} // namespace compute
