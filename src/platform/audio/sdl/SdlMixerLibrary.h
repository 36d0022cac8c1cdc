// SDL2_mixer, opened when a sound device is first made: headless runs, tests and tools never
// play sound, and SDL_mixer brings its music decoders and synthesizers (about a dozen libraries)
// with it.
#pragma once

#include <SDL_mixer.h>

namespace engine {

class SdlMixerLibrary {
public:
    // The library's calls, or null (with one log line) when it cannot be opened or lacks a call.
    static const SdlMixerLibrary* Get();

    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize) = nullptr;
    int (*QuerySpec)(int* frequency, Uint16* format, int* channels) = nullptr;
    int (*AllocateChannels)(int count) = nullptr;
    void (*CloseAudio)() = nullptr;
    Mix_Chunk* (*QuickLoad_RAW)(Uint8* mem, Uint32 len) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    int (*Playing)(int channel) = nullptr;

private:
    SdlMixerLibrary() = default;
};

}  // namespace engine
