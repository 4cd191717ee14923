#pragma once
// The stored procedures of the embedded engine, registered family by family. Registration is explicit
// (static initialisers in a static library are dropped by the linker); the engine calls
// RegisterAllProcedures() once before it runs its first statement.
namespace db {

void RegisterHospitalProcedures(); // hospital settings
void RegisterScalarFunctions();    // the scalar functions statements call by name

void RegisterAllProcedures();

} // namespace db
