#pragma once
// A Qt object made and named in one step:
//
//     FOk = Named<QPushButton>(S("BOk"), S("&OK"), this);
//
// is a new QPushButton(S("&OK"), this) whose object name is "BOk", the name
// the screens' tests, their saved settings and the layouts find it by.

#include <QString>

#include <utility>

template <class T, class... Args>
T* Named(const QString& objectName, Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->setObjectName(objectName);
    return object;
}
