# Preference files, read by the repository's own parser; toolkit
# definitions, read through the UX toolkit's entry point.
zor_add_fuzz_target(zor-fuzz-preferences ${CMAKE_CURRENT_LIST_DIR}/ZORSysPreferenceFileFuzz.cpp)
target_include_directories(zor-fuzz-preferences PRIVATE ${CMAKE_SOURCE_DIR}/platform/System/src)
zor_add_fuzz_target(zor-fuzz-uxtoolkit ${CMAKE_CURRENT_LIST_DIR}/ZORUXToolkitDefinitionFuzz.cpp)
