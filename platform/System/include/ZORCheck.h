// Failed internal checks.
//
// The host reports a failed check (a null pointer, a false condition, a
// failure) with the expression text, the source file and the line, and
// returns: nothing aborts. (The stand-in keeps the reports in its check
// log, ZORCheckLog.h, for tests to read.)
#pragma once

// Report a failed check with its text, source file and line, and return.
// The kinds: a null pointer, a false condition, a failure.
void Check_Pointer_Failed__(const char* i_expression, const char* i_file, int i_line);
void Check_TRUE_Failed__(const char* i_expression, const char* i_file, int i_line);
void CheckFailure__(const char* i_expression, const char* i_file, int i_line);

// True when the pointer is not null; otherwise reports it and is false.
#define ZOR_CHECK_POINTER(p) (static_cast<bool>(p) ? true : (Check_Pointer_Failed__(#p, __FILE__, __LINE__), false))
// True when the condition holds; otherwise reports it and is false.
#define ZOR_CHECK_TRUE(c) (static_cast<bool>(c) ? true : (Check_TRUE_Failed__(#c, __FILE__, __LINE__), false))
// Reports a failure with its text (an expression of no value).
#define ZOR_CHECK_FAILURE(text) CheckFailure__(text, __FILE__, __LINE__)
