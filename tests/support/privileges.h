#pragma once
// Permission checks that hold when the tests run as root too.
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// Runs check in a child process without the rights of root, so file modes
// count even when the tests run as root. True when check returned true.
inline bool runWithoutPrivileges(const std::function<bool()>& check)
{
    if (::geteuid() != 0)
        return check();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace testing_support
