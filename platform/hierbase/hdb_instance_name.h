// Hierarchy names: one per design instance, node or term, in a tree under the top entity. Every name has
// a unique id (from 1; 0 is none), a 32-bit flag word and options of its own.
//
// Texts: the hierarchy path is the whole path from the top entity, "top|u1|q"; the path to the root is
// the same text; the short path leaves out the top entity ("u1|q"; the top entity alone gives its own
// name). Both short-path formats (0 and 1) give that text.
#pragma once

#include "assignbase/acf_enums.h"
#include "atomnet/cdb_atom_pool.h"
#include "hierbase/hdb_option.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <iterator>
#include <string>
#include <vector>

class HDB_CMP_ACTION_PT_INSTANCE;
class HDB_SOURCE_COMPONENTS;

// A name's flag word. Values are masks; test_flag is true when every bit of the mask is set.
class PLATFORM_EXPORT HDB_INSTANCE_NAME_FLAG {
public:
    static constexpr ulong32 POST_FITTING = 0x2000;

    HDB_INSTANCE_NAME_FLAG() = default;
    explicit HDB_INSTANCE_NAME_FLAG(ulong32 word) : m_word(word) {}

    bool test_flag(ulong32 mask) const { return (m_word & mask) == mask; }
    void set_flag(ulong32 mask) { m_word |= mask; }
    void clear_flag(ulong32 mask) { m_word &= ~mask; }
    ulong32 get_word() const { return m_word; }

private:
    ulong32 m_word = 0;
};

class PLATFORM_EXPORT HDB_INSTANCE_NAME : public HDB_OPTION_INTERFACE {
public:
    CDB_ATOM_POOLED

    // Pre-order walk over the descendants of a name (the name itself excluded).
    class PLATFORM_EXPORT DESCENDANT_ITERATOR {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = HDB_INSTANCE_NAME*;
        using difference_type = std::ptrdiff_t;
        using pointer = HDB_INSTANCE_NAME* const*;
        using reference = HDB_INSTANCE_NAME* const&;

        DESCENDANT_ITERATOR() = default;
        DESCENDANT_ITERATOR(const HDB_INSTANCE_NAME* root, HDB_INSTANCE_NAME* current)
            : m_root(root), m_current(current) {}
        reference operator*() const { return m_current; }
        DESCENDANT_ITERATOR& operator++();
        DESCENDANT_ITERATOR operator++(int) {
            DESCENDANT_ITERATOR old = *this;
            ++*this;
            return old;
        }
        bool operator==(const DESCENDANT_ITERATOR& other) const { return m_current == other.m_current; }
        bool operator!=(const DESCENDANT_ITERATOR& other) const { return m_current != other.m_current; }

    private:
        const HDB_INSTANCE_NAME* m_root = nullptr;
        HDB_INSTANCE_NAME* m_current = nullptr;
    };

    ulong32 get_id() const { return m_id; }
    // The name's own part of the path.
    const std::string& get_name() const { return m_name; }
    HDB_INSTANCE_NAME* get_parent() const { return m_parent; }
    const std::vector<HDB_INSTANCE_NAME*>& get_children() const;

    std::string get_short_hpath(int format = 0) const;
    // Writes the short path into out (replacing its text).
    void get_short_hpath(std::string& out, int format) const;
    std::string get_hpath_to_root() const;
    std::string get_hierarchy_path() const;

    // The name's group (null ok).
    HDB_INSTANCE_NAME* get_group() const;
    void set_group(HDB_INSTANCE_NAME* group);

    // The flag word is the name's bookkeeping, writable also through the const names the atoms hand out:
    // the getter hands out the name's own word, so writing through it changes the name.
    HDB_INSTANCE_NAME_FLAG* get_flag() const { return &m_flag; }
    void set_flag(const HDB_INSTANCE_NAME_FLAG& flag) const { m_flag = flag; }

    bool is_from_encrypted_file() const { return m_encrypted_file; }
    bool is_from_encrypted_korvane_ip() const { return m_encrypted_korvane_ip; }
    void set_from_encrypted_file(bool on) { m_encrypted_file = on; }
    void set_from_encrypted_korvane_ip(bool on) { m_encrypted_korvane_ip = on; }

    bool is_macrofunction() const { return m_macrofunction; }
    void set_macrofunction(bool on) { m_macrofunction = on; }
    // Expands the entity's assignments onto its instances (logged "expand_entity_assignments <path> <var>").
    void expand_entity_assignments(HDB_SOURCE_COMPONENTS* sources, ACF_VARIABLE_TYPE_ENUM var, const void* a,
                                   const void* b);

    DESCENDANT_ITERATOR begin_descendant() const;
    DESCENDANT_ITERATOR end_descendant() const { return DESCENDANT_ITERATOR(this, nullptr); }

    // Builder: the child of that name, made when it does not exist yet.
    HDB_INSTANCE_NAME* add_child(const std::string& name);

private:
    friend struct HDB_NAME_TABLE;
    HDB_INSTANCE_NAME(ulong32 id, std::string name, HDB_INSTANCE_NAME* parent);

    // Laid out to take no padding: a design has a name per atom. Children and groups, which most names
    // lack, are kept in tables beside the names (HDB_NAME_TABLE), behind a flag each.
    ulong32 m_id;
    ulong32 m_index_in_parent = 0;
    std::string m_name;
    HDB_INSTANCE_NAME* m_parent;
    mutable HDB_INSTANCE_NAME_FLAG m_flag;
    bool m_encrypted_file : 1;
    bool m_encrypted_korvane_ip : 1;
    bool m_macrofunction : 1;
    bool m_has_children : 1;
    bool m_has_group : 1;
};

// Builders: a new top-level name; the name of a "|"-separated path, made (with its ancestors) where it
// does not exist yet. Names belong to the hierarchy database until the stand-in reset.
PLATFORM_EXPORT HDB_INSTANCE_NAME* hdb_create_root_name(const std::string& name);
PLATFORM_EXPORT HDB_INSTANCE_NAME* hdb_make_instance_name(const std::string& path);
// Room made at once for about `more` names to come (a design's atoms), so that making them never grows
// the name index.
PLATFORM_EXPORT void hdb_reserve_instance_names(std::size_t more);
// The existing name of a path, or null.
PLATFORM_EXPORT HDB_INSTANCE_NAME* hdb_find_instance_name(const std::string& path);
// Removes the options of every instance name: a project opened after another one starts from none of
// the earlier project's assignments (the names themselves stay, for what still refers to them).
PLATFORM_EXPORT void hdb_clear_instance_name_options();

// The name manager of the open action point. Every call below is logged ("HDB_NAME_MGR::<call> ...").
class PLATFORM_EXPORT HDB_NAME_MGR {
public:
    static bool is_initialized();
    static void init(HDB_CMP_ACTION_PT_INSTANCE* cap);
    static void uninit();
    static HDB_CMP_ACTION_PT_INSTANCE* get_cap();

    // The name of an id; null for 0 or an unknown id.
    static HDB_INSTANCE_NAME* get_iname(ulong32 id);
    // The id of a name; 0 for null.
    static ulong32 get_iname_id(const HDB_INSTANCE_NAME* name);

    static void keep_obsv_name(HDB_CMP_ACTION_PT_INSTANCE* cap, ulong32 flag, bool keep_all);
    static void reset_id_map();
    static void open_cap_inst(HDB_CMP_ACTION_PT_INSTANCE* cap);
    static void close_cap_inst_for_delete(HDB_CMP_ACTION_PT_INSTANCE* cap);

    void enable_asgn_cache();
    void disable_asgn_cache();
    bool is_asgn_cache_enabled() const { return m_asgn_cache; }

private:
    bool m_asgn_cache = false;
};

// The current name manager: set between HDB_NAME_MGR::init and uninit, null otherwise.
PLATFORM_EXPORT HDB_NAME_MGR* hdb_get_current_name_mgr();
