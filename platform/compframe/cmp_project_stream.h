// Reading a project file as a stream of parser events, so that the loader builds the netlists while the
// file is parsed and no tree of the whole design (or of each atom) is ever made.
//
// A parser turns the text into CMP_JSON_EVENTS calls, in text order. Numbers come as the JSON library
// classes them: a non-negative integer as unsigned, a negative one (and -0) as signed, anything else that
// is a number as floating. The events' receiver checks what it reads and throws its own faults; a parser
// lets them pass. A parser that finds text that is not JSON returns false, and the loader reads the text
// again with the wording parser (cmp_parse_json_worded), whose texts name the line and column.
#pragma once

#include "platform_export.h"

#include <cstddef>
#include <memory>
#include <string>
#include <functional>
#include <string_view>

class CMP_PROJECT;

class PLATFORM_EXPORT CMP_JSON_EVENTS {
public:
    virtual ~CMP_JSON_EVENTS();

    virtual void on_null() = 0;
    virtual void on_bool(bool value) = 0;
    virtual void on_signed(long long value) = 0;
    virtual void on_unsigned(unsigned long long value) = 0;
    virtual void on_float(double value) = 0;
    virtual void on_string(std::string_view value) = 0;
    virtual void on_key(std::string_view key) = 0;
    virtual void on_start_object() = 0;
    virtual void on_end_object() = 0;
    virtual void on_start_array() = 0;
    virtual void on_end_array() = 0;
    // Where the receiver is ("atoms[3].id"), for a fault the parser finds there.
    virtual std::string place() const = 0;
};

// Parses text (which need not end with a NUL) into events; false when it is not JSON.
using CMP_JSON_PARSER = bool (*)(std::string_view text, CMP_JSON_EVENTS& events);

// The fastest reader measured (bench/project_load_bench.cpp).
PLATFORM_EXPORT bool cmp_parse_json_fast(std::string_view text, CMP_JSON_EVENTS& events);

// The fast reader on a thread of its own, its events handed to the receiver on the caller's thread in
// batches of batch_events (0: a size of its own choosing, and texts under CMP_PIPELINE_MIN_BYTES parsed on
// the caller's thread alone): the same events and the same answer as cmp_parse_json_fast. An exception of the
// receiver stops the parse and passes on. passed, when given, is told from time to time (on the parsing
// thread) how many of the text's bytes the parse has gone past: they are not read again. full_precision
// reads floating numbers to the nearest double (as a copy that writes them again needs), and always parses
// on a thread of its own.
constexpr std::size_t CMP_PIPELINE_MIN_BYTES = std::size_t(1) << 20;
PLATFORM_EXPORT bool cmp_parse_json_pipelined(std::string_view text, CMP_JSON_EVENTS& events,
                                              std::size_t batch_events = 0,
                                              const std::function<void(std::size_t)>& passed = {},
                                              bool full_precision = false);

// The wording parser: never returns false; text that is not JSON throws FIO_JSON_FAULT, with "" as the
// place and "line 3, column 7: not valid JSON (...)" as the text, or with the receiver's place and
// "number 1e400 is out of range" for a number beyond a double's range.
PLATFORM_EXPORT bool cmp_parse_json_worded(std::string_view text, CMP_JSON_EVENTS& events);

// "line 3, column 7: not valid JSON (...)" out of the JSON library's parse error text; "byte N: ..." when
// it names no line.
PLATFORM_EXPORT std::string cmp_describe_json_parse_error(const std::string& what, std::size_t byte);

// Opens the project in the folder as cmp_open_project does, parsing with the given parser (benchmarks
// compare parsers with it).
PLATFORM_EXPORT std::unique_ptr<CMP_PROJECT>
cmp_open_project_parsed_by(const std::string& folder, CMP_JSON_PARSER parser, std::string* error);

// How the loader spreads the reading of a project file over threads: the parse on one
// (cmp_parse_json_pipelined, in batches of event_batch events), the atoms and connections read from its
// events on a second, and the netlist built from them on the caller's, handed over in batches of
// record_batch records. 0 for either: a size of its own choosing; with both 0, a text under
// CMP_PIPELINE_MIN_BYTES is read on the caller's thread alone.
struct CMP_LOAD_STAGES {
    std::size_t event_batch = 0;
    std::size_t record_batch = 0;
};

// Opens the project in the folder as cmp_open_project does (which reads with the default stages).
PLATFORM_EXPORT std::unique_ptr<CMP_PROJECT>
cmp_open_project_staged(const std::string& folder, const CMP_LOAD_STAGES& stages, std::string* error);
