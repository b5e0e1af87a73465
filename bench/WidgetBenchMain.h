// The main of a benchmark program that needs Qt's widgets.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

namespace dorvanta {

// Runs the program's benchmarks in a widget application, on the offscreen
// platform unless another is asked for.
inline int RunWidgetBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace dorvanta
