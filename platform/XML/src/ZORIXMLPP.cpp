#include "ZORIXMLPPFactory.h"

ZOR_IMPLEMENT_INTERFACE(ZORIXMLPPOutput, ZORBaseUnknown, "{6B0C2D31-7E45-4F1A-9C3B-2E8D5A4F7C10}")
ZOR_IMPLEMENT_INTERFACE(ZORIXMLPPWriter, ZORBaseUnknown, "{6B0C2D32-7E45-4F1A-9C3B-2E8D5A4F7C10}")
ZOR_IMPLEMENT_INTERFACE(ZORIXMLPPFactory, ZORBaseUnknown, "{6B0C2D33-7E45-4F1A-9C3B-2E8D5A4F7C10}")

extern const CLSID CLSID_XML4C5_PP = ZORMakeIID("{6B0C2D34-7E45-4F1A-9C3B-2E8D5A4F7C10}");

// The four calls in order; the first failure ends the element.
HRESULT ZORIXMLPPWriter::AddTextElement(const ZORUnicodeString& i_name, const ZORUnicodeString& i_attributeName,
                                        const ZORUnicodeString& i_attributeValue, const ZORUnicodeString& i_text) {
  static const ZORUnicodeString noNamespace;
  HRESULT hr = StartElement(i_name, noNamespace, noNamespace);
  if (FAILED(hr)) return hr;
  if (!i_attributeName.IsEmpty()) hr = AddAttribute(i_attributeName, i_attributeValue, noNamespace, noNamespace);
  if (SUCCEEDED(hr)) hr = Characters(i_text);
  const HRESULT ended = EndElement();
  return FAILED(hr) ? hr : ended;
}
