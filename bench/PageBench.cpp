#include "PageBench.h"

#include <QApplication>

#include <algorithm>
#include <iomanip>
#include <map>
#include <memory>
#include <ostream>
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

// The reporter that --benchmark_format and --benchmark_color ask for, and,
// after the console table only, one table of the noted benchmarks: each page
// beside the copy of its own output and their ratio. JSON and CSV output stay
// exactly as the library writes them. With repetitions the median stands in
// the table, else the one run.
class SummaryReporter final : public benchmark::BenchmarkReporter {
public:
    explicit SummaryReporter(std::unique_ptr<benchmark::BenchmarkReporter> display)
        : display_(std::move(display)),
          console_(dynamic_cast<benchmark::ConsoleReporter*>(display_.get()) != nullptr) {}

    bool ReportContext(const Context& context) override {
        display_->SetOutputStream(&GetOutputStream());
        display_->SetErrorStream(&GetErrorStream());
        return display_->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& reports) override {
        display_->ReportRuns(reports);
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
        display_->Finalize();
        if (console_) PrintSummary(GetOutputStream());
    }

private:
    void PrintSummary(std::ostream& out) const {
        int width = 10;
        for (const Entry& entry : Entries()) width = std::max(width, static_cast<int>(entry.name.size()) + 1);
        out << "\nPages beside a copy of their own output (CPU time, ns):\n"
            << std::left << std::setw(width) << "benchmark" << std::right << std::setw(14) << "time"
            << std::setw(12) << "copy" << std::setw(11) << "time/copy" << '\n'
            << std::fixed;
        for (const Entry& entry : Entries()) {
            const double time = TimeOf(entry.name);
            if (time < 0) continue;
            out << std::left << std::setw(width) << entry.name << std::right << std::setw(14)
                << std::setprecision(0) << time;
            const double copy = entry.copyName.empty() ? -1 : TimeOf(entry.copyName);
            if (copy > 0)
                out << std::setw(12) << std::setprecision(1) << copy << std::setw(11) << time / copy;
            out << '\n';
        }
        out << std::defaultfloat;
    }

    // The median of the runs, or -1 when the benchmark did not run (filtered out).
    double TimeOf(const std::string& name) const {
        if (const auto m = medians_.find(name); m != medians_.end()) return m->second;
        const auto s = samples_.find(name);
        if (s == samples_.end() || s->second.empty()) return -1;
        std::vector<double> times = s->second;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    bool console_;
    std::map<std::string, double> medians_;
    std::map<std::string, std::vector<double>> samples_;
};

QtMessageHandler standardHandler = nullptr;

// The offscreen platform notes the window operations it cannot do (raise,
// size hints); those say nothing about the program.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (standardHandler) standardHandler(type, context, message);
}

}  // namespace

void NotePage(const std::string& name, const std::string& copyName) {
    Entries().push_back({name, copyName});
}

void NoteStep(const std::string& name) {
    Entries().push_back({name, std::string()});
}

}  // namespace kalivo::bench

// The benchmarks drive the program's own windows, on Qt's offscreen platform
// unless another one is asked for.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kalivo::bench::standardHandler = qInstallMessageHandler(kalivo::bench::QuietMessages);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    kalivo::bench::RegisterDayPages();
    kalivo::bench::RegisterMonthPages();
    kalivo::bench::RegisterPeriodPages();
    kalivo::bench::RegisterDayEvents();
    kalivo::bench::RegisterPictures();
    if (kalivo::bench::HasFailed()) return 1;

    kalivo::bench::SummaryReporter reporter(
        std::unique_ptr<benchmark::BenchmarkReporter>(benchmark::CreateDefaultDisplayReporter()));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return kalivo::bench::HasFailed() ? 1 : 0;
}
