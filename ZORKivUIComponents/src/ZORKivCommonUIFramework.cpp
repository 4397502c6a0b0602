/*
 * Gives out the framework name that the build's macro supplies.
 */
#include "ZORKivCommonUIFramework.h"

const char* ZORKivCommonUIFrameworkName() { return ZOR_FRAMEWORK_NAME; }
