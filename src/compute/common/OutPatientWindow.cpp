/*
 * Joins an out-patient's name parts into one display text.
 */
#include "compute/common/OutPatientWindow.h"

namespace compute::common {

std::string OutPatientHeaderName(const suite::PatientOutPatient& op) {
    // Without a middle name the text still ends in a blank.
    return " " + rt::Trim(op.Patient.LastName) + ", " + rt::Trim(op.Patient.FirstName) + " " +
           rt::Trim(op.Patient.MiddleName);
}

} // namespace compute::common
