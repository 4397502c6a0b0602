// ZORGalleryHtmlProbe: finds elements in the renderer's HTML for a test,
// by a piece of their start tag (data-path="Chooser/LeftList"), and reads
// their attributes, so that a test states what a user would see.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZORGalleryHtmlProbe {
 public:
  explicit ZORGalleryHtmlProbe(std::string i_html) : _html(std::move(i_html)) {}

  // The start tags ("<button ...>") that hold i_piece, in document order.
  std::vector<std::string> Tags(std::string_view i_piece) const {
    std::vector<std::string> tags;
    for (std::size_t at = _html.find('<'); at != std::string::npos; at = _html.find('<', at + 1)) {
      const std::size_t end = _html.find('>', at);
      if (end == std::string::npos) break;
      std::string tag = _html.substr(at, end - at + 1);
      if (tag.size() > 1 && tag[1] != '/' && tag.find(i_piece) != std::string::npos) tags.push_back(std::move(tag));
    }
    return tags;
  }
  std::string Tag(std::string_view i_piece) const {
    const auto tags = Tags(i_piece);
    return tags.empty() ? std::string() : tags.front();
  }
  // The value of an attribute of a start tag, or nullopt when it has none.
  static std::optional<std::string> Attr(const std::string& i_tag, std::string_view i_name) {
    const std::string key = " " + std::string(i_name) + "=\"";
    const std::size_t at = i_tag.find(key);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t start = at + key.size();
    return i_tag.substr(start, i_tag.find('"', start) - start);
  }
  static bool HasFlag(const std::string& i_tag, std::string_view i_name) {
    const std::string flag = " " + std::string(i_name);
    for (std::size_t at = i_tag.find(flag); at != std::string::npos; at = i_tag.find(flag, at + 1)) {
      const char next = at + flag.size() < i_tag.size() ? i_tag[at + flag.size()] : '>';
      if (next == ' ' || next == '>') return true;
    }
    return false;
  }
  // The texts between tags, in order, each trimmed, empty ones left out.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    std::size_t at = 0;
    while ((at = _html.find('>', at)) != std::string::npos) {
      const std::size_t next = _html.find('<', at);
      std::string text = _html.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
      if (text.find_first_not_of(" \n") != std::string::npos) texts.push_back(text);
      if (next == std::string::npos) break;
      at = next;
    }
    return texts;
  }
  const std::string& Html() const { return _html; }

 private:
  std::string _html;
};
