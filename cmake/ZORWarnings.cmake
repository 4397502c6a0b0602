# Warnings of the project's own targets. They are errors in the presets and
# in CI; a packager's plain build leaves them warnings, so that a newer
# compiler's new diagnostic never breaks someone else's build.
option(ZOR_WARNINGS_AS_ERRORS "Treat the project's warnings as errors" OFF)

function(zor_project_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic
    -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
    -Wimplicit-fallthrough -Wformat)
  if(ZOR_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
