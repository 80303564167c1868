/*
 * Reads the second field of /proc/self/statm, which counts resident pages, and multiplies it by
 * the page size: 1000 pages of 4096 bytes give 4096000.
 */
#include "engine/io/process_memory.h"

#include <unistd.h>

#include <cstdio>

namespace engine {

std::uint64_t ProcessResidentBytes() {
    std::FILE* const statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long long totalPages = 0;
    unsigned long long residentPages = 0;
    const int read = std::fscanf(statm, "%llu %llu", &totalPages, &residentPages);
    std::fclose(statm);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (read != 2 || pageSize <= 0) return 0;
    return residentPages * static_cast<std::uint64_t>(pageSize);
}

}  // namespace engine
