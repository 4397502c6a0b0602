target_sources(ZORPlatform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src/ZORSysLocale.cpp)
