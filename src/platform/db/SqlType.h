#pragma once
// The column types of the embedded engine as the program sees them.
namespace db {

enum class SqlType {
    Unknown,  // not known at translation time: the value keeps the storage class SQLite gives it
    Text,     // varchar and friends, compared with the SQLSRV collation
    Integer,  // int, smallint, tinyint
    Float,    // float, real, decimal, numeric
    Money,    // money: read back as rt::Money
    DateTime, // datetime: stored as ISO text, read back as rt::DateTime
    Bit,      // bit: stored as 0/1, read back as a boolean
    Null,     // the NULL literal
};

} // namespace db
