#include "widgets/Qumoctrls.h"

namespace Qumoctrls {

std::function<void(QDate& date)>& OnGetDateFirstTime()
{
    static std::function<void(QDate&)> hook;
    return hook;
}

std::function<QDate()>& OnGetWerkdatum()
{
    static std::function<QDate()> hook;
    return hook;
}

QDate DateFirstTime()
{
    QDate date = QDate::currentDate();
    if (OnGetDateFirstTime())
        OnGetDateFirstTime()(date);
    return date;
}

QDate Werkdatum()
{
    return OnGetWerkdatum() ? OnGetWerkdatum()() : QDate::currentDate();
}

namespace {
struct TSkin
{
    bool Use = false;
    QString Name;
};
TSkin& Skin()
{
    static TSkin skin;
    return skin;
}
void SkinChange()
{
    if (OnSkinChange())
        OnSkinChange()();
}
} // namespace

bool GetUseSkins()
{
    return Skin().Use;
}

void SetUseSkins(bool value)
{
    if (Skin().Use == value)
        return;
    Skin().Use = value;
    SkinChange();
}

QString GetSkinName()
{
    return Skin().Name;
}

void SetSkinName(const QString& name)
{
    if (Skin().Name == name)
        return;
    Skin().Name = name;
    SkinChange();
}

std::function<void()>& OnSkinChange()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace Qumoctrls
