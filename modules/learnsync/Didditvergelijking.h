#pragma once
// The comparison of the school's records of one kind with what Diddit
// holds, without widgets: the platform's answer (a JSON list of the kind's
// class) is read into the ids of its items that are not deleted (class and
// study groups only those of the institution's number and school year),
// and the ids on both sides are dropped from both, leaving what is only in
// the school (to be created on the platform) and what is only on the
// platform (to be marked deleted there).

#include <QList>
#include <QString>

namespace Didditvergelijking {

// An item of the platform with its id in the school database and its text
// in the comparison (class groups by name, study groups by their code).
struct TDidditItem
{
    qint64 ID = -1;
    QString Tekst;
};

// The platform's items of kind `soort` (0 pupils, 1 staff, 2 class groups,
// 3 study groups) in `json`. Raises the model's error on JSON it cannot
// read and "Type <soort> is niet gekend." on an unknown kind.
QList<TDidditItem> LeesDiddit(int soort, const QString& json, int instellingsnummer, int schooljaar);

struct TVerschillen
{
    QList<qint64> InQumo;           // sorted
    QList<TDidditItem> InDiddit;    // sorted by id
};

// Both lists sorted, every id present on both sides removed from both.
TVerschillen Vergelijk(QList<qint64> inQumo, QList<TDidditItem> inDiddit);

} // namespace Didditvergelijking
