#pragma once
// The "Tag Refiled" box of the entry windows over a claim on no transmittal, on its transmittal, on a
// refiled one, and put on one by another workstation while the window is open: the clerk may mark or
// unmark a claim on no transmittal; a claim on one keeps the transmittal's mark, which only the
// transmittal windows change.
#include <string>
#include <vector>

namespace entrytest {

struct RefiledMarkCase {
    const char* name;
    const char* seed;      // before the window opens ("{id}": the admission number)
    const char* meanwhile; // after it opened, as another workstation
    bool locked;           // the box cannot be clicked
    int shown;             // the box at opening
    const char* saved;     // TagRefiled after the save
};

inline const std::vector<RefiledMarkCase>& RefiledMarkCases() {
    static const std::vector<RefiledMarkCase> cases = {
        {"OnNoTransmittal", "", "", false, 0, "1"},
        {"MarkedRefiledOnNoTransmittal", "UPDATE tbMedPatient SET TagRefiled = 1 WHERE IDNum = '{id}'", "", false, 1,
         "0"},
        {"OnItsTransmittal",
         "UPDATE tbMedPatient SET TagTransmittal = 1, TransDate = '2024-03-01 00:00:00', TransmittalNum = "
         "'T2024-0099', TransBatch = 1, BatchType = 'O' WHERE IDNum = '{id}'",
         "", true, 0, "0"},
        {"OnARefiledTransmittal",
         "UPDATE tbMedPatient SET TagTransmittal = 1, TransDate = '2024-03-01 00:00:00', TransmittalNum = "
         "'T2024-0099', TagRefiled = 1, RefiledDate = '2024-03-10 00:00:00', RefiledNum = 'R2024-0099', "
         "RefiledBatch = 1 WHERE IDNum = '{id}'",
         "", true, 1, "1"},
        {"PutOnATransmittalWhileOpen", "",
         "UPDATE tbMedPatient SET TagTransmittal = 1, TransDate = '2024-03-01 00:00:00', TransmittalNum = "
         "'T2024-0099', TransBatch = 1, BatchType = 'O' WHERE IDNum = '{id}'",
         false, 0, "0"},
    };
    return cases;
}

// The statement with the admission number in place of "{id}".
inline std::string ForClaim(std::string sql, const std::string& id) {
    for (auto at = sql.find("{id}"); at != std::string::npos; at = sql.find("{id}", at + id.size()))
        sql.replace(at, 4, id);
    return sql;
}

// What a claim's transmittals hold: numbers and tags.
inline std::string TransmittalsOf(const std::string& id) {
    return "SELECT isnull(TransmittalNum,'') + '|' + isnull(RefiledNum,'') + '|' + convert(varchar, "
           "isnull(TagTransmittal,0)) + '|' + isnull(convert(varchar(10), RefiledDate, 101),'') FROM tbMedPatient WHERE IDNum = '" +
           id + "'";
}

} // namespace entrytest
