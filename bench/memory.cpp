/*
 * Reads memory figures from the kernel and the allocator, and carries a peak from a child run of
 * this program to its parent as one line of text. ReportPeak prints that line in the child, and
 * PeakOfProbe picks it out of the pipe.
 */
#include "memory.h"

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view kPeakLine = "peak_kb ";

int64_t StatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a field from matching a longer name that begins with it. The number ends
        // at the unit, so "VmRSS:   5120 kB" gives 5120.
        if (line.starts_with(field) && line[field.size()] == ':') return std::stoll(line.substr(field.size() + 1));
    }
    throw std::runtime_error("The system does not report " + std::string(field));
}

} // namespace

int64_t ResidentKb() {
    return StatusKb("VmRSS");
}

int64_t PeakResidentKb() {
    return StatusKb("VmHWM");
}

void ResetPeak() {
    malloc_trim(0);
    // Writing 5 here sets the peak to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

int64_t HeapInUseKb() {
    // Large blocks are mapped one by one, apart from the heap's arena.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>((heap.uordblks + heap.hblkhd) / 1024);
}

int64_t PeakOfProbe(std::string_view name) {
    // Resolved here, because in the shell that popen starts /proc/self would be the shell itself.
    const std::string command =
        std::filesystem::read_symlink("/proc/self/exe").string() + " --probe=" + std::string(name) + " 2>/dev/null";
    const std::unique_ptr<FILE, int (*)(FILE*)> probe(popen(command.c_str(), "r"), pclose);
    if (!probe) throw std::runtime_error("Cannot start the probe " + std::string(name));
    std::string output;
    for (char buffer[256]; fgets(buffer, sizeof buffer, probe.get());) output += buffer;
    // Searched from the end, so earlier output of the probe does no harm.
    const size_t line = output.rfind(kPeakLine);
    if (line == output.npos) throw std::runtime_error("The probe " + std::string(name) + " failed: " + output);
    return std::stoll(output.substr(line + kPeakLine.size()));
}

void ReportPeak() {
    std::printf("%s%lld\n", kPeakLine.data(), static_cast<long long>(PeakResidentKb()));
    std::fflush(stdout);
}
