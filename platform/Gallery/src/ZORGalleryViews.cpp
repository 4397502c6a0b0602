/*
 * Implements the grid and 3D views as kinds of ZORVidCtl; the grid records a column only after its
 * header accepts it as father.
 */
#include "ZORGallery3DView.h"
#include "ZORGalleryGridView.h"

ZOR_IMPLEMENT_CLASS(ZORGalleryGridView, ZORVidCtl, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORGallery3DView, ZORVidCtl, "ZORNull")

HRESULT ZORGalleryGridView::AddColumn(const ZORUnicodeString& i_id, ZORVidCtlGridViewColumnHeader* i_header) {
  if (i_id.IsEmpty() || !i_header) return E_INVALIDARG;
  if (FAILED(i_header->SetFather(this))) return E_INVALIDARG;
  _columns.push_back({i_id, i_header});
  return S_OK;
}
