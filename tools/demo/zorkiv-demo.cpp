// zorkiv-demo: a short cable-design session played headless through every
// road of ZORKivCommonUI, told on the terminal (see ZORKivDemoRun).
#include <iostream>

#include "ZORCheckSink.h"
#include "ZORKivDemoRun.h"

int main(int argc, char** argv) {
  // Each failed internal check is told as it happens; the narration says
  // at the end of each road which ones it met.
  ZORSetCheckSink(ZORCheckSinkToStandardError("zorkiv-demo"));
  return ZORKivRunDemo(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
