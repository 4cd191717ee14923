#pragma once
// An entry window's fixture (`Base`) on the database server, with the server able to go away in the middle of
// the clerk's work and come back (support/ServerOutage.h): every message the clerk is shown is kept in `told`
// (answered OK), and a gesture runs as the desktop runs it, a failure that leaves the window's code shown in
// the desktop's one box.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Busy.h"
#include "platform/qt/QtDesktop.h"
#include "support/ServerOutage.h"
#include "support/ServerProgram.h"

namespace entrytest {

template <class Base> class LostConnectionFixture : public testsupport::OnBothBackends<Base> {
protected:
    void SetUp() override {
        testsupport::OnBothBackends<Base>::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) return;
        outage_ = std::make_unique<testsupport::ServerOutage>(this->OwnerAddress().database);
        this->desk.answer = [this](const std::string& text) -> std::optional<int> {
            told.push_back(text);
            return ui::vbOK;
        };
    }
    void TearDown() override {
        if (this->conn) this->conn->SetStatementObserver(nullptr);
        outage_.reset();
        this->desk.answer = nullptr;
        testsupport::OnBothBackends<Base>::TearDown();
    }

    // The server stops answering this hospital's workstations, as while it restarts, until ServerBack.
    void ServerDown() { outage_->Down(); }
    void ServerBack() { outage_->Back(); }
    bool ServerIsDown() const { return outage_->IsDown(); }

    static void Gesture(const std::function<void()>& gesture) {
        try {
            gesture();
        } catch (const std::exception& e) {
            qtui::ReportFailure(e);
        }
    }
    // The message says the connection to the server failed (lost in a save or while reading, lost at the
    // commit, or none to be had).
    static bool SaysConnectionFailed(const std::string& text) {
        return text.find(db::CannotConnectOpening) != std::string::npos ||
               text.find(db::LostConnectionMessage) != std::string::npos ||
               text.find(db::LostReadingMessage) != std::string::npos ||
               text.find(db::LostAtCommitMessage) != std::string::npos ||
               text.find(db::LostAfterSaveMessage) != std::string::npos;
    }
    // The server goes away just as the connection sends its `at`-th statement from now on; `lostAt` is that
    // statement's beginning.
    void LoseServerAtStatement(int at, std::string& lostAt) {
        this->conn->SetStatementObserver([this, at, &lostAt, n = 0](std::string_view statement) mutable {
            if (++n != at || ServerIsDown()) return;
            lostAt = std::string(statement.substr(0, 120));
            ServerDown();
        });
    }
    // The message for a connection lost after the save committed: never that nothing was saved.
    static bool SaysTheSaveWasKeptOrMayBe(const std::string& text) {
        return text.find(db::LostAfterSaveMessage) != std::string::npos ||
               text.find(db::LostAtCommitMessage) != std::string::npos;
    }
    static std::string Joined(const std::vector<std::string>& texts) {
        std::string all;
        for (const auto& t : texts) all += "[" + t + "]\n";
        return all;
    }

    std::vector<std::string> told;

private:
    std::unique_ptr<testsupport::ServerOutage> outage_;
};

} // namespace entrytest
