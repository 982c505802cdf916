#pragma once
// The rules of the print models of a web-report subject model, apart from
// their screen: a publication moment from its date and its time, the
// model's publication windows copied into the score columns of its
// composition, and the attitude lists of the model's subject parts.

#include "rtl/Datetime.h"

#include <QList>
#include <QString>
#include <QTime>

#include <array>

class TDataSet;
class TWebRapAfdrukRecept;

namespace Webrapafdrukmodelregels {

// The four publication moments in the order parents from, parents to,
// pupils from, pupils to.
using TPublicaties = std::array<TDateTime, 4>;

// The day of `datum` (its time dropped) at `tijd`; an invalid time is
// midnight.
TDateTime Publicatiemoment(TDateTime datum, const QTime& tijd);

// Whether a column already has a publication date: one of its four dates
// lies in a year other than 1899 (the zero date).
bool HeeftDatums(TDateTime oudersVan, TDateTime oudersTot, TDateTime leerlingVan, TDateTime leerlingTot);

// Every score column of the recipe takes the four moments; the result says
// whether a column had dates of its own before.
bool KopieerPublicaties(TWebRapAfdrukRecept& recept, const TPublicaties& publicaties);

// One attitude list of the model.
struct TQuotatielijst
{
    int ID = 0;
    QString Code;
    QString Omschrijving;
    bool Actief = false;
};

// The rows of "DSPWebRapSelectQuotatielijst" with one entry per list:
// consecutive rows of the same QL_ID collapse; active when QL_ACTIEF is "+".
QList<TQuotatielijst> Quotatielijsten(TDataSet& combinaties);

} // namespace Webrapafdrukmodelregels
