// zorkiv-demo: a short cable-design session played headless through every
// road of ZORKivCommonUI, told on the terminal (see ZORKivDemoRun).
#include <iostream>

#include "ZORKivDemoRun.h"

int main(int argc, char** argv) {
  return ZORKivRunDemo(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
