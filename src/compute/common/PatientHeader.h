#pragma once
// The patient frame of the in-patient computation windows: name, admission date, discharge date, admission
// number, account and age in lblPatInfo(0) to (5), each after one blank, and the confinement days in
// txtDays. At the one hospital that computes emergency-room out-patients as in-patients the out-patient's
// registration stands for the admission when the claim has no admission record.
//
// The template uses the window's lblPatInfo, txtDays, Caption, IdNum() and PatientHospNum, and where the
// window has them IsERCase() and the age label (kGeneration.AgeLabel; -1 for a header without the age).
#include <cstdint>
#include <optional>
#include <string>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Patient.h"

namespace compute::common {

// The claim of an out-patient who came through the emergency room, where the hospital computes such
// claims as in-patients: the registration's own numbers stand for the admission's.
inline bool IsEROutPatientCase(const std::string& idNum) {
    return app::IsEROutPatientCase(idNum);
}

// The days of a confinement as room and board counts them: from the admission day to the discharge day (to
// the server's day while the patient is still in), never more than 45.
inline std::int64_t ConfinementDays(const rt::DateTime& admitted, const std::string& discharge) {
    const auto until = discharge.empty() ? std::nullopt : rt::DateTime::ParseText(discharge);
    const std::int64_t days =
        rt::DateDiffDays(admitted.DatePart(), (until ? *until : app::Shared().ServerDate).DatePart());
    return days > 45 ? 45 : days;
}

// The header filled from the admission record (and before it, for an emergency-room out-patient, from the
// registration); gives the admission number the header shows, by which the saved choices are read. The
// change of the days computes room and board again, as the clerk's change does. The dates are shown as the
// entry windows show dates ("06/10/2024"); the days are counted from the dates themselves.
template <class W> std::string LoadAdmissionHeader(W& w) {
    const std::string& idNum = w.IdNum();
    suite::PatientComponent& patient = app::PatientObject();
    auto fullName = [](const suite::PatientRecord& r) {
        return " " + rt::Trim(r.Patient.LastName) + ", " + rt::Trim(r.Patient.FirstName) + " " +
               rt::Trim(r.Patient.MiddleName);
    };
    // The claim's age: the patient's age on the admission date, as the claim entry shows it.
    auto showAge = [&w](const std::string& hospNum, const rt::DateTime& admitted) {
        if constexpr (W::kGeneration.AgeLabel >= 0)
            w.lblPatInfo(W::kGeneration.AgeLabel)
                .Caption(app::GetAge(app::GetBirthDate(hospNum),
                                     admitted > rt::DateTime::ZeroDate() ? rt::Format(admitted, rt::kDateShown) : ""));
    };
    bool er = false;
    if constexpr (requires { w.IsERCase(); }) er = w.IsERCase();
    if (er) {
        w.Caption("Automatic Computation (ER-Patient)");
        suite::PatientOutPatient& visit = patient.clsOutPatient;
        if (visit.OpenOutPatient(idNum)) {
            w.lblPatInfo(0).Caption(fullName(visit));
            w.lblPatInfo(3).Caption(" " + visit.IDNumber);
            if (visit.AdmissionDate > rt::DateTime::ZeroDate())
                w.lblPatInfo(1).Caption(" " + rt::Format(visit.AdmissionDate, rt::kDateShown));
            // A visit still open has no days of its own yet.
            if (const std::string discharged = app::GetConfinementPeriod(idNum); !discharged.empty()) {
                w.lblPatInfo(2).Caption(" " + rt::Format(discharged, rt::kDateShown));
                w.txtDays.Text(std::to_string(ConfinementDays(visit.AdmissionDate, discharged)));
            }
            w.PatientHospNum = visit.HospitalNumber;
            showAge(visit.HospitalNumber, visit.AdmissionDate);
        }
    }
    suite::PatientAdmission& admission = patient.clsAdmission;
    if (admission.OpenAdmission(idNum)) {
        w.lblPatInfo(0).Caption(fullName(admission));
        if (admission.AdmissionDate > rt::DateTime::ZeroDate())
            w.lblPatInfo(1).Caption(" " + rt::Format(admission.AdmissionDate, rt::kDateShown));
        w.lblPatInfo(3).Caption(" " + admission.IDNumber);
        showAge(admission.HospitalNumber, admission.AdmissionDate);
        const std::string discharged = app::GetConfinementPeriod(idNum);
        if (!discharged.empty()) w.lblPatInfo(2).Caption(" " + rt::Format(discharged, rt::kDateShown));
        w.txtDays.Text(std::to_string(ConfinementDays(admission.AdmissionDate, discharged)));
        w.lblPatInfo(4).Caption(" " + admission.Account.AccountNumber);
        w.PatientHospNum = rt::Trim(admission.HospitalNumber);
    }
    return rt::Trim(w.lblPatInfo(W::kGeneration.NumberLabel).Caption());
}

} // namespace compute::common
