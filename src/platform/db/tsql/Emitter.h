#pragma once
// Turns parsed statements into SQLite SQL with SQL Server's meaning, typing every expression from the
// catalogue: typed `+`, isnull typing, date literals to ISO text, collation on expression comparisons.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/tsql/Ast.h"
#include "platform/db/tsql/Translator.h"

namespace db::tsql {

// The date text the engine stores: "yyyy-MM-dd HH:mm:ss.fff"; '' and blanks give 01/01/1900.
// nullopt when the text is not a date.
std::optional<std::string> DateLiteralToIso(std::string_view text);

// Throws db::Error (with statementText) for anything it cannot translate.
std::shared_ptr<const Translation> Emit(std::vector<Statement>& statements, const Catalogue& catalogue,
                                        const std::string& defaultDatabase, const std::string& statementText);

} // namespace db::tsql
