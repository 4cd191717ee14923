#pragma once
// The row marks of the main window's lists: a claim tagged for transmittal, a filed claim, an admission
// with a Claim Form 1. The one-claim look-ups answer for one admission number; the list readings answer
// for the listed rows only, with the same answer for each row.
#include <string>
#include <vector>

#include "platform/db/Recordset.h"

namespace shell {

// The tag date ("MM/dd/yyyy") of a claim tagged for transmittal; empty when it is not tagged.
std::string GetTransmittalTagDate(const std::string& idNum);
// The claim's filed flag reads true. A failure is told in a message and counts as not filed.
bool IsClaimFiled(const std::string& idNum);

// The mark of a list row: tagged for transmittal (it wins), filed, or none on the Computed and Posted lists;
// a Claim Form 1 entered, or none, on the In-Patient list.
enum class RowMark : char { None, Tagged, Filed, Form1 };
// The marks of a list's rows, in their order: the lists' statements give each row's marks after the
// columns it shows (the Computed and Posted lists the tag date and filed flag, columns TagDate and isFiled;
// the In-Patient list its Claim Form 1, column hasForm1). Rows without those columns have none.
std::vector<RowMark> ListRowMarks(const db::Recordset& rows);

} // namespace shell
