# Preference files, read by the repository's own parser; host settings
# files, read by the settings reader's parser; toolkit definitions, read
# through the UX toolkit's entry point.
zor_add_fuzz_target(zor-fuzz-preferences ${CMAKE_CURRENT_LIST_DIR}/ZORSysPreferenceFileFuzz.cpp)
target_include_directories(zor-fuzz-preferences PRIVATE ${CMAKE_SOURCE_DIR}/platform/System/src)
zor_add_fuzz_target(zor-fuzz-settings ${CMAKE_CURRENT_LIST_DIR}/ZOREsbSettingsFuzz.cpp)
target_include_directories(zor-fuzz-settings PRIVATE ${CMAKE_SOURCE_DIR}/platform/System/src)
zor_add_fuzz_target(zor-fuzz-uxtoolkit ${CMAKE_CURRENT_LIST_DIR}/ZORUXToolkitDefinitionFuzz.cpp)
