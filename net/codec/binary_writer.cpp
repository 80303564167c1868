/*
 * Works out the encoded size of a string field without writing it.
 */
#include "net/codec/binary_writer.h"

namespace KxMultiplayer {

std::size_t BinaryWriter::StringSize(std::size_t byteLength) {
    std::size_t lengthBytes = 1;
    // One more length byte per further 7 bits: 127 needs one and 128 needs two, so 128 bytes of
    // text take 130.
    for (std::size_t rest = byteLength; rest >= 0x80; rest >>= 7) ++lengthBytes;
    return lengthBytes + byteLength;
}

}  // namespace KxMultiplayer
