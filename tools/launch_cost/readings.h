#pragma once

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace launch_cost {

/// Since the moment in LAUNCHED_AT (seconds of the epoch), so that loading the program counts too.
inline double MillisecondsSinceLaunch() {
    const char* launch = std::getenv("LAUNCHED_AT");
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return launch ? (now.count() - std::atof(launch)) * 1000 : 0;
}

/// A figure of the process's status: "VmRSS:" is the memory it holds now, and "VmHWM:" the most it ever held.
inline double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace launch_cost
