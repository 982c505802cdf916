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

} // namespace Qumoctrls
