#pragma once
// A window opened again and again (a computation window, once per claim) may keep its drawing: a desktop
// that draws keeps it hidden when the window is unloaded and draws it again from the controls at its next
// showing, instead of making every widget anew. The window's own state is reset by unloading, as always.
#include <functional>

namespace ui {

class Form;

void KeepDrawn(const Form& form, bool keep);
bool KeepsDrawn(const Form& form);
// The window object is going away (its mark goes with it).
void ForgetKeptDrawing(const Form& form);

// Drops what the desktop keeps drawn of windows that are not open: at locking, so that nothing of the last
// claim stays drawn behind the stand-by window. The desktop that keeps drawings installs the release (an
// empty function removes it).
void ReleaseKeptDrawings();
void OnReleaseKeptDrawings(std::function<void()> release);

} // namespace ui
