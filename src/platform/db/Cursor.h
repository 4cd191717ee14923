#pragma once
// A query's result read as far as the caller asks: the statement is stepped a page at a time (on the server,
// a cursor of the server's fetched as far as asked), so a long list can show its first rows before the rest
// is read. What has been read is an ordinary Recordset (fully
// read, client-side) of the rows so far; ReadAll reads the rest and gives the whole result. A statement the
// engine cannot step (a procedure that is not one query, a batch) is read whole when it is opened.
//
// A cursor holds its statement (and with it the database's read lock; on the server, its cursor and read
// transaction) until it is at its end, is destroyed or ReadAll is called: it lives within one piece of work
// and never outlives its engine.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/db/Recordset.h"

namespace db {

class Cursor {
public:
    // Where the rows come from: a statement the engine steps.
    class Source {
    public:
        virtual ~Source() = default;
        virtual const std::vector<Column>& Columns() const = 0;
        // The next row, or false at the end. Throws db::Error.
        virtual bool Next(Recordset::Row& row) = 0;
        // How many more rows the reader asks for now (-1: all of them); a source that fetches rows in batches
        // fetches no more than that.
        virtual void Expect(std::size_t rows) { (void)rows; }
    };

    Cursor() = default;                  // no rows
    explicit Cursor(Recordset whole);    // a result already read whole
    explicit Cursor(std::unique_ptr<Source> source);
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;
    ~Cursor();

    const std::vector<Column>& Columns() const { return columns_; }
    // Reads on until n rows are read in all (fewer when the result ends first); answers the rows read so
    // far. Throws db::Error (the cursor is then at its end).
    Recordset Read(std::size_t n);
    // Reads the rest and gives the statement back; answers every row, those read before included.
    Recordset ReadAll();
    bool AtEnd() const { return !source_; }
    std::size_t RowsRead() const { return rows_.size(); }

private:
    void Step(std::size_t upTo);
    std::unique_ptr<Source> source_; // none once the result is read to its end
    std::vector<Column> columns_;
    std::vector<Recordset::Row> rows_;
};

} // namespace db
