#include "netcore/cdb_net_term.h"

CDB_NET_NODE::~CDB_NET_NODE() = default;
CDB_NET_ITERM::~CDB_NET_ITERM() = default;
CDB_NET_OTERM::~CDB_NET_OTERM() = default;

void CDB_NET_ITERM::set_vcc() {
    detach_driver();
    m_state = STATE_VCC;
}

void CDB_NET_ITERM::set_gnd() {
    detach_driver();
    m_state = STATE_GND;
}
