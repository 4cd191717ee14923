#pragma once
// The windows that follow a claim after its transmittal (denials, returns, received dates, claim status,
// availments), registered with the catalogue; and the catalogue put behind app::ShowWindowByName, so the
// areas open one another's windows by name.
namespace shell {

void RegisterFollowUpWindows();

} // namespace shell
