#pragma once

// The descriptors this process has open, counted in /proc/self/fd (-1 when
// it cannot be read): a handle kept and never closed shows there.

#include <QByteArrayAlgorithms>

#include <dirent.h>

namespace orvane::test {

inline int DescripteursOuverts()
{
    DIR *d = ::opendir("/proc/self/fd");
    if (!d)
        return -1;
    int n = 0;
    while (const dirent *e = ::readdir(d))
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
            ++n;
    ::closedir(d);
    return n;
}

} // namespace orvane::test
