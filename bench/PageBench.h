#pragma once

#include <benchmark/benchmark.h>

#include <QString>

#include <string>

namespace kalivo::bench {

// Names a benchmark so that the summary at the end of a run can place it.
// A page is listed beside the copy of its own output; a step (a table fill,
// a whole create step) is listed with its time alone.
void NotePage(const std::string& name, const std::string& copyName);
void NoteStep(const std::string& name);

// Registers a page builder under `name` and, beside it, "<name> copy": a deep
// copy of a string as long as the page it builds, the floor that no builder
// of that page can go below. `build` returns the page and may keep state.
template <typename Build>
void RegisterPage(const std::string& name, Build build) {
    benchmark::RegisterBenchmark(name.c_str(), [build](benchmark::State& state) mutable {
        for (auto _ : state) {
            QString page = build();
            benchmark::DoNotOptimize(page);
        }
    });
    const std::string copyName = name + " copy";
    benchmark::RegisterBenchmark(copyName.c_str(), [build](benchmark::State& state) mutable {
        const QString page = build();
        for (auto _ : state) {
            QString copy(page.constData(), page.size());
            benchmark::DoNotOptimize(copy);
        }
        state.counters["chars"] = static_cast<double>(page.size());
    });
    NotePage(name, copyName);
}

// Registers a step that is not a page of its own, under `name`; `step`
// returns what it made, so that the work is not optimised away.
template <typename Step>
void RegisterStep(const std::string& name, Step step) {
    benchmark::RegisterBenchmark(name.c_str(), [step](benchmark::State& state) mutable {
        for (auto _ : state) {
            auto made = step();
            benchmark::DoNotOptimize(made);
        }
    });
    NoteStep(name);
}

}  // namespace kalivo::bench
