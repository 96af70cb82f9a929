#include "compframe/cmp_project_stream.h"

#include "filecore/fio_json.h"

#include <nlohmann/json.hpp>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

CMP_JSON_EVENTS::~CMP_JSON_EVENTS() = default;

namespace {

using JSON = nlohmann::json;

} // namespace

std::string cmp_describe_json_parse_error(const std::string& what, std::size_t byte) {
    std::size_t at = what.find("parse error at ");
    if (at != std::string::npos) {
        std::string rest = what.substr(at + 15);
        std::size_t colon = rest.find(": ");
        if (colon != std::string::npos)
            return rest.substr(0, colon) + ": not valid JSON (" + rest.substr(colon + 2) + ")";
    }
    return "byte " + std::to_string(byte) + ": not valid JSON (" + what + ")";
}

namespace {

// The JSON library's event interface over ours.
class WORDED_SAX final : public nlohmann::json_sax<JSON> {
public:
    explicit WORDED_SAX(CMP_JSON_EVENTS& events) : m_events(events) {}

    bool null() override {
        m_events.on_null();
        return true;
    }
    bool boolean(bool value) override {
        m_events.on_bool(value);
        return true;
    }
    bool number_integer(number_integer_t value) override {
        m_events.on_signed(value);
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        m_events.on_unsigned(value);
        return true;
    }
    bool number_float(number_float_t value, const string_t&) override {
        m_events.on_float(value);
        return true;
    }
    bool string(string_t& value) override {
        m_events.on_string(value);
        return true;
    }
    bool binary(binary_t&) override { return true; } // not made by the text parser
    bool start_object(std::size_t) override {
        m_events.on_start_object();
        return true;
    }
    bool key(string_t& key) override {
        m_events.on_key(key);
        return true;
    }
    bool end_object() override {
        m_events.on_end_object();
        return true;
    }
    bool start_array(std::size_t) override {
        m_events.on_start_array();
        return true;
    }
    bool end_array() override {
        m_events.on_end_array();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        std::string what = error.what();
        if (dynamic_cast<const JSON::out_of_range*>(&error) != nullptr) {
            throw fio_json_number_fault(m_events.place(), what);
        }
        if (dynamic_cast<const JSON::parse_error*>(&error) != nullptr)
            throw FIO_JSON_FAULT{"", cmp_describe_json_parse_error(what, position)};
        throw FIO_JSON_FAULT{m_events.place(), "not valid JSON (" + what + ")"};
    }

private:
    CMP_JSON_EVENTS& m_events;
};

// The fast reader's handler over ours. Integers come by width; a non-negative one is unsigned.
class FAST_HANDLER {
public:
    explicit FAST_HANDLER(CMP_JSON_EVENTS& events) : m_events(events) {}

    bool Null() {
        m_events.on_null();
        return true;
    }
    bool Bool(bool value) {
        m_events.on_bool(value);
        return true;
    }
    bool Int(int value) {
        m_events.on_signed(value);
        return true;
    }
    bool Uint(unsigned value) {
        m_events.on_unsigned(value);
        return true;
    }
    bool Int64(int64_t value) {
        m_events.on_signed(value);
        return true;
    }
    bool Uint64(uint64_t value) {
        m_events.on_unsigned(value);
        return true;
    }
    bool Double(double value) {
        m_events.on_float(value);
        return true;
    }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; } // not asked for
    bool String(const char* text, rapidjson::SizeType length, bool) {
        m_events.on_string(std::string_view(text, length));
        return true;
    }
    bool StartObject() {
        m_events.on_start_object();
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        m_events.on_key(std::string_view(text, length));
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        m_events.on_end_object();
        return true;
    }
    bool StartArray() {
        m_events.on_start_array();
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        m_events.on_end_array();
        return true;
    }

private:
    CMP_JSON_EVENTS& m_events;
};

} // namespace

bool cmp_parse_json_worded(std::string_view text, CMP_JSON_EVENTS& events) {
    WORDED_SAX sax(events);
    JSON::sax_parse(text.data(), text.data() + text.size(), &sax);
    return true;
}

bool cmp_parse_json_fast(std::string_view text, CMP_JSON_EVENTS& events) {
    // Iterative, so that nesting costs no stack; strict UTF-8 as the wording parser.
    constexpr unsigned FLAGS = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    FAST_HANDLER handler(events);
    return !reader.Parse<FLAGS>(stream, handler).IsError();
}
