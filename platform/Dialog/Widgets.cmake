# Commands, widgets, templates from style files, and the basic controls.
target_sources(zor-platform-Dialog PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORDelayedDestruction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidWidgetTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSypStyleFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSypTemplateBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSypTemplateInstance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSypPropertyBinding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSypValueFromText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidPushButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCheckBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidLabel.cpp
)
# Style files are XML.
target_link_libraries(zor-platform-Dialog PRIVATE LibXml2::LibXml2)
target_link_libraries(ZORPlatform PRIVATE LibXml2::LibXml2)
