// ZORKivReporterStateReset: puts the report writer's process-wide state (the
// colour set and the counter of unattended reports) back to its start, the
// default colours and 0, when made and again when it goes; so a test that
// holds one starts and leaves the process with that state.
#pragma once

#include "ZORKivXMLReporter.h"

class ZORKivReporterStateReset {
 public:
  ZORKivReporterStateReset() { Reset(); }
  ~ZORKivReporterStateReset() { Reset(); }
  ZORKivReporterStateReset(const ZORKivReporterStateReset&) = delete;
  ZORKivReporterStateReset& operator=(const ZORKivReporterStateReset&) = delete;

 private:
  static void Reset() {
    ZORKivXMLReporter::ResetColourSet();
    ZORKivXMLReporter::ResetReportCounter();
  }
};
