/*
 * Builds the contract screen on top of an inherited form that supplies the data sets, the company,
 * project and timetable controls and the field helpers. The constructor hooks the data set events
 * first and then fills the tab pages. Opening the contracts drives the rest: the lists behind the
 * shown names open before them, the calculated texts are looked up row by row, and titles and
 * required fields are set once the fields are there. Periodegewijzigd runs after the contracts
 * open and after the administrative groups open, so either may come last.
 */
#include "Frmcursiststage.h"

#include "Adminprefs.h"
#include "Contractregels.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Handed to the base constructor, which runs before the body below; that body uses the inherited
// data sets from its first statements on.
constexpr TCursistStageBaseForm::TLijsten cLijsten{
    "DSPCursistStages", "DSPSelectCursistAdmGroepen", ":/adultcourses/oldmodule/reports", true, false};

} // namespace

TCursistStageForm::TCursistStageForm(QWidget* parent) : TCursistStageBaseForm(parent, cLijsten)
{
    SetCaption(S("Curs Cursist Contract"));
    SetTabCaption(S("Contract"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TBrowseLeerlingForm"));

    // Filled by the handler below and not typed in: the code of the group whose key is in
    // LC_ADMGROEP_FK.
    FCDS->AddCalcField(S("LC_ADMGROEP"), TFieldType::ftString, 6);
    FCDS->OnCalcFields = [this](TDataSet& dataSet) {
        // The event holds one handler, so the base form's calculation has to be called from this
        // one; without the call its fields would stay empty.
        BerekenNamen(dataSet);
        const QVariant groep = dataSet.FieldByName(S("LC_ADMGROEP_FK"))->Value();
        // A contract without a group, or a group list that is not open yet, leaves the code empty.
        // With LC_ADMGROEP_FK 7 and a group with AG_ID 7 and AG_CODE "3A" the field reads "3A".
        if (!groep.isNull() && FAdmGroepen->Active())
            dataSet.FieldByName(S("LC_ADMGROEP"))->SetValue(FAdmGroepen->Lookup(S("AG_ID"), {groep}, S("AG_CODE")));
    };
    FCDS->BeforeOpen = [this](TDataSet&) {
        // Companies and projects first: the contracts show their names.
        FBedrijven->SetFiltered(false);
        // A filter left on from an earlier choice would hide rows, and a contract on a hidden
        // company or project would then find no name.
        FProjecten->SetFiltered(false);
        if (!FBedrijven->Active())
            FBedrijven->Open();
        if (!FProjecten->Active())
            FProjecten->Open();
        // The groups depend on a master; until one is set they stay closed here, and the Active
        // test in the calculation above keeps that harmless.
        if (!FAdmGroepen->Active() && FAdmGroepen->MasterSource())
            FAdmGroepen->Open();
    };
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        VeldTitels(dataSet);
        Periodegewijzigd();
    };
    SetStatusFields({S("LC_VAN"), S("LC_TOT"), S("LC_BEDRIJF")});
    FAdmGroepen->SetIndexFieldNames(S("AG_CODE"));
    // The groups can open later than the contracts, so the period logic runs again with the list
    // in place.
    FAdmGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"AG_CODE", "Code"}, {"AG_OMSCHRIJVING", "Omschrijving"}});
        Periodegewijzigd();
    };

    // --- controls
    QToolBar* bar = Werkbalk();
    auto* tabs = Named<QTabWidget>(S("PCContract"), this);

    // Contract - algemeen
    auto* algemeen = new QFormLayout(TContractEditors::Pagina(tabs, S("Contract - algemeen")));
    FVelden.Datum(algemeen, "LC_VAN", "EDVan", true);
    FVelden.Datum(algemeen, "LC_TOT", "EDTot", true);
    FVelden.Rij(algemeen, "LC_BEDRIJF_FK", Bedrijf());
    FVelden.Rij(algemeen, "LC_PROJECT_FK", Project());
    FVelden.Code(algemeen, "LC_SOORTCONTRACT_FKP", "STCT", "LCSoortContract", false);
    // The editor stores AG_ID in LC_ADMGROEP_FK and shows AG_CODE, the same code the calculated
    // LC_ADMGROEP gives as text.
    auto* groep = Named<TQumoLookupEdit>(S("LEAdmGroep"), this);
    groep->SetLookupDataSet(FAdmGroepen, S("AG_ID"), S("AG_CODE"));
    groep->Bind(FDS, S("LC_ADMGROEP_FK"));
    FVelden.Kleur(groep, true);
    FVelden.Rij(algemeen, "LC_ADMGROEP_FK", groep);
    auto* beoordeling = Named<TQumoDBMemo>(S("MEBeoordeling"), this);
    beoordeling->Bind(FDS, S("LC_BEOORDELING"));
    FVelden.Rij(algemeen, "LC_BEOORDELING", beoordeling);

    // Contract - uurrooster
    auto* uur = new QVBoxLayout(TContractEditors::Pagina(tabs, S("Contract - uurrooster")));
    auto* aanmeldBox = new QGroupBox(S("Aanmelding"), this);
    auto* aanmelden = new QFormLayout(aanmeldBox);
    FVelden.Edit(aanmelden, "LC_AANMELDENPLAATS", "EDAanmeldenPlaats");
    FVelden.Edit(aanmelden, "LC_AANMELDENBIJ", "EDAanmeldenBij");
    auto* om = Named<TContractTijdEdit>(S("EDAanmeldenTijd"), this);
    om->Bind(FDS, S("LC_AANMELDENTIJD"));
    FVelden.Rij(aanmelden, "LC_AANMELDENTIJD", om);
    uur->addWidget(aanmeldBox);
    uur->addWidget(Bezoek());
    QGroupBox* regelingBox = nullptr;
    // Uurregeling hands the group box back through its argument, so regelingBox can be added to
    // the page only after this call. Rows and columns count from 0: the copy button goes in the
    // ninth row, fifth column.
    QGridLayout* regeling = Uurregeling(regelingBox);
    regeling->addWidget(KopieerKnop(), 8, 4);
    uur->addWidget(regelingBox);
    uur->addStretch();

    // Stage
    auto* stage = new QFormLayout(TContractEditors::Pagina(tabs, S("Stage")));
    FVelden.Paritair(stage, Guarded([this] { LijstClick(); }), true);
    FVelden.Code(stage, "LC_NACE_FKP", "NACE", "LCNace", true);
    FVelden.Code(stage, "LC_RSZKENGETAL_FKP", "RSZK", "LCRsz", true);
    auto* dagen = Named<TQumoDBEdit>(S("EDHalveDagen"), this);
    dagen->Bind(FDS, S("LC_AANTALHALVEDAGEN"));
    FVelden.Kleur(dagen, true);
    auto* dagenLabel = Buddylabel::Label(S("Halve dagen/week"), dagen, this);
    stage->addRow(dagenLabel, dagen);
    FVelden.Code(stage, "LC_GEZONDHEIDSTOEZICHT_FKP", "GZHT", "LCGezondheidstoezicht", true);
    // Shown but not open to the user. VeldTitels makes the field required, so its value has to
    // come from somewhere other than this box.
    FVelden.Code(stage, "LC_SOORTSTAGE_FKP", "STST", "LCSoortStage", true)->setEnabled(false);
    FVelden.Datum(stage, "LC_VOORTIJDIGEINDE", "EDVoortijdigEinde", true);
    auto* zending = new QHBoxLayout;
    zending->addWidget(FVelden.Vlag(0, "Opnemen in zending", "CBOpnemenInZending"));
    stage->addRow(QString(), zending);

    // Vrije velden
    auto* vrij = new QGridLayout(TContractEditors::Pagina(tabs, S("Vrije velden")));
    VrijeVelden(vrij, true);
    auto* benamingen = Named<QToolButton>(S("BVernieuwBenamingen"), this);
    benamingen->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
    benamingen->setToolTip(S("Benamingen vrije velden ophalen"));
    connect(benamingen, &QToolButton::clicked, this, Guarded([this] { VernieuwBenamingen(); }));
    vrij->addWidget(benamingen, 0, 3);
    vrij->setRowStretch(6, 1);

    Begeleiders(tabs);
    Schik(bar, tabs);
}

TDataSet* TCursistStageForm::LeerlingRij() const
{
    // Looks up the master chain for the source that carries LL_ID. The result is nullptr without a
    // master or without such a source; whether the data set is open or holds a row is left to the
    // caller.
    TDataSource* leerling = FMaster ? FindDataSourceWithField(FMaster, S("LL_ID")) : nullptr;
    return leerling ? leerling->DataSet() : nullptr;
}

void TCursistStageForm::VeldTitels(TDataSet& dataSet)
{
    // Runs from AfterOpen because it needs the fields to exist. An ampersand marks the access key
    // of the label.
    dataSet.SetDisplayLabels({{"LC_VAN", "&Van"},
                              {"LC_TOT", "&Tot"},
                              {"LC_BEDRIJF_FK", "&Bedrijf"},
                              {"LC_PROJECT_FK", "&Project"},
                              {"LC_SOORTCONTRACT_FKP", "Soort contract"},
                              {"LC_BEOORDELING", "Beoordeling"},
                              {"LC_ADMGROEP_FK", "Adm. groep"},
                              {"LC_SOORTSTAGE_FKP", "Soort stage"},
                              {"LC_NACE_FKP", "NACE code"},
                              {"LC_PARITAIRCOMITEE", "Paritair comitée"},
                              {"LC_RSZKENGETAL_FKP", "RSZ Kengetal"},
                              {"LC_GEZONDHEIDSTOEZICHT_FKP", "Gezondheidstoezicht"},
                              {"LC_PERMANENTEAANWEZIGHEID_FKP", "Permanente aanwezigheid"},
                              {"LC_AANTALHALVEDAGEN", "Aantal dagen"},
                              {"LC_VOORTIJDIGEINDE", "Voortijdig einde"},
                              {"LC_AANMELDENPLAATS", "Plaats"},
                              {"LC_AANMELDENBIJ", "Aanmelden bij"},
                              {"LC_AANMELDENTIJD", "Om"},
                              {"LC_BEDRIJF", "Bedrijf"},
                              {"LC_PROJECT", "Project"},
                              {"LC_ADMGROEP", "Adm. groep"}});
    BindFields(dataSet);
    // Fields outside this list, such as LC_PROJECT_FK and LC_BEOORDELING, are not made required
    // here.
    for (const char* veld : {"LC_VAN", "LC_TOT", "LC_BEDRIJF_FK", "LC_SOORTCONTRACT_FKP", "LC_ADMGROEP_FK",
                             "LC_SOORTSTAGE_FKP", "LC_NACE_FKP", "LC_GEZONDHEIDSTOEZICHT_FKP",
                             "LC_PERMANENTEAANWEZIGHEID_FKP", "LC_VLAGGEN"})
        dataSet.FieldByName(S(veld))->SetRequired(true);
}

void TCursistStageForm::VernieuwBenamingen()
{
    // The cache is renewed before the captions are applied; the other way round the screen would
    // keep showing the old names.
    FCaptions->RefreshCache();
    SetCaptions();
    Contractregels::VernieuwVrijeParams(GetConnection());
}
