#pragma once
// A hash of a few bytes that is the same in every run and on every computer
// (FNV-1a, 32 bits): for what is kept on disk and read back by a later run.
#include <QByteArrayView>
#include <QtGlobal>

namespace platform {

inline quint32 byteHash(QByteArrayView bytes)
{
    quint32 h = 2166136261u;
    for (char b : bytes)
        h = (h ^ static_cast<unsigned char>(b)) * 16777619u;
    return h;
}

} // namespace platform
