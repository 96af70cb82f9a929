// The per-atom settings interface.
//
// Settings are kept per atom id, per kind and per setting id; each kind has its own id space, so an id
// read as another kind than it was written is absent. Every read answers whether the atom has the
// setting and leaves the out-value untouched when it has not. cga_init_for readies the interface for a
// family; before that cga_current_interface() is null. The store itself is filled (by the project loader
// or a test) through CGA_SETTING_STORE, also before init.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <string>
#include <vector>

class BIG_TIME;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class ZTL_BOOL_VECTOR;
class ZTL_ENUM_BASE;

enum CGA_BITVEC_DATA_ENUM : int {};
enum CGA_BOOL_DATA_ENUM : int {};
enum CGA_ENUM_DATA_ENUM : int {};
enum CGA_ENUM_VEC_DATA_ENUM : int {};
enum CGA_INT_DATA_ENUM : int {};
enum CGA_STRING_DATA_ENUM : int {};
enum CGA_TIME_DATA_ENUM : int {};
enum CGA_UINT_DATA_ENUM : int {};
enum CGA_UINT_VEC_DATA_ENUM : int {};
enum CGA_OTERM_VEC_ENUM : int { CGA_OTERM_VEC_REGOUT_OTERMS = 0 };

// The kinds of settings, one id space each.
enum CGA_DATA_KIND : int {
    CGA_KIND_BITVEC,
    CGA_KIND_BOOL,
    CGA_KIND_ENUM,
    CGA_KIND_ENUM_VEC,
    CGA_KIND_INT,
    CGA_KIND_STRING,
    CGA_KIND_TIME,
    CGA_KIND_UINT,
    CGA_KIND_UINT_VEC,
    CGA_KIND_OTERM_VEC
};

class PLATFORM_EXPORT CGA_INTERFACE {
public:
    CGA_INTERFACE() = default;
    CGA_INTERFACE(const CGA_INTERFACE&) = delete;
    CGA_INTERFACE& operator=(const CGA_INTERFACE&) = delete;
    virtual ~CGA_INTERFACE();

    // ---- reads: true when the atom has the setting; otherwise the out-value is untouched ----
    // The vector takes the setting's width (which may be 0).
    virtual bool get_bitvec_data(const CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id,
                                 ZTL_BOOL_VECTOR* value) const;
    virtual bool get_bool_data(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, bool* value) const;
    // value is a ZTL_ENUM_TYPE<E>; its number is set.
    virtual bool get_enum_data(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, ZTL_ENUM_BASE* value) const;
    // An entry of an enum vector; a position outside the vector reads absent.
    virtual bool get_enum_vector_element(const CDB_ATOM_NODE* atom, CGA_ENUM_VEC_DATA_ENUM id, int pos,
                                         ZTL_ENUM_BASE* value) const;
    virtual bool get_vector_size(const CDB_ATOM_NODE* atom, CGA_ENUM_VEC_DATA_ENUM id, unsigned* size) const;
    virtual bool get_int_data(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id, long32* value) const;
    virtual bool get_string_data(const CDB_ATOM_NODE* atom, CGA_STRING_DATA_ENUM id,
                                 std::string* value) const;
    // A time setting is kept as the text of the string setting of the same id ("400 MHz", "2500 ps"; a
    // bare number counts picoseconds).
    virtual bool get_time_data(const CDB_ATOM_NODE* atom, CGA_TIME_DATA_ENUM id, BIG_TIME* value) const;
    virtual bool get_uint_data(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id, ulong32* value) const;

    // Word vectors and output-term vectors.
    virtual bool get_uint_vec_size(const CDB_ATOM_NODE* atom, CGA_UINT_VEC_DATA_ENUM id, long32* size) const;
    virtual bool get_uint_vec_data(const CDB_ATOM_NODE* atom, CGA_UINT_VEC_DATA_ENUM id, unsigned pos,
                                   ulong32* value) const;
    virtual bool get_oterm_vec_size(const CDB_ATOM_NODE* atom, CGA_OTERM_VEC_ENUM id, long32* size) const;
    virtual bool get_oterm_vec_data(const CDB_ATOM_NODE* atom, CGA_OTERM_VEC_ENUM id, unsigned pos,
                                    CDB_ATOM_OTERM** value) const;

    // ---- writes: false (refused) for a null atom or a position outside an initialised vector ----
    virtual bool set_bitvec_data(const CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id,
                                 const ZTL_BOOL_VECTOR& value);
    virtual bool set_bool_data(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, bool value);
    virtual bool set_enum_data(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, int value);
    bool set_enum_data(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, const ZTL_ENUM_BASE& value);
    virtual bool set_int_data(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id, long32 value);
    virtual bool set_uint_data(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id, ulong32 value);
    virtual bool set_string_data(const CDB_ATOM_NODE* atom, CGA_STRING_DATA_ENUM id,
                                 const std::string& value);
    // A word vector of n entries, all 0, then entry by entry.
    virtual bool init_uint_vec(const CDB_ATOM_NODE* atom, CGA_UINT_VEC_DATA_ENUM id, unsigned n);
    virtual bool set_uint_vec_data(const CDB_ATOM_NODE* atom, CGA_UINT_VEC_DATA_ENUM id, unsigned pos,
                                   ulong32 value);
    // An output-term vector of n entries, all null, then entry by entry. The terms are not owned.
    virtual bool init_oterm_vec(const CDB_ATOM_NODE* atom, CGA_OTERM_VEC_ENUM id, unsigned n);
    virtual bool set_oterm_vec_data(const CDB_ATOM_NODE* atom, CGA_OTERM_VEC_ENUM id, unsigned pos,
                                    CDB_ATOM_OTERM* oterm);

    // The family the interface was readied for.
    DEV_FAMILY_ENUM get_family() const { return m_family; }
    void set_family(DEV_FAMILY_ENUM family) { m_family = family; }

private:
    DEV_FAMILY_ENUM m_family = DEV_FAMILY_INVALID;
};

// Readies the interface for the family (the same object on every call); the settings are kept.
PLATFORM_EXPORT void cga_init_for(DEV_FAMILY_ENUM family);
// Null before the first cga_init_for.
PLATFORM_EXPORT CGA_INTERFACE* cga_current_interface();

// The settings of every atom, by (atom id, kind, setting id). The interface reads and writes it. An atom's
// settings stay until erase_atom or clear (ids are not reused before reset_next_id, after which the loader
// clears the store).
class PLATFORM_EXPORT CGA_SETTING_STORE {
public:
    static CGA_SETTING_STORE& get();

    void set_bitvec(unsigned atom_id, int id, const ZTL_BOOL_VECTOR& value);
    void set_bool(unsigned atom_id, int id, bool value);
    void set_enum(unsigned atom_id, int id, int value);
    void set_enum_vector(unsigned atom_id, int id, const std::vector<int>& values);
    void set_int(unsigned atom_id, int id, long32 value);
    void set_string(unsigned atom_id, int id, const std::string& value);
    void set_uint(unsigned atom_id, int id, ulong32 value);
    void set_uint_vector(unsigned atom_id, int id, const std::vector<ulong32>& values);
    void set_oterm_vector(unsigned atom_id, int id, const std::vector<CDB_ATOM_OTERM*>& values);

    bool has(unsigned atom_id, CGA_DATA_KIND kind, int id) const;
    // Gives another atom the setting as the first one holds it; false when the first has none.
    bool copy(unsigned from_atom_id, unsigned to_atom_id, CGA_DATA_KIND kind, int id);
    bool erase(unsigned atom_id, CGA_DATA_KIND kind, int id);
    // Forgets every setting of one atom, or of all.
    void erase_atom(unsigned atom_id);
    void clear();

    // The storage, defined where the store is.
    struct DATA;

private:
    friend class CGA_INTERFACE;

    CGA_SETTING_STORE();
    ~CGA_SETTING_STORE();
    DATA* m_data;
};
