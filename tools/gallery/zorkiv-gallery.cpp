// zorkiv-gallery: every component of ZORKivCommonUI, seen and used in a
// browser: a static site, or a live gallery on 127.0.0.1 (see ZORKivGalleryRun).
#include <iostream>

#include "ZORKivGalleryRun.h"

int main(int argc, char** argv) {
  return ZORKivRunGallery(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
