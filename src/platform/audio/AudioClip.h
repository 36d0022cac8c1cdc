// A sound held in memory as 16-bit PCM (interleaved when stereo), so that sounds synthesized
// at start-up play like loaded ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Bad formats (no channels, a rate of zero, a partial frame) give an empty clip.
    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels,
                                             std::vector<int16_t> samples);
    // A clip whose samples are still being made: silent, with no length, until Fill.
    static std::shared_ptr<AudioClip> Pending(std::string name, int frequency, int channels);
    // A clip of `frames` sample frames whose samples were never made, for a run with no sound
    // device: it lasts as long as the sound would, so what the game does with it is the same.
    static std::shared_ptr<AudioClip> LengthOnly(std::string name, int frequency, int channels,
                                                 int64_t frames);
    // Gives a pending clip its samples (main thread; a clip already filled keeps its own).
    void Fill(std::vector<int16_t> samples);
    bool ready() const { return m_Ready; }
    // Float samples in [-1, 1] (clamped), as a synthesizer makes them.
    static std::shared_ptr<AudioClip> FromFloats(std::string name, int frequency, int channels,
                                                 const std::vector<float>& samples);

    const std::string& name() const { return m_Name; }
    int frequency() const { return m_Frequency; }
    int channels() const { return m_Channels; }
    // Sample frames (one sample per channel each).
    int64_t samples() const { return m_Frames; }
    float length() const { return m_Frequency ? float(samples()) / m_Frequency : 0.0f; }
    // Empty for a length-only clip.
    const std::vector<int16_t>& data() const { return m_Data; }
    bool hasSamples() const {
        return m_Frames > 0 && int64_t(m_Data.size()) == m_Frames * m_Channels;
    }
    // Unique per clip for the process; backends cache converted sound by it.
    uint64_t id() const { return m_Id; }

private:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples);
    std::string m_Name;
    int m_Frequency;
    int m_Channels;
    std::vector<int16_t> m_Data;
    int64_t m_Frames;
    uint64_t m_Id;
    bool m_Ready = true;
};

}  // namespace engine
