#pragma once
// The date range the result screens keep in their settings: "DatumVan" and
// "DatumTot" as whole day numbers in the screen's section. Without a stored
// to date the range is the start of the work date's school year to the work
// date.

#include <QDate>
#include <QString>

class TCustomIniFile;
class TQumoDBDateEdit;

namespace Vwodatumbereik {

void Save(TCustomIniFile& ini, const QString& sectie, const QDate& van, const QDate& tot);
void Restore(TCustomIniFile& ini, const QString& sectie, TQumoDBDateEdit& van, TQumoDBDateEdit& tot);

} // namespace Vwodatumbereik
