#include "department/Zendingrij.h"

#include "Builtinjobs.h"
#include "rtl/Literal.h"

#include <QList>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace Zendingrij {

using Builtinjobs::DateOf;

std::unique_ptr<TDataSet> RijVan(const QSqlQuery& q)
{
    static const QRegularExpression cDatum(S("^\\d{4}-\\d{2}-\\d{2}([ T].*)?$"));
    const QSqlRecord record = q.record();
    QList<QVariant> waarden;
    auto rij = std::make_unique<TDataSet>();
    for (int i = 0; i < record.count(); ++i) {
        QVariant waarde = q.value(i);
        TFieldType type = TFieldType::ftString;
        switch (waarde.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            type = TFieldType::ftLargeint;
            waarde = waarde.toLongLong();
            break;
        case QMetaType::Double:
            type = TFieldType::ftFloat;
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            type = TFieldType::ftDate;
            waarde = DateOf(waarde);
            break;
        default:
            if (!waarde.isNull() && cDatum.match(waarde.toString()).hasMatch()) {
                type = TFieldType::ftDate;
                waarde = DateOf(waarde);
            } else if (!waarde.isNull()) {
                waarde = waarde.toString();
            }
            break;
        }
        rij->FieldDefs().Add(record.fieldName(i), type, type == TFieldType::ftString ? 255 : 0);
        waarden.append(waarde);
    }
    rij->CreateDataSet();
    rij->Append();
    for (int i = 0; i < waarden.size(); ++i)
        if (!waarden.at(i).isNull())
            rij->Fields(i)->SetValue(waarden.at(i));
    rij->Post();
    rij->First();
    return rij;
}

} // namespace Zendingrij
