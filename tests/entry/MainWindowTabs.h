#pragma once
// The lists of the main window (the tabs of ssTabMed), for the entry tests that start there.

namespace entrytest {

enum Tab { kInPatient = 0, kOutPatient = 1, kDischarge = 2, kComputed = 3, kPosted = 4 };

} // namespace entrytest
