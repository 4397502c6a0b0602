# The point on a curve, its 3D handle and its length editor.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivPointOnCurveInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivPointOnCurveCtlHandle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivLay3DConstraints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivPointOnCurveCtlHandleDrag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivPointOnCurveLengthEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivPointOnCurveLengthEditorParameter.cpp
)
