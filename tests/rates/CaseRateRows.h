#pragma once
// A small case-rate schedule for the case-rate tests, in place of the demo's (SQLite dialect):
//
//   id code    description                 PF     amount  type MedRoomBoard 2nd  mult  PF%  HCI%
//   1  J18.9   PNEUMONIA MODERATE RISK     4500   15000   M    10500        yes  no    50   50
//   2  A09     INFECTIOUS DIARRHEA         1800    6000   M     4200        yes  no    100  100
//   3  44950   APPENDECTOMY                8000   24000   S    16000        no   no    50   50
//   4  90935   HEMODIALYSIS                 780    2600   S     1820        yes  yes   100  100
//   5  J18.0   PNEUMONIA HIGH RISK         inactive
//   6  A91     DENGUE                      not of the all-case-rate schedule
//   7  NONE    NONE                        0          0   M                 yes  no
//   8  P0000   NO CASE RATE YET            0          0   M                 no   no
//
// The archived schedule (_2_14_2024) holds J18.9 alone, at its older amounts (12000, PF 3000).
#include <string>

namespace ratestest {

inline const std::string kCaseRateRows =
    "DELETE FROM tbMedPackage_New; DELETE FROM tbmedpackage_New_2_14_2024; "
    "INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type, MedRoomBoard, "
    "isallowSecondCR, isACR, canMultiple, PFPercentage, HCIPercentage, isValidate90Days, IsHemodialysis) "
    "VALUES "
    "('1', 'J18.9', 'PNEUMONIA MODERATE RISK', 4500, 15000, 1, 'M', 10500, 1, 1, 0, 50, 50, 1, 0), "
    "('2', 'A09', 'INFECTIOUS DIARRHEA', 1800, 6000, 1, 'M', 4200, 1, 1, 0, 100, 100, 1, 0), "
    "('3', '44950', 'APPENDECTOMY', 8000, 24000, 1, 'S', 16000, 0, 1, 0, 50, 50, 1, 0), "
    "('4', '90935', 'HEMODIALYSIS', 780, 2600, 1, 'S', 1820, 1, 1, 1, 100, 100, 0, 1), "
    "('5', 'J18.0', 'PNEUMONIA HIGH RISK', 6000, 20000, 0, 'M', 14000, 1, 1, 0, 50, 50, 1, 0), "
    "('6', 'A91', 'DENGUE', 3000, 10000, 1, 'M', 7000, 1, 0, 0, 50, 50, 1, 0), "
    "('7', 'NONE', 'NONE', 0, 0, 1, 'M', 0, 1, 1, 0, 100, 100, 0, 0), "
    "('8', 'P0000', 'NO CASE RATE YET', 0, 0, 1, 'M', 0, 0, 1, 0, 100, 100, 0, 0); "
    "INSERT INTO tbmedpackage_New_2_14_2024 (PackageID, Code, Package, PF, Amount, Status, Type, "
    "MedRoomBoard, "
    "isallowSecondCR, isACR, canMultiple, PFPercentage, HCIPercentage, isValidate90Days, IsHemodialysis) "
    "VALUES "
    "('1', 'J18.9', 'PNEUMONIA (OLD SCHEDULE)', 3000, 12000, 1, 'M', 9000, 1, 1, 0, 50, 50, 1, 0);";

} // namespace ratestest
