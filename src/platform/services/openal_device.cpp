#include "platform/services/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

/// Mono is played as stereo too: the mixer would place it in the room, and so make it quieter than the music.
constexpr int Channels = 2;
constexpr int MaxVoices = 64;
/// Together about a second of sound, which carries the music over a slow frame.
constexpr int BuffersPerVoice = 6;
constexpr int FramesPerBuffer = 8192;
/// Spreads the decoding at a sound's start over a few frames.
constexpr int BuffersPerUpdate = 2;
/// A sound that begins at full level clicks, so each voice rises from silence over this long.
constexpr double FadeInSeconds = 0.005;
/// A voice let go while it sounds plays on this long at no gain, so that the mixer fades it out: the mixer moves a gain
/// to its new value smoothly over one update, where stopping a source would cut it off within a sample and click.
constexpr double FadeOutSeconds = 0.1;

/// Decodes an Ogg Vorbis file piece by piece.
class Decoder {
public:
    Decoder(const std::filesystem::path& file, double fromSeconds, bool loop)
        : m_File(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close), m_Loops(loop) {
        if (!m_File) {
            throw std::runtime_error("The sound " + file.string() + " can't be read.");
        }
        SampleRate = static_cast<int>(stb_vorbis_get_info(m_File.get()).sample_rate);
        if (fromSeconds > 0) {
            const unsigned length = std::max(stb_vorbis_stream_length_in_samples(m_File.get()), 1u);
            stb_vorbis_seek(m_File.get(), std::min(static_cast<unsigned>(fromSeconds * SampleRate), length - 1));
        }
    }

    /// Fills `samples`, but for the end of a sound that doesn't loop. Gives their number.
    int Read(std::span<short> samples) {
        std::size_t count = ReadOn(samples);
        while (m_Loops && count < samples.size() && stb_vorbis_seek_start(m_File.get())) {
            const std::size_t more = ReadOn(samples.subspan(count));
            m_Loops = more > 0;
            count += more;
        }
        FadeIn(samples.first(count));
        return static_cast<int>(count);
    }

    int SampleRate;

private:
    /// Wherever in the file it starts, the sound rises from silence, and the seam of a loop is left alone.
    void FadeIn(std::span<short> samples) {
        const long frames = std::lround(FadeInSeconds * SampleRate);
        for (std::size_t i = 0; m_FramesFaded < frames && i < samples.size(); i += Channels, ++m_FramesFaded) {
            const float gain = static_cast<float>(m_FramesFaded) / static_cast<float>(frames);
            for (int channel = 0; channel < Channels; ++channel) {
                samples[i + channel] = static_cast<short>(static_cast<float>(samples[i + channel]) * gain);
            }
        }
    }

    std::size_t ReadOn(std::span<short> samples) {
        const int room = static_cast<int>(samples.size());
        return Channels * stb_vorbis_get_samples_short_interleaved(m_File.get(), Channels, samples.data(), room);
    }

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_File;
    bool m_Loops;
    long m_FramesFaded = 0;
};

/// The device's sources: those of its voices, and those that fade out after their voice has gone.
class Sources {
public:
    /// `clock` gives the seconds of sound that the device has put out.
    explicit Sources(std::function<double()> clock) : m_Clock(std::move(clock)) {}
    Sources(const Sources&) = delete;
    Sources& operator=(const Sources&) = delete;
    ~Sources() {
        for (const Fading& fading : m_Fading) {
            Delete(fading.Source, fading.Buffers);
        }
    }

    /// False if every source belongs to a voice. A fading source makes way, the oldest first.
    bool MakeRoom() {
        LetGo();
        if (m_Live + static_cast<int>(m_Fading.size()) == MaxVoices && !m_Fading.empty()) {
            Delete(m_Fading.front().Source, m_Fading.front().Buffers);
            m_Fading.erase(m_Fading.begin());
        }
        return m_Live < MaxVoices;
    }

    void Add() { ++m_Live; }

    /// Silences the source of a voice that has gone, and deletes it once the mixer has faded it out.
    void Release(ALuint source, const std::array<ALuint, BuffersPerVoice>& buffers) {
        --m_Live;
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            alSourcef(source, AL_GAIN, 0);
            m_Fading.push_back({source, buffers, m_Clock() + FadeOutSeconds});
        } else {
            Delete(source, buffers);
        }
        LetGo();
    }

    /// Deletes the sources that have faded out.
    void LetGo() {
        const double now = m_Clock();
        std::erase_if(m_Fading, [now](const Fading& fading) {
            if (fading.Until > now) {
                return false;
            }
            Delete(fading.Source, fading.Buffers);
            return true;
        });
    }

private:
    struct Fading {
        ALuint Source;
        std::array<ALuint, BuffersPerVoice> Buffers;
        double Until;
    };

    static void Delete(ALuint source, const std::array<ALuint, BuffersPerVoice>& buffers) {
        alDeleteSources(1, &source);
        alDeleteBuffers(BuffersPerVoice, buffers.data());
    }

    std::function<double()> m_Clock;
    std::vector<Fading> m_Fading;
    int m_Live = 0;
};

/// Every sound streams through a few buffers, so memory doesn't grow with the length or number of clips.
class Voice final : public engine::AudioVoice {
public:
    Voice(Decoder decoder, Sources& sources) : m_Decoder(std::move(decoder)), m_Sources(sources) {
        m_Sources.Add();
        alGenSources(1, &m_Source);
        alGenBuffers(BuffersPerVoice, m_Buffers.data());
    }

    ~Voice() override { m_Sources.Release(m_Source, m_Buffers); }

    void Update(float gain, float pitch) override {
        alSourcef(m_Source, AL_GAIN, gain);
        if (pitch <= 0) {
            alSourcePause(m_Source);
            return;
        }
        alSourcef(m_Source, AL_PITCH, pitch);
        // Asked first: a source that ran dry later would be restarted with buffers that it has already played.
        const bool wasPlaying = Get(AL_SOURCE_STATE) == AL_PLAYING;
        Refill();
        if (!wasPlaying && Get(AL_BUFFERS_QUEUED) > 0) {
            alSourcePlay(m_Source);
        }
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(m_Source, property, &value);
        return value;
    }

    void Refill() {
        std::array<ALuint, BuffersPerVoice> played;
        alSourceUnqueueBuffers(m_Source, Get(AL_BUFFERS_PROCESSED), played.data());

        std::array<short, FramesPerBuffer * Channels> samples;
        for (int i = std::min(BuffersPerVoice - Get(AL_BUFFERS_QUEUED), BuffersPerUpdate); i > 0; --i) {
            const int count = m_Decoder.Read(samples);
            if (count == 0) {
                return;
            }
            const ALuint buffer = m_Buffers[m_Next];
            m_Next = (m_Next + 1) % BuffersPerVoice;
            alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), count * sizeof(short), m_Decoder.SampleRate);
            alSourceQueueBuffers(m_Source, 1, &buffer);
        }
    }

    Decoder m_Decoder;
    Sources& m_Sources;
    ALuint m_Source = 0;
    std::array<ALuint, BuffersPerVoice> m_Buffers{};
    int m_Next = 0;
};

template <class Interface>
class Device : public Interface {
public:
    /// `clock` gives the seconds of sound put out so far.
    Device(ALCdevice* device, const ALCint* attributes, std::function<double()> clock)
        : m_Device(device), m_Context(device ? alcCreateContext(device, attributes) : nullptr) {
        if (m_Context) {
            alcMakeContextCurrent(m_Context);
            m_Sources.emplace(std::move(clock));
        }
    }

    ~Device() override {
        m_Sources.reset();
        if (m_Context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(m_Context);
        }
        if (m_Device) {
            alcCloseDevice(m_Device);
        }
    }

    bool Works() const { return m_Context != nullptr; }

    std::unique_ptr<engine::AudioVoice> Open(const std::filesystem::path& file, double fromSeconds,
                                             bool loop) override {
        if (!m_Sources->MakeRoom()) {
            return nullptr;
        }
        return std::make_unique<Voice>(Decoder(file, fromSeconds, loop), *m_Sources);
    }

protected:
    ALCdevice* m_Device;
    std::optional<Sources> m_Sources;

private:
    ALCcontext* m_Context;
};

class Loopback final : public Device<LoopbackDevice> {
public:
    Loopback(ALCdevice* device, const ALCint* attributes)
        : Device(device, attributes, [this] { return static_cast<double>(m_Frames) / SampleRate; }) {}

    void Render(std::span<float> samples) override {
        const auto frames = static_cast<ALCsizei>(samples.size() / Channels);
        alcRenderSamplesSOFT(m_Device, samples.data(), frames);
        m_Frames += frames;
        m_Sources->LetGo();
    }

private:
    long m_Frames = 0;
};

}  // namespace

std::shared_ptr<engine::AudioDevice> OpenSoundCard() {
    const ALCint plainStereo[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    const auto card = std::make_shared<Device<engine::AudioDevice>>(
        alcOpenDevice(nullptr), plainStereo, [start = std::chrono::steady_clock::now()] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
    return card->Works() ? card : nullptr;
}

std::shared_ptr<LoopbackDevice> LoopbackDevice::Create() {
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate, 0};
    const auto loopback = std::make_shared<Loopback>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!loopback->Works()) {
        throw std::runtime_error("There is no loopback sound device.");
    }
    return loopback;
}

}  // namespace platform
