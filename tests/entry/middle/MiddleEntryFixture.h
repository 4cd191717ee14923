#pragma once
// The middle-period entry window ("frmEntry") over the demo hospital (see support/WindowFixture.h):
//
//   frmEntry& w = OpenOn(kSavedIn);   // IdNum set, the window loaded (its opening has run)
//   desk.ExpectMsgBox("Are you sure to close this form?", ui::vbNo, "Medicare");
//
// The demo admissions of the period (demo/README.md):
//   kSavedIn   13000610 DEL ROSARIO-PEÑAFLOR, in-patient, claim saved (package TBDOTS no longer offered,
//              marked filed though not in a transmittal, two diagnoses, physician D001)
//   kNewIn     13000612 O'HARA, in-patient, no claim yet (computed: intensive case, PTB; doctors D001, D002)
//   kSavedOut  13000615B NUÑEZ, out-patient, claim saved (seven diagnoses, surgeon D003)
//   kNewOut    13000617B SANTIAGO, out-patient, no claim yet (surgeon D003)
//
// MiddleEntryFromMain adds the main window: the clerk finds a claim on the Computed list and gives the
// data-entry command, which opens the entry window modally; `onEntry` is what the clerk does there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/Shared.h"
#include "entry/middle/frmEntry.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ProcSpy.h"
#include "support/ComputedList.h"
#include "support/EntryWindowFixture.h"

namespace middletest {

using entry::frmEntry;
using testsupport::ProcSpy;

inline constexpr const char* kSavedIn = "13000610";
inline constexpr const char* kNewIn = "13000612";
inline constexpr const char* kSavedOut = "13000615B";
inline constexpr const char* kNewOut = "13000617B";

class MiddleEntryFixture : public testsupport::EntryWindowFixture<frmEntry> {
protected:
    static constexpr const char* kWindowName = "frmEntry";

    // Closes the window without the closing question (a case that checks the question asks it itself).
    void CloseQuietly(frmEntry& w) {
        if (!w.IsLoaded()) return;
        w.CloseWithoutPrompt = true;
        w.Unload();
    }

    // A stored flag as "1" or "0".
    std::string FlagColumn(const std::string& table, const std::string& column, const std::string& idNum) {
        return Scalar("select case when isnull(" + column + ", 0) = 1 then '1' else '0' end from " + table +
                      " where IDNum = '" + idNum + "'");
    }
};

using MiddleEntryFromMain = testsupport::EntryFromMain<MiddleEntryFixture, frmEntry>;

} // namespace middletest
