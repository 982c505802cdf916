/*
 * Creates or deletes interventions or guidance records for whole groups at once. The user picks a
 * role, which filters the groups and sets the highest levels, ticks groups, and moves with
 * NaarPagina to the intervention or guidance page. Uitvoeren gathers the ticked group ids and the
 * fields of that page into one action and hands it to a single job. FRolBit is the shared key:
 * RolGewijzigd sets it, the group filter tests it and NaarPagina reopens the type lists with it.
 * UpdateKnoppen is run after changes to the ticks and the required fields.
 */
#include "Frmllointervbegelingroep.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Lloingroepregels.h"
#include "Lvsutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using Lvsutils::GebruiktNiveaus;

namespace {

constexpr auto cRollenProvider = "DSPLVSRollen";
constexpr auto cGroepenProvider = "DSPMijnGroepen";
constexpr auto cInterventieTypesProvider = "DSPLVSSelectInterventieType";
constexpr auto cBegeleidingTypesProvider = "DSPLVSSelectBegeleidingType";
constexpr auto cSubtypesProvider = "DSPLVSSelectBegeleidingSubType";
// The same job serves creating and deleting for both kinds of record; the data list built in
// Uitvoeren makes the difference.
constexpr int cJobInGroep = 378;
constexpr auto cGeenGroepen = "Er zijn geen toegekende groepen gevonden";
constexpr auto cVraagVerwijderen = "Alle interventies van dit type verwijderen?";
constexpr auto cNotaVerwijderen = "Bij verwijderen wordt geen rekening gehouden met inzageniveau";

// The id column is what GetLookupID yields, the text column is what the user sees. The dataset may
// still be closed here: the constructor only links it, and it is opened later.
TQumoLookupEdit* Lookup(QWidget* parent, const char* name, TQumoClientDataSet* dataSet, const char* id, const char* text)
{
    auto* lookup = Named<TQumoLookupEdit>(S(name), parent);
    lookup->SetLookupDataSet(dataSet, S(id), S(text));
    return lookup;
}

QSpinBox* Spin(QWidget* parent, const char* name)
{
    auto* spin = Named<QSpinBox>(S(name), parent);
    // The range stays at zero until RolGewijzigd sets the maximum that belongs to the chosen role.
    spin->setRange(0, 0);
    return spin;
}

QLabel* Label(QWidget* parent, const char* text, QWidget* buddy)
{
    auto* label = new QLabel(S(text), parent);
    label->setBuddy(buddy);
    return label;
}

// Narrows the id to int for the job data. An empty lookup gives a negative number, which is why
// the tests elsewhere in the form use >= 0.
int Id(const TQumoLookupEdit* lookup) { return int(lookup->GetLookupID()); }

} // namespace

TLLOIntervBegelInGroep::TLLOIntervBegelInGroep(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("LLvolg Beheer van interventies/begeleidingen in groep"));
    SetTabCaption(S("Interventies/begeleidingen in groep"));

    FRollen = CreateClientDataSet(S(cRollenProvider), S("CDSRollen"));
    FRollen->SetReadOnly(true);
    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    // The ticks stay in the client dataset: no ApplyUpdates is called for it here, and the
    // selection reaches the job as a list of ids.
    FGroepen->SetAutoCommit(false);
    // The grid is there to tick existing groups. EAbort cancels an insertion, and a deletion
    // below, without an error message.
    FGroepen->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    FGroepen->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    FGroepen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        // FA_EXTRADATA is a bit mask of roles. A group with mask 5 is shown for role bit 4, since
        // 5 & 4 = 4, and hidden for role bit 2, since 5 & 2 = 0. Without a role FRolBit is 0 and
        // no group passes.
        accept = (dataSet.FieldByName(S("FA_EXTRADATA"))->AsInteger() & FRolBit) != 0;
    };
    FGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"FA_SELECTED", "?"}, {"IS_Code", "Instelling"}, {"KL_CODE", "Klas"}, {"CODE", "Code"},
                                  {"OMSCHRIJVING", "Omschrijving"}, {"IS_NaamGebruiker", "Naam instelling"}});
        dataSet.HideFields({"FA_ID", "FA_GB_FK", "FA_TYPE", "FA_SOURCE_FK", "FA_SOURCE2_FK", "FA_SOURCE3_FK", "FA_EXTRADATA"});
        dataSet.FieldByName(S("FA_SELECTED"))->OnChange = [this](TField&) { UpdateKnoppen(); };
    };
    DSGroepen = CreateDataSource(FGroepen);
    FInterventieTypes = CreateClientDataSet(S(cInterventieTypesProvider), S("CDSInterventieTypes"));
    FMotieven = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPMI")));
    FInterventieStatussen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LIST")));
    FBegeleidingStatussen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("STABG")));
    for (TPaginaControls* pagina : {&FI, &FB}) {
        const QString achtervoegsel = pagina == &FI ? S("I") : S("B");
        pagina->BegeleidingTypes = CreateClientDataSet(S(cBegeleidingTypesProvider), S("CDSBegeleidingTypes") + achtervoegsel);
        pagina->Subtypes = CreateClientDataSet(S(cSubtypesProvider), S("CDSSubtypes") + achtervoegsel);
        // The lambda reads pagina->BegeleidingType, which is created further down. That works
        // because the filter is switched on only when the guidance type changes, after the
        // controls exist.
        pagina->Subtypes->OnFilterRecord = [pagina](TDataSet& dataSet, bool& accept) {
            const qint64 type = pagina->BegeleidingType->GetLookupID();
            const TField* ouder = dataSet.FieldByName(S("LVT_PARENT_FK"));
            // A subtype without a parent fits every type. Otherwise its parent must be the chosen
            // type: with type 12 chosen, parents 12, 0 and null pass and parent 15 does not. With
            // no type chosen all subtypes are shown.
            accept = type < 0 || ouder->IsNull() || ouder->AsInteger() <= 0 || ouder->AsInteger() == type;
        };
    }
    for (TQumoClientDataSet* dataSet : {FInterventieTypes, FI.BegeleidingTypes, FI.Subtypes, FB.BegeleidingTypes, FB.Subtypes}) {
        dataSet->SetReadOnly(true);
        dataSet->SetIndexFieldNames(S("LVT_CODE"));
        // Zero is a starting value; HeropenTypes puts the bit of the role in its place before it
        // opens the dataset.
        dataSet->ParamByName(S("RolMask"))->SetValue(0);
    }

    auto* layout = new QVBoxLayout(this);
    PCPaginas = new QTabWidget(this);
    PCPaginas->setObjectName(S("PCPaginas"));
    PCPaginas->tabBar()->hide();

    // --- groups
    auto* groepen = new QWidget(PCPaginas);
    auto* groepenLayout = new QVBoxLayout(groepen);
    auto* keuze = new QFormLayout;
    LURol = Lookup(groepen, "LURol", FRollen, "LVR_ID", "LVR_OMSCHRIJVING");
    LURol->OnChange = [this] { RolGewijzigd(); };
    EDatum = new TQumoDBDateEdit(groepen);
    EDatum->setObjectName(S("EDatum"));
    keuze->addRow(S("&Rol"), LURol);
    keuze->addRow(S("&Datum"), EDatum);
    groepenLayout->addLayout(keuze);
    GRGroepen = new TQumoDBgrid(groepen);
    GRGroepen->setObjectName(S("GRGroepen"));
    GRGroepen->SetDataSource(DSGroepen);
    GRGroepen->SetCheckField(S("FA_SELECTED"));
    groepenLayout->addWidget(GRGroepen, 1);
    auto* groepKnoppen = new QHBoxLayout;
    BSelectAlles = Named<QPushButton>(S("BSelectAlles"), S("Selecteer &alles"), groepen);
    BSelectNiets = Named<QPushButton>(S("BSelectNiets"), S("Selecteer &niets"), groepen);
    BInterventie = Named<QPushButton>(S("BInterventie"), S("&Interventie"), groepen);
    BBegeleiding = Named<QPushButton>(S("BBegeleiding"), S("&Begeleiding"), groepen);
    for (QPushButton* button : {BSelectAlles, BSelectNiets})
        groepKnoppen->addWidget(button);
    groepKnoppen->addStretch(1);
    groepKnoppen->addWidget(BInterventie);
    groepKnoppen->addWidget(BBegeleiding);
    groepenLayout->addLayout(groepKnoppen);
    PCPaginas->addTab(groepen, S("Groepen"));

    // --- the common part of both record pages
    const auto niveaus = [](QWidget* pagina, QFormLayout* form, TPaginaControls& controls,
                            const char* prefix) {
        controls.Datum = Named<TQumoDBDateEdit>(S(prefix) + S("Datum"), pagina);
        // The second letter of the prefix selects the object names: "EI" gives EIDatum, SEINiveau
        // and SEIInzage, "EB" gives EBDatum, SEBNiveau and SEBInzage.
        controls.Niveau = Spin(pagina, prefix[1] == 'I' ? "SEINiveau" : "SEBNiveau");
        controls.Inzage = Spin(pagina, prefix[1] == 'I' ? "SEIInzage" : "SEBInzage");
        form->addRow(S("&Datum"), controls.Datum);
        auto* lNiveau = Label(pagina, "&Niveau", controls.Niveau);
        auto* lInzage = Label(pagina, "&Inzageniveau", controls.Inzage);
        form->addRow(lNiveau, controls.Niveau);
        form->addRow(lInzage, controls.Inzage);
        // The labels are kept along with the spin boxes so that InitDataModule can hide the
        // complete rows when levels are not in use.
        controls.NiveauControls = {controls.Niveau, controls.Inzage, lNiveau, lInzage};
    };

    // --- intervention
    auto* interventie = new QWidget(PCPaginas);
    auto* interventieLayout = new QVBoxLayout(interventie);
    auto* iForm = new QFormLayout;
    LUIType = Lookup(interventie, "LUIType", FInterventieTypes, "LVT_ID", "LVT_OMSCHRIJVING");
    LUIMotief = Lookup(interventie, "LUIMotief", FMotieven, "P_ID", "P_OMSCHRIJVING");
    LUIStatus = Lookup(interventie, "LUIStatus", FInterventieStatussen, "P_ID", "P_OMSCHRIJVING");
    iForm->addRow(S("&Type interventie"), LUIType);
    iForm->addRow(S("&Motief"), LUIMotief);
    iForm->addRow(S("&Status"), LUIStatus);
    niveaus(interventie, iForm, FI, "EI");
    EIOmschrijving = new QLineEdit(interventie);
    EIOmschrijving->setObjectName(S("EIOmschrijving"));
    EIOmschrijving->setMaxLength(80);
    iForm->addRow(S("Korte &omschrijving"), EIOmschrijving);
    MIOpmerking = new QPlainTextEdit(interventie);
    MIOpmerking->setObjectName(S("MIOpmerking"));
    iForm->addRow(S("Opmerking"), MIOpmerking);
    interventieLayout->addLayout(iForm);
    auto* begeleiding = new QGroupBox(S("&Begeleiding"), interventie);
    auto* bForm = new QFormLayout(begeleiding);
    EIBDatum = new TQumoDBDateEdit(begeleiding);
    EIBDatum->setObjectName(S("EIBDatum"));
    FI.BegeleidingType = Lookup(begeleiding, "LUIBType", FI.BegeleidingTypes, "LVT_ID", "LVT_OMSCHRIJVING");
    FI.Subtype = Lookup(begeleiding, "LUIBSubtype", FI.Subtypes, "LVT_ID", "LVT_OMSCHRIJVING");
    bForm->addRow(S("Datu&m"), EIBDatum);
    bForm->addRow(S("T&ype begeleiding"), FI.BegeleidingType);
    bForm->addRow(S("S&ubtype"), FI.Subtype);
    interventieLayout->addWidget(begeleiding);
    auto* iNota = Named<QLabel>(S("LINota"), S(cNotaVerwijderen), interventie);
    interventieLayout->addWidget(iNota);
    auto* iKnoppen = new QHBoxLayout;
    auto* iGroepen = Named<QPushButton>(S("BIGroepen"), S("Selecteer &groepen"), interventie);
    BIAanmaken = Named<QPushButton>(S("BIAanmaken"), S("&Aanmaken"), interventie);
    BIVerwijderen = Named<QPushButton>(S("BIVerwijderen"), S("&Verwijderen"), interventie);
    iKnoppen->addWidget(iGroepen);
    iKnoppen->addStretch(1);
    iKnoppen->addWidget(BIAanmaken);
    iKnoppen->addWidget(BIVerwijderen);
    interventieLayout->addLayout(iKnoppen);
    PCPaginas->addTab(interventie, S("Interventie"));

    // --- guidance
    auto* begeleidingPagina = new QWidget(PCPaginas);
    auto* begeleidingLayout = new QVBoxLayout(begeleidingPagina);
    auto* gForm = new QFormLayout;
    FB.BegeleidingType = Lookup(begeleidingPagina, "LUBType", FB.BegeleidingTypes, "LVT_ID", "LVT_OMSCHRIJVING");
    FB.Subtype = Lookup(begeleidingPagina, "LUBSubtype", FB.Subtypes, "LVT_ID", "LVT_OMSCHRIJVING");
    LUBStatus = Lookup(begeleidingPagina, "LUBStatus", FBegeleidingStatussen, "P_ID", "P_OMSCHRIJVING");
    gForm->addRow(S("&Type begeleiding"), FB.BegeleidingType);
    gForm->addRow(S("&Subtype"), FB.Subtype);
    gForm->addRow(S("St&atus"), LUBStatus);
    niveaus(begeleidingPagina, gForm, FB, "EB");
    EBOmschrijving = new QLineEdit(begeleidingPagina);
    EBOmschrijving->setObjectName(S("EBOmschrijving"));
    EBOmschrijving->setMaxLength(80);
    gForm->addRow(S("Korte &omschrijving"), EBOmschrijving);
    MBOpmerking = new QPlainTextEdit(begeleidingPagina);
    MBOpmerking->setObjectName(S("MBOpmerking"));
    gForm->addRow(S("Opmerking"), MBOpmerking);
    begeleidingLayout->addLayout(gForm);
    auto* bNota = Named<QLabel>(S("LBNota"), S(cNotaVerwijderen), begeleidingPagina);
    begeleidingLayout->addWidget(bNota);
    auto* bKnoppen = new QHBoxLayout;
    auto* bGroepen = Named<QPushButton>(S("BBGroepen"), S("Selecteer &groepen"), begeleidingPagina);
    BBAanmaken = Named<QPushButton>(S("BBAanmaken"), S("&Aanmaken"), begeleidingPagina);
    BBVerwijderen = Named<QPushButton>(S("BBVerwijderen"), S("&Verwijderen"), begeleidingPagina);
    bKnoppen->addWidget(bGroepen);
    bKnoppen->addStretch(1);
    bKnoppen->addWidget(BBAanmaken);
    bKnoppen->addWidget(BBVerwijderen);
    begeleidingLayout->addLayout(bKnoppen);
    PCPaginas->addTab(begeleidingPagina, S("Begeleiding"));
    layout->addWidget(PCPaginas, 1);

    connect(BSelectAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    connect(BSelectNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    connect(BInterventie, &QPushButton::clicked, this, Guarded([this] { NaarPagina(pgInterventie); }));
    connect(BBegeleiding, &QPushButton::clicked, this, Guarded([this] { NaarPagina(pgBegeleiding); }));
    connect(iGroepen, &QPushButton::clicked, this, Guarded([this] { NaarPagina(pgGroepen); }));
    connect(bGroepen, &QPushButton::clicked, this, Guarded([this] { NaarPagina(pgGroepen); }));
    connect(BIAanmaken, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(true, true); }));
    connect(BIVerwijderen, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(true, false); }));
    connect(BBAanmaken, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(false, true); }));
    connect(BBVerwijderen, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(false, false); }));
    for (TPaginaControls* pagina : {&FI, &FB}) {
        // A change of type has to refresh the subtype filter, because that filter reads the chosen
        // type itself and is not told about the change. The first change also switches it on.
        pagina->BegeleidingType->OnChange = [this, pagina] {
            pagina->Subtypes->SetFiltered(true);
            pagina->Subtypes->RefreshFilter();
            UpdateKnoppen();
        };
        connect(pagina->Datum, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    }
    LUIType->OnChange = [this] { UpdateKnoppen(); };
    LUIMotief->OnChange = [this] { UpdateKnoppen(); };
}

// FGebruiktNiveaus must be set first: GroepenGeopend ends in RolGewijzigd, which uses it to fill
// the level boxes. The roles are opened before the groups for the same reason, as their filter and
// the role lookup depend on them.
void TLLOIntervBegelInGroep::InitDataModule()
{
    FGebruiktNiveaus = GebruiktNiveaus();
    for (TPaginaControls* pagina : {&FI, &FB})
        for (QWidget* control : pagina->NiveauControls)
            control->setVisible(FGebruiktNiveaus);
    EDatum->SetDate(Adminprefs::WerkDatum().date());
    PCPaginas->setCurrentIndex(pgGroepen);
    FRollen->Open();
    const int user = GetUID();
    // The query takes the user id under five parameter names, and each gets the same value.
    for (const char* param : {"U_ID", "U2_ID", "U3_ID", "U4_ID", "U5_ID"})
        FGroepen->ParamByName(S(param))->SetValue(user);
    FGroepen->Open();
    GroepenGeopend();
}

int TLLOIntervBegelInGroep::Pagina() const { return PCPaginas->currentIndex(); }

// Limits the role list to roles that occur in the user's groups. It collects the masks of the
// groups before RolGewijzigd first switches on the group filter; with that filter active only the
// groups of one role would be counted.
void TLLOIntervBegelInGroep::GroepenGeopend()
{
    QList<int> masks;
    for (FGroepen->First(); !FGroepen->Eof(); FGroepen->Next())
        masks << FGroepen->FieldByName(S("FA_EXTRADATA"))->AsInteger();
    const QList<int> rollen = Lloingroepregels::RollenInMasks(masks);
    // The list is captured by value because the filter keeps running long after this method has
    // returned.
    FRollen->OnFilterRecord = [rollen](TDataSet& dataSet, bool& accept) {
        accept = rollen.contains(dataSet.FieldByName(S("LVR_ID"))->AsInteger());
    };
    if (rollen.isEmpty())
        Qumodlg::ShowMessage(S(cGeenGroepen));
    FRollen->SetFiltered(true);
    FRollen->RefreshFilter();
    // With a single possible role there is nothing to choose, so it is filled in at once.
    if (rollen.size() == 1)
        LURol->SetLookupID(rollen.first());
    // Called even when no role is selected: FRolBit then becomes 0, which hides the groups until
    // the user picks a role.
    RolGewijzigd();
}

// Applies the chosen role to the whole form: the group filter, the ticks and the level limits.
// Without a role the bit and both limits are 0.
void TLLOIntervBegelInGroep::RolGewijzigd()
{
    const qint64 rol = LURol->GetLookupID();
    FRolBit = rol >= 0 ? Lloingroepregels::RolBit(int(rol)) : 0;
    if (FGroepen->Active()) {
        // The ticks are cleared at a change of role, so that the selection starts again with the
        // groups of the new role.
        FGroepen->SetSelectedField(S("FA_SELECTED"), false);
        FGroepen->SetFiltered(true);
        FGroepen->RefreshFilter();
    }
    // A role that is not found, or has no value in this column, gives an empty QVariant and so a
    // limit of 0.
    FMaxNiveau = rol >= 0 ? FRollen->Lookup(S("LVR_ID"), rol, S("LVR_USERNIVEAU")).toInt() : 0;
    FMaxInzage = rol >= 0 ? FRollen->Lookup(S("LVR_ID"), rol, S("LVR_READONLY")).toInt() : 0;
    for (TPaginaControls* pagina : {&FI, &FB}) {
        // The maximum has to be set before the value, since a spin box clamps its value to its
        // range. Going from a limit of 0 to 3, setting the value first would leave it at 0. The
        // proposed level is the highest one the role allows, or 0 when levels are not in use.
        pagina->Niveau->setMaximum(FMaxNiveau);
        pagina->Inzage->setMaximum(FMaxInzage);
        pagina->Niveau->setValue(FGebruiktNiveaus ? FMaxNiveau : 0);
        pagina->Inzage->setValue(FGebruiktNiveaus ? FMaxInzage : 0);
    }
    UpdateKnoppen();
}

void TLLOIntervBegelInGroep::SelecteerAlles(bool selected)
{
    if (!FGroepen->Active())
        return;
    // Only the groups the role shows.
    const TBookmark plek = FGroepen->GetBookmark();
    for (FGroepen->First(); !FGroepen->Eof(); FGroepen->Next()) {
        FGroepen->Edit();
        FGroepen->FieldByName(S("FA_SELECTED"))->SetAsBoolean(selected);
        FGroepen->Post();
    }
    // The walk moves the dataset's own cursor, so the row the user was on is restored, provided
    // the bookmark still exists.
    if (FGroepen->BookmarkValid(plek))
        FGroepen->GotoBookmark(plek);
    UpdateKnoppen();
}

// Loads a type list for the given role bit. A list that is already open for that bit is kept,
// which saves a query on each visit to the page; a new bit takes effect only by closing and
// opening again.
void TLLOIntervBegelInGroep::HeropenTypes(TQumoClientDataSet* dataSet, int rolBit)
{
    if (dataSet->Active() && dataSet->ParamByName(S("RolMask"))->Value().toInt() == rolBit)
        return;
    dataSet->ParamByName(S("RolMask"))->SetValue(rolBit);
    dataSet->Close();
    dataSet->Open();
}

// Prepares the data of the target page before showing it. Going back to the groups needs no
// preparation, so that case only switches the page.
void TLLOIntervBegelInGroep::NaarPagina(int pagina)
{
    // A tick the user has just set may still be in an unfinished edit; posting it makes it count
    // when the groups are collected.
    if (FGroepen->Active() && FGroepen->State() == dsEdit)
        FGroepen->Post();
    if (pagina == pgInterventie) {
        // The date of the group page is copied at each visit, so it replaces a date typed here
        // during an earlier visit.
        FI.Datum->SetDate(EDatum->Date());
        for (TQumoClientDataSet* dataSet : {FInterventieTypes, FI.BegeleidingTypes, FI.Subtypes})
            HeropenTypes(dataSet, FRolBit);
        FMotieven->Open();
        FInterventieStatussen->Open();
    } else if (pagina == pgBegeleiding) {
        FB.Datum->SetDate(EDatum->Date());
        for (TQumoClientDataSet* dataSet : {FB.BegeleidingTypes, FB.Subtypes})
            HeropenTypes(dataSet, FRolBit);
        FBegeleidingStatussen->Open();
    }
    PCPaginas->setCurrentIndex(pagina);
    UpdateKnoppen();
}

// Returns the ids of the ticked groups as one comma-separated string: groups 4 and 9 give "4,9".
// The result is empty when nothing is ticked or the dataset is closed. Groups hidden by the role
// filter are not visited, and the cursor is put back afterwards.
QString TLLOIntervBegelInGroep::AangevinkteGroepen() const
{
    QStringList ids;
    if (!FGroepen->Active())
        return {};
    const TBookmark plek = FGroepen->GetBookmark();
    for (FGroepen->First(); !FGroepen->Eof(); FGroepen->Next())
        if (FGroepen->FieldByName(S("FA_SELECTED"))->AsBoolean())
            ids << FGroepen->FieldByName(S("FA_ID"))->AsString();
    if (FGroepen->BookmarkValid(plek))
        FGroepen->GotoBookmark(plek);
    return ids.join(QLatin1Char(','));
}

// Runs one action for the current page: the first flag chooses the page and the second chooses
// between creating and deleting. The ticks are not checked again here; UpdateKnoppen opens the way
// to the record pages only when a group is ticked.
void TLLOIntervBegelInGroep::Uitvoeren(bool interventie, bool aanmaken)
{
    const TPaginaControls& p = interventie ? FI : FB;
    const QString opmerking = (interventie ? MIOpmerking : MBOpmerking)->toPlainText();
    // The remark of a guidance record is checked before the question is asked. The call's result
    // is not used, so it can only stop the run by throwing.
    if (!interventie)
        Lloingroepregels::ControleerOpmerking(opmerking);
    // Any answer other than yes, including closing the dialog, leaves the records alone.
    if (!aanmaken && Qumodlg::MessageDlg(S(cVraagVerwijderen), mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
        return;
    Lloingroepregels::TGroepActie actie;
    actie.Groepen = AangevinkteGroepen();
    actie.Aanmaken = aanmaken;
    // When levels are not in use their boxes are hidden, so zero is sent whatever they contain.
    actie.Niveau = FGebruiktNiveaus ? p.Niveau->value() : 0;
    actie.Inzage = FGebruiktNiveaus ? p.Inzage->value() : 0;
    actie.Datum = p.Datum->Date();
    actie.Opmerking = opmerking;
    QVariantList data;
    if (interventie) {
        actie.Type = Id(LUIType);
        actie.Motief = Id(LUIMotief);
        actie.Status = Id(LUIStatus);
        actie.Omschrijving = EIOmschrijving->text();
        // The guidance attached to an intervention is optional: UpdateKnoppen does not require it,
        // so this date can be invalid and the two ids below negative.
        actie.BegeleidingDatum = EIBDatum->Date();
        actie.BegeleidingType = Id(FI.BegeleidingType);
        actie.BegeleidingSubtype = Id(FI.Subtype);
        data = Lloingroepregels::JobDataInterventies(actie);
    } else {
        actie.Type = Id(FB.BegeleidingType);
        // For guidance the Motief member carries the id of the subtype, and JobDataBegeleidingen
        // receives it there. BegeleidingSubtype is filled only for interventions.
        actie.Motief = Id(FB.Subtype);
        actie.Status = Id(LUBStatus);
        actie.Omschrijving = EBOmschrijving->text();
        data = Lloingroepregels::JobDataBegeleidingen(actie);
    }
    // The job id is fetched at the first run and reused for later ones, so merely opening the form
    // does not take one.
    if (FJobID <= 0)
        FJobID = GetJobID();
    // The job may return a text for the user; an empty text means there is nothing to show.
    const TJobResult resultaat = ExecuteJobWithResult(cJobInGroep, FJobID, CreateJobData(data));
    if (!resultaat.Text.isEmpty())
        Qumodlg::QumoMessage(resultaat.Text);
}

// Recomputes the buttons of all pages at once, whichever page is in front, so callers need not
// know which button their change affects.
void TLLOIntervBegelInGroep::UpdateKnoppen()
{
    const bool groepen = FGroepen->Active() && !FGroepen->IsEmpty();
    BSelectAlles->setEnabled(groepen);
    BSelectNiets->setEnabled(groepen);
    bool aangevinkt = false;
    if (groepen) {
        const TBookmark plek = FGroepen->GetBookmark();
        // Stops at the first ticked group, as one is enough. Next still runs once after the hit,
        // so the cursor is past that row and has to be restored from the bookmark.
        for (FGroepen->First(); !FGroepen->Eof() && !aangevinkt; FGroepen->Next())
            aangevinkt = FGroepen->FieldByName(S("FA_SELECTED"))->AsBoolean();
        if (FGroepen->BookmarkValid(plek))
            FGroepen->GotoBookmark(plek);
    }
    BInterventie->setEnabled(aangevinkt);
    BBegeleiding->setEnabled(aangevinkt);
    // Type, date and motive are required, for deleting as well as for creating. Status and
    // guidance are not tested, which is why their controls have no handler that calls this method
    // for their own sake.
    const bool interventie = LUIType->GetLookupID() >= 0 && FI.Datum->Date().isValid() && LUIMotief->GetLookupID() >= 0;
    BIAanmaken->setEnabled(interventie);
    BIVerwijderen->setEnabled(interventie);
    // Guidance needs only a type and a valid date; the subtype may stay empty.
    const bool begeleiding = FB.BegeleidingType->GetLookupID() >= 0 && FB.Datum->Date().isValid();
    BBAanmaken->setEnabled(begeleiding);
    BBVerwijderen->setEnabled(begeleiding);
}
