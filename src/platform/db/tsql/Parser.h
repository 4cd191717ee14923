#pragma once
// Recursive-descent parser for the T-SQL subset: SELECT (TOP, DISTINCT, joins, derived tables, UNION
// [ALL], GROUP BY, HAVING, ORDER BY, INTO), UPDATE, DELETE, INSERT (VALUES or SELECT), CREATE TABLE, DROP TABLE,
// IF [NOT] EXISTS batches and procedure calls. Anything else fails with db::Error naming what it met.
#include <string_view>
#include <vector>

#include "platform/db/tsql/Ast.h"

namespace db::tsql {

// How deep a statement may nest (parentheses, subqueries, each link of an AND/OR/arithmetic chain, each IF
// around its blocks): the translation walks the tree recursively, and the engine refuses deeper trees
// anyway. Deeper text fails with db::Error saying it is nested too deeply.
inline constexpr int kMaxNesting = 1000;

// The statements of a text, in order. Throws db::Error.
std::vector<Statement> Parse(std::string_view text);

} // namespace db::tsql
