/*
 * Fetches card-reader registrations into a read-only grid and, in a separate form, counts and
 * deletes them. The browses share one base class and differ mainly in the TRegistratieSoort they
 * hand to its constructor. A master data source supplies the institution and the person,
 * Kaartregels::Periode turns the dates and times typed into a start and stop, and Ophalen opens
 * one of two client data sets and points FBron at it. FByIS decides which set is used, which
 * columns show and what the context action does, so it must be right before a set is opened. The
 * management form builds its count and its delete from the same Parameters().
 */
#include "Frmtijdsregistraties.h"

#include "Screenrights.h"
#include "Regbadges.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLezersProvider = "DSPSelectReaderPerLokaal";
constexpr auto cAlleLezersProvider = "DSPSelectCardReader";
constexpr auto cInstellingenProvider = "DSPBrowseInstelling";
// The count and delete names go in pairs: the two LL names are used together when an institution
// is chosen, the plain two otherwise. Changing one of a pair alone would count other rows than are
// deleted.
constexpr auto cTellingProvider = "DSPCountCardData";
constexpr auto cTellingLLProvider = "DSPCountCardDataLL";
constexpr auto cVerwijderCommand = "DSPDeleteCardData";
constexpr auto cVerwijderLLCommand = "DSPDelCardDataUitgLL";
// The browses' time edits: hours and minutes, every digit optional.
constexpr auto cTijdMasker = "00:00;_";
// Caption of the context action while all readers are listed; with one reader it is
// FSoort.PersoonActie.
constexpr auto cAlleenLezer = "Alleen gegevens voor deze kaartlezer tonen";

// The columns that say the same on every row once a single reader is chosen; VeldenOpened hides
// them then. The list is built at the first call and shared afterwards.
const QStringList& LezerVelden()
{
    static const QStringList velden = {S("LK_CODE"), S("LK_OMSCHRIJVING"), S("RC_CODE"), S("RC_OMSCHRIJVING"),
                                       S("RC_KAARTOMSCHRIJVING")};
    return velden;
}

QLineEdit* TijdEdit(QWidget* owner, const char* name)
{
    auto* edit = Named<QLineEdit>(S(name), owner);
    // With this mask an untouched edit returns ":" and not an empty text, and a time may be partly
    // filled in. Kaartregels::Periode gets that text as it stands.
    edit->setInputMask(S(cTijdMasker));
    edit->setMaximumWidth(70);
    return edit;
}

} // namespace

// ---------------------------------------------------------------- browses

TTijdsregistratieBrowseForm::TTijdsregistratieBrowseForm(QWidget* parent, const TRegistratieSoort& soort)
    : TQumoDBForm(parent), FSoort(soort)
{
    // The class name comes from soort because the derived form does not exist yet while this base
    // constructor runs, so a virtual call would not reach it.
    Regbadges::Toepassen(*this, S(soort.ClassName));
    AddReportDef(S("Overzicht"), S(soort.Rapport), true);

    FLezers = CreateClientDataSet(S(cLezersProvider), S("CDSReaders"));
    FLezers->SetReadOnly(true);
    FLezers->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"RC_CODE", "Code"}, {"LK_CODE", "Lokaal"}, {"RC_OMSCHRIJVING", "Omschrijving"}});
    };
    // Both sets get the same hooks, so either can be put behind FBron. The loop runs over the
    // addresses of the members, which lets it fill them and tell by address which one it is at.
    for (TQumoClientDataSet** data : {&FByISData, &FByCardData}) {
        const bool byIS = data == &FByISData;
        *data = CreateClientDataSet(S(byIS ? soort.ProviderByIS : soort.ProviderByCard),
                                    S(byIS ? "CDSDataByIS" : "CDSDataByCard"));
        (*data)->SetReadOnly(true);
        (*data)->AfterOpen = [this](TDataSet& dataSet) { VeldenOpened(dataSet); };
        (*data)->AfterClose = [this](TDataSet&) { UpdateActions(); };
    }
    // Starts on the ByIS set, in step with FByIS, which is true until a reader is chosen.
    FBron = CreateDataSource(FByISData);
    SetMainDataSource(FBron);
    Screenrights::NoRecordChanges(*this);

    FBegin = Basescreens::DateBox(this, S("DEBegin"));
    FEinde = Basescreens::DateBox(this, S("DEEinde"));
    const QDate vandaag = QDate::currentDate();
    FBegin->SetDate(vandaag);
    FEinde->SetDate(vandaag);
    FTijdBegin = TijdEdit(this, "ETijdBegin");
    FTijdEinde = TijdEdit(this, "ETijdEinde");
    // The dates are filled in before these connections, so setting them does not call
    // PeriodeGewijzigd. The casts give the list one element type.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(FBegin), static_cast<QLineEdit*>(FEinde), FTijdBegin, FTijdEinde})
        connect(edit, &QLineEdit::textChanged, this, [this] { PeriodeGewijzigd(); });
    FLezer = Named<TQumoCustomLookupEdit>(S("LUKaartlezer"), this);
    FLezer->SetLookupDataSet(FLezers, S("RC_ID"), S("RC_CODE"));
    // A look-up ID of 0 or less counts as no reader, here and in Ophalen.
    FLezer->OnChange = [this] { FByIS = FLezer->GetLookupID() <= 0; };
    FOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), this);
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));

    FGrid = Named<TQumoDBgrid>(S("GRData"), this);
    FGrid->SetDataSource(FBron);
    FGrid->SetReadOnly(true);
    // For a single person FAlleenDit stays null, which UpdateActions tests for.
    if (!soort.PerPersoon) {
        FAlleenDit = Basescreens::NewAction(this, S(cAlleenLezer), S("AAlleenDit"), [this] { AlleenDit(); });
        FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
        FGrid->addAction(FAlleenDit);
    }

    auto* periode = new QGridLayout;
    // The buddy makes the label's shortcut letter move the focus to its edit. The two time labels
    // look alike but use different letters, i and j.
    const auto label = [this](const char* tekst, QWidget* buddy) {
        auto* l = new QLabel(S(tekst), this);
        l->setBuddy(buddy);
        return l;
    };
    periode->addWidget(label("Begi&ndatum:", FBegin), 0, 0);
    periode->addWidget(FBegin, 0, 1);
    periode->addWidget(label("T&ijd:", FTijdBegin), 0, 2);
    periode->addWidget(FTijdBegin, 0, 3);
    periode->addWidget(label("Ein&ddatum:", FEinde), 1, 0);
    periode->addWidget(FEinde, 1, 1);
    periode->addWidget(label("Ti&jd:", FTijdEinde), 1, 2);
    periode->addWidget(FTijdEinde, 1, 3);
    // The buddy is the look-up's inner editor, the part that takes typing.
    periode->addWidget(label("&Kaartlezer:", FLezer->Editor()), 0, 4);
    periode->addWidget(FLezer, 0, 5);
    periode->addWidget(FOphalen, 1, 5);
    // Columns 0 to 5 hold the controls; the empty column 6 takes the spare width, so they stay
    // together at the left.
    periode->setColumnStretch(6, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(periode);
    layout->addWidget(FGrid, 1);
    resize(820, 520);
    // Gives the button its first state, as no edit has sent a change yet.
    PeriodeGewijzigd();
}

TQumoClientDataSet* TTijdsregistratieBrowseForm::CDSData() const
{
    return FByIS ? FByISData : FByCardData;
}

void TTijdsregistratieBrowseForm::InitDataModule()
{
    UpdateActions();
}

// Finds the sources of the institution and the person by field name in the master. A per-person
// browse cannot do without the person and raises an error, while a missing institution is
// tolerated and becomes -1 in Instelling(). The readers are then reopened, since their list
// depends on the institution.
void TTijdsregistratieBrowseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (FSoort.PerPersoon) {
        FPersoon = master ? FindDataSourceWithField(master, S(FSoort.PersoonVeld)) : nullptr;
        if (!FPersoon)
            Qumoutils::RaiseClientError(S("Geen %s gevonden"), {S(FSoort.PersoonVeld)});
    }
    FLezers->Close();
    FLezers->ParamByName(S("IS_ID"))->SetValue(Instelling());
    FLezers->Open();
}

int TTijdsregistratieBrowseForm::Instelling() const
{
    return FInstelling ? static_cast<int>(Basescreens::CurrentID(FInstelling->DataSet(), "IS_ID")) : -1;
}

void TTijdsregistratieBrowseForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A person's registrations come at once.
    if (FSoort.PerPersoon && !FGetoond) {
        // Set before the fetch, so showing the form again does not fetch again, even when the
        // first attempt failed.
        FGetoond = true;
        RunUserAction([this] {
            if (FOphalen->isEnabled())
                Ophalen();
        });
    }
}

// Applies the same test as Ophalen, with the same arguments, so the button is enabled just when
// Ophalen would accept the period.
void TTijdsregistratieBrowseForm::PeriodeGewijzigd()
{
    if (!FOphalen)
        return;
    FOphalen->setEnabled(
        Kaartregels::Periode(FBegin->Date(), FTijdBegin->text(), FEinde->Date(), FTijdEinde->text(), FSoort.PerPersoon)
            .Geldig);
}

void TTijdsregistratieBrowseForm::UpdateActions()
{
    if (!FAlleenDit)
        return;
    FAlleenDit->setEnabled(CDSData()->Active() && !CDSData()->IsEmpty());
    FAlleenDit->setText(FByIS ? S(cAlleenLezer) : S(FSoort.PersoonActie));
}

// Runs after each opening of either data set. It reads FByIS, so that flag must be set before
// Open().
void TTijdsregistratieBrowseForm::VeldenOpened(TDataSet& dataSet)
{
    dataSet.ShowOnlyFields({{"CT_VERANDERDOP", "Veranderd op"},
                            {"LK_CODE", "Lokaal"},
                            {"LK_OMSCHRIJVING", "Omschrijving lokaal"},
                            {"RC_CODE", "Kaartlezer"},
                            {"RC_OMSCHRIJVING", "Omschrijving kaartlezer"},
                            {"RC_KAARTOMSCHRIJVING", "Type kaart"}});
    for (const char* veld : {FSoort.NaamVeld, FSoort.VoornaamVeld}) {
        TField* field = dataSet.FieldByName(S(veld));
        field->SetVisible(true);
        // Compares pointers, not texts. This works because veld is a copy of one of the two
        // pointers in FSoort.
        field->SetDisplayLabel(veld == FSoort.NaamVeld ? S("Naam") : S("Voornaam"));
    }
    // Minutes are nn in this format, while the Qt format in DoOnGetPrintParams writes them as mm.
    dataSet.FieldByName(S("CT_VERANDERDOP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn:ss"));
    // The room, reader and type only while all readers are listed.
    for (const QString& veld : LezerVelden())
        dataSet.FieldByName(veld)->SetVisible(FByIS);
    UpdateActions();
}

// Everything that can stop the fetch comes first: an invalid period or a "no" returns before a set
// is closed, so the grid keeps its rows.
void TTijdsregistratieBrowseForm::Ophalen()
{
    const Kaartregels::TPeriode periode =
        Kaartregels::Periode(FBegin->Date(), FTijdBegin->text(), FEinde->Date(), FTijdEinde->text(), FSoort.PerPersoon);
    // Checked again here because showEvent, AlleenDit and outside callers reach this without the
    // button's click.
    if (!periode.Geldig)
        return;
    const bool alle = FLezer->GetLookupID() <= 0;
    if (!FSoort.PerPersoon) {
        // An empty question means that there is nothing to ask. The choice of all readers is one
        // of the things it depends on.
        const QString vraag = Kaartregels::PeriodeVraag(FBegin->Date(), FEinde->Date(), alle);
        if (!vraag.isEmpty() && Qumodlg::MessageDlg(vraag, mtWarning, {mbYes, mbNo}, 0) != mrYes)
            return;
    }
    // Must come before CDSData(), which picks the set by this flag, and before Open(), whose
    // AfterOpen hook reads it for the columns.
    FByIS = alle;
    TQumoClientDataSet* data = CDSData();
    (FByIS ? FByCardData : FByISData)->Close();
    data->Close();
    if (FSoort.PerPersoon)
        data->ParamByName(S(FSoort.PersoonVeld))
            ->SetValue(Basescreens::CurrentID(FPersoon ? FPersoon->DataSet() : nullptr, FSoort.PersoonVeld));
    data->ParamByName(S("IS_ID"))->SetValue(Instelling());
    data->ParamByName(S("Start"))->SetValue(periode.Start);
    data->ParamByName(S("Stop"))->SetValue(periode.Stop);
    // -1 stands for all readers.
    data->ParamByName(S("RC_ID"))->SetValue(FByIS ? qint64(-1) : FLezer->GetLookupID());
    // The grid and the forms opened from here read through FBron, so it has to follow the set
    // being opened.
    FBron->SetDataSet(data);
    data->Open();
}

void TTijdsregistratieBrowseForm::AlleenDit()
{
    TQumoClientDataSet* data = CDSData();
    if (!data->Active() || data->IsEmpty())
        return;
    if (FByIS) {
        // The ID is read from the current row before Ophalen closes this set. Ophalen then takes
        // the reader from the look-up and switches to the ByCard set.
        FLezer->SetLookupID(data->FieldByName(S("RC_ID"))->AsInteger());
        Ophalen();
        return;
    }
    // The pupils' browse registers this link in its constructor. The staff browse has none, so its
    // form is made directly, with FBron given as the source in which PS_ID can be found.
    if (FindFormLink(S("Leerling records")))
        OpenFormLink(S("Leerling records"));
    else
        Mgrdock::ShowQumoForm(*Mgrdock::NewQumoForm(this, S("TBrowsePersTimeDataForm"), FBron));
}

void TTijdsregistratieBrowseForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoClientDataSet* data = CDSData();
    // One list serves all four browses: a name the current set has no parameter for is skipped.
    for (const char* naam : {"IS_ID", "LL_ID", "PS_ID", "Start", "Stop", "RC_ID"})
        if (TParam* param = data->FindParam(S(naam))) {
            // A date with time is written out in a fixed format, so Start at five past eight ends
            // in "08:05:00". Other values use their plain text, such as "RC_ID=-1".
            const QVariant waarde = param->Value();
            params << S(naam) + QLatin1Char('=')
                    + (waarde.metaType().id() == QMetaType::QDateTime
                           ? waarde.toDateTime().toString(S("dd/MM/yyyy HH:mm:ss"))
                           : waarde.toString());
        }
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The values fill TRegistratieSoort by position, so their order must follow the struct's fields.
TBrowseLeerlingCardReaderDataForm::TBrowseLeerlingCardReaderDataForm(QWidget* parent)
    : TTijdsregistratieBrowseForm(parent, {"TBrowseLeerlingCardReaderDataForm", "DSPBrowseLeerlingReaderDataByIS",
                                           "DSPBrowseLeerlingReaderDataByCard", "LL_ID", "LL_NAAM", "LL_VOORNAAM", false,
                                           "llreaderdatais.arf", "Alleen gegevens voor deze leerling tonen"})
{
    AddFormLink(S("Contact data"), S("Contact data"), S("TLeerlingContactForm"));
    // The name must stay equal to the one AlleenDit looks for; otherwise a pupil would go down the
    // path that opens the staff form.
    AddFormLink(S("Leerling records"), S("Leerling records"), S("TBrowseLeerlingTimeDataForm"), true);
}

TBrowsePersCardReaderDataForm::TBrowsePersCardReaderDataForm(QWidget* parent)
    : TTijdsregistratieBrowseForm(parent, {"TBrowsePersCardReaderDataForm", "DSPBrowsePersReaderDataByIS",
                                           "DSPBrowsePersReaderDataByCard", "PS_ID", "PS_NAAM", "PS_VOORNAAM", false,
                                           "psreaderdatais.arf", "Alleen gegevens voor dit personeelslid tonen"})
{
}

// PerPersoon is true: the browse needs LL_ID from its master, fetches at its first showing and
// skips the question about the period. The last caption is empty because there is no context
// action to show it.
TBrowseLeerlingTimeDataForm::TBrowseLeerlingTimeDataForm(QWidget* parent)
    : TTijdsregistratieBrowseForm(parent, {"TBrowseLeerlingTimeDataForm", "DSPBrowseLeerlingTimeDataByIS",
                                           "DSPBrowseLeerlingTimeDataByCard", "LL_ID", "LL_NAAM", "LL_VOORNAAM", true,
                                           "lltimedatais.arf", ""})
{
}

TBrowsePersTimeDataForm::TBrowsePersTimeDataForm(QWidget* parent)
    : TTijdsregistratieBrowseForm(parent, {"TBrowsePersTimeDataForm", "DSPBrowsePersTimeDataByIS",
                                           "DSPBrowsePersTimeDataByCard", "PS_ID", "PS_NAAM", "PS_VOORNAAM", true,
                                           "pstimedatais.arf", ""})
{
}

// ---------------------------------------------------------- management

TBeheerCarddataForm::TBeheerCarddataForm(QWidget* parent) : TQumoDBForm(parent)
{
    Regbadges::Toepassen(*this, StaticClassName());

    FLezers = CreateClientDataSet(S(cAlleLezersProvider), S("CDSSelectCardReader"));
    FLezers->SetReadOnly(true);
    FLezers->AfterOpen = [this](TDataSet&) { UpdateActions(); };
    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSBrowseInstelling"));
    FInstellingen->SetReadOnly(true);
    // Keeps the institution with code "?" out of the choice.
    FInstellingen->SetFilter(S("IS_CODE <> '?'"));
    FInstellingen->SetFiltered(true);
    FTelling = CreateClientDataSet(S(cTellingProvider), S("CDSCount"));
    FTelling->SetReadOnly(true);
    FTellingLL = CreateClientDataSet(S(cTellingLLProvider), S("CDSCountLL"));
    FTellingLL->SetReadOnly(true);

    // The period starts as the school year before the one of the work date, but can be changed
    // freely.
    const auto [van, tot] = Kaartregels::VorigSchooljaar(Adminprefs::WerkDatum().date());
    FVan = Basescreens::DateBox(this, S("DEVan"));
    FVan->SetDate(van);
    FTot = Basescreens::DateBox(this, S("DETot"));
    FTot->SetDate(tot);
    FLezer = Named<TQumoCustomLookupEdit>(S("LUKaartlezer"), this);
    FLezer->SetLookupDataSet(FLezers, S("RC_ID"), S("RC_CODE"));
    FType = Named<QComboBox>(S("CBType"), this);
    // The position of each item is sent as SourceType: 0 unknown, 1 pupil, 2 staff. Reordering the
    // items would make the delete hit another type of card.
    FType->addItems({S("Ongekend type"), S("Leerling"), S("Personeel")});
    // Adding items to an empty combo box selects the first one. -1 undoes that, so the form starts
    // with no type chosen, which means all types.
    FType->setCurrentIndex(-1);
    connect(FType, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { TypeGekozen(); }); });
    FInstelling = Named<TQumoCustomLookupEdit>(S("LUInstelling"), this);
    // The look-up shows IS_CODE but yields SC_ID, the value Parameters() sends as SCID.
    FInstelling->SetLookupDataSet(FInstellingen, S("SC_ID"), S("IS_CODE"));
    FInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    FInstVan = Basescreens::DateBox(this, S("DEInstVan"));
    FInstTot = Basescreens::DateBox(this, S("DEInstTot"));
    for (QLineEdit* edit : {static_cast<QLineEdit*>(FVan), static_cast<QLineEdit*>(FTot),
                            static_cast<QLineEdit*>(FInstVan), static_cast<QLineEdit*>(FInstTot)})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FUitvoeren = Named<QPushButton>(S("BUitvoeren"), S("Uitvoeren"), this);
    connect(FUitvoeren, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(); }));

    auto* form = new QFormLayout;
    form->addRow(S("Va&n"), FVan);
    form->addRow(S("&Tot"), FTot);
    form->addRow(S("&Kaartlezer (*)"), FLezer);
    form->addRow(S("T&ype kaart (*)"), FType);
    form->addRow(new QLabel(S("* Leeg = Alle kaartlezers en/of type kaarten"), this));
    auto* optie = new QHBoxLayout;
    optie->addWidget(FInstelling);
    optie->addWidget(new QLabel(S("tussen"), this));
    optie->addWidget(FInstVan);
    optie->addWidget(new QLabel(S("en"), this));
    optie->addWidget(FInstTot);
    form->addRow(new QLabel(S("Enkel registraties verwijderen van leerlingen uitgeschreven in instelling:"), this));
    form->addRow(optie);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(FUitvoeren, 0, Qt::AlignRight);
    layout->addStretch(1);
    resize(620, 320);
    // Sets the first state of the dependent fields, and can run only now that all controls exist.
    // The button stays disabled until InitDataModule opens the readers.
    TypeGekozen();
}

void TBeheerCarddataForm::InitDataModule()
{
    FLezers->Open();
    FInstellingen->Open();
    UpdateActions();
}

// An institution can go only with pupils (index 1), so another type clears and disables it.
// InstellingGekozen is called in any case, to bring the two institution dates in line.
void TBeheerCarddataForm::TypeGekozen()
{
    const bool leerling = FType->currentIndex() == 1;
    if (!leerling && FInstelling->GetLookupID() != -1)
        FInstelling->SetLookupID(-1);
    FInstelling->setEnabled(leerling);
    InstellingGekozen();
}

// The dates are emptied at each change, so a period typed for one institution is not carried over
// to the next.
void TBeheerCarddataForm::InstellingGekozen()
{
    const bool gekozen = FInstelling->GetLookupID() != -1;
    FInstVan->clear();
    FInstTot->clear();
    FInstVan->setEnabled(gekozen);
    FInstTot->setEnabled(gekozen);
    UpdateActions();
}

void TBeheerCarddataForm::UpdateActions()
{
    if (!FUitvoeren)
        return;
    // Equal dates are accepted: the same day twice is a period of one day.
    bool ok = FLezers->Active() && !FLezers->IsEmpty() && FVan->Date().isValid() && FTot->Date().isValid()
        && FTot->Date() >= FVan->Date();
    // With an institution its own two dates are required as well; without one they are ignored.
    if (FInstelling->GetLookupID() != -1)
        ok = ok && FInstVan->Date().isValid() && FInstTot->Date().isValid() && FInstTot->Date() >= FInstVan->Date();
    FUitvoeren->setEnabled(ok);
}

// Gives the parameters for both the count and the delete. SCID, DatumVan and DatumTot are added
// only with an institution, which is also when the LL provider and command are used.
TParamValues TBeheerCarddataForm::Parameters() const
{
    const bool instelling = FInstelling->GetLookupID() != -1;
    TParamValues params = {{S("RC_ID"), FLezer->GetLookupID() > 0 ? FLezer->GetLookupID() : qint64(-1)},
                           {S("SourceType"), instelling ? 1 : FType->currentIndex()},
                           {S("BeginDatum"), FVan->Date()},
                           {S("EindDatum"), FTot->Date().addDays(1)}};
    if (instelling)
        params << TParamValue{S("SCID"), FInstelling->GetLookupID()} << TParamValue{S("DatumVan"), FInstVan->Date()}
               << TParamValue{S("DatumTot"), FInstTot->Date().addDays(1)};
    return params;
}

int TBeheerCarddataForm::Aantal()
{
    const TCursorGuard cursor;
    // The same test as in Parameters() and Uitvoeren picks the set, so the parameters set below
    // are the ones that belong to it.
    TQumoClientDataSet* telling = FInstelling->GetLookupID() != -1 ? FTellingLL : FTelling;
    telling->Close();
    for (const TParamValue& param : Parameters())
        telling->ParamByName(param.Name)->SetValue(param.Value);
    telling->Open();
    return telling->IsEmpty() ? 0 : telling->FieldByName(S("THECOUNT"))->AsInteger();
}

void TBeheerCarddataForm::Uitvoeren()
{
    // Counts afresh at each click, so the user confirms a number that fits the current choices.
    // With zero there is no question and no delete.
    const int aantal = Aantal();
    if (aantal < 1) {
        Qumodlg::ShowMessage(S("Geen tijdsregistraties gevonden."));
        return;
    }
    if (Qumodlg::MessageDlg(S("Aantal tijdsregistraties: ") + QString::number(aantal) + S("\r\n \r\nData verwijderen?"),
                            mtConfirmation, {mbYes, mbNo}, 0)
        != mrYes)
        return;
    {
        // The block ends the guard before the closing message, so the busy cursor does not stay on
        // during it.
        const TCursorGuard cursor;
        GetConnection()->Server().ExecuteCommand(
            S(FInstelling->GetLookupID() != -1 ? cVerwijderLLCommand : cVerwijderCommand), Parameters());
    }
    Qumodlg::ShowMessage(S("Tijdsregistraties zijn verwijderd."));
}
