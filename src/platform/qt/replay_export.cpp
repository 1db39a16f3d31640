#include "platform/qt/replay_export.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/message_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text.h"
#include "shell/dialog_model.h"
#include "world/game.h"

#ifdef BRN_HAVE_REPLAY_GIF
#include "replay_gif/replay_gif.h"
#include "world/file_access.h"
#endif

namespace brn {
namespace {

#ifdef BRN_HAVE_REPLAY_GIF
// The GIF is made on a worker thread from a copy of the game, so that the window goes on
// painting and the replay on playing; a progress box shows how far it is and can stop it.
// Only a whole GIF reaches the disk, in one atomic write: a stopped one leaves nothing, and
// nothing is removed. Whether the file was written; nothing when the player stopped it.
std::optional<bool> WriteReplayAside(QWidget& parent, const Game& game, const std::filesystem::path& file, int zoom) {
    const auto copy = std::make_shared<const Game>(game);
    const GameBitmaps* bitmaps = &EmbeddedBitmaps(game.language);
    auto done = std::make_shared<std::atomic<int32_t>>(0);
    auto total = std::make_shared<std::atomic<int32_t>>(1);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto bytes = std::make_shared<std::optional<std::vector<uint8_t>>>();
    std::unique_ptr<QThread> worker(QThread::create([=] {
        *bytes = ReplayGifBytes(*copy, *bitmaps, zoom, [=](int32_t step, int32_t steps) {
            *done = step;
            *total = steps;
            return !*stop;
        });
    }));

    const DialogModel model = ReplayProgressModel(1, game.language);
    QProgressDialog progress(QStringFromUtf8(model.text), QStringFromUtf8(model.Button("cancel")->text), 0,
                             model.Field("progress")->maximum, &parent);
    progress.setObjectName(QStringLiteral("replayProgress"));
    progress.setWindowTitle(QStringFromUtf8(model.caption));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &progress, [&progress, done, total, stop] {
        progress.setMaximum(*total);
        progress.setValue(*done);
        if (progress.wasCanceled()) *stop = true;
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [stop] { *stop = true; });
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    progress.show();
    worker->start();
    poll.start(50);
    loop.exec();
    worker->wait();
    // Stopped as the last frame was made: the player asked for no file.
    if (progress.wasCanceled() || *stop) return std::nullopt;
    return bytes->has_value() && WriteFileAtomically(file, **bytes);
}
#endif

}  // namespace

// The path is shown as the system spells it, whatever characters it holds. A build
// without giflib cannot write the file and says so; a writing the player stopped says
// nothing.
void ReplayExport::Run(const Game& game, const std::filesystem::path& file, int shownZoom) {
#ifdef BRN_HAVE_REPLAY_GIF
    const std::optional<bool> outcome = WriteReplayAside(parent_, game, file, ReplayZoom(shownZoom));
    if (!outcome) return;
    const bool written = *outcome;
#else
    const bool written = false;
    (void)shownZoom;
#endif
    const QString path = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    ShowMessageBox(&parent_, ReplayResultModel(written, path.toStdString(), game.language));
}

}  // namespace brn
