#include "support/busyprocesses.h"

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void spin(pid_t parent)
{
    // Killed with the parent, however it ends; it may have ended already.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(0);
    volatile unsigned long turns = 0;
    for (;;)
        turns = turns + 1;
}

} // namespace

int usableCores()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return 1;
    return CPU_COUNT(&cores);
}

BusyProcesses::BusyProcesses(int perCore)
{
    const pid_t parent = getpid();
    const int wanted = perCore * usableCores();
    for (int i = 0; i < wanted; ++i) {
        // Forked rather than started as a program: the child touches nothing
        // of the parent's but the loop, and needs nothing installed.
        const pid_t pid = fork();
        if (pid == 0)
            spin(parent);
        if (pid > 0)
            pids_.push_back(pid);
    }
}

BusyProcesses::~BusyProcesses()
{
    for (const pid_t pid : pids_)
        kill(pid, SIGKILL);
    for (const pid_t pid : pids_)
        waitpid(pid, nullptr, 0);
}
