// ZORKivCommonUIFramework: the name under which the library's classes are
// registered, and the folder of the resources it ships.
#pragma once

#include <string>

// "ZORKivCommonUI": the framework that the library's meta classes name.
const char* ZORKivCommonUIFrameworkName();

// The folder of the library's style files and catalogues, registered with
// the platform's resource search path when the library loads: the source
// tree's resources/ for a library in its build tree, the installed
// share/ZORKivCommonUI/resources beside an installed one.
std::string ZORKivCommonUIResourceFolder();
