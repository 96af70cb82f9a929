// Part selection: the user's part, the family's automatic default, or the smallest part of the family that
// fits the design; and the current device made for the chosen part.
#pragma once

#include "partpick_export.h"

#include "devicebase/dev_enums.h"

class CMP_FACADE;
struct MPP_DEV_SELECTOR_IMPL;

class PARTPICK_EXPORT MPP_DEV_SELECTOR {
public:
    explicit MPP_DEV_SELECTOR(CMP_FACADE* facade);
    ~MPP_DEV_SELECTOR();
    MPP_DEV_SELECTOR(const MPP_DEV_SELECTOR&) = delete;
    MPP_DEV_SELECTOR& operator=(const MPP_DEV_SELECTOR&) = delete;

    // The part for the compile, or DEV_PART_INVALID when none could be chosen (an error has then been
    // posted). silent: post no resource errors and let the largest candidate stand even when it does not
    // fit.
    DEV_PART_ENUM select_part(bool silent);

    // Makes the current device the device of the part; false when it cannot be created.
    bool initialize_device(DEV_PART_ENUM part);

    // True when the current device's pads have a default descriptor for the standard.
    static bool is_iostd_supported(DEV_IO_STANDARD_ENUM io_standard);
    // The standard when supported, else its supported replacement (warning 119038 when warn), else the
    // standard unchanged.
    static DEV_IO_STANDARD_ENUM translate_iostd_if_unsupported(DEV_IO_STANDARD_ENUM io_standard, bool warn);

private:
    MPP_DEV_SELECTOR_IMPL* m_this;
};
