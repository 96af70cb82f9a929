// Text helpers of the general library: comparisons, case, number texts and printf-style formatting.
//
// Every helper works on ASCII and ignores the locale; a null text reads as "".
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <cstdarg>
#include <cstddef>
#include <string>

// Byte order: <0, 0 or >0 as strcmp gives it.
PLATFORM_EXPORT int gen_strcmp(const char* a, const char* b);
// The same ignoring ASCII case; 0 means equal ignoring case.
PLATFORM_EXPORT int gen_stricmp(const char* a, const char* b);
PLATFORM_EXPORT std::size_t gen_strlen(const char* text);
// A total order for sorting names: ignoring case first, and names that differ only in case by byte
// order, so that "a1" and "A1" always sort the same way.
PLATFORM_EXPORT int gen_ilexcmp(const char* a, const char* b);

PLATFORM_EXPORT char gen_tolower(char c);
PLATFORM_EXPORT char gen_toupper(char c);
// Copies in lower or upper case.
PLATFORM_EXPORT std::string gen_tolower(const std::string& text);
PLATFORM_EXPORT std::string gen_toupper(const std::string& text);
// In place; the string is returned.
PLATFORM_EXPORT std::string& stl_tolower(std::string& text);
PLATFORM_EXPORT std::string& stl_toupper(std::string& text);

// The leading decimal number of the text (blanks and a sign may come first, anything may follow), or 0
// when the text does not start with one. Values beyond int are clamped to INT_MIN / INT_MAX.
PLATFORM_EXPORT int gen_atoi(const char* text);

// The value in the radix (2 to 36), lowercase digits, no prefix, no padding. Radix 10 writes a negative
// value with a minus sign; any other radix writes its 32-bit two's complement (-1 in radix 16 is
// "ffffffff"). Another radix is an internal error.
PLATFORM_EXPORT std::string gen_itoa(long32 value, int radix);

// printf-style formatting into a standard string.
PLATFORM_EXPORT std::string stl_sprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
PLATFORM_EXPORT std::string stl_vsprintf(const char* format, va_list args);
