#include "compframe/cmp_synthetic_project.h"

#include "compframe/cmp_project.h"
#include "filecore/fio_output_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Atom types of the table (platform/data/atom_types.json) and ports the generator uses.
constexpr int TYPE_LCELL_COMB = 2;
constexpr int TYPE_LCELL_FF = 3;
constexpr int TYPE_PIN = 5;
constexpr int TYPE_PLL = 8;
constexpr int TYPE_RAM = 10;
constexpr int PORT_DATA_OUT = 3;
constexpr int PORT_COMB_OUT = 9;
constexpr int PORT_REG_OUT = 10;
constexpr int PORT_DATA_IN = 19;
// The data inputs of a logic cell, A to D (DB_DATAA, DB_DATAB, DB_DATAC, DB_DATAD).
constexpr int PORT_LUT_INPUTS[] = {0, 4, 2, 3};
constexpr int PORT_CLOCK = 22;
constexpr int PORT_RAM_OUT = 41;
// Input and output pins each, besides the clock pin.
constexpr unsigned long MAX_PINS_EACH = 240;

struct SOURCE {
    unsigned long id;
    int port;
};

struct CONNECTION {
    SOURCE from;
    unsigned long to;
    int port;
    int index;
};

// One formatted piece of the generated project.
void out_printf(FIO_OUTPUT_FILE& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    char small[512];
    const int length = std::vsnprintf(small, sizeof(small), format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof(small)) {
        out.write(small, static_cast<std::size_t>(length));
    } else {
        std::string large(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(&large[0], large.size(), format, again);
        out.write(large.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
}

class GENERATOR {
public:
    GENERATOR(FIO_OUTPUT_FILE& out, unsigned long atoms, unsigned long seed)
        : m_out(out), m_atoms(atoms), m_random(seed) {}

    void write() {
        out_printf(m_out, "{\n  \"format\": 1,\n  \"revision\": \"synthetic\",\n");
        out_printf(
            m_out,
            "  \"chip\": {\"name\": \"synthetic\", \"family\": \"Sundra V\", \"device\": \"AUTO\"},\n");
        // The head by names, the bulk by numbers (both forms are the format's).
        out_printf(
            m_out,
            "  \"options\": [{\"var\": \"FAMILY\", \"kind\": \"string\", \"value\": \"Sundra V\"}],\n");
        // The chip's default section and the default section, which every flow run reads.
        out_printf(m_out,
                   "  \"sections\": [\n"
                   "    {\"type\": \"CHIP_DEFAULT_SECTION\", \"name\": \"synthetic\", \"options\": [\n"
                   "      {\"var\": \"POWER_DELIVERY_SETTING\", \"kind\": \"enum\", \"value\": 79}]},\n"
                   "    {\"type\": \"DEFAULT_SECTION\", \"name\": \"synthetic\", \"options\": [\n"
                   "      {\"var\": \"ALLOW_SMALL_RAM_BLOCKS\", \"kind\": \"bool\", \"value\": true}]}\n"
                   "  ],\n");
        out_printf(m_out, "  \"atoms\": [\n");
        plan();
        for (unsigned long i = 0; i < m_atoms; ++i)
            write_atom(i);
        out_printf(m_out, "\n  ],\n  \"connections\": [\n");
        for (std::size_t i = 0; i < m_connections.size(); ++i) {
            const CONNECTION& c = m_connections[i];
            out_printf(m_out, "%s    {\"from\": [%lu, %d, 0], \"to\": [%lu, %d, %d]}", i == 0 ? "" : ",\n",
                       c.from.id, c.from.port, c.to, c.port, c.index);
        }
        out_printf(m_out, "\n  ]\n}\n");
    }

private:
    unsigned long pick(unsigned long n) { return static_cast<unsigned long>(m_random() % n); }

    // Kinds by position: atom 0 the clock pin, atom 1 the PLL, then about 4% input pins, 4% output pins
    // (at most MAX_PINS_EACH of each, so that the design fits a part; further picks become logic cells),
    // 1% RAMs, 45% logic cells and the rest registers.
    void plan() {
        unsigned long inputs = 0, outputs = 0;
        m_types.resize(m_atoms);
        for (unsigned long i = 0; i < m_atoms; ++i) {
            if (i == 0) {
                m_types[i] = TYPE_PIN;
                continue;
            }
            if (i == 1) {
                m_types[i] = TYPE_PLL;
                continue;
            }
            unsigned long r = pick(100);
            m_types[i] = r < 4    ? (inputs++ < MAX_PINS_EACH ? TYPE_PIN : TYPE_LCELL_COMB)
                         : r < 8  ? (outputs++ < MAX_PINS_EACH ? -TYPE_PIN : TYPE_LCELL_COMB)
                         : r < 9  ? TYPE_RAM
                         : r < 54 ? TYPE_LCELL_COMB
                                  : TYPE_LCELL_FF;
        }
    }

    SOURCE random_source() {
        if (m_sources.empty())
            return SOURCE{1, PORT_DATA_OUT};
        return m_sources[pick(m_sources.size())];
    }

    void connect(const SOURCE& from, unsigned long to, int port, int index) {
        m_connections.push_back(CONNECTION{from, to, port, index});
    }

    void write_atom(unsigned long i) {
        unsigned long id = i + 1;
        int type = m_types[i];
        std::string name = "n" + std::to_string(id);
        std::string hpath = "top|b" + std::to_string(i / 1000) + "|" + name;
        const char* sep = i == 0 ? "" : ",\n";
        const SOURCE clock{2, PORT_DATA_OUT};
        switch (type) {
        case TYPE_PIN:
            out_printf(m_out,
                       "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", "
                       "\"pin\": \"input\", \"settings\": {\"enum\": {\"15\": 7}}}",
                       sep, id, TYPE_PIN, name.c_str(), hpath.c_str());
            if (i != 0)
                m_sources.push_back(SOURCE{id, PORT_DATA_OUT});
            break;
        case -TYPE_PIN:
            out_printf(m_out,
                       "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", "
                       "\"pin\": \"output\", \"settings\": {\"enum\": {\"15\": 7}}}",
                       sep, id, TYPE_PIN, name.c_str(), hpath.c_str());
            connect(random_source(), id, PORT_DATA_IN, 0);
            break;
        case TYPE_PLL:
            out_printf(m_out,
                       "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", "
                       "\"settings\": {\"enum\": {\"35\": 2}}}",
                       sep, id, TYPE_PLL, name.c_str(), hpath.c_str());
            connect(SOURCE{1, PORT_DATA_OUT}, id, PORT_CLOCK, 0);
            break;
        case TYPE_RAM: {
            // A single-port RAM (flag 4) of the logical depth and width, port A's range giving its size.
            const int width = 1 << pick(6);
            const int depth = 64 << pick(5);
            out_printf(
                m_out,
                "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", "
                "\"settings\": {\"uint\": {\"126\": %d, \"127\": %d}}, "
                "\"ram\": {\"ports\": {\"a\": {\"flags\": [4], \"first\": 0, \"last\": %d, \"width\": %d}}}}",
                sep, id, TYPE_RAM, name.c_str(), hpath.c_str(), depth, width, depth - 1, width);
            connect(clock, id, PORT_CLOCK, 0);
            for (int k = 0; k < 2; ++k)
                connect(random_source(), id, PORT_DATA_IN, k);
            m_sources.push_back(SOURCE{id, PORT_RAM_OUT});
            break;
        }
        case TYPE_LCELL_COMB: {
            out_printf(m_out, "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\"}", sep,
                       id, TYPE_LCELL_COMB, name.c_str(), hpath.c_str());
            int inputs = 2 + static_cast<int>(pick(3));
            for (int k = 0; k < inputs; ++k)
                connect(random_source(), id, PORT_LUT_INPUTS[k], 0);
            m_sources.push_back(SOURCE{id, PORT_COMB_OUT});
            break;
        }
        default:
            out_printf(m_out, "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\"}", sep,
                       id, TYPE_LCELL_FF, name.c_str(), hpath.c_str());
            connect(clock, id, PORT_CLOCK, 0);
            connect(random_source(), id, PORT_DATA_IN, 0);
            m_sources.push_back(SOURCE{id, PORT_REG_OUT});
            break;
        }
    }

    FIO_OUTPUT_FILE& m_out;
    unsigned long m_atoms;
    std::mt19937 m_random;
    std::vector<int> m_types;
    std::vector<SOURCE> m_sources;
    std::vector<CONNECTION> m_connections;
};

} // namespace

bool cmp_write_synthetic_project(const std::string& folder, unsigned long atoms, unsigned long seed,
                                 std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error != nullptr)
            *error = text;
        return false;
    };
    if (atoms < 2)
        return fail("a synthetic project has at least 2 atoms");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return fail("cannot create " + folder + ": " + ec.message());
    std::string project = folder + "/" + CMP_PROJECT_FILE_NAME;
    FIO_OUTPUT_FILE out(project);
    GENERATOR(out, atoms, seed).write();
    if (!out.commit())
        return fail("cannot write " + project + ": " + out.reason());
    std::string settings = folder + "/" + CMP_SETTINGS_FILE_NAME;
    std::string reason;
    if (!fio_write_output_file(settings, "# Named switches of the synthetic project.\nuse_new_rpt=on\n",
                               &reason))
        return fail("cannot write " + settings + ": " + reason);
    return true;
}
