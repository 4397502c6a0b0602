# The library against the host's contract alone.
#
# zor_host_contract_target(<target> <source>...) compiles the sources as the
# library's own (its include folders and definitions) but sees only the
# platform's include/ folders, no standin/ folder: a source that includes a
# stand-in header or calls one of the stand-in's extras fails to compile.
# The targets are not part of the default build: tests/contract builds them
# from ctest.
function(zor_host_contract_target name)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${ARGN})
  zor_project_warnings(${name})
  target_compile_features(${name} PRIVATE cxx_std_20)
  get_property(contract GLOBAL PROPERTY ZOR_PLATFORM_CONTRACT_INCLUDE_DIRS)
  target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:ZORKivCommonUI,INCLUDE_DIRECTORIES> ${contract})
  target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:ZORKivCommonUI,COMPILE_DEFINITIONS>)
  # What the check asks is whether each source compiles: no object code is
  # needed, and without it the check costs a third of a build.
  target_compile_options(${name} PRIVATE -fsyntax-only)
endfunction()

# Every source of the library, as the library lists them.
get_target_property(_zor_library_sources ZORKivCommonUI SOURCES)
zor_host_contract_target(zor-host-contract-check ${_zor_library_sources})
