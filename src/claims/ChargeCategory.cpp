/*
 * Sorts bill lines into charge categories, both directly and as SQL text built from the same rule
 * tables. CategoryOfRevenue and CategoryCodeSql follow the same steps: fee lines out first, then
 * the group, then the fixed centres when there is no group. A new code belongs in the tables,
 * where both forms pick it up; a new step has to be written in both functions.
 */
#include "claims/ChargeCategory.h"

#include <string>

#include "platform/runtime/Text.h"

namespace claims {

namespace {

struct CodeRule {
    const char* code;
    ChargeCategory category;
};

// The group of a revenue centre in the build files; any other group is X-ray/laboratory/others.
constexpr CodeRule kGroups[] = {{"R", ChargeCategory::RoomAndBoard},
                                {"D", ChargeCategory::Drugs},
                                {"S", ChargeCategory::Drugs},
                                {"O", ChargeCategory::OperatingRoom}};
// A centre the build files lack: the codes every hospital of the suite uses.
constexpr CodeRule kFixedCentres[] = {{"RA", ChargeCategory::RoomAndBoard},
                                      {"RB", ChargeCategory::RoomAndBoard},
                                      {"PH", ChargeCategory::Drugs},
                                      {"MS", ChargeCategory::Drugs},
                                      {"OR", ChargeCategory::OperatingRoom}};
// Lookup and CaseSql both fall back to this, so an unlisted code ends in the same category in C++
// and in SQL.
constexpr ChargeCategory kOtherwise = ChargeCategory::Others;

// Doctors' fee lines: these centres, or any centre of this group.
constexpr const char* kFeeCentres[] = {"MD", "FD"};
constexpr const char* kFeeGroup = "F";

struct Names {
    const char* code;
    const char* caption;
    const char* statementLabel;
};
// Rows must stay in the order of the enum, because Code, Caption and StatementLabel pick them by
// Index and not by searching.
constexpr Names kNames[] = {{"1", "Room and Board", "RB"},
                            {"2", "Drugs", "DRUGS"},
                            {"3", "Xray/Lab/Others", "XLO"},
                            {"4", "O.R.", "OR"}};

// Table codes are written in upper case without blanks, so texts must pass through here before
// they are compared with them.
std::string Key(std::string_view s) {
    return rt::UCase(rt::Trim(s));
}

template <std::size_t N>
ChargeCategory Lookup(const CodeRule (&rules)[N], const std::string& key) {
    for (const CodeRule& r : rules)
        if (key == r.code) return r.category;
    return kOtherwise;
}

// "CASE <subject> WHEN 'R' THEN '1' ... ELSE '3' END"
template <std::size_t N>
std::string CaseSql(const std::string& subject, const CodeRule (&rules)[N]) {
    std::string sql = "CASE " + subject;
    for (const CodeRule& r : rules)
        sql += std::string(" WHEN '") + r.code + "' THEN '" + Code(r.category) + "'";
    return sql + " ELSE '" + Code(kOtherwise) + "' END";
}

std::string CentreSql(const std::string& alias) {
    return "upper(trim(" + alias + ".RevenueID))";
}

} // namespace

const char* Code(ChargeCategory c) {
    return kNames[Index(c)].code;
}

const char* Caption(ChargeCategory c) {
    return kNames[Index(c)].caption;
}

const char* StatementLabel(ChargeCategory c) {
    return kNames[Index(c)].statementLabel;
}

std::optional<ChargeCategory> CategoryOfCode(std::string_view code) {
    const std::string key = Key(code);
    for (ChargeCategory c : kChargeCategories)
        if (key == Code(c)) return c;
    return std::nullopt;
}

// The fee tests come first, so centre "MD" is none even with group "R". A known group then beats
// the fixed centre: "PH" with group "O" is operating room, "PH" with no group is drugs, and "PH"
// with an unlisted group is Others.
std::optional<ChargeCategory> CategoryOfRevenue(std::string_view revenueID, std::string_view group) {
    const std::string centre = Key(revenueID), g = Key(group);
    for (const char* fee : kFeeCentres)
        if (centre == fee) return std::nullopt;
    if (g == kFeeGroup) return std::nullopt;
    return g.empty() ? Lookup(kFixedCentres, centre) : Lookup(kGroups, g);
}

std::optional<ChargeCategory> CategoryOfStatementLine(std::string_view revenueID, std::string_view group) {
    const std::string line = Key(revenueID);
    // Labels are tried before centres, so a line "OR" is operating room whatever its group, and
    // "XLO" and "DRUGS" are understood although they are not centres in the fixed table.
    for (ChargeCategory c : kChargeCategories)
        if (line == StatementLabel(c)) return c;
    return CategoryOfRevenue(revenueID, group);
}

// The coalesce turns both a missing centre and a NULL group into '', which CategoryCodeSql tests
// for. The alias goes into the text as given and must not be R, since the inner table's R would
// hide it and the condition would compare the column with itself.
std::string RevenueGroupSql(const std::string& alias) {
    return "coalesce((SELECT upper(trim(R.LGRP)) FROM build_file.tbcoRevenueCode R WHERE R.RevenueID = " +
           alias + ".RevenueID), '')";
}

// For alias b this gives (upper(trim(b.RevenueID)) IN ('MD', 'FD') OR the group = 'F'). The outer
// brackets keep the OR together when a caller joins it with AND.
std::string FeeLineSql(const std::string& alias) {
    std::string centres;
    for (const char* fee : kFeeCentres)
        centres += std::string(centres.empty() ? "'" : ", '") + fee + "'";
    return "(" + CentreSql(alias) + " IN (" + centres + ") OR " + RevenueGroupSql(alias) + " = '" + kFeeGroup +
           "')";
}

// The fee branch must stay first, or a fee centre that has a group would get that group's category
// instead of NULL.
std::string CategoryCodeSql(const std::string& alias) {
    const std::string g = RevenueGroupSql(alias);
    return "CASE WHEN " + FeeLineSql(alias) + " THEN NULL WHEN " + g + " <> '' THEN " + CaseSql(g, kGroups) +
           " ELSE " + CaseSql(CentreSql(alias), kFixedCentres) + " END";
}

} // namespace claims
