// The query printer behind the print command of ::zentor::asm2: a query written like a path
// ("/devices/<device>/<block>/bits", "/sof/<index>/<uid>/bits/<bitname>") is matched against the
// printer's patterns; the action of the pattern that matches calls one print operation with the values
// captured from the query, which writes its answer about the type libraries' device types or the bits
// of a device opened in the scripting state. A query that fits no pattern prints the list of queries.
#pragma once

#include "asm2_export.h"
#include "asm2_pattern_set.h"

#include <iosfwd>
#include <memory>
#include <string>

class ASMM_TYPE_FACTORY_REGISTRY;
class ASMM_ITYPE_FACTORY;
class ASMM_BLOCK_DEVICE;
struct ASMM_BLOCK_TYPE;
struct ASMM_DEVICE_BLOCK;
struct ASMM_DEVICE_TYPE;
class ASMM_SYMBOL;

class BITSNEXT_EXPORT ASM2_IURL_PRINTER {
public:
    virtual ~ASM2_IURL_PRINTER() = default;
    // True when a pattern matched the query.
    virtual bool print(std::ostream& out, const char* query) = 0;
};

// The print operations, one per query; their arguments are the query's captures. The print object lives
// only inside its printer, so it is never deleted through this interface.
class BITSNEXT_EXPORT ASM2_IURL_PRINT {
public:
    virtual void print_devices() = 0;
    virtual void print_device(const char* device) = 0;
    virtual void print_device_blocks(const char* device) = 0;
    virtual void print_device_dimensions(const char* device) = 0;
    virtual void print_device_info(const char* device) = 0;
    virtual void print_block(const char* device, const char* block) = 0;
    virtual void print_block_attributes(const char* device, const char* block) = 0;
    virtual void print_block_bits(const char* device, const char* block) = 0;
    virtual void print_block_uids(const char* device, const char* block) = 0;
    virtual void print_sof(int index) = 0;
    virtual void print_sof_uid(int index, const char* uid) = 0;
    virtual void print_sof_uid_attributes(int index, const char* uid) = 0;
    virtual void print_sof_uid_bits(int index, const char* uid) = 0;
    virtual void print_sof_uid_block(int index, const char* uid) = 0;
    virtual void print_sof_uid_attribute(int index, const char* uid, const char* name) = 0;
    virtual void print_sof_uid_bit(int index, const char* uid, const char* bitname) = 0;
    virtual void print_no_match() = 0;

protected:
    ~ASM2_IURL_PRINT() = default;
};

class BITSNEXT_EXPORT ASM2_URL_PRINT final : public ASM2_IURL_PRINT {
public:
    explicit ASM2_URL_PRINT(ASM2_ISTATE* state);
    ~ASM2_URL_PRINT() = default;

    void set_output(std::ostream* out, const char* query) {
        m_out = out;
        m_query = query;
    }
    void set_help(const char* help) { m_help = help; }

    void print_devices() override;
    void print_device(const char* device) override;
    void print_device_blocks(const char* device) override;
    void print_device_dimensions(const char* device) override;
    void print_device_info(const char* device) override;
    void print_block(const char* device, const char* block) override;
    void print_block_attributes(const char* device, const char* block) override;
    void print_block_bits(const char* device, const char* block) override;
    void print_block_uids(const char* device, const char* block) override;
    void print_sof(int index) override;
    void print_sof_uid(int index, const char* uid) override;
    void print_sof_uid_attributes(int index, const char* uid) override;
    void print_sof_uid_bits(int index, const char* uid) override;
    void print_sof_uid_block(int index, const char* uid) override;
    void print_sof_uid_attribute(int index, const char* uid, const char* name) override;
    void print_sof_uid_bit(int index, const char* uid, const char* bitname) override;
    void print_no_match() override;

private:
    // The steps the operations share; each failure is an internal error of the module.
    const ASMM_ITYPE_FACTORY& factory_for(const char* device);
    const ASMM_DEVICE_TYPE& device_type_for(const char* device);
    const ASMM_BLOCK_TYPE& block_type_for(const ASMM_ITYPE_FACTORY& factory, const char* block);
    const ASMM_BLOCK_TYPE& block_type_for(const ASMM_ITYPE_FACTORY& factory, const ASMM_SYMBOL& block);
    ASM2_IINSTANCE& instance();
    ASMM_BLOCK_DEVICE& device_instance(int index);
    const ASMM_DEVICE_BLOCK& block_instance(const ASMM_ITYPE_FACTORY& factory, const ASMM_DEVICE_TYPE& type,
                                            const char* uid);
    // The factory of the assembler instance's type library.
    const ASMM_ITYPE_FACTORY& instance_factory();
    char bit_value(const ASMM_BLOCK_DEVICE& device, const ASMM_DEVICE_BLOCK& block, int bit);
    void info_lines(const ASMM_DEVICE_TYPE& type);
    void dimension_lines(const ASMM_DEVICE_TYPE& type);
    void block_lines(const ASMM_ITYPE_FACTORY& factory);
    std::ostream& out() { return *m_out; }

    ASM2_ISTATE* m_state;
    std::ostream* m_out = nullptr;
    ASMM_TYPE_FACTORY_REGISTRY* m_registry;
    const char* m_help = "";
    const char* m_query = "";
};

// The printer's actions: each calls the print operation its pattern names, with the captures of the
// match (s0, s1, s2 strings 0 to 2, i0 integer 0).
class BITSNEXT_EXPORT ASM2_URL_ACTIONS {
public:
    using OPERATION = void (*)(ASM2_IURL_PRINT& print, const ASM2_IMATCH& match);

    class BITSNEXT_EXPORT A : public ASM2_IACTION {
    public:
        explicit A(ASM2_URL_ACTIONS& owner) : m_owner(owner) {}
        void bind(OPERATION operation) { m_operation = operation; }
        void run(ASM2_IMATCH& match) override;

    private:
        ASM2_URL_ACTIONS& m_owner;
        OPERATION m_operation = nullptr;
    };
    class A1 final : public A {
        using A::A;
    };
    class A2_1 final : public A {
        using A::A;
    };
    class A2_2 final : public A {
        using A::A;
    };
    class A2_3 final : public A {
        using A::A;
    };
    class A2_4 final : public A {
        using A::A;
    };
    class A3_1 final : public A {
        using A::A;
    };
    class A3_2 final : public A {
        using A::A;
    };
    class A3_3 final : public A {
        using A::A;
    };
    class A3_4 final : public A {
        using A::A;
    };
    class A4 final : public A {
        using A::A;
    };
    class A6 final : public A {
        using A::A;
    };
    class A7 final : public A {
        using A::A;
    };
    class A8 final : public A {
        using A::A;
    };
    class A9 final : public A {
        using A::A;
    };
    class A10 final : public A {
        using A::A;
    };
    class A11 final : public A {
        using A::A;
    };
    class NM final : public A {
        using A::A;
    };

    ASM2_URL_ACTIONS() = default;
    ASM2_URL_ACTIONS(const ASM2_URL_ACTIONS&) = delete;
    ASM2_URL_ACTIONS& operator=(const ASM2_URL_ACTIONS&) = delete;

    ASM2_IURL_PRINT* m_print = nullptr;
    A1 m_a1{*this};
    A2_1 m_a2_1{*this};
    A2_2 m_a2_2{*this};
    A2_3 m_a2_3{*this};
    A2_4 m_a2_4{*this};
    A3_1 m_a3_1{*this};
    A3_2 m_a3_2{*this};
    A3_3 m_a3_3{*this};
    A3_4 m_a3_4{*this};
    A4 m_a4{*this};
    A6 m_a6{*this};
    A7 m_a7{*this};
    A8 m_a8{*this};
    A9 m_a9{*this};
    A10 m_a10{*this};
    A11 m_a11{*this};
    NM m_nm{*this};
};

class BITSNEXT_EXPORT ASM2_URL_PRINTER final : public ASM2_IURL_PRINTER {
public:
    explicit ASM2_URL_PRINTER(ASM2_ISTATE& state);
    ~ASM2_URL_PRINTER() override;
    ASM2_URL_PRINTER(const ASM2_URL_PRINTER&) = delete;
    ASM2_URL_PRINTER& operator=(const ASM2_URL_PRINTER&) = delete;

    bool print(std::ostream& out, const char* query) override;
    const std::string& get_help() const { return m_help; }

private:
    ASM2_URL_PRINT m_print;
    std::unique_ptr<ASM2_IPATTERN_SET> m_patterns;
    ASM2_URL_ACTIONS m_actions;
    std::string m_help;
};

// The printer of a scripting state, owned by the caller.
BITSNEXT_EXPORT ASM2_IURL_PRINTER* asm2_create_url_printer(ASM2_ISTATE& state);
