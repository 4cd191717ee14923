#pragma once
// The charge category of a bill line: the one table that answers in C++ (the claim's bill totals) and
// renders the SQL expression the stored procedures use, so that the two can never disagree.
//
// A line's revenue centre is looked up in the build files' revenue codes: its group R is room and board,
// D and S (medicines and supplies) drugs, O the operating room, any other group X-ray/laboratory/others.
// For a centre the build files lack, the codes every hospital of the suite uses decide: RA and RB room and
// board, PH and MS drugs, OR the operating room, anything else X-ray/laboratory/others. Doctors' fee lines
// (MD, FD, or group F) are no charge of the hospital, whatever group the build files give them.
#include <optional>
#include <string>
#include <string_view>

namespace claims {

// The four categories, numbered by their codes as the computation, the compensable items and the
// statement of account store them.
enum class ChargeCategory { RoomAndBoard = 1, Drugs = 2, Others = 3, OperatingRoom = 4 };

inline constexpr ChargeCategory kChargeCategories[] = {ChargeCategory::RoomAndBoard, ChargeCategory::Drugs,
                                                        ChargeCategory::Others, ChargeCategory::OperatingRoom};

// "1" to "4".
const char* Code(ChargeCategory c);
// The category of a stored code ("1" to "4", blanks around allowed); none for any other text.
std::optional<ChargeCategory> CategoryOfCode(std::string_view code);
// As the computation grid names the rows: "Room and Board", "Drugs", "Xray/Lab/Others", "O.R.".
const char* Caption(ChargeCategory c);
// The label of the statement-of-account line that carries what none of the category's items took:
// "RB", "DRUGS", "XLO", "OR".
const char* StatementLabel(ChargeCategory c);
// The 0-based position of the category in the four (room and board first).
inline int Index(ChargeCategory c) {
    return static_cast<int>(c) - 1;
}

// The category of a bill line from its revenue centre and that centre's group in the build files (empty
// when the build files lack the centre); none for a doctor's fee line. Blanks around and case do not
// matter.
std::optional<ChargeCategory> CategoryOfRevenue(std::string_view revenueID, std::string_view group);
// The category of a statement-of-account line (tbMedSOA): a line of what none of the category's items took
// by its label (StatementLabel), any other by its revenue centre as above.
std::optional<ChargeCategory> CategoryOfStatementLine(std::string_view revenueID, std::string_view group);

// SQL over a bill line `alias` that has a RevenueID column (the engine's own dialect, as the procedures
// run it):
// the centre's group in the build files, '' when they lack it;
std::string RevenueGroupSql(const std::string& alias);
// the category code '1' to '4' of the line, NULL for a doctor's fee line (so a fee line matches no
// category and a reader that sums by category leaves it out);
std::string CategoryCodeSql(const std::string& alias);
// true for a doctor's fee line.
std::string FeeLineSql(const std::string& alias);

} // namespace claims
