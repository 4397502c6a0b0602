# User preference repositories and host settings, kept in the user's
# configuration folder.
target_sources(zor-platform-System PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSysConfigFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSysPreferenceFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSysPreferenceRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSysRegularFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZOREsbSettingServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZOREsbSettingsText.cpp
)
