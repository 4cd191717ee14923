// The Relative Value Scale: the nodes of its tree and the text search of its codes.
//
// Sections (tbMedRVSSection) have keys beginning with "_" under the scale's root "_0"; codes (tbMedRVS)
// hold no "_" and name their section in Parent_Key.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Trimmed;

// The sections reachable from the root, each after its parent (depth first, by key among brothers): a
// section whose parent is missing, or that stands in a loop, is left out rather than offered to a tree
// that has no place for it.
std::string ReachableSections(const SqlDialect& d) {
    return "WITH RECURSIVE T(Parent_Key, Node_Key, Description, path, depth) AS ("
           "SELECT trim(Parent_Key), trim(Node_Key), coalesce(Description, ''), trim(Node_Key), 1 "
           "FROM main.tbMedRVSSection WHERE trim(Parent_Key) = '_0' AND trim(Node_Key) <> '_0' "
           "UNION ALL SELECT trim(S.Parent_Key), trim(S.Node_Key), coalesce(S.Description, ''), "
           "T.path || " + d.Chr(1) + " || trim(S.Node_Key), T.depth + 1 "
           "FROM main.tbMedRVSSection S JOIN T ON trim(S.Parent_Key) = T.Node_Key WHERE T.depth < 32) ";
}

// Med_ListRVSTree 1: the sections, each after its parent. Med_ListRVSTree 2: the codes with their
// section; a code whose section is not in the tree stands under the root.
Recordset ListRVSTree(Engine& e, const ProcArgs& a) {
    const std::string kind = Trimmed(a, 0);
    if (kind == "1")
        return e.Query(ReachableSections(e.dialect()) + "SELECT Parent_Key, Node_Key, Description FROM T ORDER BY path");
    if (kind == "2")
        return e.Query(ReachableSections(e.dialect()) +
                       "SELECT CASE WHEN trim(coalesce(R.Parent_Key, '')) IN (SELECT Node_Key FROM T) "
                       "THEN trim(R.Parent_Key) ELSE '_0' END AS Parent_Key, trim(R.Node_Key) AS Node_Key, "
                       "coalesce(R.Description, '') AS Description FROM main.tbMedRVS R "
                       "WHERE trim(coalesce(R.Node_Key, '')) <> '' AND " + e.dialect().Position("R.Node_Key", "'_'") +
                       " = 0 ORDER BY Parent_Key, Node_Key");
    throw Error("Med_ListRVSTree: unknown list " + kind + " (1 sections, 2 codes).", "Med_ListRVSTree");
}

// Medic_ListRVS(search text): the codes whose code begins with the text or whose description holds it,
// then the sections whose name holds it; description first, key second. An empty text lists every code.
Recordset ListRVS(Engine& e, const ProcArgs& a) {
    const std::string text = Trimmed(a, 0);
    const SqlDialect& d = e.dialect();
    const char* escape = "'\\'";
    return e.Query("SELECT Description, Node_Key FROM ("
                   "SELECT coalesce(Description, '') AS Description, trim(Node_Key) AS Node_Key, 1 AS k "
                   "FROM main.tbMedRVS WHERE " + d.Position("Node_Key", "'_'") + " = 0 AND (" +
                       d.Like("trim(Node_Key)", "?1 || '%'", false, escape) + " OR " +
                       d.Like("Description", "'%' || ?1 || '%'", false, escape) +
                       ") UNION ALL SELECT coalesce(Description, ''), trim(Node_Key), 2 FROM main.tbMedRVSSection "
                       "WHERE ?1 <> '' AND " + d.Like("Description", "'%' || ?1 || '%'", false, escape) +
                       ") R ORDER BY k, Node_Key",
                   {rt::Replace(rt::Replace(rt::Replace(text, "\\", "\\\\"), "%", "\\%"), "_", "\\_")});
}

} // namespace

void RegisterRvsProcedures() {
    RegisterProcedure("Med_ListRVSTree", ListRVSTree);
    RegisterProcedure("Medic_ListRVS", ListRVS);
}

} // namespace db
