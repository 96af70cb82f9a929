// The second-generation assembler (libbitsnext): device types and their configuration-image geometry,
// opened devices holding a SOF image, the attribute conversion from the block configuration model, the
// assembler instance (block pass and RPI pass), CRF routing, the attribute-to-bits converter and the
// process-wide scripting state behind the Tcl package ::zentor::asm2. Interfaces are declared here in
// their slot order; the module's classes implement them.
#pragma once

#include "bitsnext_export.h"

#include "bitsmodel/asmm_instance.h"
#include "diegraph/dkrn_die_info.h"
#include "graphlib/zgl_uid32.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class DBCM_CHIP;
class DBCM_DEVICE;
class DBCM_INSTANCE;
class FIO_PATH;
class ZSYM;
class ASM2_IDEVICE;

// The geometry of one configuration image.
class BITSNEXT_EXPORT ASM2_ITYPE_DEVICE_DIMENSIONS {
public:
    virtual ~ASM2_ITYPE_DEVICE_DIMENSIONS();
    virtual std::uint32_t get_cram_data_width() const = 0;
    virtual std::uint32_t get_cram_address_width() const = 0;
    virtual std::uint32_t get_cff_width() const = 0;
    // Always 0 (nothing sets it); sizes the two extra areas of the bit image.
    virtual std::uint32_t get_extra_width() const = 0;
    // Data width times address width, in unsigned 32-bit arithmetic.
    virtual std::uint32_t get_cram_bit_count() const;
    // (bits + 7) / 8.
    virtual std::uint32_t get_bytes(std::uint32_t bits) const;
};

class BITSNEXT_EXPORT ASM2_ITYPE_DEVICE {
public:
    virtual ~ASM2_ITYPE_DEVICE();
    virtual std::string get_part_name() const = 0;
    virtual std::string get_device_name() const = 0;
    virtual const ASM2_ITYPE_DEVICE_DIMENSIONS* get_first_geometry() const = 0;
    // Sizes the bit image.
    virtual const ASM2_ITYPE_DEVICE_DIMENSIONS* get_second_geometry() const = 0;
    // A new device of this type, owned by the caller.
    virtual ASM2_IDEVICE* create_device() = 0;
    // Called at the end of every assembly.
    virtual void after_assembly() = 0;
    // Queries the system does not use beyond their fixed answers (null, false, false).
    virtual const void* reserved_query_7() const = 0;
    virtual bool reserved_query_8() const = 0;
    virtual bool reserved_query_9() const = 0;
    virtual void initialise(const std::string& part_name, const std::string& device_name) = 0;
};

// The die graph's routing and routing-assembly data behind one interface.
class BITSNEXT_EXPORT ASM2_IROUTE_INFO {
public:
    virtual ~ASM2_IROUTE_INFO();
    virtual std::uint32_t get_global_id(DKRN_GRAPH_TYPE type, const ZGL::UID32& uid) const = 0;
    virtual std::int32_t get_destination_bit_group(std::uint32_t from, std::uint32_t to) const = 0;
    virtual std::int32_t get_num_exclusion_groups(std::uint32_t node) const = 0;
    virtual std::int32_t get_exclusion_bit_group(std::uint32_t node, std::int32_t index) const = 0;
    virtual std::int32_t get_num_bits_in_group(std::uint32_t node, std::uint32_t group) const = 0;
    virtual std::int32_t get_flat_address(std::uint32_t node, std::uint32_t group, std::uint32_t index) const = 0;
    virtual bool is_encoded_bit_high(std::uint32_t node, std::uint32_t group, std::uint32_t index) const = 0;
    virtual bool is_data_loaded() const = 0;
    virtual bool load_data() = 0;
};

// Raw bytes of the four parts of a configuration image.
class BITSNEXT_EXPORT ASM2_IBITS {
public:
    virtual ~ASM2_IBITS();
    virtual std::uint8_t* get_cram() = 0;
    virtual std::uint8_t* get_cff() = 0;
    virtual std::uint8_t* get_first_extra() = 0;
    virtual std::uint8_t* get_second_extra() = 0;
};

// Receives routing bits one address at a time.
class BITSNEXT_EXPORT ASM2_CRF_IROUTING_LISTENER {
public:
    virtual ~ASM2_CRF_IROUTING_LISTENER();
    virtual void set_bit(std::uint32_t address, bool value) = 0;
};

class BITSNEXT_EXPORT ASM2_IDEVICE {
public:
    virtual ~ASM2_IDEVICE();
    virtual ASM2_ITYPE_DEVICE* get_type() const = 0;
    // A file that cannot be read, or is not a whole SOF file, throws std::runtime_error naming it;
    // sections of another kind or size than the device's are an internal error.
    virtual void read_sof(const FIO_PATH& path) = 0;
    // False when the file cannot be written (the reason is posted).
    virtual bool write_sof(const FIO_PATH& path) = 0;
    virtual void reserved_4() = 0;
    virtual void reserved_5() = 0;
    // The block model's device over this device's buffers, made and bound on the first call.
    virtual ASMM_BLOCK_DEVICE* get_block_model_device(ASMM_IINSTANCE& instance) = 0;
    virtual ASM2_CRF_IROUTING_LISTENER* get_routing_listener() = 0;
};

// Turns one block instance of the block configuration model into a filled attribute set.
class BITSNEXT_EXPORT ASM2_ICONVERT_DBCM {
public:
    virtual ~ASM2_ICONVERT_DBCM();
    // A new set owned by the caller, handed back through release.
    virtual ASMM_ATTRIBUTE_SET* convert(const ZSYM& block_type, const DBCM_INSTANCE& instance) = 0;
    virtual void release(ASMM_ATTRIBUTE_SET* attributes) = 0;
};

// What an assembly reads of the project: supplied by the caller of the scripting state.
class BITSNEXT_EXPORT ASM2_PROJECT_DATA {
public:
    virtual ~ASM2_PROJECT_DATA();
    virtual std::string get_device_name() const = 0;
    virtual DBCM_CHIP* get_bcm_chip() const = 0;
    virtual DBCM_DEVICE* get_bcm_device() const = 0;
    // Null when the SOF is not to be written.
    virtual const FIO_PATH* get_output_path() const = 0;
};

class BITSNEXT_EXPORT ASM2_IINSTANCE {
public:
    virtual ~ASM2_IINSTANCE();
    virtual void assemble(const ASM2_PROJECT_DATA& project, ASM2_IDEVICE* device) = 0;
    virtual ASM2_ICONVERT_DBCM* get_converter() = 0;
    virtual ASMM_IINSTANCE* get_model_instance() = 0;
};

class BITSNEXT_EXPORT ASM2_CRF_IROUTING {
public:
    virtual ~ASM2_CRF_IROUTING();
    virtual void set_listener(ASM2_CRF_IROUTING_LISTENER* listener) = 0;
    virtual void route(std::uint32_t from, std::uint32_t to) = 0;
};

class BITSNEXT_EXPORT ASM2_ISCRIPTING0 {
public:
    virtual ~ASM2_ISCRIPTING0();
    virtual int open_device(const char* name) = 0;
    virtual int open_sof(const char* path) = 0;
    virtual int assemble_project(const ASM2_PROJECT_DATA* project) = 0;
    virtual int assemble_project() = 0;
    virtual void print(std::ostream& out, const char* query) = 0;
    virtual void write_sof(int handle, const char* path) = 0;
    virtual void close(int handle) = 0;
};

class BITSNEXT_EXPORT ASM2_ISTATE : public ASM2_ISCRIPTING0 {
public:
    virtual void reset() = 0;
    virtual void set_flag(bool flag) = 0;
    virtual ASM2_IINSTANCE* get_instance() = 0;
    virtual ASM2_ITYPE_DEVICE* get_type_device() = 0;
    virtual ASM2_IDEVICE* get_device(int handle) = 0;
};

// The host's side of ::zentor::asm2: what open_project_data, assemble_project and dump_re_network do.
class BITSNEXT_EXPORT ZASM_ACCESSOR_PROXY {
public:
    virtual ~ZASM_ACCESSOR_PROXY();
    virtual void open_project_data(const char* name) = 0;
    virtual void assemble_project() = 0;
    virtual void dump_re_network(const std::vector<const char*>& names) = 0;
};

BITSNEXT_EXPORT ASM2_IROUTE_INFO* bitsnext_create_iroute_info(DKRN_DIE_INFO& die);
BITSNEXT_EXPORT ASM2_CRF_IROUTING* bitsnext_create_crf_irouting(ASM2_IROUTE_INFO& route_info);
BITSNEXT_EXPORT ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS* bitsnext_create_bcm2bits();
BITSNEXT_EXPORT ASM2_IINSTANCE* bitsnext_create_iinstance(ASMM_ITYPE_FACTORY& factory,
                                                          ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS& attributes_to_bits);
BITSNEXT_EXPORT ASM2_ISCRIPTING0& bitsnext_get_iscripting0();
// With set false the installed accessor; with set true the installed one is deleted and the given one
// (null allowed) installed and returned.
BITSNEXT_EXPORT ZASM_ACCESSOR_PROXY* set_and_get_asm2_zasm_accessor(ZASM_ACCESSOR_PROXY* accessor, bool set);
