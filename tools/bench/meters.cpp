/*
 * Reads time in milliseconds and memory in megabytes from Linux, and sums up series of readings.
 * Memory figures and summaries are rounded to two decimals, clock readings are not, so short
 * differences between them keep their precision.
 */
#include "bench/meters.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

double ReadClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  // 2 s and 500,000,000 ns make 2000 + 500 = 2500 ms.
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

double ReadMemory(const std::string& label) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    // The label must include its colon, since words are split at white space only. The number
    // after it is in kB.
    if (word == label && status >> kilobytes) return Rounded(kilobytes / 1024);
  }
  throw std::runtime_error("the system does not tell " + label);
}

}  // namespace

double WallMs() { return ReadClock(CLOCK_MONOTONIC); }
double ThreadCpuMs() { return ReadClock(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpuMs() { return ReadClock(CLOCK_PROCESS_CPUTIME_ID); }

double ResidentMb() { return ReadMemory("VmRSS:"); }
double PeakResidentMb() { return ReadMemory("VmHWM:"); }

double Rounded(double value) { return std::round(value * 100) / 100; }

double Series::Mean() const {
  if (readings.empty()) return 0;
  return Rounded(std::accumulate(readings.begin(), readings.end(), 0.0) / static_cast<double>(readings.size()));
}

double Series::Quantile(double share) const {
  if (readings.empty()) return 0;
  std::vector<double> sorted = readings;
  std::ranges::sort(sorted);
  // The position is rounded down, without blending neighbours: of 100 readings, a share of 0.99
  // gives 98.01 and so the second highest. The share must lie from 0 to 1.
  return Rounded(sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))]);
}
