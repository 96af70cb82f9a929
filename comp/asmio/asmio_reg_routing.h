// LAB-line and fast-clock routing selections of the I/O cell: for an atom of the cell, the port that the
// multiplexer feeds, followed back to the routing element that drives it, whose mux index is the setting.
#pragma once

#include "asmio_reg_common.h"

#include <initializer_list>

// The routing types a multiplexer takes, and what each writes.
struct ASMIO_ROUTING_ACTIONS;

// The base of the eight routing selections: the common tail from a port to the written mux index.
class ASMIO_MIO_ROUTING_SELECT : public ASMIO_IO_GROUP {
public:
    // `families`: the base families the multiplexer serves (empty: any).
    ASMIO_MIO_ROUTING_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMIO_ROUTING_ACTIONS& actions,
                             bool lab_line, std::initializer_list<int> families);
    int query_atom() override { return 1; }

protected:
    // Follows the atom's input (port, index) to its routing source and writes what the actions give.
    void follow(const ASMIO_ATOM_FACTS& facts, int port, unsigned short index,
                ASMDB_SETTING_STREAMS& streams) const;

private:
    const ASMIO_ROUTING_ACTIONS& m_actions;
    // LAB lines check the port's polarity; fast clocks need a routing source.
    bool m_lab_line;
};

// The LAB line into the output data path (arch groups of index 0 to 3).
class ASMIO_MIO_LABLINE_TO_DATA : public ASMIO_MIO_ROUTING_SELECT {
public:
    explicit ASMIO_MIO_LABLINE_TO_DATA(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    // The port followed for the current atom.
    int m_port;
};

// The LAB line into the input register's clock enable (253) or clock (254).
class ASMIO_MIO_LABLINE_TO_INPUT : public ASMIO_MIO_ROUTING_SELECT {
public:
    explicit ASMIO_MIO_LABLINE_TO_INPUT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_port;
};

// The LAB line into the output register's clock enable (257) or clock (258); the clock line turns to the
// clock of a DDIO or half-rate stage for the atom that is one.
class ASMIO_MIO_LABLINE_TO_OUTPUT : public ASMIO_MIO_ROUTING_SELECT {
public:
    explicit ASMIO_MIO_LABLINE_TO_OUTPUT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_port;
};

// The LAB line into the output-enable data path (255) or the output-enable register's clock enable (256).
class ASMIO_MIO_LABLINE_TO_OE : public ASMIO_MIO_ROUTING_SELECT {
public:
    explicit ASMIO_MIO_LABLINE_TO_OE(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_port;
};

// The LAB lines into the asynchronous and the synchronous clear of the cell's registers and stages.
class ASMIO_MIO_LABLINE_TO_CLR : public ASMIO_MIO_ROUTING_SELECT {
public:
    explicit ASMIO_MIO_LABLINE_TO_CLR(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

class ASMIO_MIO_LABLINE_TO_SCLR : public ASMIO_MIO_ROUTING_SELECT {
public:
    explicit ASMIO_MIO_LABLINE_TO_SCLR(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// The fast clock into the input-side and the output-side registers.
class ASMIO_MIO_INREG_CLK_FAST_MUX : public ASMIO_MIO_ROUTING_SELECT {
public:
    explicit ASMIO_MIO_INREG_CLK_FAST_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

class ASMIO_MIO_OUTREG_CLK_FAST_MUX : public ASMIO_MIO_ROUTING_SELECT {
public:
    explicit ASMIO_MIO_OUTREG_CLK_FAST_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
