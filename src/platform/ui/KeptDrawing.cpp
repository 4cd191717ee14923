/*
 * Holds the marks of windows whose drawing is kept, as bare addresses that are neither owned nor
 * followed, beside one replaceable release function.
 */
#include "platform/ui/KeptDrawing.h"

#include <set>

namespace ui {

namespace {
std::set<const Form*>& Kept() {
    static std::set<const Form*> kept;
    return kept;
}
std::function<void()>& Release() {
    static std::function<void()> release;
    return release;
}
} // namespace

void KeepDrawn(const Form& form, bool keep) {
    if (keep)
        Kept().insert(&form);
    else
        Kept().erase(&form);
}

bool KeepsDrawn(const Form& form) {
    return Kept().count(&form) > 0;
}

// Without this, a later window created at the same address would inherit the mark.
void ForgetKeptDrawing(const Form& form) {
    Kept().erase(&form);
}

void ReleaseKeptDrawings() {
    if (Release()) Release()();
}

void OnReleaseKeptDrawings(std::function<void()> release) {
    Release() = std::move(release);
}

} // namespace ui
