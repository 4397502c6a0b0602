/*
 * Turns a map of integer lists into the text of a preference file and back. Serialize writes the
 * header, the entries and an end line with their count and checksum. Parse finds the end line
 * first, reads the entries before it, and then lets CheckEnd compare checksum and count. It
 * accepts the whole text or nothing, and on failure leaves the map empty and a reason in
 * o_problem.
 */
#include "ZORSysPreferenceFile.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace ZORSysPreferenceFile {
namespace {
constexpr std::string_view kHeader = "ZORPreferences 1\n";
constexpr std::string_view kEnd = "End ";
constexpr std::string_view kSeparator = " = ";

// EncodeKey and DecodeKey share this test, which keeps them inverse to each other. As it excludes
// the space and '=', an encoded key can never contain the separator.
bool KeptAsIs(unsigned char i_byte) { return i_byte > 0x20 && i_byte < 0x7F && i_byte != '%' && i_byte != '='; }

// Lower-case digits are refused, so that a byte has a single escaped form.
int HexValue(char i_digit) {
  if (i_digit >= '0' && i_digit <= '9') return i_digit - '0';
  if (i_digit >= 'A' && i_digit <= 'F') return i_digit - 'A' + 10;
  return -1;
}

bool ParseInt(std::string_view i_text, int& o_value) {
  if (i_text.empty() || i_text.front() == '+') return false;
  const auto [end, error] = std::from_chars(i_text.data(), i_text.data() + i_text.size(), o_value);
  // The whole text must be used up: "12x" stops before the "x" and fails, and 2147483648 fails as
  // out of range for a 32-bit int.
  return error == std::errc() && end == i_text.data() + i_text.size();
}

bool ParseValues(std::string_view i_text, std::vector<int>& o_values) {
  while (true) {
    const std::size_t comma = i_text.find(',');
    int value = 0;
    // An empty piece is no integer, so "1,,2" and "1,2," both fail.
    if (!ParseInt(i_text.substr(0, comma), value)) return false;
    o_values.push_back(value);
    if (comma == std::string_view::npos) return true;
    i_text.remove_prefix(comma + 1);
  }
}

std::uint32_t Crc32(std::string_view i_bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : i_bytes) {
    crc ^= static_cast<unsigned char>(byte);
    // The term 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the
    // polynomial is applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string EncodeKey(std::string_view i_key) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(i_key.size());
  for (const char c : i_key) {
    const auto byte = static_cast<unsigned char>(c);
    if (KeptAsIs(byte)) {
      text += c;
    } else {
      text += '%';
      text += kDigits[byte >> 4];
      text += kDigits[byte & 0x0F];
    }
  }
  return text;
}

// False for a text that no key encodes to.
bool DecodeKey(std::string_view i_text, std::string& o_key) {
  o_key.clear();
  if (i_text.empty()) return false;
  for (std::size_t i = 0; i < i_text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(i_text[i]);
    if (byte != '%') {
      if (!KeptAsIs(byte)) return false;
      o_key += i_text[i];
      continue;
    }
    // Both digits must be present: for "%4" at the end, i + 2 equals the size and the text is
    // refused.
    if (i + 2 >= i_text.size()) return false;
    const int high = HexValue(i_text[i + 1]);
    const int low = HexValue(i_text[i + 2]);
    if (high < 0 || low < 0) return false;
    const auto decoded = static_cast<unsigned char>(high * 16 + low);
    // One text per key: a byte that may stand as it is must not be escaped.
    if (KeptAsIs(decoded)) return false;
    o_key += static_cast<char>(decoded);
    i += 2;
  }
  return true;
}

bool ParseEntry(std::string_view i_line, Values& io_values, std::string& o_problem) {
  const std::size_t separator = i_line.find(kSeparator);
  std::string key;
  std::vector<int> values;
  if (separator == std::string_view::npos || !DecodeKey(i_line.substr(0, separator), key) ||
      !ParseValues(i_line.substr(separator + kSeparator.size()), values)) {
    o_problem = "a line is no \"key = values\" entry";
    return false;
  }
  // emplace does not overwrite, so a repeated key shows up as a failed insertion.
  if (!io_values.emplace(std::move(key), std::move(values)).second) {
    o_problem = "a key appears twice";
    return false;
  }
  return true;
}

// The last line, "End <count> <crc>", checked against the text before it.
bool CheckEnd(std::string_view i_text, std::size_t i_endStart, std::size_t i_entries, std::string& o_problem) {
  std::string_view line = i_text.substr(i_endStart + kEnd.size());
  line.remove_suffix(1);  // the final new line
  const std::size_t space = line.find(' ');
  int count = -1;
  // Exactly eight digits are required, so the sum below fits 32 bits without overflow.
  if (space == std::string_view::npos || !ParseInt(line.substr(0, space), count) || line.size() - space - 1 != 8) {
    o_problem = "the last line is damaged";
    return false;
  }
  std::uint32_t crc = 0;
  const std::string_view digits = line.substr(space + 1);
  for (const char digit : digits) {
    const int value = HexValue(digit);
    if (value < 0) {
      o_problem = "the last line is damaged";
      return false;
    }
    crc = crc * 16 + static_cast<std::uint32_t>(value);
  }
  // The checksum comes before the count because Parse also calls this after a bad line, when the
  // number of entries read so far is too low.
  if (crc != Crc32(i_text.substr(0, i_endStart))) {
    o_problem = "the checksum does not match the content";
    return false;
  }
  if (count < 0 || static_cast<std::size_t>(count) != i_entries) {
    o_problem = "the number of entries does not match";
    return false;
  }
  return true;
}
}  // namespace

std::string Serialize(const Values& i_values) {
  std::string text(kHeader);
  for (const auto& [key, values] : i_values) {
    text += EncodeKey(key);
    text += kSeparator;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i) text += ',';
      text += std::to_string(values[i]);
    }
    text += '\n';
  }
  char end[32];
  // The checksum covers the text up to here, before "End " is added. With a 64-bit size the
  // longest result is 20 + 1 + 8 + 1 characters and the terminator, 31 bytes in all.
  std::snprintf(end, sizeof end, "%zu %08X\n", i_values.size(), static_cast<unsigned>(Crc32(text)));
  return text + std::string(kEnd) + end;
}

bool Parse(std::string_view i_text, Values& o_values, std::string& o_problem) {
  o_values.clear();
  if (i_text.substr(0, kHeader.size()) != kHeader) {
    o_problem = i_text.empty() ? "the file is empty" : "the file does not start as a preference file";
    return false;
  }
  if (i_text.back() != '\n') {
    o_problem = "the file is truncated";
    return false;
  }
  // The search starts before the final new line and so finds the one ahead of the last line. If
  // there is none, npos + 1 wraps to 0, which the next test refuses.
  const std::size_t lastLine = i_text.rfind('\n', i_text.size() - 2) + 1;
  if (lastLine < kHeader.size() || i_text.substr(lastLine, kEnd.size()) != kEnd) {
    o_problem = "the file is truncated";
    return false;
  }
  std::size_t position = kHeader.size();
  // A line that fails to parse leaves position short of lastLine, which the tests after the loop
  // rely on.
  while (position < lastLine) {
    const std::size_t newLine = i_text.find('\n', position);
    if (!ParseEntry(i_text.substr(position, newLine - position), o_values, o_problem)) break;
    position = newLine + 1;
  }
  if (position == lastLine && CheckEnd(i_text, lastLine, o_values.size(), o_problem)) return true;
  // The checksum is the better witness of damage than a line that no longer parses.
  std::string checksumProblem;
  if (position != lastLine && !CheckEnd(i_text, lastLine, o_values.size(), checksumProblem) &&
      checksumProblem == "the checksum does not match the content")
    o_problem = checksumProblem;
  o_values.clear();
  return false;
}
}  // namespace ZORSysPreferenceFile
