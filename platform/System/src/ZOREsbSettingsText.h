// The text of a host settings file, as ZOREsbSettingServices reads it: see
// the format in ZOREsbSettingServices.h. A UTF-8 byte-order mark at the
// start (as some editors save) is skipped, so that the first line counts.
#pragma once

#include <string_view>

// The value of the last line of i_attribute in i_text; false when there is
// none or that line's value is no integer (o_value then untouched).
bool ZORFindSettingValue(std::string_view i_text, std::string_view i_attribute, int& o_value);
