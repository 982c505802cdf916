/*
 * Builds the contract screen on the shared stage base class: the constructor hangs hooks on the
 * contract data set and fills the tabs with editors tied to fields by name. Opening the contracts
 * drives the rest: the company and project lists are prepared before it, and after it the fields
 * get their titles and are bound. The company list serves both the names on the contracts and the
 * search in the editor, so its active-only filter may stand only while the user searches.
 */
#include "Frmvwocursiststage.h"

#include "Contractregels.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The staff list is always filtered: on the bit, or on nothing.
constexpr TCursistStageBaseForm::TLijsten cLijsten{
    "DSPVWOCursistStages", "DSPSelectVWOCursistAdmGroepen", ":/adultcourses/participants/reports", false, true};
constexpr auto cInschrijvingProvider = "DSPSelectInschrijvingInSchool";

} // namespace

TVWOCursistStageForm::TVWOCursistStageForm(QWidget* parent) : TCursistStageBaseForm(parent, cLijsten)
{
    SetCaption(S("VWO: Cursist Contract"));
    SetTabCaption(S("Contract"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistenForm"));

    FCDS->BeforeOpen = [this](TDataSet&) {
        // The lists the contracts show their names from, unfiltered.
        FBedrijven->SetFiltered(false);
        // Closing the companies makes AfterOpen read them again at each opening of the contracts,
        // while projects that are already open are left as they are.
        FBedrijven->Close();
        if (!FProjecten->Active())
            FProjecten->Open();
    };
    // FInschrijvingen is created further down. The lambda reads the member when it runs, so the
    // contracts must not be closed before the constructor has got that far.
    FCDS->BeforeClose = [this](TDataSet&) { FInschrijvingen->Close(); };
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        if (!FBedrijven->Active())
            FBedrijven->Open();
        // The companies are open again by now, and the fields are bound before Periodegewijzigd
        // runs.
        VeldTitels(dataSet);
        Periodegewijzigd();
    };
    Contractregels::MaakActiefVeld(*FBedrijven);
    FInschrijvingen = CreateClientDataSet(S(cInschrijvingProvider), S("CDSSelectIU"));
    FInschrijvingen->SetReadOnly(true);

    // --- controls
    QToolBar* bar = Werkbalk();
    auto* tabs = Named<QTabWidget>(S("PCContract"), this);

    // Contract - algemeen
    auto* algemeen = new QFormLayout(TContractEditors::Pagina(tabs, S("Contract - algemeen")));
    FVelden.Code(algemeen, "LC_SOORTCONTRACT_FKP", "STCT", "LCSoortContract", false);
    FVelden.Edit(algemeen, "LC_BEOORDELING", "EDBeoordeling");
    FVelden.Rij(algemeen, "LC_PROJECT_FK", Project());
    FVelden.Datum(algemeen, "LC_VAN", "EDVan", true);
    FVelden.Datum(algemeen, "LC_TOT", "EDTot", true);
    TQumoLookupEdit* bedrijf = Bedrijf();
    // The drop-down applies the tick box as it stands at that moment, which is why FAlleenActief
    // may be created after this line. The end of editing lifts the filter whatever the box says,
    // so that a contract with an inactive company can still find its name in the list.
    bedrijf->OnDropDown = [this](qint64&) { ActieveBedrijven(FAlleenActief->isChecked()); };
    connect(bedrijf->Editor(), &QLineEdit::editingFinished, this, [this] { ActieveBedrijven(false); });
    FVelden.Rij(algemeen, "LC_BEDRIJF_FK", bedrijf);
    FAlleenActief = Named<QCheckBox>(S("CBActieveBedrijven"), S("Alleen actieve bedrijven"), this);
    FAlleenActief->setChecked(true);
    algemeen->addRow(QString(), FAlleenActief);

    // Contract - uurrooster
    auto* uur = new QVBoxLayout(TContractEditors::Pagina(tabs, S("Contract - uurrooster")));
    auto* aanmeldBox = new QGroupBox(S("Aanmelding"), this);
    auto* aanmelden = new QFormLayout(aanmeldBox);
    FVelden.Edit(aanmelden, "LC_AANMELDENPLAATS", "EDAanmeldenPlaats");
    FVelden.Edit(aanmelden, "LC_AANMELDENBIJ", "EDAanmeldenBij");
    FVelden.Edit(aanmelden, "LC_AANMELDENTIJD", "EDAanmeldenTijd");
    uur->addWidget(aanmeldBox);
    uur->addWidget(Bezoek());
    QGroupBox* regelingBox = nullptr;
    // Uurregeling hands the group box back through its argument, so it has to run before the box
    // is added to the layout.
    Uurregeling(regelingBox);
    uur->addWidget(regelingBox);
    uur->addWidget(KopieerKnop());
    uur->addStretch();

    // Stage
    auto* stage = new QFormLayout(TContractEditors::Pagina(tabs, S("Stage")));
    FVelden.Paritair(stage, Guarded([this] { LijstClick(); }), false);
    FVelden.Code(stage, "LC_NACE_FKP", "NACE", "LCNace", true);
    FVelden.Edit(stage, "LC_AANTALHALVEDAGEN", "EDHalveDagen", true);
    FVelden.Code(stage, "LC_GEZONDHEIDSTOEZICHT_FKP", "GZHT", "LCGezondheidstoezicht", true);
    FVelden.Code(stage, "LC_SOORTSTAGE_FKP", "STST", "LCSoortStage", true)->setEnabled(false);
    FVelden.Datum(stage, "LC_VOORTIJDIGEINDE", "EDVoortijdigEinde", true);
    auto* zending = new QHBoxLayout;
    zending->addWidget(FVelden.Vlag(0, "Opnemen in zending", "CBOpnemenInZending"));
    stage->addRow(QString(), zending);
    FVelden.Code(stage, "LC_RSZKENGETAL_FKP", "RSZK", "LCRsz", true);

    // Vrije velden
    auto* vrij = new QGridLayout(TContractEditors::Pagina(tabs, S("Vrije velden")));
    VrijeVelden(vrij, false);
    auto* benamingen = Named<QPushButton>(S("BBenamingen"), S("Benamingen vrije velden ophalen"), this);
    connect(benamingen, &QPushButton::clicked, this, Guarded([this] { VernieuwBenamingen(); }));
    vrij->addWidget(benamingen, 5, 1);
    vrij->setRowStretch(6, 1);

    Begeleiders(tabs);
    Schik(bar, tabs);
}

// The enrolment list follows the master row on both keys, so the master data set must carry SC_ID
// as well as LL_ID.
void TVWOCursistStageForm::KoppelLijsten(TDataSource* master)
{
    FInschrijvingen->SetMasterdataSource(master, S("SC_ID;LL_ID"));
}

// Gives the master's data set only when it has an LL_ID field. Without a master, or with one
// lacking that field, the result is null and callers must allow for it.
TDataSet* TVWOCursistStageForm::LeerlingRij() const
{
    TDataSet* master = FMaster ? FMaster->DataSet() : nullptr;
    return master && master->FindField(S("LL_ID")) ? master : nullptr;
}

// Runs from AfterOpen, so each opening of the contracts sets the titles again, and it sets them
// before the editors are bound.
void TVWOCursistStageForm::VeldTitels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LC_SOORTCONTRACT_FKP", "&Soort contract"},
                              {"LC_BEOORDELING", "Beoordeling"},
                              {"LC_PROJECT_FK", "&Project"},
                              {"LC_VAN", "&Van"},
                              {"LC_TOT", "&Tot"},
                              {"LC_BEDRIJF_FK", "&Bedrijf"},
                              {"LC_PARITAIRCOMITEE", "Paritair comité"},
                              {"LC_NACE_FKP", "NACE code"},
                              {"LC_RSZKENGETAL_FKP", "RSZ Kengetal"},
                              {"LC_AANTALHALVEDAGEN", "Halve dagen/week"},
                              {"LC_GEZONDHEIDSTOEZICHT_FKP", "Gezondheidstoezicht"},
                              {"LC_SOORTSTAGE_FKP", "Soort stage"},
                              {"LC_VOORTIJDIGEINDE", "Voortijdig einde"},
                              {"LC_AANMELDENPLAATS", "Plaats"},
                              {"LC_AANMELDENBIJ", "Aanmelden bij"},
                              {"LC_AANMELDENTIJD", "Om"},
                              {"LC_BEDRIJF", "Bedrijf"},
                              {"LC_PROJECT", "Project"}});
    BindFields(dataSet);
}

void TVWOCursistStageForm::ActieveBedrijven(bool aan)
{
    Contractregels::ActieveBedrijven(*FBedrijven, aan);
}

void TVWOCursistStageForm::VernieuwBenamingen()
{
    // The cache is refreshed before SetCaptions applies the names; the other way round the labels
    // would keep the old ones until the next call.
    FCaptions->RefreshCache();
    Contractregels::VernieuwVrijeParams(GetConnection());
    SetCaptions();
}
