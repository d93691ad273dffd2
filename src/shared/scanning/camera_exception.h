#pragma once

#include "core/common/pos_exception.h"

#include <QString>

namespace norvek::scanning {

// A failure of the camera platform: a code such as "NO_CAMERA" and an optional description
// (the user message; empty when the platform gave none).
class CameraException : public core::PosException {
public:
    CameraException(const QString& description, const QString& code)
        : core::PosException(description.toStdString(), code.toStdString()) {}
};

}  // namespace norvek::scanning
