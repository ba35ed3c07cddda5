#pragma once

#include <vector>

// Clocks, in milliseconds.
double WallMs();
double ThreadCpuMs();
// Of all threads, a software renderer's included.
double ProcessCpuMs();

// The memory that the process occupies now, and the most that it ever has, in megabytes.
double ResidentMb();
double PeakResidentMb();

// To two decimals, for printing.
double Rounded(double value);

// One reading a frame. Its figures are rounded for printing.
class Series {
 public:
  void Add(double reading) { readings.push_back(reading); }

  double Mean() const;
  // The reading that this share of the readings do not exceed.
  double Quantile(double share) const;
  double Highest() const { return Quantile(1); }

 private:
  std::vector<double> readings;
};
