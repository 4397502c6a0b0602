/*
 * A path is an ordered list of handler lists, each with the sender its handlers see, and dispatch
 * walks it until the arguments are consumed.
 */
#include "ZORSYPEventPath.h"

#include "ZORSYPEventArgs.h"
#include "ZORSYPEventHandlersSupport.h"

void ZORSYPEventPath::AddStep(ZORSYPEventHandlersSupport* i_handlers, ZORBaseUnknown* i_sender) {
  if (!i_handlers) return;
  if (_firstCount < kInlineSteps && _more.empty())
    _first[_firstCount++] = {i_handlers, ZORBaseUnknown_var(i_sender)};
  else
    _more.push_back({i_handlers, ZORBaseUnknown_var(i_sender)});
}

void ZORSYPEventPath::Dispatch(ZORSYPEventArgs* i_args) {
  if (!i_args) return;
  // A handler may drop the last outside reference to the arguments, and IsConsumed is still asked
  // afterwards.
  ZORVar<ZORSYPEventArgs> keepArgs(i_args);
  for (int i = 0; i < _firstCount; ++i) {
    _first[i].handlers->_CallHandlers(_first[i].sender.get(), i_args);
    if (i_args->IsConsumed()) return;
  }
  for (const Step& step : _more) {
    step.handlers->_CallHandlers(step.sender.get(), i_args);
    if (i_args->IsConsumed()) return;
  }
}

ZORSYPEventPath* ZORSYPSingleEventPathBuilder::BuildEventPath(ZORSYPEventArgs* i_args) {
  if (!i_args || !i_args->GetEvent() || !_handlers) return nullptr;
  auto* path = new ZORSYPEventPath;
  path->AddStep(_handlers, i_args->GetOrigin());
  // Class handlers come second, so they are skipped when the object's own handlers consume the
  // arguments.
  path->AddStep(_classHandlers, i_args->GetOrigin());
  return path;
}
