/*
 * Runs queued jobs on several threads and gathers their errors. Run takes the queue out of
 * m_Pending, lets each thread claim jobs through one shared counter, then joins the threads before
 * it reads any result.
 */
#include "asset_build/jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace asset_build {

void Jobs::Add(std::string origin, std::function<void()> work) {
    m_Pending.push_back({std::move(origin), std::move(work), {}});
}

bool Jobs::Run() {
    auto jobs = std::exchange(m_Pending, {});
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].Work();
            } catch (const std::exception& error) {
                jobs[i].Error = jobs[i].Origin + ": " + error.what();
            }
        }
    };
    std::vector<std::jthread> threads;
    // The calling thread drains too, so 8 cores and 3 jobs start 2 threads, and a
    // hardware_concurrency of 0 starts none.
    while (threads.size() + 1 < std::min<size_t>(jobs.size(), std::thread::hardware_concurrency())) {
        threads.emplace_back(drain);
    }
    drain();
    threads.clear();

    const size_t errorsBefore = m_Errors.size();
    for (const auto& job : jobs) {
        if (!job.Error.empty()) {
            m_Errors.push_back(job.Error);
        }
    }
    return m_Errors.size() == errorsBefore;
}

}  // namespace asset_build
