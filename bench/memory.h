#pragma once

#include <cstdint>
#include <string_view>

/// Resident memory of this process, now and at its peak, in kilobytes.
int64_t ResidentKb();
int64_t PeakResidentKb();
/// Starts the peak afresh from what is resident now, after handing freed memory back to the system.
void ResetPeak();
/// What the heap has handed out and not had back.
int64_t HeapInUseKb();

/// Runs this program again with `--probe=<name>`, in a process of its own, and reads the peak that it reports. Throws
/// when the probe fails.
int64_t PeakOfProbe(std::string_view name);
/// What a probe prints last.
void ReportPeak();
