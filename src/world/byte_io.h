#pragma once
// Little-endian word and text-field streams over a byte buffer, with bounds checks. One
// layout function per file visits the fields in file order with either stream, so the
// reading and the writing of a file can never disagree.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "world/text_field.h"

namespace brn {

class ByteWriter {
  public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void Word(int32_t value) {
        auto bits = static_cast<uint32_t>(value);
        uint8_t* b = Grow(4);
        b[0] = static_cast<uint8_t>(bits);
        b[1] = static_cast<uint8_t>(bits >> 8);
        b[2] = static_cast<uint8_t>(bits >> 16);
        b[3] = static_cast<uint8_t>(bits >> 24);
    }
    template <std::size_t N>
    void Words(const std::array<int32_t, N>& words) {
        for (int32_t w : words) Word(w);
    }
    template <std::size_t N>
    void Field(const TextField<N>& field) {
        std::memcpy(Grow(N), field.data(), N);
    }
    void Skip(std::size_t count) { out_.insert(out_.end(), count, 0); }
    std::size_t Position() const { return out_.size(); }

  private:
    // Room for count more bytes at the end.
    uint8_t* Grow(std::size_t count) {
        out_.resize(out_.size() + count);
        return out_.data() + out_.size() - count;
    }

    std::vector<uint8_t>& out_;
};

class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Reading past the end yields zeros and marks the stream as overrun.
    void Word(int32_t& value) {
        uint32_t bits = 0;
        if (Available(4)) {
            const uint8_t* b = bytes_.data() + position_;
            bits = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
                   static_cast<uint32_t>(b[3]) << 24;
            position_ += 4;
        } else {
            for (int shift = 0; shift < 32; shift += 8) bits |= static_cast<uint32_t>(Byte()) << shift;
        }
        value = static_cast<int32_t>(bits);
    }
    template <std::size_t N>
    void Words(std::array<int32_t, N>& words) {
        for (int32_t& w : words) Word(w);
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
