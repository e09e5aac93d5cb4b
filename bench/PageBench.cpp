#include "PageBench.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace kalivo::bench {

namespace {

struct Entry {
    std::string name;
    std::string copyName;  // empty for a step
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// The console output as usual, and at the end one table of the noted
// benchmarks: each page beside the copy of its own output and their ratio.
// With repetitions the median stands in the table, else the one run.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians_[name] = run.GetAdjustedCPUTime();
            } else {
                samples_[name].push_back(run.GetAdjustedCPUTime());
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::FILE* out = stdout;
        std::fprintf(out, "\nPages beside a copy of their own output (CPU time, ns):\n");
        std::fprintf(out, "%-34s %12s %12s %10s\n", "benchmark", "time", "copy", "time/copy");
        for (const Entry& entry : Entries()) {
            const double time = TimeOf(entry.name);
            if (time < 0) continue;
            if (entry.copyName.empty()) {
                std::fprintf(out, "%-34s %12.0f\n", entry.name.c_str(), time);
                continue;
            }
            const double copy = TimeOf(entry.copyName);
            if (copy > 0)
                std::fprintf(out, "%-34s %12.0f %12.1f %10.1f\n", entry.name.c_str(), time, copy,
                             time / copy);
            else
                std::fprintf(out, "%-34s %12.0f\n", entry.name.c_str(), time);
        }
    }

private:
    // The median of the run, or -1 when the benchmark did not run (filtered out).
    double TimeOf(const std::string& name) const {
        if (const auto m = medians_.find(name); m != medians_.end()) return m->second;
        const auto s = samples_.find(name);
        if (s == samples_.end() || s->second.empty()) return -1;
        std::vector<double> times = s->second;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    std::map<std::string, double> medians_;
    std::map<std::string, std::vector<double>> samples_;
};

}  // namespace

void NotePage(const std::string& name, const std::string& copyName) {
    Entries().push_back({name, copyName});
}

void NoteStep(const std::string& name) {
    Entries().push_back({name, std::string()});
}

}  // namespace kalivo::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Colours only on a terminal, as the library's own reporter does.
    kalivo::bench::SummaryReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Color
                                                                   : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
