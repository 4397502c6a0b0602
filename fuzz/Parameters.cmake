# The limits value's attribute-string factory and serializer; seed inputs
# and a dictionary of its names in parm-limits.dict:
#   build/fuzz/fuzz/zor-fuzz-parm-limits CORPUS_DIR -dict=fuzz/parm-limits.dict -max_total_time=300
zor_add_fuzz_target(zor-fuzz-parm-limits ${CMAKE_CURRENT_LIST_DIR}/ZORKivCkeParmLimitsFuzz.cpp)
