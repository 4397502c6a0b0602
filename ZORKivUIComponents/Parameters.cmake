# Parameter editing: the limits value, its boxed form and attribute strings.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/parameters/ZORKivCkeParmLimits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/parameters/ZORBoxingOfZORKivCkeParmLimits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/parameters/ZORKivCkeParmLimitsAttributes.cpp
)
# The knowledge-parameter tweaker and the string tweaker with colour.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/parameters/ZORKivVidCtlTweakerZORICkeParm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/parameters/ZORKivVidCtlTweakerZORICkeParmEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/parameters/ZORKivTweakerZORUnicodeString.cpp
)
