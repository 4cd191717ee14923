/*
 * The class here gives a test a demo database whose master rows are known exactly, together with a
 * signed-in user and the connection string that components connect with. The connection is opened
 * first, the user and the string are taken from it, and then the constructor replaces the rows of
 * the zip-code, doctor, ICD, member and employer tables. Tests expect precise lists and orders, so
 * a changed row here changes expected results in the test files built on it. When a test ends the
 * forms are reset while the connection and the user still exist.
 */
#pragma once
// The demo database with a signed-in user, a few zip codes and the doctors' tax numbers, for the patient
// component, the look-ups and the pickers.
#include <gtest/gtest.h>

#include "suite/Components.h"
#include "suite/Pickers.h"
#include "platform/ui/ScriptedDesktop.h"
#include "support/DemoDatabase.h"

namespace testsupport {

class LookupFixture : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so conn is ready for use. Emptying
    // a table before filling it keeps codes unique and list lengths exact. NULL columns and the
    // type ' 2 ' with blanks are deliberate: tests expect empty text for the first and a match
    // with type 2 for the second.
    LookupFixture() {
        // The fixture's own master rows, so that the demo's growing lists do not move the results.
        Seed(*conn,
             "DELETE FROM tbcoZipCode;"
             "INSERT INTO tbcoZipCode (ZipCode, Town, Province) VALUES"
             " ('1000', 'ERMITA', 'METRO MANILA'), ('1008', 'SAMPALOC', 'METRO MANILA'),"
             " ('4000', 'CALAMBA', 'LAGUNA'), ('4027', 'BIÑAN', 'LAGUNA'), ('6000', 'CEBU CITY', NULL);"
             "DELETE FROM tbcoDoctor;"
             "INSERT INTO tbcoDoctor (DoctorID, PhilHealthNum, LastName, FirstName, MiddleName, "
             "Specialization, TIN)"
             " VALUES ('D001', '1100-0123456-7', 'DELA CRUZ', 'JUAN', 'MERCADO', 'INTERNAL MEDICINE', NULL),"
             " ('D002', '1100-0234567-8', 'SANTOS', 'ANA', 'LIM', 'ANESTHESIOLOGY', NULL),"
             " ('D003', '1100-0345678-9', 'O''NEIL-PEÑA', 'RAMON', 'GARCIA', 'GENERAL SURGERY', "
             "'123-456-789-000'),"
             " ('D900', NULL, 'ROBLES', NULL, NULL, NULL, NULL);"
             "DELETE FROM tbIcdDiagMain;"
             "INSERT INTO tbIcdDiagMain (Code, Description) VALUES"
             " ('A09', 'DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN'),"
             " ('J18.9', 'PNEUMONIA, UNSPECIFIED ORGANISM'), ('K35.8', 'ACUTE APPENDICITIS, OTHER AND "
             "UNSPECIFIED'),"
             " ('N18.0', 'END-STAGE RENAL DISEASE'), ('Z99.9', NULL);"
             "DELETE FROM tbMedMember;"
             "INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, "
             "EmployerNum) VALUES"
             " ('19-000123456-7', '1', 'O''BRIEN', 'JOHN PAUL', 'REYES', '20-123456789-0'),"
             " ('19-000765432-1', '2', 'PEÑARANDA', 'ROBERTO', 'CRUZ', NULL),"
             " ('19-000200103-1', '1', 'SANTOS', 'MARIA CLARA', 'VILLAR', NULL),"
             " ('19-000200104-2', ' 2 ', 'REYES', 'JOSE MARI', 'DIZON', NULL);"
             "DELETE FROM tbMedEmployer;"
             "INSERT INTO tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) VALUES"
             " ('20-123456789-0', 'D''ORO TRADING CORPORATION', '88 ONGPIN ST., BINONDO, MANILA'),"
             " ('20-555000111-2', 'LAGUNA 100% MILLING', NULL), ('20-999888777-6', 'ACME_PH INC.', "
             "'MAKATI');");
    }
    // Members of a derived fixture, such as pickers, are already destroyed at this point, but conn
    // and user are not.
    ~LookupFixture() override { ui::Forms::Reset(); }

    // Keep this order of declaration: user and cs are initialised from conn.
    std::shared_ptr<db::Connection> conn = DemoConnection();
    std::unique_ptr<suite::CurrentUser> user = SignedInUser(conn);
    std::string cs = conn->ConnectionString();
};

} // namespace testsupport
