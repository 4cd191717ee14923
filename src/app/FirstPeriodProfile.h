#pragma once
// The hospital profile's questions that only the first-period entry window asks; answered, with every
// other client list, in HospitalProfile.cpp.

namespace app::profile {

bool EditsFirstPeriodDischargeTime(); // an in-patient's discharge time stays editable (and is stored)

} // namespace app::profile
