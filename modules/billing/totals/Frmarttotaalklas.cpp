/*
 * Prepares and prints the totals per class, on top of the shared choice of books and groups.
 * DoBeforePrint runs BereidVoor, which saves the marks, checks the input, rebuilds the groups if
 * none were selected by hand and runs job 209 or 215 to make the rows. DoPrint then opens
 * CDSKlasTotalen on those rows by job number and type, and ExtraReportDataSets hands that set to
 * the report. The small classes at the end differ in their kind, browse and layout, which they
 * pass to Soort.
 */
#include "totals/Frmarttotaalklas.h"
#include "criteria/Velden.h"
#include "totals/Totaalregels.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// PrintJob in the header returns these same two numbers, and CanClose cleans by it. Change them
// together, or the rows made here stay behind when the screen closes.
constexpr int cJobKlas = 209;
constexpr int cJobOpenstaande = 215;
constexpr auto cKlasTotalenProvider = "DSPJBTotaalKlas";
constexpr auto cInfoLeveringen = "OPGELET :\r\n\r\nCorrecte totalen komen op de afdruk tenzij een datum levering niet "
                                 "binnen een loopbaan van een leerling valt. \r\nIn dat geval wordt de levering niet "
                                 "opgenomen bij de afdruk. ";
constexpr auto cInfoFacturen = "OPGELET :\r\n\r\nCorrecte totalen komen op de afdruk tenzij een datum factuur niet "
                               "binnen een loopbaan van een leerling valt. \r\nIn dat geval wordt de factuur niet "
                               "opgenomen bij de afdruk. ";

using Velden::Keuze;

} // namespace

TArtTotaalKlasForm::TArtTotaalKlasForm(QWidget* parent)
    : TArtTotaalForm(parent, true)
{
    // The index of each choice goes to the job as it is, so the order of the texts is part of what
    // the job expects. "Klasnummer", for example, is sent as 1. Add new choices at the end.
    CBNieuwePagina = Keuze(FAlgemeen, "CBNieuwePagina", {S("Ja"), S("Nee")});
    FForm->addRow(S("Nieuwe pagina klas"), CBNieuwePagina);
    CBAlleLeerlingen = Keuze(FAlgemeen, "CBAlleLeerlingen", {S("Ja"), S("Nee")});
    FForm->addRow(S("Alle leerlingen klas"), CBAlleLeerlingen);
    CBVolgorde = Keuze(FAlgemeen, "CBVolgorde", {S("Naam"), S("Klasnummer"), S("Code")});
    FForm->addRow(S("Volgorde leerlingen"), CBVolgorde);
    CBAfdruk = Keuze(FAlgemeen, "CBAfdruk", {S("Aantallen"), S("Bedragen")});
    FForm->addRow(S("Afdruk"), CBAfdruk);
    CDSKlasTotalen = CreateClientDataSet(S(cKlasTotalenProvider), S("CDSKlasTotalen"));
    CDSKlasTotalen->SetReadOnly(true);
    // Both jobs are read through this one set, so the amounts get the same two decimals for either
    // kind.
    CDSKlasTotalen->AfterOpen = [](TDataSet& dataSet) {
        for (const char* veld : {"WAARDE", "BETAALD", "OPEN"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("0.00"));
    };
}

void TArtTotaalKlasForm::ToonSoort()
{
    TArtTotaalForm::ToonSoort();
    // The choice between quantities and amounts has a place in the data of job 209 only, so the
    // row is hidden for the open amounts.
    FForm->setRowVisible(CBAfdruk, !FOpenstaande);
    LBInfo->setText(S(FFacturen ? cInfoFacturen : cInfoLeveringen));
}

// showEvent calls this once, at the first show. Index 0 stands for "Ja", "Ja", "Naam" and
// "Aantallen". Until then both lists are empty, so BereidVoor, which writes by index, needs a
// screen that has been shown.
void TArtTotaalKlasForm::MaakJobData()
{
    for (QComboBox* combo : {CBNieuwePagina, CBAlleLeerlingen, CBVolgorde, CBAfdruk})
        combo->setCurrentIndex(0);
    // The sizes match the highest index BereidVoor writes: 10 for the open amounts and 9 for the
    // totals.
    if (FOpenstaande)
        FJobData3 = QVariantList(11);
    else
        FJobData2 = QVariantList(10);
}

bool TArtTotaalKlasForm::BereidVoor()
{
    // The print job runs on the server, so ticks that exist only on this side must be saved first.
    BewaarMarkeringen();
    bool goed = EDDatumAfdruk->date().isValid();
    // An invoice screen needs an invoice book of type 5; the credit note book may stay empty, but
    // if filled it must be of type 6. A delivery screen needs a book of type 3.
    if (FFacturen)
        goed = goed && !LUFacturen->Text().trimmed().isEmpty() && BoekVanType(LUFacturen, 5)
               && BoekVanType(LUCreditnotas, 6);
    else
        goed = goed && !LULeveringen->Text().trimmed().isEmpty() && BoekVanType(LULeveringen, 3);
    if (!goed) {
        Qumodlg::ShowMessage(S(Totaalregels::GegevensInvullen));
        return false;
    }
    GetRekId();
    TCursorGuard cursor;
    // With "Nee" the groups may never have been built, or may date from other choices, so they are
    // made again at each print. With "Ja" they are left alone, as a rebuild would lose the user's
    // ticks.
    if (!GroepenGekozen()) {
        Vernieuw();
        OpbouwGroepen();
    }
    // The rows of an earlier print go first.
    const int job = FOpenstaande ? cJobOpenstaande : cJobKlas;
    CleanJob(job, FJobId, CreateJobData(FOpenstaande ? FJobData3 : FJobData2));
    // The text counts as well as the id: an emptied field gives -1 even if a stored id is left
    // over.
    const auto boek = [](TQumoLookupEdit* lookup, qint64 id) {
        return lookup->Text().trimmed().isEmpty() || id == -1 ? qint64(-1) : id;
    };
    if (FOpenstaande) {
        QVariantList& w = FJobData3;
        // Place 8 starts at -1 for no target group. The invoice book's group comes first and the
        // credit note's fills in only if the place is still -1: groups 7 and 12 give 7, while 0
        // and 12 give 12.
        w[8] = -1;
        w[0] = boek(LUFacturen, FFacDetailboekId);
        if (DoelgroepenIden() && FFacDoelgroep != 0)
            w[8] = FFacDoelgroep;
        w[1] = boek(LUCreditnotas, FCrdDetailboekId);
        if (DoelgroepenIden() && w[8].toInt() == -1 && FCrdDoelgroep != 0)
            w[8] = FCrdDoelgroep;
        // GetRekId above has just set this value for the chosen period and year. The other branch
        // sends the id of the look-up directly.
        w[2] = FRekId;
        w[10] = FSchooljaar;
        w[3] = FDatum;
        w[4] = CBSelectieGroepen->currentIndex();
        w[5] = CBNieuwePagina->currentIndex();
        w[6] = CBAlleLeerlingen->currentIndex();
        w[7] = CBVolgorde->currentIndex();
        w[9] = 1;
        ExecuteJob(job, FJobId, CreateJobData(w));
    } else {
        QVariantList& w = FJobData2;
        if (FFacturen) {
            w[0] = boek(LUFacturen, FFacDetailboekId);
            w[1] = boek(LUCreditnotas, FCrdDetailboekId);
        } else {
            // A delivery screen has no credit notes, so the second book is sent as -1. Place 9
            // below tells the job which kind it gets, 2 for invoices and 1 for deliveries.
            w[0] = boek(LULeveringen, FLevDetailboekId);
            w[1] = -1;
        }
        w[2] = LURekeningperiode->GetLookupID() != -1 ? LURekeningperiode->GetLookupID() : qint64(-1);
        w[3] = FDatum;
        w[4] = CBSelectieGroepen->currentIndex();
        w[5] = CBNieuwePagina->currentIndex();
        w[6] = CBAlleLeerlingen->currentIndex();
        w[7] = CBVolgorde->currentIndex();
        w[8] = CBAfdruk->currentIndex();
        w[9] = FFacturen ? 2 : 1;
        ExecuteJob(job, FJobId, CreateJobData(w));
    }
    return true;
}

bool TArtTotaalKlasForm::DoBeforePrint(const QString& reportName)
{
    // The base class may refuse first, and then no job is run and no rows are changed.
    if (!TArtTotaalForm::DoBeforePrint(reportName))
        return false;
    return BereidVoor();
}

void TArtTotaalKlasForm::DoOnGetPrintParams(QStringList& params)
{
    TArtTotaalForm::DoOnGetPrintParams(params);
    // The layout gets the same job number under which BereidVoor made the rows.
    params << S("J_JOBID=") + QString::number(FJobId);
    params << S("Detailboek=")
                  + Omrekening::MakeReportParam(Totaalregels::DetailboekParameter(
                      FFacturen, LUFacturen->Text(), LUCreditnotas->Text(), LULeveringen->Text(), false));
    // FSavInstelling comes from the book that WijzigingDoelgroep handled last, so a credit note
    // chosen beside an invoice book does not alter it.
    params << S("Instelling=") + Omrekening::MakeReportParam(FSavInstelling) + S(" ");
    // The open amounts are printed with thousands grouped, the other totals as plain digits:
    // 1234.5 gets a separator in the first format and none in the second.
    params << S("FrmAmt=") + (FOpenstaande ? S("#,###,##0.00") : S("###0.00"));
    params << S("Datum=") + EDDatumAfdruk->text();
    params << S("Titel=") + (FOpenstaande ? S("Openstaande per klas") : S("Artikeltotalen per klas"));
    // A chosen period that is found gives its code and year, so code "04" of 2023 becomes "04
    // 2023". Otherwise a year of four characters is printed alone, and a shorter one such as "202"
    // leaves the single space.
    QString rekening = S(" ");
    if (CDSRekeningen->Active() && LURekeningperiode->GetLookupID() != -1
        && CDSRekeningen->LocateID(LURekeningperiode->GetLookupID(), S("AC_ID")))
        rekening = CDSRekeningen->FieldByName(S("AC_CODE"))->AsString() + S(" ")
                   + CDSRekeningen->FieldByName(S("AC_YEAR"))->AsString();
    else if (EDSchooljaar->text().trimmed().size() == 4)
        rekening = EDSchooljaar->text().trimmed();
    params << S("Rekening=") + rekening;
}

void TArtTotaalKlasForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                 const QString& fileName)
{
    // Closed first, so that a second print reads the new rows and not those of the one before. The
    // job type is needed beside the number, as the groups of job 202 use the same FJobId.
    CDSKlasTotalen->Close();
    CDSKlasTotalen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSKlasTotalen->ParamByName(S("J_JOBTYPE"))->SetValue(FOpenstaande ? cJobOpenstaande : cJobKlas);
    CDSKlasTotalen->Open();
    TArtTotaalForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TArtTotaalKlasForm::ExtraReportDataSets() const
{
    return {CDSKlasTotalen};
}

TArtTotaalKlasAdmForm::TArtTotaalKlasAdmForm(QWidget* parent)
    : TArtTotaalKlasForm(parent)
{
    SetCaption(S("Totalen per klas"));
    for (TQumoLookupEdit* lookup : {LUFacturen, LUCreditnotas, LULeveringen})
        lookup->SetRecordForm(S("TfDetailboekSCForm"));
    FDatum = Adminprefs::WerkDatum().date();
}

// Called from the constructor of a concrete screen, when the fields that ToonSoort shows or hides
// already exist. It also adds a report, so it should run once per screen.
void TArtTotaalKlasAdmForm::Soort(const QString& entry, const QString& browse, bool facturen, bool openstaande,
                                  const QString& report, const QString& file)
{
    SetCaption(S("Fact : Afdruk-") + entry + S(" : algemeen"));
    SetGroup(entry);
    SetDefaultBrowserForm(browse);
    SetSoort(facturen, false, openstaande);
    AddReportDef(report, file, true);
}

TArtTotaalKlasAdmLevForm::TArtTotaalKlasAdmLevForm(QWidget* parent)
    : TArtTotaalKlasAdmForm(parent)
{
    Soort(S("Artikeltotalen per klas op basis van leveringen"), S("ToArtTotaalKlasAdmLevDbkForm"), false, false,
          S("Artikeltotalen per klas"), S("ArtTotaalKlas.arf"));
}

TArtTotaalKlasAdmFacForm::TArtTotaalKlasAdmFacForm(QWidget* parent)
    : TArtTotaalKlasAdmFacForm(parent, true)
{
}

// With eigenSoort false the caller sets the kind itself. The open amounts screen uses this, as it
// would otherwise also carry the report of the article totals.
TArtTotaalKlasAdmFacForm::TArtTotaalKlasAdmFacForm(QWidget* parent, bool eigenSoort)
    : TArtTotaalKlasAdmForm(parent)
{
    if (eigenSoort)
        Soort(S("Artikeltotalen per klas op basis van facturen"), S("ToArtTotaalKlasAdmFacDbkForm"), true, false,
              S("Artikeltotalen per klas"), S("ArtTotaalKlas.arf"));
}

TArtTotaalKlasAdmFacOpenForm::TArtTotaalKlasAdmFacOpenForm(QWidget* parent)
    : TArtTotaalKlasAdmFacForm(parent, false)
{
    // Both flags are true: the books are those of an invoice screen, while the rows come from job
    // 215 with its own layout.
    Soort(S("Openstaande per klas"), S("ToArtTotaalKlasAdmFacOpenDbkForm"), true, true, S("Openstaande per klas"),
          S("OpenstaandeKlas.arf"));
}
