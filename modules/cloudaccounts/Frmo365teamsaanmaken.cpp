#include "Frmo365teamsaanmaken.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Instellingkeuze.h"
#include "O365utils.h"
#include "Teamregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using O365utils::Keuze;

namespace {

constexpr int cJobTeamsAanmaken = 467;
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cSelectieProvider = "DSPO365CreateTeamsSelection";
constexpr auto cOudeSectie = "Groepsamenstelling";

const std::array<const char*, 5> cBases{"Klas", "Klasgroep", "Leseenheid", "Lesgroep", "Lesverdeling"};
const std::array<const char*, 6> cVelden{"Groepcode",      "Schooljaarcode",  "Ingericht vakcode",
                                         "Ingericht vakomschrijving", "Personeel code", "Instellingscode"};
const std::array<const char*, 4> cScheidingen{"liggend streepje (_)", "punt (.)", "koppelteken (-)", "spatie"};
const std::array<const char*, 4> cVeldSleutels{"veld1", "veld2", "veld3", "veld4"};

int Index(const QComboBox* box)
{
    return box ? box->currentIndex() - 1 : -1;
}

void ZetIndex(QComboBox* box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() - 1 ? index + 1 : 0);
}

QStringList Teksten(const auto& items)
{
    QStringList result;
    for (const char* item : items)
        result << S(item);
    return result;
}

} // namespace

TO365TeamsAanmakenInGroepForm::TO365TeamsAanmakenInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Teams aanmaken in groep"));
    SetTabCaption(S("Teams in groep"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S("TO365InstellingenEntiteitenForm"));
    Screenrights::NoInsertOrDelete(*this);

    FCDSInstellingen = O365utils::InstellingenMetEntiteit(*this);
    FCDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    FCDSSoortLesuur = CreateClientDataSet(S("ParmDropDown"), S("CDSSoortLesuur"));
    FCDSSoortLesuur->SetReadOnly(true);

    FCDSSelectie = CreateClientDataSet(S(cSelectieProvider), S("CDSSelectie"));
    FCDSSelectie->SetIDField(S("J_ID"));
    FCDSSelectie->SetCheckField(S("J_BOOLEAN1"));
    FCDSSelectie->SetIndexFieldNames(S("J_EXTRALONGTEXT1"));
    FCDSSelectie->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                                {"J_EXTRALONGTEXT1", "Team omschrijving"},
                                {"AANTALBESTAANDE", "Aantal bestaande"},
                                {"PERSONEELSLID", "Personeelslid"}});
        dataSet.FieldByName(S("J_EXTRALONGTEXT1"))->SetDisplayWidth(255);
        dataSet.FieldByName(S("PERSONEELSLID"))->SetDisplayWidth(255);
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
        ToonPersoneelslid();
    };
    TDataSource* selectie = CreateDataSource(FCDSSelectie);
    selectie->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    selectie->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };

    // Closing cleans the proposals, with the data they were prepared with.
    OnClose = [this](TQumoForm&) {
        if (FJobID == -1)
            return;
        try {
            CleanJob(cJobTeamsAanmaken, FJobID, FLaatsteData);
        } catch (const EQumoError&) {
        }
    };

    BuildLayout();
    FGRSelectie->SetDataSource(selectie);
    UpdateButtons();
}

TO365TeamsAanmakenInGroepForm::~TO365TeamsAanmakenInGroepForm() = default;

void TO365TeamsAanmakenInGroepForm::BuildLayout()
{
    QFormLayout* form = O365utils::InstellingPaneel(this, FCDSInstellingen, FLUInstelling, FLInstellingNaam,
                                                   [this] { InstellingChange(); });
    FTop = form->parentWidget();

    FLUSchooljaar = O365utils::SchooljaarKeuze(FTop, FCDSSchooljaren, [this] { UpdateButtons(); });
    auto* schooljaarLabel = new QLabel(S("&Structuur uit schooljaar"), FTop);
    schooljaarLabel->setBuddy(FLUSchooljaar->Editor());
    form->addRow(schooljaarLabel, FLUSchooljaar);

    FCBBasis = Named<QComboBox>(S("CBBasis"), FTop);
    FCBBasis->addItems(Teksten(cBases));
    FCBBasis->setCurrentIndex(-1);
    connect(FCBBasis, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { BasisChange(); }); });
    form->addRow(S("Aanmaken op basis van"), FCBBasis);

    FLSoortLesuur = new QLabel(S("Soort lesuur"), FTop);
    FCBSoortLesuur = Named<QComboBox>(S("CBSoortLesuur"), FTop);
    FLSoortLesuur->setBuddy(FCBSoortLesuur);
    connect(FCBSoortLesuur, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { UpdateButtons(); }); });
    form->addRow(FLSoortLesuur, FCBSoortLesuur);

    // The period a team is offered in is not asked (yet): both stay empty.
    FEDVan = Named<QLineEdit>(S("EDBeschikbaarVan"), FTop);
    FEDTot = Named<QLineEdit>(S("EDBeschikbaarTot"), FTop);
    auto* datums = new QHBoxLayout;
    auto* van = new QLabel(S("Beschikbaar van"), FTop);
    auto* tot = new QLabel(S("tot"), FTop);
    datums->addWidget(van);
    datums->addWidget(FEDVan);
    datums->addWidget(tot);
    datums->addWidget(FEDTot);
    form->addRow(datums);
    for (QWidget* w : QList<QWidget*>{van, FEDVan, tot, FEDTot})
        w->setVisible(false);

    FRBPerVak = Named<QRadioButton>(S("RBPerVak"), S("Team aanmaken per ingericht vak"), FTop);
    FRBKanalen = Named<QRadioButton>(S("RBKanalen"), S("Werken met kanalen"), FTop);
    // Both may be off (after clearing), so they exclude each other by hand.
    for (QRadioButton* rb : {FRBPerVak, FRBKanalen}) {
        rb->setAutoExclusive(false);
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            RunUserAction([this, rb, on] {
                if (on)
                    RadioChange(rb);
                UpdateButtons();
            });
        });
    }
    FCBMaakKanalen = new QCheckBox(S("Kanalen (type standaard) aanmaken op basis van ingerichte vakken uit vakkenpakket\n"
                                     "Kanaalnamen worden afgekapt op 50 karakters door beperking bij Microsoft"),
                                   FTop);
    FCBMaakKanalen->setObjectName(S("CBMaakKanalen"));
    FCBMaakKanalen->setToolTip(S("Bij standaard kanalen heeft iedereen in het team toegang tot de kanalen"));
    auto* radios = new QVBoxLayout;
    radios->addWidget(FRBPerVak);
    radios->addWidget(FRBKanalen);
    radios->addWidget(FCBMaakKanalen);
    form->addRow(radios);

    FCBVerbergen =
        Named<QCheckBox>(S("CBVerbergen"), S("records waarvoor al een team gemaakt is verbergen"), FTop);
    FCBVerbergen->setChecked(true);
    form->addRow(FCBVerbergen);

    for (int i = 0; i < 4; ++i) {
        FCBVelden[i] = Keuze(FTop, S("CBVeld%1").arg(i + 1), Teksten(cVelden));
        form->addRow(i == 0 ? S("Teamnaam veld 1") : S("veld %1").arg(i + 1), FCBVelden[i]);
    }
    FCBScheiding = Keuze(FTop, S("CBScheiding"), Teksten(cScheidingen));
    connect(FCBScheiding, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { UpdateButtons(); }); });
    form->addRow(S("Scheidingsteken velden"), FCBScheiding);

    FBVoorbereiden = Named<QPushButton>(S("BVoorbereiden"), S("&Voorbereiden"), FTop);
    connect(FBVoorbereiden, &QPushButton::clicked, this, Guarded([this] {
                if (FVoorbereid)
                    Uitvoeren();
                else
                    Voorbereiden();
            }));

    FBToonSelectie = Named<QPushButton>(S("BToonSelectie"), S("&Verberg selectie"), this);
    connect(FBToonSelectie, &QPushButton::clicked, this, Guarded([this] { ToonTopPanel(!FTop->isVisible()); }));
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), this);
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(FBVoorbereiden);
    knoppen->addWidget(FBToonSelectie);
    knoppen->addWidget(FBLeegmaken);
    knoppen->addStretch(1);

    FEDFilter = Named<QLineEdit>(S("EDFilter"), this);
    FEDFilter->setPlaceholderText(S("Geef hier een filterwaarde in (bijvoorbeeld 1A)"));
    connect(FEDFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        RunUserAction([this, text] {
            if (FCDSSelectie->Active())
                O365utils::Filter0365DataSet(*FCDSSelectie, text, QString());
            UpdateButtons();
        });
    });
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(S("Filteren op:"), this));
    filter->addWidget(FEDFilter, 1);

    FGRSelectie = Named<TQumoDBgrid>(S("GRSelectie"), this);
    FGRSelectie->SetCheckField(S("J_BOOLEAN1"));
    FGRSelectie->SetReadOnly(false);
    FBAlles = Named<QPushButton>(S("BSelectieAlles"), S("Selectie &alles"), this);
    FBNiets = Named<QPushButton>(S("BSelectieNiets"), S("Selectie &niets"), this);
    connect(FBAlles, &QPushButton::clicked, this,
            Guarded([this] { FCDSSelectie->SetSelectedField(S("J_BOOLEAN1"), true); }));
    connect(FBNiets, &QPushButton::clicked, this,
            Guarded([this] { FCDSSelectie->SetSelectedField(S("J_BOOLEAN1"), false); }));
    auto* selectie = new QHBoxLayout;
    selectie->addWidget(FBAlles);
    selectie->addWidget(FBNiets);
    selectie->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTop);
    layout->addLayout(knoppen);
    layout->addLayout(filter);
    layout->addWidget(FGRSelectie, 1);
    layout->addLayout(selectie);
    resize(850, 760);
    BasisChange();
}

void TO365TeamsAanmakenInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!FCDSSchooljaren->Active()) {
        FCDSSchooljaren->Open();
        FLUSchooljaar->SetLookupID(Dbchecks::GetSchooljaarIDFrom(
            FCDSSchooljaren, Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date())));
    }
    if (!FCDSSoortLesuur->Active()) {
        FCDSSoortLesuur->ParamByName(S("P_Type"))->SetValue(S("SOUR"));
        FCDSSoortLesuur->Open();
        FCBSoortLesuur->clear();
        FCBSoortLesuur->addItem(QString(), -1);
        for (FCDSSoortLesuur->First(); !FCDSSoortLesuur->Eof(); FCDSSoortLesuur->Next())
            FCBSoortLesuur->addItem(FCDSSoortLesuur->FieldByName(S("P_OMSCHRIJVING"))->AsString(),
                                    FCDSSoortLesuur->FieldByName(S("P_ID"))->AsLargeInt());
    }
    O365utils::KoppelInstelling(*FLUInstelling, master, *FCDSInstellingen);
    UpdateButtons();
}

void TO365TeamsAanmakenInGroepForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    for (int i = 0; i < 4; ++i)
        ini.WriteInteger(section, S(cVeldSleutels[i]), Index(FCBVelden[i]));
    ini.WriteInteger(section, S("scheiding"), Index(FCBScheiding));
    ini.WriteBool(section, S("createkanalen"), FCBMaakKanalen->isChecked());
}

void TO365TeamsAanmakenInGroepForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S(cOudeSectie), section,
                    {S("veld1"), S("veld2"), S("veld3"), S("veld4"), S("scheiding"), S("createkanalen")});
    for (int i = 0; i < 4; ++i)
        ZetIndex(FCBVelden[i], ini.ReadInteger(section, S(cVeldSleutels[i]), -1));
    ZetIndex(FCBScheiding, ini.ReadInteger(section, S("scheiding"), -1));
    FCBMaakKanalen->setChecked(ini.ReadBool(section, S("createkanalen"), false));
    UpdateButtons();
}

void TO365TeamsAanmakenInGroepForm::InstellingChange()
{
    FLInstellingNaam->setText(Instellingkeuze::Naam(*FLUInstelling));
    UpdateButtons();
}

void TO365TeamsAanmakenInGroepForm::BasisChange()
{
    const int basis = FCBBasis->currentIndex();
    const bool lesverdeling = basis == Teamregels::bLesverdeling;
    FRBPerVak->setEnabled(!lesverdeling);
    FRBKanalen->setEnabled(FRBPerVak->isEnabled());
    if (lesverdeling)
        FRBPerVak->setChecked(true);
    const bool soort = Teamregels::SoortLesuurNodig(basis);
    FLSoortLesuur->setVisible(soort);
    FCBSoortLesuur->setVisible(soort);
    ToonPersoneelslid();
    UpdateButtons();
}

void TO365TeamsAanmakenInGroepForm::ToonPersoneelslid()
{
    if (!FCDSSelectie->Active())
        return;
    if (TField* field = FCDSSelectie->FindField(S("PERSONEELSLID")))
        field->SetVisible(FCBBasis->currentIndex() == Teamregels::bLesverdeling);
}

void TO365TeamsAanmakenInGroepForm::RadioChange(QRadioButton* gekozen)
{
    QRadioButton* ander = gekozen == FRBPerVak ? FRBKanalen : FRBPerVak;
    if (ander->isChecked())
        ander->setChecked(false);
}

void TO365TeamsAanmakenInGroepForm::UpdateButtons()
{
    if (!FBNiets)
        return;
    FCBMaakKanalen->setEnabled(FRBKanalen->isChecked() && !FVoorbereid);
    const bool rijen = FCDSSelectie->Active() && !FCDSSelectie->IsEmpty();
    if (FVoorbereid) {
        FBVoorbereiden->setText(S("&Uitvoeren"));
        FBVoorbereiden->setEnabled(rijen);
    } else {
        FBVoorbereiden->setText(S("&Voorbereiden"));
        FBVoorbereiden->setEnabled(Teamregels::KanVoorbereiden(
            FLUInstelling->GetLookupID() >= 0, FLUSchooljaar->GetLookupID() >= 0, FCBBasis->currentIndex(),
            FCBSoortLesuur->currentData().toLongLong() > 0, FRBPerVak->isChecked(), FRBKanalen->isChecked(),
            Index(FCBScheiding)));
    }
    FBAlles->setEnabled(rijen);
    FBNiets->setEnabled(rijen);
}

void TO365TeamsAanmakenInGroepForm::ZetTopPanel(bool enabled)
{
    for (QWidget* control : FTop->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != FBVoorbereiden)
            control->setEnabled(enabled);
    if (enabled)
        BasisChange();
}

void TO365TeamsAanmakenInGroepForm::ToonTopPanel(bool zichtbaar)
{
    FTop->setVisible(zichtbaar);
    FBToonSelectie->setText(zichtbaar ? S("&Verberg selectie") : S("&Toon selectie"));
}

std::array<int, 4> TO365TeamsAanmakenInGroepForm::Velden() const
{
    std::array<int, 4> velden{};
    for (int i = 0; i < 4; ++i)
        velden[i] = Index(FCBVelden[i]);
    return velden;
}

QVariant TO365TeamsAanmakenInGroepForm::BouwJobData()
{
    Teamregels::TAanmaakKeuzes k;
    // The four fields are found as the user sees them on the screen.
    for (int i = 0; i < 4; ++i) {
        const QComboBox* veld = FTop->findChild<QComboBox*>(S("CBVeld%1").arg(i + 1));
        if (!veld)
            Qumoutils::RaiseClientError(S("Interne fout bij checken samenstelling"));
        k.Velden[i] = Index(veld);
    }
    Teamregels::CheckGroepcode(k.Velden);
    k.Instelling = FLUInstelling->GetLookupID();
    k.Schooljaar = FLUSchooljaar->GetLookupID();
    k.Basis = FCBBasis->currentIndex();
    const QDate van = QDate::fromString(FEDVan->text().trimmed(), S("dd/MM/yyyy"));
    const QDate tot = QDate::fromString(FEDTot->text().trimmed(), S("dd/MM/yyyy"));
    k.Van = van.isValid() ? QVariant(van) : QVariant();
    k.Tot = tot.isValid() ? QVariant(tot) : QVariant();
    k.Kanalen = FRBKanalen->isChecked();
    k.Verbergen = FCBVerbergen->isChecked();
    k.SoortLesuur = Teamregels::SoortLesuurNodig(k.Basis) && FCBSoortLesuur->currentData().toLongLong() > 0
                        ? FCBSoortLesuur->currentData().toLongLong()
                        : -1;
    k.Scheiding = Index(FCBScheiding);
    k.MaakKanalen = FCBMaakKanalen->isChecked();
    return CreateJobData(Teamregels::AanmaakData(k));
}

void TO365TeamsAanmakenInGroepForm::Voorbereiden()
{
    if (FVoorbereid || !FBVoorbereiden->isEnabled())
        return;
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(cJobTeamsAanmaken, FJobID, FLaatsteData);
    Teamregels::CheckSamenstelling(
        {Velden(), FRBPerVak->isChecked(), FRBKanalen->isChecked(), FCBMaakKanalen->isChecked(), FCBBasis->currentIndex()});
    FLaatsteData = BouwJobData();
    FVoorbereid = true;
    ZetTopPanel(false);
    try {
        PrepareJob(cJobTeamsAanmaken, FJobID, FLaatsteData);
    } catch (...) {
        // Nothing was prepared: the choices are the user's again.
        FVoorbereid = false;
        ZetTopPanel(true);
        UpdateButtons();
        throw;
    }
    ToonTopPanel(false);
    FEDFilter->clear();
    FCDSSelectie->Close();
    FCDSSelectie->RefreshParamPair(S("J_JOBID"), FJobID, S("J_JOBTYPE"), cJobTeamsAanmaken);
    UpdateButtons();
}

void TO365TeamsAanmakenInGroepForm::Uitvoeren()
{
    if (!FVoorbereid || !FCDSSelectie->Active() || FCDSSelectie->IsEmpty())
        return;
    if (FCDSSelectie->State() == dsEdit || FCDSSelectie->State() == dsInsert)
        FCDSSelectie->Post();
    FCDSSelectie->ApplyUpdates(0);
    ExecuteJob(cJobTeamsAanmaken, FJobID, FLaatsteData);
    Qumodlg::MessageDlg(S("De teams werden met succes aangemaakt in Qumo.\n"
                          "Deze zullen binnen enkele ogenblikken gecreëerd worden in Office 365"),
                        mtInformation, mbOK);
    Leegmaken();
}

void TO365TeamsAanmakenInGroepForm::Leegmaken()
{
    FCDSSelectie->Close();
    FEDFilter->clear();
    if (FJobID != -1)
        CleanJob(cJobTeamsAanmaken, FJobID, FLaatsteData);
    FVoorbereid = false;
    ZetTopPanel(true);
    FEDVan->clear();
    FEDTot->clear();
    FCBBasis->setCurrentIndex(-1);
    FCBSoortLesuur->setCurrentIndex(0);
    for (QRadioButton* rb : {FRBPerVak, FRBKanalen})
        rb->setChecked(false);
    FCBVerbergen->setChecked(true);
    ToonTopPanel(true);
    BasisChange();
}
