/*
 * Turns payment fields into the texts and answers that the tabs show, without keeping state of its
 * own. NaVergrendeling builds on Dag, which gives an empty date the value of Nuldatum so that
 * dates can be compared without a separate null case.
 */
#include "Betalingsvelden.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Dmqumo.h"

#include <iterator>

namespace Betalingsvelden {

QDate Nuldatum()
{
    return QDate(1899, 12, 30);
}

QDate Dag(const TField* field)
{
    return field->IsNull() ? Nuldatum() : field->AsDate();
}

// The comparison is strict: with a lock on 31/12, a payment received that day is locked and one of
// 1/1 is free. An empty receipt date becomes Nuldatum, which is not later than a lock of Nuldatum
// either, so such a payment stays locked.
bool NaVergrendeling(const TQumoClientDataSet& betalingen, const char* ontvangenOp, const QDate& vergrendeld)
{
    if (!betalingen.Active())
        return false;
    // Tested before IsEmpty, so a first payment being inserted counts as changeable whatever
    // IsEmpty says at that moment.
    if (betalingen.State() == TDataSetState::dsEdit || betalingen.State() == TDataSetState::dsInsert)
        return true;
    if (betalingen.IsEmpty())
        return false;
    return Dag(betalingen.FieldByName(S(ontvangenOp))) > vergrendeld;
}

QString Methode(TQumoParamClientDataset& methodes, qint64 methode)
{
    const QString code = methodes.CodeFromID(methode);
    return code.isEmpty() ? QString() : code + S(" - ") + methodes.DescriptionFromID(methode);
}

QString OntvangenDoor(TDataSet& d, const char* door, const char* naam, TDMQumo* sessie)
{
    const TField* veld = d.FieldByName(S(door));
    if (veld->IsNull())
        return QString();
    // The session's own name comes first, so it shows even when the row has no name field.
    if (sessie != nullptr && veld->AsInteger() == sessie->GetUserID())
        return sessie->GetUserName();
    const TField* naamVeld = d.FindField(S(naam));
    return naamVeld != nullptr ? naamVeld->AsString() : QString();
}

QString SaldoBedrag(TQumoClientDataSet* saldo, const char* veld)
{
    const Currency bedrag =
        saldo->Active() && !saldo->IsEmpty() ? saldo->FieldByName(S(veld))->AsCurrency() : Currency();
    return Sysutils::CurrToStrF(bedrag, Sysutils::ffFixed, 2);
}

QString TebetalenType(int type)
{
    static const char* const teksten[] = {"Officieel Inschrijvingsgeld",
                                          "Aankoop materialen",
                                          "Extra Inschrijvingsgeld",
                                          "Teruggave Officieel Inschrijvingsgeld",
                                          "Teruggave Materiaal",
                                          "Teruggave Extra Inschrijvingsgeld",
                                          "Korting Officieel Inschrijvingsgeld",
                                          "Administratieve kost bij uitschrijving"};
    // The upper bound follows the table: 7 gives the last text, while 8 and -1 give an empty one.
    return type >= 0 && type < int(std::size(teksten)) ? S(teksten[type]) : QString();
}

} // namespace Betalingsvelden
