// The query printer behind the print command of ::zentor::asm2. Its query grammar and answers are not
// built yet: print writes nothing and answers false.
#pragma once

#include "asm2_export.h"

#include <iosfwd>

class ASM2_IURL_PRINTER {
public:
    virtual ~ASM2_IURL_PRINTER() = default;
    virtual bool print(std::ostream& out, const char* query) = 0;
};

class ASM2_URL_PRINTER final : public ASM2_IURL_PRINTER {
public:
    explicit ASM2_URL_PRINTER(ASM2_ISTATE& state) : m_state(state) {}
    bool print(std::ostream& out, const char* query) override;

private:
    ASM2_ISTATE& m_state;
};
