#include "department/Zendinglijnen.h"

#include "Embeddedserver.h"
#include "Zerozuzending.h"
#include "rtl/Literal.h"

#include <QBuffer>

namespace Zendinglijnen {

QStringList Lijnen(TZerozuZending& zending)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zending.SaveToStream(buffer);
    return QString::fromLatin1(buffer.data()).split(S("\r\n"), Qt::SkipEmptyParts);
}

QList<std::array<int, 3>> Privates(TZerozuZending& zending, qsizetype lijnen)
{
    QList<std::array<int, 3>> privates;
    if (TZendingLijn* kop = zending.HeaderLine())
        privates.append({kop->Private1(), kop->Private2(), kop->Private3()});
    for (int b = 0; b < zending.GetBerichtCount(); ++b)
        for (int i = 0; i < zending.GetBericht(b)->GetLineCount(); ++i) {
            const TZendingLijn* lijn = zending.GetBericht(b)->GetLine(i);
            privates.append({lijn->Private1(), lijn->Private2(), lijn->Private3()});
        }
    while (privates.size() > lijnen)
        privates.removeFirst();
    return privates;
}

void Bewaar(TEmbeddedSession& session, const QVariant& docID, const QStringList& lijnen,
            const QList<std::array<int, 3>>& privates)
{
    const auto id = [](int value) { return value ? QVariant(value) : QVariant(); };
    session.Exec(S("DELETE FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = :DC_ID"), {{S("DC_ID"), docID}});
    for (int i = 0; i < lijnen.size(); ++i) {
        const std::array<int, 3> ids = i < privates.size() ? privates.at(i) : std::array<int, 3>{0, 0, 0};
        session.Exec(S("INSERT INTO ZEROZUZENDINGLIJN (EZ_ID, EZ_DOCUMENT_FK, EZ_LIJN, EZ_VOLGNUMMER, EZ_PRIVATE1, "
                       "EZ_PRIVATE2, EZ_PRIVATE3, EZ_VERANDERDDOOR, EZ_VERANDERDOP) VALUES (:EZ_ID, :DC_ID, :LIJN, "
                       ":NR, :P1, :P2, :P3, :QUMO_USER, :QUMO_NOW)"),
                     {{S("EZ_ID"), session.NextGeneratorValue(S("GEN_ZEROZUZENDINGLIJN"))},
                      {S("DC_ID"), docID},
                      {S("LIJN"), lijnen.at(i)},
                      {S("NR"), i},
                      {S("P1"), id(ids[0])},
                      {S("P2"), id(ids[1])},
                      {S("P3"), id(ids[2])}});
    }
}

void BewaarDocument(TEmbeddedSession& session, const QVariant& docID, const QVariant& instelling, const QDate& datum,
                    const QString& type, const QString& referentie, bool magBewerkt)
{
    session.Exec(S("DELETE FROM INSTELLINGDOCUMENT WHERE DC_ID = :DC_ID"), {{S("DC_ID"), docID}});
    session.Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, DC_OMSCHRIJVING, "
                   "DC_MAGBEWERKT, DC_REFERENTIE, DC_VERZONDEN, DC_VERANDERDDOOR, DC_VERANDERDOP) VALUES (:DC_ID, "
                   ":IS_ID, :DATUM, (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = :TYPE), "
                   ":REFERENTIE, :MAGBEWERKT, :REFERENTIE, '-', :QUMO_USER, :QUMO_NOW)"),
                 {{S("DC_ID"), docID},
                  {S("IS_ID"), instelling},
                  {S("DATUM"), datum},
                  {S("TYPE"), type},
                  {S("MAGBEWERKT"), magBewerkt ? S("+") : S("-")},
                  {S("REFERENTIE"), referentie}});
}

} // namespace Zendinglijnen
