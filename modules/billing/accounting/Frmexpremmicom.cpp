/*
 * Writes customers and invoices to text files for the Remmicom package. The pupil and staff
 * screens share one exporter, which opens the base form's dataset, skips repeated rows, fills a
 * record struct and leaves its layout to Remmicomrecords. The invoice screen first runs its base
 * class, then splits the result rows into a header file and a line file. Both exports recognise
 * repeats by comparing with the previous row only, so rows that belong together must come one
 * after the other.
 */
#include "accounting/Frmexpremmicom.h"
#include "accounting/Expvelden.h"
#include "accounting/Remmicomrecords.h"

#include "checks/Controles.h"
#include "checks/Insz.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

constexpr auto cLLToepassing = "ExportLLRemmicom";
constexpr auto cPSToepassing = "ExportPSRemmicom";
constexpr auto cFacToepassing = "ExportFacRemmicom";
// Added to the staff member's id, so PS_ID 12 becomes customer 95000012. The customer export and
// the invoice export both add it; a change here makes new invoices point to other numbers than
// those of customers exported before.
constexpr qint64 cPersoneelBasis = 95000000;

using namespace Expvelden;
using Veldtekst::Veld;

} // namespace

TRemmicomKlantExport::TRemmicomKlantExport(TExpKlantForm& form, QFormLayout* rijen, bool personeel)
    : FForm(form)
    , FPersoneel(personeel)
{
    CbTaal = new QComboBox(&form);
    CbTaal->setObjectName(S("CbTaal"));
    CbTaal->addItems({S("Nederlands"), S("Frans")});
    rijen->addRow(S("Taal school"), CbTaal);
}

void TRemmicomKlantExport::SaveSettings(TCustomIniFile& ini)
{
    ini.WriteInteger(FForm.Toepassing, S("Taal"), CbTaal->currentIndex());
}

void TRemmicomKlantExport::RestoreSettings(TCustomIniFile& ini)
{
    const int taal = ini.ReadInteger(FForm.Toepassing, S("Taal"), 0);
    CbTaal->setCurrentIndex(taal >= 0 && taal < CbTaal->count() ? taal : 0);
}

// For staff the parameter ouders has no effect, because FPersoneel is tested first where both
// count.
void TRemmicomKlantExport::Exporteer(bool ouders)
{
    Aantal = 0;
    auto cursor = std::make_unique<TCursorGuard>();
    const QString map = Expvelden::VolledigeMap(FForm.EDirectory);
    std::unique_ptr<Expvelden::TBestand> bestand;
    // The closing step holds cursor and bestand by reference, so it is declared after them and
    // destroyed before them. It lets go of the file first, then of the cursor, and only then shows
    // the message that the file is ready.
    Expvelden::TExportEinde einde([&] {
        bestand.reset();
        cursor.reset();
        Qumodlg::ShowMessage((FPersoneel ? S("Klanten.txt staat klaar in de gekozen map. Aantal personeelsleden : ")
                                         : S("Klanten.txt staat klaar in de gekozen map. Aantal leerlingen : "))
                             + QString::number(Aantal));
    });
    bestand = std::make_unique<Expvelden::TBestand>(map, S("Klanten.Txt"));
    FForm.OpenExport();
    const QString taal = CbTaal->currentIndex() == 1 ? S("FRA") : S("DUT");
    TDataSet& ds = *FForm.CDSExport;
    // Pupils once per record id, staff once per code, the first row of each.
    QString vorige;
    // Lets the first row through even when its key is empty and so equals the initial value of
    // vorige.
    bool eerste = true;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const QString sleutel = FPersoneel ? Veld(ds, "PS_CODE") : Veld(ds, "LL_ID");
        if (!eerste && sleutel == vorige)
            continue;
        eerste = false;
        vorige = sleutel;
        const char* a = FPersoneel ? "PA_" : "LA_";
        // Joins prefix and name, so STRAAT reads PA_STRAAT for staff and LA_STRAAT for pupils. The
        // temporary byte array lives until Veld returns, which keeps the pointer valid during the
        // call.
        auto adres = [&ds, a](const char* veld) { return Veld(ds, (QByteArray(a) + veld).constData()); };
        const QString naam = Veld(ds, FPersoneel ? "PS_NAAM" : "LL_NAAM") + S(" ")
                             + Veld(ds, FPersoneel ? "PS_VOORNAAM" : "LL_VOORNAAM");
        Remmicomrecords::TKlant k;
        if (FPersoneel) {
            k.Klantnaam = naam;
            k.Contactpersoon = naam;
            k.Klantnummer = cPersoneelBasis + Getal(ds, "PS_ID");
        } else if (ouders) {
            // The name is that of the address contact, but the number stays the pupil's LL_ID, so
            // it is the same whichever choice is made. Contactpersoon is not filled here.
            k.Klantnaam = Veld(ds, "LA_NAAM");
            k.Klantnummer = Getal(ds, "LL_ID");
        } else {
            k.Klantnaam = naam;
            k.Contactpersoon = Veld(ds, "LL_VADERNAAM") + S("/") + Veld(ds, "LL_MOEDERNAAM");
            k.Klantnummer = Getal(ds, "LL_ID");
        }
        // Trimming removes the space left by an empty STRAATBUS: Kerkstraat, 12 and no box give
        // "Kerkstraat 12".
        k.Factuuradres = (adres("STRAAT") + S(" ") + adres("STRAATNR") + S(" ") + adres("STRAATBUS")).trimmed();
        k.Landcode = Veld(ds, "LN_ISOCODE");
        k.Postnr = Veld(ds, "GM_POSTNUMMER");
        k.Gemeente = Veld(ds, "GM_DEELGEMEENTE");
        k.Telefoon = adres("TELEFOON");
        k.Email = adres("EMAIL");
        k.Taal = taal;
        // With the parents as customer the number is left out, because the field belongs to the
        // pupil and not to the person named.
        if (FPersoneel || !ouders) {
            const QString insz = Veld(ds, FPersoneel ? "PS_RIJKSREGISTERNUMMER" : "LL_RIJKSREGISTERNR").trimmed();
            if (!insz.isEmpty() && !TINSZ::ControleINSZNummer(insz).Foutcode.isEmpty())
                Qumodlg::ShowMessage(Sysutils::Format(S("Foutief rijksregisternummer bij %s : %s"), {naam, insz}));
            else
                k.Rijksregisternr = insz;
        }
        // The check works on what Bankrekening returns, not on the raw field, and runs for the
        // parents' choice as well. Its message then names the pupil, although the record carries
        // the parent's name.
        const QString rekening = Remmicomrecords::Bankrekening(Veld(ds, FPersoneel ? "PS_BANKREKENING" : "LL_BANKREKENING"));
        if (!rekening.isEmpty() && !Controles::ControleBankrekening(rekening, S("B"), S("B"), false))
            Qumodlg::ShowMessage(Sysutils::Format(S("Foutieve bankrekening bij %s : %s"), {naam, rekening}));
        else
            k.Banknummer = rekening;
        bestand->Schrijf(Remmicomrecords::Klanten(k));
        ++Aantal;
    }
}

TExpLLRemmicomForm::TExpLLRemmicomForm(QWidget* parent)
    : TRemmicomKlantForm(parent, cLLToepassing, false)
{
    SetCaption(S("Fact : Extra-Export andere-Export Remmicom-Leerlingen"));
    SetTabCaption(S("Export leerlingen Remmicom"));
    SetGroup(S("Export leerlingen Remmicom"));
    RGGegevensVan = new TExpKeuze(this, "RGGegevensVan", S("Gegevens van"), {S("Leerlingen"), S("Ouders")});
    FForm->addRow(QString(), RGGegevensVan);
    // Exporteer takes the number from LL_ID and looks at neither of these controls, so their rows
    // are hidden.
    FForm->setRowVisible(RGIdenCode, false);
    FForm->setRowVisible(EKenmerk, false);
}

void TExpLLRemmicomForm::QumoDBFormCreate()
{
    TRemmicomKlantForm::QumoDBFormCreate();
    RGGegevensVan->SetItemIndex(0);
}

void TExpLLRemmicomForm::BExportClick()
{
    // Item 1 is Ouders, so the order of the items in the constructor must stay as it is.
    FExport.Exporteer(RGGegevensVan->ItemIndex() == 1);
}

TExpPSRemmicomForm::TExpPSRemmicomForm(QWidget* parent)
    : TRemmicomKlantForm(parent, cPSToepassing, true)
{
    SetCaption(S("Fact : Extra-Export andere-Export Remmicom-Personeel"));
    SetTabCaption(S("Export personeel"));
}

TExpFacRemmicomForm::TExpFacRemmicomForm(QWidget* parent)
    : TExpFacForm(parent)
{
    SetCaption(S("Fact : Extra-Export andere-Export Remmicom-Facturen gedetailleerd"));
    SetTabCaption(S("Export facturen Remmicom"));
    SetGroup(S("Export facturen Remmicom"));
    DEDatumDomicil = new QDateEdit(this);
    DEDatumDomicil->setObjectName(S("DEDatumDomicil"));
    DEDatumDomicil->setDisplayFormat(S("dd/MM/yyyy"));
    DEDatumDomicil->setCalendarPopup(true);
    DEDatumDomicil->setDate(QDate::currentDate());
    FForm->addRow(S("Uitvoering domiciliëringen"), DEDatumDomicil);
    for (QWidget* rij : std::initializer_list<QWidget*>{RGIdenCode, EKenmerk, RGKenmerkBijCodeKlant, EDagboek,
                                                        RGTegenboeking, EStandaard, EKlanten})
        ToonRij(rij, false);
}

void TExpFacRemmicomForm::QumoDBFormCreate()
{
    TExpFacForm::QumoDBFormCreate();
    Toepassing = S(cFacToepassing);
    Sep.clear();
    Gedetailleerd = true;
}

void TExpFacRemmicomForm::BExportClick()
{
    TExpFacForm::BExportClick();
    // Without rows in CDSRes, or with BVerder false after the base click, the method ends here,
    // before it creates its files or shows its message.
    if (!BVerder || !CDSRes->Active() || CDSRes->IsEmpty())
        return;
    Aantal = 0;
    Totaal = 0;
    auto cursor = std::make_unique<TCursorGuard>();
    const QString map = Expvelden::VolledigeMap(EDirectory);
    std::unique_ptr<Expvelden::TBestand> facturen;
    std::unique_ptr<Expvelden::TBestand> lijnen;
    Expvelden::TExportEinde einde([&] {
        facturen.reset();
        lijnen.reset();
        cursor.reset();
        Qumodlg::ShowMessage(Sysutils::Format(
            S("Factuur.txt en FactuurD.txt staan klaar in de gekozen map. Aantal documenten : %d. \r\nVoor een "
              "totaal bedrag van: %s.\r\nOpgelet : alvorens voor een eerste keer te importeren in het dossier "
              "Remmicom, wil eventueel eerst een backup maken van dat dossier."),
            {Aantal, Sysutils::CurrToStrF(Currency::FromRaw(Totaal), Sysutils::ffCurrency, 2)}));
    });
    facturen = std::make_unique<Expvelden::TBestand>(map, S("Factuur.Txt"));
    lijnen = std::make_unique<Expvelden::TBestand>(map, S("FactuurD.Txt"));
    const bool factuur = TypeDetailboek == QLatin1String("5");
    const bool leerlingen = TypeIden == QLatin1String("L");
    const QString periode = LBRekening->text();
    TDataSet& ds = *CDSRes;
    qint64 vorige = 0;
    bool eerste = true;
    int volgnummer = 0;
    qint64 nummer = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const qint64 document = Getal(ds, "J_INTEGER5");
        // J_INTEGER5 tells the documents apart, while J_INTEGER3 is the number written in both
        // files. The flag eerste makes a first document with value 0 count as new too.
        if (eerste || document != vorige) {
            eerste = false;
            vorige = document;
            nummer = Getal(ds, "J_INTEGER3");
            Remmicomrecords::TDocument d;
            d.Factuurnr = nummer;
            d.Klantnummer = leerlingen ? Veld(ds, "J_SHORTTEXT1")
                                       : QString::number(cPersoneelBasis + Getal(ds, "J_INTEGER6"));
            d.Factuurdatum = Dag(ds, "J_DATE1");
            d.Vervaldatum = Dag(ds, "J_DATE2");
            d.OmschrijvingA = periode;
            d.OmschrijvingB = Veld(ds, "J_TEXT10");
            // Gives an initial and a name: "Jan" and "Peeters" become "J. Peeters".
            d.OmschrijvingC = Veld(ds, "J_TEXT7").trimmed().left(1) + S(". ") + Veld(ds, "J_TEXT2");
            d.Factuur = factuur;
            d.Bedrag = Raw(ds, "J_CURRENCY2");
            // Both must hold: the global switch and a "+" on the document itself. The date below
            // is filled in either way.
            d.Domiciliering = gDB_Domicil && Veld(ds, "J_BOOLEAN5") == QLatin1String("+");
            d.Spildatum = DEDatumDomicil->date();
            d.Gestructureerd = Veld(ds, "J_TEXT1");
            facturen->Schrijf(Remmicomrecords::Factuur(d));
            ++Aantal;
            volgnummer = 0;
            // Added in the header branch, so a document of three lines counts its amount once.
            Totaal += d.Bedrag;
        }
        const qint64 lijntotaal = Raw(ds, "J_CURRENCY5");
        if (lijntotaal == 0)
            continue;
        Remmicomrecords::TLijn l;
        l.Factuurnr = nummer;
        l.Volgnummer = ++volgnummer;
        l.Artikelnummer = Veld(ds, "J_TEXT6");
        l.Omschrijving = Veld(ds, "J_TEXT8");
        l.Eenheidsprijs = Raw(ds, "J_CURRENCY1");
        l.Hoeveelheid = Raw(ds, "J_CURRENCY3");
        l.Bedrag = lijntotaal;
        l.Factuur = factuur;
        lijnen->Schrijf(Remmicomrecords::FactuurDet(l));
    }
}
