// A library opened by its soname when a feature first needs it, for the few that most runs never
// use: each one linked would be loaded, with what it pulls in, by every run at start.
#pragma once

#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens `soname` for the rest of the process (its calls may run until exit). When it cannot
    // be opened, the log gets one error line, "<who>: cannot open <soname> (<why>)<consequence>",
    // and the library is empty.
    static SharedLibrary Open(const char* soname, std::string who, std::string consequence = {});

    explicit operator bool() const { return m_Handle != nullptr; }

    // Sets `fn` to the library's call `name`; false, with an error line, when the library is
    // empty or has no such call.
    template <typename Fn>
    bool Find(const char* name, Fn& fn) const {
        fn = reinterpret_cast<Fn>(Symbol(name));
        return fn != nullptr;
    }

private:
    SharedLibrary(void* handle, const char* soname, std::string who)
        : m_Handle(handle), m_Soname(soname), m_Who(std::move(who)) {}
    void* Symbol(const char* name) const;

    void* m_Handle;
    const char* m_Soname;
    std::string m_Who;
};

}  // namespace engine
