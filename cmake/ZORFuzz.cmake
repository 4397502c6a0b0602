# The fuzz build (preset "fuzz", clang with libFuzzer) instruments the whole
# tree for coverage and the sanitizers; each fuzz target then links the
# fuzzer's own main. Nothing else is built in that tree.
if(ZOR_BUILD_FUZZ)
  set(_zor_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_compile_options(${_zor_fuzz})
  add_link_options(-fsanitize=address,undefined)
endif()
