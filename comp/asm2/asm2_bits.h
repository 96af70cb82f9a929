// An opened device: the configuration image of one device type as a SOF image (header and six
// sections) with a parallel set of memory buffers, read from and written to SOF files, bound to the
// block model's device, and written by routing one bit address at a time.
#pragma once

#include "bitsnext_export.h"

#include "asm2_export.h"

#include "imagebits/pgmio_pof2.h"

#include <memory>

// A view of the SOF sections: CRAM is section 2, CFF 3, the extra areas 0 and 1.
class ASM2_BITS_PGMIO final : public ASM2_IBITS {
public:
    explicit ASM2_BITS_PGMIO(PGMIO_SECTION_SET* sections) : m_sections(sections) {}
    std::uint8_t* get_cram() override { return data(2); }
    std::uint8_t* get_cff() override { return data(3); }
    std::uint8_t* get_first_extra() override { return data(0); }
    std::uint8_t* get_second_extra() override { return data(1); }

private:
    std::uint8_t* data(int id);
    PGMIO_SECTION_SET* m_sections;
};

// Four owned byte arrays sized from a geometry, zero-filled.
class ASM2_BITS_MEM final : public ASM2_IBITS {
public:
    ASM2_BITS_MEM() = default;
    ASM2_BITS_MEM(const ASM2_BITS_MEM&) = delete;
    ASM2_BITS_MEM& operator=(const ASM2_BITS_MEM&) = delete;
    ~ASM2_BITS_MEM() override { release(); }

    // A second allocation is an internal error.
    void allocate(const ASM2_ITYPE_DEVICE_DIMENSIONS& geometry);
    std::uint8_t* get_cram() override { return m_cram; }
    std::uint8_t* get_cff() override { return m_cff; }
    std::uint8_t* get_first_extra() override { return m_first_extra; }
    std::uint8_t* get_second_extra() override { return m_second_extra; }

private:
    void release();
    std::uint8_t* m_cram = nullptr;
    std::uint8_t* m_cff = nullptr;
    std::uint8_t* m_first_extra = nullptr;
    std::uint8_t* m_second_extra = nullptr;
};

class BITSNEXT_EXPORT ASM2_DEVICE final : public ASM2_IDEVICE, public ASM2_CRF_IROUTING_LISTENER {
public:
    explicit ASM2_DEVICE(ASM2_ITYPE_DEVICE& type);
    ~ASM2_DEVICE() override;

    ASM2_ITYPE_DEVICE* get_type() const override { return &m_type; }
    void read_sof(const FIO_PATH& path) override;
    bool write_sof(const FIO_PATH& path) override;
    void reserved_4() override;
    void reserved_5() override;
    ASMM_BLOCK_DEVICE* get_block_model_device(ASMM_IINSTANCE& instance) override;
    ASM2_CRF_IROUTING_LISTENER* get_routing_listener() override { return this; }

    // The routing listener: writes the memory CRAM; addresses at or beyond the CRAM bit count (the
    // routing data's sentinel among them) are not written.
    void set_bit(std::uint32_t address, bool value) override;

    // For the printer and tests.
    const PGMIO_HEADER& get_header() const { return *m_header; }
    PGMIO_SECTION_SET& get_sections() { return *m_sections; }
    ASM2_IBITS& get_pgmio_bits() { return m_pgmio_bits; }
    ASM2_IBITS& get_memory_bits() { return m_memory_bits; }

private:
    ASM2_ITYPE_DEVICE& m_type;
    std::unique_ptr<ASMM_BLOCK_DEVICE> m_block_device;
    std::unique_ptr<PGMIO_POF> m_image;
    std::unique_ptr<PGMIO_SECTION_SET> m_sections;
    std::unique_ptr<PGMIO_HEADER> m_header;
    ASM2_BITS_PGMIO m_pgmio_bits;
    ASM2_BITS_MEM m_memory_bits;
};
