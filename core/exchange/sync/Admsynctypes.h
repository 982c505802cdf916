#pragma once
// What the client shares with the server's synchronisation schedulers: the
// kinds of source records, agenda actions, the change set and old values of a
// queued change, and the queue-log rows.

#include "schoolcore_export.h"

#include "db/Fieldmap.h"

#include <QDate>
#include <QString>

#include <initializer_list>

class TField;
class TStringList;

// Stored as its ordinal.
enum TSyncSourceType : quint8 {
    sstAuthentication,
    sstLeerling,
    sstLoopbaan,
    sstKlas,
    sstKlasgroep,
    sstleseenheid,
    sstpersoneel,
    sstlesgroep,
    sstDienstverband,
    sstinuit,
    sstinstelling,
    sstLESVERDELINGDETAIL,
    sstLESVERDELINGVERVANGING,
    sstLESVERDELING,
    sstOFFICEGROEP,
    sstLesverdelingStudiegroep,
    sstLoopbaanLeseenheid,
    sstOfficeCommEntiteit,
    sstAzureAD,
    sstInstellingParmtab,
    sstAfwezigKalender,
    sstAfwezigKalenderDetail,
    sstResources,
    sstLokalen,
    sstInstellingCP,
    sstVakkenpakket,
    sstLesuur,
    sstKlasContact,
    sstInstellingGroep,
};

enum TSyncAgendaActies : quint8 {
    aaAgendaCreate,
    aaAgendaWijzigen,
    aaAgendaDelete,
    aaAgendaPuntCreate,
    aaAgendaPuntWijzigen,
    aaAgendaPuntDelete,
    aaAgendaPuntABWeken,
    aaAgendaItemsCheck,
    aaAgendaLesdataAanpassen,
    aaAgendaLesDataVlag,
    aaAgendaUserActiefVanTot,
    aaAgendaGeefRechten,
    aaAgendaNeemRechten,
    aaAgendaRemoveBehag,
    aaAgendaCreateBehag,
    aaAgendaUpdateTags,
    aaAgendaLeerlingRechten,
    aaAgendaCreateUser,
    aaAgendaChangeSchooljaar,
    aaAgendaLeerkrachtRechten,
    aaAgendaRemoveBehla,
    aaAgendaCreateBehla,
};

// The queue-log rows; every column is required.
class SCHOOLCORE_EXPORT TQumoSyncQueueLogFieldmap : public TFieldMap
{
public:
    explicit TQumoSyncQueueLogFieldmap(TDataSet* dataSet);
    void InitFields() override;

    TField* SQLID = nullptr;
    TField* SQLTimeStamp = nullptr;
    TField* SQLSourceFK = nullptr;
    TField* SQLtype = nullptr;
    TField* SQLSchedulers = nullptr;
    TField* SQLSourceType = nullptr;
    TField* SQLChanges = nullptr;
    TField* SQLOldValues = nullptr;
};

namespace Admsynctypes {

// The display text of a source kind; empty for a value outside the kinds.
SCHOOLCORE_EXPORT QString StringSyncSourceType(TSyncSourceType value);

// Bit n of the change set marks item n (0..31) as changed.
SCHOOLCORE_EXPORT bool FieldChanged(qint64 changes, int item);
SCHOOLCORE_EXPORT bool FieldsChanged(qint64 changes, std::initializer_list<int> items);

// Old values are "name=value" pairs joined by "|"; the list gets one line per pair.
SCHOOLCORE_EXPORT void ConvertOldValuesToStrings(const QString& oldValues, TStringList& list);
// -1 when the name is missing or its value is no whole number.
SCHOOLCORE_EXPORT qint64 GetIntegerFromOldvalues(const TStringList& list, const QString& name);
// A null date when the value is empty or no valid year-first date; never raises.
SCHOOLCORE_EXPORT QDate GetDateFromOldvalues(const TStringList& list, const QString& name);
SCHOOLCORE_EXPORT QString GetStringFromOldvalues(const TStringList& list, const QString& name);

} // namespace Admsynctypes
