/*
 * Owns the run's single state object and the lifetime of the suite objects in it. Shared() builds
 * the state on demand, and Connection() and EmployeeCode() reach the signed-in user through it.
 */
#include "app/Shared.h"

#include "app/ClaimStamp.h"
#include "platform/db/Error.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"

namespace app {

// Defined here, where the suite types are complete, because the header only forward-declares them
// and unique_ptr needs the full type to delete.
SharedState::SharedState() = default;
SharedState::~SharedState() = default;

void SharedState::CreateSuiteObjects() {
    auto make = [](auto& p) {
        using T = typename std::remove_reference_t<decltype(p)>::element_type;
        // An object already in place is kept, so a second call is harmless.
        if (!p) p = std::make_unique<T>();
    };
    make(CurrentUser);
    make(PatientObject);
    make(ICDSearch);
    make(CodeSearch);
    make(SuiteClasses);
    make(ClassMedicareObject);
    make(DoctorObject);
    make(DoctorSearch);
    make(ZipCodes);
    make(ZipCodeList);
    make(MedicareTypeList);
    make(MemberSearch);
    make(EmployerSearch);
    make(BuildFilesObject);
    make(RVSObject);
}

// Reverse order of creation: CurrentUser, which supplies the connection, goes last.
void SharedState::ReleaseSuiteObjects() {
    MemberDataClient.reset();
    RVSObject.reset();
    BuildFilesObject.reset();
    EmployerSearch.reset();
    MemberSearch.reset();
    MedicareTypeList.reset();
    ZipCodeList.reset();
    ZipCodes.reset();
    DoctorSearch.reset();
    DoctorObject.reset();
    ClassMedicareObject.reset();
    SuiteClasses.reset();
    CodeSearch.reset();
    ICDSearch.reset();
    PatientObject.reset();
    CurrentUser.reset();
}

namespace {
std::unique_ptr<SharedState>& Slot() {
    static std::unique_ptr<SharedState> state;
    return state;
}
} // namespace

SharedState& Shared() {
    auto& s = Slot();
    if (!s) s = std::make_unique<SharedState>();
    return *s;
}

// References obtained from Shared() dangle after this.
void ResetShared() {
    Slot().reset();
    ForgetClaimStamps();
}

db::Connection& Connection() {
    auto& s = Shared();
    if (!s.CurrentUser) throw db::Error("No user is signed in.", {});
    return s.CurrentUser->SQLConnection();
}

const std::string& EmployeeCode() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    auto& s = Shared();
    return s.CurrentUser ? s.CurrentUser->EmployeeCode() : none;
}

} // namespace app
