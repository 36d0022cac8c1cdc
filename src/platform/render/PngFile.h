// PNG files of pixel buffers: screenshots out, and back in for the checks on them.
#pragma once

#include <string>

#include "platform/render/PixelBuffer.h"

namespace engine {

class PngFile {
public:
    // False, with the reason logged, when the file cannot be written.
    static bool Write(const PixelBuffer& pixels, const std::string& path);
    // False (and an empty buffer), with the reason logged, for a missing or broken file.
    static bool Read(const std::string& path, PixelBuffer& out);
};

}  // namespace engine
