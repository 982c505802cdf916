/*
 * Turns the current row of a book list into the attributes, parameter lines and checks that the
 * print screens work with. LeesBoek takes one snapshot of the book, and DrukParameters and
 * BankParameters append "name=value" lines from that snapshot, so a later move in the book list
 * does not alter them. Geweigerd and WeigerToets guard the input: the first judges the complete
 * choice, the second single key presses.
 */
#include "Boekafdruk.h"

#include "Afdrukregels.h"
#include "documents/Documentregels.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Qumodlg.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace Boekafdruk {

QString BoekVeld(TDataSet* boeken, const char* field)
{
    // No dataset, a closed one, no rows and an unknown field all end in an empty text, so callers
    // need no checks of their own but cannot tell these cases apart.
    if (!boeken || !boeken->Active() || boeken->IsEmpty())
        return {};
    TField* veld = boeken->FindField(S(field));
    return veld ? veld->AsString() : QString();
}

TBoek LeesBoek(TDataSet* boeken)
{
    const auto veld = [boeken](const char* naam) { return BoekVeld(boeken, naam); };
    TBoek boek;
    boek.TypeDetailboek = veld("TYPEDETAILBOEK").trimmed();
    // toInt gives 0 for an empty text, so the default of 2 decimals holds just for a TBoek that
    // was not read from a book.
    boek.DecPrice = veld("DB_DECPRICE").toInt();
    boek.DecQty = veld("DB_DECQTY").toInt();
    boek.PrintPrice = veld("DB_PRINTPRICE");
    boek.PrintReduction = veld("DB_PRINTREDUCTION");
    boek.PrintDate = veld("DB_PRINTDATE");
    boek.TypeIden = veld("DB_TYPEIDEN");
    // One account field yields the three bank texts.
    const Documentregels::Bankteksten bank = Documentregels::BanktekstenVan(veld("BF_ACCOUNT").trimmed());
    boek.BFAccount = bank.Bankrekening;
    boek.Iban = bank.Iban;
    boek.Bic = bank.Bic;
    boek.Creditor = veld("DB_CREDITOR");
    boek.CreditorStreet = veld("DB_CREDITORSTREET");
    boek.CreditorTown = veld("DB_CREDITORTOWN");
    return boek;
}

void DrukParameters(QStringList& params, const TBoek& boek)
{
    params << S("TypeDetailboek=") + boek.TypeDetailboek;
    params << S("VerkoopAankoop=C");
    params << S("PrintPrice=") + boek.PrintPrice;
    params << S("PrintReduction=") + boek.PrintReduction;
    params << S("PrintDate=") + boek.PrintDate;
}

void BankParameters(QStringList& params, const TBoek& boek)
{
    params << S("Bankrekening=") + boek.BFAccount;
    params << S("Bic=") + boek.Bic;
    params << S("Iban=") + boek.Iban;
    // The added space keeps the value from being empty: without a creditor the line reads
    // "Begunstigde= ".
    params << S("Begunstigde=") + boek.Creditor + S(" ");
    params << S("BegunstigdeAdres=") + boek.CreditorStreet + S(" ");
    params << S("BegunstigdeGemeente=") + boek.CreditorTown + S(" ");
}

bool Geweigerd(const QString& detailboek, const QLineEdit* jaarVan, const QLineEdit* maandVan,
               const QLineEdit* jaarTot, const QLineEdit* maandTot, const QString& vanDocument,
               const QString& totDocument)
{
    // The texts go in as typed, since Weigering trims them itself. The four edits must exist.
    Afdrukregels::Keuze keuze;
    keuze.Detailboek = detailboek;
    keuze.JaarVan = jaarVan->text();
    keuze.MaandVan = maandVan->text();
    keuze.JaarTot = jaarTot->text();
    keuze.MaandTot = maandTot->text();
    keuze.VanDocument = vanDocument;
    keuze.TotDocument = totDocument;
    if (const std::optional<QString> weigering = Afdrukregels::Weigering(keuze)) {
        Qumodlg::ShowMessage(*weigering);
        return true;
    }
    return false;
}

bool WeigerToets(const QObject* watched, const QEvent* event, std::initializer_list<const QObject*> velden)
{
    if (event->type() != QEvent::KeyPress || std::find(velden.begin(), velden.end(), watched) == velden.end())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QString text = key->text();
    // Compared with '0' to '9' because QChar::isDigit also accepts digits of other scripts. Text
    // pasted with the mouse or set by code is no key press and does not pass here, so Geweigerd
    // still has to cope with other text.
    const bool cijfer = text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
    return !cijfer && key->key() != Qt::Key_Backspace;
}

} // namespace Boekafdruk
