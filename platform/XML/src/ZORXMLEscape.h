// Escaping of XML text and attribute values, table-driven.
//
// One pass over the input: runs of bytes that need nothing are copied
// with memcpy; the reserved characters become entities; UTF-8 sequences
// are checked and copied whole; every character that XML 1.0 cannot carry
// (other control characters, U+FFFE, U+FFFF, malformed or overlong UTF-8,
// surrogates) becomes U+FFFD, one per offending byte or sequence.
// In attribute values tab, newline and carriage return are written as
// character references, so that a parser gives them back unchanged; in
// text a carriage return is, for the same reason.
#pragma once

#include <cstddef>
#include <string_view>

// Raw: the data of a processing instruction, where entities mean nothing:
// only the characters that XML cannot carry are replaced.
enum class ZORXMLEscapeMode { Text, Attribute, Raw };

// The most bytes one input byte can become.
inline constexpr std::size_t ZORXMLEscapeMaxGrowth = 6;

// Writes the escaped form of i_input at o_dest, which has room for
// i_input.size() * ZORXMLEscapeMaxGrowth bytes; gives the end.
char* ZORXMLEscape(std::string_view i_input, ZORXMLEscapeMode i_mode, char* o_dest);
