#pragma once
#include <exception>
#include <string_view>

namespace db {

// What the clerk reads when another workstation held the write lock for longer than the busy time-out:
// nothing of the save was kept, and the window keeps what was typed.
inline constexpr const char* BusyMessage =
    "Another workstation is saving at this moment. Nothing was saved: please try again.";

// What the clerk reads when the connection to the database server broke off (the server stopped, the network
// failed) during a statement: the server undid the open save, and the next action connects again.
inline constexpr const char* LostConnectionMessage =
    "The connection to the database server was lost. Nothing of the save was kept: please try again.";

// What the clerk reads when the connection broke off while the save was being committed: the server may
// have kept the save or not, and only the record read again tells (saved again on a stale reading, it is
// refused as saved on another workstation, never kept twice).
inline constexpr const char* LostAtCommitMessage =
    "The connection to the database server was lost while the save was being committed: it may have been kept. "
    "Open the record again to see what was saved.";

// Whether `e` is that failure.
inline bool IsBusy(const std::exception& e) {
    return std::string_view(e.what()) == BusyMessage;
}

} // namespace db
