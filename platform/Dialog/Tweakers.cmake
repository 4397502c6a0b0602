# Tweakers (property editor controls), colours, labels and content holders.
target_sources(zor-platform-Dialog PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidColor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidGPLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidContentHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlTweaker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlTweakerZORUnicodeString.cpp
)
