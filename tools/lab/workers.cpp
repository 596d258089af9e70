/*
 * Runs jobs in forked processes, so that a crash costs one result and not the whole run. Each
 * child writes its answer as JSON to a temporary file opened before the fork, and the parent reads
 * it back after a clean exit.
 */
#include "lab/workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/json.h"

namespace pan::lab {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

struct Worker {
  size_t index;
  File answer;
};

// An unset or unreadable setting falls back to the core count, which may be reported as 0; the
// limit is at least 1.
size_t WorkerLimit() {
  const char* setting = std::getenv("PANMELODY_JOBS");
  const size_t cores = std::thread::hardware_concurrency();
  return std::max<size_t>(ParseNumber<size_t>(setting ? setting : "").value_or(cores), 1);
}

[[noreturn]] void Work(const std::function<Value()>& job, FILE* answer) {
  bool failed = false;
  Log::Redirect([&](Log::Level level, std::string_view line) {
    failed |= level == Log::Level::Error;
    if (level != Log::Level::Info) Log::Print(level, line);
  });
  Guarded([&] { std::fputs(WriteJson(job()).c_str(), answer); });
  // _exit skips the usual flushing and exit handlers, so the answer must be flushed here.
  std::fflush(nullptr);
  _exit(failed);
}

Value ReadAnswer(FILE* file) {
  // The child's writing moved the file position that both processes share.
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return TryParseJson(text).value_or(Value());
}

}  // namespace

std::vector<Value> InWorkers(size_t count, const std::function<Value(size_t)>& job) {
  std::vector<Value> results(count);
  std::map<pid_t, Worker> running;
  for (size_t next = 0; next < count || !running.empty();) {
    if (next < count && running.size() < WorkerLimit()) {
      File answer(std::tmpfile(), &std::fclose);
      // Otherwise buffered output would be copied into the child and printed twice.
      std::fflush(nullptr);
      const pid_t child = answer ? fork() : -1;
      if (child < 0) throw Error("cannot start a worker process");
      if (child == 0) Work([&] { return job(next); }, answer.get());
      running.emplace(child, Worker{next++, std::move(answer)});
      continue;
    }
    int status = 0;
    const auto worker = running.extract(wait(&status));
    if (!worker) continue;
    if (WIFSIGNALED(status)) Log::Error("job {} died of signal {}", worker.mapped().index, WTERMSIG(status));
    // Any other ending leaves the result null, which RunMonkey reports as a crash.
    if (status == 0) results[worker.mapped().index] = ReadAnswer(worker.mapped().answer.get());
  }
  return results;
}

}  // namespace pan::lab
