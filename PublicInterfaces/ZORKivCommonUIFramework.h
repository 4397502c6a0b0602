// ZORKivCommonUIFramework: the name under which the library's classes are registered.
#pragma once

// "ZORKivCommonUI": the framework that the library's meta classes name.
const char* ZORKivCommonUIFrameworkName();
