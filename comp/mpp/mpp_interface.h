// The staged flow's entry into device selection.
#pragma once

#include "partpick_export.h"

#include "devicebase/dev_enums.h"

class CMP_FACADE;
class MPP_ROOT;

class PARTPICK_EXPORT MPP_INTERFACE {
public:
    MPP_INTERFACE();
    ~MPP_INTERFACE();
    MPP_INTERFACE(const MPP_INTERFACE&) = delete;
    MPP_INTERFACE& operator=(const MPP_INTERFACE&) = delete;

    // A silent selection run (MPP_ROOT::start(cmp, true)).
    bool select_device_and_init_cdb_chip(CMP_FACADE* cmp);
    // The part a silent part selection chooses; nothing is written into the chip entry.
    DEV_PART_ENUM select_device(CMP_FACADE* cmp);

private:
    MPP_ROOT* m_root;
};
