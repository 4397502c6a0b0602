# The sanitizer build instruments the whole tree (libraries, tests, tools).
if(ZOR_SANITIZE)
  set(_zor_san -fsanitize=address,undefined,leak -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_zor_san})
  add_link_options(${_zor_san})
endif()
