#pragma once
// Start-up: sign-in, connection of the suite components under the splash, the hospital's settings, the
// user's menus and rights, then the main window.
namespace start {

// The program's entry. Returns with the main window shown, or with the splash and its EXIT button after a
// component failed to connect, or with no window at all when the sign-in was refused or the settings
// could not be loaded (the reason was shown); the program ends when no window is left open.
void Main();

// Connects the eleven suite components in order, moving the splash's progress bar one step each. False at
// the first component that does not connect; a component that fails outright is named on the splash.
bool ConnectSuiteComponents();

} // namespace start
