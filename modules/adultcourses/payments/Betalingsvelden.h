#pragma once
// The fields the payment and amounts-to-pay tabs of both adult-education
// modules show alike: the lock date of received payments, a method's text,
// who received a payment and the amounts of the balance bar.
//
//     d.FieldByName("OB_BETALINGSWIJZE")->SetAsString(Betalingsvelden::Methode(*methodes, id).left(80));
//     label->setText("Betaald: " + Betalingsvelden::SaldoBedrag(saldo, "OI_BETAALD"));

#include <QDate>
#include <QString>

#include <QtGlobal>

class TDataSet;
class TDMQumo;
class TField;
class TQumoClientDataSet;
class TQumoParamClientDataset;

namespace Betalingsvelden {

// The day before any receipt: the lock date of a tab nothing gave one.
QDate Nuldatum();
// The day of a receipt date; Nuldatum for an empty one.
QDate Dag(const TField* field);
// Whether the current payment may be changed: always while it is being
// edited, never on a closed or empty list, else only when it was received
// (the date field `ontvangenOp`) after `vergrendeld`.
bool NaVergrendeling(const TQumoClientDataSet& betalingen, const char* ontvangenOp, const QDate& vergrendeld);
// "<code> - <description>" of a method (P_ID of "BETW"); empty for one
// without code.
QString Methode(TQumoParamClientDataset& methodes, qint64 methode);
// Who received the payment in the user field `door`: the session's own
// user by his name, anyone else by the row's field `naam` (when there).
QString OntvangenDoor(TDataSet& d, const char* door, const char* naam, TDMQumo* sessie);
// The amount of a balance field with two decimals; 0 while the balance is
// closed or has no row.
QString SaldoBedrag(TQumoClientDataSet* saldo, const char* veld);

// The text of an amount due of type 0 to 7 as the Tallix screens show it
// ("" for another type); the screens that know type 8 name it themselves.
QString TebetalenType(int type);

} // namespace Betalingsvelden
