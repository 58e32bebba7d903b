/*
 * Converts between bytes and base64 text by way of a bit queue: encoding pushes 8 bits and pops 6,
 * decoding pushes 6 and pops 8.
 */
#include "core/base64.h"

#include <cstdint>

namespace fobby {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Takes bits in groups of one size and gives them back in groups of another.
class bit_queue {
public:
    void push(std::uint32_t value, unsigned width) {
        bits = bits << width | value;
        count += width;
    }
    // The oldest bits come out first. Those already popped stay in the word, and the mask hides
    // them.
    std::uint32_t pop(unsigned width) {
        count -= width;
        return bits >> count & ((1U << width) - 1);
    }
    unsigned size() const { return count; }

private:
    std::uint32_t bits = 0;
    unsigned count = 0;
};

} // namespace

std::string base64_encode(std::string_view bytes) {
    std::string text;
    bit_queue queue;
    for (const char byte : bytes) {
        // Without the cast, a byte from 128 up could be sign-extended and overwrite queued bits
        // with ones.
        queue.push(static_cast<unsigned char>(byte), 8);
        while (queue.size() >= 6) text += alphabet[queue.pop(6)];
    }
    if (queue.size() > 0) {
        // Zeros fill the last group: the single byte 77 leaves 01, which becomes 010000, and the
        // text is "TQ==".
        queue.push(0, 6 - queue.size());
        text += alphabet[queue.pop(6)];
    }
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_decode(std::string_view text) {
    std::string bytes;
    bit_queue queue;
    for (const char letter : text) {
        const std::size_t value = alphabet.find(letter);
        // Padding is passed over here too. The 2 or 4 bits it leaves in the queue are too few for
        // a byte and are dropped.
        if (value == std::string_view::npos) continue;
        queue.push(static_cast<std::uint32_t>(value), 6);
        if (queue.size() >= 8) bytes += static_cast<char>(queue.pop(8));
    }
    return bytes;
}

} // namespace fobby
