// The main window's five lists on a database server: the demo hospital's data folder copied into a server
// database, each list filled by the window as the clerk fills it (its tab, its filters, its search box) shows
// the same rows in the same order, with the same marks, as on the data folder itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/CopyToServer.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Error.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "suite/Components.h"
#include "support/DemoDatabase.h"
#include "support/PgCluster.h"
#include "EveryListFill.h"

namespace {

using testsupport::FillEveryList;

TEST(ListsOnServer, TheMainWindowsListsShowTheSameRowsAsOnTheDataFolder) {
    auto* pg = testsupport::PgCluster::Shared();
    if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const auto folder = std::filesystem::temp_directory_path() /
                        ("medicare-lists-on-server-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    struct Remove {
        std::filesystem::path path;
        ~Remove() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } remove{folder};
    testsupport::DemoDataFolder(folder);
    const auto address = pg->FreshDatabase();
    db::CopyFolderToServer(folder, address);

    const auto embedded = FillEveryList(std::shared_ptr<db::Connection>(db::OpenDataFolder(folder)));
    const auto server = FillEveryList(std::shared_ptr<db::Connection>(db::Connection::OpenServer(address)));
    ASSERT_EQ(server.size(), embedded.size());
    std::size_t rows = 0;
    for (std::size_t i = 0; i < embedded.size(); ++i) {
        SCOPED_TRACE(embedded[i].what);
        EXPECT_EQ(server[i].rows, embedded[i].rows);
        EXPECT_EQ(server[i].marks, embedded[i].marks);
        rows += embedded[i].rows.size() - 1;
    }
    // The demo hospital fills the lists: the comparison is of rows, not of empty lists.
    EXPECT_GT(rows, 100u);
}

} // namespace
