// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nbx {

// Texts are held as UTF-8, the system code page here. Files written on the Shift-JIS system the
// game comes from (code page 932) are read through ShiftJisToUtf8.

// True when `bytes` is well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates and nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// The first `maxChars` characters (code points) of UTF-8 text; a character is never cut.
std::string Utf8Left(std::string_view text, std::size_t maxChars);

// Shift-JIS (code page 932) bytes as UTF-8: bytes that form no character become a replacement
// character, and a lead byte cut off at the end is dropped.
std::string ShiftJisToUtf8(std::string_view bytes);

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A file's text as the program holds it. Bytes that begin with a UTF-16 byte-order mark are
// UTF-16 (little or big endian) up to the first NUL character. Otherwise a leading UTF-8
// byte-order mark is dropped, the text ends at the first NUL byte, and each line is kept as it is
// when it is UTF-8 and read as Shift-JIS otherwise; the line ends stay as they are. A UTF-8 line
// whose bytes are also half-width katakana in Shift-JIS is read as Shift-JIS when every other
// line that is not UTF-8 is clean Shift-JIS.
std::string TextFromFileBytes(std::string_view bytes);

}  // namespace nbx
