#pragma once

// Turns a fuzz input into decisions: one byte at a time, zeros once it runs out,
// so every input decodes to something and short inputs stay meaningful.

#include <cstddef>
#include <cstdint>

namespace sorbalem::fuzz {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // A value in [0, n).
  unsigned pick(unsigned n) { return byte() % n; }
  bool flag() { return (byte() & 1) != 0; }
  unsigned word() { return byte() | (static_cast<unsigned>(byte()) << 8); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace sorbalem::fuzz
