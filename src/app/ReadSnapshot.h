#pragma once
// A window's opening reads its claim in many statements. Another workstation's save committing between two
// of them would show the clerk a claim that never was: part of it from before that save, part from after
// (the case type of the old claim beside the procedure of the new one). Inside a read snapshot every
// statement sees the data folder as it was at the first one, across all of its databases.
//
// The snapshot holds the folder's read lock, so another workstation's save waits (within its busy time-out)
// until it ends: it covers reads only, and ends before any dialog waits on the person.
namespace db {
class Connection;
}

namespace app {

class ReadSnapshot {
public:
    // Opens the snapshot on the shared connection; does nothing when a transaction is already open there
    // (its statements already see one state of the folder).
    ReadSnapshot();
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    // Ends the snapshot early; the statements that follow see each save as it commits.
    void End();
    bool IsOpen() const { return open_; }

    // Ends the snapshot open on this workstation, if any: called before a message box of the opening.
    static void EndBeforeDialog();

private:
    bool open_ = false;
    db::Connection* conn_ = nullptr;
};

} // namespace app
