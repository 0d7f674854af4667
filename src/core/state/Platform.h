#pragma once

#include <QString>

#include <cstdlib>

// The few things the editor asks of the operating system itself. Everything else goes through Qt;
// what is here has a POSIX form where it says more, and a portable one everywhere else.
namespace orvelink::platform {

// Why no file can be created in folder, in French ("accès refusé", "disque plein"...), found by
// trying; empty when a file can be created there after all.
QString creationProblem(const QString &folder);

// The same, found with Qt alone (the form every system without POSIX uses): its reasons are
// coarser, for Qt does not say why a file could not be made.
QString portableCreationProblem(const QString &folder);

// Ends the process at once, without tearing down what it built: what a window costs to take
// down is not part of its start. Standard C++, the same on every system.
[[noreturn]] inline void endProcessNow(int code)
{
    std::_Exit(code);
}

} // namespace orvelink::platform
