#include "compute/common/OutPatientWindow.h"

namespace compute::common {

std::string OutPatientHeaderName(const suite::PatientOutPatient& op) {
    return " " + rt::Trim(op.Patient.LastName) + ", " + rt::Trim(op.Patient.FirstName) + " " +
           rt::Trim(op.Patient.MiddleName);
}

std::string YearOfRegistrationStart(const std::string& shownDate) {
    const auto registered = rt::DateTime::ParseText(rt::Trim(shownDate));
    if (!registered) return {};
    return "01/01/" + std::to_string(registered->Year());
}

} // namespace compute::common
