// ZORKivXMLReporter: file naming, the workbook skeleton, and writing it
// safely (the target is replaced only when whole; ZORKivReportFileSystem).
#include "ZORKivXMLReporter.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include "ZORIXMLPPFactory.h"
#include "ZORKivReportFileSystem.h"
#include "ZORKivXMLReporterWriting.h"
#include "ZORProcess.h"
#include "ZORShell.h"
#include "ZORTime.h"

using namespace ZORKivXMLReporterWriting;

namespace {

// Numbers the reports of unattended runs; reset only by ResetReportCounter.
std::int16_t g_reportCounter = 0;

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

// The first bytes of i_text, at most i_bytes, never cutting a character
// of several bytes.
std::string CutToBytes(std::string i_text, std::size_t i_bytes) {
  if (i_text.size() <= i_bytes) return i_text;
  while (i_bytes > 0 && (static_cast<unsigned char>(i_text[i_bytes]) & 0xC0) == 0x80) --i_bytes;
  i_text.resize(i_bytes);
  return i_text;
}

// Bytes kept for the "_n" of a taken name, up to "_99999".
constexpr std::size_t kRoomForSuffix = 6;

// The base name of an interactive report, cut so that the whole name,
// with its time, a suffix and ".xml", fits the folder's longest name.
std::string InteractiveBase(const ZORUnicodeString& i_baseName, const std::string& i_folder, std::size_t i_fixed) {
  const std::string base =
      i_baseName.IsEmpty() ? std::string("ElectricalReport") : InFolderName(i_baseName.ConvertToChar());
  const std::size_t longest = ZORKivReportFileSystem::MaxNameBytes(i_folder);
  return CutToBytes(base, longest > i_fixed ? longest - i_fixed : 0);
}

ZORUnicodeString InteractivePath(const ZORUnicodeString& i_baseName) {
  const std::string folder = ZORGetTempDirectory().CastToCharPtr();
  const std::string time = ZORTime().ConvertToString("_%Y%m%d_%H%M%S", 0).ConvertToChar();
  const std::string base = InteractiveBase(i_baseName, folder, time.size() + kRoomForSuffix + 4);
  ZORKivReportFileSystem::RemoveStaleReservations(folder.empty() ? "." : folder, base);
  const std::string stem = InFolder(folder, base + time);
  std::string path = stem + ".xml";
  for (int suffix = 2;; ++suffix) {
    const int reserved = ZORKivReportFileSystem::ReserveName(path);
    if (reserved == 0) break;
    if (reserved != EEXIST) return ZORUnicodeString((stem + ".xml").c_str());
    path = stem + "_" + std::to_string(suffix) + ".xml";
  }
  return ZORUnicodeString(path.c_str());
}

// TOJ_LOG_NAME "_" base "_EXPORT_" number ".xml", the base cut first and
// then the log name, so that the name fits the folder's longest name.
ZORUnicodeString UnattendedPath(const char* i_folder, const ZORUnicodeString& i_baseName, int i_reportNumber) {
  if (i_reportNumber <= 0) i_reportNumber = ++g_reportCounter;
  const char* logName = ZORGetEnv("TOJ_LOG_NAME");
  const std::string ending = "_EXPORT_" + std::to_string(i_reportNumber) + ".xml";
  const std::size_t longest = ZORKivReportFileSystem::MaxNameBytes(*i_folder ? i_folder : ".");
  const std::size_t room = longest > ending.size() + 1 ? longest - ending.size() - 1 : 0;
  const std::string log = CutToBytes(InFolderName(logName ? logName : ""), room);
  const std::string base = CutToBytes(InFolderName(i_baseName.ConvertToChar()), room - log.size());
  return ZORUnicodeString(InFolder(i_folder, log + "_" + base + ending).c_str());
}

struct WriterParts {
  ZORIXMLPPFactory_var factory;
  ZORIXMLPPOutput_var output;
  ZORIXMLPPWriter_var writer;
};

// Factory, file, output and writer, in that order; the first failure ends it.
HRESULT CreateWriterOn(const std::string& i_path, ZORKivReportFileSystem::ReportFile& io_file, WriterParts& o_parts) {
  HRESULT hr = CreateZORIXMLPPFactory(o_parts.factory, CLSID_XML4C5_PP);
  if (FAILED(hr) || !o_parts.factory) return FAILED(hr) ? hr : E_FAIL;
  if (const int failed = io_file.Prepare(i_path)) return ZORKivXMLReporter::SystemErrorResult(failed);
  hr = o_parts.factory->CreateOutput(ZORUnicodeString(io_file.WritePath().c_str()), o_parts.output);
  if (FAILED(hr) || !o_parts.output) return FAILED(hr) ? hr : E_FAIL;
  const ZORListValZORUnicodeString keys{"ZOREncoding", "ZORIndentation", "ZORIndentationCharacter"};
  const ZORListValZORUnicodeString values{"UTF-8", "2", " "};
  hr = o_parts.factory->CreateWriter(o_parts.output, o_parts.writer, keys, values);
  if (FAILED(hr) || !o_parts.writer) return FAILED(hr) ? hr : E_FAIL;
  return S_OK;
}

void AppendUtf16(std::u16string& io_text, char32_t i_code) {
  if (i_code < 0x10000) {
    io_text += static_cast<char16_t>(i_code);
    return;
  }
  io_text += static_cast<char16_t>(0xD800 + ((i_code - 0x10000) >> 10));
  io_text += static_cast<char16_t>(0xDC00 + ((i_code - 0x10000) & 0x3FF));
}

// The length of the UTF-8 sequence that starts with i_lead and the bits
// it holds; 0 for a byte that starts none.
int SequenceLength(unsigned char i_lead, char32_t& o_bits) {
  if (i_lead < 0x80) return o_bits = i_lead, 1;
  if (i_lead >= 0xC2 && i_lead < 0xE0) return o_bits = i_lead & 0x1F, 2;
  if (i_lead >= 0xE0 && i_lead < 0xF0) return o_bits = i_lead & 0x0F, 3;
  if (i_lead >= 0xF0 && i_lead < 0xF5) return o_bits = i_lead & 0x07, 4;
  return 0;
}

// UTF-8 to UTF-16, as the shell takes paths; a byte that begins no valid
// sequence becomes U+FFFD.
std::u16string Utf16Of(std::string_view i_text) {
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u16string text;
  for (std::size_t at = 0; at < i_text.size();) {
    char32_t code = 0;
    const int length = SequenceLength(static_cast<unsigned char>(i_text[at]), code);
    bool valid = length > 0 && at + static_cast<std::size_t>(length) <= i_text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(i_text[at + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    valid = valid && code >= kLeast[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    AppendUtf16(text, valid ? code : 0xFFFD);
    at += valid ? static_cast<std::size_t>(length) : 1;
  }
  return text;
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
  // A network path written with forward slashes is given to the shell in
  // its own form, with two backslashes.
  std::string path = i_filePath.ConvertToChar();
  if (path.size() > 2 && path.starts_with("//")) path.replace(0, 2, "\\\\");
  const std::u16string file = Utf16Of(path);
  return static_cast<int>(ShellExecuteW(nullptr, u"open", file.c_str(), nullptr, nullptr, 1));
}

void ZORKivXMLReporter::RemoveUnfinishedFiles() { ZORKivReportFileSystem::RemoveUnfinished(); }

void ZORKivXMLReporter::ResetReportCounter() { g_reportCounter = 0; }

// The workbook goes to the path that the file layer gives (a temporary
// file beside the target, or a device in place) and is put in place once
// the writer has ended it and every handle is released. A failed end of
// the document means a broken file: it is discarded and the target stays.
HRESULT ZORKivXMLReporter::_GenerateToExcel(const ZORUnicodeString& i_filePath, unsigned int i_themeFlags,
                                            ZORListValZORBaseUnknown_var& i_providers) {
  if (i_filePath.IsEmpty()) return E_FAIL;
  ZORKivReportFileSystem::ReportFile file;
  WriterParts parts;
  HRESULT result = CreateWriterOn(i_filePath.ConvertToChar(), file, parts);
  if (SUCCEEDED(result)) {
    _CreateExcelHeader(parts.writer, i_themeFlags, i_providers);
    result = std::min(parts.writer->EndDocument(), S_OK);
  }
  parts = WriterParts();              // releases writer, output and factory
  if (FAILED(result)) return result;  // the file discards what was written
  const int committed = file.Commit();
  return committed == 0 ? S_OK : SystemErrorResult(committed);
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
