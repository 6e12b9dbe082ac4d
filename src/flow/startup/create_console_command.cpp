/*
 * Passes the request to the console port and completes at once.
 */
#include "flow/startup/create_console_command.h"

#include "flow/ports.h"

void CreateConsoleCommand::ExecInternal() {
    Quarn::TesterConsolePort->Create();
    NotifyComplete();
}
