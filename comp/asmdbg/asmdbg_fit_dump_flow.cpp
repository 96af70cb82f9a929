#include "msgcore/msg_user_error.h"
#include "asmdbg_fit_dump_flow.h"

#include "asmdbg_common.h"
#include "asmdbg_debug_env.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "buildinfo/ver_info.h"
#include "compframe/cmp_fit_stamp.h"
#include "devicebase/dev_pad_info.h"
#include "filecore/fio_output_file.h"
#include "gencore/gen_string.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_instance_name.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>

namespace {

// The atom bits of a pin's direction.
constexpr auto ATOM_BIT_INPUT = static_cast<CDB_ATOM_BITS_ENUM>(4);
constexpr auto ATOM_BIT_OUTPUT = static_cast<CDB_ATOM_BITS_ENUM>(5);
constexpr auto ATOM_BIT_BIDIR = static_cast<CDB_ATOM_BITS_ENUM>(6);

enum DIRECTION { INPUT, OUTPUT, BIDIR };

// The pin line texts after the pin name, by direction.
const char* const s_fit_direction[] = {"\"\t: INPUT_PIN \t= ", "\"\t: OUTPUT_PIN\t= ", "\"\t: BIDIR_PIN\t= "};
const char* const s_ffit_direction[] = {"\t// INPUT\n", "\t// OUTPUT\n", "\t// BIDIR\n"};

} // namespace

ASMDBG_FIT_DUMP_FLOW::ASMDBG_FIT_DUMP_FLOW() = default;

ASMDBG_FIT_DUMP_FLOW::ASMDBG_FIT_DUMP_FLOW(std::list<const char*>* args) : ASMDBG_DEBUG_FLOW(args) {}

ASMDBG_FIT_DUMP_FLOW::~ASMDBG_FIT_DUMP_FLOW() = default;

void ASMDBG_FIT_DUMP_FLOW::reset() {
    m_atom_netlist = nullptr;
    m_pad_info = nullptr;
    m_pkg_info = nullptr;
    m_write_fit = false;
    m_write_ffit = false;
    m_fit.reset();
    m_ffit.reset();
}

void ASMDBG_FIT_DUMP_FLOW::initialize() {
    reset();
    m_write_fit = get_options().has_option("fit");
    m_write_ffit = get_options().has_option("ffit");
    ASMDBG_DEBUG_ENV* env = ASMDBG_DEBUG_ENV::instance();
    m_pad_info = env->get_pad_info();
    m_pkg_info = env->get_pkg_info();
    m_output_path = env->get_output_path();
    m_atom_netlist = env->get_atom_netlist();
    m_part_name = env->get_part_name();
}

std::unique_ptr<FIO_OUTPUT_FILE> ASMDBG_FIT_DUMP_FLOW::open(const char* extension, const char* error) {
    FIO_PATH path = m_output_path;
    path.extension(extension, "");
    auto file = std::make_unique<FIO_OUTPUT_FILE>(path.fullpath());
    if (!file->is_open())
        ASMDBG_ERROR(error);
    return file;
}

void ASMDBG_FIT_DUMP_FLOW::commit(std::unique_ptr<FIO_OUTPUT_FILE>& file) {
    std::unique_ptr<FIO_OUTPUT_FILE> done = std::move(file);
    if (done && !done->commit()) {
        fio_post_cannot_write(done->path(), done->reason());
        throw MSG_USER_ERROR_EXCEPTION(done->path() + ": the file cannot be written (" + done->reason() + "); " +
                                       CMP_EARLIER_OUTPUTS_KEPT_TEXT);
    }
}

void ASMDBG_FIT_DUMP_FLOW::run() {
    if (!m_write_fit && !m_write_ffit)
        return;
    // Without the environment's netlist there is nothing to write: stop before any file is made.
    ASMDBG_CHECK(m_atom_netlist != NULL);
    // Both files are one unit of the project's output set, opened before either is made: a run that
    // stops or is killed leaves the earlier pair or the new one.
    const std::string project = std::filesystem::path(m_output_path.directory()).parent_path().string();
    CMP_OUTPUT_COMMIT unit;
    std::string error;
    if (!unit.begin(project, &error))
        throw MSG_USER_ERROR_EXCEPTION(error);
    const std::string version = ver_get_full_version(true);
    const std::string& chip = m_output_path.base();
    if (m_write_fit) {
        m_fit = open("fit", "Unable to open FIT file!");
        m_fit->stream() << "-- Zentor Prioris-compatible Fit File\n"
                        << "-- " << version << "\n"
                        << "\n"
                        << "CHIP \"" << chip << "\"\n"
                        << "BEGIN\n"
                        << "\n"
                        << "\tDEVICE = \"" << m_part_name << "\";\n"
                        << "\n";
    }
    if (m_write_ffit) {
        m_ffit = open("ffit", "Unable to open FFIT file!");
        m_ffit->stream() << "// Zentor FullChip-Level Ffit File\n"
                         << "// " << version << "\n"
                         << "// Generated on " << gen_get_current_date_and_time() << "\n"
                         << "\n"
                         << "// CHIP \"" << chip << "\"\n"
                         << "// DEVICE = \"" << m_part_name << "\";\n"
                         << "\n"
                         << "// BEGIN\n";
    }
    // A file not asked for gets nothing.
    std::ostream none(nullptr);
    dump_atoms(m_fit ? m_fit->stream() : none, m_ffit ? m_ffit->stream() : none);
    if (m_fit)
        m_fit->stream() << "\nEND;\n";
    if (m_ffit)
        m_ffit->stream() << "// END;";
    commit(m_fit);
    commit(m_ffit);
    if (!unit.commit(&error))
        throw MSG_USER_ERROR_EXCEPTION(error + "; " + CMP_EARLIER_OUTPUTS_KEPT_TEXT);
}

void ASMDBG_FIT_DUMP_FLOW::dump_atoms(std::ostream& fit, std::ostream& ffit) {
    ASMDBG_CHECK(m_atom_netlist != NULL);
    for (CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list())
        if (atom != nullptr && atom->is_pin())
            dump_pin(atom, fit, ffit);
}

void ASMDBG_FIT_DUMP_FLOW::dump_pin(CDB_ATOM_NODE* atom, std::ostream& fit, std::ostream& ffit) {
    const HDB_INSTANCE_NAME* hdb_inst_name = atom->get_instance_name();
    ASMDBG_CHECK(hdb_inst_name != NULL);
    std::string pin_name = hdb_inst_name->get_short_hpath();
    const std::size_t colon = pin_name.find(':');
    if (colon != std::string::npos)
        pin_name.erase(0, colon + 1);
    if (pin_name.find("KORVANE_DCLK") != std::string::npos)
        return;

    const ulong32 gid = atom->get_location_index();
    ASMDBG_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    const DEV_PAD* dev_pad = m_pad_info != nullptr ? m_pad_info->get_pad_by_global_id(gid) : nullptr;
    ASMDBG_CHECK(dev_pad != NULL);

    DIRECTION direction;
    if (atom->test_bit(ATOM_BIT_INPUT))
        direction = INPUT;
    else if (atom->test_bit(ATOM_BIT_OUTPUT))
        direction = OUTPUT;
    else if (atom->test_bit(ATOM_BIT_BIDIR))
        direction = BIDIR;
    else
        ASMDBG_ERROR("Illegal atom state");

    if (m_write_fit) {
        fit << "\t\"" << pin_name << s_fit_direction[direction];
        ASMDBG_CHECK(dev_pad->is_valid_int_enum(DEV_PAD_INT_PIN_ID));
        const auto dev_pin_id = static_cast<ulong32>(dev_pad->get_int_data(DEV_PAD_INT_PIN_ID));
        ASMDBG_CHECK(dev_pin_id != DEV_ILLEGAL_PIN_ID);
        ASMDBG_CHECK(m_pkg_info != NULL);
        ASMDBG_CHECK(m_pkg_info->is_valid_pin_string_enum(dev_pin_id, DEV_PIN_STRING_USER_PIN_NAME));
        fit << m_pkg_info->get_pin_string_data(dev_pin_id, DEV_PIN_STRING_USER_PIN_NAME) << "\t;\n";
        fit.flush();
    }
    if (m_write_ffit) {
        const std::string pad_text = gen_tolower(dev_pad->get_string_data(DEV_PAD_STRING_DIE_NAME));
        ffit << "\t`define " << pin_name << " " << pad_text << s_ffit_direction[direction];
        ffit.flush();
    }
}
