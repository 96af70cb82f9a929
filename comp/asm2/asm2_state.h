// The process-wide scripting state: the current device type, the one assembler instance made for it,
// and the devices opened so far, each named by its handle (its index; a closed device leaves a null
// entry and its handle is never reused).
#pragma once

#include "asm2_export.h"

#include <memory>
#include <string>
#include <vector>

class ASM2_IURL_PRINTER;

class ASM2_STATE final : public ASM2_ISTATE {
public:
    ASM2_STATE();
    ~ASM2_STATE() override;

    int open_device(const char* name) override;
    int open_sof(const char* path) override;
    int assemble_project(const ASM2_PROJECT_DATA* project) override;
    int assemble_project() override;
    void print(std::ostream& out, const char* query) override;
    void write_sof(int handle, const char* path) override;
    void close(int handle) override;
    void reset() override;
    void set_flag(bool flag) override { m_flag = flag; }
    ASM2_IINSTANCE* get_instance() override { return m_instance.get(); }
    ASM2_ITYPE_DEVICE* get_type_device() override { return m_type_device.get(); }
    ASM2_IDEVICE* get_device(int handle) override;

    bool get_flag() const { return m_flag; }
    const std::string& get_device_name() const { return m_device_name; }

private:
    // The entry of a handle; out of range is std::out_of_range "invalid vector<T> subscript".
    std::unique_ptr<ASM2_IDEVICE>& entry(int handle);

    bool m_flag = false;
    std::string m_device_name;
    std::unique_ptr<ASM2_ITYPE_DEVICE> m_type_device;
    // Made at each set-up and released with the instance it serves.
    std::unique_ptr<ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS> m_attributes_to_bits;
    std::unique_ptr<ASM2_IINSTANCE> m_instance;
    std::vector<std::unique_ptr<ASM2_IDEVICE>> m_devices;
    std::unique_ptr<ASM2_IURL_PRINTER> m_printer;
};
