/*
 * Lets the user narrow a list of pupils by guidance, intervention and period. Edits are copied
 * into FStaat, Llofilterregels derives the filter flags from it, and VulParameters passes it to
 * the pupil dataset just before that opens. Changing a criterion therefore does not refresh the
 * list; Toepassen and Leegmaken do so by closing and reopening it. InitFrameObjects must run after
 * construction, because it sets the user and opens the lists behind the choices. The frame shows
 * either the full panel or a low bar with the summary.
 */
#include "Frafilterinterventie.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

// Three providers, but their rows share the LVT_ columns, which is why one builder, typeLijst, can
// serve them all.
constexpr auto cTypeBegeleidingProvider = "DSPLVSSelectBegeleidingType";
constexpr auto cSubTypeBegeleidingProvider = "DSPLVSSelectBegeleidingSubType";
constexpr auto cTypeInterventieProvider = "DSPLVSSelectInterventieType";

QString DatumTekst(const QDate& datum)
{
    return datum.isValid() ? datum.toString(S("dd/MM/yyyy")) : QString();
}

} // namespace

// The provider of the pupil list is a parameter, so different screens can use the same frame. The
// datasets are made through the form, while their handlers capture this frame; they must not be
// opened once the frame is gone.
TFilterInterventieFrame::TFilterInterventieFrame(TQumoDBForm* form, const QString& provider, QWidget* parent)
    : QWidget(parent)
    , FForm(form)
{
    FLeerlingen = form->CreateClientDataSet(provider, S("CDSLeerlingen"));
    FLeerlingen->SetIDField(S("LL_ID"));
    FLeerlingen->SetReadOnly(true);
    // Parameters are filled at the moment of opening, so each open takes the current FStaat and no
    // caller has to set them first.
    FLeerlingen->BeforeOpen = [this](TDataSet& dataSet) { VulParameters(dataSet); };
    // Labels and formats are set after opening, when the fields can be looked up by name. This
    // handler captures nothing, as it works on the dataset it receives.
    FLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_ID", "ID leerling"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_NAAMSORT", "Naam sort"}, {"LL_VOORNAAMSORT", "Voornaam sort"},
                                  {"IU_ID", "ID inuit"}, {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"}, {"SC_ID", "ID school"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"}, {"SC_NAAM", "School"},
                                  {"IS_ID", "ID instelling"}, {"IS_CODE", "Instelling"},
                                  {"IS_NAAMGEBRUIKER", "Naam instelling"}, {"LB_ID", "ID loopbaan"}, {"LB_VAN", "Van"},
                                  {"LB_TOT", "Tot"}, {"KG_ID", "ID klasgroep"}, {"KG_CODE", "Klasgroep"},
                                  {"KL_ID", "ID klas"}, {"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Klas omschrijving"}});
        // These formats are the dataset's own, with a small mm for the month; Qt's date formats
        // use MM.
        for (const char* veld : {"IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING", "LB_VAN", "LB_TOT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDSLeerlingen = form->CreateDataSource(FLeerlingen);

    // The type lists within the role filter.
    const auto typeLijst = [this, form](const char* provider, const char* naam) {
        TQumoClientDataSet* lijst = form->CreateClientDataSet(S(provider), S(naam));
        lijst->SetReadOnly(true);
        lijst->BeforeOpen = [this, lijst](TDataSet&) {
            lijst->ParamByName(S("ROLMASK"))->SetValue(Llofilterregels::RolMask(FStaat.RolFilter));
        };
        lijst->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
            accept = Llofilterregels::RolToegelaten(FStaat.RolFilter, dataSet.FieldByName(S("LVT_ROLLEN"))->AsInteger());
        };
        return lijst;
    };
    FTypesBegeleiding = typeLijst(cTypeBegeleidingProvider, "CDSTypesBegeleiding");
    FSubTypesBegeleiding = typeLijst(cSubTypeBegeleidingProvider, "CDSSubTypesBegeleiding");
    FTypesInterventie = typeLijst(cTypeInterventieProvider, "CDSTypesInterventie");
    // The parameter lists do not depend on the role filter and so bypass typeLijst. The form takes
    // over the unique_ptr; the members are plain pointers that must not be deleted here.
    FStatusBegeleiding = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("STABG")));
    FMotieven = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPMI")));
    FStatusInterventie = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LIST")));

    // --- the expanded panel
    FPaneel = Named<QWidget>(S("PNFilter"), this);
    auto* paneel = new QVBoxLayout(FPaneel);
    auto* groepen = new QHBoxLayout();
    auto* begeleiding = Named<QGroupBox>(S("GBBegeleiding"), S(" Filter op begeleiding "), FPaneel);
    auto* bLayout = new QFormLayout(begeleiding);
    FLUTypeBegeleiding = Keuze(begeleiding, FTypesBegeleiding, "LVT_ID", "LVT_OMSCHRIJVING", "LUTypeBegeleiding",
                               "TLVSBegeleidingsTypesForm");
    FLUSubTypeBegeleiding = Keuze(begeleiding, FSubTypesBegeleiding, "LVT_ID", "LVT_OMSCHRIJVING",
                                  "LUSubTypeBegeleiding", "TLVSBegeleidingSubTypesForm");
    FLUStatusBegeleiding = Keuze(begeleiding, FStatusBegeleiding, "P_ID", "P_OMSCHRIJVING", "LUStatusBegeleiding",
                                 "TParamsForm");
    bLayout->addRow(S("&Type"), FLUTypeBegeleiding);
    bLayout->addRow(S("&Subtype"), FLUSubTypeBegeleiding);
    bLayout->addRow(S("St&atus"), FLUStatusBegeleiding);
    auto* interventie = Named<QGroupBox>(S("GBInterventie"), S(" Filter op interventie "), FPaneel);
    auto* iLayout = new QFormLayout(interventie);
    FLUTypeInterventie = Keuze(interventie, FTypesInterventie, "LVT_ID", "LVT_OMSCHRIJVING", "LUTypeInterventie",
                               "TLVSInterventieTypesForm");
    FLUMotiefInterventie = Keuze(interventie, FMotieven, "P_ID", "P_OMSCHRIJVING", "LUMotiefInterventie", "TParamsForm");
    FLUStatusInterventie = Keuze(interventie, FStatusInterventie, "P_ID", "P_OMSCHRIJVING", "LUStatusInterventie",
                                 "TParamsForm");
    iLayout->addRow(S("T&ype"), FLUTypeInterventie);
    iLayout->addRow(S("Motie&f"), FLUMotiefInterventie);
    iLayout->addRow(S("&Status"), FLUStatusInterventie);
    // Guidance keeps half of the width.
    groepen->addWidget(begeleiding, 1);
    groepen->addWidget(interventie, 1);
    paneel->addLayout(groepen);
    // The guidance type has its own handler because it also narrows the subtypes. That handler
    // ends in CriteriumGewijzigd, which the other five edits call directly.
    FLUTypeBegeleiding->OnChange = [this] { TQumoForm::RunUserAction([this] { TypeBegeleidingGewijzigd(); }); };
    for (TQumoLookupEdit* edit : {FLUSubTypeBegeleiding, FLUStatusBegeleiding, FLUTypeInterventie, FLUMotiefInterventie,
                                  FLUStatusInterventie})
        edit->OnChange = [this] { TQumoForm::RunUserAction([this] { CriteriumGewijzigd(); }); };

    auto* datum = Named<QGroupBox>(S("GBDatum"), S("Filter op datum"), FPaneel);
    auto* dLayout = new QVBoxLayout(datum);
    auto* datums = new QHBoxLayout();
    FVanaf = Named<TQumoDBDateEdit>(S("EDVanafDatum"), datum);
    FTot = Named<TQumoDBDateEdit>(S("EDTotDatum"), datum);
    auto* vanafLabel = new QLabel(S("Va&naf datum"), datum);
    vanafLabel->setBuddy(FVanaf);
    auto* totLabel = new QLabel(S("Tot &datum"), datum);
    totLabel->setBuddy(FTot);
    datums->addWidget(vanafLabel);
    datums->addWidget(FVanaf);
    datums->addWidget(totLabel);
    datums->addWidget(FTot);
    datums->addStretch(1);
    dLayout->addLayout(datums);
    // editingFinished also comes when the user presses Enter or leaves the edit, not at each typed
    // character, so a half-typed date does not change the other one.
    connect(FVanaf, &QLineEdit::editingFinished, this, [this] { TQumoForm::RunUserAction([this] { VanafVerlaten(); }); });
    connect(FTot, &QLineEdit::editingFinished, this, [this] { TQumoForm::RunUserAction([this] { TotVerlaten(); }); });
    const char* const keuzes[] = {"Enkel leerlingen met begeleiding tussen de gekozen data",
                                  "Enkel leerlingen met interventie tussen de gekozen data",
                                  "Leerlingen met interventie of begeleiding tussen gekozen data"};
    // The position in keuzes is also the FilterIndex: 0 guidance, 1 intervention, 2 either of
    // them. Reordering the texts would change what the server is asked for.
    for (int tag = 0; tag < 3; ++tag) {
        FKeuzes[tag] = Named<QRadioButton>(S("RBFilter%1").arg(tag), S(keuzes[tag]), datum);
        dLayout->addWidget(FKeuzes[tag]);
        // clicked is sent for a user's click and not for setChecked. Code that checks a button
        // itself must therefore see to it that FilterIndex follows, as DatumsGewijzigd does.
        connect(FKeuzes[tag], &QRadioButton::clicked, this, TQumoForm::Guarded([this, tag] {
                    FStaat.FilterIndex = tag;
                    Llofilterregels::BerekenVlaggen(FStaat, BeideDatums());
                }));
    }
    // Matches the FilterIndex 2 that InitFrameObjects puts in the state.
    FKeuzes[2]->setChecked(true);
    paneel->addWidget(datum);

    auto* knoppen = new QHBoxLayout();
    auto* verberg = Named<QPushButton>(S("BVerbergFilters"), S("&Verberg filters"), FPaneel);
    verberg->setToolTip(S("Filteropties verbergen"));
    connect(verberg, &QPushButton::clicked, this, TQumoForm::Guarded([this] { VerbergFilters(); }));
    FToepassen = Named<QPushButton>(S("BToepassen"), S("T&oepassen"), FPaneel);
    FToepassen->setToolTip(S("Filtervoorwaarden toepassen"));
    connect(FToepassen, &QPushButton::clicked, this, TQumoForm::Guarded([this] { Toepassen(); }));
    auto* leeg = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), FPaneel);
    leeg->setToolTip(S("Filtervoorwaarden leegmaken"));
    connect(leeg, &QPushButton::clicked, this, TQumoForm::Guarded([this] { Leegmaken(); }));
    knoppen->addWidget(verberg);
    knoppen->addStretch(1);
    knoppen->addWidget(FToepassen);
    knoppen->addWidget(leeg);
    paneel->addLayout(knoppen);

    // --- the collapsed bar
    FBalk = Named<QWidget>(S("PNBalk"), this);
    auto* balk = new QHBoxLayout(FBalk);
    FSamenvatting = Named<QLabel>(S("LBSamenvatting"), FBalk);
    balk->addWidget(FSamenvatting, 1);
    auto* toon = Named<QPushButton>(S("BToonFilters"), S("&Toon Filters"), FBalk);
    connect(toon, &QPushButton::clicked, this, TQumoForm::Guarded([this] { ToonFilters(); }));
    // A second button is needed because the one in the panel is hidden along with it; both call
    // Leegmaken.
    auto* leeg2 = Named<QPushButton>(S("BLeegmaken2"), S("&Leegmaken"), FBalk);
    leeg2->setToolTip(S("Filtervoorwaarden leegmaken"));
    connect(leeg2, &QPushButton::clicked, this, TQumoForm::Guarded([this] { Leegmaken(); }));
    balk->addWidget(toon);
    balk->addWidget(leeg2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPaneel);
    layout->addWidget(FBalk);
    // Comes last, since the fixed height is taken from the size hint of the finished panel.
    ToonFilters();
}

// Binds an edit to a lookup list by its key and text columns. It connects no OnChange, so a new
// choice must also be wired in the constructor and read in CriteriumGewijzigd. The list is a
// TDataSet so that both the type lists and the parameter lists fit.
TQumoLookupEdit* TFilterInterventieFrame::Keuze(QWidget* parent, TDataSet* lijst, const char* id, const char* tekst,
                                                const char* naam, const char* recordForm)
{
    auto* edit = Named<TQumoLookupEdit>(S(naam), parent);
    edit->SetLookupDataSet(lijst, S(id), S(tekst));
    edit->SetRecordForm(S(recordForm));
    return edit;
}

int TFilterInterventieFrame::ID(const TQumoLookupEdit* edit)
{
    const qint64 id = edit->GetLookupID();
    // Every negative id becomes -1, the one value FStaat uses for "no choice": 12 stays 12, -5
    // becomes -1.
    return id < 0 ? -1 : int(id);
}

void TFilterInterventieFrame::InitFrameObjects(int userID)
{
    // Resets the state by position, so the values must follow the field order of TFilterStaat. The
    // role filter is carried over, because SetRolFilter may have been called before this.
    FStaat = Llofilterregels::TFilterStaat{userID, {}, {}, false, -1, -1, -1, false, -1, -1, -1, -1, 2, FStaat.RolFilter};
    // The choices show their texts from their lists.
    for (TQumoClientDataSet* lijst : {static_cast<TQumoClientDataSet*>(FTypesBegeleiding), FSubTypesBegeleiding,
                                      FTypesInterventie, static_cast<TQumoClientDataSet*>(FStatusBegeleiding),
                                      static_cast<TQumoClientDataSet*>(FMotieven),
                                      static_cast<TQumoClientDataSet*>(FStatusInterventie)})
        if (!lijst->Active())
            lijst->Open();
    // The frame starts collapsed. DatumsGewijzigd then brings the radio buttons, the apply button
    // and the flags in line with the date edits.
    VerbergFilters();
    DatumsGewijzigd();
}

void TFilterInterventieFrame::SetRolFilter(int rolFilter)
{
    // An unchanged filter returns early and spares a trip to the provider.
    if (rolFilter == FStaat.RolFilter)
        return;
    FStaat.RolFilter = rolFilter;
    // Reopening runs BeforeOpen again, which hands ROLMASK its new value. A list that is still
    // closed gets it at its first open.
    if (FSubTypesBegeleiding->Active())
        FSubTypesBegeleiding->Reopen();
}

bool TFilterInterventieFrame::BeideDatums() const
{
    // Looks at the edits and not at FStaat, so the answer is right even before a handler has
    // copied the dates.
    return FVanaf->Date().isValid() && FTot->Date().isValid();
}

void TFilterInterventieFrame::CriteriumGewijzigd()
{
    // All six choices are read again whichever one changed, so a single handler will do and the
    // state cannot lag behind for one of them.
    FStaat.TypeBegeleiding = ID(FLUTypeBegeleiding);
    FStaat.SubTypeBegeleiding = ID(FLUSubTypeBegeleiding);
    FStaat.StatusBegeleiding = ID(FLUStatusBegeleiding);
    FStaat.TypeInterventie = ID(FLUTypeInterventie);
    FStaat.MotiefInterventie = ID(FLUMotiefInterventie);
    FStaat.StatusInterventie = ID(FLUStatusInterventie);
    // The flags depend on the choices and on the dates, so they are recalculated after the last
    // choice is stored.
    Llofilterregels::BerekenVlaggen(FStaat, BeideDatums());
}

void TFilterInterventieFrame::TypeBegeleidingGewijzigd()
{
    const int type = ID(FLUTypeBegeleiding);
    // The list must be open before Locate below can search it.
    if (!FSubTypesBegeleiding->Active())
        FSubTypesBegeleiding->Open();
    // For type 4 the filter is (LVT_PARENT_FK IS NULL) OR (LVT_PARENT_FK=4): subtypes without a
    // parent fit every type. With no type chosen the text is empty and excludes nothing.
    FSubTypesBegeleiding->SetFilter(type >= 0 ? S("(LVT_PARENT_FK IS NULL) OR (LVT_PARENT_FK=%1)").arg(type) : QString());
    // Filtering also stays on with an empty text when a role filter is set, because the role check
    // in OnFilterRecord needs it.
    FSubTypesBegeleiding->SetFiltered(!FSubTypesBegeleiding->Filter().isEmpty() || FStaat.RolFilter != 0);
    // A subtype the new type excludes goes.
    const int subtype = ID(FLUSubTypeBegeleiding);
    // Searches after the new filter is in place, so a subtype that fell out is not found and the
    // edit is emptied.
    if (subtype >= 0 && !FSubTypesBegeleiding->Locate(S("LVT_ID"), subtype))
        FLUSubTypeBegeleiding->SetLookupID(-1);
    // Runs last, so that FStaat receives the subtype as it stands after the possible clearing.
    CriteriumGewijzigd();
}

// Keeps the period in order when the user leaves the start date: from 10 May with to 3 May moves
// the end to 10 May, and an empty end is filled with the start. Clearing the start leaves a valid
// end alone, since no valid date is lower than an invalid one.
void TFilterInterventieFrame::VanafVerlaten()
{
    if (FBezig)
        return;
    // While one date handler adjusts the other edit, FBezig makes a nested call of either handler
    // return at once. The rollback restores the flag on every way out, exceptions included.
    const QScopedValueRollback<bool> bezig(FBezig, true);
    FStaat.VanafDatum = FVanaf->Date();
    if (!FTot->Date().isValid() || FTot->Date() < FVanaf->Date()) {
        FTot->SetDate(FVanaf->Date());
        FStaat.TotDatum = FTot->Date();
    }
    DatumsGewijzigd();
}

// Mirrors VanafVerlaten: to 3 May with from 10 May moves the start to 3 May. Clearing the end also
// clears the start, because a valid date compares higher than an invalid one.
void TFilterInterventieFrame::TotVerlaten()
{
    if (FBezig)
        return;
    const QScopedValueRollback<bool> bezig(FBezig, true);
    FStaat.TotDatum = FTot->Date();
    if (!FVanaf->Date().isValid() || FVanaf->Date() > FTot->Date()) {
        FVanaf->SetDate(FTot->Date());
        FStaat.VanafDatum = FVanaf->Date();
    }
    DatumsGewijzigd();
}

// Brings the controls in line with the dates. Two dates enable the three choices and the apply
// button; no dates allow applying without a period; a single date blocks applying until the other
// is given or it is removed.
void TFilterInterventieFrame::DatumsGewijzigd()
{
    const bool beide = BeideDatums();
    for (QRadioButton* knop : FKeuzes)
        knop->setEnabled(beide);
    // All three choices speak of the chosen dates, so without a full period the widest one, 2, is
    // forced. The state is set by hand because setChecked sends no clicked.
    if (!beide) {
        FKeuzes[2]->setChecked(true);
        FStaat.FilterIndex = 2;
    }
    const bool geen = !FVanaf->Date().isValid() && !FTot->Date().isValid();
    FToepassen->setEnabled(beide || geen);
    // Comes after the possible reset of FilterIndex, so that the flags are not worked out from the
    // old choice.
    Llofilterregels::BerekenVlaggen(FStaat, beide);
}

QString TFilterInterventieFrame::Samenvatting() const
{
    // Reads the label, so it describes the last applied filter and not choices still waiting for
    // Toepassen.
    return FSamenvatting->text();
}

void TFilterInterventieFrame::Toepassen()
{
    // The state and the edits are emptied separately: this call works on FStaat, the loops below
    // on the screen. Index 0 empties the intervention edits, 1 the guidance edits, and 2 leaves
    // both groups.
    Llofilterregels::LeegAndereGroep(FStaat);
    if (FStaat.FilterIndex == 0)
        for (TQumoLookupEdit* edit : {FLUTypeInterventie, FLUMotiefInterventie, FLUStatusInterventie})
            edit->SetLookupID(-1);
    else if (FStaat.FilterIndex == 1)
        for (TQumoLookupEdit* edit : {FLUTypeBegeleiding, FLUSubTypeBegeleiding, FLUStatusBegeleiding})
            edit->SetLookupID(-1);
    Llofilterregels::BerekenVlaggen(FStaat, BeideDatums());
    // Opening is what triggers VulParameters, so the dataset must be closed first to fetch with
    // the new values.
    FLeerlingen->Close();
    FLeerlingen->Open();
    // An edit without a chosen id adds an empty text, whatever it may display.
    const auto tekst = [](TQumoLookupEdit* edit) { return edit->GetLookupID() >= 0 ? edit->Text() : QString(); };
    // Made after the clearing above, so the summary names no criterion of the group that was
    // dropped. The dates appear as a pair or not at all.
    FSamenvatting->setText(Llofilterregels::Samenvatting(
        FStaat, BeideDatums() ? FVanaf->text() : QString(), BeideDatums() ? FTot->text() : QString(),
        {tekst(FLUTypeBegeleiding), tekst(FLUSubTypeBegeleiding), tekst(FLUStatusBegeleiding)},
        {tekst(FLUTypeInterventie), tekst(FLUMotiefInterventie), tekst(FLUStatusInterventie)}));
}

void TFilterInterventieFrame::Leegmaken()
{
    FVanaf->SetDate(QDate());
    FTot->SetDate(QDate());
    // SetDate does not count as a user leaving the edit, so the date handlers are not relied on
    // and the state is emptied directly.
    FStaat.VanafDatum = FStaat.TotDatum = QDate();
    for (TQumoLookupEdit* edit : {FLUTypeBegeleiding, FLUSubTypeBegeleiding, FLUStatusBegeleiding, FLUTypeInterventie,
                                  FLUMotiefInterventie, FLUStatusInterventie})
        edit->SetLookupID(-1);
    FStaat.TypeBegeleiding = FStaat.SubTypeBegeleiding = FStaat.StatusBegeleiding = -1;
    FStaat.TypeInterventie = FStaat.MotiefInterventie = FStaat.StatusInterventie = -1;
    // Both flags must be off before the list reopens, because VulParameters sends them as they are
    // at that moment.
    FStaat.FilterBegeleiding = FStaat.FilterInterventie = false;
    FLeerlingen->Close();
    FLeerlingen->Open();
    FKeuzes[2]->setChecked(true);
    // With both dates empty this disables the choices, sets FilterIndex to 2 and enables the apply
    // button again.
    DatumsGewijzigd();
    FSamenvatting->clear();
}

void TFilterInterventieFrame::VerbergFilters()
{
    // Hides one part before showing the other, so the two are not visible together.
    FPaneel->hide();
    FBalk->show();
    // The fixed height lets the frame shrink to the bar and leaves the rest of the room to the
    // screen around it. ToonFilters sets it back to the height of the panel.
    setFixedHeight(FBalk->sizeHint().height());
}

void TFilterInterventieFrame::ToonFilters()
{
    FBalk->hide();
    FPaneel->show();
    setFixedHeight(FPaneel->sizeHint().height());
}

void TFilterInterventieFrame::VulParameters(TDataSet& dataSet)
{
    // The cast holds because this handler is attached to FLeerlingen alone, which is a
    // TQumoClientDataSet.
    auto& lijst = static_cast<TQumoClientDataSet&>(dataSet);
    const auto zet = [&lijst](const char* naam, const QVariant& waarde) {
        // A parameter the dataset does not have is skipped, so a provider may support just some of
        // the criteria.
        if (TParam* param = lijst.FindParam(S(naam)))
            param->SetValue(waarde);
    };
    // An empty date goes out as a null value and not as an invalid QDate.
    zet("VANAFDATUM", FStaat.VanafDatum.isValid() ? QVariant(FStaat.VanafDatum) : QVariant());
    zet("TOTDATUM", FStaat.TotDatum.isValid() ? QVariant(FStaat.TotDatum) : QVariant());
    // Asked for at each open, so a changed work date counts from the next refresh.
    zet("WERKDATUM", Adminprefs::WerkDatum().date());
    zet("FILTERBEGELEIDING", FStaat.FilterBegeleiding ? 1 : 0);
    zet("FILTERINTERVENTIE", FStaat.FilterInterventie ? 1 : 0);
    zet("FILTERINDEX", FStaat.FilterIndex);
    // Criteria that were not chosen are sent as -1, not as null like the dates.
    zet("TYPEBEGELEIDING", FStaat.TypeBegeleiding);
    zet("SUBTYPEBEGELEIDING", FStaat.SubTypeBegeleiding);
    zet("STATUSBEGELEIDING", FStaat.StatusBegeleiding);
    zet("TYPEINTERVENTIE", FStaat.TypeInterventie);
    zet("MOTIEFINTERVENTIE", FStaat.MotiefInterventie);
    zet("STATUSINTERVENTIE", FStaat.StatusInterventie);
    zet("SC_ID", FStaat.SchoolID);
}
