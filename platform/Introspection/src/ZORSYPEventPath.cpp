#include "ZORSYPEventPath.h"

#include "ZORSYPEventArgs.h"
#include "ZORSYPEventHandlersSupport.h"

void ZORSYPEventPath::AddStep(ZORSYPEventHandlersSupport* i_handlers, ZORBaseUnknown* i_sender) {
  if (i_handlers) _steps.push_back({i_handlers, ZORBaseUnknown_var(i_sender)});
}

void ZORSYPEventPath::Dispatch(ZORSYPEventArgs* i_args) {
  if (!i_args) return;
  ZORVar<ZORSYPEventArgs> keepArgs(i_args);
  for (const Step& step : _steps) {
    step.handlers->_CallHandlers(step.sender.get(), i_args);
    if (i_args->IsConsumed()) break;
  }
}

ZORSYPEventPath* ZORSYPSingleEventPathBuilder::BuildEventPath(ZORSYPEventArgs* i_args) {
  if (!i_args || !i_args->GetEvent() || !_handlers) return nullptr;
  auto* path = new ZORSYPEventPath;
  path->AddStep(_handlers, i_args->GetOrigin());
  path->AddStep(_classHandlers, i_args->GetOrigin());
  return path;
}
