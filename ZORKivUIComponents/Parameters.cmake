# Parameter editing: the limits value, its boxed form and attribute strings.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivCkeParmLimits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORBoxingOfZORKivCkeParmLimits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivCkeParmLimitsAttributes.cpp
)
