/*
 * Writes the invoice or credit note rows in CDSRes to text files for bookkeeping or invoicing,
 * through three forms built on TExpFacForm. A click first runs the base handler, then walks CDSRes
 * from first row to last and starts a new document whenever J_INTEGER5 changes, so the rows of a
 * document must be adjacent. The Proaccfacturen helpers turn raw amounts, dates and numbers into
 * field text. A closing step, set up before the file is opened, writes what is still due, lets go
 * of the file and reports the count in Tel. The Venice form shares the ProAcc click, which
 * branches on Venice().
 */
#include "accounting/Frmexpfacproacc.h"
#include "accounting/Expvelden.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <memory>

namespace {

constexpr auto cToepassing = "ExportFacProAcc";
constexpr auto cVeniceToepassing = "ExportFacVenice";
constexpr auto cVerkopen = "Verkopen.Txt";
constexpr auto cQumoFact = "QumoFact.Txt";
constexpr auto cGeenPeriode = "Gelieve Periode bij boekhouding in te vullen";
// Field counts of a ProAcc line in its two layouts and of a detailed line. Each must stay above
// the highest index filled further down (34 for Studio, 32 for Corporate, 37 for the detailed
// line), since a QStringList does not grow when an element is assigned by index.
constexpr int cStudioVelden = 38;
constexpr int cCorporateVelden = 40;
constexpr int cDetailVelden = 39;

// Changes its own copy of the default settings, so only texts formatted with it get the decimal
// comma.
TFormatSettings Komma()
{
    TFormatSettings fs = DefaultFormatSettings();
    fs.DecimalSeparator = QLatin1Char(',');
    return fs;
}

// The caption of a control's row.
void ZetLabel(QFormLayout* form, QWidget* control, const QString& tekst)
{
    // The cast gives null when the row has no label or its label is another kind of widget; the
    // caption is then left alone.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(control)))
        label->setText(tekst);
}

} // namespace

namespace Proaccfacturen {

// The amount counts ten-thousandths: 12345000 is 1234.5 and gives 1234,50. The 0 before the point
// in the mask keeps a leading zero, so 5000 gives 0,50.
QString Bedrag(qint64 bedrag)
{
    return Sysutils::FormatCurr(S("#########0.00"), Currency::FromRaw(bedrag), Komma());
}

// Keeps the decimals there are instead of a fixed two: 12345000 gives 1234,5 and 12345678 gives
// 1234,5678. After the replace no point is left in the text.
QString Gedetailleerd(qint64 bedrag)
{
    return Sysutils::CurrToStr(Currency::FromRaw(bedrag), Komma()).replace(QLatin1Char('.'), QLatin1Char(','));
}

// 5 March 2024 becomes 050324. An invalid date leaves the field blank, but the field still takes
// its place in the line.
QString Datum(const QDate& datum)
{
    return datum.isValid() ? datum.toString(S("ddMMyy")) : QString();
}

// Cuts from the left, so the last digits survive: 20240123 gives 0240123 with 7 and 240123 with 6.
// A shorter number comes back whole, without leading zeros.
QString Documentnummer(qint64 nummer, int cijfers)
{
    return QString::number(nummer).right(cijfers);
}

// A semicolon left inside a field would split it and shift the fields after it, so schrijfRecord
// passes each field through here before joining them.
QString VeniceVeld(const QString& waarde)
{
    QString veld = waarde;
    return veld.replace(QLatin1Char(';'), QLatin1Char('.'));
}

} // namespace Proaccfacturen

namespace {

using namespace Expvelden;
using namespace Proaccfacturen;

// The counter account in decimal, at most 8 characters; empty without one.
QString Tegenrekening(TDataSet& ds)
{
    // FindField returns null when the rows lack this column, so a missing column and a null value
    // both end as an empty field.
    TField* veld = ds.FindField(S("J_INTEGER4"));
    return veld && !veld->IsNull() ? QString::number(veld->AsLargeInt()).left(8) : QString();
}

} // namespace

TExpFacProAccForm::TExpFacProAccForm(QWidget* parent)
    : TExpFacForm(parent)
{
    SetCaption(S("Fact : Extra-Export andere-Export ProAcc-Facturen boekhoudkundig"));
    SetTabCaption(S("Export facturen ProAcc"));
    SetGroup(S("Export facturen ProAcc"));
    EPer = new QLineEdit(this);
    EPer->setObjectName(S("EPer"));
    FForm->insertRow(FForm->rowCount(), S("Periode in boekhouding"), EPer);
    RGProAcc = new TExpKeuze(this, "RGProAcc", S("ProAcc"), {S("Studio"), S("Corporate")});
    FForm->addRow(QString(), RGProAcc);
    ZetLabel(FForm, EDagboek, S("Nr dagboek boekhouding"));
    // Accepts digits only, and an empty text too. The edit is the validator's parent and deletes
    // it.
    EDagboek->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), EDagboek));
    EAnalytisch->setMaxLength(15);
    ToonRij(EAnalytisch, true);
    ToonRij(EKlanten, false);
}

void TExpFacProAccForm::QumoDBFormCreate()
{
    TExpFacForm::QumoDBFormCreate();
    Toepassing = S(cToepassing);
    Sep = S("\t");
}

// Starts from a full-length list of empty strings and fills it by zero-based index. Fields without
// a value thus keep their tab and later columns stay in place. The header values are read again
// from the current row on each call; soort alone tells a first line from a later one.
QStringList TExpFacProAccForm::ProAccLijn(const QString& soort, bool corporate) const
{
    TDataSet& ds = *CDSRes;
    QStringList v(corporate ? cCorporateVelden : cStudioVelden);
    const QString totaal = Bedrag(Raw(ds, "J_CURRENCY2"));
    const QString mededeling = Tekst(ds, "J_TEXT1").left(20);
    v[0] = soort;
    v[1] = Tekst(ds, "J_SHORTTEXT1").left(8);
    v[2] = EDagboek->text().trimmed();
    v[3] = Documentnummer(Getal(ds, "J_INTEGER3"), 7);
    v[4] = Datum(Dag(ds, "J_DATE1"));
    v[5] = EPer->text().trimmed();
    v[7] = Datum(Dag(ds, "J_DATE2"));
    v[8] = S("EUR");
    v[9] = S("1,000000");
    v[10] = v[11] = v[12] = totaal;
    if (corporate)
        v[25] = mededeling;
    v[26] = Tegenrekening(ds);
    v[27] = Tekst(ds, "J_LONGTEXT2").left(15);
    v[28] = Bedrag(Raw(ds, "J_CURRENCY1"));
    v[29] = S("0,00");
    v[30] = S("0,00");
    v[32] = Tekst(ds, "J_TEXT2").left(20);
    if (!corporate)
        v[34] = mededeling;
    return v;
}

// Gives the 13 leading fields, in file order. BExportClick appends three fields per booking line
// and schrijfRecord adds End, so a document with two booking lines has 13 + 6 + 1 = 20 fields.
QStringList TExpFacProAccForm::VeniceKop(bool factuur) const
{
    TDataSet& ds = *CDSRes;
    // The total changes sign for type 6, whereas BExportClick changes the sign of the lines for
    // type 5. A type 5 total of 100,00 so stands against lines of -100,00, and a stored type 6
    // total of -100,00 is written as 100,00 against lines that stay at -100,00.
    const qint64 totaal = TypeDetailboek == QLatin1String("6") ? -Raw(ds, "J_CURRENCY2") : Raw(ds, "J_CURRENCY2");
    return {Tekst(ds, "J_SHORTTEXT1").left(8),
            factuur ? S("F") : S("C"),
            EDagboek->text().trimmed(),
            Documentnummer(Getal(ds, "J_INTEGER3"), 6),
            Datum(Dag(ds, "J_DATE1")),
            EPer->text().trimmed(),
            Datum(Dag(ds, "J_DATE2")),
            S("EUR"),
            S("1,000000"),
            Bedrag(totaal),
            Bedrag(totaal),
            S("0,00"),
            Tekst(ds, "J_TEXT1").left(20)};
}

void TExpFacProAccForm::BExportClick()
{
    // The period goes into the output of both packages, so a blank one ends the click before the
    // base handler has run.
    if (EPer->text().trimmed().isEmpty()) {
        Qumodlg::ShowMessage(S(cGeenPeriode));
        return;
    }
    TExpFacForm::BExportClick();
    // Without BVerder set by now, or without rows in CDSRes, no file is made and no message shown.
    if (!BVerder || !CDSRes->Active() || CDSRes->IsEmpty())
        return;
    Tel = 0;
    gTotaal = 0;
    const bool venice = Venice();
    const bool corporate = RGProAcc->ItemIndex() == 1;
    const bool factuur = TypeDetailboek == QLatin1String("5");
    auto cursor = std::make_unique<TCursorGuard>();
    const QString map = Expvelden::VolledigeMap(EDirectory);
    std::unique_ptr<Expvelden::TBestand> bestand;
    QStringList record;
    // Writes the record collected so far and empties it. An empty record means that no document
    // has been started, so the call at the first document writes nothing.
    auto schrijfRecord = [&bestand, &record] {
        if (record.isEmpty())
            return;
        QStringList velden;
        for (const QString& veld : std::as_const(record))
            velden << VeniceVeld(veld);
        velden << S("End");
        bestand->Schrijf(Win1252::Encode(velden.join(QLatin1Char(';')) + S("\r\n")));
        record.clear();
    };
    // Refers to the file, record and cursor declared above; locals are destroyed in reverse order,
    // so these outlive einde. A Venice record is written only when the next document starts, which
    // leaves the last one to be written here. The test on bestand covers a file that could not be
    // opened.
    Expvelden::TExportEinde einde([&] {
        try {
            if (bestand) {
                if (venice)
                    schrijfRecord();
                else
                    bestand->Schrijf(QByteArray("99\r"));
            }
        } catch (...) {
        }
        // File and cursor guard are let go before the message, so neither is held while the user
        // reads it.
        bestand.reset();
        cursor.reset();
        Qumodlg::ShowMessage(Sysutils::Format(
            S("Verkopen.txt staat klaar in de gekozen map. Aantal documenten : %d. Totaal bedrag : %f. Opgelet : "
              "alvorens te importeren naar de boekhouding, wil eerst voor alle zekerheid een backup maken van uw "
              "boekhouding !"),
            {Tel, Currency::FromRaw(gTotaal)}));
    });
    bestand = std::make_unique<Expvelden::TBestand>(map, S(cVerkopen));
    TDataSet& ds = *CDSRes;
    qint64 vorige = 0;
    bool eerste = true;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const qint64 document = Getal(ds, "J_INTEGER5");
        // Compares with the previous row only: ids 7, 7, 9 make two documents, but 7, 9, 7 would
        // make three. eerste makes the first row a new document even when its id is 0, the
        // starting value of vorige.
        const bool nieuw = eerste || document != vorige;
        eerste = false;
        vorige = document;
        if (nieuw)
            ++Tel;
        const qint64 bedrag = Raw(ds, "J_CURRENCY1");
        if (venice) {
            if (nieuw) {
                schrijfRecord();
                record = VeniceKop(factuur);
            }
            record << Tegenrekening(ds) << Bedrag(factuur ? -bedrag : bedrag) << Tekst(ds, "J_TEXT2").left(25);
        } else {
            const QString soort = !nieuw ? S("3") : factuur ? S("1") : S("2");
            bestand->Schrijf(Win1252::Encode(ProAccLijn(soort, corporate).join(QLatin1Char('\t')) + S("\r")));
        }
        // Adds the amounts with their stored sign, so the total in the message does not follow the
        // sign change made for Venice lines.
        gTotaal += bedrag;
    }
}

TExpFacProAccVeniceForm::TExpFacProAccVeniceForm(QWidget* parent)
    : TExpFacProAccForm(parent)
{
    SetCaption(S("Fact : Extra-Export andere-Export Venice-Facturen"));
    SetTabCaption(S("Export facturen Venice"));
    SetGroup(S("Export facturen Venice"));
    ZetLabel(FForm, EDagboek, S("Code dagboek boekhouding"));
    // Takes off the digits-only validator set by the base constructor, so the journal code may
    // hold letters. The validator remains a child of the edit and needs no delete here.
    EDagboek->setValidator(nullptr);
    ToonRij(EAnalytisch, false);
    ToonRij(RGKenmerkBijCodeKlant, false);
}

void TExpFacProAccVeniceForm::QumoDBFormCreate()
{
    // The ProAcc version sets its own name and a tab, so it has to run before the two values are
    // replaced.
    TExpFacProAccForm::QumoDBFormCreate();
    Toepassing = S(cVeniceToepassing);
    Sep = S(";");
}

TExpFacProAccCommForm::TExpFacProAccCommForm(QWidget* parent)
    : TExpFacForm(parent)
{
    SetCaption(S("Fact : Extra-Export andere-Export ProAcc-Facturen gedetailleerd"));
    SetTabCaption(S("Export facturen ProAcc gedetailleerd"));
    SetGroup(S("Export facturen ProAcc gedetailleerd"));
    for (QWidget* rij : std::initializer_list<QWidget*>{EDagboek, EAnalytisch, RGTegenboeking, RGKenmerkBijCodeKlant,
                                                        EKlanten})
        ToonRij(rij, false);
}

void TExpFacProAccCommForm::QumoDBFormCreate()
{
    TExpFacForm::QumoDBFormCreate();
    Toepassing = S(cToepassing);
    Sep.clear();
    Gedetailleerd = true;
}

// Follows the same course as the ProAcc click, but asks for no period, keeps no total and writes
// each row at once. The closing step therefore has only the 99 line to add.
void TExpFacProAccCommForm::BExportClick()
{
    TExpFacForm::BExportClick();
    if (!BVerder || !CDSRes->Active() || CDSRes->IsEmpty())
        return;
    Tel = 0;
    const bool factuur = TypeDetailboek == QLatin1String("5");
    auto cursor = std::make_unique<TCursorGuard>();
    const QString map = Expvelden::VolledigeMap(EDirectory);
    std::unique_ptr<Expvelden::TBestand> bestand;
    Expvelden::TExportEinde einde([&] {
        try {
            if (bestand)
                bestand->Schrijf(QByteArray("99\r"));
        } catch (...) {
        }
        bestand.reset();
        cursor.reset();
        Qumodlg::ShowMessage(Sysutils::Format(
            S("QumoFact.txt staat klaar in de gekozen map. Aantal documenten : %d. Opgelet : alvorens te importeren "
              "naar de facturatie, wil eerst voor alle zekerheid een backup maken van uw facturatiedossier !"),
            {Tel}));
    });
    bestand = std::make_unique<Expvelden::TBestand>(map, S(cQumoFact));
    TDataSet& ds = *CDSRes;
    qint64 vorige = 0;
    bool eerste = true;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const qint64 document = Getal(ds, "J_INTEGER5");
        const bool nieuw = eerste || document != vorige;
        eerste = false;
        vorige = document;
        if (nieuw)
            ++Tel;
        // Positions that get no value below, such as 7, 11 and 12, stay empty but keep their tab.
        QStringList v(cDetailVelden);
        v[0] = nieuw ? S("1") : S("3");
        v[1] = factuur ? S("F") : S("C");
        v[2] = factuur ? S("FACT") : S("CRED");
        v[3] = Documentnummer(Getal(ds, "J_INTEGER3"), 7);
        v[4] = Tekst(ds, "J_SHORTTEXT1").left(8);
        v[5] = Datum(Dag(ds, "J_DATE1"));
        v[6] = Tekst(ds, "J_TEXT1").left(20);
        v[8] = S("EUR");
        v[9] = S("1");
        v[10] = S("2");
        v[13] = Datum(Dag(ds, "J_DATE2"));
        v[17] = Tekst(ds, "J_TEXT6").left(15);
        v[18] = Tekst(ds, "J_TEXT8");
        // Qualified because the form's member Gedetailleerd, set in QumoDBFormCreate, hides the
        // function of that name.
        v[19] = Proaccfacturen::Gedetailleerd(Raw(ds, "J_CURRENCY3"));
        v[20] = Proaccfacturen::Gedetailleerd(Raw(ds, "J_CURRENCY1"));
        v[21] = S("0");
        v[22] = Proaccfacturen::Gedetailleerd(Raw(ds, "J_CURRENCY4"));
        v[23] = Tegenrekening(ds);
        v[30] = Tekst(ds, "J_TEXT2").left(30);
        v[31] = Tekst(ds, "J_TEXT7").left(30);
        // Kerkstraat, 12 and 3 give "Kerkstraat 12/3"; without the last part the slash is left out
        // too. The cut to 30 characters comes after joining, so a long street name can push the
        // number out.
        QString straat = Tekst(ds, "J_TEXT3") + S(" ") + Tekst(ds, "J_SHORTTEXT2");
        if (!Tekst(ds, "J_SHORTTEXT3").isEmpty())
            straat += S("/") + Tekst(ds, "J_SHORTTEXT3");
        v[33] = straat.left(30);
        v[34] = Tekst(ds, "J_SHORTTEXT5");
        v[35] = Tekst(ds, "J_TEXT4");
        v[36] = Tekst(ds, "J_SHORTTEXT4");
        v[37] = Tekst(ds, "J_TEXT5");
        // Joining 39 fields gives 38 tabs; the extra one closes the last field.
        bestand->Schrijf(Win1252::Encode(v.join(QLatin1Char('\t')) + S("\t\r")));
    }
}
