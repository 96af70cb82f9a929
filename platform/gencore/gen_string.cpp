#include "gencore/gen_string.h"

#include "msgcore/msg_internal_error.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char* text_or_empty(const char* text) {
    return text ? text : "";
}

unsigned char lower_byte(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

unsigned char upper_byte(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

int sign_of(int diff) {
    return diff < 0 ? -1 : (diff > 0 ? 1 : 0);
}

} // namespace

int gen_strcmp(const char* a, const char* b) {
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(text_or_empty(a));
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(text_or_empty(b));
    while (*pa != 0 && *pa == *pb) {
        ++pa;
        ++pb;
    }
    return sign_of(static_cast<int>(*pa) - static_cast<int>(*pb));
}

int gen_stricmp(const char* a, const char* b) {
    const char* pa = text_or_empty(a);
    const char* pb = text_or_empty(b);
    while (*pa != 0 && lower_byte(*pa) == lower_byte(*pb)) {
        ++pa;
        ++pb;
    }
    return sign_of(static_cast<int>(lower_byte(*pa)) - static_cast<int>(lower_byte(*pb)));
}

std::size_t gen_strlen(const char* text) {
    return std::char_traits<char>::length(text_or_empty(text));
}

int gen_ilexcmp(const char* a, const char* b) {
    int order = gen_stricmp(a, b);
    return order != 0 ? order : gen_strcmp(a, b);
}

char gen_tolower(char c) {
    return static_cast<char>(lower_byte(c));
}

char gen_toupper(char c) {
    return static_cast<char>(upper_byte(c));
}

std::string gen_tolower(const std::string& text) {
    std::string copy = text;
    return stl_tolower(copy);
}

std::string gen_toupper(const std::string& text) {
    std::string copy = text;
    return stl_toupper(copy);
}

std::string& stl_tolower(std::string& text) {
    for (char& c : text)
        c = gen_tolower(c);
    return text;
}

std::string& stl_toupper(std::string& text) {
    for (char& c : text)
        c = gen_toupper(c);
    return text;
}

int gen_atoi(const char* text) {
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text_or_empty(text), &end, 10);
    if (end == text_or_empty(text))
        return 0;
    if (value < INT_MIN)
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

std::string gen_itoa(long32 value, int radix) {
    if (radix < 2 || radix > 36)
        MSG_INTERNAL_ERROR::report("radix >= 2 && radix <= 36", "GEN", __FILE__, __LINE__);
    static const char s_digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    bool negative = radix == 10 && value < 0;
    // Radix 10 keeps the sign; the others show the 32-bit pattern.
    std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(value))
                                       : static_cast<std::uint64_t>(static_cast<ulong32>(value));
    std::string reversed;
    do {
        reversed.push_back(s_digits[magnitude % static_cast<unsigned>(radix)]);
        magnitude /= static_cast<unsigned>(radix);
    } while (magnitude != 0);
    if (negative)
        reversed.push_back('-');
    return std::string(reversed.rbegin(), reversed.rend());
}

std::string stl_vsprintf(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    int size = std::vsnprintf(nullptr, 0, text_or_empty(format), measure);
    va_end(measure);
    if (size <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), text_or_empty(format), args);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

std::string stl_sprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = stl_vsprintf(format, args);
    va_end(args);
    return text;
}
