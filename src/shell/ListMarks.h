#pragma once
// The row marks of the main window's lists: a claim tagged for transmittal, a filed claim, an admission
// with a Claim Form 1. The one-claim look-ups answer for one admission number; the list readings answer
// for every row of a list at once, with the same answer for each row.
#include <set>
#include <string>

namespace shell {

// The tag date ("MM/dd/yyyy") of a claim tagged for transmittal; empty when it is not tagged.
std::string GetTransmittalTagDate(const std::string& idNum);
// The claim's filed flag reads true. A failure is told in a message and counts as not filed.
bool IsClaimFiled(const std::string& idNum);

// The admission numbers, as the list shows them, of the claims tagged for transmittal and of those filed.
struct ListMarks {
    std::set<std::string> tagged, filed;
};
// tab: 3 the Computed list, 4 the Posted list. The filed reading reports its failure as IsClaimFiled does
// (once) and then counts no claim as filed; a failure of the tag reading reaches the caller.
ListMarks ReadListMarks(int tab);
// The In-Patient list's admissions that have a Claim Form 1.
std::set<std::string> ReadForm1Admissions();

} // namespace shell
