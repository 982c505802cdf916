#pragma once
// What a level of the Persona screens (institution, institution group,
// school community, governing body) says alike on the overview and on the
// sending: the look-up that chooses one of the level, the list it reads and
// the master it needs.

#include "persona/PersonaTypes.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class TDataSource;
class TQumoClientDataSet;

struct TPersonaNiveau
{
    TMeldingenVan Level = TMeldingenVan::mvInstelling;
    QString Caption;
    QString LabelText;
    QString KeyField;
    QString LabelField;
    QString ListProvider;
    QList<QPair<QString, QVariant>> ListParams;
    QString ListSort;
    // A filter of the list (empty: none).
    QString ListFilter;
    // Visible columns of the list, with their captions (empty: the field's).
    QList<QPair<QString, QString>> Columns;
    QString DefaultBrowser;
    QStringList DefaultBrowserFilters;
    QString MasterError;
};

namespace Personaniveau {

// Opens the level's list with its parameters, order and filter, showing
// only its columns.
void OpenLijst(TQumoClientDataSet& lijst, const TPersonaNiveau& niveau);
// Raises the level's error when the master chain does not carry its key.
void ControleerMaster(TDataSource* master, const TPersonaNiveau& niveau);

} // namespace Personaniveau
