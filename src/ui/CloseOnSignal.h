#pragma once

class QWidget;

namespace zirkota {

// A session that ends, a service manager that stops the program, or Ctrl+C
// in the terminal it was started from (SIGTERM, SIGHUP, SIGINT) closes the
// window as its close button would, so the program ends normally with 0.
void CloseOnTerminationSignals(QWidget& window);

}  // namespace zirkota
