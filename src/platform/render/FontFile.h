// Where the program's font (DejaVu Sans) lies on this machine: the window's text and the
// developer overlay read the same file.
#pragma once

#include <string>

namespace engine {

class FontFile {
public:
    // The path of DejaVu Sans (bold or regular) under /usr/share/fonts; empty when absent.
    static std::string Find(bool bold);
};

}  // namespace engine
