#pragma once
// The statements of the main window's Computed and Posted lists, composed from the typed search text and
// the lists' filters as the window sets them.
#include <string>

namespace shell {

// sex: 1 everybody, 2 male, 3 female; type: 1 in-patient, 2 out-patient; recent: 1 for the patients
// computed today only.
std::string ComputedListStatement(const std::string& search, int sex, int type, int recent);
// memberType: the Type box's text ("ALL" for every type), typeIndex its position; patientType: 1 in-patient,
// 2 out-patient, 3 direct filer; withPayments: 1 for the patients with posted payments only.
std::string PostedListStatement(const std::string& search, const std::string& memberType, int typeIndex,
                                int patientType, int withPayments);

} // namespace shell
