// Strict reading of the stand-ins' JSON files (the project file, the device data): on top of the JSON
// library's own checks, a key given twice in one object and a number beyond a double's range are
// faults with their place, and every fault text is one line.
#pragma once

#include "platform_export.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// A fault of the text: the place ("atoms[3].settings.enum.15", "line 3, column 16", "" for the whole
// text) and what is wrong.
struct FIO_JSON_FAULT {
    std::string place;
    std::string text;
};

constexpr int FIO_JSON_MAX_DEPTH = 512;

// Tracks where the parser is, from the parser's events: the key or the element index at each depth.
// Depth 0 is the top value; a member or element of a container at depth d is at depth d + 1.
class PLATFORM_EXPORT FIO_JSON_PATH {
public:
    // Follows one parser event. A second key in one object throws FIO_JSON_FAULT ("duplicate key").
    void on_event(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed);
    // The same per event kind, for parsers of other event interfaces (the depths are the same).
    void on_start(int depth, bool is_array);
    void on_key(int depth, std::string_view key);
    void on_value(int depth) {
        if (depth > FIO_JSON_MAX_DEPTH)
            too_deep();
        close_element(depth - 1);
    }
    void on_end(int depth) {
        if (depth > FIO_JSON_MAX_DEPTH)
            too_deep();
        m_depth = depth - 1;
        close_element(depth - 1);
    }

    // Whether the container at the depth is an array (false beyond the current depth).
    bool is_array_at(int depth) const;
    // The key of the member being read at the depth (the object is at depth - 1); "" for none.
    std::string_view key_at(int depth) const;
    // The place of the value being read at the depth, "a.b[2].c" (all depths when depth is negative).
    std::string place(int depth = -1) const;

private:
    struct FRAME {
        bool is_array = false;
        std::size_t count = 0; // elements read so far (arrays)
        // Objects: the keys read so far one after another, each from its start, while they are few; once
        // they are many, all of them in the set and only the member being read in the text. The member
        // being read is the last.
        std::string key_text;
        std::vector<std::uint32_t> key_starts;
        std::unordered_set<std::string> many_keys;

        std::string_view key() const {
            return key_starts.empty() ? std::string_view()
                                      : std::string_view(key_text).substr(key_starts.back());
        }
    };
    void close_element(int container_depth) {
        if (container_depth >= 0 && container_depth < static_cast<int>(m_frames.size()) &&
            m_frames[container_depth].is_array)
            ++m_frames[container_depth].count;
    }
    [[noreturn]] void too_deep() const;

    std::vector<FRAME> m_frames; // kept beyond the current depth, for reuse
    int m_depth = -1;            // the depth of the innermost open container
};

// Called for each parser event with the path already updated; false drops the value from the result
// (the JSON library's parser callback). Faults it throws pass through unchanged.
using FIO_JSON_FILTER =
    std::function<bool(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed)>;

// Parses the text into root. Text that is not JSON throws the JSON library's parse_error (its caller
// words it); a duplicate key and a number beyond a double's range throw FIO_JSON_FAULT with the
// value's path as the place, nesting deeper than FIO_JSON_MAX_DEPTH with the path of its outer value.
PLATFORM_EXPORT void fio_parse_json(const std::string& text, nlohmann::json& root,
                                    const FIO_JSON_FILTER& filter = nullptr, FIO_JSON_PATH* path = nullptr);

// The fault of a number beyond a double's range at the place, from the JSON library's message.
PLATFORM_EXPORT FIO_JSON_FAULT fio_json_number_fault(const std::string& place, const std::string& what);

// The text on one line: line breaks and other control characters written as escapes ("\n", "\u0001").
PLATFORM_EXPORT std::string fio_one_line(const std::string& text);
