#include "asm2_url.h"

// Not built yet: no query is answered.
bool ASM2_URL_PRINTER::print(std::ostream&, const char*) {
    (void)m_state;
    return false;
}
