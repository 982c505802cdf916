/*
 * Turns allowance rows and an ordering party into the contents of two payment files, and holds the
 * checks that belong before them. Each walk over the rows goes through VoorElkeRij, because the
 * dataset is shared with its user and its current row has to come back afterwards. TeBetalen is
 * the one test for a payment: the count and both fill routines use it, so a count of zero means
 * files without payments. VulSepa only normalises the staff accounts, so ControleerSepa has to run
 * first to refuse an invalid one.
 */
#include "Onkostbetaling.h"

#include "checks/Bankiban.h"
#include "checks/Controles.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Veldtekst.h"
#include "formats/Coda128.h"
#include "formats/Sepaoverschrijving.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"
#include "rtl/Textcut.h"
#include "rtl/Textutils.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace Onkostbetaling {

namespace {

using Veldtekst::Veld;

constexpr auto cRekening = "PS_BANKREKENING";
constexpr auto cBic = "PS_BANKREKENINGBIC";
constexpr auto cBedrag = "J_CURRENCY1";
constexpr auto cCrlf = "\r\n";
// Width of the message field in record "1" and again in record "2": a message of 60 characters
// puts 53 in the first and 7 in the second.
constexpr int cMededelingDeel = 53;

// A field that is absent counts as null, so an address without a box column gets no slash instead
// of raising.
bool IsNull(const TDataSet& dataSet, const char* name)
{
    const TField* field = dataSet.FindField(QString::fromLatin1(name));
    return !field || field->IsNull();
}

// Not trimmed: with both names empty it still holds the separating space, so VulSepa trims the
// result.
QString Naam(const TDataSet& rows)
{
    return Veld(rows, "J_LONGTEXT1") + S(" ") + Veld(rows, "J_LONGTEXT2");
}

// Runs `each` on every row with the controls frozen, then goes back to the
// row that was current.
void VoorElkeRij(TDataSet& rows, const std::function<void()>& each)
{
    // Taken before First() moves the cursor, otherwise there is no row to go back to.
    const TBookmark huidig = rows.GetBookmark();
    rows.DisableControls();
    // A guard and not plain code after the loop, because a callback may raise, as the IBAN check
    // does. The cursor and the controls are then restored as well.
    const auto terug = qScopeGuard([&rows, huidig] {
        if (rows.BookmarkValid(huidig))
            rows.GotoBookmark(huidig);
        rows.EnableControls();
    });
    // The callback reads the current row of the same dataset and must leave the cursor there,
    // since Next() goes on from it. An empty set is at its end at once and gives no call.
    for (rows.First(); !rows.Eof(); rows.Next())
        each();
}

} // namespace

TOpdrachtgever OpdrachtgeverVanInstelling(const TDataSet& d)
{
    TOpdrachtgever o;
    o.Naam = Veld(d, "IS_NAAMGEBRUIKER");
    // A user name of only spaces also falls back to the school's name.
    if (o.Naam.trimmed().isEmpty())
        o.Naam = Veld(d, "SC_NAAM").trimmed();
    o.Straat = Veld(d, "SC_STRAAT").trimmed() + S(" ") + Veld(d, "SC_STRAATNR");
    o.Gemeente = Veld(d, "GM_DEELGEMEENTE").trimmed();
    o.Land = Veld(d, "LN_ISOCODE").trimmed();
    o.Postcode = Veld(d, "GM_POSTNUMMER").trimmed();
    o.Instellingsnummer = Veld(d, "SC_INSTELLINGSNUMMER").trimmed();
    // The begin record takes the school's data as stored, without the
    // fallback of the name.
    o.CodaNaam = Veld(d, "IS_NAAMGEBRUIKER");
    o.CodaAdres = Veld(d, "SC_STRAAT") + S(" ") + Veld(d, "SC_STRAATNR");
    // The box number goes into the address of the begin record only: "Kerkstraat 5/2" there,
    // "Kerkstraat 5" in Straat.
    if (!IsNull(d, "SC_STRAATBUS"))
        o.CodaAdres += S("/") + Veld(d, "SC_STRAATBUS");
    o.CodaLokaliteit = Veld(d, "GM_DEELGEMEENTE");
    o.CodaPostcode = Veld(d, "GM_POSTNUMMER");
    return o;
}

TOpdrachtgever OpdrachtgeverVanIM(const TDataSet& d)
{
    TOpdrachtgever o;
    o.Naam = Veld(d, "IM_NAAMGEBRUIKER");
    o.Straat = Veld(d, "IM_STRAAT") + S(" ") + Veld(d, "IM_STRAATNR");
    if (!IsNull(d, "IM_STRAATBUS"))
        o.Straat += S("/") + Veld(d, "IM_STRAATBUS");
    o.Gemeente = Veld(d, "IM_GEMEENTE");
    // The country is fixed here and not read from the row, unlike that of a school.
    o.Land = S("BE");
    o.Postcode = Veld(d, "IM_POSTNUMMER");
    o.Instellingsnummer = Veld(d, "IM_CODE") + S("-") + Veld(d, "IM_NUMMER");
    o.CodaNaam = o.Naam;
    o.CodaAdres = o.Straat;
    o.CodaLokaliteit = o.Gemeente;
    o.CodaPostcode = o.Postcode;
    return o;
}

TRekeningControle ControleerRekeningen(TDataSet& rows, bool metBic)
{
    // Tested before the walk, so a missing column is an error of its own and never ends in a
    // half-filled result.
    if (!rows.FindField(S(cRekening)) || (metBic && !rows.FindField(S(cBic))))
        Qumoutils::RaiseClientError(S("Fout bij controle bankrekeningnrs. Veld niet gevonden"));
    TRekeningControle controle;
    VoorElkeRij(rows, [&] {
        // Each name brings its own line break in front, so Meldingen can put the list straight
        // after the colon. A row can end up in both lists.
        if (Veld(rows, cRekening).isEmpty())
            controle.ZonderRekening += S(cCrlf) + Naam(rows);
        if (metBic && Veld(rows, cBic).isEmpty())
            controle.ZonderBic += S(cCrlf) + Naam(rows);
    });
    return controle;
}

QStringList Meldingen(const TRekeningControle& controle)
{
    QStringList meldingen;
    if (!controle.ZonderRekening.isEmpty())
        meldingen << S("Volgende peroneelsleden hebben geen bankrekeningnummer:") + controle.ZonderRekening;
    if (!controle.ZonderBic.isEmpty())
        meldingen << S("Volgende personeelsleden hebben geen BIC code:") + controle.ZonderBic;
    return meldingen;
}

// A missing field, a null, zero and a negative amount all mean no payment.
bool TeBetalen(const TDataSet& rows)
{
    const TField* bedrag = rows.FindField(S(cBedrag));
    return bedrag && !bedrag->IsNull() && bedrag->AsCurrency() > Currency(0);
}

int AantalTeBetalen(TDataSet& rows)
{
    int aantal = 0;
    VoorElkeRij(rows, [&] {
        if (TeBetalen(rows))
            ++aantal;
    });
    return aantal;
}

QString GeenBedragMelding()
{
    return S("Er is geen vergoeding met een bedrag groter dan nul; er werd geen bestand aangemaakt.");
}

QString DebiteurIbanPerSchool(const QString& rekening)
{
    // Cut before the check, so that what is validated is exactly what is returned. A Belgian IBAN
    // has 16 characters in compact form: "BE68 5390 0754 7034" becomes "BE68539007547034".
    const QString iban = Bankiban::TrimIban(rekening).left(16);
    Bankiban::CheckIban(iban);
    return iban;
}

QString DebiteurIbanPerIM(const QString& rekening)
{
    Bankiban::CheckIban(rekening);
    return rekening.trimmed();
}

void ControleerSepa(TDataSet& rows, const QString& bic)
{
    Controles::ControleBic(bic.trimmed(), S("BIC van de opdrachtgever"), true);
    VoorElkeRij(rows, [&] { Bankiban::CheckIban(Veld(rows, cRekening).trimmed()); });
}

// The dot is searched in the file part only, so dots in the folder survive: "uit.map/loon.v2.txt"
// becomes "uit.map/loon.XML".
QString SepaBestandsnaam(const QString& naam)
{
    const QFileInfo info(naam);
    const QString bestand = info.fileName();
    const int punt = bestand.indexOf(QLatin1Char('.'));
    const QString map = naam.left(naam.size() - bestand.size());
    return map + (punt >= 0 ? bestand.left(punt) : bestand) + S(".XML");
}

void VulSepa(TSepaOverschrijvingBestand& sepa, TDataSet& rows, const TSepaGegevens& g, const TAdresLezer& adres)
{
    const TOpdrachtgever& o = g.Opdrachtgever;
    const QString bestand = QFileInfo(g.Bestandsnaam).fileName();
    const int punt = bestand.indexOf(QLatin1Char('.'));
    sepa.MsgId = Textcut::Cut(punt >= 0 ? bestand.left(punt) : bestand, 35);
    sepa.Aanmaak = g.Aanmaak;
    sepa.Initiator = Textcut::Cut(o.Naam, 70);
    sepa.PmtInfId = Textcut::Cut(o.Instellingsnummer, 35);
    sepa.Uitvoering = g.Uitvoering;
    sepa.Debiteur = Textcut::Cut(o.Naam, 70);
    // Emptied first, as are the transfers below, because lines are appended and a reused document
    // would keep its old ones.
    sepa.DebiteurAdres = {};
    sepa.DebiteurAdres.Land = o.Land;
    if (!o.Straat.trimmed().isEmpty())
        sepa.DebiteurAdres.Lijnen << Textcut::Cut(o.Straat.trimmed(), 70);
    if (!o.Gemeente.isEmpty())
        sepa.DebiteurAdres.Lijnen << Textcut::Cut((o.Postcode + S(" ") + o.Gemeente).trimmed(), 70);
    sepa.DebiteurIban = g.DebiteurIban.trimmed();
    sepa.DebiteurBic = g.Bic.trimmed();
    sepa.Overschrijvingen.clear();
    const bool metMededeling = !g.Mededeling.trimmed().isEmpty();
    int volgnummer = 0;
    VoorElkeRij(rows, [&] {
        if (!TeBetalen(rows))
            return;
        ++volgnummer;
        TSepaOverschrijving t;
        const qint64 psID = rows.FieldByName(S("PS_ID"))->AsLargeInt();
        // The sequence number keeps the id unique when a staff member has several rows: the third
        // paid row of staff member 42 gives "42-3". Skipped rows use no number.
        t.EndToEndId = Textcut::Cut(QString::number(psID) + S("-") + QString::number(volgnummer), 35);
        t.Bedrag = rows.FieldByName(S(cBedrag))->AsCurrency();
        t.Bic = Veld(rows, cBic).trimmed();
        t.Naam = Textcut::Cut(Naam(rows).trimmed(), 70);
        // The address reader may be an empty function; the address then stays blank.
        const TPersoneelAdres a = adres ? adres(psID) : TPersoneelAdres{};
        t.Adres.Land = a.Land.trimmed();
        t.Adres.Lijnen << Textcut::Cut((a.Straat + S(" ") + a.Nummer + S(" ") + a.Bus).trimmed(), 70)
                       << Textcut::Cut((a.Postnummer.trimmed() + S(" ") + a.Deelgemeente).trimmed(), 70);
        // Checked in its compact form, so written so.
        t.Iban = Bankiban::TrimIban(Veld(rows, cRekening));
        if (metMededeling)
            t.Mededeling = Textcut::Cut(g.Mededeling, 140);
        sepa.Overschrijvingen << t;
    });
}

void VulCoda(TCodaZending& zending, TDataSet& rows, const TOpdrachtgever& o, const TCodaGegevens& g,
             const QDate& aanmaak)
{
    const QString& m = g.mededeling;
    const QString mededeling1 = Textcut::Cut(m, cMededelingDeel);
    const QString mededeling2 = Textcut::Cut(Textcut::Rest(m, cMededelingDeel), cMededelingDeel);
    const QString rekening = g.rekeningnr;

    auto* bericht = new TCodaBericht(&zending);
    auto* begin = TZendingLijn::Create<TCodaBeginOpname>(&zending, bericht);
    begin->SetDatumOpmaak(aanmaak);
    // The three digits after the country code and check digits, so 539 for BE68539007547034. This
    // needs the account without spaces in front of or inside these seven characters.
    begin->SetCodenummerBank(TNumeric3(Sysutils::StrToInt(rekening.mid(4, 3))));
    begin->SetNaam(Textcut::Cut(o.CodaNaam, 26));
    begin->SetAdres(Textcut::Cut(o.CodaAdres, 26));
    begin->SetLokaliteit(Textcut::Cut(o.CodaLokaliteit, 22));
    begin->SetPostnummer(o.CodaPostcode.left(4));
    QString cijfers;
    // Only digits are kept from the fifth character on, so spaces further on do no harm; without
    // any digit the number becomes 0.
    for (const QChar c : rekening.mid(4))
        if (c.isDigit())
            cijfers += c;
    begin->SetRekeningNummer(Sysutils::StrToInt64Def(cijfers, 0));

    int volgnummer = 0;
    VoorElkeRij(rows, [&] {
        if (!TeBetalen(rows))
            return;
        ++volgnummer;
        auto* een = TZendingLijn::Create<TCodaGegevensOpname1>(&zending, bericht);
        een->SetVolgnummer(TNumeric4(volgnummer));
        een->SetAardcode(3);
        een->SetRekeningNummer(Sysutils::StrToInt64(Bankiban::IBANtoBBank(Veld(rows, cRekening))));
        const Currency bedrag = rows.FieldByName(S(cBedrag))->AsCurrency();
        // The raw value counts ten-thousandths and the record wants cents, rounded half up: 12.345
        // is 123450, plus 50 and divided by 100 gives 1235. Adding 50 is right because only
        // positive amounts get here.
        een->SetBedrag((bedrag.Raw() + 50) / 100);
        een->SetBegunstigde(Textcut::Cut(Naam(rows), 26));
        een->SetMededeling(mededeling1);
        if (!mededeling2.isEmpty()) {
            auto* twee = TZendingLijn::Create<TCodaGegevensOpname2>(&zending, bericht);
            // The second record repeats the number of the first, which ties the two to one
            // payment.
            twee->SetVolgnummer(TNumeric4(volgnummer));
            twee->SetMededeling(mededeling2);
        }
    });
    auto* eind = TZendingLijn::Create<TCodaEindOpname>(&zending, bericht);
    eind->SetAfgever(0);
    eind->Setreferte(QFileInfo(g.bestandsnaam).fileName().left(12));
}

} // namespace Onkostbetaling
