// SdlMixerLibrary: dlopen of SDL2_mixer's soname and its calls looked up by name.
#include "platform/audio/sdl/SdlMixerLibrary.h"

#include <dlfcn.h>

#include <string>

#include "platform/app/Log.h"

namespace engine {

namespace {

constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

template <typename Fn>
bool Find(void* handle, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!fn) Log::Error(std::string("sound: ") + kSoname + " has no " + name);
    return fn != nullptr;
}

}  // namespace

const SdlMixerLibrary* SdlMixerLibrary::Get() {
    static const SdlMixerLibrary* const kLibrary = []() -> const SdlMixerLibrary* {
        void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            Log::Error(std::string("sound: cannot open ") + kSoname + " (" +
                       (why ? why : "no reason given") + ")");
            return nullptr;
        }
        static SdlMixerLibrary lib;
        const bool all = Find(handle, "Mix_OpenAudio", lib.OpenAudio) &&
                         Find(handle, "Mix_QuerySpec", lib.QuerySpec) &&
                         Find(handle, "Mix_AllocateChannels", lib.AllocateChannels) &&
                         Find(handle, "Mix_CloseAudio", lib.CloseAudio) &&
                         Find(handle, "Mix_QuickLoad_RAW", lib.QuickLoad_RAW) &&
                         Find(handle, "Mix_FreeChunk", lib.FreeChunk) &&
                         Find(handle, "Mix_PlayChannelTimed", lib.PlayChannelTimed) &&
                         Find(handle, "Mix_Volume", lib.Volume) &&
                         Find(handle, "Mix_HaltChannel", lib.HaltChannel) &&
                         Find(handle, "Mix_Playing", lib.Playing);
        // Kept open for the process: the mixer's thread plays from it until the device closes.
        return all ? &lib : nullptr;
    }();
    return kLibrary;
}

}  // namespace engine
