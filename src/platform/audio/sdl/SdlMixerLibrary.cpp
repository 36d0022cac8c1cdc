// SdlMixerLibrary: dlopen of SDL2_mixer's soname and its calls looked up by name.
#include "platform/audio/sdl/SdlMixerLibrary.h"

#include "platform/app/SharedLibrary.h"

namespace engine {

namespace {

constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

}  // namespace

const SdlMixerLibrary* SdlMixerLibrary::Get() {
    static const SdlMixerLibrary* const kLibrary = []() -> const SdlMixerLibrary* {
        const SharedLibrary so = SharedLibrary::Open(kSoname, "sound");
        if (!so) return nullptr;
        static SdlMixerLibrary lib;
        const bool all =
            so.Find("Mix_OpenAudio", lib.OpenAudio) && so.Find("Mix_QuerySpec", lib.QuerySpec) &&
            so.Find("Mix_AllocateChannels", lib.AllocateChannels) &&
            so.Find("Mix_CloseAudio", lib.CloseAudio) &&
            so.Find("Mix_QuickLoad_RAW", lib.QuickLoad_RAW) &&
            so.Find("Mix_FreeChunk", lib.FreeChunk) &&
            so.Find("Mix_PlayChannelTimed", lib.PlayChannelTimed) &&
            so.Find("Mix_Volume", lib.Volume) && so.Find("Mix_HaltChannel", lib.HaltChannel) &&
            so.Find("Mix_Playing", lib.Playing);
        // Kept open for the process: the mixer's thread plays from it until the device closes.
        return all ? &lib : nullptr;
    }();
    return kLibrary;
}

}  // namespace engine
