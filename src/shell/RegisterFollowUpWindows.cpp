#include "shell/RegisterFollowUpWindows.h"

#include "accounts/frmDeferredClaims.h"
#include "accounts/frmDenied.h"
#include "app/WindowRequests.h"
#include "shell/WindowCatalogue.h"

namespace shell {

void RegisterFollowUpWindows() {
    app::SetWindowOpener([](const std::string& name, const app::WindowProperties& props,
                            const std::function<void(ui::Form&)>& prepare) {
        if (!WindowCatalogue::IsRegistered(name)) return false;
        for (const auto& [prop, value] : props)
            WindowCatalogue::Let(name, prop, value);
        if (prepare) prepare(WindowCatalogue::Window(name));
        WindowCatalogue::ShowModal(name);
        return true;
    });

    using accounts::frmDenied;
    WindowCatalogue::Register(WindowOf<frmDenied>("frmDenied")
                                  .Property("IdNum", &frmDenied::IdNum)
                                  .Property("PatientName", &frmDenied::PatientName));
    WindowCatalogue::Register(
        WindowOf<accounts::frmDeferredClaims>("frmDeferredClaims").Property("IdNum", &accounts::frmDeferredClaims::IdNum));
}

} // namespace shell
