#pragma once

/// When the command line names a probe, runs it in place of the benchmarks and tells so. A probe does one thing that
/// a benchmark measures the peak memory of, in a process of its own, and prints that peak.
bool RunProbe(int argc, char** argv);
