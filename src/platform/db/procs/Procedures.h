#pragma once
// The stored procedures of the embedded engine, registered family by family. Registration is explicit
// (static initialisers in a static library are dropped by the linker); the engine calls
// RegisterAllProcedures() once before it runs its first statement.
namespace db {

void RegisterHospitalProcedures();  // hospital settings
void RegisterScalarFunctions();     // the scalar functions statements call by name
void RegisterAdmissionProcedures(); // confinement hours and day counts, other hospitals
void RegisterPatientProcedures();   // member type and category, PWD, company and HMO accounts
void RegisterUserProcedures();      // user names
void RegisterListProcedures();      // the main window's Computed and Posted lists
void RegisterReportTableProcedures(); // report work tables: statement of charges, claim-part facts
void RegisterClaimProcedures();       // the claim's member, status, footer, death and quality records
void RegisterClaimDoctorProcedures(); // the claim's doctors and their fees
void RegisterClaimDetailProcedures(); // diagnoses and the confinement record

void RegisterAllProcedures();

} // namespace db
