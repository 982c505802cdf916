#include "Frmvwokbi.h"

#include "Frakbidossier.h"
#include "Frakbitestresultaat.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dmqumo.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Frmvwokbi {

bool MagBewerken(const QString& centrumID, const QVariant& ingaveDoor, const QString& instellingsnummer, int isID)
{
    const QString centrum = centrumID.trimmed();
    if (!centrum.isEmpty() && !instellingsnummer.trimmed().isEmpty()
        && centrum.rightJustified(6, u'0') == instellingsnummer.trimmed())
        return true;
    return ingaveDoor.isValid() && !ingaveDoor.isNull() && isID > 0 && ingaveDoor.toInt() == isID;
}

} // namespace Frmvwokbi

namespace {

constexpr auto cRapportDossier = "KBI Dossier";
constexpr auto cRapportTestresultaat = "KBI Testresultaat";

// Whether the result shown may be edited by this centre (a closed or empty
// list: no).
bool ResultaatBewerkbaar(const TKBITestresultaatFrame& frame)
{
    TQumoClientDataSet* ds = frame.CDSTestresultaat();
    if (!ds->Active() || ds->IsEmpty())
        return false;
    return Frmvwokbi::MagBewerken(ds->FieldByName(S("KBR_HVNCENTRUMID"))->AsString(),
                                  ds->FieldByName(S("KBR_INGAVEDOORINSTELLING_FK"))->Value(),
                                  frame.FSCNR.Value().toString(),
                                  frame.FISID.IsNull() ? -1 : frame.FISID.Value().toInt());
}

} // namespace

TVWOKBIBasisForm::TVWOKBIBasisForm(QWidget* parent, TSoort soort) : TQumoDBForm(parent), FSoort(soort)
{
    SetTabCaption(S("KBI uitwisseling"));
    auto* layout = new QVBoxLayout(this);
    FTitel = Named<QLabel>(S("PTitel"), S("KBI uitwisseling"), this);
    QFont vet = FTitel->font();
    vet.setBold(true);
    FTitel->setFont(vet);
    layout->addWidget(FTitel);
    FPaginas = Named<QTabWidget>(S("PCKBI"), this);
    FDossier = new TKBIDossierFrame(FPaginas);
    FPaginas->addTab(FDossier, S("Dossier"));
    FTestresultaat = new TKBITestresultaatFrame(FPaginas);
    FPaginas->addTab(FTestresultaat, S("Testresultaten"));
    layout->addWidget(FPaginas, 1);
    FPrintResultaat = CreateClientDataSet(QString(), S("CDSKBITestresultaat"));

    switch (soort) {
    case TSoort::Cursist:
        FDossier->CDSDossier()->SetProvName(S("DSPSelectKBIDossierLeerling"));
        FTestresultaat->CDSTestresultaat()->SetProvName(S("DSPLeerlingKBITestResultaat"));
        break;
    case TSoort::HVN:
        FDossier->CDSDossier()->SetProvName(S("DSPSelectKBIDossier"));
        FTestresultaat->CDSTestresultaat()->SetProvName(S("DSPSelectHVNAanmeldingTestResultaat"));
        break;
    case TSoort::Inschrijfwizard:
        FDossier->CDSDossier()->SetProvName(S("DSPSelectKBIDossierINSZ"));
        FTestresultaat->CDSTestresultaat()->SetProvName(S("DSPSelectKBITestResultaatINSZ"));
        break;
    }
    if (soort != TSoort::Cursist)
        FTestresultaat->CDSTestresultaat()->SetReadOnly(true);
    SetMainDataSource(FDossier->DSDossier());
    AddReportDef(S(cRapportDossier), S("KBIDossier.arf"), true);
    AddReportDef(S(cRapportTestresultaat), S("KBITestresultaat.arf"));

    OnCanEdit = [this](TQumoDBForm&) { return MagWijzigen(); };
    OnCanInsert = [this](TQumoDBForm&) { return MagToevoegen(); };
    OnCanDelete = [](TQumoDBForm&) { return false; };
    FDossier->NaOpenen = [this] { ZetTitel(); };
    FTestresultaat->NaUpdate = [this] {
        const bool mag = FSoort == TSoort::Cursist && ResultaatBewerkbaar(*FTestresultaat);
        if (mag != FTestresultaat->CanEdit())
            FTestresultaat->SetCanEdit(mag);
    };
    connect(FPaginas, &QTabWidget::currentChanged, this, [this] { PaginaGewijzigd(); });
}

TDataSource* TVWOKBIBasisForm::Bron(TDataSource* master, const char* veld) const
{
    return master ? FindDataSourceWithField(master, S(veld)) : nullptr;
}

void TVWOKBIBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    ZetMaster(master);
}

void TVWOKBIBasisForm::ZetMaster(TDataSource* master)
{
    FMaster = master;
    TQumoClientDataSet* dossier = FDossier->CDSDossier();
    TQumoClientDataSet* resultaten = FTestresultaat->CDSTestresultaat();
    TDataSet* rij = master ? master->DataSet() : nullptr;
    const auto heeft = [rij](const char* veld) { return rij && rij->FindField(S(veld)); };
    FNaamVeld.clear();
    FVoornaamVeld.clear();
    FINSZVeld.clear();
    switch (FSoort) {
    case TSoort::Cursist:
        if (!heeft("LL_ID"))
            Qumoutils::RaiseClientError(S("Kon veld LL_ID niet vinden"));
        FDossier->FLLID.Set(master, S("LL_ID"));
        dossier->SetMasterdataSource(master, S("LL_ID"));
        resultaten->SetMasterdataSource(master, S("LL_ID"));
        FTestresultaat->FRRNR.Set(master, S("LL_RIJKSREGISTERNR"));
        FTestresultaat->FBisNR.Set(master, S("LL_BISNUMMER"));
        break;
    case TSoort::HVN:
        if (!heeft("HA_ID"))
            Qumoutils::RaiseClientError(S("Kon veld HA_ID niet vinden"));
        resultaten->SetMasterdataSource(master, S("HA_ID"));
        FDossier->FLLID.Set(master, S("HA_LEERLING_FK"));
        FDossier->FINSZ.Set(master, S("HA_RIJKSREGISTERNUMMER"));
        dossier->SetMasterdataSource(master, S("KBD_ID"));
        FNaamVeld = S("HA_FAMILIENAAM");
        FVoornaamVeld = S("HA_VOORNAAM");
        FINSZVeld = S("HA_RIJKSREGISTERNUMMER");
        break;
    case TSoort::Inschrijfwizard:
        FDossier->FINSZ.Set(master, S("INSZ"));
        dossier->SetMasterdataSource(master, S("INSZ"));
        resultaten->SetMasterdataSource(master, S("INSZ"));
        FNaamVeld = S("NAAM");
        FVoornaamVeld = S("VOORNAAM");
        FINSZVeld = S("INSZ");
        break;
    }
    for (TKBIVeld* veld : {&FDossier->FSCID, &FTestresultaat->FSCID})
        veld->Set(Bron(master, "SC_ID"), S("SC_ID"));
    for (TKBIVeld* veld : {&FDossier->FISID, &FTestresultaat->FISID})
        veld->Set(Bron(master, "IS_ID"), S("IS_ID"));
    for (TKBIVeld* veld : {&FDossier->FSCNR, &FTestresultaat->FSCNR})
        veld->Set(Bron(master, "SC_INSTELLINGSNUMMER"), S("SC_INSTELLINGSNUMMER"));
    FDossier->FDM = DMQumo();
    FTestresultaat->FDM = DMQumo();
    FTestresultaat->HDFrame()->InitFrame(FTestresultaat->DSTestresultaat());
    if (FSoort != TSoort::Cursist)
        FTestresultaat->Paginas()->setTabVisible(2, false);
    if (rij && rij->Active()) {
        dossier->Close();
        dossier->Open();
        resultaten->Close();
        resultaten->Open();
    }
    FDossier->UpdateActions();
    FTestresultaat->UpdateActions();
}

QString TVWOKBIBasisForm::TitelTekst() const
{
    return FTitel->text();
}

void TVWOKBIBasisForm::ZetTitel()
{
    if (FSoort == TSoort::Cursist || FNaamVeld.isEmpty())
        return;
    TDataSet* rij = FMaster ? FMaster->DataSet() : nullptr;
    if (!rij || !rij->FindField(FNaamVeld) || !rij->FindField(FVoornaamVeld) || !rij->FindField(FINSZVeld))
        return;
    FTitel->setText(Sysutils::Format(S("   KBI uitwisseling voor %s %s, INSZ %s"),
                                     {rij->FieldByName(FNaamVeld)->AsString(), rij->FieldByName(FVoornaamVeld)->AsString(),
                                      rij->FieldByName(FINSZVeld)->AsString()}));
}

void TVWOKBIBasisForm::PaginaGewijzigd()
{
    if (FSoort != TSoort::Cursist)
        return;
    SetMainDataSource(FPaginas->currentWidget() == FTestresultaat ? FTestresultaat->DSTestresultaat()
                                                                  : FDossier->DSDossier());
    UpdateRecordActions();
}

bool TVWOKBIBasisForm::MagWijzigen() const
{
    if (FSoort != TSoort::Cursist || FPaginas->currentWidget() != FTestresultaat)
        return false;
    return ResultaatBewerkbaar(*FTestresultaat);
}

bool TVWOKBIBasisForm::MagToevoegen() const
{
    return FSoort == TSoort::Cursist && FPaginas->currentWidget() == FTestresultaat && !FTestresultaat->FISID.IsNull();
}

void TVWOKBIBasisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FPaginas->setCurrentIndex(0);
    FDossier->Paginas()->setCurrentIndex(0);
    FDossier->SetSenderForm(this);
    FTestresultaat->SetSenderForm(this);
}

void TVWOKBIBasisForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    TQumoClientDataSet* dossier = FDossier->CDSDossier();
    TQumoClientDataSet* resultaat = FTestresultaat->CDSTestresultaat();
    params << S("KBD_ID=%1").arg(dossier->Active() && !dossier->IsEmpty()
                                     ? dossier->FieldByName(S("KBD_ID"))->AsString()
                                     : S("-1"));
    params << S("KBR_ID=%1").arg(resultaat->Active() && !resultaat->IsEmpty()
                                     ? resultaat->FieldByName(S("KBR_ID"))->AsString()
                                     : S("-1"));
}

bool TVWOKBIBasisForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // The print of a result shows the current one.
    TQumoClientDataSet* resultaat = FTestresultaat->CDSTestresultaat();
    FPrintResultaat->Close();
    if (resultaat->Active()) {
        FPrintResultaat->LoadFromPacket(resultaat->ToPacket());
        if (!resultaat->IsEmpty()) {
            FPrintResultaat->SetFilter(S("KBR_ID = %1").arg(resultaat->FieldByName(S("KBR_ID"))->AsLargeInt()));
            FPrintResultaat->SetFiltered(true);
        }
        FPrintResultaat->First();
    }
    return true;
}

QString TVWOKBIBasisForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/registers/reports")) : fileName;
}

QList<TDataSet*> TVWOKBIBasisForm::ExtraReportDataSets() const
{
    return {FDossier->CDSDossier(), FPrintResultaat};
}

TVWOCursistKBIForm::TVWOCursistKBIForm(QWidget* parent) : TVWOKBIBasisForm(parent, TSoort::Cursist)
{
    SetCaption(S("VWO: Cursist - KBI uitwisseling"));
    SetDefaultBrowserForm(S("TBrowseVWOCursistenForm"));
}

TVWOHVNKBIForm::TVWOHVNKBIForm(QWidget* parent) : TVWOKBIBasisForm(parent, TSoort::HVN)
{
    SetCaption(S("VWO Hulpschermen: HVN - KBI uitwisseling"));
}

TVWOInschrijfWizardKBIForm::TVWOInschrijfWizardKBIForm(QWidget* parent) : TVWOKBIBasisForm(parent, TSoort::Inschrijfwizard)
{
    SetCaption(S("VWO Hulpschermen Inschrijfwizard: HVN - KBI uitwisseling"));
}
