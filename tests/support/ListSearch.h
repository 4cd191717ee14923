#pragma once
// The clerk's search of one of the main window's lists: to the list's tab, the text typed into its search
// box, and its Search button when the text made it usable (with "Auto Search" the typing searched).
#include <gtest/gtest.h>

#include <string>

#include "shell/frmMedicare.h"

namespace testsupport {

inline void SearchList(shell::frmMedicare& f, int tab, const std::string& text) {
    ASSERT_TRUE(f.ssTabMed.UserSelectTab(tab));
    ASSERT_TRUE(f.txtSearch(tab).UserSetText(text));
    if (f.cmdSearch(tab).Enabled()) {
        ASSERT_TRUE(f.cmdSearch(tab).UserClick());
    }
}

} // namespace testsupport
