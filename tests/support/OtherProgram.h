#pragma once
// Another program of the suite writing one file of a data folder by itself (the admission module its
// Patient_Data, the user module its Password, a workstation dying mid-save letting go of its files one at a
// time): a plain SQLite connection on the file, outside the Medicare lock, comparing texts as the suite's
// programs do (the program's SQLSRV collation of its text columns).
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/db/tsql/Functions.h"

namespace testsupport {

class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        db::tsql::RegisterFunctions(db_);
        sqlite3_busy_timeout(db_, 10000);
    }
    ~OtherProgram() { sqlite3_close(db_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    // SQLite's result code; the reason is in LastError().
    int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
    std::string LastError() const { return sqlite3_errmsg(db_); }

private:
    sqlite3* db_ = nullptr;
};

} // namespace testsupport
