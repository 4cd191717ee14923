// The doctors' frame of the older out-patient window: the shared doctors' grid (common::WireDoctorGrid)
// under kDoctorGrid, the out-patient rules without case shares (compute/common/OutPatientCompute.h): the
// roles P, S, A and their second doctors, the surgeons' and anesthesiologists' fees from the RUV priced by
// the older schedule (Medic_GetRVUPts), the specialization hint showing the code alone. "&RVS" picks as
// every older-schedule window does: the suite's RVS list before 1 April 2009, the RVS window from that day.
#include "compute/older/frmMedComputationOP.h"

#include "compute/common/OutPatientCompute.h"
#include "compute/older/OlderSchedule.h"

namespace compute {

void frmMedComputationOP::LayoutDoctors() {
    common::LayoutOutPatientDoctors(*this);
}

common::PickedRvs frmMedComputationOP::PickRvs() {
    return older::PickOlderRvs(IdNum());
}

} // namespace compute
