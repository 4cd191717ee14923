#pragma once
// The program's start-up on the Qt desktop, shared by main() and the tests that drive the running program:
// every Qt service the windows need is installed here, in one place, before the first window opens.
namespace program {

// Installs the report viewer (previews drawn with Qt, printing through the system's print dialog or into
// a PDF the person names), the Claim Form 2 windows and the per-user settings they read. Idempotent.
void InstallServices();

// The program's start: installs the services and runs the start-up (sign-in, splash, main window) on the
// installed desktop. Answers whether a window of the program is open, so that the event loop should run.
bool Start();

// A window of the program, or a dialog over it, is still on the screen.
bool AnythingOpen();

} // namespace program
