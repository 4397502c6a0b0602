// ZORKivGallerySite: the static gallery: one page per component with the
// states of its road before and after each act and the events heard, the
// index, and the assets (style sheet, script, icons) in "assets/".
//
// The folder is made when missing; no file in it is ever replaced (a name
// that is taken stops the writing with EEXIST). The visualisation bar's
// toggles are saved in a configuration folder of the run's own, made in the
// temporary folder and removed at the end, never in the user's.
#pragma once

#include <ostream>
#include <string>

// 0 when the whole site was written, else an errno, with the reason in o_error.
int ZORKivGalleryWriteSite(const std::string& i_folder, std::ostream& io_out, std::string& o_error);
