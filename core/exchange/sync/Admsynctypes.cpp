#include "exchange/sync/Admsynctypes.h"

#include "rtl/Stringlist.h"

#include <array>

TQumoSyncQueueLogFieldmap::TQumoSyncQueueLogFieldmap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TQumoSyncQueueLogFieldmap::InitFields();
}

void TQumoSyncQueueLogFieldmap::InitFields()
{
    TFieldMap::InitFields();
    SQLID = FieldByName(QStringLiteral("SQL_ID"));
    SQLTimeStamp = FieldByName(QStringLiteral("SQL_TimeStamp"));
    SQLSourceFK = FieldByName(QStringLiteral("SQL_Source_FK"));
    SQLtype = FieldByName(QStringLiteral("SQL_Type"));
    SQLSchedulers = FieldByName(QStringLiteral("SQL_SCHEDULERS"));
    SQLSourceType = FieldByName(QStringLiteral("SQL_SourceType"));
    SQLChanges = FieldByName(QStringLiteral("SQL_Changes"));
    SQLOldValues = FieldByName(QStringLiteral("SQL_OldValues"));
}

namespace Admsynctypes {

QString StringSyncSourceType(TSyncSourceType value)
{
    static const std::array<const char*, sstInstellingGroep + 1> teksten = {
        "Authentication", "Leerling", "Loopbaan", "Klas", "Klasgroep", "Leseenheid", "Personeel", "Lesgroep",
        "Dienstverband", "Inuit", "Instelling", "Lesverdeling detail", "Lesverdeling vervanging", "Lesverdeling",
        "Office groep", "Lesverdeling Studiegroep", "Loopbaan Leseenheid", "Office Comm Entiteit", "AzureAD",
        "Instelling parameter", "Afwezigheden kalender", "Afwezigheden kalender detail", "Resources", "Lokalen",
        "Instelling contactpersonen", "Vakkenpakket", "Lesuur", "Klas contactpersoon", "Instellinggroep",
    };
    const auto index = static_cast<size_t>(value);
    return index < teksten.size() ? QString::fromLatin1(teksten[index]) : QString();
}

bool FieldChanged(qint64 changes, int item)
{
    if (item < 0 || item > 31)
        return false;
    return (changes & (qint64(1) << item)) != 0;
}

bool FieldsChanged(qint64 changes, std::initializer_list<int> items)
{
    for (auto it = std::rbegin(items); it != std::rend(items); ++it)
        if (FieldChanged(changes, *it))
            return true;
    return false;
}

void ConvertOldValuesToStrings(const QString& oldValues, TStringList& list)
{
    QString text = oldValues;
    text.replace(QLatin1Char('|'), QStringLiteral("\",\""));
    list.SetCommaText(QLatin1Char('"') + text + QLatin1Char('"'));
}

qint64 GetIntegerFromOldvalues(const TStringList& list, const QString& name)
{
    if (list.IndexOfName(name) < 0)
        return -1;
    bool ok = false;
    const qint64 value = list.Values(name).toLongLong(&ok);
    return ok ? value : -1;
}

QDate GetDateFromOldvalues(const TStringList& list, const QString& name)
{
    const QString value = list.Values(name);
    if (value.length() < 10)
        return QDate();
    bool okJaar = false;
    bool okMaand = false;
    bool okDag = false;
    const int jaar = value.mid(0, 4).toInt(&okJaar);
    const int maand = value.mid(5, 2).toInt(&okMaand);
    const int dag = value.mid(8, 2).toInt(&okDag);
    if (!okJaar || !okMaand || !okDag || jaar < 1)
        return QDate();
    return QDate::isValid(jaar, maand, dag) ? QDate(jaar, maand, dag) : QDate();
}

QString GetStringFromOldvalues(const TStringList& list, const QString& name)
{
    return list.Values(name);
}

} // namespace Admsynctypes
