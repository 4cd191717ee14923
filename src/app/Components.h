#pragma once
// The suite's shared components, as the windows reach them: start-up creates and connects them; a window
// opened without start-up (a test, a window opened on its own) gets them created and connected on the
// signed-in user's connection on first use. One that cannot connect raises db::Error saying why (never an
// unconnected component, whose look-ups would answer "not on file").
namespace suite {
class ClaimObject;
class PatientComponent;
class DoctorRecord;
class DoctorPicker;
class ZipCodes;
class MedicareType;
class ZipCodePicker;
class MemberPicker;
class EmployerPicker;
class RvsPicker;
class BuildFiles;
} // namespace suite

namespace app {

suite::ClaimObject& ClaimObject();
suite::PatientComponent& PatientObject();
suite::DoctorRecord& DoctorObject();
suite::DoctorPicker& DoctorSearch();
suite::ZipCodes& ZipCodes();
suite::MedicareType& MedicareTypeList();
suite::ZipCodePicker& ZipCodeList();
suite::MemberPicker& MemberSearch();
suite::EmployerPicker& EmployerSearch();
suite::RvsPicker& RVSObject();
suite::BuildFiles& BuildFilesObject();

} // namespace app
