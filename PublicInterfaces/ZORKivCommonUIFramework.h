// ZORKivCommonUIFramework: the name under which the library's classes are
// registered. The library ships its style files and catalogues under
// share/ZORKivCommonUI/resources; the host finds them there.
#pragma once

// "ZORKivCommonUI": the framework that the library's meta classes name.
const char* ZORKivCommonUIFrameworkName();
