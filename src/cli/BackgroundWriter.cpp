/*
 * Runs a bounded queue of pending files drained by worker threads. Commit waits while the queue
 * holds FCapacity jobs, then appends; each worker pops the front job, commits the file outside the
 * lock and reports through FDone. One condition variable signals freed space, new jobs and
 * stopping, so each change notifies all waiters. Workers return only once stopping and the queue
 * is empty, so queued files are still written before the threads join.
 */
#include "cli/BackgroundWriter.h"

#include <exception>
#include <optional>

namespace frx {

BackgroundWriter::BackgroundWriter(unsigned threads, std::size_t pending, Done done)
    : FCapacity(pending), FDone(std::move(done)) {
    // Workers capture this and start at once; FThreads is declared last, so every other member is
    // initialized first.
    for (unsigned t = 0; t < threads; ++t) FThreads.emplace_back([this] { Run(); });
}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FChanged.notify_all();
    // FStopping must already be set, or workers waiting on an empty queue would never wake and the
    // join would never end.
    FThreads.clear();  // joins once every job is written
}

void BackgroundWriter::Commit(std::size_t index, PendingFile file) {
    {
        std::unique_lock lock(FMutex);
        // With pending of 0 this wait never ends, so capacity must be at least 1.
        FChanged.wait(lock, [&] { return FJobs.size() < FCapacity; });
        FJobs.push_back({index, std::move(file)});
    }
    FChanged.notify_all();
}

void BackgroundWriter::Run() {
    for (;;) {
        std::optional<Job> job;
        {
            std::unique_lock lock(FMutex);
            FChanged.wait(lock, [&] { return !FJobs.empty() || FStopping; });
            // Stopping alone does not end a worker; it returns only when stopping finds no job
            // left.
            if (FJobs.empty()) return;
            job.emplace(std::move(FJobs.front()));
            FJobs.pop_front();
        }
        // Notifying after the pop wakes a Commit waiting for space.
        FChanged.notify_all();
        std::string problem;
        try {
            job->File.Commit();
        } catch (const std::exception& e) {
            problem = e.what();
        }
        const std::size_t index = job->Index;
        // The job, and its PendingFile, is destroyed before FDone runs.
        job.reset();
        FDone(index, std::move(problem));
    }
}

}  // namespace frx
