# zor_library_version(<target>): the shared library carries the project's
# version as libX.so.0.2.0, with the SONAME libX.so.0 that applications
# record, and the libX.so link that the linker finds. The SONAME follows
# the major version: a release that breaks the ABI raises it.
function(zor_library_version target)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()
