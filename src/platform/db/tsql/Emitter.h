#pragma once
// Turns parsed statements into the backend's SQL with SQL Server's meaning, typing every expression from the
// catalogue: typed `+`, isnull typing, date literals, collation on expression comparisons. The dialect spells
// what the embedded engine and the server write differently.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/tsql/Ast.h"
#include "platform/db/tsql/Dialect.h"
#include "platform/db/tsql/Translator.h"

namespace db::tsql {

// The date text the engine stores: "yyyy-MM-dd HH:mm:ss.fff"; '' and blanks give 01/01/1900.
// nullopt when the text is not a date.
std::optional<std::string> DateLiteralToIso(std::string_view text);

// Throws db::Error (with statementText) for anything it cannot translate.
std::shared_ptr<const Translation> Emit(std::vector<Statement>& statements, const Catalogue& catalogue,
                                        const Dialect& dialect, const std::string& defaultDatabase,
                                        const std::string& statementText);

} // namespace db::tsql
