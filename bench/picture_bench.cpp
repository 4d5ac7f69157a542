// Decodes and shows the pictures the image viewer opens: a 6000 x 8000 JPEG and a 4000 x 4000
// 8-bit PCX, each read from its file through the platform, decoded by the viewer's loader and
// turned into the pixmap the picture box paints. The files are made by bench/compare.d/picture.sh
// (ImageMagick) and named by TQ_BENCH_JPEG and TQ_BENCH_PCX.
#include "imaging/PictureLoader.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/BenchFolders.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"
#include "zipengine/ZipEngine.h"

#include <QPixmap>

namespace {

void showPicture(benchmark::State& state, const char* variable) {
    if (qEnvironmentVariableIsEmpty(variable)) {
        state.SkipWithError("the picture's file is not named");
        return;
    }
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    const std::optional<QString> path =
        platform->drives().map()->toVirtual(qgetenv(variable).toStdString());
    if (!path) {
        state.SkipWithError("the picture is on no drive");
        return;
    }
    for (auto _ : state) {
        QString error;
        QImage image = tq::imaging::loadPicture(platform->files(), *path, &error,
                                                tq::imaging::MaxPictureBytes, &platform->system());
        if (image.isNull()) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        // As the viewer does: the pixmap takes the decoded pixels over.
        QPixmap shown = QPixmap::fromImage(std::move(image));
        benchmark::DoNotOptimize(shown);
    }
    state.counters["peak_rss_MiB"] = tq::bench::peakRssMiB();
}

void BM_ShowJpeg(benchmark::State& state) {
    showPicture(state, "TQ_BENCH_JPEG");
}
void BM_ShowPcx(benchmark::State& state) {
    showPicture(state, "TQ_BENCH_PCX");
}

} // namespace

BENCHMARK(BM_ShowJpeg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(tq::bench::sized(3, 1));
BENCHMARK(BM_ShowPcx)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(tq::bench::sized(3, 1));

TQ_BENCH_MAIN()
