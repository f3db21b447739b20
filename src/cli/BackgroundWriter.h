#pragma once
// Writes finished documents to their files on threads of its own, so that
// converting goes on while earlier files are flushed to disk.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace frx {

class BackgroundWriter {
public:
    // `done` is called on a writer thread once a file is in place, with an empty
    // problem, or with why it could not be written.
    using Done = std::function<void(std::size_t index, std::string problem)>;

    // At most `pending` documents wait at once; Write blocks while that many do.
    BackgroundWriter(unsigned threads, std::size_t pending, Done done);
    // Writes every document still waiting.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Each target is replaced only once its content is complete and flushed;
    // missing folders on its way are created.
    void Write(std::size_t index, std::filesystem::path target, std::string bytes);

private:
    struct Job {
        std::size_t Index;
        std::filesystem::path Target;
        std::string Bytes;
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
