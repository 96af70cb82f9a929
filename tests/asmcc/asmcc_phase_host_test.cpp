// The phase protocol end to end: a host drives three models and two setting groups over a small
// netlist, and the setting streams hold the bits the groups selected.
#include "asm_test_host.h"
#include "asmcc_chip_model_export.h"
#include "asmcc_context_fixture.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "ztl_enum_sys.h"

#include <map>
#include <string>
#include <vector>

namespace {

const auto LAB = ASMDB_ARCH_GROUP_BLOCK_TYPE(18);
const auto HIO = ASMDB_ARCH_GROUP_BLOCK_TYPE(5);
// The enum setting the LAB group writes.
const auto SETTING = CGA_ENUM_DATA_ENUM(15);

using LOG = std::vector<std::string>;

// Which steps a model subscribes to, and the log of what the host asked.
struct SUBSCRIPTION {
    std::string name;
    bool beginning, atom, re, end;
    LOG* log;

    int query(const char* step, bool subscribed) const {
        log->push_back(name + ".query_" + step);
        return subscribed ? 1 : 0;
    }
    void note(const std::string& step) const { log->push_back(name + "." + step); }
};

// Answers the queries from its subscription and logs them.
template <class BASE> class SUBSCRIBED : public BASE {
public:
    template <class... ARGS>
    explicit SUBSCRIBED(SUBSCRIPTION s, ARGS... base_args) : BASE(base_args...), m_s(std::move(s)) {}

    int query_beginning_of_phase() override { return m_s.query("beginning_of_phase", m_s.beginning); }
    int query_atom() override { return m_s.query("atom", m_s.atom); }
    int query_routing_element() override { return m_s.query("routing_element", m_s.re); }
    int query_end_of_phase() override { return m_s.query("end_of_phase", m_s.end); }

protected:
    SUBSCRIPTION m_s;
};

// Logs the steps it is called for; the base bodies of the steps it does not subscribe to stop the run.
class LOGGING_MODEL : public SUBSCRIBED<ASM_MODEL> {
public:
    using SUBSCRIBED::SUBSCRIBED;

    void process_beginning_of_phase(ASMDB_SETTING_STREAMS& streams) override {
        if (!m_s.beginning)
            ASM_MODEL::process_beginning_of_phase(streams);
        m_s.note("beginning_of_phase");
    }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!m_s.atom)
            ASM_MODEL::process_atom(atom, streams);
        m_s.note("atom:" + atom->get_name());
    }
    void process_routing_element(CDB_RE_NODE* re_node, ASMDB_SETTING_STREAMS& streams) override {
        if (!m_s.re)
            ASM_MODEL::process_routing_element(re_node, streams);
        m_s.note("routing_element:" + std::to_string(re_node->get_global_id()));
    }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override {
        if (!m_s.end)
            ASM_MODEL::process_end_of_phase(streams);
        m_s.note("end_of_phase");
    }
};

// A setting group that logs the atoms it is given.
class LOGGING_GROUP : public SUBSCRIBED<ASM_ARCH_GROUP> {
public:
    using SUBSCRIBED::SUBSCRIBED;

protected:
    // Logs the atom; its index in the group's block kind, -1 for an atom of another kind.
    long32 note_atom(CDB_ATOM_NODE* atom) const {
        m_s.note("atom:" + atom->get_name());
        long32 index;
        ASMDB_ARCH_GROUP_BLOCK_TYPE type;
        resolve_index(atom, &index, &type);
        return index;
    }
};

// Per LAB atom: the atom's enum setting at the atom's LAB index.
class LAB_GROUP : public LOGGING_GROUP {
public:
    LAB_GROUP(const ASMDB_ARCH_GROUP_BASE* db, LOG* log)
        : LOGGING_GROUP({"lab", false, true, false, false, log}, db) {}

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        long32 index = note_atom(atom);
        if (index == -1)
            return;
        ZTL_ENUM_TYPE<CGA_ENUM_DATA_ENUM> value(0);
        s_cga_interface->get_enum_data(atom, SETTING, &value);
        mux_select(static_cast<ulong32>(index), static_cast<ulong32>(value.get_int_value()), streams);
    }
};

// Per pin of its block kind: a flag bit at the pin's I/O index; at the end of the phase one setting of
// block 0.
class IO_GROUP : public LOGGING_GROUP {
public:
    IO_GROUP(const ASMDB_ARCH_GROUP_BASE* db, LOG* log)
        : LOGGING_GROUP({"io", false, true, false, true, log}, db) {}

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (note_atom(atom) == -1)
            return;
        mux_select(static_cast<ulong32>(resolve_io_index_for_block()), 1, true, streams);
    }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override {
        m_s.note("end_of_phase");
        mux_select(0, 7, streams);
    }
};

// The block of each atom, by name; counts the questions.
class NAME_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    std::map<std::string, std::pair<long32, ASMDB_ARCH_GROUP_BLOCK_TYPE>> blocks;
    mutable int questions = 0;

    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override {
        ++questions;
        const auto& block = blocks.at(atom->get_name());
        *index = block.first;
        *type = block.second;
    }
};

// Gives pins their I/O index (their location gid).
class PIN_PREPROCESSOR : public ASM_ATOM_PREPROCESSOR {
public:
    explicit PIN_PREPROCESSOR(LOG* log) : ASM_ATOM_PREPROCESSOR(0), m_log(log) {}

protected:
    void pre_process_atom_impl(CDB_ATOM_NODE* atom) override {
        m_log->push_back("preprocess:" + atom->get_name());
        if (atom->is_pin())
            ASM_MODEL::s_hio_index = static_cast<long32>(atom->get_location_index());
    }

private:
    LOG* m_log;
};

} // namespace

using PHASE_HOST_TEST = asmcc_test::CONTEXT_TEST;

TEST_F(PHASE_HOST_TEST, DrivesSubscribedStepsInOrderAndTheStreamsHoldTheBits) {
    ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(30));
    CDB_ATOM_NETLIST atoms;
    CDB_ATOM_NETLIST_BUILDER ab(atoms);
    CDB_ATOM_NODE* lc0 = ab.add_atom(1, "lc0");
    ab.add_null_entry();
    CDB_ATOM_NODE* lc1 = ab.add_atom(1, "lc1");
    CDB_ATOM_NODE* pin = ab.add_pin(5, "pin", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT);
    ab.set_location(pin, 1);
    CGA_SETTING_STORE::get().set_enum(lc0->get_id(), SETTING, 3);
    CGA_SETTING_STORE::get().set_enum(lc1->get_id(), SETTING, 5);
    CDB_RE_NETLIST routing;
    CDB_RE_NETLIST_BUILDER rb(routing);
    CDB_RE_NODE* pin_re = rb.add_node(100, 7001, pin);
    rb.connect(pin_re, rb.add_node(101, 7002));

    NAME_CHIP_MODEL chip_model;
    chip_model.blocks = {{"lc0", {0, LAB}}, {"lc1", {2, LAB}}, {"pin", {4, HIO}}};
    ASM_MODEL::register_chip_model(&chip_model);

    LOG log;
    ASMDB_ARCH_GROUP_BASE lab_db(ASMDB_ARCH_GROUP_TYPE(500), LAB);
    ASMDB_ARCH_GROUP_BASE io_db(ASMDB_ARCH_GROUP_TYPE(600), HIO);
    io_db.set_bit_layout(1000, 8);
    LOGGING_MODEL all({"all", true, true, true, true, &log});
    LOGGING_MODEL atom_only({"atom_only", false, true, false, false, &log});
    LOGGING_MODEL late({"late", false, false, true, true, &log});
    LAB_GROUP lab(&lab_db, &log);
    IO_GROUP io(&io_db, &log);
    PIN_PREPROCESSOR preprocessor(&log);

    zen_test::ASM_TEST_HOST host;
    for (ASM_MODEL* model : std::vector<ASM_MODEL*>{&all, &atom_only, &late, &lab, &io})
        host.add_model(model);
    host.set_preprocessor(&preprocessor);
    ASMDB_SETTING_STREAMS streams;
    host.run_phase(atoms, &routing, streams);

    LOG expected;
    for (const char* name : {"all", "atom_only", "late", "lab", "io"})
        for (const char* step : {"beginning_of_phase", "atom", "routing_element", "end_of_phase"})
            expected.push_back(std::string(name) + ".query_" + step);
    expected.push_back("all.beginning_of_phase");
    for (const char* atom : {"lc0", "lc1", "pin"}) {
        expected.push_back(std::string("preprocess:") + atom);
        for (const char* name : {"all", "atom_only", "lab", "io"})
            expected.push_back(std::string(name) + ".atom:" + atom);
    }
    for (const char* gid : {"7001", "7002"})
        for (const char* name : {"all", "late"})
            expected.push_back(std::string(name) + ".routing_element:" + gid);
    for (const char* name : {"all", "late", "io"})
        expected.push_back(std::string(name) + ".end_of_phase");
    EXPECT_EQ(log, expected);

    // lc0 and lc1 at their LAB index and setting, the pin's flag bit at its I/O index, then the end.
    const std::vector<DB_BIT_SETTING> bits = {
        {0 * 32 + 3, 1}, {2 * 32 + 5, 1}, {1000 + 1 * 8 + 1, 1}, {1007, 1}};
    EXPECT_EQ(streams.get_bit_settings(), bits);
    EXPECT_TRUE(streams.get_block_bit_settings().empty());
    // Both groups resolve every atom; the chip model is asked once per atom.
    EXPECT_EQ(chip_model.questions, 3);
}
