/*
 * Registers the windows for denied, deferred, cancelled and elapsed claims, patient and member
 * accounts, payment status and receipts, and installs the handler that opens a window by its name.
 * A request carries a name, a list of property values and an optional callback. The handler checks
 * the name, sets the values through the catalogue, runs the callback and then shows the window.
 * The strings given here are therefore the keys that openers must spell exactly, for the window
 * and for each property.
 */
#include "shell/RegisterFollowUpWindows.h"

#include "accounts/frmBatchUpdateDeniedClaims.h"
#include "accounts/frmCancellation.h"
#include "accounts/frmDeferredClaims.h"
#include "accounts/frmMedPaymentByPatient.h"
#include "accounts/frmMemberAccount.h"
#include "accounts/frmNearlyElapsedClaims.h"
#include "accounts/frmORList.h"
#include "accounts/frmPHICReceived.h"
#include "accounts/frmPatientAccount.h"
#include "accounts/frmReason.h"
#include "accounts/frmStatusofClaims.h"
#include "accounts/frmDenied.h"
#include "app/WindowRequests.h"
#include "shell/WindowCatalogue.h"

namespace shell {

void RegisterFollowUpWindows() {
    // The handler captures nothing and looks the name up when a request arrives. It can therefore
    // be installed before the registrations below, and it also reaches windows that
    // RegisterWindows and its other helpers put in the catalogue.
    app::SetWindowOpener([](const std::string& name, const app::WindowProperties& props,
                            const std::function<void(ui::Form&)>& prepare) {
        // An unregistered name answers false before any property is set or window fetched, so the
        // caller can tell that nothing was opened.
        if (!WindowCatalogue::IsRegistered(name)) return false;
        // Values go in before the window is shown, in the order of the list; if a property is
        // named twice, the later value is set last.
        for (const auto& [prop, value] : props)
            WindowCatalogue::Let(name, prop, value);
        // The callback is optional, and calling an empty std::function would throw. It runs after
        // the properties, so what it sets on the form comes last, and it can reach members that
        // are not registered by name.
        if (prepare) prepare(WindowCatalogue::Window(name));
        WindowCatalogue::ShowModal(name);
        // True means the window was found and shown; it tells nothing of what the user did in it.
        return true;
    });

    using accounts::frmDenied;
    WindowCatalogue::Register(WindowOf<frmDenied>("frmDenied")
                                  .Property("IdNum", &frmDenied::IdNum)
                                  .Property("PatientName", &frmDenied::PatientName));
    WindowCatalogue::Register(
        WindowOf<accounts::frmDeferredClaims>("frmDeferredClaims").Property("IdNum", &accounts::frmDeferredClaims::IdNum));
    WindowCatalogue::Register(
        WindowOf<accounts::frmPHICReceived>("frmPHICReceived").Property("IdNum", &accounts::frmPHICReceived::IdNum));
    WindowCatalogue::Register(WindowOf<accounts::frmBatchUpdateDeniedClaims>("frmBatchUpdateDeniedClaims")
                                  .Property("strtype", &accounts::frmBatchUpdateDeniedClaims::strtype));
    WindowCatalogue::Register(WindowOf<accounts::frmCancellation>("frmCancellation"));
    WindowCatalogue::Register(WindowOf<accounts::frmNearlyElapsedClaims>("frmNearlyElapsedClaims"));
    WindowCatalogue::Register(WindowOf<accounts::frmReason>("frmReason").Property("IdNum", &accounts::frmReason::IdNum));
    WindowCatalogue::Register(
        WindowOf<accounts::frmClaimsStatus>("frmClaimsStatus")
            .Let("IdNum", [](accounts::frmClaimsStatus& f, const rt::Value& v) { f.IdNum = v.Text(); })
            .Get("IdNum", [](accounts::frmClaimsStatus& f) { return rt::Value(f.IdNum); }));
    // The availments: the patient's from the menu and from the patient lists (with HospNum), the member's.
    WindowCatalogue::Register(
        WindowOf<accounts::frmPatientAccount>("frmPatientAccount").Property("HospNum", &accounts::frmPatientAccount::HospNum));
    WindowCatalogue::Register(WindowOf<accounts::frmMemberAccount>("frmMemberAccount"));
    // Payment status by patient, from the reports window (its menu, or its patient-type report with its
    // own settings).
    using accounts::frmMedPaymentByPatient;
    // StartDate and EndDate are converted with ToDate on the way in and have no Get here, unlike
    // the hand-written IdNum of frmClaimsStatus above.
    WindowCatalogue::Register(WindowOf<frmMedPaymentByPatient>("frmMedPaymentByPatient")
                                  .Property("ReportType", &frmMedPaymentByPatient::ReportType)
                                  .Property("FromReport", &frmMedPaymentByPatient::FromReport)
                                  .Let("StartDate", [](frmMedPaymentByPatient& f, const rt::Value& v) { f.StartDate = v.ToDate(); })
                                  .Let("EndDate", [](frmMedPaymentByPatient& f, const rt::Value& v) { f.EndDate = v.ToDate(); })
                                  .Property("MedType", &frmMedPaymentByPatient::MedType)
                                  .Property("PatientType", &frmMedPaymentByPatient::PatientType)
                                  .Property("ViewAll", &frmMedPaymentByPatient::ViewAll));
    // The receipt lists of the reports window.
    WindowCatalogue::Register(WindowOf<accounts::frmORList>("frmORList")
                                  .Property("ReportType", &accounts::frmORList::ReportType)
                                  .Property("DescriptionType", &accounts::frmORList::DescriptionType));
    WindowCatalogue::Register(
        WindowOf<accounts::frmOREntry>("frmOREntry").Property("ReportType", &accounts::frmOREntry::ReportType));
    // Opened by the report-parameter window with the period it asked for.
    WindowCatalogue::Register(WindowOf<accounts::frmStatusofClaims>("frmStatusofClaims")
                                  .Property("StartDate", &accounts::frmStatusofClaims::StartDate)
                                  .Property("EndDate", &accounts::frmStatusofClaims::EndDate));
}

} // namespace shell
