/*
 * Builds the screen that prints accounting totals and feeds its report. DoBeforePrint lets
 * Controles check the input and fill the shared TotalenJobData() list, then runs job 214 with that
 * list under JobId(). DoPrint reopens CDSTotalen on the same JobId() before the base class prints,
 * so the job has to have run first. The index of CBBedragen drives both the action of the job and
 * the title of the report.
 */
#include "accounting/Frmbkh.h"
#include "criteria/Velden.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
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

constexpr int cJobTotalen = 214;
constexpr auto cTotalenProvider = "DSPJBBkhTotalen";
constexpr auto cOverzicht = "Afdruk overzicht";
// The number of positions that stands for one grouping over all detail books; EDPosities takes two
// characters, so nothing higher can be typed.
constexpr int cAllePosities = 99;
constexpr auto cVerkopen = "Verkopen per rekeningperiode";
constexpr auto cBetalingen = "Betalingen per maand";

using Velden::Keuze;
using Velden::Paar;

} // namespace

TBkhForm::TBkhForm(QWidget* parent)
    : TBkhBasisForm(parent)
{
    SetCaption(S("Fact : Afdruk-Boekhoudkundige totalen"));
    SetGroup(S("Boekhoudkundige totalen"));
    CDSTotalen = CreateClientDataSet(S(cTotalenProvider), S("CDSTotalen"));
    CDSTotalen->SetReadOnly(true);
    CDSTotalen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"BOEKGROEP", "Detailboeken"},
                             {"PERIODE", "Periode"},
                             {"CODE", "Groep"},
                             {"OMSCHRIJVING", "Omschrijving"},
                             {"BEDRAG", "Bedrag"}});
        ds.FieldByName(S("BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
    };
    AddReportDef(S(cOverzicht), S("BkhDet.arf"), true);

    QWidget* pagina = EDSchooljaar->parentWidget();
    LUVanaf = new TQumoLookupEdit(pagina);
    LUVanaf->setObjectName(S("LUVanaf"));
    LBVanaf = new QLabel(pagina);
    LBVanaf->setObjectName(S("LBVanaf"));
    LUTot = new TQumoLookupEdit(pagina);
    LUTot->setObjectName(S("LUTot"));
    LBTot = new QLabel(pagina);
    LBTot->setObjectName(S("LBTot"));
    // Each handler copies its own pair of pointers, since the loop variables are gone by the time
    // OnChange runs. Both look-ups share CDSRekening, so its current record can't be taken to
    // belong to either one.
    for (auto [keuze, omschrijving] : {std::pair{LUVanaf, LBVanaf}, std::pair{LUTot, LBTot}}) {
        keuze->SetLookupDataSet(CDSRekening, S("AC_ID"), S("AC_CODE"));
        keuze->SetRecordForm(S("TfRekeningForm"));
        keuze->OnChange = [this, keuze, omschrijving] { PeriodeGekozen(keuze, omschrijving); };
    }
    SetPeriodeKeuzes({LUVanaf, LUTot});
    EDPosities = Velden::Edit(pagina, "EDPosities", true);
    EDPosities->setMaxLength(2);
    CBGroepering = Keuze(pagina, "CBGroepering", {S("7-rekening"), S("Rubriek")});
    EDDiversen = Velden::Edit(pagina, "EDDiversen");
    // The order of the items is part of the job's input, as only the index is passed on. Here 0 is
    // sales and 1 payments, which Actie and AfdrukParameters rely on; in the two boxes below 0 is
    // yes and 1 is no.
    CBBedragen = Keuze(pagina, "CBBedragen", {S(cVerkopen), S(cBetalingen)});
    CBSociaal = Keuze(pagina, "CBSociaal", {S("Ja"), S("Nee")});
    CBDubieus = Keuze(pagina, "CBDubieus", {S("Ja"), S("Nee")});

    QFormLayout* form = Keuzes();
    form->addRow(S("Vanaf rekeningperiode"), Paar(pagina, LUVanaf, LBVanaf));
    form->addRow(S("Tot rekeningperiode"), Paar(pagina, LUTot, LBTot));
    form->addRow(S("Datum afdruk"), DEAfdruk);
    form->addRow(S("Aantal posities groepering detailboeken"),
                 Paar(pagina, EDPosities, new QLabel(S("(99 = Algehele groepering detailboeken)"), pagina)));
    form->addRow(S("Groepering"), CBGroepering);
    form->addRow(S("Groep diversen"), EDDiversen);
    form->addRow(S("Keuze afdruk bedragen"), CBBedragen);
    form->addRow(S("Incl betalingen soc tussenkomst"), CBSociaal);
    form->addRow(S("Incl betalingen dubieuze debiteuren"), CBDubieus);
    form->addRow(S("Schooljaar"), EDSchooljaar);
}

void TBkhForm::showEvent(QShowEvent* event)
{
    TBkhBasisForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    DEAfdruk->setDate(QDate::currentDate());
}

int TBkhForm::Actie(int bedragen, int posities)
{
    // The amounts give 2 or 3 and a full grouping adds 2, so the four outcomes stay distinct:
    // sales with 4 positions is 2, payments with 4 is 3, sales with 99 is 4 and payments with 99
    // is 5.
    return (bedragen == 0 ? 2 : 3) + (posities == cAllePosities ? 2 : 0);
}

void TBkhForm::PeriodeGekozen(TQumoLookupEdit* keuze, QLabel* omschrijving)
{
    const qint64 id = keuze->GetLookupID();
    // An ID of -1 means nothing is chosen. The tests run left to right, so Locate is tried only on
    // an open set and the description is read only from the record it found; otherwise the label
    // is emptied.
    omschrijving->setText(id != -1 && CDSRekening->Active() && CDSRekening->Locate(S("AC_ID"), id)
                              ? CDSRekening->FieldByName(S("AC_DESCRIPTION"))->AsString()
                              : QString());
}

bool TBkhForm::Controles()
{
    // Copies year and code out at once, because the call for the second period moves the shared
    // cursor off the first.
    const auto periode = [this](TQumoLookupEdit* keuze, int& jaar, QString& code) {
        const qint64 id = keuze->GetLookupID();
        if (id == -1 || !CDSRekening->Active() || !CDSRekening->Locate(S("AC_ID"), id))
            return false;
        jaar = CDSRekening->FieldByName(S("AC_YEAR"))->AsInteger();
        code = CDSRekening->FieldByName(S("AC_CODE"))->AsString().trimmed();
        return true;
    };
    int vanJaar = 0, totJaar = 0;
    QString vanCode, totCode;
    const bool van = periode(LUVanaf, vanJaar, vanCode);
    const bool tot = periode(LUTot, totJaar, totCode);
    if (GetickteBoeken().isEmpty())
        return Faal(S("Gelieve minstens één detailboek te selecteren"), pgDetailboeken, GRBkh);
    if (!van || !tot)
        return Faal(S("Gelieve de verplichte velden in te vullen"), pgSelecties, van ? LUTot : LUVanaf);
    // Years are compared as numbers and, within one year, codes as text: 2023/09 to 2024/01 passes
    // on the year, 2024/03 to 2024/02 is refused, and equal periods pass.
    if (totJaar < vanJaar || (totJaar == vanJaar && totCode.compare(vanCode) < 0))
        return Faal(S("Rekeningperiode Vanaf ligt na Rekeningperiode Tot"), pgSelecties, LUVanaf);
    const QString posities = EDPosities->text().trimmed();
    const int aantal = posities.isEmpty() ? 0 : posities.toInt();
    // A reference to the list that DoBeforePrint hands to the job, so slots 0 to 10 must already
    // exist and their order must match what the job reads. It is filled only after the checks have
    // passed.
    QVariantList& data = TotalenJobData();
    data[0] = MG_ID();
    data[1] = vanJaar;
    data[2] = vanCode;
    data[3] = totJaar;
    data[4] = totCode;
    data[5] = aantal;
    data[6] = CBGroepering->currentIndex();
    data[7] = EDDiversen->text();
    data[8] = CBSociaal->currentIndex();
    data[9] = CBDubieus->currentIndex();
    data[10] = Actie(CBBedragen->currentIndex(), aantal);
    return true;
}

bool TBkhForm::DoBeforePrint(const QString& reportName)
{
    if (!TBkhBasisForm::DoBeforePrint(reportName))
        return false;
    if (!Controles())
        return false;
    TCursorGuard cursor;
    ExecuteJob(cJobTotalen, JobId(), CreateJobData(TotalenJobData()));
    return true;
}

QStringList TBkhForm::AfdrukParameters()
{
    return {S("Titel=") + S(CBBedragen->currentIndex() == 0 ? cVerkopen : cBetalingen),
            S("Datum=") + DEAfdruk->text(), S("FrmAmt=#,###,##0.00"), S("JobId=") + QString::number(JobId())};
}

void TBkhForm::DoOnGetPrintParams(QStringList& params)
{
    TBkhBasisForm::DoOnGetPrintParams(params);
    params << AfdrukParameters();
}

void TBkhForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName)
{
    // The parameter takes effect when the set opens, so a set still open from an earlier print is
    // closed first to get the rows of this run.
    CDSTotalen->Close();
    CDSTotalen->ParamByName(S("J_JOBID"))->SetValue(JobId());
    CDSTotalen->Open();
    TBkhBasisForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TBkhForm::ExtraReportDataSets() const
{
    return {CDSTotalen};
}
