#include "cli/BackgroundWriter.h"

#include <exception>
#include <system_error>

#include "platform/AtomicFile.h"

namespace frx {

namespace {

std::string WriteFile(const std::filesystem::path& target, const std::string& bytes) {
    if (target.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        if (error) return "cannot create the folder " + target.parent_path().string() + ": " + error.message();
    }
    try {
        WriteFileAtomically(target, bytes);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace

BackgroundWriter::BackgroundWriter(unsigned threads, std::size_t pending, Done done)
    : FCapacity(pending), FDone(std::move(done)) {
    for (unsigned t = 0; t < threads; ++t) FThreads.emplace_back([this] { Run(); });
}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FChanged.notify_all();
    FThreads.clear();  // joins once every job is written
}

void BackgroundWriter::Write(std::size_t index, std::filesystem::path target, std::string bytes) {
    {
        std::unique_lock lock(FMutex);
        FChanged.wait(lock, [&] { return FJobs.size() < FCapacity; });
        FJobs.push_back({index, std::move(target), std::move(bytes)});
    }
    FChanged.notify_all();
}

void BackgroundWriter::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(FMutex);
            FChanged.wait(lock, [&] { return !FJobs.empty() || FStopping; });
            if (FJobs.empty()) return;
            job = std::move(FJobs.front());
            FJobs.pop_front();
        }
        FChanged.notify_all();
        std::string problem = WriteFile(job.Target, job.Bytes);
        job.Bytes = {};
        FDone(job.Index, std::move(problem));
    }
}

}  // namespace frx
