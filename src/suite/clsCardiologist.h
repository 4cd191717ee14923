#pragma once
// The saved doctors of a claim in one role as the server lists them (Medic_DoctorInfo): up to five, in the
// order the claim keeps them. Claim Form 2 reads every role this way; the entry windows read the
// cardiologists.
#include <string>

#include "platform/db/Connection.h"
#include "suite/ClaimObject.h"

namespace suite {

class ClaimRoleDoctors : public ClaimDoctorList {
public:
    // The form has room for five doctors of a role; a sixth or later row is left off.
    static constexpr int MaxDoctors = 5;

    // docType "P", "A", "C", ...
    explicit ClaimRoleDoctors(std::string docType) : docType_(std::move(docType)) {}

    std::string IdNum; // set before loading
    // Replaces the items with the claim's doctors of the role; true when at least one was found. A null
    // text reads as "", a null fee as 0, a null date as the empty date. A failure leaves the list empty.
    bool Load(db::Connection& connection);

private:
    std::string docType_;
};

class clsCardiologist : public ClaimRoleDoctors {
public:
    clsCardiologist() : ClaimRoleDoctors("C") {}
    bool LoadCardioInfo(db::Connection& connection) { return Load(connection); }
    int count() const { return Count(); }
};

} // namespace suite
