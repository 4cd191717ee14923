#include "app/Components.h"

#include <memory>
#include <string>

#include "app/Shared.h"
#include "platform/db/Error.h"
#include "suite/Components.h"

namespace app {

namespace {

// A component that cannot connect is a failed read, not an empty database: its look-ups would otherwise
// answer "not on file" (or fail later with a message that hides the cause). Raised once, here, with why.
[[noreturn]] void CannotConnect(const std::string& why, const std::string& connectionString) {
    throw db::Error(why.empty() ? std::string("No connection to the database is open.") : why, connectionString);
}

template <class T> T& Connected(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    if (!slot->IsConnected()) {
        const std::string cs = Connection().ConnectionString();
        if (!slot->Connect(cs)) CannotConnect(slot->WhyNotConnected(), cs);
    }
    return *slot;
}

} // namespace

suite::ClaimObject& ClaimObject() { return Connected(Shared().ClassMedicareObject); }

suite::PatientComponent& PatientObject() {
    auto& slot = Shared().PatientObject;
    if (!slot) slot = std::make_unique<suite::PatientComponent>();
    if (!slot->ActiveConnection()) {
        const std::string cs = Connection().ConnectionString();
        slot->OpenConnection(cs);
        if (!slot->ActiveConnection()) CannotConnect(slot->WhyNotConnected(), cs);
    }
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
suite::BuildFiles& BuildFilesObject() { return Connected(Shared().BuildFilesObject); }

} // namespace app
