#pragma once
// A department shipment made by a job, kept as the document's lines
// (ZEROZUZENDINGLIJN): the text of each line and the ids of the records it
// was written for.

#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <array>

class TEmbeddedSession;
class TZerozuZending;

namespace Zendinglijnen {

// The shipment's lines as its file holds them.
QStringList Lijnen(TZerozuZending& zending);

// The ids (Private1 to 3) of the header line, when there is one, and of
// every line of the messages, in line order; the first ones are dropped
// where there are more than `lijnen`.
QList<std::array<int, 3>> Privates(TZerozuZending& zending, qsizetype lijnen);

// Replaces the document's lines, numbered from 0; line i carries the ids
// privates[i] (none past the end), an id 0 as null.
void Bewaar(TEmbeddedSession& session, const QVariant& docID, const QStringList& lijnen,
            const QList<std::array<int, 3>>& privates);

// Replaces the document's record (INSTELLINGDOCUMENT) as not sent yet: of
// the institution and the date, of the document type with the code (code
// table DOCT), described and referenced by `referentie`; `magBewerkt`
// whether it may still be edited.
void BewaarDocument(TEmbeddedSession& session, const QVariant& docID, const QVariant& instelling, const QDate& datum,
                    const QString& type, const QString& referentie, bool magBewerkt);

} // namespace Zendinglijnen
