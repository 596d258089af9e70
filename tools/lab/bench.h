/// `panmelody-lab bench`: the figures of docs/performance.md. Each is measured in bench/, in a process of its own.
#pragma once

#include <chrono>

#include "engine/data/value.h"
#include "lab/catalogue.h"

namespace pan::lab {

struct Figure {
  double (*measure)();
};

/// `FIGURE("engineStepUs") { return ...; }`.
#define FIGURE(name) LAB_ENTRY(::pan::lab::Figure, name, double)

template <class Work>
double SecondsTaken(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The value that `share` of the samples do not exceed.
double Percentile(std::vector<double> samples, double share);

/// Measures the figures whose names contain `only`.
Value RunBench(std::string_view only);

}  // namespace pan::lab
