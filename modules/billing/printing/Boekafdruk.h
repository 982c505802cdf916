#pragma once
// What the document prints of a book (the sales documents, the deliveries
// per account period) read of the chosen book and share on their choice:
// the book's attributes, its fields, and the year and month edits that
// take digits only.

#include <QString>
#include <QStringList>

#include <initializer_list>

class QEvent;
class QLineEdit;
class QObject;
class TDataSet;

namespace Boekafdruk {

// The book attributes the layouts print with.
struct TBoek
{
    QString TypeDetailboek;
    int DecPrice = 2;
    int DecQty = 2;
    QString PrintPrice, PrintReduction, PrintDate;
    QString TypeIden;
    QString BFAccount, Iban, Bic;
    QString Creditor, CreditorStreet, CreditorTown;
};

// A field of the current book of `boeken`; empty without one.
QString BoekVeld(TDataSet* boeken, const char* field);
// The attributes of the current book of `boeken`.
TBoek LeesBoek(TDataSet* boeken);
// The print parameters of the book: its type, "VerkoopAankoop=C" and what
// the layout prints (price, reduction, date).
void DrukParameters(QStringList& params, const TBoek& boek);
// The bank account and the creditor with his address.
void BankParameters(QStringList& params, const TBoek& boek);
// Checks the choice of a print (the book, the period from the year and
// month edits, the document numbers); a refusal is shown and answers true.
bool Geweigerd(const QString& detailboek, const QLineEdit* jaarVan, const QLineEdit* maandVan,
               const QLineEdit* jaarTot, const QLineEdit* maandTot, const QString& vanDocument,
               const QString& totDocument);
// Whether a key press on one of `velden` is refused: they take digits and
// backspace only.
bool WeigerToets(const QObject* watched, const QEvent* event, std::initializer_list<const QObject*> velden);

} // namespace Boekafdruk
