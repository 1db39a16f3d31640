#pragma once
// Little-endian word and text-field streams over a byte buffer, with bounds checks. One
// layout function per file visits the fields in file order with either stream, so the
// reading and the writing of a file can never disagree.

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "world/text_field.h"

namespace brn {

// Writes a file's fields in order into a buffer already sized for the whole file, so
// that writing is a store per word instead of a growing vector.
class ByteWriter {
  public:
    explicit ByteWriter(std::span<uint8_t> out) : out_(out) {}

    void Word(int32_t value) { Put(Take(4), value); }
    template <std::size_t N>
    void Words(const std::array<int32_t, N>& words) {
        uint8_t* b = Take(4 * N);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(b, words.data(), 4 * N);  // the file's own byte order: one copy
            return;
        }
        for (int32_t w : words) {
            Put(b, w);
            b += 4;
        }
    }
    template <std::size_t N>
    void Field(const TextField<N>& field) {
        std::memcpy(Take(N), field.data(), N);
    }
    void Skip(std::size_t count) { std::memset(Take(count), 0, count); }
    std::size_t Position() const { return position_; }

  private:
    static void Put(uint8_t* b, int32_t value) {
        auto bits = static_cast<uint32_t>(value);
        b[0] = static_cast<uint8_t>(bits);
        b[1] = static_cast<uint8_t>(bits >> 8);
        b[2] = static_cast<uint8_t>(bits >> 16);
        b[3] = static_cast<uint8_t>(bits >> 24);
    }

    // The next count bytes; the layouts never write past the file's size.
    uint8_t* Take(std::size_t count) {
        assert(count <= out_.size() - position_);
        uint8_t* b = out_.data() + position_;
        position_ += count;
        return b;
    }

    std::span<uint8_t> out_;
    std::size_t position_ = 0;
};

class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Reading past the end yields zeros and marks the stream as overrun.
    void Word(int32_t& value) {
        if (Available(4)) {
            value = Get(bytes_.data() + position_);
            position_ += 4;
            return;
        }
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= static_cast<uint32_t>(Byte()) << shift;
        value = static_cast<int32_t>(bits);
    }
    template <std::size_t N>
    void Words(std::array<int32_t, N>& words) {
        if (!Available(4 * N)) {
            for (int32_t& w : words) Word(w);
            return;
        }
        const uint8_t* b = bytes_.data() + position_;
        position_ += 4 * N;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(words.data(), b, 4 * N);  // the file's own byte order: one copy
            return;
        }
        for (int32_t& w : words) {
            w = Get(b);
            b += 4;
        }
    }
    template <std::size_t N>
    void Field(TextField<N>& field) {
        if (Available(N)) {
            std::memcpy(field.data(), bytes_.data() + position_, N);
            position_ += N;
            return;
        }
        for (char& c : field) c = static_cast<char>(Byte());
    }
    void Skip(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) Byte();
    }
    std::size_t Position() const { return position_; }
    bool Overrun() const { return overrun_; }

  private:
    static int32_t Get(const uint8_t* b) {
        return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                    static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
    }

    bool Available(std::size_t count) const { return count <= bytes_.size() - position_; }

    uint8_t Byte() {
        if (position_ >= bytes_.size()) {
            overrun_ = true;
            return 0;
        }
        return bytes_[position_++];
    }

    std::span<const uint8_t> bytes_;
    std::size_t position_ = 0;
    bool overrun_ = false;
};

}  // namespace brn
