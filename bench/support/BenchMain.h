#pragma once

// Every benchmark program needs a QApplication (widgets are measured with their painting off
// screen); TQ_BENCH_MAIN gives it one and runs the registered benchmarks.
#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#define TQ_BENCH_MAIN()                                                                            \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        ::benchmark::Initialize(&argc, argv);                                                      \
        ::benchmark::RunSpecifiedBenchmarks();                                                     \
        ::benchmark::Shutdown();                                                                   \
        return 0;                                                                                  \
    }
