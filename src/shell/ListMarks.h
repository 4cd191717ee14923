#pragma once
// The row marks of the main window's lists: a claim tagged for transmittal, a filed claim, an admission
// with a Claim Form 1. The one-claim look-ups answer for one admission number; the list readings answer
// for the listed rows only, with the same answer for each row.
#include <set>
#include <string>
#include <vector>

#include "platform/db/Recordset.h"

namespace shell {

// The tag date ("MM/dd/yyyy") of a claim tagged for transmittal; empty when it is not tagged.
std::string GetTransmittalTagDate(const std::string& idNum);
// The claim's filed flag reads true. A failure is told in a message and counts as not filed.
bool IsClaimFiled(const std::string& idNum);

// The mark of a Computed or Posted list row: tagged for transmittal (it wins), filed, or none.
enum class RowMark : char { None, Tagged, Filed };
// The marks of a Computed or Posted list's rows, in their order: the lists' statements give each row's
// tag date and filed flag (columns TagDate and isFiled) after the columns it shows. Rows without those
// columns have none.
std::vector<RowMark> ListRowMarks(const db::Recordset& rows);
// The In-Patient list's admissions that have a Claim Form 1.
std::set<std::string> ReadForm1Admissions();

} // namespace shell
