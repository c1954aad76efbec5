/*
 * Carries out a simulation either directly inside run() or on a worker thread. The worker shares a
 * stop flag with the runner: it reads the flag at each progress call, and the queued calls read it
 * again before they emit. cancel() raises the flag and joins the thread, before a new run as well
 * as on destruction.
 */
#include "preparation/window/simulationrunner.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

SimulationRunner::SimulationRunner(QObject *parent)
    : QObject(parent)
{}

SimulationRunner::~SimulationRunner()
{
    cancel();
}

void SimulationRunner::run(const ProductModel &model, int draws, std::uint64_t seed, int atOnce)
{
    cancel();
    if (draws <= atOnce) {
        if (const std::optional<SimulationSummary> summary = Simulate(model, draws, seed))
            emit finished(*summary);
        return;
    }
    // Each run gets its own flag, so queued calls left over from a cancelled run still see theirs
    // raised and stay silent.
    auto stop = std::make_shared<std::atomic_bool>(false);
    m_stop = stop;
    // The thread reports back through queued calls, which run on this object's thread, and
    // only while the run is still the current one.
    m_thread = QThread::create([this, model, draws, seed, stop] {
        const std::optional<SimulationSummary> summary =
            Simulate(model, draws, seed, 40, [this, draws, stop](int done) {
                if (*stop)
                    return false;
                QMetaObject::invokeMethod(
                    this,
                    [this, done, draws, stop] {
                        if (!*stop)
                            emit progressed(done, draws);
                    },
                    Qt::QueuedConnection);
                return true;
            });
        if (summary)
            QMetaObject::invokeMethod(
                this,
                [this, summary = *summary, stop] {
                    if (!*stop)
                        emit finished(summary);
                },
                Qt::QueuedConnection);
    });
    connect(m_thread, &QThread::finished, this, [this, thread = QPointer<QThread>(m_thread)] {
        // When cancel() deleted the thread before this queued call arrived, the QPointer is null
        // and nothing is left to free.
        if (!thread)
            return;
        if (m_thread == thread)
            m_thread = nullptr;
        thread->deleteLater();
    });
    m_thread->start();
}

void SimulationRunner::cancel()
{
    if (!m_thread)
        return;
    *m_stop = true;
    // The worker's function uses this runner, so it must have ended before the thread object or
    // the runner goes away.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    emit cancelled();
}
