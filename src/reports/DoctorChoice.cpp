/*
 * Resolves a doctor's code through the object from app::DoctorObject(), which holds the code and
 * name of the last doctor loaded.
 */
#include "reports/DoctorChoice.h"

#include "app/Components.h"
#include "suite/Components.h"

namespace reports {

bool ChooseDoctor(ui::TextBox& txtDoctorID, ui::TextBox& txtDoctor, ui::Control& next) {
    auto& doctor = app::DoctorObject();
    std::string code = txtDoctorID.Text();
    if (!doctor.LoadDoctor(code)) code = app::DoctorSearch().PickDoctor("");
    // A code picked from the list still has to be loaded here; an empty one means nobody was
    // picked and goes to the clearing below.
    if (!code.empty() && doctor.LoadDoctor(code)) {
        txtDoctorID.Text(doctor.DoctorCode);
        txtDoctor.Text(doctor.DoctorName);
        next.SetFocus();
        return true;
    }
    txtDoctorID.Text("");
    txtDoctor.Text("");
    txtDoctorID.SetFocus();
    return false;
}

bool DoctorIsShown(ui::TextBox& txtDoctorID, ui::TextBox& txtDoctor) {
    auto& doctor = app::DoctorObject();
    if (doctor.LoadDoctor(txtDoctorID.Text())) {
        txtDoctor.Text(doctor.DoctorName);
        return true;
    }
    // Clears the name so that an earlier doctor's does not stay beside an unknown code.
    txtDoctor.Text("");
    ui::MsgBox(kNoSuchDoctorMessage, ui::vbOKOnly | ui::vbExclamation, "Doctor");
    txtDoctorID.SetFocus();
    return false;
}

} // namespace reports
