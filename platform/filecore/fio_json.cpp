#include "filecore/fio_json.h"

#include <algorithm>
#include <cstdio>

namespace {

using JSON = nlohmann::json;
using EVENT = JSON::parse_event_t;

// Objects with more keys than this check them in a hash set.
constexpr std::size_t FEW_KEYS = 16;

} // namespace

void FIO_JSON_PATH::on_event(int depth, EVENT event, const JSON& parsed) {
    switch (event) {
    case EVENT::object_start:
    case EVENT::array_start:
        on_start(depth, event == EVENT::array_start);
        break;
    case EVENT::key:
        on_key(depth, parsed.get_ref<const std::string&>());
        break;
    case EVENT::value:
        on_value(depth);
        break;
    case EVENT::object_end:
    case EVENT::array_end:
        on_end(depth);
        break;
    }
}

void FIO_JSON_PATH::too_deep() const {
    throw FIO_JSON_FAULT{place(1), "nested too deeply"};
}

void FIO_JSON_PATH::on_start(int depth, bool is_array) {
    if (depth > FIO_JSON_MAX_DEPTH)
        too_deep();
    if (static_cast<int>(m_frames.size()) <= depth)
        m_frames.resize(depth + 1);
    m_depth = depth;
    FRAME& frame = m_frames[depth];
    frame.is_array = is_array;
    frame.count = 0;
    frame.key_text.clear();
    frame.key_starts.clear();
    if (!frame.many_keys.empty())
        frame.many_keys.clear();
}

void FIO_JSON_PATH::on_key(int depth, std::string_view key) {
    if (depth > FIO_JSON_MAX_DEPTH)
        too_deep();
    FRAME& frame = m_frames[depth - 1];
    bool seen = false;
    if (frame.many_keys.empty()) {
        // The i-th key read so far.
        const auto key_of = [&frame](std::size_t i) {
            const std::size_t start = frame.key_starts[i];
            const std::size_t end =
                i + 1 < frame.key_starts.size() ? frame.key_starts[i + 1] : frame.key_text.size();
            return std::string_view(frame.key_text).substr(start, end - start);
        };
        for (std::size_t i = 0; i < frame.key_starts.size() && !seen; ++i)
            seen = key_of(i) == key;
        if (frame.key_starts.size() >= FEW_KEYS) {
            for (std::size_t i = 0; i < frame.key_starts.size(); ++i)
                frame.many_keys.emplace(key_of(i));
            frame.many_keys.emplace(key);
            frame.key_text.assign(key.data(), key.size());
            frame.key_starts.assign(1, 0);
        } else {
            frame.key_starts.push_back(static_cast<std::uint32_t>(frame.key_text.size()));
            frame.key_text.append(key.data(), key.size());
        }
    } else {
        seen = !frame.many_keys.insert(std::string(key)).second;
        frame.key_text.assign(key.data(), key.size());
        frame.key_starts.assign(1, 0);
    }
    if (seen)
        throw FIO_JSON_FAULT{place(depth - 1), "duplicate key"};
}

bool FIO_JSON_PATH::is_array_at(int depth) const {
    return depth >= 0 && depth <= m_depth && m_frames[depth].is_array;
}

std::string_view FIO_JSON_PATH::key_at(int depth) const {
    int container = depth - 1;
    if (container < 0 || container > m_depth || m_frames[container].is_array)
        return std::string_view();
    return m_frames[container].key();
}

std::string FIO_JSON_PATH::place(int depth) const {
    int last = std::min(depth < 0 ? m_depth : depth, static_cast<int>(m_frames.size()) - 1);
    std::size_t end = last < 0 ? 0 : static_cast<std::size_t>(last) + 1;
    std::string text;
    for (std::size_t i = 0; i < end; ++i) {
        const FRAME& frame = m_frames[i];
        if (frame.is_array) {
            text += "[" + std::to_string(frame.count) + "]";
        } else if (!frame.key().empty()) {
            if (!text.empty())
                text += ".";
            text += frame.key();
        }
    }
    return text;
}

void fio_parse_json(const std::string& text, JSON& root, const FIO_JSON_FILTER& filter, FIO_JSON_PATH* path) {
    FIO_JSON_PATH own_path;
    FIO_JSON_PATH& at = path != nullptr ? *path : own_path;
    try {
        root = JSON::parse(text, [&](int depth, EVENT event, JSON& parsed) {
            at.on_event(depth, event, parsed);
            return filter ? filter(depth, event, parsed) : true;
        });
    } catch (const JSON::parse_error&) {
        throw;
    } catch (const JSON::out_of_range& error) {
        throw fio_json_number_fault(at.place(), error.what());
    } catch (const JSON::exception& error) {
        throw FIO_JSON_FAULT{at.place(), std::string("not valid JSON (") + error.what() + ")"};
    }
}

FIO_JSON_FAULT fio_json_number_fault(const std::string& place, const std::string& what) {
    // The lexer's "number overflow parsing '1e400'": the number is the quoted part.
    std::size_t open = what.find('\'');
    std::size_t close = what.rfind('\'');
    std::string number =
        open != std::string::npos && close > open ? what.substr(open + 1, close - open - 1) : std::string();
    return FIO_JSON_FAULT{place, "number " + number + " is out of range"};
}

std::string fio_one_line(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (u < 0x20 || u == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", u);
            out += escape;
        } else
            out += c;
    }
    return out;
}
