#pragma once

#include <functional>
#include <string>
#include <vector>

namespace asset_build {

/// Work that runs on all cores. A job that throws is recorded and the rest go on, so one run names every fault.
class Jobs {
public:
    /// `origin` is the source that the job's error message starts with.
    void Add(std::string origin, std::function<void()> work);

    /// Runs what was added since the last call, starting in that order. Returns whether all of it succeeded.
    bool Run();

    /// Records a fault found outside any job. It starts with the source it is about.
    void Report(std::string error) { m_Errors.push_back(std::move(error)); }

    const std::vector<std::string>& Errors() const { return m_Errors; }

private:
    struct Job {
        std::string Origin;
        std::function<void()> Work;
        std::string Error;
    };

    std::vector<Job> m_Pending;
    std::vector<std::string> m_Errors;
};

}  // namespace asset_build
