// SharedLibrary: dlopen by soname, calls looked up by name, every failure said in the log.
#include "platform/app/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/app/Log.h"

namespace engine {

SharedLibrary SharedLibrary::Open(const char* soname, std::string who, std::string consequence) {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        Log::Error(who + ": cannot open " + soname + " (" + (why ? why : "no reason given") + ")" +
                   consequence);
    }
    return SharedLibrary(handle, soname, std::move(who));
}

void* SharedLibrary::Symbol(const char* name) const {
    if (!m_Handle) return nullptr;
    void* symbol = dlsym(m_Handle, name);
    if (!symbol) Log::Error(m_Who + ": " + m_Soname + " has no " + name);
    return symbol;
}

}  // namespace engine
