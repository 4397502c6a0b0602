/*
 * Adds a switch to the completion filter that accepts source rows without testing them.
 */
#include "ZORVidMdlSortFilterProxy.h"

ZOR_IMPLEMENT_CLASS(ZORVidMdlSortFilterProxy, ZORVidMdlCompletionProxy, "ZORNull")

bool ZORVidMdlSortFilterProxy::_TestRow(const ZORVidMdlIndex& i_sourceIndex) {
  return _filterDisabled || ZORVidMdlCompletionProxy::_TestRow(i_sourceIndex);
}
