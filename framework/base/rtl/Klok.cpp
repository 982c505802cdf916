/*
 * Nu returns the moment held in Vast while that is valid, else the system time; Vandaag follows
 * Nu.
 */
#include "rtl/Klok.h"

namespace Klok {

namespace {

QDateTime& Vast()
{
    static QDateTime moment;
    return moment;
}

} // namespace

QDateTime Nu()
{
    return Vast().isValid() ? Vast() : QDateTime::currentDateTime();
}

QDate Vandaag()
{
    return Nu().date();
}

void SetVast(const QDateTime& moment)
{
    Vast() = moment;
}

} // namespace Klok
