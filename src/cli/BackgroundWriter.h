#pragma once
// Puts written documents in their targets' place on threads of its own, so that
// converting goes on while earlier files are flushed to disk.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/AtomicFile.h"

namespace frx {

class BackgroundWriter {
public:
    // `done` is called on a writer thread once a file is in place, with an empty
    // problem, or with why it could not be put there.
    using Done = std::function<void(std::size_t index, std::string problem)>;

    // At most `pending` documents wait at once; Commit blocks while that many do.
    BackgroundWriter(unsigned threads, std::size_t pending, Done done);
    // Commits every document still waiting.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // The target is replaced only once its content is flushed to disk.
    void Commit(std::size_t index, PendingFile file);

private:
    struct Job {
        std::size_t Index;
        PendingFile File;
    };
    void Run();

    const std::size_t FCapacity;
    const Done FDone;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<Job> FJobs;
    bool FStopping = false;
    std::vector<std::jthread> FThreads;
};

}  // namespace frx
