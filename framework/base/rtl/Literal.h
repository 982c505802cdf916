#pragma once
// S(): a text literal of this program's sources (UTF-8) as a QString.
//
// Every unit writes its Dutch texts as plain literals and turns them into
// QStrings through this one helper, so the sources stay readable and every
// literal is read the same way.

#include <QString>

inline QString S(const char* text)
{
    return QString::fromUtf8(text);
}
