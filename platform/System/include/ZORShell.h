// The desktop shell's "open" action, as the host offers it: open a file
// with the handler that the desktop associates with it.
//
// ShellExecuteW(owner window, operation, file, parameters, folder, show
// command), all texts UTF-16 and null-terminated: only the operation
// "open" is known here; the owner window, the parameters and the folder
// may be null. The answer follows the shell's convention: greater than 32
// when the handler started, 32 or less when it could not (2: not found,
// 5: not allowed, 8: no resources, 31: no handler for the operation).
#pragma once

#include <cstdint>

// Opens i_file with its handler (see above): 31 for a null operation or
// one other than "open" (whatever the case of its letters), 2 for a null
// or empty file. The owner window, the parameters, the folder and the
// show command change nothing here.
std::intptr_t ShellExecuteW(void* i_ownerWindow, const char16_t* i_operation, const char16_t* i_file,
                            const char16_t* i_parameters, const char16_t* i_folder, int i_showCommand);
