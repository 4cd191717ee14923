#pragma once
// The saved cardiologists of a claim, as Claim Form 2 and the entry window read them: up to five, in the
// order the claim keeps them.
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/runtime/DateTime.h"

namespace suite {

class clsCardiologist {
public:
    struct Doctor {
        std::string DocCode;
        std::string DocName;
        std::string ServicePerformed;
        rt::DateTime DatePeformed;
        double ActualPF = 0;
        double MedicarePF = 0;
        double PatientPF = 0;
    };

    std::string IdNum;
    // True when the claim has saved cardiologists; they are then Item(1) .. Item(count()).
    bool LoadCardioInfo(db::Connection& connection);
    int count() const { return static_cast<int>(items_.size()); }
    const Doctor& Item(int index) const { return items_.at(static_cast<std::size_t>(index - 1)); }

private:
    std::vector<Doctor> items_;
};

} // namespace suite
