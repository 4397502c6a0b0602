// A writer on a file of a temporary folder, made through the factory as
// the report driver makes it.
#pragma once

#include <gtest/gtest.h>

#include "ZORIXMLPPFactory.h"
#include "ZORStringViews.h"
#include "ZORTestEnvironment.h"

struct ZORXMLPPTestWriter {
  explicit ZORXMLPPTestWriter(const std::string& i_path, const char* i_indentation = "2") {
    EXPECT_EQ(CreateZORIXMLPPFactory(factory, CLSID_XML4C5_PP), S_OK);
    EXPECT_EQ(factory->CreateOutput(ZORFromUtf8(i_path), output), S_OK);
    const ZORListValZORUnicodeString keys{"ZOREncoding", "ZORIndentation", "ZORIndentationCharacter"};
    const ZORListValZORUnicodeString values{"UTF-8", i_indentation, " "};
    EXPECT_EQ(factory->CreateWriter(output, writer, keys, values), S_OK);
  }
  ZORIXMLPPWriter* operator->() const { return writer.get(); }

  ZORIXMLPPFactory_var factory;
  ZORIXMLPPOutput_var output;
  ZORIXMLPPWriter_var writer;
};

inline const ZORUnicodeString& ZORNoText() {
  static const ZORUnicodeString empty;
  return empty;
}
