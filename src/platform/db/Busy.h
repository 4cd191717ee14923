#pragma once
#include <exception>
#include <string>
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

// What the clerk reads when the connection broke off while the program was only reading (a window opening, a
// list filling) and no save was open: there was nothing to keep, and the next action connects again.
inline constexpr const char* LostReadingMessage =
    "The connection to the database server was lost while reading; nothing was being saved. Please try again.";

// What the clerk reads when the connection broke off while the save was being committed: the server may
// have kept the save or not, and only the record read again tells (saved again on a stale reading, it is
// refused as saved on another workstation, never kept twice).
inline constexpr const char* LostAtCommitMessage =
    "The connection to the database server was lost while the save was being committed: it may have been kept. "
    "Open the record again to see what was saved.";

// What the clerk reads when the connection broke off while the program was reading after a save of the clerk's
// action had committed (the window reading the record again): the server had kept the save, so the clerk is
// never told that nothing was saved.
inline constexpr const char* LostAfterSaveMessage =
    "The connection to the database server was lost while reading after the save was committed: the save was "
    "kept. Open the record again to see what was saved.";

// What the clerk reads when no connection to the database server can be had (it is down, restarting, or out of
// reach): the server as the connection describes it (never a password), why, and what to check. The one
// wording of it, at the start and in the middle of a session alike.
inline constexpr std::string_view CannotConnectOpening = "Cannot connect to the database server (";
inline std::string CannotConnectMessage(const std::string& server, const std::string& why) {
    // The client library's reason may end a sentence of its own.
    std::string reason = why;
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ' || reason.back() == '\n'))
        reason.pop_back();
    return std::string(CannotConnectOpening) + server + "): " + reason +
           ". Check the server's lines in medicare.conf and that the server is running.";
}

// Whether `e` says the connection to the database server failed (lost, or none to be had): the failure of the
// whole action the clerk asked for, never of its one statement.
inline bool IsConnectionFailure(const std::exception& e) {
    const std::string_view what = e.what();
    return what == LostConnectionMessage || what == LostReadingMessage || what == LostAtCommitMessage ||
           what == LostAfterSaveMessage || what.starts_with(CannotConnectOpening);
}

// Whether `e` is the failure of BusyMessage.
inline bool IsBusy(const std::exception& e) {
    return std::string_view(e.what()) == BusyMessage;
}

} // namespace db
