// The medicare program: starts Qt and the desktop, finds its data folder (creating and seeding the demo
// hospital on first start) and hands over to the start-up. Until the program's own start-up is in place it
// shows the sample window over the demo data; closing that window ends the program.
#include <filesystem>
#include <iostream>

#include <QApplication>
#include <QMessageBox>

#include "platform/db/DataFolder.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/SampleForm.h"
#include "platform/ui/Ui.h"

namespace fs = std::filesystem;

static fs::path programFolder(const char* argv0) {
    std::error_code ec;
    auto self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0);
    return self.parent_path();
}

// A result copied for a list grid.
static ui::Table TableOf(const db::Recordset& rs) {
    ui::Table t;
    for (const db::Column& c : rs.Columns())
        t.columns.push_back(c.Name);
    t.rows = rs.Rows();
    return t;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("medicare");
    QApplication::setQuitOnLastWindowClosed(false);

    const fs::path here = programFolder(argv[0]);
    const fs::path folder = db::DataFolderFor(here);
    std::unique_ptr<db::Connection> conn;
    std::string hospital = "(local)";
    ui::Table patients;
    try {
        conn = db::OpenDataFolder(folder, here / "demo");
        std::cout << "medicare: data folder " << folder.string() << "\n";
        auto h = conn->Open("Select HospitalName from Medicare..tbMedHospital");
        if (!h.IsEOF()) hospital = h.Fields("HospitalName").Text();
        patients = TableOf(conn->Open("Select HospNum as [Hospital No.], LastName as [Last name], "
                                      "FirstName as [First name], MiddleName as [Middle name], "
                                      "Own_PHICMemberNumber as [PhilHealth No.] "
                                      "from Patient_Data..tbMaster order by LastName, FirstName"));
    } catch (const std::exception& e) {
        std::cerr << "medicare: " << e.what() << "\n";
        QMessageBox::critical(nullptr, "medicare", QString::fromStdString(e.what()));
        return 1;
    }

    int rc = 0;
    {
        qtui::QtDesktop desk;
        desk.AppTitle("Medicare");
        auto& frm = ui::Forms::Get<qtui::frmSample>();
        frm.Patients(patients);
        frm.Session(hospital, "ADMIN");
        frm.Observe([&app, &frm](const ui::Change& ch) {
            if (!ch.control && ch.prop == ui::Prop::Loaded && !frm.IsLoaded()) app.quit();
        });
        frm.Show();
        if (frm.IsLoaded()) rc = app.exec();
        ui::Forms::UnloadAll();
        ui::Forms::Reset();
    }
    return rc;
}
