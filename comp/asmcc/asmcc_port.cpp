#include "asmcc_port.h"

#include "msgcore/msg_internal_error.h"

#include <cstring>

ulong32 ASMCC_PORT_UTIL::hash(const ASMCC_PORT& port) {
    ulong32 h = (static_cast<ulong32>(port.get_direction()) << 6) ^
                (static_cast<ulong32>(port.get_port_type()) << 4) ^ port.get_index();
    const std::string& name = port.get_name();
    for (std::size_t i = 0; i < name.size(); ++i) {
        const ulong32 c = static_cast<ulong32>(static_cast<long32>(static_cast<signed char>(name[i])));
        h ^= c << (8 * (i % 4));
    }
    return h;
}

bool ASMCC_PORT_UTIL::equal(const ASMCC_PORT& a, const ASMCC_PORT& b) {
    if (a.get_direction() != b.get_direction())
        return false;
    if (std::strcmp(a.get_name().c_str(), b.get_name().c_str()) != 0)
        return false;
    if (a.get_direction() != ASMCC_PORT::INPUT && a.get_direction() != ASMCC_PORT::OUTPUT)
        MSG_INTERNAL_ERROR::report("Cannot compare unknown ports", "ASMCC", __FILE__, __LINE__);
    return a.get_port_type() == b.get_port_type() && a.get_index() == b.get_index();
}
