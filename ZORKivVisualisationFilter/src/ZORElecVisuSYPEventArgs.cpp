/*
 * Builds event arguments that carry an element id next to the event itself.
 */
#include "ZORElecVisuSYPEventArgs.h"

#include <utility>

ZORElecVisuSYPEventArgs::ZORElecVisuSYPEventArgs(ZORSYPEvent* i_event, ZORUnicodeString i_elementId)
    : ZORSYPEventArgs(i_event), _elementId(std::move(i_elementId)) {}

ZORElecVisuSYPEventArgs::~ZORElecVisuSYPEventArgs() = default;
