# The visualisation filter bar: event emitter, bar with its preferences,
# settings controller and panel, the editor's bar manager and interfaces.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORElecVisuEventEmitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORElecVisuSYPEventArgs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivVisualisationBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivElecVisuSettingsPanelContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivEleVisuSettingsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORIKivVisualisationBarInterfaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZOREKivVisualisationBarManager.cpp
)
