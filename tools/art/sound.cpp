// BRGATE2.WAV, the sound of the start: the starter's electric bell rings for a moment,
// then the front doors of every stall bang open at once, a metallic crash that rattles
// along the gate. 16-bit mono PCM at 22050 Hz, about a second and a half.

#include "artwork.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace brn::art {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kBellEnd = 0.85;    // the bell stops ringing
constexpr double kGatesOpen = 0.90;  // the first door bangs open
constexpr double kLength = 1.55;
constexpr int kStalls = 12;
constexpr double kStallStagger = 0.004;  // the doors do not open quite together

// A small fixed noise source, so the sound is the same every time it is drawn.
class Noise {
  public:
    double Next() {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<double>((state_ >> 8) & 0xFFFF) / 32768.0 - 1.0;
    }

  private:
    uint32_t state_ = 20250101u;
};

double Sine(double frequency, double t) { return std::sin(2.0 * std::numbers::pi * frequency * t); }

// The electric bell: a clapper striking the gong 22 times a second, each strike ringing
// three inharmonic partials that die away before the next.
double Bell(double t) {
    if (t >= kBellEnd + 0.25) return 0.0;
    const double strikeRate = 22.0;
    double sinceStrike = std::fmod(t, 1.0 / strikeRate);
    double level = std::exp(-sinceStrike * 60.0);
    if (t > kBellEnd) level *= std::exp(-(t - kBellEnd) * 14.0);  // the gong rings on a little
    double attack = std::min(1.0, t / 0.01);
    double tone = 0.55 * Sine(1870.0, t) + 0.30 * Sine(2590.0, t) + 0.15 * Sine(4120.0, t);
    return 0.42 * attack * (0.35 + 0.65 * level) * tone;
}

// One stall's doors: a short crack of noise and the ring of the steel frame.
double Door(double since, double noise) {
    if (since < 0.0) return 0.0;
    double crack = noise * std::exp(-since * 70.0);
    double frame =
        (0.5 * Sine(310.0, since) + 0.3 * Sine(733.0, since) + 0.2 * Sine(1490.0, since)) * std::exp(-since * 11.0);
    return 0.6 * crack + 0.4 * frame;
}

QByteArray WaveFile(const std::vector<int16_t>& samples) {
    auto u32 = [](QByteArray& out, uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [](QByteArray& out, uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    QByteArray wav("RIFF");
    u32(wav, 36 + dataBytes);
    wav.append("WAVEfmt ");
    u32(wav, 16);
    u16(wav, 1);  // PCM
    u16(wav, 1);  // mono
    u32(wav, kSampleRate);
    u32(wav, kSampleRate * 2);
    u16(wav, 2);
    u16(wav, 16);
    wav.append("data");
    u32(wav, dataBytes);
    for (int16_t s : samples) u16(wav, static_cast<uint16_t>(s));
    return wav;
}

}  // namespace

QByteArray SynthesizeStartSound() {
    Noise noise;
    const int count = static_cast<int>(kLength * kSampleRate);
    std::vector<int16_t> samples(count);
    double lowPassed = 0.0;
    for (int i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Rough noise, softened a little so the crash is a bang rather than a hiss.
        lowPassed += 0.45 * (noise.Next() - lowPassed);
        double gates = 0.0;
        for (int stall = 0; stall < kStalls; ++stall)
            gates += Door(t - kGatesOpen - stall * kStallStagger, lowPassed) / 3.2;
        double fade = std::min(1.0, (kLength - t) / 0.05);
        double value = (Bell(t) + gates) * fade;
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 30000.0));
    }
    return WaveFile(samples);
}

}  // namespace brn::art
