#pragma once
// The rules of the competence screens, without widgets: the picker's filter
// (cluster and name together), the order of a new indicator and the lines of
// the indicators' quick entry.

#include <QString>
#include <QStringList>

namespace Competentieregels {

// Whether a competence passes the picker's filter: of the chosen cluster
// (-1: any) and, with more than two characters typed, with a name that
// contains them (case ignored).
bool CompetentieToont(qint64 cluster, const QString& naam, qint64 gekozenCluster, const QString& tekst);
// CPD_VOLGORDE of a new indicator after `geladen` loaded ones.
int NieuweVolgorde(int geladen);
// The indicators of the quick entry's text: every non-empty line, in order.
QStringList SnelleLijnen(const QString& tekst);

} // namespace Competentieregels
