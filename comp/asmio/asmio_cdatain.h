// The source selection of the input register's core-data inputs "CDATA0IN" to "CDATA3IN" (and a fifth
// one in the Sundra V family): what feeds each input (the input buffer, the input register or its DDIO
// form, a read-FIFO or deserializer output, the clock-phase-select path) (asmio_cdatain.cpp).
#pragma once

#include "asmio_group.h"

#include <vector>

// One candidate source of an input: its code, and the atom's output (port, literal) it leaves by.
struct ASMIO_CDATAIN_CANDIDATE {
    ulong32 code;
    int port;
    unsigned short literal;
};

class BITSIO_EXPORT ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

    // The setting of a source code at an arch-group type (236 to 241); others stop.
    static ulong32 setting_of(ulong32 type, ulong32 code);

protected:
    virtual void process_rx_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    virtual void select_if_connected(const CDB_ATOM_OTERM* oterm, ulong32 index, ulong32 value,
                                     ASMDB_SETTING_STREAMS& streams);

    long32 m_cdata_index;
};

class BITSIO_EXPORT ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER(const ASMDB_ARCH_GROUP_BASE* arch_group, bool is_sundrav_user_family);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

protected:
    virtual void process_rx_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    virtual void process_gpio_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    virtual void process_deserializer_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    virtual void select_if_connected(const CDB_ATOM_OTERM* oterm, ulong32 index, ulong32 value,
                                     ASMDB_SETTING_STREAMS& streams);

    long32 m_cdata_index;
    bool m_is_sundrav_user_family;

private:
    // The deserializer D behind a receiver or FIFO output: its two writes at its own and its partner pin
    // of the 4-I/O module (A0, A1, B0, B1).
    void write_deserializer(const CDB_ATOM_NODE* deserializer, const ulong32 pins[4], ulong32 first,
                            ulong32 second, ASMDB_SETTING_STREAMS& streams);
};
