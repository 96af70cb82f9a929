// The memory-content registrar's records and the dissection of a RAM atom's slices.
#define ASMRAM_SOURCE "comp/asmram/asmram_mem_registrar_impl"
#include "asmram_util.h"

#include "asmram_mem_registrar_impl.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "compframe/cmp_facade.h"
#include "filecore/fio_path.h"
#include "netcore/cdb_ram_content.h"
#include "netutil/cut_ram_util.h"

using namespace asmram;

namespace {

// The one file whose bits are recorded.
const char* const RECORDED_FILE = "meabrom00.mif";

} // namespace

void ASMRAM_MEMORY_CONTENT_REP_IMPL::add(ulong32 address, ulong32 bit_number, ulong32 programming_file_bit) {
    std::unique_ptr<BITS>& bits = m_entries[KEY(address, bit_number)];
    if (!bits)
        bits = std::make_unique<BITS>();
    bits->insert(programming_file_bit);
}

const ASMRAM_MEMORY_CONTENT_REP_IMPL::BITS* ASMRAM_MEMORY_CONTENT_REP_IMPL::find(ulong32 address,
                                                                                 ulong32 bit_number) const {
    auto it = m_entries.find(KEY(address, bit_number));
    return it == m_entries.end() ? nullptr : it->second.get();
}

bool asmram_ram_has_content_file(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return false;
    for (unsigned place = 0; place < atom->get_number_of_oterms(); ++place) {
        const CDB_ATOM_OTERM* oterm = atom->get_output_term(place);
        if (oterm != nullptr && (oterm->get_port_type() == 41 || oterm->get_port_type() == 42) &&
            !CUT_RAM_UTIL::get_slice_info(atom, oterm).get_mif_filename().empty())
            return true;
    }
    return false;
}

ASMRAM_MEMORY_CONTENT_REGISTRAR_IMPL::ASMRAM_MEMORY_CONTENT_REGISTRAR_IMPL(CMP_FACADE* facade)
    : m_facade(facade) {
    m_content_reps[RECORDED_FILE] = std::make_unique<ASMRAM_MEMORY_CONTENT_REP_IMPL>();
}

ASMRAM_MEMORY_CONTENT_REP_IMPL*
ASMRAM_MEMORY_CONTENT_REGISTRAR_IMPL::get_memory_content_rep(const std::string& file_name) {
    auto it = m_content_reps.find(file_name);
    return it == m_content_reps.end() ? nullptr : it->second.get();
}

void ASMRAM_MEMORY_CONTENT_REGISTRAR_IMPL::log_atom_content_sof_mapping(ulong32 atom_id,
                                                                        ulong32 content_index,
                                                                        int programming_file_bit) {
    if (!m_atom_content_sof_mapping || m_logged_atom_id != atom_id) {
        m_atom_content_sof_mapping = std::make_unique<std::map<ulong32, ulong32>>();
        m_logged_atom_id = atom_id;
    }
    (*m_atom_content_sof_mapping)[content_index] = static_cast<ulong32>(programming_file_bit);
}

void ASMRAM_MEMORY_CONTENT_REGISTRAR_IMPL::dissect_content_of_ram_atom(CDB_ATOM_NODE* atom) {
    ASMRAM_CHECK(atom != nullptr && m_atom_content_sof_mapping && atom->get_id() == m_logged_atom_id,
                 "atom->get_id() == m_logged_atom_id");
    const int view = CUT_RAM_UTIL::get_content_view(atom);
    const ulong32 first_address = CUT_RAM_UTIL::get_first_address(atom, view);
    const ulong32 last_address = CUT_RAM_UTIL::get_last_address(atom, view);
    ASMRAM_CHECK(first_address <= last_address, "first_address <= last_address");
    const ulong32 depth = last_address - first_address + 1;
    const int port = view == 1 ? 42 : 41;
    const ulong32 width = CUT_RAM_UTIL::get_data_width(atom, view);
    const ZTL_BOOL_VECTOR content = CUT_RAM_UTIL::get_content(atom);
    ASMRAM_CHECK(static_cast<unsigned long long>(depth) * width == content.size(),
                 "num_addresses * data_out_width == end_index");
    const FIO_PATH project_path(m_facade != nullptr ? m_facade->get_project_path() : std::string());
    ulong32 offset = 0;
    for (ulong32 b = 0; b < width; ++b, offset += depth) {
        const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(port), static_cast<unsigned short>(b));
        if (oterm == nullptr)
            continue;
        const CDB_RAM_SLICE_INFO slice = CUT_RAM_UTIL::get_slice_info(atom, oterm);
        // A slice without a file has nothing to read again.
        if (slice.get_mif_filename().empty())
            continue;
        ASMRAM_CHECK(slice.get_last_address() >= slice.get_first_address(),
                     "slice_last_address >= slice_first_address");
        const ulong32 size = slice.get_last_address() - slice.get_first_address() + 1;
        ASMRAM_CHECK((slice.get_mif_view() == 0 && port == 41) || (slice.get_mif_view() == 1 && port == 42),
                     "View does not match");
        ASMRAM_MEMORY_CONTENT_REP_IMPL* rep = get_memory_content_rep(slice.get_mif_filename());
        ZTL_BOOL_VECTOR file_bits;
        ASMRAM_CHECK(cdb_set_ram_content(file_bits, project_path, slice.get_mif_filename(),
                                         slice.get_first_address(), slice.get_last_address(),
                                         slice.get_bit_number(), slice.get_logical_depth(),
                                         slice.get_logical_width(), nullptr, nullptr,
                                         m_facade != nullptr ? m_facade->get_cap_instance() : nullptr, 1, 1,
                                         1, CUT_RAM_UTIL::ram_mode_is(atom, 0, 1), false, nullptr),
                     "file_found");
        if (rep == nullptr)
            continue;
        // A data output that drives nothing has no physical data line: the content write leaves its bits
        // out, so none of them has a programming-file bit. A bit that has some has one for every word.
        if (size > 0 && m_atom_content_sof_mapping->count(offset) == 0)
            continue;
        for (ulong32 k = 0; k < size; ++k) {
            const unsigned long long index = static_cast<unsigned long long>(offset) + k;
            ASMRAM_CHECK(index < content.size() &&
                             file_bits.test(k) == content.test(static_cast<unsigned>(index)),
                         "tmp_content_buffer[test_index] == ram_content[begin_index + test_index]");
            const auto found = m_atom_content_sof_mapping->find(static_cast<ulong32>(index));
            ASMRAM_CHECK(found != m_atom_content_sof_mapping->end(),
                         "atom_content_to_sof_iter != m_atom_content_sof_mapping->end()");
            rep->add(slice.get_first_address() + k, slice.get_bit_number(), found->second);
        }
    }
}
