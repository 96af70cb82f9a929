#include "atomsettings/cga_interface.h"

#include "atomnet/cdb_atom_node.h"
#include "containers/ztl_enum_base.h"
#include "standin/standin_reset.h"
#include "timevalue/big_time.h"
#include "ztl_bool_vector_sys.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>

namespace {

using VALUE = std::variant<bool, long32, ulong32, int, std::string, ZTL_BOOL_VECTOR, std::vector<int>,
                           std::vector<ulong32>, std::vector<CDB_ATOM_OTERM*>>;

// The alternatives of VALUE; the enum number is kept apart from the int setting although both are int.
constexpr std::size_t kBool = 0, kInt = 1, kUint = 2, kEnum = 3, kString = 4, kBitvec = 5, kEnumVec = 6,
                      kUintVec = 7, kOtermVec = 8;

std::unique_ptr<CGA_INTERFACE>& interface_slot() {
    static std::unique_ptr<CGA_INTERFACE> s_interface;
    return s_interface;
}

void reset_settings() {
    interface_slot().reset();
    CGA_SETTING_STORE::get().clear();
}

const bool s_reset_registered = standin_register_reset("atomsettings", reset_settings);

} // namespace

// The settings as chains of entries per atom id: an entry pool (freed entries reused), and the head of each
// atom's chain, in a vector for ids up to a bound that grows with the store (the usual, dense ids) and in
// a map for the others. A scalar setting is held in its entry (20 bytes), any other value in a slot of its
// own; an atom without settings costs a vector slot.
struct CGA_SETTING_STORE::DATA {
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    // A scalar in the entry, any other value in a slot of its own.
    union SCALAR {
        bool b;
        long32 i;
        ulong32 u;
        int e;
    };
    struct ENTRY {
        std::uint32_t next;
        int id;
        std::uint32_t heavy; // the value's slot in heavy_values; NONE for a scalar
        SCALAR scalar;
        unsigned char kind;
        unsigned char tag; // the VALUE alternative held
    };

    std::vector<ENTRY> entries;
    std::vector<std::uint32_t> free_entries;
    std::vector<VALUE> heavy_values;
    std::vector<std::uint32_t> free_heavy;
    std::vector<std::uint32_t> dense_heads;
    std::unordered_map<unsigned, std::uint32_t> sparse_heads;

    // The head of the atom's chain; null when the atom has none and create is false.
    std::uint32_t* head_of(unsigned atom_id, bool create) {
        if (atom_id < dense_heads.size() && (dense_heads[atom_id] != NONE || sparse_heads.empty()))
            return dense_heads[atom_id] != NONE || create ? &dense_heads[atom_id] : nullptr;
        auto it = sparse_heads.find(atom_id);
        if (it != sparse_heads.end())
            return &it->second;
        if (!create)
            return nullptr;
        if (atom_id < dense_heads.size())
            return &dense_heads[atom_id];
        if (atom_id / 16 <= entries.size() + 4096) {
            if (atom_id >= dense_heads.capacity())
                dense_heads.reserve(std::max<std::size_t>(2 * dense_heads.capacity(), atom_id + 1));
            dense_heads.resize(atom_id + 1, NONE);
            return &dense_heads[atom_id];
        }
        return &sparse_heads.emplace(atom_id, NONE).first->second;
    }

    ENTRY* find(unsigned atom_id, int kind, int id) {
        std::uint32_t* head = head_of(atom_id, false);
        for (std::uint32_t i = head == nullptr ? NONE : *head; i != NONE; i = entries[i].next)
            if (entries[i].kind == kind && entries[i].id == id)
                return &entries[i];
        return nullptr;
    }

    // The stored value of alternative I, or null.
    template <std::size_t I>
    std::variant_alternative_t<I, VALUE>* find_as(unsigned atom_id, int kind, int id) {
        ENTRY* entry = find(atom_id, kind, id);
        if (entry == nullptr || entry->tag != I)
            return nullptr;
        if constexpr (I == kBool)
            return &entry->scalar.b;
        else if constexpr (I == kInt)
            return &entry->scalar.i;
        else if constexpr (I == kUint)
            return &entry->scalar.u;
        else if constexpr (I == kEnum)
            return &entry->scalar.e;
        else
            return std::get_if<I>(&heavy_values[entry->heavy]);
    }

    void put(unsigned atom_id, CGA_DATA_KIND kind, int id, VALUE value) {
        ENTRY* entry = find(atom_id, kind, id);
        if (entry == nullptr) {
            std::uint32_t* head = head_of(atom_id, true);
            std::uint32_t slot;
            if (!free_entries.empty()) {
                slot = free_entries.back();
                free_entries.pop_back();
            } else {
                slot = static_cast<std::uint32_t>(entries.size());
                entries.emplace_back();
            }
            entry = &entries[slot];
            *entry = ENTRY{*head, id, NONE, SCALAR{}, static_cast<unsigned char>(kind), 0};
            *head = slot;
        }
        entry->tag = static_cast<unsigned char>(value.index());
        switch (value.index()) {
        case kBool:
            release_heavy(*entry);
            entry->scalar.b = std::get<kBool>(value);
            return;
        case kInt:
            release_heavy(*entry);
            entry->scalar.i = std::get<kInt>(value);
            return;
        case kUint:
            release_heavy(*entry);
            entry->scalar.u = std::get<kUint>(value);
            return;
        case kEnum:
            release_heavy(*entry);
            entry->scalar.e = std::get<kEnum>(value);
            return;
        default:
            break;
        }
        if (entry->heavy == NONE) {
            if (!free_heavy.empty()) {
                entry->heavy = free_heavy.back();
                free_heavy.pop_back();
            } else {
                entry->heavy = static_cast<std::uint32_t>(heavy_values.size());
                heavy_values.emplace_back();
            }
        }
        heavy_values[entry->heavy] = std::move(value);
    }

    void release_heavy(ENTRY& entry) {
        if (entry.heavy == NONE)
            return;
        heavy_values[entry.heavy] = VALUE();
        free_heavy.push_back(entry.heavy);
        entry.heavy = NONE;
    }

    bool erase(unsigned atom_id, int kind, int id) {
        std::uint32_t* link = head_of(atom_id, false);
        for (; link != nullptr && *link != NONE; link = &entries[*link].next) {
            ENTRY& entry = entries[*link];
            if (entry.kind == kind && entry.id == id) {
                std::uint32_t slot = *link;
                *link = entry.next;
                release(slot);
                return true;
            }
        }
        return false;
    }

    void erase_atom(unsigned atom_id) {
        std::uint32_t* head = head_of(atom_id, false);
        if (head == nullptr)
            return;
        for (std::uint32_t i = *head; i != NONE;) {
            std::uint32_t next = entries[i].next;
            release(i);
            i = next;
        }
        *head = NONE;
    }

    void release(std::uint32_t slot) {
        release_heavy(entries[slot]);
        free_entries.push_back(slot);
    }

    void clear() {
        std::vector<ENTRY>().swap(entries);
        std::vector<std::uint32_t>().swap(free_entries);
        std::vector<VALUE>().swap(heavy_values);
        std::vector<std::uint32_t>().swap(free_heavy);
        std::vector<std::uint32_t>().swap(dense_heads);
        sparse_heads.clear();
    }
};

// ---- CGA_SETTING_STORE ----

CGA_SETTING_STORE::CGA_SETTING_STORE() : m_data(new DATA) {}
CGA_SETTING_STORE::~CGA_SETTING_STORE() {
    delete m_data;
}

CGA_SETTING_STORE& CGA_SETTING_STORE::get() {
    static CGA_SETTING_STORE s_store;
    return s_store;
}

void CGA_SETTING_STORE::set_bitvec(unsigned atom_id, int id, const ZTL_BOOL_VECTOR& value) {
    m_data->put(atom_id, CGA_KIND_BITVEC, id, value);
}
void CGA_SETTING_STORE::set_bool(unsigned atom_id, int id, bool value) {
    m_data->put(atom_id, CGA_KIND_BOOL, id, VALUE(std::in_place_index<kBool>, value));
}
void CGA_SETTING_STORE::set_enum(unsigned atom_id, int id, int value) {
    m_data->put(atom_id, CGA_KIND_ENUM, id, VALUE(std::in_place_index<kEnum>, value));
}
void CGA_SETTING_STORE::set_enum_vector(unsigned atom_id, int id, const std::vector<int>& values) {
    m_data->put(atom_id, CGA_KIND_ENUM_VEC, id, values);
}
void CGA_SETTING_STORE::set_int(unsigned atom_id, int id, long32 value) {
    m_data->put(atom_id, CGA_KIND_INT, id, VALUE(std::in_place_index<kInt>, value));
}
void CGA_SETTING_STORE::set_string(unsigned atom_id, int id, const std::string& value) {
    m_data->put(atom_id, CGA_KIND_STRING, id, value);
}
void CGA_SETTING_STORE::set_uint(unsigned atom_id, int id, ulong32 value) {
    m_data->put(atom_id, CGA_KIND_UINT, id, VALUE(std::in_place_index<kUint>, value));
}
void CGA_SETTING_STORE::set_uint_vector(unsigned atom_id, int id, const std::vector<ulong32>& values) {
    m_data->put(atom_id, CGA_KIND_UINT_VEC, id, values);
}
void CGA_SETTING_STORE::set_oterm_vector(unsigned atom_id, int id,
                                         const std::vector<CDB_ATOM_OTERM*>& values) {
    m_data->put(atom_id, CGA_KIND_OTERM_VEC, id, values);
}

bool CGA_SETTING_STORE::has(unsigned atom_id, CGA_DATA_KIND kind, int id) const {
    return m_data->find(atom_id, kind, id) != nullptr;
}

bool CGA_SETTING_STORE::copy(unsigned from_atom_id, unsigned to_atom_id, CGA_DATA_KIND kind, int id) {
    const DATA::ENTRY* entry = m_data->find(from_atom_id, kind, id);
    if (entry == nullptr)
        return false;
    VALUE value;
    switch (entry->tag) {
    case kBool:
        value.emplace<kBool>(entry->scalar.b);
        break;
    case kInt:
        value.emplace<kInt>(entry->scalar.i);
        break;
    case kUint:
        value.emplace<kUint>(entry->scalar.u);
        break;
    case kEnum:
        value.emplace<kEnum>(entry->scalar.e);
        break;
    default:
        value = m_data->heavy_values[entry->heavy];
        break;
    }
    if (from_atom_id != to_atom_id)
        m_data->put(to_atom_id, kind, id, std::move(value));
    return true;
}

bool CGA_SETTING_STORE::erase(unsigned atom_id, CGA_DATA_KIND kind, int id) {
    return m_data->erase(atom_id, kind, id);
}

void CGA_SETTING_STORE::erase_atom(unsigned atom_id) {
    m_data->erase_atom(atom_id);
}

void CGA_SETTING_STORE::clear() {
    m_data->clear();
}

// ---- CGA_INTERFACE ----

namespace {

using VALUE_MAP = CGA_SETTING_STORE::DATA;

// The stored value of alternative I, or null.
template <std::size_t I>
const std::variant_alternative_t<I, VALUE>* find_as(const VALUE_MAP& values, const CDB_ATOM_NODE* atom,
                                                    CGA_DATA_KIND kind, int id) {
    if (atom == nullptr)
        return nullptr;
    return const_cast<VALUE_MAP&>(values).find_as<I>(atom->get_id(), kind, id);
}

template <std::size_t I>
std::variant_alternative_t<I, VALUE>* find_as(VALUE_MAP& values, const CDB_ATOM_NODE* atom,
                                              CGA_DATA_KIND kind, int id) {
    return atom == nullptr ? nullptr : values.find_as<I>(atom->get_id(), kind, id);
}

template <std::size_t I, typename OUT>
bool read_scalar(const VALUE_MAP& values, const CDB_ATOM_NODE* atom, CGA_DATA_KIND kind, int id, OUT* out) {
    const auto* value = find_as<I>(values, atom, kind, id);
    if (value == nullptr || out == nullptr)
        return false;
    *out = *value;
    return true;
}

} // namespace

#define CGA_VALUES (*CGA_SETTING_STORE::get().m_data)

CGA_INTERFACE::~CGA_INTERFACE() = default;

bool CGA_INTERFACE::get_bitvec_data(const CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id,
                                    ZTL_BOOL_VECTOR* value) const {
    return read_scalar<kBitvec>(CGA_VALUES, atom, CGA_KIND_BITVEC, id, value);
}

bool CGA_INTERFACE::get_bool_data(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, bool* value) const {
    return read_scalar<kBool>(CGA_VALUES, atom, CGA_KIND_BOOL, id, value);
}

bool CGA_INTERFACE::get_enum_data(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id,
                                  ZTL_ENUM_BASE* value) const {
    const int* stored = find_as<kEnum>(CGA_VALUES, atom, CGA_KIND_ENUM, id);
    if (stored == nullptr || value == nullptr)
        return false;
    value->set_int_value(*stored);
    return true;
}

bool CGA_INTERFACE::get_enum_vector_element(const CDB_ATOM_NODE* atom, CGA_ENUM_VEC_DATA_ENUM id, int pos,
                                            ZTL_ENUM_BASE* value) const {
    const std::vector<int>* stored = find_as<kEnumVec>(CGA_VALUES, atom, CGA_KIND_ENUM_VEC, id);
    if (stored == nullptr || value == nullptr || pos < 0 || static_cast<std::size_t>(pos) >= stored->size())
        return false;
    value->set_int_value((*stored)[pos]);
    return true;
}

bool CGA_INTERFACE::get_vector_size(const CDB_ATOM_NODE* atom, CGA_ENUM_VEC_DATA_ENUM id,
                                    unsigned* size) const {
    const std::vector<int>* stored = find_as<kEnumVec>(CGA_VALUES, atom, CGA_KIND_ENUM_VEC, id);
    if (stored == nullptr || size == nullptr)
        return false;
    *size = static_cast<unsigned>(stored->size());
    return true;
}

bool CGA_INTERFACE::get_int_data(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id, long32* value) const {
    return read_scalar<kInt>(CGA_VALUES, atom, CGA_KIND_INT, id, value);
}

bool CGA_INTERFACE::get_string_data(const CDB_ATOM_NODE* atom, CGA_STRING_DATA_ENUM id,
                                    std::string* value) const {
    return read_scalar<kString>(CGA_VALUES, atom, CGA_KIND_STRING, id, value);
}

bool CGA_INTERFACE::get_time_data(const CDB_ATOM_NODE* atom, CGA_TIME_DATA_ENUM id, BIG_TIME* value) const {
    std::string text;
    if (value == nullptr || !read_scalar<kString>(CGA_VALUES, atom, CGA_KIND_STRING, id, &text))
        return false;
    *value = BIG_TIME(text, TIME_UNIT_PS, true);
    return true;
}

bool CGA_INTERFACE::get_uint_data(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id, ulong32* value) const {
    return read_scalar<kUint>(CGA_VALUES, atom, CGA_KIND_UINT, id, value);
}

bool CGA_INTERFACE::get_uint_vec_size(const CDB_ATOM_NODE* atom, CGA_UINT_VEC_DATA_ENUM id,
                                      long32* size) const {
    const std::vector<ulong32>* stored = find_as<kUintVec>(CGA_VALUES, atom, CGA_KIND_UINT_VEC, id);
    if (stored == nullptr || size == nullptr)
        return false;
    *size = static_cast<long32>(stored->size());
    return true;
}

bool CGA_INTERFACE::get_uint_vec_data(const CDB_ATOM_NODE* atom, CGA_UINT_VEC_DATA_ENUM id, unsigned pos,
                                      ulong32* value) const {
    const std::vector<ulong32>* stored = find_as<kUintVec>(CGA_VALUES, atom, CGA_KIND_UINT_VEC, id);
    if (stored == nullptr || value == nullptr || pos >= stored->size())
        return false;
    *value = (*stored)[pos];
    return true;
}

bool CGA_INTERFACE::get_oterm_vec_size(const CDB_ATOM_NODE* atom, CGA_OTERM_VEC_ENUM id, long32* size) const {
    const std::vector<CDB_ATOM_OTERM*>* stored = find_as<kOtermVec>(CGA_VALUES, atom, CGA_KIND_OTERM_VEC, id);
    if (stored == nullptr || size == nullptr)
        return false;
    *size = static_cast<long32>(stored->size());
    return true;
}

bool CGA_INTERFACE::get_oterm_vec_data(const CDB_ATOM_NODE* atom, CGA_OTERM_VEC_ENUM id, unsigned pos,
                                       CDB_ATOM_OTERM** value) const {
    const std::vector<CDB_ATOM_OTERM*>* stored = find_as<kOtermVec>(CGA_VALUES, atom, CGA_KIND_OTERM_VEC, id);
    if (stored == nullptr || value == nullptr || pos >= stored->size())
        return false;
    *value = (*stored)[pos];
    return true;
}

bool CGA_INTERFACE::set_bitvec_data(const CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id,
                                    const ZTL_BOOL_VECTOR& value) {
    if (atom == nullptr)
        return false;
    CGA_SETTING_STORE::get().set_bitvec(atom->get_id(), id, value);
    return true;
}

bool CGA_INTERFACE::set_bool_data(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, bool value) {
    if (atom == nullptr)
        return false;
    CGA_SETTING_STORE::get().set_bool(atom->get_id(), id, value);
    return true;
}

bool CGA_INTERFACE::set_enum_data(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, int value) {
    if (atom == nullptr)
        return false;
    CGA_SETTING_STORE::get().set_enum(atom->get_id(), id, value);
    return true;
}

bool CGA_INTERFACE::set_enum_data(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id,
                                  const ZTL_ENUM_BASE& value) {
    return set_enum_data(atom, id, value.get_int_value());
}

bool CGA_INTERFACE::set_int_data(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id, long32 value) {
    if (atom == nullptr)
        return false;
    CGA_SETTING_STORE::get().set_int(atom->get_id(), id, value);
    return true;
}

bool CGA_INTERFACE::set_uint_data(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id, ulong32 value) {
    if (atom == nullptr)
        return false;
    CGA_SETTING_STORE::get().set_uint(atom->get_id(), id, value);
    return true;
}

bool CGA_INTERFACE::set_string_data(const CDB_ATOM_NODE* atom, CGA_STRING_DATA_ENUM id,
                                    const std::string& value) {
    if (atom == nullptr)
        return false;
    CGA_SETTING_STORE::get().set_string(atom->get_id(), id, value);
    return true;
}

bool CGA_INTERFACE::init_uint_vec(const CDB_ATOM_NODE* atom, CGA_UINT_VEC_DATA_ENUM id, unsigned n) {
    if (atom == nullptr)
        return false;
    CGA_SETTING_STORE::get().set_uint_vector(atom->get_id(), id, std::vector<ulong32>(n, 0));
    return true;
}

bool CGA_INTERFACE::set_uint_vec_data(const CDB_ATOM_NODE* atom, CGA_UINT_VEC_DATA_ENUM id, unsigned pos,
                                      ulong32 value) {
    std::vector<ulong32>* stored = find_as<kUintVec>(CGA_VALUES, atom, CGA_KIND_UINT_VEC, id);
    if (stored == nullptr || pos >= stored->size())
        return false;
    (*stored)[pos] = value;
    return true;
}

bool CGA_INTERFACE::init_oterm_vec(const CDB_ATOM_NODE* atom, CGA_OTERM_VEC_ENUM id, unsigned n) {
    if (atom == nullptr)
        return false;
    CGA_SETTING_STORE::get().set_oterm_vector(atom->get_id(), id, std::vector<CDB_ATOM_OTERM*>(n, nullptr));
    return true;
}

bool CGA_INTERFACE::set_oterm_vec_data(const CDB_ATOM_NODE* atom, CGA_OTERM_VEC_ENUM id, unsigned pos,
                                       CDB_ATOM_OTERM* oterm) {
    std::vector<CDB_ATOM_OTERM*>* stored = find_as<kOtermVec>(CGA_VALUES, atom, CGA_KIND_OTERM_VEC, id);
    if (stored == nullptr || pos >= stored->size())
        return false;
    (*stored)[pos] = oterm;
    return true;
}

#undef CGA_VALUES

void cga_init_for(DEV_FAMILY_ENUM family) {
    std::unique_ptr<CGA_INTERFACE>& slot = interface_slot();
    if (!slot)
        slot = std::make_unique<CGA_INTERFACE>();
    slot->set_family(family);
}

CGA_INTERFACE* cga_current_interface() {
    return interface_slot().get();
}
