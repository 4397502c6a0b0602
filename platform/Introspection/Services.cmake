# Providers of introspectable objects; resources loaded into any introspectable.
target_sources(zor-platform-Introspection PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORISYPIntrospectableProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSYP.cpp
)
