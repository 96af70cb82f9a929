#include "msgcore/msg_user_error.h"
#include "asm2_state.h"

#include "asm2_common.h"
#include "asm2_type_device.h"
#include "asm2_url.h"

#include "bitsfactory/asmm_type_factory.h"
#include "filecore/fio_path.h"

#include <stdexcept>

namespace {

const char* const PART_NAME = "part_name";
const char* const SOF_DEVICE = "ombrex5";

FIO_PATH path_of(const char* text) {
    const std::string full = text;
    const std::size_t slash = full.rfind('/');
    FIO_PATH path(slash == std::string::npos ? std::string(".") : full.substr(0, slash == 0 ? 1 : slash));
    const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        path.base(name);
    } else {
        path.base(name.substr(0, dot));
        path.extension(name.substr(dot + 1));
    }
    return path;
}

} // namespace

ASM2_STATE::ASM2_STATE() : m_printer(asm2_create_url_printer(*this)) {}

ASM2_STATE::~ASM2_STATE() {
    m_printer.reset();
    m_devices.clear();
    m_instance.reset();
    m_attributes_to_bits.reset();
    m_type_device.reset();
}

std::unique_ptr<ASM2_IDEVICE>& ASM2_STATE::entry(int handle) {
    if (handle < 0 || static_cast<std::size_t>(handle) >= m_devices.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return m_devices[static_cast<std::size_t>(handle)];
}

int ASM2_STATE::open_device(const char* name) {
    if (name == nullptr)
        ASM2_ERROR("name != NULL");
    if (m_instance) {
        if (m_device_name != name)
            ASM2_ERROR(std::string("Incompatible devices ") + name + " and " + m_device_name);
    } else {
        // An unknown name is refused here, before an instance is made for it.
        ASMM_TYPE_FACTORY_REGISTRY& registry = bitsfactory_get_type_factory_registry();
        ASMM_ITYPE_FACTORY* factory = registry.find(name);
        if (factory == nullptr) {
            if (registry.get_path(name).empty())
                ASM2_ERROR(std::string("Unknown device_name = ") + name);
            ASM2_ERROR(registry.get_last_error());
        }
        auto type_device = std::make_unique<ASM2_TYPE_DEVICE>(PART_NAME, name);
        auto attributes_to_bits = std::unique_ptr<ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS>(bitsnext_create_bcm2bits());
        m_instance.reset(bitsnext_create_iinstance(*factory, *attributes_to_bits));
        m_attributes_to_bits = std::move(attributes_to_bits);
        m_device_name = name;
        m_type_device = std::move(type_device);
    }
    m_devices.emplace_back(m_type_device->create_device());
    return static_cast<int>(m_devices.size() - 1);
}

int ASM2_STATE::open_sof(const char* path) {
    if (path == nullptr)
        ASM2_ERROR("path != NULL");
    const int handle = open_device(SOF_DEVICE);
    try {
        entry(handle)->read_sof(path_of(path));
    } catch (...) {
        // The device of a file that could not be read is not left open.
        close(handle);
        throw;
    }
    return handle;
}

int ASM2_STATE::assemble_project(const ASM2_PROJECT_DATA* project) {
    if (project == nullptr)
        ASM2_ERROR("project_data != NULL");
    const int handle = open_device(project->get_device_name().c_str());
    ASM2_IDEVICE* device = entry(handle).get();
    m_instance->assemble(*project, device);
    if (const FIO_PATH* output = project->get_output_path())
        if (!device->write_sof(*output))
            throw MSG_USER_ERROR_EXCEPTION(output->fullpath() + ": the SOF file cannot be written");
    return handle;
}

int ASM2_STATE::assemble_project() {
    return assemble_project(nullptr);
}

void ASM2_STATE::print(std::ostream& out, const char* query) {
    m_printer->print(out, query);
}

void ASM2_STATE::write_sof(int handle, const char* path) {
    ASM2_IDEVICE* device = entry(handle).get();
    if (device == nullptr)
        ASM2_ERROR("device != NULL");
    if (path == nullptr)
        ASM2_ERROR("path != NULL");
    if (!device->write_sof(path_of(path)))
        throw MSG_USER_ERROR_EXCEPTION(std::string(path) + ": the SOF file cannot be written");
}

void ASM2_STATE::close(int handle) {
    entry(handle).reset();
}

void ASM2_STATE::reset() {
    m_instance.reset();
    m_attributes_to_bits.reset();
    for (std::size_t i = 0; i < m_devices.size(); ++i)
        close(static_cast<int>(i));
    m_devices.clear();
    m_flag = false;
    m_device_name.clear();
    m_type_device.reset();
}

ASM2_IDEVICE* ASM2_STATE::get_device(int handle) {
    return entry(handle).get();
}

ASM2_ISCRIPTING0& bitsnext_get_iscripting0() {
    static ASM2_STATE s_state;
    return s_state;
}
