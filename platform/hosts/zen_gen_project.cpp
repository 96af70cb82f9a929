// Writes a synthetic project of N atoms into a folder; the same project for the same seed.
//
// With -lab-share P (1 to 100) the project names a part instead of "AUTO": the smallest Sundra V part with
// I/O for the design's pins on which the design's logic, placed LAB after LAB, fills at most P percent of
// the part's LABs.
//
// With -dsp G (1 to 8) the project is one for the Korrin family holding G DSP groups (two multipliers
// into one adder each), as cmp_write_synthetic_project describes, and names the smallest Korrin part whose
// LABs hold its logic, whose DSP blocks hold its groups (two to a block) and which has I/O for its pins:
// KR20F256C6 up to about 4,000 atoms, KR40F256C6 beyond.
//
// With -pll G (1 to 2) the project is one for the Sundra V part SU80F1152C6 holding G clock-network groups
// (clock buffers, a clock select and a fractional PLL each), as cmp_write_synthetic_project describes.
//
// With -xcvr C (1 to 4) the project is one for the Velmor IV GX part VF60GXF256C6 holding C transceiver
// channels (a receiver PMA into a receiver PCS, a transmitter PCS into a transmitter PMA) and a CMU per
// quad they fill.
//
// With -bank C (1 to 6) the project is one for the Velmor V part VL50GXF256C6 holding C channels of its
// 28 nm transceiver bank (a TX CGB whose XN line reaches a CMU PLL, whose H line clocks a PCS).
//
// With -lut-port1 the logic cells take their second data input on port 1 instead of DATAB (port 4), as
// the generator wrote them before; it goes with any of the others.
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "compframe/cmp_synthetic_project.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device_data.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "filecore/fio_json.h"
#include "filecore/fio_output_file.h"
#include "hosts/zen_cli.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const ZEN_CLI_PROGRAM s_program{
    "zen_gen_project",
    "zen_gen_project <folder> <atoms, 2..10000000> [seed] [-lab-share <percent, 1..100> | "
    "-dsp <groups, 1..8> | -pll <groups, 1..2> | -xcvr <channels, 1..4> | -bank <channels, 1..6>] "
    "[-lut-port1]",
    "Writes a synthetic project of <atoms> atoms into <folder>; the same project for the same seed\n"
    "(default 1). The project's device is \"AUTO\" unless -lab-share, -dsp, -pll, -xcvr or -bank names a\n"
    "part.",
    {{"-lab-share", "<percent>",
      "name the smallest Sundra V part with I/O for the design's pins whose LABs\n"
      "hold its logic within that percent of them"},
     {"-dsp", "<groups>",
      "a Korrin design holding that many DSP groups (two multipliers into one\n"
      "adder each), for the smallest Korrin part that holds its logic, groups and pins\n"
      "(KR20F256C6 up to about 4000 atoms, KR40F256C6 beyond)"},
     {"-pll", "<groups>",
      "a design for the Sundra V part SU80F1152C6 holding that many clock-network\n"
      "groups (clock buffers, a clock select and a fractional PLL each)"},
     {"-xcvr", "<channels>",
      "a design for the Velmor IV GX part VF60GXF256C6 holding that many\n"
      "transceiver channels (a receiver PMA into a receiver PCS, a transmitter PCS\n"
      "into a transmitter PMA) and a CMU per quad they fill"},
     {"-bank", "<channels>",
      "a design for the Velmor V part VL50GXF256C6 holding that many channels of\n"
      "its 28 nm transceiver bank (a TX CGB whose XN line reaches a CMU PLL, whose\n"
      "H line clocks a PCS)"},
     {"-lut-port1", "",
      "the logic cells take their second data input on port 1 instead of DATAB\n"
      "(port 4), as the generator wrote them before"}},
    "  0  written: one line says how many atoms went where\n"
    "  1  the project cannot be written, or no part holds the design (at that share)\n"
    "  2  wrong command line: the usage on standard error"};

bool parse_number(const char* text, unsigned long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtoul(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && text[0] != '-';
}

// The atoms of one type the generator wrote ("type": N).
unsigned long count_atoms_of_type(const std::string& text, int type) {
    unsigned long count = 0;
    const std::string needle = "\"type\": " + std::to_string(type) + ",";
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}

// The logic atoms the generator wrote (logic cells and registers, types 2 and 3).
unsigned long count_logic_atoms(const std::string& text) {
    return count_atoms_of_type(text, 2) + count_atoms_of_type(text, 3);
}

// The pins the generator wrote.
unsigned long count_pins(const std::string& text) {
    unsigned long count = 0;
    const std::string needle = "\"pin\": \"";
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}

// The smallest installed part of the family with a logic array and I/O for the pins that `holds` takes
// (given the part's device data and the LABs the logic needs); empty when none.
template <class HOLDS>
std::string smallest_part(const char* family, bool selectable_only, unsigned long logic, unsigned long pins,
                          HOLDS holds) {
    std::vector<DEV_PART_ENUM> parts;
    DEV_PART_MANAGER manager;
    manager.filter_part_list(parts, family, "Any", "Any", "Any", true, selectable_only);
    for (DEV_PART_ENUM part : parts) {
        const auto data = DEV_DATABASE::get().find_device(manager.get_device_of(part));
        if (data == nullptr || !data->m_lab_grid.present || manager.get_io_count_of(part) < 0 ||
            static_cast<unsigned long>(manager.get_io_count_of(part)) < pins)
            continue;
        const unsigned long long cells = static_cast<unsigned long long>(data->m_lab_grid.cells);
        if (holds(data, (logic + cells - 1) / cells))
            return dstr_get_user_string(part);
    }
    return std::string();
}

// The smallest Sundra V part with I/O for the pins whose LABs hold the logic within share percent of them;
// empty when none.
std::string part_for_share(unsigned long logic, unsigned long pins, unsigned long share) {
    return smallest_part("Sundra V", false, logic, pins, [share](const auto& data, unsigned long long labs) {
        return labs * 100 <= static_cast<unsigned long long>(data->m_lab_grid.lab_count()) * share;
    });
}

// The DSP groups a Korrin DSP block holds: two of one adder each (mac_out slots 0 and 4).
constexpr unsigned long DSP_GROUPS_PER_BLOCK = 2;
constexpr int ELEMENT_DSP_BLOCK = 262;
constexpr int TYPE_MAC_OUT = 13;

// The smallest installed Korrin part whose LABs hold the logic, whose DSP blocks hold the groups and which
// has I/O for the pins; empty when none.
std::string part_for_dsp(unsigned long logic, unsigned long pins, unsigned long groups) {
    return smallest_part("Korrin", true, logic, pins, [groups](const auto& data, unsigned long long labs) {
        const unsigned long long blocks = DEV_DIE_INFO(data).get_number_of_elements(ELEMENT_DSP_BLOCK);
        return labs <= static_cast<unsigned long long>(data->m_lab_grid.lab_count()) &&
               groups <= blocks * DSP_GROUPS_PER_BLOCK;
    });
}

// Names the part in the written project, in place of its "AUTO": the one `choose` gives for its logic
// atoms and pins, or none with the fault in *error.
template <class CHOOSE>
bool name_part(const std::string& folder, CHOOSE choose, std::string* part, std::string* error) {
    const std::string path = folder + "/project.json";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    const std::string automatic = "\"device\": \"AUTO\"";
    const std::size_t at = text.find(automatic);
    if (!in || at == std::string::npos) {
        *error = path + ": cannot read the project's device";
        return false;
    }
    if (!choose(text, part, error))
        return false;
    text.replace(at, automatic.size(), "\"device\": \"" + *part + "\"");
    std::string reason;
    if (!fio_write_output_file(path, text, &reason)) {
        *error = path + ": cannot write the project (" + reason + ")";
        return false;
    }
    return true;
}

// What a run finds in its folder before it writes, so that a refusal after the write (no part holds the
// design) leaves the folder as it was: the files it wrote are put back or removed, and a folder it
// created is removed.
class WRITTEN_FILES {
public:
    explicit WRITTEN_FILES(const std::string& folder) : m_folder(folder) {
        m_folder_existed = std::filesystem::exists(folder);
        for (const char* name : {CMP_PROJECT_FILE_NAME, CMP_SETTINGS_FILE_NAME}) {
            const std::string path = folder + "/" + name;
            std::ifstream in(path, std::ios::binary);
            std::ostringstream bytes;
            if (in)
                bytes << in.rdbuf();
            m_files.push_back({path, static_cast<bool>(in), bytes.str()});
        }
    }

    void take_back() const {
        std::error_code ec;
        for (const FILE& file : m_files) {
            if (!file.existed) {
                std::filesystem::remove(file.path, ec);
                continue;
            }
            std::string reason;
            fio_write_output_file(file.path, file.bytes, &reason);
        }
        if (!m_folder_existed)
            std::filesystem::remove(m_folder, ec); // only when empty
    }

private:
    struct FILE {
        std::string path;
        bool existed;
        std::string bytes;
    };
    std::string m_folder;
    bool m_folder_existed = false;
    std::vector<FILE> m_files;
};

} // namespace

int main(int argc, char** argv) {
    if (int code = 0; zen_cli_standard_options(s_program, argc, argv, &code))
        return code;
    unsigned long atoms = 0;
    unsigned long seed = 1;
    unsigned long share = 0;
    unsigned long dsp_groups = 0;
    unsigned long pll_groups = 0;
    unsigned long xcvr_channels = 0;
    unsigned long bank_channels = 0;
    bool bad_option = false;
    std::vector<const char*> args(argv + 1, argv + argc);
    // An option and its value, taken out of the arguments; a value outside first..last, or none, is refused.
    auto option = [&](const char* name, unsigned long first, unsigned long last, unsigned long* value) {
        for (std::size_t i = 0; i < args.size(); ++i)
            if (std::strcmp(args[i], name) == 0) {
                if (i + 1 == args.size() || !parse_number(args[i + 1], *value) || *value < first ||
                    *value > last) {
                    bad_option = true;
                    return;
                }
                args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
                return;
            }
    };
    bool lut_port1 = false;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (std::strcmp(args[i], "-lut-port1") == 0) {
            lut_port1 = true;
            args.erase(args.begin() + static_cast<long>(i));
            break;
        }
    option("-lab-share", 1, 100, &share);
    if (bad_option)
        return zen_cli_usage_error(s_program, "-lab-share needs a percent, 1..100");
    option("-dsp", 1, CMP_SYNTHETIC_MAX_DSP_GROUPS, &dsp_groups);
    if (bad_option)
        return zen_cli_usage_error(s_program, "-dsp needs a number of DSP groups, 1.." +
                                                  std::to_string(CMP_SYNTHETIC_MAX_DSP_GROUPS));
    option("-pll", 1, CMP_SYNTHETIC_MAX_PLL_GROUPS, &pll_groups);
    if (bad_option)
        return zen_cli_usage_error(s_program, "-pll needs a number of clock-network groups, 1.." +
                                                  std::to_string(CMP_SYNTHETIC_MAX_PLL_GROUPS));
    option("-xcvr", 1, CMP_SYNTHETIC_MAX_XCVR_CHANNELS, &xcvr_channels);
    if (bad_option)
        return zen_cli_usage_error(s_program, "-xcvr needs a number of transceiver channels, 1.." +
                                                  std::to_string(CMP_SYNTHETIC_MAX_XCVR_CHANNELS));
    option("-bank", 1, CMP_SYNTHETIC_MAX_BANK_CHANNELS, &bank_channels);
    if (bad_option)
        return zen_cli_usage_error(s_program, "-bank needs a number of transceiver bank channels, 1.." +
                                                  std::to_string(CMP_SYNTHETIC_MAX_BANK_CHANNELS));
    if ((share != 0) + (dsp_groups != 0) + (pll_groups != 0) > 1)
        return zen_cli_usage_error(s_program, "-lab-share, -dsp and -pll name different parts; give one");
    if (xcvr_channels != 0 && (share != 0 || dsp_groups != 0 || pll_groups != 0))
        return zen_cli_usage_error(s_program, "-xcvr names its own part; give it without the others");
    if (bank_channels != 0 && (share != 0 || dsp_groups != 0 || pll_groups != 0 || xcvr_channels != 0))
        return zen_cli_usage_error(s_program, "-bank names its own part; give it without the others");
    if (args.size() < 2)
        return zen_cli_usage_error(s_program, "needs a folder and an atom count");
    if (args.size() > 3)
        return zen_cli_usage_error(s_program, "too many arguments");
    if (!parse_number(args[1], atoms) || atoms < 2 || atoms > 10000000)
        return zen_cli_usage_error(s_program,
                                   std::string("the atom count must be 2..10000000, not ") + args[1]);
    if (args.size() == 3 && !parse_number(args[2], seed))
        return zen_cli_usage_error(s_program, std::string("the seed must be a number, not ") + args[2]);
    // A fitted project is not written over: its db/ would stay beside a project it was not fitted from.
    if (struct stat record; ::lstat((cmp_fitted_project_folder(args[0]) + "/" + CMP_PROJECT_FILE_NAME).c_str(), &record) == 0) {
        std::fprintf(stderr, "Error: %s holds a fitted project (db/project.json); nothing written: give another "
                             "folder, or remove its db/ first\n",
                     fio_one_line(args[0]).c_str());
        return 1;
    }
    std::string error;
    const WRITTEN_FILES before(args[0]);
    if (!cmp_write_synthetic_project(args[0], atoms, seed, &error, static_cast<unsigned>(dsp_groups),
                                     static_cast<unsigned>(pll_groups), static_cast<unsigned>(xcvr_channels),
                                     static_cast<unsigned>(bank_channels), lut_port1)) {
        before.take_back();
        std::fprintf(stderr, "Error: %s\n", error.c_str());
        return 1;
    }
    // The project's logic atoms, pins and DSP groups give its part.
    auto by_share = [share](const std::string& text, std::string* part, std::string* error) {
        const unsigned long logic = count_logic_atoms(text);
        const unsigned long pins = count_pins(text);
        *part = part_for_share(logic, pins, share);
        if (part->empty())
            *error = "no Sundra V part holds " + std::to_string(logic) + " logic atoms in " +
                     std::to_string(share) + "% of its LABs and has I/O for " + std::to_string(pins) + " pins";
        return !part->empty();
    };
    auto for_dsp = [](const std::string& text, std::string* part, std::string* error) {
        const unsigned long logic = count_logic_atoms(text);
        const unsigned long pins = count_pins(text);
        const unsigned long groups = count_atoms_of_type(text, TYPE_MAC_OUT);
        *part = part_for_dsp(logic, pins, groups);
        if (part->empty())
            *error = "no Korrin part holds " + std::to_string(logic) + " logic atoms in its LABs and " +
                     std::to_string(groups) + " DSP groups in its DSP blocks and has I/O for " +
                     std::to_string(pins) + " pins";
        return !part->empty();
    };
    std::string part;
    if ((share != 0 && !name_part(args[0], by_share, &part, &error)) ||
        (dsp_groups != 0 && !name_part(args[0], for_dsp, &part, &error))) {
        before.take_back();
        std::fprintf(stderr, "Error: %s\n", error.c_str());
        return 1;
    }
    std::printf("Wrote %lu atoms into %s (seed %lu)%s\n", atoms, args[0], seed,
                part.empty() ? "" : (" for part " + part).c_str());
    return 0;
}
