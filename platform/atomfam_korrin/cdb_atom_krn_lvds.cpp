#include "atomfam_korrin/cdb_atom_krn_lvds.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "standin/standin_reset.h"

#include <map>
#include <memory>

namespace {

template <typename VIEW> std::map<const CDB_ATOM_NODE*, std::unique_ptr<VIEW>>& views() {
    static std::map<const CDB_ATOM_NODE*, std::unique_ptr<VIEW>> s_views;
    return s_views;
}

void reset_views() {
    views<CDB_ATOM_KRN_LVDS_RX>().clear();
    views<CDB_ATOM_KRN_LVDS_TX>().clear();
}

const bool s_reset_registered = standin_register_reset("atomfam_korrin.lvds", reset_views);

template <typename VIEW> const VIEW* view_of(const CDB_ATOM_NODE* atom, int type) {
    if (atom == nullptr || atom->get_atom_type() != type)
        return nullptr;
    std::unique_ptr<VIEW>& view = views<VIEW>()[atom];
    if (!view)
        view = std::make_unique<VIEW>(atom);
    return view.get();
}

unsigned read_uint(const CDB_ATOM_NODE* atom, int id) {
    ulong32 value = 0;
    if (const CGA_INTERFACE* cga = cga_current_interface())
        cga->get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(id), &value);
    return value;
}

bool read_bool(const CDB_ATOM_NODE* atom, int id) {
    bool value = false;
    if (const CGA_INTERFACE* cga = cga_current_interface())
        cga->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(id), &value);
    return value;
}

} // namespace

const CDB_ATOM_KRN_LVDS_RX* CDB_ATOM_KRN_LVDS_RX::cast(const CDB_ATOM_NODE* atom) {
    return view_of<CDB_ATOM_KRN_LVDS_RX>(atom, 17);
}
unsigned CDB_ATOM_KRN_LVDS_RX::get_data_width() const {
    return read_uint(m_atom, CDB_KRN_LVDS_UINT_DATA_WIDTH);
}
bool CDB_ATOM_KRN_LVDS_RX::is_dpa_enabled() const {
    return read_bool(m_atom, CDB_KRN_LVDS_BOOL_USE_DPA);
}
bool CDB_ATOM_KRN_LVDS_RX::is_fifo_enabled() const {
    return read_bool(m_atom, CDB_KRN_LVDS_BOOL_FIFO_ENABLED);
}

const CDB_ATOM_KRN_LVDS_TX* CDB_ATOM_KRN_LVDS_TX::cast(const CDB_ATOM_NODE* atom) {
    return view_of<CDB_ATOM_KRN_LVDS_TX>(atom, 18);
}
unsigned CDB_ATOM_KRN_LVDS_TX::get_data_width() const {
    return read_uint(m_atom, CDB_KRN_LVDS_UINT_DATA_WIDTH);
}
