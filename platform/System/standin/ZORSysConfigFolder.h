// The stand-in's own, not the host's: where the stand-in keeps the user's
// configuration, preference repositories and host settings.
//
// The user's configuration folder is $XDG_CONFIG_HOME when it names an
// absolute folder, else $HOME/.config, else the .config folder of the home
// that the password database gives; a relative XDG_CONFIG_HOME is ignored,
// as the XDG rules ask. The product's folder in it is named after the
// product, "ZORPlatform". Both are read from the environment at each call,
// so a test (or a demo) chooses its folder by setting XDG_CONFIG_HOME.
//
// Not supported: XDG_CONFIG_DIRS (system-wide defaults).
#pragma once

#include <string>
#include <string_view>

// <user configuration folder>/ZORPlatform; empty when no home is known.
std::string ZORGetProductConfigFolder();

// True when i_name names one entry of a folder: not empty, not "." or
// "..", without '/' or NUL. Repository and setting names must be so.
bool ZORIsConfigEntryName(std::string_view i_name);

// Creates the folder and the missing folders above it, each new one with
// mode 0700 (configuration is the user's own); 0 or the errno of the
// first failure. An existing folder is left as it is.
int ZORMakePrivateFolders(const std::string& i_folder);
