# Writes OUT, a C++ file that holds the bytes of the files FILES (names
# relative to BASE) as the table of ZORKivGalleryAssets(). Run with
# cmake -DBASE=... -DOUT=... -DFILES=a,b -P EmbedAssets.cmake.
string(REPLACE "," ";" FILES "${FILES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(name IN LISTS FILES)
  file(READ "${BASE}/${name}" bytes HEX)
  string(LENGTH "${bytes}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(APPEND arrays "const unsigned char kAsset${index}[] = {${bytes}0x00};\n")
  string(APPEND entries "      {\"${name}\", kAsset${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}.new" "// Made by EmbedAssets.cmake from tools/gallery/assets: do not edit.
#include \"ZORKivGalleryAssets.h\"

namespace {
${arrays}}  // namespace

const std::vector<ZORKivGalleryAsset>& ZORKivGalleryAssets() {
  static const std::vector<ZORKivGalleryAsset> assets = {
${entries}  };
  return assets;
}
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
