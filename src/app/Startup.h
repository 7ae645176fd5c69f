#pragma once
class QApplication;

namespace qlx {

// Runs the program: the splash first; entering it shows the main window
// maximised and runs its load. Returns the event loop's exit code.
int runProgram(QApplication &app);

} // namespace qlx
