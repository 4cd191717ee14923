// The doctors' frame of the older-schedule window. The grid's rules, the roles (physicians, surgeons and
// anesthesiologists, first to fifth), the RVU fee and "&RVS" are the shared doctors' grid's
// (common::WireDoctorGrid with kDoctorGrid: no case shares, the units priced by Medic_GetRVUPts); what is
// this window's own is the grid's headings and where "&RVS" picks from.
#include "compute/older/frmMedComputation.h"

#include "app/Queries.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace compute {

namespace {

// From this day of admission the RVS comes from the program's RVS window; before it (and for an admission
// whose date is not found) from the suite's RVS list of the older schedule.
const rt::DateTime kOlderRvsWindowFrom = rt::DateTime::FromParts(2009, 4, 1);

} // namespace

// The shared grid without case shares (their columns hidden, the share typed by the clerk), headed as this
// window has always headed it: the share is "Medicare" and the role column has no heading.
void frmMedComputation::LayoutDoctors() {
    common::InitGridDoctor(*this);
    geDoctor.TextMatrix(0, common::colPhilHealth, "Medicare ");
    geDoctor.TextMatrix(0, common::colSpec, "");
}

common::PickedRvs frmMedComputation::PickRvs() {
    const auto admitted = rt::DateTime::ParseText(app::GetAdmissionDate(rt::Trim(IdNum())));
    if (admitted && *admitted >= kOlderRvsWindowFrom) return common::PickFromRvsWindow();
    return common::PickFromSuiteRvsList();
}

} // namespace compute
