#pragma once

// Every benchmark program needs a QApplication (widgets are measured with their painting off
// screen); TQ_BENCH_MAIN gives it one and runs the registered benchmarks. In the quick mode a
// benchmark without a time or iteration count of its own runs a single iteration.
#include "support/BenchSize.h"

#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#define TQ_BENCH_MAIN()                                                                            \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        std::vector<char*> args(argv, argv + argc);                                                \
        std::string minTime = "--benchmark_min_time=0.000001";                                     \
        if (::tq::bench::quick())                                                                  \
            args.insert(args.begin() + 1, minTime.data());                                         \
        int count = static_cast<int>(args.size());                                                 \
        ::benchmark::Initialize(&count, args.data());                                              \
        ::benchmark::RunSpecifiedBenchmarks();                                                     \
        ::benchmark::Shutdown();                                                                   \
        return 0;                                                                                  \
    }
