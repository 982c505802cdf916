/*
 * Builds the pupil list on the shared list form, adding a locally calculated balance column and
 * two check boxes that steer the server query. A click on a box goes through SaldoGewijzigd to a
 * reload, and DoBeforeOpen then copies the boxes and the work date into the parameters of the
 * dataset. After the open the amounts get their format. Printing reads the same parameters back,
 * so the report describes the list as it was last opened.
 */
#include "Frmdkosaldoleerlingen.h"

#include "Adminprefs.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr auto cSaldoProvider = "DSPDKOBrowseSaldoLeerlingen";
// The ":/" prefix makes this a path in Qt's resource system, not a folder on disk.
constexpr auto cRapportenMap = ":/artscourses/payments/reports";

// The query takes the boxes as integers, 1 for ticked and 0 for not; DoOnGetPrintParams reads them
// back as integers too.
int Vink(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

} // namespace

TDKOSaldoLeerlingenForm::TDKOSaldoLeerlingenForm(QWidget* parent)
    : TDKOLeerlingenForm(parent, S(cSaldoProvider))
{
    SetCaption(S("DKO leerlingen met saldo"));
    SetTabCaption(S("Leerlingen met saldo"));
    SetColumns({{S("LL_VOORNAAM"), S("Voornaam")},
                {S("LL_NAAM"), S("Naam")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknr")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("IU_DATUMUITSCHRIJVING"), S("Datum uitschrijving")},
                {S("DIU_TEBETALEN"), S("Te betalen")},
                {S("DIU_BETAALD"), S("Betaald")},
                {S("DIU_SALDO"), S("Saldo")}});
    TQumoClientDataSet* rijen = CDSLeerlingen();
    rijen->AddCalcField(S("DIU_SALDO"), TFieldType::ftCurrency);
    // The balance is what is due minus what was paid: 120.00 due and 150.00 paid gives -30.00,
    // while 120.00 due and 50.00 paid gives 70.00.
    rijen->OnCalcFields = [](TDataSet& ds) {
        const Currency saldo = ds.FieldByName(S("DIU_TEBETALEN"))->AsCurrency() - ds.FieldByName(S("DIU_BETAALD"))->AsCurrency();
        ds.FieldByName(S("DIU_SALDO"))->SetAsCurrency(saldo);
    };
    AddReportDef(S("Leerlingen met saldo"), S("dkosaldoll.arf"), true);

    auto* balk = Named<QWidget>(S("PSaldo"), this);
    auto* keuzes = new QHBoxLayout(balk);
    keuzes->setContentsMargins(4, 0, 4, 0);
    FPositief = Named<QCheckBox>(S("CBPositief"), S("&Positief saldo"), balk);
    FNegatief = Named<QCheckBox>(S("CBNegatief"), S("&Negatief saldo"), balk);
    FPositief->setChecked(true);
    keuzes->addWidget(FPositief);
    keuzes->addWidget(FNegatief);
    keuzes->addStretch();
    MainLayout()->insertWidget(1, balk);
    // The clicked signal follows a user action, not setChecked, so ticking a box from code does
    // not reload the list.
    for (QCheckBox* box : {FPositief, FNegatief})
        connect(box, &QCheckBox::clicked, this, [this] { RunUserAction([this] { SaldoGewijzigd(); }); });
}

void TDKOSaldoLeerlingenForm::SaldoGewijzigd() { Herladen(); }

void TDKOSaldoLeerlingenForm::DoAfterOpen()
{
    TDKOLeerlingenForm::DoAfterOpen();
    TQumoClientDataSet* rijen = CDSLeerlingen();
    // Without an open dataset there are no rows to show, so the formatting is skipped.
    if (!rijen->Active())
        return;
    for (const char* veld : {"DIU_TEBETALEN", "DIU_BETAALD", "DIU_SALDO"})
        rijen->FieldByName(S(veld))->SetDisplayFormat(S("#,##0.00"));
}

void TDKOSaldoLeerlingenForm::DoBeforeOpen()
{
    TDKOLeerlingenForm::DoBeforeOpen();
    TQumoClientDataSet* rijen = CDSLeerlingen();
    rijen->ParamByName(S("POSITIEF"))->SetValue(Vink(FPositief));
    rijen->ParamByName(S("NEGATIEF"))->SetValue(Vink(FNegatief));
    rijen->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
}

// Takes the values from the dataset parameters and not from the boxes, so they match the query
// behind the rows.
void TDKOSaldoLeerlingenForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoClientDataSet* rijen = CDSLeerlingen();
    params << S("Werkdatum=") + rijen->ParamByName(S("Werkdatum"))->Value().toDate().toString(S("dd/MM/yyyy"))
           << S("NEGATIEF=%1").arg(rijen->ParamByName(S("NEGATIEF"))->AsInteger())
           << S("POSITIEF=%1").arg(rijen->ParamByName(S("POSITIEF"))->AsInteger());
    TDKOLeerlingenForm::DoOnGetPrintParams(params);
}

QString TDKOSaldoLeerlingenForm::GetReportFileName(const QString& reportName)
{
    // This text must equal the name given to AddReportDef in the constructor; any other report is
    // left to the parent form.
    if (reportName != S("Leerlingen met saldo"))
        return TDKOLeerlingenForm::GetReportFileName(reportName);
    // Calls the grandparent on purpose of the call chain: the parent's own choice of file is
    // bypassed for this report. Print support is initialised before the print manager is asked
    // for, and without a manager the plain file name is returned.
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(cRapportenMap)) : fileName;
}
