// ZORKivXMLReporter: file naming, the workbook skeleton, and writing it
// safely (through ZORAtomicFile: the target is replaced only when whole).
#include "ZORKivXMLReporter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "ZORAtomicFile.h"
#include "ZORIXMLPPFactory.h"
#include "ZORKivXMLReporterWriting.h"
#include "ZORProcess.h"
#include "ZORShell.h"
#include "ZORTime.h"

using namespace ZORKivXMLReporterWriting;

namespace {

// Numbers the reports of unattended runs; reset only by ResetReportCounter.
std::int16_t g_reportCounter = 0;

// Creates the file exclusively, empty; 0 or errno (EEXIST: name taken).
int Reserve(const std::string& i_path) {
  const int file = ::open(i_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) return errno;
  ::close(file);
  return 0;
}

// A name part that stays in its folder: separators and ".." become "_".
std::string InFolderName(std::string i_part) {
  for (char& c : i_part)
    if (c == '/' || c == '\\') c = '_';
  for (std::size_t at = i_part.find(".."); at != std::string::npos; at = i_part.find("..", at + 1))
    i_part.replace(at, 2, "_");
  return i_part;
}

// The folder and the file name joined by one slash. An empty folder (an
// output variable set to nothing) names the current folder, not the root.
std::string InFolder(std::string_view i_folder, const std::string& i_fileName) {
  if (i_folder.empty()) return i_fileName;
  return std::string(i_folder) + (i_folder.back() == '/' ? "" : "/") + i_fileName;
}

ZORUnicodeString InteractivePath(const ZORUnicodeString& i_baseName) {
  const std::string name = (i_baseName.IsEmpty() ? std::string("ElectricalReport") : InFolderName(i_baseName.Utf8())) +
                           ZORTime().ConvertToString("_%Y%m%d_%H%M%S", 0).Utf8();
  const std::string stem = InFolder(ZORGetTempDirectory().View(), name);
  std::string path = stem + ".xml";
  for (int suffix = 2;; ++suffix) {
    const int reserved = Reserve(path);
    if (reserved == 0) break;
    if (reserved != EEXIST) return ZORUnicodeString(stem + ".xml");
    path = stem + "_" + std::to_string(suffix) + ".xml";
  }
  return ZORUnicodeString(std::move(path));
}

ZORUnicodeString UnattendedPath(const char* i_folder, const ZORUnicodeString& i_baseName, int i_reportNumber) {
  if (i_reportNumber <= 0) i_reportNumber = ++g_reportCounter;
  const char* logName = ZORGetEnv("TOJ_LOG_NAME");
  std::string path = InFolder(i_folder, InFolderName(logName ? logName : "") + "_" + InFolderName(i_baseName.Utf8()) +
                                            "_EXPORT_" + std::to_string(i_reportNumber) + ".xml");
  return ZORUnicodeString(std::move(path));
}

struct WriterParts {
  ZORIXMLPPFactory_var factory;
  ZORIXMLPPOutput_var output;
  ZORIXMLPPWriter_var writer;
};

// Factory, file, output and writer, in that order; the first failure ends it.
HRESULT CreateWriterOn(const std::string& i_path, ZORAtomicFile& io_file, WriterParts& o_parts) {
  HRESULT hr = CreateZORIXMLPPFactory(o_parts.factory, CLSID_XML4C5_PP);
  if (FAILED(hr) || !o_parts.factory) return FAILED(hr) ? hr : E_FAIL;
  if (const int failed = io_file.Open(i_path)) return ZORResultFromErrno(failed);
  hr = o_parts.factory->CreateOutputOn(io_file, o_parts.output);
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
  ZORAtomicFile file;
  WriterParts parts;
  const HRESULT created = CreateWriterOn(i_filePath.Utf8(), file, parts);
  bool complete = false;
  if (SUCCEEDED(created)) {
    _CreateExcelHeader(parts.writer, i_themeFlags, i_providers);
    complete = SUCCEEDED(parts.writer->EndDocument()) && SUCCEEDED(parts.writer->GetStatus());
  }
  parts = WriterParts();  // releases writer, output and factory
  if (FAILED(created)) return created;
  if (complete) {
    const int committed = file.Commit();
    return committed == 0 ? S_OK : ZORResultFromErrno(committed);
  }
  file.Discard();
  return file.Error() ? ZORResultFromErrno(file.Error()) : E_FAIL;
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
