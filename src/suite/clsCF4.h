#pragma once
// The suite's Claim Form 4 entry (ORVANEClasses.clsCF4): the caller names the admission and the window's
// title, then showEntry opens the entry window of that admission (frmCF4Entry). The class library hands out
// a new object on each use; the windows it opens outlive it.
#include <memory>
#include <string>

#include "platform/db/Connection.h"

namespace suite {

class clsCF4 {
public:
    explicit clsCF4(std::shared_ptr<db::Connection> connection) : conn_(std::move(connection)) {}

    std::string IdNum;
    std::string StationID;
    std::string Title;
    std::string EmployeeCode;
    bool nonmodal = false; // True: the window opens beside the caller, which goes on at once

    // Opens the entry window of IdNum; an admission already open in one is brought to the front there,
    // so that two windows never edit one admission. An empty IdNum opens nothing.
    void showEntry();

private:
    std::shared_ptr<db::Connection> conn_;
};

} // namespace suite
