#include "platform/device/DeviceId.h"

#include <cstdint>
#include <random>
#include <vector>

#include "platform/storage/PrivateStorage.h"

namespace qm {

namespace {
constexpr std::size_t kIdBytes = 16;
constexpr char kHex[] = "0123456789abcdef";
}  // namespace

std::string makeDeviceId() {
    // random_device reads the kernel's random source on Linux; an id is made once per
    // install, so its cost doesn't matter.
    std::random_device source;
    std::string id;
    id.reserve(kIdBytes * 2);
    for (std::size_t i = 0; i < kIdBytes; ++i) {
        const auto byte = static_cast<std::uint8_t>(source() & 0xffu);
        id.push_back(kHex[byte >> 4]);
        id.push_back(kHex[byte & 0x0f]);
    }
    return id;
}

bool isDeviceId(std::string_view text) {
    if (text.size() != kIdBytes * 2) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string loadOrMakeDeviceId(PrivateStorage& storage, const std::string& fileName) {
    auto bytes = storage.readBytes(fileName);
    if (bytes) {
        std::string text(bytes->begin(), bytes->end());
        if (isDeviceId(text)) return text;
    }
    std::string id = makeDeviceId();
    // A file that is there but can't be read this time may well hold the install's id; it
    // is left for the next run rather than replaced on a passing read error.
    if (bytes || !storage.exists(fileName)) {
        storage.writeBytes(fileName, std::vector<std::uint8_t>(id.begin(), id.end()));
    }
    return id;
}

}  // namespace qm
