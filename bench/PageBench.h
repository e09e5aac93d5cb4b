#pragma once

#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <string>

namespace kalivo::bench {

// The benchmarks are registered at run time, from main, once the application
// object exists: each group first makes, through the program's windows, the
// pages it is going to time.
void RegisterDayPages();
void RegisterMonthPages();
void RegisterPeriodPages();
void RegisterDayEvents();
void RegisterPictures();

// Names a benchmark so that the summary at the end of a console run can place
// it. A page is listed beside the copy of its own output; a step (a table
// fill, a whole create step) is listed with its time alone.
void NotePage(const std::string& name, const std::string& copyName);
void NoteStep(const std::string& name);

// Registers a page builder under `name` and, beside it, "<name> copy": a deep
// copy of a string as long as the page it builds, the floor that no builder
// of that page can go below. `build` returns the page and may keep state; its
// page must be `programs`, the page the program's window makes for the same
// inputs, or nothing is registered and the run fails.
template <typename Build>
void RegisterPage(const std::string& name, const QString& programs, Build build) {
    const QString page = build();
    if (!SamePage(name, page, programs)) return;
    benchmark::RegisterBenchmark(name.c_str(), [build](benchmark::State& state) mutable {
        for (auto _ : state) {
            QString made = build();
            benchmark::DoNotOptimize(made);
        }
    });
    const std::string copyName = name + " copy";
    benchmark::RegisterBenchmark(copyName.c_str(), [page](benchmark::State& state) {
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

// A step that ends in a whole page, which must be `programs` as for RegisterPage.
template <typename Step>
void RegisterPageStep(const std::string& name, const QString& programs, Step step) {
    if (SamePage(name, step(), programs)) RegisterStep(name, step);
}

}  // namespace kalivo::bench
