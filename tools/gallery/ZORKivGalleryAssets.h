// ZORKivGalleryAssets: the gallery's own files, built into the program:
// the page's style sheet and script, the icon set (one SVG picture per
// icon name that the library uses) and the layout files of the templates.
//
// The server serves these and the pages it makes, nothing else, so no
// request can reach a file of the machine.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ZORKivGalleryAsset {
  const char* name;  // "gallery.css", "icons/I_QamFilterOn.svg", "layouts/ZORKivDoubleListWidget.layout"
  const unsigned char* data;
  std::size_t size;
};

const std::vector<ZORKivGalleryAsset>& ZORKivGalleryAssets();
// The asset of that name, or null.
const ZORKivGalleryAsset* ZORKivGalleryFindAsset(std::string_view i_name);
std::string_view ZORKivGalleryAssetText(const ZORKivGalleryAsset& i_asset);
// The media type of an asset by its extension.
const char* ZORKivGalleryMediaType(std::string_view i_name);
// The names of the icons of the set ("I_QamFilterOn").
std::set<std::string> ZORKivGalleryIconNames();
// Whether the page may fetch it (style sheet, script, icons; not layouts).
bool ZORKivGalleryIsServedAsset(std::string_view i_name);
