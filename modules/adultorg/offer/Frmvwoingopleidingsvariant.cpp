/*
 * Two screens that build the list on the right out of the list on the left: official variants
 * organised for a geography, and organised variants linked to a location. Both follow the
 * institution of the master, fill a box from it and load the two lists for the chosen entry.
 * Adding and removing goes through a TRecSelectionManager while FViaKnop is raised, since the
 * insert and delete guards of the form refuse otherwise. Afterwards the keys on the right are
 * gathered again, which greys the rows already taken on the left and updates the buttons.
 */
#include "Frmvwoingopleidingsvariant.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Iscolor.h"
#include "Vwoaanbod.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cGeografieProvider = "DSPSelectVWOGeografiePerSC";
constexpr auto cOfficieelProvider = "DSPSelectVWOBevoegdeOplVAr";
constexpr auto cIngerichtProvider = "DSPVWOIngOpleidingsVarianten";
constexpr auto cIngerichtRights = "TVWOIngOpleidingsVariantForm";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cBeschikbaarProvider = "DSPSelectVWOINGOPLVAR";
constexpr auto cGekoppeldProvider = "DSPVWOINGOPLVARVESTIGING";
constexpr auto cGekoppeldRights = "TVWOIngOpleidingsVariantVestForm";
constexpr auto cDavinciProvider = "DSPDavinciOpleidingsVar";

// The colour is read from the preferences while a control is being built, so a changed preference
// shows on a screen that is opened afterwards.
QString DavinciStijl()
{
    return S("background-color: %1").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name());
}

} // namespace

// --- what both screens share

TVWOIngOplVarBaseForm::TVWOIngOplVarBaseForm(QWidget* parent) : TVWOAanbodForm(parent) {}

TVWOIngOplVarBaseForm::~TVWOIngOplVarBaseForm() = default;

// The working date of the preferences, which need not be today. The filter, the queries and the
// prints all take it from here, so they agree on what is active.
QDate TVWOIngOplVarBaseForm::Werkdatum() { return Adminprefs::WerkDatum().date(); }

QCheckBox* TVWOIngOplVarBaseForm::MaakActief(QWidget* parent)
{
    // The box is kept in FActief for the filter and the print. The caller connects its toggle,
    // because the data set to filter differs per screen.
    FActief = Named<QCheckBox>(S("CBActief"), S("Toon enkel actieve"), parent);
    return FActief;
}

void TVWOIngOplVarBaseForm::PasActiefToe(TDataSet& dataSet)
{
    if (!dataSet.Active())
        return;
    // The filter goes off before its handler is replaced or removed, so the records are not
    // filtered halfway through the change.
    dataSet.SetFiltered(false);
    if (!FActief || !FActief->isChecked()) {
        dataSet.OnFilterRecord = nullptr;
        return;
    }
    // The date is captured by value: the filter keeps the working date of the moment it was
    // applied, and a later change of that date takes effect when this method runs again.
    const QDate datum = Werkdatum();
    dataSet.OnFilterRecord = [datum](TDataSet& ds, bool& accept) {
        accept = Vwoaanbod::IsActief(ds.FieldByName(S("CIO_VAN"))->AsDate(), ds.FieldByName(S("CIO_TOT"))->AsDate(),
                                     datum);
    };
    dataSet.SetFiltered(true);
}

void TVWOIngOplVarBaseForm::DavinciCommunicatie(const QString& code, const QString& omschrijving,
                                                const QVariant& davinciID)
{
    // The school is optional when the master is bound, so its absence comes to light here, before
    // a dialog is made.
    TDataSet* school = FSchool ? FSchool->DataSet() : nullptr;
    TField* sc = school ? school->FindField(S("SC_ID")) : nullptr;
    if (!sc)
        Qumoutils::RaiseClientError(S("School ID niet gevonden"));
    // The dialog has this form as its parent. Should it be destroyed while it is shown, the
    // QPointer becomes null and the delete at the end does nothing, instead of deleting twice.
    QPointer<TDepartementCallsDialog> dialog = new TDepartementCallsDialog(this);
    dialog->SetHeader(S("Davinci communicatie voor opleiding %s %s"), {code, omschrijving});
    try {
        // The parameters travel as one comma-separated text: Davinci id 12 in school 3 becomes
        // "ID_ID=12,SC_ID=3".
        dialog->InitData(DMQumo(), S(cDavinciProvider),
                         S("ID_ID=") + davinciID.toString() + S(",SC_ID=") + sc->AsString());
    } catch (...) {
        delete dialog.data();
        throw;
    }
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
    delete dialog.data();
}

void TVWOIngOplVarBaseForm::VoegAfdrukParametersToe(QStringList& params) const
{
    // The print gets the state of the box and the working date, so that it can make the same
    // selection as the screen. A screen without the box counts as unticked.
    params << S("Actieve=") + (FActief && FActief->isChecked() ? S("+") : S("-"));
    params << S("Werkdatum=") + Werkdatum().toString(S("dd/MM/yyyy"));
}

void TVWOIngOplVarBaseForm::VolgInstelling(TDataSource* master, TQumoClientDataSet* lijst)
{
    FInstelling = Bron(master, "IS_ID", "Kan de instelling niet vinden");
    // A master without a school is accepted; FSchool is then null, and the methods that use it
    // test for that.
    FSchool = FindDataSourceWithField(master, S("SC_ID"));
    lijst->SetMasterdataSource(FInstelling, S("IS_ID"));
    // The institution can already be open when the link is made. The list is then opened here,
    // unless making the link has done so.
    if (FInstelling->DataSet() && FInstelling->DataSet()->Active() && !lijst->Active())
        lijst->Open();
}

void TVWOIngOplVarBaseForm::VulKeuze(QComboBox* keuze, TDataSet& lijst, const char* code, const char* naam,
                                     const char* id)
{
    keuze->clear();
    for (lijst.First(); !lijst.Eof(); lijst.Next())
        keuze->addItem(lijst.FieldByName(S(code))->AsString() + S(" ") + lijst.FieldByName(S(naam))->AsString(),
                       lijst.FieldByName(S(id))->AsInteger());
    // Qt makes the first item current when items are added to an empty box. Going back to -1
    // leaves nothing chosen, so a later step to index 0 is a real change and gives a signal.
    // Callers raise FVullen around this method to keep the changes in between from counting as a
    // choice.
    keuze->setCurrentIndex(-1);
}

QList<int> TVWOIngOplVarBaseForm::GekozenRijen(TQumoDBgrid* grid)
{
    // The result holds record numbers, which count from 1, while grid rows count from 0: selected
    // rows 0 and 2 give 1 and 3. They are positions and not keys, so they are valid as long as the
    // order and the filter of the list stay the same.
    QList<int> rijen;
    if (grid->selectionModel()) {
        for (const QModelIndex& index : grid->selectionModel()->selectedRows())
            rijen << index.row() + 1;
    }
    TDataSet* ds = grid->DataSet();
    // Without a selection the current record stands in for it. A closed or empty list gives no
    // rows, and the loops of the callers then do nothing.
    if (rijen.isEmpty() && ds && ds->Active() && !ds->IsEmpty())
        rijen << ds->RecNo();
    return rijen;
}

// --- per geography

TVWOIngOpleidingsVariantForm::TVWOIngOpleidingsVariantForm(QWidget* parent)
    : TVWOIngOplVarBaseForm(parent), FSelectie(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc VWO: Ingerichte opleidingsvarianten"));
    SetTabCaption(S("Ingerichte opleidingsvarianten"));
    SetRightsKey(S(cIngerichtRights));
    // Records come and go only through the add and remove buttons.
    OnCanInsert = [this](TQumoDBForm&) { return FViaKnop; };
    OnCanDelete = [this](TQumoDBForm&) { return FViaKnop; };

    FGeografie = CreateClientDataSet(S(cGeografieProvider), S("CDSGeografie"));
    FGeografie->SetReadOnly(true);
    FGeografie->AfterOpen = [this](TDataSet&) { GeografieGeopend(); };
    FGeografie->AfterClose = [this](TDataSet&) {
        // Another institution: nothing is chosen.
        FIngericht->Close();
        FOfficieel->Close();
        FGekozenGeografie = -1;
        // Clearing the box changes its index. FVullen keeps the handler from taking that for a
        // choice, and the rollback restores it even if an exception passes.
        const QScopedValueRollback<bool> bezig(FVullen, true);
        FGeografieKeuze->clear();
    };

    FOfficieel = CreateClientDataSet(S(cOfficieelProvider), S("CDSOfficieel"));
    FOfficieel->SetReadOnly(true);
    FOfficieel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOO_CODE", "Code"}, {"VOO_OMSCHRIJVING", "Omschrijving"},
                                {"VOB_AANVANGSDATUM", "Bevoegdheid van"}, {"VOB_EINDDATUM", "Bevoegdheid tot"},
                                {"VOO_INRICHTBAAR", "Inrichtbaar"}, {"VO_ONDERWIJSVORM", "Onderwijsvorm"},
                                {"VO_ORGANISATIEVORM", "Organisatievorm"}, {"VOG_OMSCHRIJVING", "Studiegebied"}});
        // The filter is set again at each opening, so a reload for another geography follows the
        // tick box too.
        PasInrichtbaarToe();
    };
    FOfficieel->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    FDSOfficieel = CreateDataSource(FOfficieel);

    FIngericht = CreateClientDataSet(S(cIngerichtProvider), S("CDSIngericht"));
    FIngericht->SetIDField(S("CIO_ID"));
    FIngericht->SetChangedByField(S("CIO_VERANDERDDOOR"));
    FIngericht->SetChangedOnField(S("CIO_VERANDERDOP"));
    FIngericht->AddCalcField(S("CIO_DuaalGeorganiseerd"), TFieldType::ftString, 1);
    // Bit 0 of CIO_FLAGS decides, whatever the other bits are: 1 and 3 give "+", 0 and 2 give "-".
    FIngericht->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("CIO_DuaalGeorganiseerd"))
            ->SetAsString((dataSet.FieldByName(S("CIO_FLAGS"))->AsInteger() & 1) != 0 ? S("+") : S("-"));
    };
    FIngericht->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOO_CODE", "Code"}, {"VOO_OMSCHRIJVING", "Omschrijving"}, {"CIO_VAN", "Van"},
                                {"CIO_TOT", "Tot"}, {"CIO_DAVINCIKLAAR", "Klaar voor DaVinci"},
                                {"CIO_DuaalGeorganiseerd", "Duaal"}});
        // These labels carry an & for the keyboard shortcut of the date fields. The grid gets
        // captions of its own on the next line, so that no & ends up in its headers.
        dataSet.SetDisplayLabels({{"CIO_VAN", "Be&gindatum"}, {"CIO_TOT", "E&inddatum"}});
        dataSet.SetGridCaptions({{"CIO_VAN", "Van"}, {"CIO_TOT", "Tot"}});
        for (const char* veld : {"CIO_VAN", "CIO_TOT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        IngerichtGeopend();
    };
    FIngericht->OnNewRecord = [this](TDataSet& dataSet) { NieuwRecord(dataSet); };
    FIngericht->BeforePost = [this](TDataSet& dataSet) { VoorBewaren(dataSet); };
    // A variant that has just been saved as ready for Davinci locks its tick box and its remove
    // button at this point, without the user having to move to another record.
    FIngericht->AfterPost = [this](TDataSet&) {
        ZetKlaar();
        BijwerkenKnoppen();
    };
    FIngericht->AfterScroll = [this](TDataSet&) {
        ZetKlaar();
        BijwerkenKnoppen();
    };
    FDSIngericht = CreateDataSource(FIngericht);
    // Starting, saving or cancelling an edit changes the state without a scroll, so the buttons
    // need this event as well.
    FDSIngericht->OnStateChange = [this](TDataSource&) { BijwerkenKnoppen(); };
    SetMainDataSource(FDSIngericht);
    // The organised variants of the geography, read again for each check.
    FControle = CreateClientDataSet(S(cIngerichtProvider), S("CDSControle"));
    // A second data set on the same provider: GeenOverlap can filter it and walk through it while
    // FIngericht stays on the record that is being posted.
    FControle->SetReadOnly(true);

    FSelectie->SetListDatasource(FDSOfficieel);
    FSelectie->SetSelectionDatasource(FDSIngericht);
    // Each pair names the field on the left first and its target on the right second. VOO_ID
    // becomes the foreign key; the code, description and track are copied under their own names,
    // so the new row can show them.
    FSelectie->AddCopyField(S("VOO_ID"), S("CIO_VWOOPLEIDINGSVARIANT_FK"));
    FSelectie->AddCopyField(S("VOO_CODE"), S("VOO_CODE"));
    FSelectie->AddCopyField(S("VOO_OMSCHRIJVING"), S("VOO_OMSCHRIJVING"));
    FSelectie->AddCopyField(S("VOO_TRAJECT_FK"), S("VOO_TRAJECT_FK"));
    // The authorisation period of the official variant becomes the first proposal for the dates of
    // the organised one; the user can change them in the date fields afterwards.
    FSelectie->AddCopyField(S("VOB_AANVANGSDATUM"), S("CIO_VAN"));
    FSelectie->AddCopyField(S("VOB_EINDDATUM"), S("CIO_TOT"));

    AddReportDef(S("Ingerichte opleidingsvarianten"), S("VWOIngOplVariantvp.arf"), true);

    // --- the geography
    auto* kop = new QHBoxLayout;
    auto* geografieLabel = new QLabel(S("Geografie"), this);
    FGeografieKeuze = Named<QComboBox>(S("CBGeografie"), this);
    FGeografieKeuze->setStyleSheet(DavinciStijl());
    geografieLabel->setBuddy(FGeografieKeuze);
    // Changes made by the code itself run with FVullen raised and are skipped. Index -1 means that
    // nothing is chosen, so there is nothing to load.
    connect(FGeografieKeuze, &QComboBox::currentIndexChanged, this, Guarded([this] {
        if (!FVullen && FGeografieKeuze->currentIndex() >= 0)
            KiesGeografie(FGeografieKeuze->currentData().toInt());
    }));
    kop->addWidget(geografieLabel);
    kop->addWidget(FGeografieKeuze, 1);

    // --- left: the official variants
    auto* links = new QWidget(this);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(new QLabel(S("Officiële opleidingsvarianten"), links));
    FOfficieelGrid = Schermdelen::Grid(links, "GROfficieel", FDSOfficieel);
    FOfficieelGrid->SetReadOnly(true);
    FOfficieelGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FOfficieelGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The rows are looked up by VOO_CODE, the field that IngerichtGeopend gathers into FGekozen.
    // The two must keep using the same field.
    FOfficieelGrid->SetOnGetRowColor([this](const TGridRow& row) {
        return IsGrijs(row.AsString(S("VOO_CODE"))) ? QColor(Qt::lightGray) : QColor();
    });
    FOfficieelGrid->OnDblClick = Guarded([this] { Toevoegen(); });
    lv->addWidget(FOfficieelGrid, 1);
    FInrichtbaar = Named<QCheckBox>(S("CBInrichtbaar"), S("Toon enkel &inrichtbaar"), links);
    // The box is ticked before its handler is connected, so no filtering runs yet; the first
    // filter is applied when the official list opens.
    FInrichtbaar->setChecked(true);
    connect(FInrichtbaar, &QCheckBox::toggled, this, Guarded([this] { PasInrichtbaarToe(); }));
    lv->addWidget(FInrichtbaar);

    // --- between
    FToevoegen = Knop(this, "BToevoegen", "Voeg toe aan lijst ingerichte opleidingsvarianten", 11, [this] { Toevoegen(); });
    FVerwijderen = Knop(this, "BVerwijderen", "Verwijder ingerichte opleidingsvariant", 12, [this] { Verwijderen(); });
    QWidget* midden = KnoppenKolom(this, {FToevoegen, FVerwijderen});

    // --- right: the organised variants and the fields of the current one
    auto* rechts = new QWidget(this);
    auto* rv = new QVBoxLayout(rechts);
    rv->setContentsMargins(0, 0, 0, 0);
    FIngerichtGrid = Schermdelen::Grid(rechts, "GRIngericht", FDSIngericht);
    FIngerichtGrid->SetReadOnly(true);
    // A double click removes the variant unless it is ready for Davinci. The official list is read
    // again in both cases.
    FIngerichtGrid->OnDblClick = Guarded([this] {
        if (FIngericht->Active() && !FIngericht->IsEmpty() && !Klaar())
            Verwijderen();
        HeropenOfficieel();
    });
    rv->addWidget(FIngerichtGrid, 1);
    rv->addWidget(MaakActief(rechts));
    connect(CBActief(), &QCheckBox::toggled, this, Guarded([this] { PasActiefToe(*FIngericht); }));
    auto* velden = new QFormLayout;
    for (const auto& [veld, naam] : {std::pair{"CIO_VAN", "DEVan"}, std::pair{"CIO_TOT", "DETot"}}) {
        auto* datum = Named<TQumoDBDateEdit>(S(naam), rechts);
        datum->Bind(FDSIngericht, S(veld));
        datum->setStyleSheet(DavinciStijl());
        auto* label = new TQumoFieldLabel(rechts);
        label->Bind(FDSIngericht, S(veld));
        label->setBuddy(datum);
        velden->addRow(label, datum);
    }
    FKlaar = Named<TQumoDBCheckBox>(S("CBKlaar"), rechts);
    FKlaar->setText(S("&Klaar voor DaVinci"));
    // The values must stay equal to the "+" that Klaar compares with and the "-" that NieuwRecord
    // writes.
    FKlaar->SetValueChecked(S("+"));
    FKlaar->SetValueUnchecked(S("-"));
    FKlaar->Bind(FDSIngericht, S("CIO_DAVINCIKLAAR"));
    velden->addRow(FKlaar);
    auto* duaal = Schermdelen::Vlag(rechts, "CBDuaal", S("Duaal georganiseerd"), FDSIngericht, "CIO_FLAGS", 0);
    velden->addRow(duaal);
    FDavinci = Schermdelen::Knop(rechts, S("&Davinci communicatie"), "BDavinci", [this] { Davinci(); });
    velden->addRow(FDavinci);
    rv->addLayout(velden);

    QSplitter* splitter = Naast(this, links, midden, rechts);

    Schik(splitter, kop);
    BijwerkenKnoppen();
}

TVWOIngOpleidingsVariantForm::~TVWOIngOpleidingsVariantForm() = default;

void TVWOIngOpleidingsVariantForm::DoSetMasterBrowser(TDataSource* master)
{
    // Linking can open the geography list at once. Its AfterOpen then chooses a geography and
    // loads both lists, so this single call can fill the whole screen.
    if (master)
        VolgInstelling(master, FGeografie);
    TVWOIngOplVarBaseForm::DoSetMasterBrowser(master);
}

void TVWOIngOpleidingsVariantForm::GeografieGeopend()
{
    {
        // FVullen is raised for the filling alone. The inner block ends before index 0 is set
        // below, because that change has to reach the handler of the box: it is what calls
        // KiesGeografie and loads the lists.
        const QScopedValueRollback<bool> bezig(FVullen, true);
        VulKeuze(FGeografieKeuze, *FGeografie, "VVP_CODE", "VVP_GEOGRAFIE", "VVP_ID");
    }
    // The institution's first geography is chosen; the user picks another.
    if (FGeografieKeuze->count() > 0)
        FGeografieKeuze->setCurrentIndex(0);
}

void TVWOIngOpleidingsVariantForm::KiesGeografie(int vvpID)
{
    // The id is stored before the lists are loaded, since new records and the overlap check take
    // their geography from this field.
    FGekozenGeografie = vvpID;
    {
        // This brings the box in line when the method is called with an id directly. Without
        // FVullen the changed index would start the same choice a second time.
        const QScopedValueRollback<bool> bezig(FVullen, true);
        FGeografieKeuze->setCurrentIndex(FGeografieKeuze->findData(vvpID));
    }
    // The organised variants are requested before the official ones, because the grey rows on the
    // left depend on the codes gathered on the right.
    FIngericht->RefreshParam(S("VVP_ID"), vvpID);
    // The official list is closed before its parameters change and opened once they are set, so it
    // is read once for the new combination.
    FOfficieel->Close();
    FOfficieel->ParamByName(S("datum"))->SetAsDate(Werkdatum());
    FOfficieel->ParamByName(S("VVP_ID"))->SetAsInteger(vvpID);
    TDataSet* school = FSchool ? FSchool->DataSet() : nullptr;
    if (school && school->Active() && !school->IsEmpty())
        FOfficieel->ParamByName(S("SC_ID"))->SetValue(school->FieldByName(S("SC_ID"))->Value());
    FOfficieel->Open();
    BijwerkenKnoppen();
}

void TVWOIngOpleidingsVariantForm::IngerichtGeopend()
{
    // Runs after an opening and also after adding or removing, as those change the list without
    // opening it again. The filter is applied first, so that its state can be remembered and
    // restored around the walk below.
    PasActiefToe(*FIngericht);
    // Every organised variant, also those the filter hides, greys its
    // official variant on the left.
    FGekozen.clear();
    const bool gefilterd = FIngericht->Filtered();
    // The walk moves the cursor, so the place is remembered. The controls are switched off
    // meanwhile, which keeps the grid and the date fields from following each record.
    const TBookmark plaats = FIngericht->GetBookmark();
    FIngericht->DisableControls();
    FIngericht->SetFiltered(false);
    for (FIngericht->First(); !FIngericht->Eof(); FIngericht->Next())
        FGekozen.insert(FIngericht->FieldByName(S("VOO_CODE"))->AsString());
    // The filter comes back before the bookmark is tried, because the remembered record may be one
    // that it hides. In that case, or without a bookmark, the first record becomes current.
    FIngericht->SetFiltered(gefilterd);
    if (plaats != 0 && FIngericht->BookmarkValid(plaats))
        FIngericht->GotoBookmark(plaats);
    else
        FIngericht->First();
    FIngericht->EnableControls();
    // The codes have changed but the official records have not, so the grid has to be told to draw
    // its row colours again.
    FOfficieelGrid->Model().Invalidate();
    ZetKlaar();
    BijwerkenKnoppen();
}

void TVWOIngOpleidingsVariantForm::NieuwRecord(TDataSet& dataSet)
{
    // Locate does two things: it confirms that the chosen geography still exists, and it puts the
    // cursor on the record from which the institution is read below. When it fails, the exception
    // stops the new record.
    if (!FGeografie->Active() || !FGeografie->Locate(S("VVP_ID"), FGekozenGeografie))
        Qumoutils::RaiseClientError(S("Vestiging niet gevonden..."));
    dataSet.FieldByName(S("CIO_VWOVESTIGINGSPLAATS_FK"))->SetAsInteger(FGekozenGeografie);
    dataSet.FieldByName(S("CIO_INSTELLING_FK"))->SetValue(FGeografie->FieldByName(S("VP_INSTELLING_FK"))->Value());
    // A new variant starts as not ready for Davinci, which keeps it removable, and with no flag
    // set, so not dual.
    dataSet.FieldByName(S("CIO_DAVINCIKLAAR"))->SetAsString(S("-"));
    dataSet.FieldByName(S("CIO_FLAGS"))->SetAsInteger(0);
}

void TVWOIngOpleidingsVariantForm::VoorBewaren(TDataSet& dataSet)
{
    // The overlap check comes first; it can put a question to the user and change the flags of the
    // record. An exception from either check stops the post.
    GeenOverlap(dataSet);
    // The start must lie strictly before the end: 01/09/2024 to 01/09/2024 is refused, 01/09/2024
    // to 02/09/2024 passes.
    if (!(dataSet.FieldByName(S("CIO_VAN"))->AsDate() < dataSet.FieldByName(S("CIO_TOT"))->AsDate()))
        Qumoutils::RaiseClientError(Vwoaanbod::EinddatumVoorBegin());
}

void TVWOIngOpleidingsVariantForm::GeenOverlap(TDataSet& dataSet)
{
    const bool nieuw = dataSet.State() == dsInsert;
    const int variant = dataSet.FieldByName(S("CIO_VWOOPLEIDINGSVARIANT_FK"))->AsInteger();
    // A new record is tested from the start of the working year up to 31/12/2999, whatever dates
    // were copied into it. An existing record is tested with its own dates, so narrowing its
    // period changes the outcome.
    const QDate vanaf = nieuw ? Adminprefs::StartOfWerkJaar() : dataSet.FieldByName(S("CIO_VAN"))->AsDate();
    const QDate tot = nieuw ? QDate(2999, 12, 31) : dataSet.FieldByName(S("CIO_TOT"))->AsDate();
    // Closing and opening again makes the check use the records as the provider gives them now,
    // and not those of an earlier check.
    FControle->Close();
    FControle->ParamByName(S("VVP_ID"))->SetAsInteger(FGekozenGeografie);
    FControle->Open();
    QList<Vwoaanbod::TKandidaat> kandidaten;
    try {
        // A new record has no saved id and passes 0; an existing one passes its own CIO_ID along
        // with the variant.
        FControle->SetFilter(Vwoaanbod::VariantFilter(variant, nieuw ? 0 : dataSet.FieldByName(S("CIO_ID"))->AsInteger()));
        FControle->SetFiltered(true);
        for (FControle->First(); !FControle->Eof(); FControle->Next())
            kandidaten.append({FControle->FieldByName(S("CIO_VAN"))->AsDate(),
                               FControle->FieldByName(S("CIO_TOT"))->AsDate(),
                               FControle->FieldByName(S("CIO_FLAGS"))->AsInteger()});
    } catch (...) {
        // The filter is taken off on the failing path too, so the next check does not start with
        // the filter of another variant.
        FControle->SetFiltered(false);
        throw;
    }
    FControle->SetFiltered(false);
    // A working copy of the flags: the check can change it, depending on the answer to the dual
    // question, while the record itself stays untouched until the outcome is known.
    int flags = dataSet.FieldByName(S("CIO_FLAGS"))->AsInteger();
    const bool vrij = Vwoaanbod::GeenOverlap(kandidaten, vanaf, tot, flags, [] {
        return Qumodlg::MessageDlg(Vwoaanbod::DuaalVraagTitel(), Vwoaanbod::DuaalVraag(), mtInformation,
                                   {mbYes, mbNo}) == mrYes;
    });
    if (!vrij)
        Qumoutils::RaiseClientError(Vwoaanbod::OverlapGeweigerd());
    // The flags are written back just when the check changed them. This happens inside BeforePost,
    // so the new value goes along with the same save.
    if (flags != dataSet.FieldByName(S("CIO_FLAGS"))->AsInteger())
        dataSet.FieldByName(S("CIO_FLAGS"))->SetAsInteger(flags);
}

void TVWOIngOpleidingsVariantForm::PasInrichtbaarToe()
{
    if (!FOfficieel->Active())
        return;
    // The old filter goes off first, which is also all that is needed when the box is not ticked.
    FOfficieel->SetFiltered(false);
    if (!FInrichtbaar->isChecked())
        return;
    FOfficieel->SetFilter(Vwoaanbod::InrichtbaarFilter());
    FOfficieel->SetFiltered(true);
}

void TVWOIngOpleidingsVariantForm::HeropenOfficieel()
{
    if (!FOfficieel->Active())
        return;
    // The key is remembered because a reload may put the record at another position. For an empty
    // list -1 skips the search, and a variant that is gone after the reload is simply not found
    // again.
    const int voo = FOfficieel->IsEmpty() ? -1 : FOfficieel->FieldByName(S("VOO_ID"))->AsInteger();
    FOfficieel->Reopen();
    if (voo > 0)
        FOfficieel->Locate(S("VOO_ID"), voo);
    FOfficieelGrid->Model().Invalidate();
}

bool TVWOIngOpleidingsVariantForm::Klaar() const
{
    // A closed or empty list counts as not ready, so callers can use this without testing the list
    // first.
    return FIngericht->Active() && !FIngericht->IsEmpty()
           && FIngericht->FieldByName(S("CIO_DAVINCIKLAAR"))->AsString() == u"+";
}

void TVWOIngOpleidingsVariantForm::Toevoegen()
{
    // A double click on the grid comes here without passing the button, so the rights and the
    // read-only state are tested here and not just through the enabled state of the button.
    if (!FIngericht->Active() || !(RightsMask() & RightInsert) || ReadOnly())
        return;
    const QList<int> rijen = GekozenRijen(FOfficieelGrid);
    // Adding works on the current record of the official list, so the cursor visits the chosen
    // rows one by one. The starting position is kept to return to afterwards.
    const int terug = FOfficieel->RecNo();
    // The insert guard of the form lets records through while this is true. The rollback closes it
    // again when the method ends, also when one of the rows raises.
    const QScopedValueRollback<bool> knop(FViaKnop, true);
    for (const int rij : rijen) {
        FOfficieel->SetRecNo(rij);
        FSelectie->SelectCurrent();
    }
    // The position is tested against the present number of records before it is used, since
    // SetRecNo needs an existing row.
    if (terug > 0 && terug <= FOfficieel->RecordCount())
        FOfficieel->SetRecNo(terug);
    IngerichtGeopend();
}

void TVWOIngOpleidingsVariantForm::Verwijderen()
{
    // A variant ready for Davinci is not removed. The test stands here as well as on the button,
    // because this method can be reached by a double click.
    if (!FIngericht->Active() || FIngericht->IsEmpty() || Klaar() || !(RightsMask() & RightDelete) || ReadOnly())
        return;
    {
        // The inner block lowers FViaKnop again before the lists are refreshed; the guard is open
        // for the removal alone.
        const QScopedValueRollback<bool> knop(FViaKnop, true);
        FSelectie->UnSelectCurrent();
    }
    IngerichtGeopend();
    HeropenOfficieel();
}

void TVWOIngOpleidingsVariantForm::Davinci()
{
    // The call log opens for a variant that is ready for Davinci; for another one nothing happens,
    // in line with the disabled button.
    if (!Klaar())
        return;
    DavinciCommunicatie(FIngericht->FieldByName(S("VOO_CODE"))->AsString(),
                        FIngericht->FieldByName(S("VOO_OMSCHRIJVING"))->AsString(),
                        FIngericht->FieldByName(S("CIO_DAVINCIID"))->Value());
}

void TVWOIngOpleidingsVariantForm::BijwerkenKnoppen()
{
    // Data set events can arrive while the constructor is still making the controls. Its last line
    // calls this once more, when the buttons exist.
    if (!FToevoegen || !FKlaar)
        return;
    const bool open = FIngericht->Active();
    // One of the three rights to change something is enough for the Davinci button; a user who may
    // just look does not get it.
    const int rechten = RightsMask() & (RightInsert | RightEdit | RightDelete);
    FToevoegen->setEnabled(open && FSelectie->GetAllowSelectCurrent() && (RightsMask() & RightInsert));
    // Three things have to agree: the variant is not ready for Davinci, the selection manager
    // allows the removal, and the user has the delete right.
    FVerwijderen->setEnabled(open && !Klaar() && FSelectie->GetAllowUnSelectCurrent() && (RightsMask() & RightDelete));
    FDavinci->setEnabled(Klaar() && rechten != 0);
}

void TVWOIngOpleidingsVariantForm::ZetKlaar()
{
    // A variant once ready for Davinci is not unmarked here: the box follows
    // the record as it was posted, not as it is being edited.
    if (FKlaar)
        FKlaar->setEnabled(!Klaar());
}

void TVWOIngOpleidingsVariantForm::DoOnGetPrintParams(QStringList& params)
{
    TDataSet* instelling = FInstelling ? FInstelling->DataSet() : nullptr;
    // Without an open institution the print gets -1, so the parameter has a value in any case.
    params << S("IS_ID=") + (instelling && instelling->Active() ? instelling->FieldByName(S("IS_ID"))->AsString() : S("-1"));
    VoegAfdrukParametersToe(params);
    TVWOIngOplVarBaseForm::DoOnGetPrintParams(params);
}

// --- per location

TVWOIngOpleidingsVariantVestForm::TVWOIngOpleidingsVariantVestForm(QWidget* parent)
    : TVWOIngOplVarBaseForm(parent), FSelectie(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc VWO: Ingerichte opleidingsvarianten per vestiging"));
    SetTabCaption(S("Ingerichte opleidingsvariant in vestiging"));
    SetRightsKey(S(cGekoppeldRights));
    // No direct edits: links come and go through the buttons only.
    OnCanInsert = [this](TQumoDBForm&) { return FViaKnop; };
    OnCanDelete = [this](TQumoDBForm&) { return FViaKnop; };
    // The button does not lift this guard as it does for insert and delete: a link is added or
    // removed, but its fields are not edited.
    OnCanEdit = [](TQumoDBForm&) { return false; };

    FVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    FVestigingen->SetReadOnly(true);
    // The box is filled in the order of this data set, so the index puts the locations in order of
    // their code.
    FVestigingen->SetIndexFieldNames(S("VP_CODE"));
    FVestigingen->AfterOpen = [this](TDataSet&) { VestigingenGeopend(); };
    FVestigingen->AfterClose = [this](TDataSet&) {
        FBeschikbaar->Close();
        FGekoppeld->Close();
        FGekozenVestiging = -1;
        // As on the geography screen, emptying the box must not count as a choice.
        const QScopedValueRollback<bool> bezig(FVullen, true);
        FVestigingKeuze->clear();
    };

    FBeschikbaar = CreateClientDataSet(S(cBeschikbaarProvider), S("CDSBeschikbaar"));
    FBeschikbaar->SetReadOnly(true);
    FBeschikbaar->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOO_CODE", "Code"}, {"VOO_OMSCHRIJVING", "Omschrijving"}, {"CIO_VAN", "Van"},
                                {"CIO_TOT", "Tot"}, {"CIO_DAVINCIKLAAR", "Klaar voor DaVinci"},
                                {"VOG_OMSCHRIJVING", "Studiegebied"}});
        // The filter is installed again at each opening, so that it uses the current state of the
        // box and the current working date.
        PasActiefToe(dataSet);
        BijwerkenKnoppen();
    };
    FBeschikbaar->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    FDSBeschikbaar = CreateDataSource(FBeschikbaar);

    FGekoppeld = CreateClientDataSet(S(cGekoppeldProvider), S("CDSGekoppeld"));
    FGekoppeld->SetIDField(S("VIV_ID"));
    FGekoppeld->SetChangedByField(S("VIV_VERANDERDDOOR"));
    FGekoppeld->SetChangedOnField(S("VIV_VERANDERDOP"));
    FGekoppeld->AddCalcField(S("duaal"), TFieldType::ftString, 1);
    // Bit 0 again, as on the geography screen: the linked row shows whether its organised variant
    // is dual.
    FGekoppeld->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("duaal"))
            ->SetAsString((dataSet.FieldByName(S("CIO_FLAGS"))->AsInteger() & 1) != 0 ? S("+") : S("-"));
    };
    FGekoppeld->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOO_CODE", "Code"}, {"VOO_OMSCHRIJVING", "Omschrijving"}, {"CIO_VAN", "Van"},
                                {"CIO_TOT", "Tot"}, {"CIO_DAVINCIKLAAR", "Klaar voor DaVinci"},
                                {"duaal", "Duaal"}, {"VOO_TRAJECT", "Traject"}});
        GekoppeldGeopend();
    };
    // A save and a delete each refresh the grey rows, so the left side also keeps up while several
    // links are made in one action.
    FGekoppeld->AfterPost = [this](TDataSet&) { GekoppeldGeopend(); };
    FGekoppeld->AfterDelete = [this](TDataSet&) { GekoppeldGeopend(); };
    // The location is taken from the parameter the list was opened with, so a new link belongs to
    // the location whose links are on the screen.
    FGekoppeld->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VIV_VESTIGINGSPLAATS_FK"))->SetValue(FGekoppeld->ParamByName(S("VP_ID"))->Value());
    };
    FGekoppeld->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    FDSGekoppeld = CreateDataSource(FGekoppeld);
    SetMainDataSource(FDSGekoppeld);

    FSelectie->SetListDatasource(FDSBeschikbaar);
    FSelectie->SetSelectionDatasource(FDSGekoppeld);
    // CIO_ID becomes the foreign key of the link. The fields in the loop below keep their names
    // and let the new row show its variant.
    FSelectie->AddCopyField(S("CIO_ID"), S("VIV_VWOINGOPLEIDINGSVARIANT_FK"));
    for (const char* veld : {"VOO_CODE", "VOO_OMSCHRIJVING", "CIO_VAN", "CIO_TOT", "CIO_DAVINCIKLAAR", "VOO_TRAJECT_FK"})
        FSelectie->AddCopyField(S(veld), S(veld));
    // The key is CIO_ID and not the code, because one official variant can be organised for
    // several periods and then appears more than once on the left.
    FSelectie->SetUniqueListKey(S("CIO_ID"));

    AddReportDef(S("Ingerichte opleidingsvarianten"), S("VWOIngOplVarVestiging.arf"), true);

    auto* kop = new QHBoxLayout;
    auto* vestigingLabel = new QLabel(S("Ve&stiging"), this);
    FVestigingKeuze = Named<QComboBox>(S("CBVestiging"), this);
    vestigingLabel->setBuddy(FVestigingKeuze);
    connect(FVestigingKeuze, &QComboBox::currentIndexChanged, this, Guarded([this] {
        if (!FVullen && FVestigingKeuze->currentIndex() >= 0)
            KiesVestiging(FVestigingKeuze->currentData().toInt());
    }));
    kop->addWidget(vestigingLabel);
    kop->addWidget(FVestigingKeuze, 1);
    // The button is not kept in a field, so BijwerkenKnoppen leaves it alone; Davinci itself
    // returns when there is no linked variant.
    auto* davinci = Schermdelen::Knop(this, S("&Davinci communicatie"), "BDavinci", [this] { Davinci(); });
    kop->addWidget(davinci);

    auto* links = new QWidget(this);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(new QLabel(S("Ingerichte Opleidingsvarianten"), links));
    FBeschikbaarGrid = Schermdelen::Grid(links, "GRBeschikbaar", FDSBeschikbaar);
    FBeschikbaarGrid->SetReadOnly(true);
    FBeschikbaarGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FBeschikbaarGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Greyed by CIO_ID, not by code as on the geography screen: with two periods of one variant,
    // linking the first leaves the second uncoloured.
    FBeschikbaarGrid->SetOnGetRowColor([this](const TGridRow& row) {
        return IsGrijs(row.Value(S("CIO_ID")).toInt()) ? QColor(Qt::lightGray) : QColor();
    });
    FBeschikbaarGrid->OnDblClick = Guarded([this] { Toevoegen(); });
    lv->addWidget(FBeschikbaarGrid, 1);
    lv->addWidget(MaakActief(links));
    connect(CBActief(), &QCheckBox::toggled, this, Guarded([this] { PasActiefToe(*FBeschikbaar); }));

    FToevoegen = Knop(this, "BToevoegen", "Voeg toe aan lijst ingerichte opleidingsvarianten", 11, [this] { Toevoegen(); });
    FAllesToevoegen = Knop(this, "BAllesToevoegen", "Alles toevoegen aan lijst ingerichte opleidingsvarianten", 13,
                           [this] { AllesToevoegen(); });
    FVerwijderen = Knop(this, "BVerwijderen", "Verwijder ingerichte opleidingsvariant", 12, [this] { Verwijderen(); });
    FAllesVerwijderen = Knop(this, "BAllesVerwijderen", "Verwijder alle ingerichte opleidingsvarianten", 14,
                             [this] { AllesVerwijderen(); });
    QWidget* midden = KnoppenKolom(this, {FToevoegen, FAllesToevoegen, FVerwijderen, FAllesVerwijderen});

    FGekoppeldGrid = Schermdelen::Grid(this, "GRGekoppeld", FDSGekoppeld);
    FGekoppeldGrid->SetReadOnly(true);
    FGekoppeldGrid->OnDblClick = Guarded([this] { Verwijderen(); });

    QSplitter* splitter = Naast(this, links, midden, FGekoppeldGrid);

    Schik(splitter, kop);
    BijwerkenKnoppen();
}

TVWOIngOpleidingsVariantVestForm::~TVWOIngOpleidingsVariantVestForm() = default;

void TVWOIngOpleidingsVariantVestForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master)
        VolgInstelling(master, FVestigingen);
    TVWOIngOplVarBaseForm::DoSetMasterBrowser(master);
}

void TVWOIngOpleidingsVariantVestForm::VestigingenGeopend()
{
    // FVullen stays raised for the whole method. Unlike the geography screen, no first entry is
    // chosen here: both lists wait until the user picks a location.
    const QScopedValueRollback<bool> bezig(FVullen, true);
    VulKeuze(FVestigingKeuze, *FVestigingen, "VP_CODE", "VP_NAAM", "VP_ID");
    FGekozenVestiging = -1;
}

void TVWOIngOpleidingsVariantVestForm::KiesVestiging(int vpID)
{
    // Besides testing that the location exists, Locate puts the cursor on it; the Davinci location
    // is read from that record below.
    if (!FVestigingen->Active() || !FVestigingen->Locate(S("VP_ID"), vpID))
        return;
    // Both lists are closed before the new location is tested, so a refused one does not leave the
    // lists of the previous location on the screen.
    FBeschikbaar->Close();
    FGekoppeld->Close();
    FGekozenVestiging = -1;
    // Two keys are in play: the available variants are looked up by this Davinci location, the
    // links by the VP_ID of the location itself. Without the first there is nothing to offer, and
    // null, 0 and negative values are refused alike.
    TField* davinci = FVestigingen->FieldByName(S("VP_VWOVESTIGINGSPLAATS_FK"));
    if (davinci->IsNull() || davinci->AsInteger() <= 0) {
        // No location is chosen then.
        const QScopedValueRollback<bool> bezig(FVullen, true);
        FVestigingKeuze->setCurrentIndex(-1);
        BijwerkenKnoppen();
        // The exception leaves the method, so the box and the buttons have to be reset before it
        // is raised.
        Qumoutils::RaiseClientError(S("Davinci vestigingsplaats niet ingevuld voor vestigingsplaats"));
    }
    FGekozenVestiging = vpID;
    {
        const QScopedValueRollback<bool> bezig(FVullen, true);
        FVestigingKeuze->setCurrentIndex(FVestigingKeuze->findData(vpID));
    }
    FBeschikbaar->ParamByName(S("datum"))->SetAsDate(Werkdatum());
    FBeschikbaar->ParamByName(S("CIO_VWOVESTIGINGSPLAATS_FK"))->SetAsInteger(davinci->AsInteger());
    FBeschikbaar->Open();
    FGekoppeld->ParamByName(S("VP_ID"))->SetAsInteger(vpID);
    FGekoppeld->Open();
    FBeschikbaar->Reopen();
    BijwerkenKnoppen();
}

void TVWOIngOpleidingsVariantVestForm::GekoppeldGeopend()
{
    // The set is emptied before the list is tested, so a closed list of links leaves no grey rows
    // behind.
    FGekoppeldeIDs.clear();
    if (FGekoppeld->Active()) {
        // The walk through the links moves the cursor; the bookmark brings it back. After a delete
        // the record may be gone, hence the validity test before the jump.
        const TBookmark plaats = FGekoppeld->GetBookmark();
        FGekoppeld->DisableControls();
        for (FGekoppeld->First(); !FGekoppeld->Eof(); FGekoppeld->Next())
            FGekoppeldeIDs.insert(FGekoppeld->FieldByName(S("VIV_VWOINGOPLEIDINGSVARIANT_FK"))->AsInteger());
        if (plaats != 0 && FGekoppeld->BookmarkValid(plaats))
            FGekoppeld->GotoBookmark(plaats);
        FGekoppeld->EnableControls();
    }
    FBeschikbaarGrid->Model().Invalidate();
    BijwerkenKnoppen();
}

void TVWOIngOpleidingsVariantVestForm::Toevoegen()
{
    // The right is tested here because a double click on the grid does not pass the button.
    if (!FBeschikbaar->Active() || !(RightsMask() & RightInsert))
        return;
    const QList<int> rijen = GekozenRijen(FBeschikbaarGrid);
    const int terug = FBeschikbaar->RecNo();
    {
        const QScopedValueRollback<bool> knop(FViaKnop, true);
        // The rows are record numbers from GekozenRijen, and the selection manager works on the
        // current record, so the cursor is moved before each call.
        for (const int rij : rijen) {
            FBeschikbaar->SetRecNo(rij);
            FSelectie->SelectCurrent();
        }
    }
    if (terug > 0 && terug <= FBeschikbaar->RecordCount())
        FBeschikbaar->SetRecNo(terug);
    // Gathers the links once more after the cursor is back in place, so the colours and buttons
    // match the row that is now current.
    GekoppeldGeopend();
}

void TVWOIngOpleidingsVariantVestForm::AllesToevoegen()
{
    if (!FBeschikbaar->Active() || !(RightsMask() & RightInsert))
        return;
    {
        // One raised guard covers all the inserts that SelectAll makes, and it is lowered before
        // the links are gathered.
        const QScopedValueRollback<bool> knop(FViaKnop, true);
        FSelectie->SelectAll();
    }
    GekoppeldGeopend();
}

void TVWOIngOpleidingsVariantVestForm::Verwijderen()
{
    if (!FGekoppeld->Active() || !(RightsMask() & RightDelete))
        return;
    {
        const QScopedValueRollback<bool> knop(FViaKnop, true);
        FSelectie->UnSelectCurrent();
    }
    // The available variants are read again after a removal, and the links are gathered after
    // that, so the colours are worked out for the reloaded rows.
    FBeschikbaar->Reopen();
    GekoppeldGeopend();
}

void TVWOIngOpleidingsVariantVestForm::AllesVerwijderen()
{
    if (!FGekoppeld->Active() || !(RightsMask() & RightDelete))
        return;
    {
        const QScopedValueRollback<bool> knop(FViaKnop, true);
        // Removing all links would make the grid follow each deletion. The controls have to be
        // switched on as often as they are switched off, which is why the exception path does it
        // too before passing the error on.
        FGekoppeld->DisableControls();
        try {
            FSelectie->UnSelectAll();
        } catch (...) {
            FGekoppeld->EnableControls();
            throw;
        }
        FGekoppeld->EnableControls();
    }
    FBeschikbaar->Reopen();
    GekoppeldGeopend();
}

void TVWOIngOpleidingsVariantVestForm::Davinci()
{
    // Readiness for Davinci is not asked here, unlike on the geography screen; any current link
    // will do.
    if (!FGekoppeld->Active() || FGekoppeld->IsEmpty())
        return;
    DavinciCommunicatie(FGekoppeld->FieldByName(S("VOO_CODE"))->AsString(),
                        FGekoppeld->FieldByName(S("VOO_OMSCHRIJVING"))->AsString(),
                        FGekoppeld->FieldByName(S("CIO_DAVINCIID"))->Value());
}

void TVWOIngOpleidingsVariantVestForm::BijwerkenKnoppen()
{
    // FToevoegen is the first of the four buttons to be made and FAllesVerwijderen the last, so
    // once both exist the two in between do as well.
    if (!FToevoegen || !FAllesVerwijderen)
        return;
    // The right and an open list form the common condition for each pair of buttons; the selection
    // manager then decides for each button whether there is something to add or remove.
    const bool toevoegen = (RightsMask() & RightInsert) != 0 && FBeschikbaar->Active();
    const bool verwijderen = (RightsMask() & RightDelete) != 0 && FGekoppeld->Active();
    FToevoegen->setEnabled(toevoegen && FSelectie->GetAllowSelectCurrent());
    FAllesToevoegen->setEnabled(toevoegen && FSelectie->GetAllowSelectAll());
    FVerwijderen->setEnabled(verwijderen && FSelectie->GetAllowUnSelectCurrent());
    FAllesVerwijderen->setEnabled(verwijderen && FSelectie->GetAllowUnSelectAll());
}

void TVWOIngOpleidingsVariantVestForm::DoOnGetPrintParams(QStringList& params)
{
    VoegAfdrukParametersToe(params);
    // Without a chosen location this is -1, the value FGekozenVestiging gets whenever the choice
    // is dropped.
    params << S("VP_ID=%1").arg(FGekozenVestiging);
    TVWOIngOplVarBaseForm::DoOnGetPrintParams(params);
}
