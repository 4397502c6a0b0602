// ZORKivXMLReporter: file naming, the workbook skeleton, and writing it
// safely (a temporary file beside the target, renamed once complete).
#include "ZORKivXMLReporter.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "ZORIXMLPPFactory.h"
#include "ZORKivXMLReporterWriting.h"
#include "ZORProcess.h"
#include "ZORShell.h"
#include "ZORTime.h"

using namespace ZORKivXMLReporterWriting;

namespace {

// Numbers the reports of unattended runs; reset only by ResetReportCounter.
std::int16_t g_reportCounter = 0;

bool FileExists(const std::string& i_path) {
  struct stat info {};
  return ::lstat(i_path.c_str(), &info) == 0;
}

// The folder and the file name joined by one slash. An empty folder (an
// output variable set to nothing) names the current folder, not the root.
std::string InFolder(std::string_view i_folder, const std::string& i_fileName) {
  if (i_folder.empty()) return i_fileName;
  return std::string(i_folder) + (i_folder.back() == '/' ? "" : "/") + i_fileName;
}

ZORUnicodeString InteractivePath(const ZORUnicodeString& i_baseName) {
  const std::string name = (i_baseName.IsEmpty() ? std::string("ElectricalReport") : i_baseName.Utf8()) +
                           ZORTime().ConvertToString("_%Y%m%d_%H%M%S", 0).Utf8();
  const std::string stem = InFolder(ZORGetTempDirectory().View(), name);
  std::string path = stem + ".xml";
  for (int suffix = 2; FileExists(path); ++suffix) path = stem + "_" + std::to_string(suffix) + ".xml";
  return ZORUnicodeString(std::move(path));
}

ZORUnicodeString UnattendedPath(const char* i_folder, const ZORUnicodeString& i_baseName, int i_reportNumber) {
  if (i_reportNumber <= 0) i_reportNumber = ++g_reportCounter;
  const char* logName = ZORGetEnv("TOJ_LOG_NAME");
  std::string path = InFolder(i_folder, (logName ? logName : "") + std::string("_") + i_baseName.Utf8() +
                                             "_EXPORT_" + std::to_string(i_reportNumber) + ".xml");
  return ZORUnicodeString(std::move(path));
}

// A name beside the target that no other report of this process uses.
std::string TemporaryPathFor(const ZORUnicodeString& i_filePath) {
  static unsigned int sequence = 0;
  return i_filePath.Utf8() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++sequence);
}

struct WriterParts {
  ZORIXMLPPFactory_var factory;
  ZORIXMLPPOutput_var output;
  ZORIXMLPPWriter_var writer;
};

// Factory, output and writer, in that order; the first failure ends it.
HRESULT CreateWriterOn(const std::string& i_path, WriterParts& o_parts) {
  HRESULT hr = CreateZORIXMLPPFactory(o_parts.factory, CLSID_XML4C5_PP);
  if (FAILED(hr) || !o_parts.factory) return FAILED(hr) ? hr : E_FAIL;
  hr = o_parts.factory->CreateOutput(ZORUnicodeString(i_path), o_parts.output);
  if (FAILED(hr) || !o_parts.output) return FAILED(hr) ? hr : E_FAIL;
  const ZORListValZORUnicodeString keys{"ZOREncoding", "ZORIndentation", "ZORIndentationCharacter"};
  const ZORListValZORUnicodeString values{"UTF-8", "2", " "};
  hr = o_parts.factory->CreateWriter(o_parts.output, o_parts.writer, keys, values);
  if (FAILED(hr) || !o_parts.writer) return FAILED(hr) ? hr : E_FAIL;
  return S_OK;
}

}  // namespace

ZORUnicodeString ZORKivXMLReporter::GetFilePath(const ZORUnicodeString& i_baseName, int i_reportNumber) {
  const char* unattendedFolder = ZORGetEnv("WEV_TOJ_OUT");
  if (unattendedFolder) return UnattendedPath(unattendedFolder, i_baseName, i_reportNumber);
  return InteractivePath(i_baseName);
}

HRESULT ZORKivXMLReporter::Report(const ZORUnicodeString& i_filePath, unsigned int i_themeFlags,
                                  ZORIKivUIReportDataProvider_var& i_provider) {
  if (!i_provider) return E_FAIL;
  ZORListValZORBaseUnknown_var providers;
  providers.Append(ZORBaseUnknown_var(i_provider.get()));
  return _GenerateToExcel(i_filePath, i_themeFlags, providers);
}

HRESULT ZORKivXMLReporter::Report(const ZORUnicodeString& i_filePath, unsigned int i_themeFlags,
                                  ZORListValZORBaseUnknown_var& i_providers) {
  return _GenerateToExcel(i_filePath, i_themeFlags, i_providers);
}

int ZORKivXMLReporter::Launch(const ZORUnicodeString& i_filePath) {
  if (ZORGetEnv("WEV_TOJ_OUT")) return 0;
  // Paths here use slashes: a path that begins with two of them is opened
  // as it stands (rewriting them to backslashes would name another file).
  return static_cast<int>(ZORShellOpen(i_filePath.ConvertToChar()));
}

void ZORKivXMLReporter::ResetReportCounter() { g_reportCounter = 0; }

HRESULT ZORKivXMLReporter::_GenerateToExcel(const ZORUnicodeString& i_filePath, unsigned int i_themeFlags,
                                            ZORListValZORBaseUnknown_var& i_providers) {
  if (i_filePath.IsEmpty()) return E_FAIL;
  const std::string temporaryPath = TemporaryPathFor(i_filePath);
  WriterParts parts;
  const HRESULT created = CreateWriterOn(temporaryPath, parts);
  bool complete = false;
  if (SUCCEEDED(created)) {
    _CreateExcelHeader(parts.writer, i_themeFlags, i_providers);
    complete = SUCCEEDED(parts.writer->EndDocument()) && SUCCEEDED(parts.writer->GetStatus());
  }
  parts = WriterParts();  // releases writer, output and factory: the file is closed
  if (complete && std::rename(temporaryPath.c_str(), i_filePath.ConvertToChar()) == 0) return S_OK;
  std::remove(temporaryPath.c_str());
  return FAILED(created) ? created : E_FAIL;
}

HRESULT ZORKivXMLReporter::_CreateExcelHeader(ZORIXMLPPWriter_var& i_writer, unsigned int i_themeFlags,
                                              ZORListValZORBaseUnknown_var& i_providers) {
  ZORIXMLPPWriter* writer = i_writer.get();
  writer->StartDocument(nullptr, nullptr);
  writer->ProcessingInstruction("mso-application", R"(progid="Excel.Sheet")");
  Open(writer, "Workbook");
  Attribute(writer, "xmlns", "urn:schemas-microsoft-com:office:spreadsheet");
  Attribute(writer, "xmlns:o", "urn:schemas-microsoft-com:office:office");
  Attribute(writer, "xmlns:x", "urn:schemas-microsoft-com:office:excel");
  Attribute(writer, "xmlns:ss", "urn:schemas-microsoft-com:office:spreadsheet");
  Attribute(writer, "xmlns:html", "http://www.w3.org/TR/REC-html40");
  _WriteDocumentProperties(i_writer);
  Open(writer, "Styles");
  _setTheme(i_themeFlags);
  _WriteSheetStyles(i_writer, i_themeFlags);
  Close(writer);
  if (i_providers.Size() > 0) _WriteData(i_writer, i_themeFlags, i_providers);
  Close(writer);
  return S_OK;
}
