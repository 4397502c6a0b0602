/*
 * Answers questions about the files built into the program by a linear search on the exact name,
 * and reads the media type, icon name and fetch permission from the name's prefix or ending alone.
 */
#include "ZORKivGalleryAssets.h"

const ZORKivGalleryAsset* ZORKivGalleryFindAsset(std::string_view i_name) {
  for (const ZORKivGalleryAsset& asset : ZORKivGalleryAssets())
    if (i_name == asset.name) return &asset;
  return nullptr;
}

std::string_view ZORKivGalleryAssetText(const ZORKivGalleryAsset& i_asset) {
  return std::string_view(reinterpret_cast<const char*>(i_asset.data), i_asset.size);
}

const char* ZORKivGalleryMediaType(std::string_view i_name) {
  const auto ends = [&](std::string_view i_end) {
    return i_name.size() >= i_end.size() && i_name.substr(i_name.size() - i_end.size()) == i_end;
  };
  if (ends(".css")) return "text/css; charset=utf-8";
  if (ends(".js")) return "text/javascript; charset=utf-8";
  if (ends(".svg")) return "image/svg+xml";
  if (ends(".html")) return "text/html; charset=utf-8";
  return "text/plain; charset=utf-8";
}

std::set<std::string> ZORKivGalleryIconNames() {
  std::set<std::string> names;
  for (const ZORKivGalleryAsset& asset : ZORKivGalleryAssets()) {
    const std::string_view name = asset.name;
    // "icons/" takes 6 characters and ".svg" 4, so a name must exceed 10 to leave an icon name:
    // "icons/I_QamFilterOn.svg" has 23, and substr(6, 13) gives "I_QamFilterOn".
    if (name.rfind("icons/", 0) == 0 && name.size() > 10 && name.substr(name.size() - 4) == ".svg")
      names.emplace(name.substr(6, name.size() - 10));
  }
  return names;
}

bool ZORKivGalleryIsServedAsset(std::string_view i_name) {
  return i_name == "gallery.css" || i_name == "gallery.js" || i_name.rfind("icons/", 0) == 0;
}
