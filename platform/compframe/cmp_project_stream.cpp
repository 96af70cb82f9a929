#include "compframe/cmp_project_stream.h"
#include "compframe/cmp_batch_queue.h"

#include "filecore/fio_json.h"

#include <nlohmann/json.hpp>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <functional>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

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

namespace {

// The pipelined parse: a thread of its own parses the text into batches of recorded events, which the
// caller's thread hands to the receiver as they come, so that parsing and building overlap.
enum class EVENT_KIND : std::uint8_t {
    NUL,
    BOOL,
    SIGNED,
    UNSIGNED,
    FLOAT,
    STRING,
    KEY,
    START_OBJECT,
    END_OBJECT,
    START_ARRAY,
    END_ARRAY
};

struct RECORDED_EVENT {
    EVENT_KIND kind;
    std::uint32_t length; // of a string or key, whose characters are in the batch's text at `offset`
    union {
        bool flag;
        long long signed_value;
        unsigned long long unsigned_value;
        double float_value;
        std::size_t offset;
    };
};

struct EVENT_BATCH {
    std::vector<RECORDED_EVENT> events;
    std::vector<char> text;
    bool last = false;      // the parse ended with this batch
    bool parsed_ok = false; // of the last batch: the text was JSON

    void clear() {
        events.clear();
        text.clear();
    }
};

using BATCH_QUEUE = CMP_BATCH_QUEUE<EVENT_BATCH>;

// Records the reader's events into batches of about `batch_events` events.
class RECORDING_HANDLER {
public:
    RECORDING_HANDLER(BATCH_QUEUE& queue, std::size_t batch_events)
        : m_queue(queue), m_batch_events(batch_events) {}

    bool Null() { return add(EVENT_KIND::NUL); }
    bool Bool(bool value) {
        RECORDED_EVENT& event = push(EVENT_KIND::BOOL);
        event.flag = value;
        return flush_if_full();
    }
    bool Int(int value) { return Int64(value); }
    bool Uint(unsigned value) { return Uint64(value); }
    bool Int64(int64_t value) {
        RECORDED_EVENT& event = push(EVENT_KIND::SIGNED);
        event.signed_value = value;
        return flush_if_full();
    }
    bool Uint64(uint64_t value) {
        RECORDED_EVENT& event = push(EVENT_KIND::UNSIGNED);
        event.unsigned_value = value;
        return flush_if_full();
    }
    bool Double(double value) {
        RECORDED_EVENT& event = push(EVENT_KIND::FLOAT);
        event.float_value = value;
        return flush_if_full();
    }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; } // not asked for
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return add_text(EVENT_KIND::STRING, text, length);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        return add_text(EVENT_KIND::KEY, text, length);
    }
    bool StartObject() { return add(EVENT_KIND::START_OBJECT); }
    bool EndObject(rapidjson::SizeType) { return add(EVENT_KIND::END_OBJECT); }
    bool StartArray() { return add(EVENT_KIND::START_ARRAY); }
    bool EndArray(rapidjson::SizeType) { return add(EVENT_KIND::END_ARRAY); }

    // Hands the last batch over with the parse's outcome.
    void finish(bool parsed_ok) {
        if (!m_batch && !(m_batch = m_queue.take_empty()))
            return;
        m_batch->last = true;
        m_batch->parsed_ok = parsed_ok;
        m_queue.put_full(std::move(m_batch));
    }

private:
    RECORDED_EVENT& push(EVENT_KIND kind) {
        if (!m_batch) {
            m_batch = m_queue.take_empty();
            if (!m_batch) // the receiver stopped: record into a scratch batch, the parse ends at the flush
                m_batch = std::make_unique<EVENT_BATCH>();
            m_batch->events.reserve(m_batch_events + 1);
        }
        m_batch->events.emplace_back();
        RECORDED_EVENT& event = m_batch->events.back();
        event.kind = kind;
        event.length = 0;
        return event;
    }
    bool add(EVENT_KIND kind) {
        push(kind);
        return flush_if_full();
    }
    bool add_text(EVENT_KIND kind, const char* text, rapidjson::SizeType length) {
        RECORDED_EVENT& event = push(kind);
        event.length = length;
        event.offset = m_batch->text.size();
        m_batch->text.insert(m_batch->text.end(), text, text + length);
        return flush_if_full();
    }
    // False (which ends the parse) once the receiver stopped.
    bool flush_if_full() {
        if (m_batch->events.size() < m_batch_events)
            return true;
        return m_queue.put_full(std::move(m_batch)) && !m_queue.stopped();
    }

    BATCH_QUEUE& m_queue;
    const std::size_t m_batch_events;
    std::unique_ptr<EVENT_BATCH> m_batch;
};

// The parsing thread's input: the text, as rapidjson's memory stream reads it, telling every MiB how far
// the parse has come.
class PASSING_STREAM {
public:
    typedef char Ch;
    PASSING_STREAM(std::string_view text, const std::function<void(std::size_t)>& passed)
        : m_begin(text.data()), m_at(text.data()), m_end(text.data() + text.size()), m_passed(passed) {
        m_mark = m_passed ? m_begin + std::min(text.size(), STEP) : m_end;
    }
    Ch Peek() const { return m_at == m_end ? '\0' : *m_at; }
    Ch Take() {
        if (m_at == m_end)
            return '\0';
        if (m_at == m_mark)
            tell();
        return *m_at++;
    }
    std::size_t Tell() const { return static_cast<std::size_t>(m_at - m_begin); }
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

private:
    static constexpr std::size_t STEP = std::size_t(1) << 20;
    // What the parse holds of the text lies just behind it: a step behind is passed.
    void tell() {
        m_passed(Tell() - STEP);
        m_mark = static_cast<std::size_t>(m_end - m_at) > STEP ? m_at + STEP : m_end;
    }

    const char* m_begin;
    const char* m_at;
    const char* m_end;
    const char* m_mark;
    const std::function<void(std::size_t)>& m_passed;
};

void replay(const EVENT_BATCH& batch, CMP_JSON_EVENTS& events) {
    for (const RECORDED_EVENT& event : batch.events) {
        switch (event.kind) {
        case EVENT_KIND::NUL:
            events.on_null();
            break;
        case EVENT_KIND::BOOL:
            events.on_bool(event.flag);
            break;
        case EVENT_KIND::SIGNED:
            events.on_signed(event.signed_value);
            break;
        case EVENT_KIND::UNSIGNED:
            events.on_unsigned(event.unsigned_value);
            break;
        case EVENT_KIND::FLOAT:
            events.on_float(event.float_value);
            break;
        case EVENT_KIND::STRING:
            events.on_string(std::string_view(batch.text.data() + event.offset, event.length));
            break;
        case EVENT_KIND::KEY:
            events.on_key(std::string_view(batch.text.data() + event.offset, event.length));
            break;
        case EVENT_KIND::START_OBJECT:
            events.on_start_object();
            break;
        case EVENT_KIND::END_OBJECT:
            events.on_end_object();
            break;
        case EVENT_KIND::START_ARRAY:
            events.on_start_array();
            break;
        case EVENT_KIND::END_ARRAY:
            events.on_end_array();
            break;
        }
    }
}

// Iterative, so that nesting costs no stack; strict UTF-8 as the wording parser; floating numbers to the
// nearest double where asked.
template <typename STREAM, typename HANDLER>
bool parse_fast(STREAM& stream, HANDLER& handler, bool full_precision) {
    constexpr unsigned FLAGS = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    rapidjson::Reader reader;
    if (full_precision)
        return !reader.Parse<FLAGS | rapidjson::kParseFullPrecisionFlag>(stream, handler).IsError();
    return !reader.Parse<FLAGS>(stream, handler).IsError();
}

} // namespace

bool cmp_parse_json_pipelined(std::string_view text, CMP_JSON_EVENTS& events, std::size_t batch_events,
                              const std::function<void(std::size_t)>& passed, bool full_precision) {
    if (text.size() < CMP_PIPELINE_MIN_BYTES && batch_events == 0 && !full_precision)
        return cmp_parse_json_fast(text, events);
    if (batch_events == 0)
        batch_events = 16384;
    BATCH_QUEUE queue;
    std::thread parser;
    try {
        parser = std::thread([&queue, &passed, text, batch_events, full_precision] {
            try {
                PASSING_STREAM stream(text, passed);
                RECORDING_HANDLER handler(queue, batch_events);
                const bool ok = parse_fast(stream, handler, full_precision);
                handler.finish(ok && !queue.stopped());
            } catch (...) {
                queue.fail(std::current_exception());
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: parse here.
        rapidjson::MemoryStream stream(text.data(), text.size());
        FAST_HANDLER handler(events);
        return parse_fast(stream, handler, full_precision);
    }
    // The parsing thread is stopped and joined however the receiver leaves.
    CMP_PRODUCER_JOIN<EVENT_BATCH> join(queue, parser);
    while (true) {
        std::unique_ptr<EVENT_BATCH> batch = queue.take_full();
        replay(*batch, events);
        if (batch->last)
            return batch->parsed_ok;
        queue.give_back(std::move(batch));
    }
}
