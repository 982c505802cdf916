/*
 * Prints the outstanding amounts of the ticked books up to a chosen month, in one of four reports.
 * Before printing, the selections are checked, put in a list of values and passed to a job under
 * the screen's JobId. That JobId then serves to read the warnings, at which the user can stop, and
 * the rows of the report. FRapport and FSubtitel carry the report name and the book list on to the
 * print parameters. The from-month is hidden while earlier periods are included, but it keeps a
 * value because the checks and the job still read it.
 */
#include "accounting/Frmsaldo.h"
#include "criteria/Velden.h"

#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Textutils.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace {

constexpr int cJobOpenstaande = 220;
// One place for each index 0 to 7 that DoBeforePrint fills; a ninth value needs a higher number
// here.
constexpr int cWaarden = 8;
constexpr auto cErrJobDataProvider = "DSPErrJobData";
constexpr auto cAfgepuntProvider = "DSPAllesAfgepunt2";
constexpr auto cSaldoProvider = "DSPJBSaldo";
constexpr int cMaxWaarschuwing = 1000;
// Positions in the Ja and Nee lists of CBInclusief and CBBeperkt; the lists and these two
// constants must keep the same order.
constexpr int cJa = 0;
constexpr int cNee = 1;

// Naam serves both to add the report and to recognise it in Rapportcode, so one change covers
// both. Code is what the job receives as its last value.
struct TRapport
{
    const char* Naam;
    const char* Bestand;
    int Code;
};
constexpr TRapport cRapporten[] = {
    {"Openstaande per detailboek", "SaldoDetailboek.arf", 1},
    {"Openstaande gedetailleerd per detailboek", "SaldoDetailboekDetail.arf", 2},
    {"Openstaande per detailboek per rubriek", "SaldoDetailboekRubriek.arf", 3},
    {"Openstaande per rubriek", "SaldoRubriek.arf", 4},
};
// The order in which a report's name is matched by its beginning: the
// longer names that begin with a shorter one come first.
constexpr int cZoekvolgorde[] = {3, 2, 4, 1};

QString TweeCijfers(int maand)
{
    return S("%1").arg(maand, 2, 10, QLatin1Char('0'));
}

QLineEdit* Getal(QWidget* parent, const char* name, int lengte)
{
    QLineEdit* edit = Velden::Edit(parent, name);
    edit->setMaxLength(lengte);
    return edit;
}

} // namespace

TSaldoForm::TSaldoForm(QWidget* parent)
    : TBkhBasisForm(parent)
{
    SetCaption(S("Fact : Afdruk-Openstaande per detailboek"));
    SetGroup(S("Openstaande per detailboek"));
    CDSErrJobData = CreateClientDataSet(S(cErrJobDataProvider), S("CDSErrJobData"));
    CDSErrJobData->SetReadOnly(true);
    CDSAfgepunt = CreateClientDataSet(S(cAfgepuntProvider), S("CDSAfgepunt"));
    CDSAfgepunt->SetReadOnly(true);
    CDSSaldo = CreateClientDataSet(S(cSaldoProvider), S("CDSSaldo"));
    CDSSaldo->SetReadOnly(true);
    CDSSaldo->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"DB_CODE", "Detailboek"},
                             {"DB_DESCRIPTION", "Omschrijving"},
                             {"AG_CODE", "Rubriek"},
                             {"AG_DESCRIPTION", "Omschrijving rubriek"},
                             {"CD_YEAR", "Jaar"},
                             {"CD_MONTH", "Maand"},
                             {"CD_DOCUMENT", "Document"},
                             {"CD_DATE", "Datum"},
                             {"TOTAAL", "Totaal"},
                             {"BETAALD", "Betaald"},
                             {"OPENSTAAND", "Openstaand"}});
        for (const char* bedrag : {"TOTAAL", "BETAALD", "OPENSTAAND"})
            ds.FieldByName(S(bedrag))->SetDisplayFormat(S("#,##0.00"));
        ds.FieldByName(S("CD_DATE"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    for (const TRapport& r : cRapporten)
        AddReportDef(S(r.Naam), S(r.Bestand), r.Code == 1);

    QWidget* pagina = EDSchooljaar->parentWidget();
    LURekening = new TQumoLookupEdit(pagina);
    LURekening->setObjectName(S("LURekening"));
    LURekening->SetLookupDataSet(CDSRekening, S("AC_ID"), S("AC_CODE"));
    LURekening->SetRecordForm(S("TfRekeningForm"));
    SetPeriodeKeuzes({LURekening});
    CBInclusief = Velden::Keuze(pagina, "CBInclusief", {S("Ja"), S("Nee")}, cJa);
    EDVanJaar = Getal(pagina, "EDVanJaar", 4);
    EDVanMaand = Getal(pagina, "EDVanMaand", 2);
    EDTotJaar = Getal(pagina, "EDTotJaar", 4);
    EDTotMaand = Getal(pagina, "EDTotMaand", 2);
    CBBeperkt = Velden::Keuze(pagina, "CBBeperkt", {S("Ja"), S("Nee")}, cJa);
    // Year and month share one widget, so the pair can be moved and hidden as a single row.
    FVanaf = Velden::Paar(pagina, EDVanJaar, EDVanMaand);
    FVanaf->setObjectName(S("PNVanaf"));
    FTot = Velden::Paar(pagina, EDTotJaar, EDTotMaand);
    FTot->setObjectName(S("PNTot"));

    QFormLayout* form = Keuzes();
    form->addRow(S("Datum afdruk"), DEAfdruk);
    form->addRow(S("Schooljaar"), EDSchooljaar);
    form->addRow(S("Beperken tot rekeningperiode"), LURekening);
    form->addRow(S("Inclusief alle vorige periodes"), CBInclusief);
    form->addRow(S("Tot met jaar en maand"), FTot);
    form->addRow(S("Vanaf jaar en maand"), FVanaf);
    form->addRow(S("Betalingen beperkt tot periode"), CBBeperkt);
    form->setRowVisible(FVanaf, false);
    // Year 0, month 1 lies before the real periods, so the range has no lower limit in practice,
    // while the fields still pass the checks on empty input and on the month.
    EDVanJaar->setText(S("0"));
    EDVanMaand->setText(S("1"));

    connect(CBInclusief, &QComboBox::currentIndexChanged, this, Guarded([this] { InclusiefGewijzigd(); }));
}

void TSaldoForm::showEvent(QShowEvent* event)
{
    TBkhBasisForm::showEvent(event);
    // The dates are set on the first show only; when the screen is shown again, the user's own
    // choice stays.
    if (FGetoond)
        return;
    FGetoond = true;
    const QDate vandaag = QDate::currentDate();
    DEAfdruk->setDate(vandaag);
    EDTotJaar->setText(QString::number(vandaag.year()));
    EDTotMaand->setText(QString::number(vandaag.month()));
}

int TSaldoForm::VanafRij() const
{
    int rij = -1;
    QFormLayout::ItemRole rol;
    Keuzes()->getWidgetPosition(FVanaf, &rij, &rol);
    return rij;
}

int TSaldoForm::TotRij() const
{
    int rij = -1;
    QFormLayout::ItemRole rol;
    Keuzes()->getWidgetPosition(FTot, &rij, &rol);
    return rij;
}

void TSaldoForm::InclusiefGewijzigd()
{
    const bool vanaf = CBInclusief->currentIndex() == cNee;
    // Leaving out earlier periods starts with a range of one month, the one in the Tot fields,
    // which the user can then widen.
    if (vanaf) {
        EDVanJaar->setText(EDTotJaar->text());
        EDVanMaand->setText(EDTotMaand->text());
    } else {
        EDVanJaar->setText(S("0"));
        EDVanMaand->setText(S("1"));
    }
    // "Vanaf" comes before "Tot" while it shows, after it while hidden.
    QFormLayout* form = Keuzes();
    const bool ervoor = VanafRij() < TotRij();
    if (ervoor != vanaf) {
        // takeRow hands over the layout items without deleting the widgets. The items must be
        // deleted here, after the label is taken out of its item, and both widgets go back into
        // the form below.
        const QFormLayout::TakeRowResult rij = form->takeRow(VanafRij());
        QWidget* label = rij.labelItem ? rij.labelItem->widget() : nullptr;
        delete rij.labelItem;
        delete rij.fieldItem;
        // Asked again because taking the row out may have moved Tot. With Tot at 4 and Vanaf at 5,
        // Nee puts Vanaf at 4 and Tot moves to 5; going back to Ja, Tot drops to 4 and Vanaf is
        // inserted at 5.
        const int tot = TotRij();
        form->insertRow(vanaf ? tot : tot + 1, label, FVanaf);
    }
    form->setRowVisible(FVanaf, vanaf);
}

// Warns about payments that refer to no invoice or credit note, with one line per row found and
// the sum of them all. It is information only: nothing here stops the user from printing.
void TSaldoForm::BoekenGevuld()
{
    CDSAfgepunt->Close();
    CDSAfgepunt->ParamByName(S("DB_MAINGROUP_FK"))->SetValue(MG_ID());
    CDSAfgepunt->Open();
    if (CDSAfgepunt->IsEmpty())
        return;
    QString lijst;
    Currency som;
    for (CDSAfgepunt->First(); !CDSAfgepunt->Eof(); CDSAfgepunt->Next()) {
        const Currency totaal = CDSAfgepunt->FieldByName(S("TOTAAL"))->AsCurrency();
        lijst += S("(") + CDSAfgepunt->FieldByName(S("DB_CODE"))->AsString() + S(" : ") +
                 Sysutils::FormatCurr(S("#,##0.00"), totaal) + S(")\n");
        som += totaal;
    }
    const QString begin =
        UsesMainGroups()
            ? S("Opgelet : binnen hoofdgroep %1 zijn er nog betalingen die niet verwijzen naar een factuur of creditnota")
                  .arg(MG_Code())
            : S("Opgelet : daar zijn nog betalingen die niet verwijzen naar een factuur of creditnota");
    // Here arg works on the middle text alone, so a percent sign in the main group's code is left
    // as it is.
    Qumodlg::ShowMessage(begin +
                         S(" voor een totaal bedrag van %1 EUR. Zie het programma Betalingen-Per betaling-Afdruk "
                           "openstaande betalingen.\n\n")
                             .arg(Sysutils::FormatCurr(S("#,##0.00"), som)) +
                         S("Gelieve eventueel eerst af te punten.\n\n") + lijst);
}

// Matches on the beginning of the name, so a name with something added is still recognised.
// "Openstaande per detailboek per rubriek" also begins with the name of code 1, but 3 is tried
// first and wins. An unknown name gives 0.
int TSaldoForm::Rapportcode(const QString& reportName)
{
    for (const int code : cZoekvolgorde)
        for (const TRapport& r : cRapporten)
            if (r.Code == code && reportName.startsWith(S(r.Naam)))
                return code;
    return 0;
}

bool TSaldoForm::Controles()
{
    const QString vanJaar = EDVanJaar->text().trimmed();
    const QString vanMaand = EDVanMaand->text().trimmed();
    const QString totJaar = EDTotJaar->text().trimmed();
    const QString totMaand = EDTotMaand->text().trimmed();
    // Tested before StrToInt, which can't convert an empty text. The Vanaf fields count too, even
    // while hidden, which works because the constructor and InclusiefGewijzigd fill them.
    if (vanJaar.isEmpty() || vanMaand.isEmpty() || totJaar.isEmpty() || totMaand.isEmpty())
        return Faal(S("Gelieve 'Tot met jaar en maand' volledig in te vullen"), pgSelecties, EDTotJaar);
    const int vj = Sysutils::StrToInt(vanJaar);
    const int vm = Sysutils::StrToInt(vanMaand);
    const int tj = Sysutils::StrToInt(totJaar);
    const int tm = Sysutils::StrToInt(totMaand);
    if (vm < 1 || vm > 12)
        return Faal(S("Maand is niet correct ingevuld"), pgSelecties, EDVanMaand);
    if (tm < 1 || tm > 12)
        return Faal(S("Maand is niet correct ingevuld"), pgSelecties, EDTotMaand);
    if (tj < vj)
        return Faal(S("Vanaf jaar > Tot met jaar"), pgSelecties, EDVanJaar);
    // Months are compared only within the same year: 2024-05 to 2024-03 is refused, 2023-11 to
    // 2024-03 passes, and so does a single month.
    if (tj == vj && tm < vm)
        return Faal(S("Vanaf jaar en maand > Tot met jaar en maand"), pgSelecties, EDVanMaand);
    if (GetickteBoeken().isEmpty())
        return Faal(S("Gelieve minstens één detailboek te selecteren"), pgDetailboeken, GRBkh);
    return true;
}

QString TSaldoForm::Subtitel()
{
    bool alle = false;
    const QStringList codes = GetickteBoeken(&alle);
    // A partial choice is listed by code, as in "V1, V2"; when all books are ticked, one text
    // replaces the list.
    if (!alle)
        return codes.join(S(", "));
    return UsesMainGroups() ? S("Detailboeken hoofdgroep ") + MG_Code() : S("(Alle detailboeken)");
}

QString TSaldoForm::Titel(const QString& reportName) const
{
    QString titel = reportName + S(" (");
    // With Nee both ends are shown, as in "Openstaande per rubriek (2024-01 2024-03)"; with Ja a
    // dash stands for the open beginning: "Openstaande per rubriek (- 2024-03)".
    if (CBInclusief->currentIndex() == cNee)
        titel += EDVanJaar->text().trimmed() + S("-") + TweeCijfers(Sysutils::StrToInt(EDVanMaand->text().trimmed())) +
                 S(" ");
    else
        titel += S("- ");
    titel += EDTotJaar->text().trimmed() + S("-") + TweeCijfers(Sysutils::StrToInt(EDTotMaand->text().trimmed())) +
             S(")");
    if (LURekening->GetLookupID() != -1)
        titel += S(" (") + LURekening->Text() + S(")");
    return titel;
}

QString TSaldoForm::Waarschuwingstekst(const QList<TWaarschuwing>& rijen)
{
    if (rijen.isEmpty())
        return {};
    QString tekst;
    int type = -1;
    for (const TWaarschuwing& r : rijen) {
        // A heading is written when the type changes, so rows of one type must follow each other
        // or the heading comes back. A type other than 3 or 4 gets no heading text, only the line
        // break.
        if (r.Type != type) {
            if (type != -1)
                tekst += QLatin1Char('\n');
            if (r.Type == 3)
                tekst += S("Som niet gelijk aan detail document :\n");
            else if (r.Type == 4)
                tekst += S("Rubriek Extra op de afdruk bevat de extra betalingen van volgende documenten :\n");
            tekst += QLatin1Char('\n');
            type = r.Type;
        }
        tekst += r.Boek + S(" ") + QString::number(r.Jaar) + S("-") + TweeCijfers(r.Maand) + S(" ") +
                 QString::number(r.Document) + S(" (") + r.Bedrag + S(")\n");
    }
    // Cut before the question is added, so that "Verder ?" stays in the text however many
    // documents there are.
    if (tekst.size() > cMaxWaarschuwing)
        tekst = tekst.left(cMaxWaarschuwing) + S("...");
    return tekst + S("\n\nVerder ?");
}

bool TSaldoForm::Waarschuwingen()
{
    CDSErrJobData->Close();
    CDSErrJobData->ParamByName(S("J_JOBID"))->SetValue(JobId());
    CDSErrJobData->Open();
    QList<TWaarschuwing> rijen;
    for (CDSErrJobData->First(); !CDSErrJobData->Eof(); CDSErrJobData->Next()) {
        const auto veld = [this](const char* naam) { return CDSErrJobData->FieldByName(S(naam)); };
        rijen << TWaarschuwing{veld("J_TYPERECORD")->AsInteger(), veld("DB_CODE")->AsString().trimmed(),
                               veld("CD_YEAR")->AsInteger(), veld("CD_MONTH")->AsInteger(),
                               veld("CD_DOCUMENT")->AsLargeInt(),
                               Sysutils::FormatCurr(S("0.00"), veld("J_CURRENCY1")->AsCurrency())};
    }
    CDSErrJobData->Close();
    const QString tekst = Waarschuwingstekst(rijen);
    // Without warnings, printing goes on without a question; otherwise only Yes lets it go on.
    return tekst.isEmpty() || Qumodlg::MessageDlg(tekst, mtInformation, mbYesNo) == mrYes;
}

bool TSaldoForm::DoBeforePrint(const QString& reportName)
{
    if (!TBkhBasisForm::DoBeforePrint(reportName))
        return false;
    if (!Controles())
        return false;
    FRapport = reportName;
    FSubtitel = Subtitel();
    TCursorGuard cursor;
    if (FJobData2.isEmpty())
        FJobData2 = QVariantList(cWaarden);
    // CleanJob gets the values of the previous run, or eight empty ones the first time, since the
    // new selections are filled in only after it.
    CleanJob(cJobOpenstaande, JobId(), CreateJobData(FJobData2));
    FJobData2[0] = Sysutils::StrToInt(EDVanJaar->text().trimmed());
    FJobData2[1] = Sysutils::StrToInt(EDVanMaand->text().trimmed());
    FJobData2[2] = Sysutils::StrToInt(EDTotJaar->text().trimmed());
    FJobData2[3] = Sysutils::StrToInt(EDTotMaand->text().trimmed());
    // This is -1 when no account period is chosen, the same value that Titel tests for.
    FJobData2[4] = LURekening->GetLookupID();
    FJobData2[5] = CBBeperkt->currentIndex() == cJa;
    FJobData2[6] = MG_ID();
    FJobData2[7] = Rapportcode(reportName);
    ExecuteJob(cJobOpenstaande, JobId(), CreateJobData(FJobData2));
    // The job has already run at this point, because the warnings are read by its JobId; a No
    // stops only the printing.
    return Waarschuwingen();
}

QStringList TSaldoForm::AfdrukParameters(const QString& reportName)
{
    // The title is built anew from the fields, while the subtitle is the one DoBeforePrint stored.
    return {S("Titel=") + Omrekening::MakeReportParam(Titel(reportName)),
            S("Titel2=") + Omrekening::MakeReportParam(FSubtitel) + S(" "), S("Datum=") + DEAfdruk->text(),
            S("J_JobId=") + QString::number(JobId())};
}

void TSaldoForm::DoOnGetPrintParams(QStringList& params)
{
    TBkhBasisForm::DoOnGetPrintParams(params);
    // This call brings no report name, so the one kept in FRapport is used.
    params << AfdrukParameters(FRapport);
}

void TSaldoForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName)
{
    FRapport = reportName;
    // Closed and opened again before the base class prints, so that the report gets the rows of
    // the latest job and not those of an earlier print.
    CDSSaldo->Close();
    CDSSaldo->ParamByName(S("J_JOBID"))->SetValue(JobId());
    CDSSaldo->Open();
    TBkhBasisForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TSaldoForm::ExtraReportDataSets() const
{
    return {CDSSaldo};
}
