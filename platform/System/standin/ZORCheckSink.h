// The stand-in's own extra, not part of the host's contract: where failed
// internal checks go besides the check log, so that an application sees
// them as they happen instead of only in a log that tests read.
//
// Every failed check (Check_Pointer_Failed__, Check_TRUE_Failed__,
// CheckFailure__) is kept in ZORCheckLog as before, then handed to the
// installed sink. An application installs its own sink with
// ZORSetCheckSink (the tools install ZORCheckSinkToStandardError, which
// prints each check as "zorkiv-report: internal check failed: ...");
// without one, the environment decides: ZOR_CHECK_LOG=stderr prints each
// check on standard error under the program's name, anything else (or
// nothing) keeps them in the log alone. The variable is read at each
// failed check, so setting it later takes effect at once.
//
// Not supported: sinks on several threads (everything runs on one), a
// sink that itself fails a check (it is not called again for that one).
#pragma once

#include <functional>
#include <string>

#include "ZORCheckLog.h"

using ZORCheckSink = std::function<void(const ZORCheckEntry& i_entry)>;

// Installs the sink that hears of every failed check from now on; an
// empty function restores the environment's choice. Gives the previous
// sink (empty when it was the environment's).
ZORCheckSink ZORSetCheckSink(ZORCheckSink i_sink);

// A sink that prints each check on standard error, one line each:
// "<program>: internal check failed: <kind> <expression> (<file>:<line>)",
// the kind being "null pointer", "false" or "failure".
ZORCheckSink ZORCheckSinkToStandardError(std::string i_program);

// The line that ZORCheckSinkToStandardError prints for an entry, without
// its line end.
std::string ZORCheckLine(const std::string& i_program, const ZORCheckEntry& i_entry);
