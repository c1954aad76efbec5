#pragma once

#include "metrology/simulation.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

// Runs a simulation: a small one at once, a large one on a thread of its own so that the sheet
// stays responsive and can cancel it. One run at a time; a new one cancels the one going on.
class SimulationRunner : public QObject
{
    Q_OBJECT

public:
    // Up to this many draws a simulation asked for runs at once, on the caller's thread.
    static constexpr int AtOnce = 100000;
    // Up to this many draws a simulation that follows typing runs at once: a few milliseconds.
    static constexpr int WhileTyping = 10000;

    explicit SimulationRunner(QObject *parent = nullptr);
    ~SimulationRunner() override;

    // Runs at once up to atOnce draws, otherwise on a thread of its own.
    void run(const ProductModel &model, int draws, std::uint64_t seed, int atOnce = AtOnce);
    // Stops the run going on, if any, and waits for its thread; nothing is delivered.
    void cancel();
    bool running() const { return m_thread != nullptr; }

signals:
    void progressed(int done, int draws);
    void finished(const SimulationSummary &summary);
    void cancelled();

private:
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_stop;
};
