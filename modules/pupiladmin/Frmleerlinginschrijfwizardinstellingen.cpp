// The enrolment wizard's settings in the settings ini, its preference page
// and the documents it prints after a successful run.

#include "Frmleerlinginschrijfwizard.h"
#include "rtl/Literal.h"

#include "Fraiwprintreports.h"
#include "Frainschrijfwizardsettings.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "Iniutils.h"
#include "rtl/Stringlist.h"
#include "widgets/Settingsframe.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// The report file of each standard document (1 to 7; 7 is chosen at run
// time).
constexpr const char* cRapportBestanden[] = {
    "", "LLInschFiche.arf", "Inschrijvingverklaring.arf", "IRLLFiche.arf", "Vragenlijst_lln.arf",
    "LLKeuze_GZ.arf", "md_schoolva.arf", "verkl_AN.arf",
};

// The settings keys with their defaults.
struct TBoolInstelling
{
    const char* Key;
    bool TInschrijvingsWizardForm::*Veld;
};

} // namespace

void TInschrijvingsWizardForm::BuildPrintFrame(QWidget* parent)
{
    for (int document = 1; document < int(CFormulieren.size()); ++document) {
        AddReportDef(S(CFormulieren[size_t(document)].RepName), S(cRapportBestanden[document]));
        FVerborgenRapporten << S(CFormulieren[size_t(document)].RepName);
    }
    AddReportDef(S("MiFare kaart"), S("mifare.arf"));

    fraPrintIWReports = new TIWPrintReportsFrame(parent);
    fraPrintIWReports->setObjectName(S("fraPrintIWReports"));
    if (auto* layout = qobject_cast<QVBoxLayout*>(parent->layout()))
        layout->addWidget(fraPrintIWReports);
    for (int document = 1; document < int(CFormulieren.size()); ++document)
        if (QCheckBox* box = fraPrintIWReports->CheckBox(document))
            connect(box, &QCheckBox::toggled, this, [this, document](bool aan) { FFormulieren[document - 1] = aan; });
    connect(fraPrintIWReports->CBExtraFormulieren(), &QCheckBox::toggled, this, [this](bool aan) {
        FPrintExtraReports = aan;
        fraPrintIWReports->LBExtraForms()->setEnabled(aan);
    });
    connect(fraPrintIWReports->LBExtraForms(), &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (FVulExtraForms)
            return;
        FExtraReports.clear();
        QListWidget* lijst = fraPrintIWReports->LBExtraForms();
        for (int i = 0; i < lijst->count(); ++i)
            if (lijst->item(i)->checkState() == Qt::Checked)
                FExtraReports << lijst->item(i)->text();
    });
    VulExtraForms();
}

void TInschrijvingsWizardForm::VulExtraForms()
{
    // The report choices shown follow the wizard's values.
    FVulExtraForms = true;
    for (int document = 1; document < int(CFormulieren.size()); ++document)
        if (QCheckBox* box = fraPrintIWReports->CheckBox(document))
            box->setChecked(FFormulieren.at(document - 1));
    fraPrintIWReports->CBExtraFormulieren()->setChecked(FPrintExtraReports);
    fraPrintIWReports->LBExtraForms()->setEnabled(FPrintExtraReports);
    QListWidget* lijst = fraPrintIWReports->LBExtraForms();
    lijst->clear();
    for (const QString& naam : ExtraFormNamen()) {
        auto* item = new QListWidgetItem(naam, lijst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(FExtraReports.contains(naam) ? Qt::Checked : Qt::Unchecked);
    }
    FVulExtraForms = false;
}

QStringList TInschrijvingsWizardForm::ExtraFormNamen() const
{
    QStringList namen;
    for (const TQumoReportDef& def : ReportDefs())
        if (!FVerborgenRapporten.contains(def.Name, Qt::CaseInsensitive))
            namen << def.Name;
    return namen;
}

// --- the settings ini -------------------------------------------------------------

void TInschrijvingsWizardForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString s = section + S(".Settings");
    ini.WriteBool(s, S("DoePasfoto"), FDoPasfoto);
    ini.WriteBool(s, S("DoeCardID"), FDoCardID);
    ini.WriteBool(s, S("DoeFotoNaarKast"), bDoFotoNaarKast);
    ini.WriteBool(s, S("DoExtraReports"), FPrintExtraReports);
    ini.WriteBool(s, S("KnoppenBovenaan"), FKnoppenBovenaan);
    ini.WriteInteger(s, S("TypeInschrijving"), FTypeInschrijving);
    ini.WriteBool(s, S("WenstElektronischeFactuur"), FDoElektronischeFactuur);
    ini.WriteBool(s, S("VorigeLoopbanen"), FDoVorigeLoopbanen);
    ini.WriteInteger(s, S("Levensbeschouwing"), FLevensbeschouwing);
    for (int document = 1; document < int(CFormulieren.size()); ++document)
        ini.WriteBool(s, S(CFormulieren[size_t(document)].SettingsKey), FFormulieren.at(document - 1));
    Iniutils::IniListSave(ini, section + S(".IWExtraReports"), TStringList(FExtraReports));
}

void TInschrijvingsWizardForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString s = section + S(".Settings");
    FDoPasfoto = ini.ReadBool(s, S("DoePasfoto"), false);
    FDoCardIDInstelling = ini.ReadBool(s, S("DoeCardID"), false);
    FDoCardID = FDoCardIDInstelling;
    bDoFotoNaarKast = ini.ReadBool(s, S("DoeFotoNaarKast"), false);
    FPrintExtraReports = ini.ReadBool(s, S("DoExtraReports"), false);
    FKnoppenBovenaan = ini.ReadBool(s, S("KnoppenBovenaan"), false);
    FTypeInschrijving = ini.ReadInteger(s, S("TypeInschrijving"), 0);
    FDoElektronischeFactuur = ini.ReadBool(s, S("WenstElektronischeFactuur"), false);
    FDoVorigeLoopbanen = ini.ReadBool(s, S("VorigeLoopbanen"), false);
    FLevensbeschouwing = ini.ReadInteger(s, S("Levensbeschouwing"), 0);
    for (int document = 1; document < int(CFormulieren.size()); ++document)
        FFormulieren[document - 1] = ini.ReadBool(s, S(CFormulieren[size_t(document)].SettingsKey), false);
    TStringList extra;
    Iniutils::IniListLoad(ini, section + S(".IWExtraReports"), extra);
    FExtraReports.clear();
    for (int i = 0; i < extra.Count(); ++i)
        FExtraReports << extra.Strings(i);
    VulExtraForms();
}

TSettingsFrameClass TInschrijvingsWizardForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TInschrijfWizardSettingsFrame>("TInschrijfWizardSettingsFrame");
}

// --- printing ---------------------------------------------------------------------

void TInschrijvingsWizardForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const int iuID = CDSInschrijfInsert->Active() && !CDSInschrijfInsert->IsEmpty()
                         ? CDSInschrijfInsert->FieldByName(S("IU_ID"))->AsInteger()
                         : -1;
    const QString datum = inschr.van.isValid() ? inschr.van.toString(S("dd/MM/yyyy")) : QString();
    params << S("LL_ID=%1").arg(LLID) << S("IU_ID=%1").arg(iuID) << S("SC_ID=%1").arg(inschr.school)
           << S("IS_ID=%1").arg(FISID) << S("IRI_ID=%1").arg(FIRInschrID) << S("CurWerkdatum=") + datum
           << S("Werkdatum=") + datum;
}

QString TInschrijvingsWizardForm::GetReportFileName(const QString& reportName)
{
    if (reportName.compare(TIWPrintReportsFrame::GetrepVerklaringAN(), Qt::CaseInsensitive) == 0) {
        // Secondary and later structures have their own form; basic
        // education the simpler one.
        QString bestand = FHS > hs221 ? S("verkl_AN.arf") : S("verkl_AN_Basis.arf");
        if (OnGetReportFileName)
            OnGetReportFileName(*this, bestand);
        return bestand;
    }
    return TQumoDBForm::GetReportFileName(reportName);
}

TDataSet* TInschrijvingsWizardForm::ListReportDataSet(const QString& reportName)
{
    if (CDSLeerlingInsert->Active() && !CDSLeerlingInsert->IsEmpty())
        return CDSLeerlingInsert;
    return TQumoDBForm::ListReportDataSet(reportName);
}

void TInschrijvingsWizardForm::PrintNaInschrijving()
{
    for (int document = 1; document < int(CFormulieren.size()); ++document)
        if (FFormulieren.at(document - 1))
            Print(S(CFormulieren[size_t(document)].RepName));
    if (!FPrintExtraReports)
        return;
    QListWidget* lijst = fraPrintIWReports->LBExtraForms();
    for (int i = 0; i < lijst->count(); ++i)
        if (lijst->item(i)->checkState() == Qt::Checked)
            Print(lijst->item(i)->text());
}
