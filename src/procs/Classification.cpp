// The charge master's classification for the insurer (Build_File..tbcoMedicareClass): the lists of a
// section with their twelve marks, the Medicare and non-Medicare stores, and the change log.
#include <cctype>

#include "platform/db/Engine.h"
#include "platform/db/Quote.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

using procsupport::TextArg;
using procsupport::Trimmed;

// The twelve columns of a list row: code, description, M, NM, the four types and the four categories. The
// type and category shown are those of the item's coverage (the non-Medicare ones for an item not marked
// Medicare). For the others section the twelfth column also carries the compensability flag of the items
// of other-revenue section "EQ" (Y or N), which the older window shows at one hospital.
std::string ListSql(const SqlDialect& d, const std::string& where) {
    auto mark = [](const std::string& column, const std::string& value, const std::string& name) {
        return "CASE WHEN " + column + " = " + Quote(value) + " THEN 'X' ELSE '' END AS " + QuoteName(name);
    };
    const std::string type =
        "CASE WHEN C.Coverage = 'M' THEN coalesce(C.MedicareType, '') ELSE coalesce(C.NonMedType, '') END";
    const std::string cat = "CASE WHEN C.Coverage = 'M' THEN coalesce(C.MedicareCategory, '') ELSE "
                            "coalesce(C.NonMedCategory, '') END";
    return "SELECT C.ItemCode AS Code, coalesce(C.Description, '') AS Description, " +
           mark("C.Coverage", "M", "M") + ", " + mark("C.Coverage", "N", "NM") + ", " +
           mark(type, "1", "RB") + ", " + mark(type, "2", "PH") + ", " + mark(type, "3", "OT") + ", " +
           mark(type, "4", "OR") + ", " + mark(cat, "A", "A") + ", " + mark(cat, "B", "B") + ", " +
           mark(cat, "C", "C") + ", CASE WHEN " + cat +
           " = 'D' THEN 'X' WHEN C.SectionCode = 'OT' AND O.OtherSectionID = 'EQ' THEN "
           "coalesce(O.NM_Compensable, '') "
           "ELSE '' END AS D "
           "FROM build_file.tbcoMedicareClass C LEFT JOIN build_file.tbcoOtherRevenue O ON C.SectionCode = "
           "'OT' AND "
           "O.OtherRevenueID = C.ItemCode WHERE " +
           where +
           " AND (" + d.Like("C.ItemCode", "?2 || '%'") + " OR " +
           d.Like("coalesce(C.Description, '')", "'%' || ?2 || '%'") + ") ORDER BY C.Description, C.ItemCode";
}

// MedicBuild_ListSection(section, search): the build-file component's list of one section.
Recordset ListSection(Engine& e, const ProcArgs& a) {
    return e.Query(ListSql(e.dialect(), "C.SectionCode = ?1"), {rt::Value(Trimmed(a, 0)), rt::Value(TextArg(a, 1))});
}

// MedicBuild_OR(search): the operating-room items of the others section.
Recordset ListOperatingRoom(Engine& e, const ProcArgs& a) {
    return e.Query(ListSql(e.dialect(), "C.SectionCode = ?1 AND coalesce(C.isOR, 0) <> 0"),
                   {rt::Value("OT"), rt::Value(TextArg(a, 0))});
}

// MedicBuild_Supplies(search): the supplies of the drugs section.
Recordset ListSupplies(Engine& e, const ProcArgs& a) {
    return e.Query(ListSql(e.dialect(), "C.SectionCode = ?1 AND coalesce(C.isSupply, 0) <> 0"),
                   {rt::Value("INV"), rt::Value(TextArg(a, 0))});
}

// Stores a classification value of one coverage: "1" to "4" a type, "A" to "D" a category. The item
// becomes an item of that coverage; an empty (or any other) value changes only the coverage and never
// clears the type or category already kept.
void Store(Engine& e, const std::string& section, const std::string& code, const std::string& value,
           bool medicare) {
    const std::string v = rt::UCase(rt::Trim(value));
    const std::string type = medicare ? "MedicareType" : "NonMedType";
    const std::string category = medicare ? "MedicareCategory" : "NonMedCategory";
    std::string set = "Coverage = '" + std::string(medicare ? "M" : "N") + "'";
    if (v.size() == 1 && v[0] >= '1' && v[0] <= '4') set += ", " + type + " = ?3";
    if (v.size() == 1 && v[0] >= 'A' && v[0] <= 'D') set += ", " + category + " = ?3";
    e.Exec("UPDATE build_file.tbcoMedicareClass SET " + set + " WHERE SectionCode = ?1 AND ItemCode = ?2",
           {rt::Value(section), rt::Value(code), rt::Value(v)});
}

// MedicBuild_MarkItem(section, item code, value): the Medicare classification (the component's MarkItem).
Recordset MarkItem(Engine& e, const ProcArgs& a) {
    Store(e, Trimmed(a, 0), Trimmed(a, 1), TextArg(a, 2), true);
    return Recordset();
}

// MedicUpdate_<section>NonMed(item code, value): the non-Medicare classification of an item of the section.
Procedure NonMedicare(std::string section) {
    return [section](Engine& e, const ProcArgs& a) {
        Store(e, section, Trimmed(a, 0), TextArg(a, 1), false);
        return Recordset();
    };
}

// Medic_InsertBuildFileLog(item code, section code, employee code, remarks).
Recordset InsertBuildFileLog(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 4, "Medic_InsertBuildFileLog");
    e.Exec("INSERT INTO main.tbMedBuildFileLog (ItemCode, SectionID, UserID, Remarks, TransDate) "
           "VALUES (?1, ?2, ?3, ?4, " + e.dialect().LocalNow() + ")",
           {rt::Value(TextArg(a, 0)), rt::Value(TextArg(a, 1)), rt::Value(TextArg(a, 2)),
            rt::Value(TextArg(a, 3))});
    return Recordset();
}

// Medic_GetBuildFileLog(key, section code, mode): the change-log rows of a section, by employee (mode "1",
// the key an employee code) or by the day of the change (mode "2", the key a date). The classification
// windows log an Others item under its own section and a revenue centre under its own code, and the
// Operating Room tab under "OR": "OT" finds the rows of the others section's items and of the Operating
// Room tab, "RC" those of the revenue centres.
Recordset GetBuildFileLog(Engine& e, const ProcArgs& a) {
    static const char* const proc = "Medic_GetBuildFileLog";
    const std::string key = Trimmed(a, 0);
    const std::string section = rt::UCase(Trimmed(a, 1));
    const std::string mode = Trimmed(a, 2);
    std::vector<rt::Value> params{rt::Value(section)};
    std::string where;
    if (section == "OT")
        where = "(L.SectionID IN ('OT', 'OR') OR EXISTS (SELECT 1 FROM build_file.tbcoMedicareClass C WHERE "
                "C.SectionCode = 'OT' AND C.ItemCode = L.ItemCode))";
    else if (section == "RC")
        where = "(L.SectionID = 'RC' OR EXISTS (SELECT 1 FROM build_file.tbcoMedicareClass C WHERE "
                "C.SectionCode = "
                "'RC' AND C.ItemCode = L.ItemCode AND C.ItemCode = L.SectionID))";
    else
        where = "L.SectionID = ?1";
    if (mode == "1") {
        where += " AND L.UserID = ?2";
        params.push_back(rt::Value(key));
    } else {
        const auto day = procsupport::DateArg(a, 0, proc);
        if (!day)
            return e.Query("SELECT '' AS Code, '' AS Description, NULL AS \"Change Date\", '' AS \"User Name\", "
                           "'' AS Remarks WHERE FALSE");
        where += " AND " + e.dialect().Day("L.TransDate") + " = " + e.dialect().Day("?2");
        params.push_back(rt::Value(*day));
    }
    return e.Query(
        "SELECT L.ItemCode AS Code, coalesce((SELECT C.Description FROM build_file.tbcoMedicareClass C "
        "WHERE C.ItemCode = L.ItemCode LIMIT 1), '') AS Description, L.TransDate AS \"Change Date\", "
        "coalesce(fn_GetEmployeeName(L.UserID), L.UserID) AS \"User Name\", coalesce(L.Remarks, '') AS Remarks "
        "FROM main.tbMedBuildFileLog L WHERE " +
            where + " ORDER BY L.TransDate, " + e.dialect().RowId("L"),
        params);
}

} // namespace

void RegisterClassificationProcedures() {
    RegisterProcedure("MedicBuild_ListSection", ListSection);
    RegisterProcedure("MedicBuild_MarkItem", MarkItem);
    RegisterProcedure("MedicBuild_OR", ListOperatingRoom);
    RegisterProcedure("MedicBuild_Supplies", ListSupplies);
    RegisterProcedure("MedicUpdate_CTScanNonMed", NonMedicare("CT"));
    RegisterProcedure("MedicUpdate_DrugsSuppliesNonMed", NonMedicare("INV"));
    RegisterProcedure("MedicUpdate_HeartStationNonMed", NonMedicare("HS"));
    RegisterProcedure("MedicUpdate_LaboratoryNonMed", NonMedicare("LB"));
    RegisterProcedure("MedicUpdate_NuclearNOnMed", NonMedicare("NU"));
    RegisterProcedure("MedicUpdate_PTNonMed", NonMedicare("PT"));
    RegisterProcedure("MedicUpdate_RespiratoryNonMed", NonMedicare("PA"));
    RegisterProcedure("MedicUpdate_XrayNonMed", NonMedicare("XR"));
    RegisterProcedure("MedicUpdate_UltrasoundNonMed", NonMedicare("US"));
    RegisterProcedure("MedicUpdate_OthersNonMed", NonMedicare("OT"));
    RegisterProcedure("MedicUpdate_RevenueCentersNonMed", NonMedicare("RC"));
    RegisterProcedure("Medic_InsertBuildFileLog", InsertBuildFileLog);
    RegisterProcedure("Medic_GetBuildFileLog", GetBuildFileLog);
}

} // namespace db
