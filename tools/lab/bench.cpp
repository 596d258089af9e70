/*
 * Runs the catalogued figures whose names match and gathers their rounded results in one map.
 */
#include "lab/bench.h"

#include <algorithm>
#include <cmath>

#include "lab/workers.h"

namespace pan::lab {

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // The position is cut to a whole index: half of 200 samples gives 99.5, hence index 99.
  return samples.at(static_cast<size_t>(share * (samples.size() - 1)));
}

Value RunBench(std::string_view only) {
  Value summary = Value::Map({{"ok", true}});
  for (const auto& [name, figure] : Catalogue<Figure>::All()) {
    if (name.find(only) == name.npos) continue;
    const auto measure = [&](size_t) { return Value(std::round(figure.measure() * 10) / 10); };
    if (summary.Set(name, InWorkers(1, measure).front()).IsNull()) summary.Set("ok", false);
  }
  return summary;
}

}  // namespace pan::lab
