#pragma once
// main() of benchmarks that draw or show widgets: Qt needs its application object (fonts,
// widgets) before the first surface, on the offscreen platform unless told otherwise.

#include <QtGlobal>

#include <benchmark/benchmark.h>

template <typename Application> int RunQtBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
