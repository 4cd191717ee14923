#include "rates/CaseRateWindow.h"

#include <algorithm>
#include <vector>

namespace rates {

namespace {

// The computation windows that exist, the one the picker serves last.
std::vector<CaseRateWindow*>& Windows() {
    static std::vector<CaseRateWindow*> windows;
    return windows;
}

} // namespace

CaseRateWindow::CaseRateWindow() {
    Windows().push_back(this);
}

CaseRateWindow::~CaseRateWindow() {
    auto& windows = Windows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

CaseRateWindow* CaseRateWindow::Current() {
    const auto& windows = Windows();
    return windows.empty() ? nullptr : windows.back();
}

void CaseRateWindow::ServeCaseRatePicker() {
    auto& windows = Windows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    windows.push_back(this);
}

} // namespace rates
