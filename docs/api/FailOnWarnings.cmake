# Fails on any warning of doxygen (LOG): a public member without its doc
# comment, a malformed comment, a link to nothing. Each is named, without
# the source folder, with its line.
file(STRINGS ${LOG} raw)
set(found)
foreach(line IN LISTS raw)
  string(REPLACE "${SOURCE_DIR}/" "" line "${line}")
  list(APPEND found "${line}")
endforeach()
if(found)
  list(LENGTH found count)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "doxygen: ${count} warning(s) (document these members, mend these comments):\n  ${text}")
endif()
