#include "Frmadmgroepen.h"

#include "Adminprefs.h"
#include "Frastudiebewijscombinatie.h"
#include "Frmimportofftabellen.h"
#include "exchange/offtables/Offtabelclient.h"
#include "widgets/Qumodlg.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QDate>
#include <QFormLayout>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QToolButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

using Offtabelregels::TRechtenRegel;

TAdmGroepenForm::TAdmGroepenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPAdmGroep", "AG_ID", "AG_CODE", "AG_RECORDTYPE", TRechtenRegel::rrAB})
{
    SetCaption(S("Adm. groepen"));
    SetTabCaption(S("Adm. groepen"));
    SetNieuw({{"AG_CODE", S("000000")},
              {"AG_RECORDTYPE", S("U")},
              {"AG_GELDIGVAN", QDate(1900, 1, 1)},
              {"AG_GELDIGTOT", QDate(2999, 12, 31)},
              {"AG_OFFOSPOPLEIDING_FK", 0}});
    FHoofdstructuren = CodeLijst("HOOF");
    const auto lijst = [this](const char* provider) {
        TQumoClientDataSet* ds = CreateClientDataSet(S(provider));
        ds->SetReadOnly(true);
        FLijsten << ds;
        return ds;
    };

    Pagina("Officieel", "TSOfficieel");
    Tekst("AG_CODE", "Code")->setValidator(
        new QRegularExpressionValidator(QRegularExpression(S("^[0-9]{0,6}$")), this));
    Tekst("AG_OMSCHRIJVING", "Omschrijving");
    Tekst("AG_OMSCHRIJVINGVOLLEDIG", "Volledige omschrijving");
    Datum("AG_GELDIGVAN", "Geldig van");
    Datum("AG_GELDIGTOT", "Geldig tot");
    Code("AG_HOOFDSTRUCTUUR_FKP", "Hoofdstructuur", "HOOF");
    Code("AG_ONDERWIJSVORM_FKP", "Onderwijsvorm", "ONDV");
    Kolom("AG_RECORDTYPE", "Type");
    const QStringList& tellingen = Offtabelregels::TellingTypes();
    for (int bit = 0; bit < tellingen.size(); ++bit)
        Vlag("AG_TELLINGTYPES", bit, tellingen.at(bit).toUtf8().constData());

    Pagina("Secundair", "TSSecundair");
    Code("AG_LEERJAAR_FKP", "Leerjaar", "KGLJ");
    Code("AG_GRAAD_FKP", "Graad", "KGGR");
    Code("AG_LEERJAARINGRAAD_FKP", "Leerjaar in graad", "KGLG");
    Code("AG_CYCLUS_FKP", "Cyclus", "KGCY");
    Code("AG_OPLEIDINGSVORM_FKP", "Opleidingsvorm", "KGOV");
    Code("AG_FASE_FKP", "Fase", "KGFA");
    Code("AG_SOORTLEERJAAR_FKP", "Soort leerjaar", "AGSJ");
    Code("AG_STUDIERICHTING_FKP", "Studierichting", "AGSR");
    Code("AG_RUBRIEKDBSO_FKP", "Rubriek DBSO", "AGRU");
    Code("AG_STEMCATEGORIE_FKP", "STEM-categorie", "STEM");
    Code("AG_DOMEIN_FKP", "Domein", "DOM");
    Code("AG_FINALITEIT_FKP", "Finaliteit", "FINA");
    Code("AG_LEERWEG_FKP", "Leerweg", "LW");
    Keuze("AG_DUAALTRAJECT_FK", "Standaardtraject", lijst("DSPSelectTraject"), "DT_ID", "DT_CODE");

    Pagina("Modulair", "TSModulair");
    Keuze("AG_MODULE_FK", "Module", lijst("DSPModules"), "MO_ID", "MO_OMSCHRIJVING");
    Code("AG_MODULEGRAAD_FKP", "Graad module", "KGGR");
    Code("AG_MODULELEERJAAR_FKP", "Leerjaar module", "KGLJ");
    Code("AG_AFDELING_FKP", "Afdeling", "BSAF");
    Code("AG_KWALIFICATIE_FKP", "Kwalificatie", "BSKW");
    Code("AG_STUDIEGEBIED_FKP", "Studiegebied", "STGB");

    QWidget* extra = Pagina("Extra", "TSExtra");
    Tekst("AG_BEROEPENVELD", "Beroepenveld");
    FOSPOpleiding = Named<QGroupBox>(S("POSPOpleiding"), S("Opleiding volwassenenonderwijs"), extra);
    auto* osp = new QFormLayout(FOSPOpleiding);
    QFormLayout* extraRijen = Formulier();
    {
        // The adult-education training, on a panel of its own.
        auto* keuze = Named<TQumoLookupEdit>(S("LUAG_OFFOSPOPLEIDING_FK"), FOSPOpleiding);
        keuze->SetLookupDataSet(lijst("DSPSelectOSPOffOpleiding"), S("OO_ID"), S("OO_ID"));
        keuze->Bind(DSTabel(), S("AG_OFFOSPOPLEIDING_FK"));
        Bewaak(keuze->Link());
        osp->addRow(S("Opleiding:"), keuze);
        Kolom("AG_OFFOSPOPLEIDING_FK", "Opleiding");
    }
    extraRijen->addRow(FOSPOpleiding);
    {
        // The department's imports of administrative groups.
        auto* knoppen = new QHBoxLayout;
        const auto knop = [&](const char* naam, const char* tekst, std::function<void()> actie) {
            auto* action = Named<QAction>(S(naam), S(tekst), this);
            connect(action, &QAction::triggered, this, Guarded(std::move(actie)));
            auto* button = new QToolButton(extra);
            button->setDefaultAction(action);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            knoppen->addWidget(button);
        };
        knop("AImportHuidigeAG", "Import huidige AG", [this] { ImportHuidigeAG(); });
        knop("AImportIngerichteAG", "Import ingerichte AG's", [this] { ImportIngerichteAGs(); });
        knoppen->addStretch();
        extraRijen->addRow(knoppen);
        FProgress = Named<QProgressBar>(S("Progress"), extra);
        FProgress->setVisible(false);
        extraRijen->addRow(FProgress);
    }

    Pagina("DKO", "TSDKO");
    Code("AG_DKOGRAAD_FKP", "Graad", "DKGR");
    Code("AG_DKOOPTIE_FKP", "Optie", "DKOA");
    Code("AG_DKOOPTIEONDERVERDELING_FKP", "Onderverdeling optie", "DKOO");
    Code("AG_DKODOMEIN_FKP", "Domein", "DKDO");
    Code("AG_DKOSECTIE_FKP", "Sectie", "DKSC");
    Code("AG_DKOLEERTRAJECT_FKP", "Leertraject", "DKLT");
    Code("AG_DKOSTUDIERICHTING_FKP", "Studierichting", "DKRI");
    Keuze("AG_DKOSTRUCTUURONDERDEEL_FK", "Structuuronderdeel", lijst("DSPDKOSelectStructuurOnderdeel"), "SRO_ID",
          "SRO_OMSCHRIJVING");

    Pagina("Oude velden", "TSOudeVelden");
    Keuze("AG_STRUCTUURONDERDEEL_FK", "Structuuronderdeel", lijst("DSPDKOSelectStructuurOnderdeel"), "SRO_ID",
          "SRO_OMSCHRIJVING");

    FCombinatiePagina = Pagina("Studiebewijs combinaties", "TSStudiebewijsCombinaties");
    Keuze("AG_STUDIEBEWIJSCOMBGROEP_FK", "Combinatiegroep", lijst("DSPOffStudiebewijsCombinatieGroep"), "SCG_ID",
          "SCG_CODE");
    FCombinaties = Named<TStudiebewijsCombinatieFrame>(S("FraStudiebewijsCombinaties"), FCombinatiePagina);
    Formulier()->addRow(FCombinaties);
    connect(Paginas(), &QTabWidget::currentChanged, this, Guarded([this] { ToonCombinaties(); }));

    CDSTabel()->BeforePost = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("P_CODE"))->SetAsString(HoofdstructuurCode());
        Dbchecks::DateIsLess(dataSet.FieldByName(S("AG_GELDIGVAN")), dataSet.FieldByName(S("AG_GELDIGTOT")), true);
    };
    AddReportDef(S("Fiche"), S("FAdmGr.arf"), true);
    AddReportDef(S("Overzicht"), S("OAdmGr.arf"));
}

TAdmGroepenForm::~TAdmGroepenForm() = default;

void TAdmGroepenForm::InitDataModule()
{
    FImporter = TImportOffTabellenForm::MaakImporter(*this);
    // No log here: the lines are dropped.
    FImporter->SetStepFunction([this](int) {
        if (FProgress->value() < FProgress->maximum())
            FProgress->setValue(FProgress->value() + 1);
        QApplication::processEvents();
    });
    FImporter->SetInitFunction([this](const QString&, int stappen) {
        FProgress->setMaximum(stappen);
        FProgress->setValue(0);
        QApplication::processEvents();
    });
    FOSPOpleiding->setVisible(Adminprefs::TypeSchool() == tsSocialePromotie);
    for (TQumoClientDataSet* ds : std::as_const(FLijsten))
        ds->Open();
    TOffTabelForm::InitDataModule();
}

void TAdmGroepenForm::TabelGeopend()
{
    CDSTabel()->FieldByName(S("AG_OMSCHRIJVING"))->OnChange = [](TField& field) {
        TField* volledig = field.DataSet()->FieldByName(S("AG_OMSCHRIJVINGVOLLEDIG"));
        if (volledig->AsString().isEmpty())
            volledig->SetAsString(field.AsString());
    };
}

void TAdmGroepenForm::TabelGescrold()
{
    ToonCombinaties();
}

QString TAdmGroepenForm::HoofdstructuurCode()
{
    if (!CDSTabel()->Active() || CDSTabel()->IsEmpty())
        return {};
    return CodeVan(FHoofdstructuren, CDSTabel()->FieldByName(S("AG_HOOFDSTRUCTUUR_FKP"))->Value());
}

void TAdmGroepenForm::ToonCombinaties()
{
    if (Paginas()->currentWidget() != FCombinatiePagina->parentWidget()->parentWidget()
        && Paginas()->currentWidget() != FCombinatiePagina)
        return;
    FCombinaties->InitFrame(false);
    const bool rij = CDSTabel()->Active() && !CDSTabel()->IsEmpty();
    TField* groep = rij ? CDSTabel()->FieldByName(S("AG_STUDIEBEWIJSCOMBGROEP_FK")) : nullptr;
    FCombinaties->SetSCGID(groep && !groep->IsNull() ? groep->AsInteger() : -1);
}

void TAdmGroepenForm::DoOnGetPrintParams(QStringList& params)
{
    TOffTabelForm::DoOnGetPrintParams(params);
    params << HoofdstructuurParameter();
}

QString TAdmGroepenForm::HoofdstructuurParameter()
{
    return S("Hoodstructuur=") + HoofdstructuurCode();
}

void TAdmGroepenForm::ImporteerAG(const QString& soort, int groep)
{
    FImporter->PrepareImport();
    TRegisteredImporters& reg = FImporter->RegisteredImporters();
    for (int i = 0; i < reg.Count(); ++i)
        reg.Items(i)->SetDoeImport(reg.Items(i)->TableImporterClass()->ClassName() == QLatin1String("TAdmgroep"));
    FImporter->ExecuteImport(soort, groep);
}

void TAdmGroepenForm::ImportHuidigeAG()
{
    if (FImporter && CDSTabel()->Active() && !CDSTabel()->IsEmpty())
        ImporteerAG(S("agGroep"), CDSTabel()->FieldByName(S("AG_CODE"))->AsString().trimmed().toInt());
    CDSTabel()->Refresh();
}

void TAdmGroepenForm::ImportIngerichteAGs()
{
    if (FImporter) {
        FProgress->setVisible(true);
        ImporteerAG(S("agIngericht"), 0);
        FProgress->setVisible(false);
    }
    CDSTabel()->Refresh();
    if (FImporter)
        Qumodlg::ShowMessage(S("Import afgerond."));
}
