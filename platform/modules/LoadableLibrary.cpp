/*
 * Reads an ELF library's headers out of a byte span and returns the first reason to refuse it, or
 * an empty failure. Control goes through the file header, the program header table and the section
 * header table, then twice over the program headers. The first pass bounds the segments and
 * collects the address ranges that loaded ones fill from the file; the second looks up other
 * segments in those ranges, so it depends on the first having finished. No state outlives a call.
 */
#include "platform/modules/LoadableLibrary.h"

#include <elf.h>

#include <cstring>
#include <string>
#include <vector>

namespace qm {

namespace {

static_assert(sizeof(void*) == 8, "level libraries are read as 64-bit ELF files");

#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#else
constexpr Elf64_Half kMachine = EM_NONE;  // not checked here: the linker checks it
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// Headers are copied into structs without swapping bytes, so only a file in the machine's own byte
// order gives usable numbers.
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif

ModuleFailure bad(std::string detail) {
    return {ModuleError::BadLibrary, "the level's library " + std::move(detail)};
}

// [offset, offset + size) lies within [0, total), without overflow.
bool inside(std::uint64_t offset, std::uint64_t size, std::uint64_t total) {
    // Subtracting after the first test can't wrap, where offset + size could. With offset 90, size
    // 20 and total 100, 20 is compared with 10 and refused.
    return offset <= total && size <= total - offset;
}

// Copies instead of casting the pointer, because a header may start at an unaligned offset. It
// checks no bounds: callers must have passed the range through inside() or a size test first.
template <class T>
T readAt(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    T out;
    std::memcpy(&out, bytes.data() + offset, sizeof out);
    return out;
}

std::string range(std::uint64_t offset, std::uint64_t size) {
    return "bytes " + std::to_string(offset) + " to " + std::to_string(offset + size);
}

// The segments the linker reads through the mapping once it is made.
bool readFromMemory(Elf64_Word type) {
    switch (type) {
        case PT_DYNAMIC:
        case PT_INTERP:
        case PT_NOTE:
        case PT_PHDR:
        case PT_TLS:
        case PT_GNU_EH_FRAME:
        case PT_GNU_PROPERTY:
            return true;
        default:
            return false;
    }
}

}  // namespace

ModuleFailure checkLoadableLibrary(std::span<const std::uint8_t> bytes) {
    const std::uint64_t size = bytes.size();
    if (size < sizeof(Elf64_Ehdr)) return bad("is " + std::to_string(size) + " bytes, shorter than an ELF header");
    const auto header = readAt<Elf64_Ehdr>(bytes, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return bad("is not an ELF file");
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != kByteOrder ||
        header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT)
        return bad("is not an ELF file of this machine's kind");
    if (header.e_type != ET_DYN) return bad("is not a shared object");
    if (kMachine != EM_NONE && header.e_machine != kMachine) return bad("is built for another processor");
    if (header.e_ehsize < sizeof(Elf64_Ehdr)) return bad("has a short ELF header");

    // The program headers: what the linker maps.
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phnum == PN_XNUM)
        return bad("has no usable program header table");
    // A 16-bit count times 56 bytes stays far below 64 bits, so this product can't wrap.
    const std::uint64_t phBytes = std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr);
    if (!inside(header.e_phoff, phBytes, size))
        return bad("is cut short: its program headers take " + range(header.e_phoff, phBytes) + " of " +
                   std::to_string(size));

    // The section headers: the linker does not need them, but they end a whole library, so a
    // file cut anywhere short of its end is told apart from a whole one.
    if (header.e_shoff != 0) {
        if (header.e_shentsize != sizeof(Elf64_Shdr)) return bad("has section headers of the wrong size");
        std::uint64_t count = header.e_shnum;
        if (count == 0) {  // more sections than the header counts: the first one holds the number
            if (!inside(header.e_shoff, sizeof(Elf64_Shdr), size))
                return bad("is cut short: its section headers start at byte " + std::to_string(header.e_shoff));
            count = readAt<Elf64_Shdr>(bytes, header.e_shoff).sh_size;
        }
        // The division comes first because count may be any 64-bit value taken from the file, and
        // the product could wrap to a small number. For 1000 bytes, at most 15 headers of 64 bytes
        // pass to the second test.
        if (count > size / sizeof(Elf64_Shdr) || !inside(header.e_shoff, count * sizeof(Elf64_Shdr), size))
            return bad("is cut short: its section headers run past its " + std::to_string(size) + " bytes");
    }

    struct Span {
        std::uint64_t from, to;  // addresses the file part of a loaded segment covers
    };
    std::vector<Span> loaded;
    std::uint64_t lastEnd = 0;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        const auto ph = readAt<Elf64_Phdr>(bytes, header.e_phoff + i * sizeof(Elf64_Phdr));
        if (ph.p_type == PT_NULL) continue;
        // Applies to every type except PT_NULL, not just loaded segments, so the second pass can
        // read the dynamic table by its file offset without another bounds check.
        if (ph.p_filesz != 0 && !inside(ph.p_offset, ph.p_filesz, size))
            return bad("is cut short: segment " + std::to_string(i) + " maps " + range(ph.p_offset, ph.p_filesz) +
                       " of " + std::to_string(size));
        if (ph.p_type != PT_LOAD) continue;
        if (ph.p_filesz > ph.p_memsz) return bad("has a segment larger in the file than in memory");
        // Together with the test above, this keeps both sums stored below from wrapping, since
        // p_filesz is no larger than p_memsz.
        if (ph.p_memsz > UINT64_MAX - ph.p_vaddr) return bad("has a segment beyond the address space");
        // The alignment must be a power of two before the remainder means anything here: it then
        // divides 2^64, so an address below the offset wraps without changing the result.
        if (ph.p_align > 1 && ((ph.p_align & (ph.p_align - 1)) != 0 || (ph.p_vaddr - ph.p_offset) % ph.p_align != 0))
            return bad("has a segment whose address and offset disagree with its alignment");
        // Order is judged by the size in memory, zero-filled tail included. After a segment at
        // 0x1000 with 0x500 bytes in memory, the next may start at 0x1500 but not at 0x14ff.
        if (!loaded.empty() && ph.p_vaddr < lastEnd) return bad("has loaded segments out of order or overlapping");
        lastEnd = ph.p_vaddr + ph.p_memsz;
        loaded.push_back({ph.p_vaddr, ph.p_vaddr + ph.p_filesz});
    }
    if (loaded.empty()) return bad("maps no segment");

    bool dynamic = false;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        const auto ph = readAt<Elf64_Phdr>(bytes, header.e_phoff + i * sizeof(Elf64_Phdr));
        // A segment with no file bytes, such as thread-local data that is all zero-initialised,
        // has nothing to find in the mapping.
        if (!readFromMemory(ph.p_type) || ph.p_filesz == 0) continue;
        bool mapped = false;
        // One range must hold the whole file part; two adjoining ranges don't add up. In 0x1000 to
        // 0x1800, a segment at 0x1700 may have 0x100 bytes but not 0x101.
        for (const Span& s : loaded)
            mapped = mapped || (ph.p_vaddr >= s.from && ph.p_vaddr <= s.to && ph.p_filesz <= s.to - ph.p_vaddr);
        if (!mapped) return bad("has segment " + std::to_string(i) + " outside what it maps from the file");
        if (ph.p_type != PT_DYNAMIC) continue;
        // The linker walks the dynamic table up to its end marker.
        bool ends = false;
        // Looks at whole 16-byte entries only: in a 40-byte table those at 0 and 16 are read, and
        // the last 8 bytes are ignored.
        for (std::uint64_t at = 0; !ends && at + sizeof(Elf64_Dyn) <= ph.p_filesz; at += sizeof(Elf64_Dyn))
            ends = readAt<Elf64_Dyn>(bytes, ph.p_offset + at).d_tag == DT_NULL;
        if (!ends) return bad("has a dynamic table without its end");
        dynamic = true;
    }
    if (!dynamic) return bad("has no dynamic table");
    return {};
}

}  // namespace qm
