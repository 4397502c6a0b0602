# Parameter editing: the limits value, its boxed form and attribute strings.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivCkeParmLimits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORBoxingOfZORKivCkeParmLimits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivCkeParmLimitsAttributes.cpp
)
# The knowledge-parameter tweaker and the string tweaker with colour.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivVidCtlTweakerZORICkeParm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivVidCtlTweakerZORICkeParmEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivTweakerZORUnicodeString.cpp
)
