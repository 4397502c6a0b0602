# Style files and message catalogues, read through the real entry points;
# seeded with the shipped files (the README gives the commands).
zor_add_fuzz_target(zor-fuzz-sypstyle ${CMAKE_CURRENT_LIST_DIR}/ZORSypStyleFuzz.cpp)
zor_add_fuzz_target(zor-fuzz-msgcatalog ${CMAKE_CURRENT_LIST_DIR}/ZORMsgCatalogFuzz.cpp)
