// Input and output terms of atoms.
//
// An input term has at most one driver, an output term of an atom; the output keeps its fed inputs in
// the order they were connected. Both ends of a link always agree: connecting, disconnecting, tying to
// a constant and deleting a term or its node update the driver's fan-out and the input together.
#pragma once

#include "atomnet/cdb_atom_pool.h"
#include "netcore/cdb_net_term.h"
#include "platform_export.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CDB_RE_OBJECT;
class HDB_INSTANCE_NAME;

class PLATFORM_EXPORT CDB_ATOM_ITERM : public CDB_NET_ITERM {
public:
    CDB_ATOM_POOLED

    // A term of atom for port; it belongs to the atom once the atom attaches it.
    CDB_ATOM_ITERM(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
    // Leaves its driver's fan-out.
    ~CDB_ATOM_ITERM() override;

    CDB_ATOM_NODE* get_my_node() const { return m_node; }
    // The driving output; null when the term is open or tied to a constant.
    CDB_ATOM_OTERM* get_source() const { return m_source; }
    // Drives the term from source (appended to source's fan-out); null disconnects it. A term tied to a
    // constant loses the constant.
    void set_source(CDB_ATOM_OTERM* source);
    void disconnect() { set_source(nullptr); }
    // The next input in the driver's fan-out; null after the last or without a driver.
    CDB_ATOM_ITERM* get_next_fanout() const;

    // The routing input that stands for this input: the input of the atom's routing element at the
    // same place; null when there is none.
    CDB_RE_OBJECT* get_equivalent_re_iterm() const;

    // The ports the input is used as; the term's own port until usages are given.
    using USAGE_ITERATOR = const DB_INPUT_PORT_TYPE*;
    USAGE_ITERATOR begin_usage() const {
        return has_usages() ? find_extra()->usages.data() : port_type_address();
    }
    USAGE_ITERATOR end_usage() const {
        return begin_usage() + (has_usages() ? find_extra()->usages.size() : 1);
    }
    bool is_used_as(DB_INPUT_PORT_TYPE port) const;
    DB_INPUT_PORT_TYPE get_any_usage_as() const { return *begin_usage(); }
    void add_usage(DB_INPUT_PORT_TYPE port);

    // A constant that reaches the atom as 1 (VCC not inverted, or GND inverted), and the reverse.
    bool is_logical_vcc() const { return (is_vcc() && !is_inverted()) || (is_gnd() && is_inverted()); }
    bool is_logical_gnd() const { return (is_gnd() && !is_inverted()) || (is_vcc() && is_inverted()); }

    // A global input and its global type (0 to 10).
    bool is_global() const { return m_global; }
    int get_global() const { return m_global_type; }
    void set_global(bool global, int global_type) {
        m_global = global;
        m_global_type = static_cast<signed char>(global_type);
    }

    // Delay chains used on this input: per chain kind, its index and delay setting.
    bool use_delay_chain(int chain) const;
    // -1 for a chain the input does not use.
    int get_delay_chain_index(int chain) const;
    int get_delay_chain(int chain) const;
    void set_delay_chain(int chain, int index, int setting);

private:
    friend class CDB_ATOM_OTERM;

    struct DELAY_CHAIN {
        int chain;
        int index;
        int setting;
    };
    // What few inputs have, kept in a table beside the terms so that the many others stay small.
    struct EXTRA {
        std::vector<DB_INPUT_PORT_TYPE> usages;
        std::vector<DELAY_CHAIN> delay_chains;
    };

    void detach_driver() override { set_source(nullptr); }
    const DELAY_CHAIN* find_delay_chain(int chain) const;
    bool has_usages() const { return m_has_extra && !find_extra()->usages.empty(); }
    const EXTRA* find_extra() const; // null while the input has none
    EXTRA& extra();

    CDB_ATOM_NODE* m_node;
    CDB_ATOM_OTERM* m_source = nullptr;
    // Place in the driver's fan-out list.
    unsigned m_fanout_place = 0;
    signed char m_global_type = 0; // 0 to 10
    bool m_global = false;
    bool m_has_extra = false;
};

// A view of an output's fed inputs, valid until the output's fan-out changes.
class CDB_ATOM_FANOUT_LIST {
public:
    using value_type = CDB_ATOM_ITERM*;
    using const_iterator = CDB_ATOM_ITERM* const*;
    using iterator = const_iterator;

    CDB_ATOM_FANOUT_LIST(const_iterator first, unsigned count) : m_first(first), m_count(count) {}

    const_iterator data() const { return m_first; }
    const_iterator begin() const { return m_first; }
    const_iterator end() const { return m_first + m_count; }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    CDB_ATOM_ITERM* operator[](std::size_t place) const { return m_first[place]; }
    CDB_ATOM_ITERM* front() const { return m_count == 0 ? nullptr : m_first[0]; }
    CDB_ATOM_ITERM* back() const { return m_count == 0 ? nullptr : m_first[m_count - 1]; }

private:
    const_iterator m_first;
    unsigned m_count;
};

class PLATFORM_EXPORT CDB_ATOM_OTERM : public CDB_NET_OTERM {
public:
    CDB_ATOM_POOLED

    using FANOUT_LIST = CDB_ATOM_FANOUT_LIST;
    using FANOUT_ITERATOR = FANOUT_LIST::const_iterator;

    // A registered output when port is DB_REG_OUT, until set otherwise.
    CDB_ATOM_OTERM(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port);
    // Opens every fed input.
    ~CDB_ATOM_OTERM() override;

    CDB_ATOM_NODE* get_my_node() const { return m_node; }

    // Fed inputs in connection order.
    FANOUT_ITERATOR begin_iterm_fanout() const { return m_fanout; }
    FANOUT_ITERATOR end_iterm_fanout() const { return m_fanout + m_fanout_count; }
    CDB_ATOM_ITERM* get_first_fanout() const { return m_fanout_count == 0 ? nullptr : m_fanout[0]; }
    FANOUT_LIST get_fanout() const { return FANOUT_LIST(m_fanout, m_fanout_count); }
    unsigned get_number_of_fanout() const override { return m_fanout_count; }
    unsigned get_number_of_fanout_nodes() const override;
    // Drives iterm from this output.
    void add_fanout(CDB_ATOM_ITERM* iterm) { iterm->set_source(this); }
    void disconnect_all_fanout();

    using USAGE_ITERATOR = const DB_OUTPUT_PORT_TYPE*;
    USAGE_ITERATOR begin_usage() const {
        return has_usages() ? find_extra()->usages.data() : port_type_address();
    }
    USAGE_ITERATOR end_usage() const {
        return begin_usage() + (has_usages() ? find_extra()->usages.size() : 1);
    }
    bool is_used_as(DB_OUTPUT_PORT_TYPE port) const;
    DB_OUTPUT_PORT_TYPE get_any_usage_as() const { return *begin_usage(); }
    void add_usage(DB_OUTPUT_PORT_TYPE port);

    bool is_registered() const { return m_registered; }
    void set_registered(bool registered) { m_registered = registered; }
    bool is_global() const { return m_global; }
    void set_global(bool global) { m_global = global; }

    // The routing output that stands for this output: the output of the atom's routing element at the
    // same place; null when there is none.
    CDB_RE_OBJECT* get_equivalent_re_oterm() const;

    // The output's own name; the atom's hierarchical name until one is given.
    std::string get_string_hpath() const;
    void set_string_hpath(const std::string& hpath) { extra().hpath = hpath; }
    // Owned by the name manager; the atom's instance name until one is given (null when neither has one).
    const HDB_INSTANCE_NAME* get_instance_name() const;
    void set_instance_name(const HDB_INSTANCE_NAME* name) { extra().instance_name = name; }
    // The output's port name as the atom's primitive names it (cdb_get_wysiwyg_port_name).
    std::string get_wysiwyg_port_name() const;

private:
    friend class CDB_ATOM_ITERM;

    // What few outputs have, kept in a table beside the terms so that the many others stay small.
    struct EXTRA {
        std::vector<DB_OUTPUT_PORT_TYPE> usages;
        std::string hpath;
        const HDB_INSTANCE_NAME* instance_name = nullptr;
    };

    void append_fanout(CDB_ATOM_ITERM* iterm);
    void remove_fanout(CDB_ATOM_ITERM* iterm);
    bool has_usages() const { return m_has_extra && !find_extra()->usages.empty(); }
    const EXTRA* find_extra() const; // null while the output has none
    EXTRA& extra();

    // The flags and the fan-out's counts first: they fill the base's tail. The fed inputs sit in a block
    // from the size pools (most outputs feed one or two inputs) of room for as many while there are
    // few, doubling beyond; m_fanout_room codes its room (cdb_atom_list_room).
    bool m_registered;
    bool m_global = false;
    bool m_has_extra = false;
    unsigned char m_fanout_room = 0;
    std::uint32_t m_fanout_count = 0;
    CDB_ATOM_NODE* m_node;
    CDB_ATOM_ITERM** m_fanout = nullptr;
};

// False for null, else whether the term is connected (an output: whether it feeds anything).
PLATFORM_EXPORT bool cdb_is_connected(const CDB_NET_ITERM* iterm);
PLATFORM_EXPORT bool cdb_is_connected(const CDB_ATOM_ITERM* iterm);
PLATFORM_EXPORT bool cdb_is_connected(const CDB_ATOM_OTERM* oterm);

// The primitive's name of an output port: the catalogue's name without its "DB_" prefix ("DATA_OUT"), or
// "PORT<number>" for a port the catalogue does not name.
PLATFORM_EXPORT std::string cdb_get_wysiwyg_port_name(DB_OUTPUT_PORT_TYPE port);
