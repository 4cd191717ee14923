#pragma once
// The charge category of a bill line, in SQL, the same rule the claim object's bill totals use: the
// revenue centre's group in the build files (R room and board, D and S drugs and supplies, O operating
// room, anything else X-ray/laboratory/others); for a centre the build files lack, the codes every hospital
// of the suite uses. Doctors' fee lines (MD, FD, group F) are no charge of the hospital.
#include <string>

namespace db::procsupport {

// The group of the revenue centre of line `x` (an alias with RevenueID), '' when the build files lack it.
inline std::string RevenueGroupOf(const std::string& x) {
    return "ifnull((SELECT upper(trim(R.LGRP)) FROM build_file.tbcoRevenueCode R WHERE R.RevenueID = " + x +
           ".RevenueID), '')";
}

// '1' room and board, '2' drugs, '3' X-ray/laboratory/others, '4' operating room.
inline std::string ChargeCategoryOf(const std::string& x) {
    std::string g = RevenueGroupOf(x), code = "upper(trim(" + x + ".RevenueID))";
    return "CASE WHEN " + g + " <> '' THEN CASE " + g +
           " WHEN 'R' THEN '1' WHEN 'D' THEN '2' WHEN 'S' THEN '2' " +
           "WHEN 'O' THEN '4' ELSE '3' END WHEN " + code + " IN ('RA', 'RB') THEN '1' WHEN " + code +
           " IN ('PH', 'MS') THEN '2' WHEN " + code + " = 'OR' THEN '4' ELSE '3' END";
}

// Line `x` is a doctor's fee.
inline std::string IsFeeLine(const std::string& x) {
    return "(upper(trim(" + x + ".RevenueID)) IN ('MD', 'FD') OR " + RevenueGroupOf(x) + " = 'F')";
}

} // namespace db::procsupport
