// The medicare program: finds its data folder (creating and seeding the demo hospital on first start)
// and hands over to the start-up.
#include <filesystem>
#include <iostream>

#include "platform/db/DataFolder.h"

namespace fs = std::filesystem;

static fs::path programFolder(const char* argv0) {
    std::error_code ec;
    auto self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0);
    return self.parent_path();
}

int main(int, char** argv) {
    const fs::path here = programFolder(argv[0]);
    const fs::path folder = db::DataFolderFor(here);
    try {
        auto conn = db::OpenDataFolder(folder, here / "demo");
        std::cout << "medicare: data folder " << folder.string() << "\n";
        auto hospital = conn->Open("Select HospitalName from Medicare..tbMedHospital");
        if (!hospital.IsEOF()) std::cout << "  hospital: " << hospital.Fields("HospitalName").Text() << "\n";
        auto admitted = conn->Open("Select count(*) as N from Patient_Data..tbPatient where DcrDate is null");
        std::cout << "  admitted patients: " << admitted.Fields("N").Text() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "medicare: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
