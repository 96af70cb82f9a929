// Programming-file images of the second-generation assembler (SOF files): a header (creator, part and
// title texts) and a set of sections, each one- or two-dimensional with a size in bits and its bytes.
// The file format is this library's own (docs/device-format.md, "SOF files"): a magic line, the
// header texts, then each section's id, kind, dimensions and bytes; every size is checked against the
// file's length before anything is copied, so a truncated or foreign file is refused with a message
// naming the file, never read part way. Files are written through the project's safe writer.
#pragma once

#include "platform_export.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class FIO_PATH;

class PLATFORM_EXPORT PGMIO_SECTION {
public:
    enum KIND { ONE_DIMENSIONAL = 1, TWO_DIMENSIONAL = 2 };

    PGMIO_SECTION(int id, KIND kind, std::uint32_t first, std::uint32_t second);
    int get_id() const { return m_id; }
    KIND get_kind() const { return m_kind; }
    // "SECTION_<id>".
    const std::string& get_name() const { return m_name; }
    // first (one-dimensional) or first * second (two-dimensional); 32-bit unsigned product.
    std::uint32_t get_size_in_bits() const { return m_bits; }
    std::uint32_t get_first_dimension() const { return m_first; }
    std::uint32_t get_second_dimension() const { return m_second; }
    // (bits + 7) / 8.
    std::uint32_t get_byte_length() const { return static_cast<std::uint32_t>(m_data.size()); }
    // Zero-filled at creation; null for a section of no bytes.
    std::uint8_t* get_data() { return m_data.empty() ? nullptr : m_data.data(); }
    const std::uint8_t* get_data() const { return m_data.empty() ? nullptr : m_data.data(); }

private:
    int m_id;
    KIND m_kind;
    std::uint32_t m_first, m_second, m_bits;
    std::string m_name;
    std::vector<std::uint8_t> m_data;
};

class PLATFORM_EXPORT PGMIO_SECTION_SET {
public:
    // A second section of one id replaces the first.
    PGMIO_SECTION* add_section(int id, std::uint32_t bits, int flags);
    PGMIO_SECTION* add_section(int id, std::uint32_t first, std::uint32_t second, int flags);
    // Null for an id the set lacks.
    PGMIO_SECTION* get_section(int id);
    const PGMIO_SECTION* get_section(int id) const;
    // Id to section, in ascending id order.
    const std::map<int, PGMIO_SECTION*>& get_section_map() const { return m_map; }
    // Seals the layout after the sections are added (flags 0); records the call.
    void finish(int flags);
    bool is_finished() const { return m_finished; }

private:
    std::map<int, std::unique_ptr<PGMIO_SECTION>> m_sections;
    std::map<int, PGMIO_SECTION*> m_map;
    bool m_finished = false;
};

class PLATFORM_EXPORT PGMIO_HEADER {
public:
    const std::string& get_creator() const { return m_creator; }
    const std::string& get_part() const { return m_part; }
    const std::string& get_title() const { return m_title; }
    void set_creator(const std::string& text) { m_creator = text; }
    void set_part(const std::string& text) { m_part = text; }
    void set_title(const std::string& text) { m_title = text; }

private:
    std::string m_creator, m_part, m_title;
};

class PLATFORM_EXPORT PGMIO_POF {
public:
    std::unique_ptr<PGMIO_SECTION_SET> create_section_set() const;
    std::unique_ptr<PGMIO_HEADER> create_header() const;
    // Reads the file into the header and a fresh layout of the set (its sections replaced by the
    // file's). False with *error set ("<file>: <fault>") when the file cannot be read or is not a
    // whole SOF file of this format; the header and set are then untouched.
    bool read(const FIO_PATH& path, PGMIO_HEADER& header, PGMIO_SECTION_SET& sections, std::string* error) const;
    // Writes through the safe writer; false with *error set to the system's reason when the file cannot
    // be written.
    bool write(const FIO_PATH& path, const PGMIO_HEADER& header, const PGMIO_SECTION_SET& sections,
               std::string* error) const;
};

class PLATFORM_EXPORT PGMIO_POF_FACTORY {
public:
    std::unique_ptr<PGMIO_POF> create_image() const;
};

PLATFORM_EXPORT const PGMIO_POF_FACTORY& pgmio_pof2_get_factory();
