#pragma once

#include <sys/types.h>

#include <vector>

// Processes that do nothing but spin, as other work does on a shared school
// machine: perCore of them for every core this process may run on. They
// are killed with this object, or with the process that started them should
// it end first, so a failed or crashed test leaves none behind.
class BusyProcesses {
public:
    explicit BusyProcesses(int perCore);
    ~BusyProcesses();
    BusyProcesses(const BusyProcesses&) = delete;
    BusyProcesses& operator=(const BusyProcesses&) = delete;

    int count() const { return static_cast<int>(pids_.size()); }

private:
    std::vector<pid_t> pids_;
};

// The cores this process may run on, as nproc counts them.
int usableCores();
