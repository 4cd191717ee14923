#pragma once
// The parsed form of the T-SQL subset the program sends.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Value.h"

namespace db::tsql {

struct Select;

struct TypeSpec {
    std::string name; // as written: varchar, int, money, decimal, ...
    int length = -1;  // varchar(n), decimal(p, s): p
    int scale = -1;   // decimal(p, s): s
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr {
    enum class Kind {
        String, // text: the value
        Number, // text: as written
        Null,
        Column,   // parts: [qualifier..., name]
        Star,     // count(*) argument
        Function, // parts: qualified name; args; distinct (count(distinct x))
        Cast,     // args[0]; type
        Convert,  // type; args[0] value; args[1] style (optional)
        Unary,    // text: "-", "+", "~"; args[0]
        Binary,   // text: + - * / %; args[0], args[1]
        Compare,  // text: = <> != < > <= >= !< !>; args[0], args[1]
        And,
        Or,
        Not,
        Case,     // caseOperand ? args[0] operand : -, then WHEN/THEN pairs, then ELSE when hasElse
        Subquery, // select
        Exists,   // select; negate
        InList,   // args[0] tested, args[1..] list; negate
        InSelect, // args[0]; select; negate
        Between,  // args[0..2]; negate
        Like,     // args[0], args[1]; negate
        IsNull,   // args[0]; negate (IS NOT NULL)
        Paren,    // args[0]
        Param,    // text: the bound value's number, from 1 (the text's n-th `?`)
    };
    Kind kind = Kind::Null;
    std::string text;
    std::vector<std::string> parts;
    std::vector<ExprPtr> args;
    std::unique_ptr<Select> select;
    TypeSpec type;
    bool negate = false;
    bool distinct = false;
    bool caseOperand = false;
    bool hasElse = false;
};

struct SelectItem {
    ExprPtr expr; // null for a star
    std::optional<std::string> alias;
    bool star = false;
    std::string starQualifier; // A.* : "A"
};

struct TableRef {
    enum class Join { First, Comma, Left, Inner };
    std::vector<std::string> parts;  // db, [owner,] table as written (empty parts for "..")
    std::unique_ptr<Select> derived; // (select ...) alias
    std::string alias;
    Join join = Join::First;
    ExprPtr on;
};

struct OrderItem {
    ExprPtr expr;
    bool desc = false;
};

struct SelectCore {
    bool distinct = false;
    std::optional<long long> top;
    std::vector<SelectItem> items;
    std::vector<TableRef> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    bool unionAll = true; // how this core joins the one before it
    std::vector<std::string> into; // SELECT ... INTO name: the table the rows go to
};

struct Select {
    std::vector<SelectCore> cores; // joined by UNION [ALL]
    std::vector<OrderItem> orderBy;
};

// One column of CREATE TABLE.
struct ColumnDef {
    std::string name;
    TypeSpec type;
    bool notNull = false;
    bool identity = false; // IDENTITY [(1, 1)]: numbered by the table
    bool primaryKey = false;
    ExprPtr defaultValue;
};

struct Statement {
    enum class Kind { Select, Update, Delete, Insert, If, Call, CreateTable, DropTable };
    Kind kind = Kind::Select;
    std::unique_ptr<Select> select; // Select; If: the EXISTS query; Insert: INSERT ... SELECT
    TableRef table;                 // Update, Delete, Insert, CreateTable, DropTable
    std::vector<std::pair<std::string, ExprPtr>> sets;
    ExprPtr where;
    std::vector<std::string> columns;
    std::vector<std::vector<ExprPtr>> rows;
    bool negate = false; // IF NOT EXISTS
    std::vector<Statement> thenSteps, elseSteps;
    std::string procedure;
    std::vector<rt::Value> arguments;
    std::vector<int> argumentParams;      // Call: per argument, the bound value it stands for (0: as written)
    std::vector<ColumnDef> definitions;   // CreateTable
    std::vector<std::string> primaryKey;  // CreateTable: PRIMARY KEY (a, b) after the columns
    bool ifExists = false;                // DROP TABLE IF EXISTS
};

} // namespace db::tsql
