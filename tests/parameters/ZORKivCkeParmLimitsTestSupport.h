// Helpers of the limits tests: every field of a limits value in one line.
#pragma once

#include <cstdio>
#include <string>

#include "ZORKivCkeParmLimits.h"

// "min=1 minR=1 max=- maxR=0 step=0.5": "-" for an absent number.
inline std::string Describe(const ZORKivCkeParmLimits& i_limits) {
  auto number = [](unsigned char i_has, double i_value) {
    if (!i_has) return std::string("-");
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", i_value);
    return std::string(buffer);
  };
  return "min=" + number(i_limits.HasMinValue(), i_limits.GetMinValue()) +
         " minR=" + std::to_string(i_limits.GetMinReachableFlag()) +
         " max=" + number(i_limits.HasMaxValue(), i_limits.GetMaxValue()) +
         " maxR=" + std::to_string(i_limits.GetMaxReachableFlag()) +
         " step=" + number(i_limits.HasStepValue(), i_limits.GetStepValue());
}
