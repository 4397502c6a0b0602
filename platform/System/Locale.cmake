target_sources(zor-platform-System PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src/ZORSysLocale.cpp)
