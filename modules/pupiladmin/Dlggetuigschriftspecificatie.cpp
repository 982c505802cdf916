/*
 * Edits the basic options and packages a certificate excludes, together with the text on
 * compulsory remediation. Init stores the certificate's data and loads the sets; after that each
 * add, removal or choice of a standard specification changes the rows, rereads them through
 * Herlees and rebuilds the overview, which in turn refreshes the buttons. The typed remediation
 * text and the right worked out from the clusters are settled only in BOKClick. An option and a
 * package under that same option may not both be excluded, and both add methods guard this.
 */
#include "Dlggetuigschriftspecificatie.h"

#include "Dlgstudiebewijsdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/StudiebewijsHelper.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSpecificatiesProvider = "DSPGetuigschriftSpecificaties";
constexpr auto cBasisoptiesProvider = "DSPSelectBasisopties";
constexpr auto cPakkettenProvider = "DSPSelectPakketBijBasisoptie";
constexpr auto cStandaardProvider = "DSPSelectStandaardSpecificatie";
constexpr int cJobToevoegenSpecificatieDetails = 490;

// A filter text does nothing until filtering is switched on, so the two are set together.
void ZetFilter(TDataSet* dataSet, const QString& filter)
{
    dataSet->SetFilter(filter);
    dataSet->SetFiltered(true);
}

} // namespace

TGetuigschriftSpecificatieDialog::TGetuigschriftSpecificatieDialog(QWidget* parent)
    : TQumoDBForm(parent),
      FRSBasisoptie(std::make_unique<TRecSelectionManager>()),
      FRSPakketBijBasisoptie(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Getuigschriftspecificaties en remediëring"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    const auto lijst = [this](const char* provider, const char* name) {
        TQumoClientDataSet* result = CreateClientDataSet(S(provider), S(name));
        result->SetReadOnly(true);
        return result;
    };
    // The same providers are opened twice: one set feeds the grid and follows the user's cursor,
    // the other serves lookups for texts and messages, also for rows the grid is not on.
    FCDSBasisOpties = lijst(cBasisoptiesProvider, "CDSBasisOpties");
    FCDSLookupBasisoptie = lijst(cBasisoptiesProvider, "CDSLookupBasisoptie");
    FCDSPakkettenBijBasisoptie = lijst(cPakkettenProvider, "CDSPakkettenBijBasisoptie");
    FCDSLookupPakket = lijst(cPakkettenProvider, "CDSLookupPakket");
    FCDSStandaardSpecificatie = lijst(cStandaardProvider, "CDSStandaardSpecificatie");
    // The number is the bit in SP_FLAGS: 5 is binary 101, so options and remediation show true and
    // packages false.
    const std::pair<const char*, int> bits[] = {
        {"SP_BASISOPTIE", 0}, {"SP_PAKKETBIJBASISOPTIE", 1}, {"SP_REMEDIERING", 2}};
    for (const auto& [naam, bit] : bits)
        FCDSStandaardSpecificatie->AddCalcField(S(naam), TFieldType::ftBoolean);
    // The table is captured by value because this handler runs long after the constructor's local
    // is gone.
    FCDSStandaardSpecificatie->OnCalcFields = [bits](TDataSet& dataSet) {
        const int flags = dataSet.FieldByName(S("SP_FLAGS"))->AsInteger();
        for (const auto& [naam, bit] : bits)
            dataSet.FieldByName(S(naam))->SetAsBoolean((flags & (1 << bit)) != 0);
    };

    const auto specificaties = [this](const char* name) {
        TQumoClientDataSet* result = CreateClientDataSet(S(cSpecificatiesProvider), S(name));
        result->SetIDField(S("GTS_ID"));
        result->SetConfirmDelete(false);
        // FGT_ID is read when the row is made, not when the handler is set, so a row added after
        // Init gets that certificate's id.
        result->OnNewRecord = [this](TDataSet& dataSet) {
            dataSet.FieldByName(S("GTS_GETUIGSCHRIFT_FK"))->SetAsInteger(FGT_ID);
        };
        return result;
    };
    FCDSGetuigschriftBasisoptie = specificaties("CDSGetuigschriftBasisoptie");
    FCDSGetuigschriftPakket = specificaties("CDSGetuigschriftPakket");
    // Both sets read the same provider with the same certificate, and these filters split the
    // rows. The option column cannot tell them apart, since a package row fills GTS_BASISOPTIE_FK
    // too.
    ZetFilter(FCDSGetuigschriftBasisoptie, S("(GTS_PAKKETBIJBASISOPTIE_FK IS NULL)"));
    ZetFilter(FCDSGetuigschriftPakket, S("(GTS_PAKKETBIJBASISOPTIE_FK IS NOT NULL)"));

    using Dlgstudiebewijsdelen::Kolommen;
    FCDSBasisOpties->AfterOpen = [](TDataSet& dataSet) {
        Kolommen(dataSet, {{"BO_ADMGRCLUSTER", "Cluster"}, {"BO_CODE", "Code"}, {"BO_OMSCHRIJVING", "Omschrijving"}});
    };
    FCDSPakkettenBijBasisoptie->AfterOpen = [](TDataSet& dataSet) {
        Kolommen(dataSet, {{"BO_ADMGRCLUSTER", "Cluster"},
                           {"PBO_SCHOOLCODE", "Schoolcode"},
                           {"PBO_CODE", "Code"},
                           {"PBO_OMSCHRIJVING", "Omschrijving"}});
    };
    FCDSGetuigschriftBasisoptie->AfterOpen = [](TDataSet& dataSet) {
        Kolommen(dataSet, {{"GTS_BASISOPTIECLUSTER", "Cluster"},
                           {"GTS_BASISOPTIECODE", "Code"},
                           {"GTS_BASISOPTIEOMSCHRIJVING", "Omschrijving"}});
    };
    FCDSGetuigschriftPakket->AfterOpen = [](TDataSet& dataSet) {
        Kolommen(dataSet, {{"GTS_PAKKETCLUSTER", "Cluster"},
                           {"GTS_PAKKETSCHOOLCODE", "Schoolcode"},
                           {"GTS_PAKKETOMSCHRIJVING", "Omschrijving"}});
    };
    FCDSStandaardSpecificatie->AfterOpen = [](TDataSet& dataSet) {
        Kolommen(dataSet, {{"SP_CODE", "Code"},
                           {"SP_OMSCHRIJVING", "Omschrijving"},
                           {"SP_BASISOPTIE", "Basisopties"},
                           {"SP_PAKKETBIJBASISOPTIE", "Pakketten"},
                           {"SP_REMEDIERING", "Remediëring"}});
    };

    // Cursor moves and edits in these sets can change what the buttons allow, so each source
    // reports to UpdateKnoppen.
    const auto bron = [this](TDataSet* ds) {
        TDataSource* source = CreateDataSource(ds);
        source->AddObserver([this](TDataEvent, TField*) { UpdateKnoppen(); });
        return source;
    };
    TDataSource* dsBasisOpties = bron(FCDSBasisOpties);
    TDataSource* dsPakketten = bron(FCDSPakkettenBijBasisoptie);
    TDataSource* dsGetuigschriftBasisoptie = bron(FCDSGetuigschriftBasisoptie);
    TDataSource* dsGetuigschriftPakket = bron(FCDSGetuigschriftPakket);
    TDataSource* dsStandaard = bron(FCDSStandaardSpecificatie);

    FRSBasisoptie->SetListDatasource(dsBasisOpties);
    FRSBasisoptie->SetSelectionDatasource(dsGetuigschriftBasisoptie);
    FRSBasisoptie->AddCopyField(S("BO_ID"), S("GTS_BASISOPTIE_FK"));
    FRSBasisoptie->SetUniqueListKey(S("BO_ID"));
    FRSPakketBijBasisoptie->SetListDatasource(dsPakketten);
    FRSPakketBijBasisoptie->SetSelectionDatasource(dsGetuigschriftPakket);
    // A package row also stores its option, which VoegBasisoptieToe needs to find a package that
    // already uses the option.
    FRSPakketBijBasisoptie->AddCopyField(S("PBO_BASISOPTIE_FK"), S("GTS_BASISOPTIE_FK"));
    FRSPakketBijBasisoptie->AddCopyField(S("PBO_ID"), S("GTS_PAKKETBIJBASISOPTIE_FK"));
    FRSPakketBijBasisoptie->SetUniqueListKey(S("PBO_ID"));

    // --- controls
    using namespace Dlgstudiebewijsdelen;
    const auto knop = [this](const char* name, const char* hint, TAdminBitmapType glyph,
                             void (TGetuigschriftSpecificatieDialog::*actie)()) {
        return PijlKnop(this, name, S(hint), glyph, [this, actie] { (this->*actie)(); });
    };
    // The list and the excluded rows of one kind, with their buttons.
    const auto paar = [this](const char* lijstTitel, const char* lijstGrid, TDataSource* lijst, QToolButton* toe,
                             void (TGetuigschriftSpecificatieDialog::*toevoegen)(), const char* gekozenTitel,
                             const char* gekozenGrid, TDataSource* gekozen, QToolButton* weg,
                             void (TGetuigschriftSpecificatieDialog::*verwijderen)()) {
        auto* links = Grid(this, lijstGrid, lijst);
        auto* rechts = Grid(this, gekozenGrid, gekozen);
        DubbelKlik(links, toe, [this] { UpdateKnoppen(); }, [this, toevoegen] { (this->*toevoegen)(); });
        DubbelKlik(rechts, weg, [this] { UpdateKnoppen(); }, [this, verwijderen] { (this->*verwijderen)(); });
        return Lijstenpaar(this, new QLabel(S(lijstTitel), this), links, toe, weg, S(gekozenTitel), rechts);
    };

    FLTitel = Named<QLabel>(S("LTitel"), this);
    FPagina = Named<QTabWidget>(S("PCSpecificaties"), this);

    FTSStandaard = StandaardPagina(this, dsStandaard, "SP_TEKSTSPECIFICATIE", S("Tekst standaardspecificatie"),
                                   S("Select Standaardspecificatie"), [this] { SelecteerStandaard(); },
                                   &FBSelecteerStandaard);

    // Basic options above, packages below.
    FTSSpecificaties = Named<QWidget>(S("TSSpecificaties"), this);
    {
        FBVoegBasisoptieToe = knop("BVoegBasisoptieToe", "Voeg toe aan lijst niet toegelaten basisopties",
                                   ABMRIGHTARROW, &TGetuigschriftSpecificatieDialog::VoegBasisoptieToe);
        FBVerwijderBasisoptie = knop("BVerwijderBasisoptie", "Verwijder van lijst niet toegelaten basisopties",
                                     ABMLEFTARROW, &TGetuigschriftSpecificatieDialog::VerwijderBasisoptie);
        FBVoegPakketToe = knop("BVoegPakketToe", "Voeg toe aan lijst niet toegelaten pakketten", ABMRIGHTARROW,
                               &TGetuigschriftSpecificatieDialog::VoegPakketToe);
        FBVerwijderPakket = knop("BVerwijderPakket", "Verwijder van lijst niet toegelaten pakketten", ABMLEFTARROW,
                                 &TGetuigschriftSpecificatieDialog::VerwijderPakket);
        auto* layout = new QVBoxLayout(FTSSpecificaties);
        layout->addWidget(paar("Keuzelijst basisopties", "GRBasisOpties", dsBasisOpties, FBVoegBasisoptieToe,
                               &TGetuigschriftSpecificatieDialog::VoegBasisoptieToe, "Niet toegelaten basisopties",
                               "GRGetuigschriftBasisoptie", dsGetuigschriftBasisoptie, FBVerwijderBasisoptie,
                               &TGetuigschriftSpecificatieDialog::VerwijderBasisoptie));
        layout->addWidget(paar("Keuzelijst pakketten", "GRPakketten", dsPakketten, FBVoegPakketToe,
                               &TGetuigschriftSpecificatieDialog::VoegPakketToe, "Niet toegelaten pakketten",
                               "GRGetuigschriftPakket", dsGetuigschriftPakket, FBVerwijderPakket,
                               &TGetuigschriftSpecificatieDialog::VerwijderPakket));
    }

    FTSRemediering = Named<QWidget>(S("TSRemediering"), this);
    {
        FCBVerplichteRemediering =
            Named<QCheckBox>(S("CBVerplichteRemediering"), S("Verplichte remediëring"), FTSRemediering);
        // toggled fires just when the tick changes, also from code; methods that need the text box
        // set regardless call RemedieringGewijzigd themselves.
        connect(FCBVerplichteRemediering, &QCheckBox::toggled, this, Guarded([this] { RemedieringGewijzigd(); }));
        FMRemediering = Named<QPlainTextEdit>(S("MRemediering"), FTSRemediering);
        FMRemediering->setEnabled(false);
        auto* layout = new QVBoxLayout(FTSRemediering);
        layout->addWidget(FCBVerplichteRemediering);
        layout->addWidget(new QLabel(
            S("Tekst i.v.m. verplichte remediëring zoals die op het oriënteringsattest zal verschijnen"),
            FTSRemediering));
        layout->addWidget(FMRemediering, 1);
    }

    FPagina->addTab(FTSStandaard, S("Standaardspecificaties"));
    FPagina->addTab(FTSSpecificaties, S("Specificaties"));
    FPagina->addTab(FTSRemediering, S("Remediëring"));

    FOverzicht = new QWidget(this);
    FMOverzicht = Named<QPlainTextEdit>(S("MOverzicht"), FOverzicht);
    FMOverzicht->setReadOnly(true);
    FMOverzicht->setMaximumHeight(70);
    auto* overzicht = new QVBoxLayout(FOverzicht);
    overzicht->setContentsMargins(0, 0, 0, 0);
    overzicht->addWidget(new QLabel(S("Overzicht specificaties"), FOverzicht));
    overzicht->addWidget(FMOverzicht);
    // UpdateKnoppen takes a null FBOK to mean that the controls are not ready. Keep this button
    // after the arrow buttons and FBSelecteerStandaard, or an early dataset event could reach one
    // that does not exist yet.
    FBOK = Named<QPushButton>(S("BOK"), S("OK"), this);
    connect(FBOK, &QPushButton::clicked, this, Guarded([this] { BOKClick(); }));

    auto* onder = new QHBoxLayout;
    onder->addWidget(FOverzicht, 1);
    onder->addWidget(FBOK, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLTitel);
    layout->addWidget(FPagina, 1);
    layout->addLayout(onder);
    resize(1000, 700);
    // Sets the first button state; no dataset is open yet, so the standard button is off.
    UpdateKnoppen();
}

TGetuigschriftSpecificatieDialog::~TGetuigschriftSpecificatieDialog() = default;

// The fields are filled before Laden, which reads them for the query parameters, the tabs and the
// remediation box. A connection the form already has is kept; otherwise that of the data module is
// used, if it has one.
void TGetuigschriftSpecificatieDialog::Init(TDMQumo* dataModule, const QString& titel, int gtID, int isID,
                                            bool remedieringIsVerplicht, bool specificatiesZijnMogelijk,
                                            const QString& remediering)
{
    if (dataModule != nullptr && dataModule->GetConnection() && !FindOwnConnection())
        SetConnection(dataModule->GetConnection());
    FLTitel->setText(titel);
    FGT_ID = gtID;
    FIS_ID = isID;
    FRemediering = remediering;
    FRemedieringIsVerplicht = remedieringIsVerplicht;
    FSpecificatiesZijnMogelijk = specificatiesZijnMogelijk;
    FOverzicht->setVisible(specificatiesZijnMogelijk);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);
    Laden();
}

void TGetuigschriftSpecificatieDialog::Laden()
{
    // These lists get no certificate parameter, so once open they are kept; the sets below depend
    // on FIS_ID or FGT_ID and are closed and fetched again at each call.
    for (TQumoClientDataSet* ds : {FCDSBasisOpties, FCDSLookupBasisoptie, FCDSPakkettenBijBasisoptie, FCDSLookupPakket})
        if (!ds->Active())
            ds->Open();
    FCDSStandaardSpecificatie->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    FCDSStandaardSpecificatie->Close();
    FCDSStandaardSpecificatie->Open();
    for (TQumoClientDataSet* ds : {FCDSGetuigschriftBasisoptie, FCDSGetuigschriftPakket}) {
        ds->ParamByName(S("GT_ID"))->SetValue(FGT_ID);
        ds->Close();
        ds->Open();
    }
    // From here BouwOverzicht may run; before this it returns at once because the excluded rows
    // are not loaded.
    FGeladen = true;

    // The standard page shows just when specifications are possible and at least one standard
    // exists for FIS_ID.
    FPagina->setTabVisible(FPagina->indexOf(FTSStandaard),
                           FSpecificatiesZijnMogelijk && !FCDSStandaardSpecificatie->IsEmpty());
    FPagina->setTabVisible(FPagina->indexOf(FTSSpecificaties), FSpecificatiesZijnMogelijk);
    FPagina->tabBar()->setVisible(FSpecificatiesZijnMogelijk);
    // With the tab bar gone the user cannot switch, so the one page left is chosen here.
    if (!FSpecificatiesZijnMogelijk)
        FPagina->setCurrentWidget(FTSRemediering);
    const QString remediering = FRemediering;
    FCBVerplichteRemediering->setChecked(FRemedieringIsVerplicht);
    FRemediering = remediering;
    // setChecked sends no signal when the box already has that state, for instance false on a
    // fresh dialog, so the text box is set here in any case.
    RemedieringGewijzigd();
    BouwOverzicht();
}

void TGetuigschriftSpecificatieDialog::Herlees()
{
    // The server gives each row its option's and package's columns, in
    // order.
    for (TQumoClientDataSet* ds : {FCDSGetuigschriftBasisoptie, FCDSGetuigschriftPakket})
        ds->Reopen();
    BouwOverzicht();
}

void TGetuigschriftSpecificatieDialog::BouwOverzicht()
{
    if (!FGeladen)
        return;
    // BOKClick tests these two texts to see if anything is excluded, so they are kept next to the
    // shown overview.
    FOverzichtGeselecteerdeBasisopties =
        TGetuigschriftHelper::GetBasisOptiesTekst(FCDSGetuigschriftBasisoptie, FCDSLookupBasisoptie);
    FOverzichtGeselecteerdePakketten =
        TGetuigschriftHelper::GetPakketBijBasisOptiesTekst(FCDSGetuigschriftPakket, FCDSLookupPakket);
    FMOverzicht->setPlainText(S("Geselecteerde basisopties: ") + FOverzichtGeselecteerdeBasisopties + S("\n")
                              + S("Geselecteerde pakketten: ") + FOverzichtGeselecteerdePakketten);
    UpdateKnoppen();
}

void TGetuigschriftSpecificatieDialog::UpdateKnoppen()
{
    // Not while a row is being added or removed: the buttons follow once
    // the change is done.
    if (FBOK == nullptr || FKnoppenBijwerken
        || Dlgstudiebewijsdelen::InBewerking({FCDSGetuigschriftBasisoptie, FCDSGetuigschriftPakket}))
        return;
    // Should a dataset event arrive while the managers are asked or the buttons set, the flag
    // makes that call return instead of starting over.
    FKnoppenBijwerken = true;
    FBVoegBasisoptieToe->setEnabled(FRSBasisoptie->GetAllowSelectCurrent());
    FBVerwijderBasisoptie->setEnabled(FRSBasisoptie->GetAllowUnSelectCurrent());
    FBVoegPakketToe->setEnabled(FRSPakketBijBasisoptie->GetAllowSelectCurrent());
    FBVerwijderPakket->setEnabled(FRSPakketBijBasisoptie->GetAllowUnSelectCurrent());
    FBSelecteerStandaard->setEnabled(FCDSStandaardSpecificatie->Active() && !FCDSStandaardSpecificatie->IsEmpty());
    FKnoppenBijwerken = false;
}

// FRemediering holds the text last taken over and fills the box when the tick is set. Clearing the
// tick empties the box but not FRemediering, so ticking again brings that text back.
void TGetuigschriftSpecificatieDialog::RemedieringGewijzigd()
{
    FRemedieringIsVerplicht = FCBVerplichteRemediering->isChecked();
    FMRemediering->setEnabled(FRemedieringIsVerplicht);
    if (FRemedieringIsVerplicht)
        FMRemediering->setPlainText(FRemediering);
    else
        FMRemediering->clear();
}

void TGetuigschriftSpecificatieDialog::VoegBasisoptieToe()
{
    const QVariant basisoptie = FCDSBasisOpties->FieldByName(S("BO_ID"))->Value();
    const QVariant pakket = basisoptie.isNull()
        ? QVariant()
        : FCDSGetuigschriftPakket->Lookup(S("GTS_BASISOPTIE_FK"), basisoptie, S("GTS_PAKKETSCHOOLCODE"));
    // Lookup gives null when no row matches. The test is on GTS_ID, as an empty school code would
    // look like no row; the code serves only the message. With option 7 current and a package row
    // whose GTS_BASISOPTIE_FK is 7, the method raises before SelectCurrent and nothing changes.
    if (!basisoptie.isNull() && !FCDSGetuigschriftPakket->Lookup(S("GTS_BASISOPTIE_FK"), basisoptie, S("GTS_ID")).isNull())
        Qumoutils::RaiseClientError(S("De basisoptie is reeds in gebruik bij pakket '%s'."), {pakket.toString()});
    FRSBasisoptie->SelectCurrent();
    Herlees();
}

void TGetuigschriftSpecificatieDialog::VerwijderBasisoptie()
{
    // No conflict test is needed here, since taking an exclusion away cannot create one.
    FRSBasisoptie->UnSelectCurrent();
    Herlees();
}

void TGetuigschriftSpecificatieDialog::VoegPakketToe()
{
    const QVariant basisoptie = FCDSPakkettenBijBasisoptie->FieldByName(S("PBO_BASISOPTIE_FK"))->Value();
    // The reverse of the check in VoegBasisoptieToe: a package is refused when its whole option is
    // excluded. A package without an option skips the test.
    if (!basisoptie.isNull()
        && !FCDSGetuigschriftBasisoptie->Lookup(S("GTS_BASISOPTIE_FK"), basisoptie, S("GTS_ID")).isNull()) {
        // Two result fields come back as a list. When the option is not found, value(0) and
        // value(1) give empty texts, so the refusal is still raised, only without a name.
        const QVariant bo = FCDSLookupBasisoptie->Lookup(S("BO_ID"), basisoptie, S("BO_OMSCHRIJVING;BO_ADMGRCLUSTER"));
        const QVariantList waarden = bo.toList();
        Qumoutils::RaiseClientError(S("Het pakket is reeds in gebruik bij basisoptie %s (%s)."),
                                    {waarden.value(0).toString(), waarden.value(1).toString()});
    }
    FRSPakketBijBasisoptie->SelectCurrent();
    Herlees();
}

void TGetuigschriftSpecificatieDialog::VerwijderPakket()
{
    FRSPakketBijBasisoptie->UnSelectCurrent();
    Herlees();
}

void TGetuigschriftSpecificatieDialog::SelecteerStandaard()
{
    if (FCDSStandaardSpecificatie->IsEmpty())
        return;
    // The question is skipped when both lists are empty, as there is nothing to lose. Any answer
    // but yes leaves everything as it was.
    if ((!FCDSGetuigschriftBasisoptie->IsEmpty() || !FCDSGetuigschriftPakket->IsEmpty())
        && !Dlgstudiebewijsdelen::VraagJaNee(
            S("Er bestaan reeds specificatiedetails voor deze specificatie.\r\nBij het selecteren van een (nieuwe) "
              "standaardspecificatie zullen deze gewist worden.\r\nBent u zeker?"),
            true))
        return;
    const int flags = FCDSStandaardSpecificatie->FieldByName(S("SP_FLAGS"))->AsInteger();
    // The job gets the standard's id and the certificate's id and works outside these datasets;
    // the new rows show up only after Herlees.
    ExecuteJob(cJobToevoegenSpecificatieDetails, -1,
               CreateJobData({FCDSStandaardSpecificatie->FieldByName(S("SP_ID"))->AsInteger(), FGT_ID}));
    Herlees();
    // Emptied before the box is set: a tick that changes runs RemedieringGewijzigd, which would
    // otherwise put the previous text back.
    FRemediering.clear();
    // Bit 2 of the flags, the one SP_REMEDIERING shows: 6 & 4 is 4 and ticks the box, 3 & 4 is 0
    // and clears it.
    FCBVerplichteRemediering->setChecked((flags & 4) != 0);
    RemedieringGewijzigd();
    FMRemediering->clear();
    FPagina->setCurrentWidget(FTSSpecificaties);
    BouwOverzicht();
}

// Counts the excluded basic options per cluster; seven of 2A or four of 2B set the right. Six of
// 2A with three of 2B give false, and one more of either gives true. Package rows do not count, as
// they are in the other set.
void TGetuigschriftSpecificatieDialog::BepaalRechtOpOverzitten()
{
    int aantal2A = 0;
    int aantal2B = 0;
    TDataSet* ds = FCDSGetuigschriftBasisoptie;
    // Reaching one limit settles the answer, so the loop stops there.
    for (ds->First(); !ds->Eof() && aantal2A < 7 && aantal2B < 4; ds->Next()) {
        const QString cluster = ds->FieldByName(S("GTS_BASISOPTIECLUSTER"))->AsString().trimmed();
        if (cluster == QLatin1String("2A"))
            ++aantal2A;
        else if (cluster == QLatin1String("2B"))
            ++aantal2B;
    }
    FRechtOpOverzitten = aantal2A >= 7 || aantal2B >= 4;
}

void TGetuigschriftSpecificatieDialog::BOKClick()
{
    // Rebuilt first so the test below sees the present rows. Both checks raise before FRemediering
    // and the right are changed, so a refusal leaves the dialog open with these two as they were.
    BouwOverzicht();
    if (FSpecificatiesZijnMogelijk && FOverzichtGeselecteerdeBasisopties.isEmpty()
        && FOverzichtGeselecteerdePakketten.isEmpty())
        Qumoutils::RaiseClientError(
            S("Er moeten uitgesloten basisopties en/of pakketten (specificaties) opgegeven worden."));
    // Blanks alone count as empty. Without the tick the box was cleared, so an empty text replaces
    // FRemediering.
    const QString remediering = FMRemediering->toPlainText().trimmed();
    if (FRemedieringIsVerplicht && remediering.isEmpty())
        Qumoutils::RaiseClientError(S("De uitleg bij de remediëring mag niet leeg zijn."));
    FRemediering = remediering;
    BepaalRechtOpOverzitten();
    SetModalResult(mrOk);
}
