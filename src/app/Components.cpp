#include "app/Components.h"

#include <memory>

#include "app/Shared.h"
#include "suite/Components.h"

namespace app {

namespace {

template <class T> T& Connected(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    if (!slot->IsConnected()) slot->Connect(Connection().ConnectionString());
    return *slot;
}

} // namespace

suite::ClaimObject& ClaimObject() { return Connected(Shared().ClassMedicareObject); }

suite::PatientComponent& PatientObject() {
    auto& slot = Shared().PatientObject;
    if (!slot) slot = std::make_unique<suite::PatientComponent>();
    if (!slot->ActiveConnection()) slot->OpenConnection(Connection().ConnectionString());
    return *slot;
}

suite::DoctorRecord& DoctorObject() { return Connected(Shared().DoctorObject); }
suite::DoctorPicker& DoctorSearch() { return Connected(Shared().DoctorSearch); }
suite::ZipCodes& ZipCodes() { return Connected(Shared().ZipCodes); }
suite::MedicareType& MedicareTypeList() { return Connected(Shared().MedicareTypeList); }
suite::ZipCodePicker& ZipCodeList() { return Connected(Shared().ZipCodeList); }
suite::MemberPicker& MemberSearch() { return Connected(Shared().MemberSearch); }
suite::EmployerPicker& EmployerSearch() { return Connected(Shared().EmployerSearch); }
suite::RvsPicker& RVSObject() { return Connected(Shared().RVSObject); }

} // namespace app
