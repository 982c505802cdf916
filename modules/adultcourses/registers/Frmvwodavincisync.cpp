#include "Frmvwodavincisync.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Format.h"
#include "types/Dbchecks.h"
#include "types/Departementconst.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cCursistProvider = "DSPVWODavinciSyncCursist";
constexpr auto cParticipatiesProvider = "DSPVWODavinciSyncParticipaties";
constexpr auto cStudiebewijzenProvider = "DSPVWODavinciSyncStudiebewijzen";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cKlassenProvider = "DSPKlassenMetDavinciID";
constexpr auto cWebservicecallProvider = "DSPWebservicecallFiche";
constexpr auto cOphalen = "&Ophalen";
constexpr auto cLeegmaken = "&Leegmaken";
constexpr auto cVerberg = "&Verberg selectie";
constexpr auto cToon = "&Toon selectie";
constexpr int cStapParticipatie = 3;
constexpr int cCallRaadpleegGRP = 1015;

const char* const cStappen[] = {"Stap 1: Geregistreerd persoon", "Stap 2: Aanmeldingen",  "Stap 3: Plaatsingen",
                                "Stap 4: Participaties",         "Stap 5: Studiebewijzen", "Stap 6: Vrijstellingen"};

using TLabels = QList<std::pair<const char*, const char*>>;

// Shows the fields named in `zichtbaar` and only those; every field but
// the tick is read-only.
void ZetZichtbaar(TDataSet& ds, const QStringList& zichtbaar)
{
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField* f = ds.Fields(i);
        f->SetVisible(zichtbaar.contains(f->FieldName()));
        f->SetReadOnly(f->FieldName() != QLatin1String("J_BOOLEAN1"));
    }
}

QStringList Namen(const TLabels& labels)
{
    QStringList namen;
    for (const auto& [veld, label] : labels)
        namen << S(veld);
    return namen;
}

void ZetLabels(TDataSet& ds, const TLabels& labels)
{
    for (const auto& [veld, label] : labels)
        if (TField* f = ds.FindField(S(veld)))
            f->SetDisplayLabel(S(label));
}

// A caption whose mnemonic moves to its control.
using Buddylabel::Label;

QString Datum(const QDate& d)
{
    return d.toString(S("dd/MM/yyyy"));
}

} // namespace

namespace Frmvwodavincisync {

QString ControleerParticipaties(bool klasGekozen, const QDate& begin, const QDate& eind, bool enkelFouten,
                                bool enkelMislukt)
{
    if (klasGekozen)
        return QString();
    if (Dbchecks::GetSchooljaarFrom(begin) != Dbchecks::GetSchooljaarFrom(eind))
        return S("Begin en eindperiode moeten binnen hetzelfde schooljaar vallen");
    if (!enkelFouten && !enkelMislukt)
        return S("Correct verstuurde participaties kunnen enkel per klas");
    if (!begin.isValid() || !eind.isValid())
        return S("De van en tot datum moeten ingevuld worden");
    return QString();
}

QString FixStatement(const QString& memo, qint64 objectID)
{
    const QString marker = S("davinciobjectid=");
    const int plaats = memo.indexOf(marker);
    if (plaats < 0)
        return QString();
    if (!memo.contains(S("[PLA0078]"), Qt::CaseInsensitive) && !memo.contains(S("[PLA0004]"), Qt::CaseInsensitive))
        return QString();
    const QString davinciID = memo.mid(plaats + marker.size(), 48);
    return S("UPDATE DISCIMUSID SET ID_DAVINCIID = :ID_DAVINCIID, ID_STATUSOBJECT = 3 WHERE ID_ID = :ID_ID\r\n")
           + S("ID_DAVINCIID = '") + davinciID + S("'\r\n") + S("ID_ID = ") + QString::number(objectID);
}

} // namespace Frmvwodavincisync

using namespace Frmvwodavincisync;

TVWODavinciSynchronisatieForm::TVWODavinciSynchronisatieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Davinci: Synchronisatie "));
    SetTabCaption(S("Synchronisatie Davinci"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingenDavinciForm"));

    CDSCursist = MaakLijst(cCursistProvider, "CDSCursist");
    CDSParticipaties = MaakLijst(cParticipatiesProvider, "CDSParticipaties");
    CDSStudiebewijzen = MaakLijst(cStudiebewijzenProvider, "CDSStudiebewijzen");
    CDSVrijstellingen = MaakLijst(cStudiebewijzenProvider, "CDSVrijstellingen");
    CDSCursist->AfterOpen = [this](TDataSet& ds) { ZetVeldenCursist(ds); };
    CDSParticipaties->AfterOpen = [this](TDataSet& ds) { ZetVeldenParticipaties(ds); };
    CDSStudiebewijzen->AfterOpen = [this](TDataSet& ds) { ZetVeldenStudiebewijzen(ds, false); };
    CDSVrijstellingen->AfterOpen = [this](TDataSet& ds) { ZetVeldenStudiebewijzen(ds, true); };
    // The participant of a row, for the linked screens.
    for (TQumoClientDataSet* ds : {CDSCursist, CDSStudiebewijzen, CDSVrijstellingen}) {
        ds->AddCalcField(S("LL_ID"), TFieldType::ftInteger);
        ds->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
        ds->AddCalcField(S("LL_NAAM"), TFieldType::ftString, 50);
        ds->AddCalcField(S("LL_VOORNAAM"), TFieldType::ftString, 50);
        ds->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
        ds->AddCalcField(S("LL_GEBOORTEDATUM"), TFieldType::ftDate);
        ds->AddCalcField(S("IU_ID"), TFieldType::ftInteger);
        const char* geboorte = ds == CDSCursist ? "J_DATE1" : "J_DATE4";
        ds->OnCalcFields = [this, geboorte](TDataSet& d) {
            d.FieldByName(S("LL_ID"))->SetValue(d.FieldByName(S("J_INTEGER1"))->Value());
            d.FieldByName(S("SC_ID"))->SetValue(SCID());
            d.FieldByName(S("LL_NAAM"))->SetValue(d.FieldByName(S("J_TEXT1"))->Value());
            d.FieldByName(S("LL_VOORNAAM"))->SetValue(d.FieldByName(S("J_TEXT2"))->Value());
            d.FieldByName(S("IS_ID"))->SetValue(ISID());
            d.FieldByName(S("LL_GEBOORTEDATUM"))->SetValue(d.FieldByName(S(geboorte))->Value());
            d.FieldByName(S("IU_ID"))->SetValue(d.FieldByName(S("J_INTEGER4"))->Value());
        };
    }
    CDSParticipaties->AddCalcField(S("STATUSOBJECT"), TFieldType::ftString, 50);
    CDSParticipaties->OnCalcFields = [](TDataSet& d) {
        const QVariant status = d.FieldByName(S("J_INTEGER3"))->Value();
        d.FieldByName(S("STATUSOBJECT"))
            ->SetValue(status.isNull() ? QString() : Departementconst::GetDiscimusIDStatusdescription(status.toInt()));
    };
    CDSWebservicecall = CreateClientDataSet(S(cWebservicecallProvider), S("CDSWebservicecall"));
    FCDSVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    FCDSVestigingen->SetReadOnly(true);
    FCDSKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FCDSKlassen->SetReadOnly(true);
    FCDSKlassen->SetIndexFieldNames(S("VWK_CODE"));

    FActief = CDSCursist;
    FDSActief = CreateDataSource(FActief);
    SetMainDataSource(FDSActief);

    auto* layout = new QVBoxLayout(this);
    FLBTitel = new QLabel(this);
    FLBTitel->setObjectName(S("LBTitel"));
    QFont vet = FLBTitel->font();
    vet.setBold(true);
    FLBTitel->setFont(vet);
    layout->addWidget(FLBTitel);

    FPSelectie = new QWidget(this);
    FPSelectie->setObjectName(S("PSelectie"));
    auto* selectie = new QGridLayout(FPSelectie);
    selectie->setContentsMargins(0, 0, 0, 0);
    FLEInstelling = new TQumoLookupEdit(FPSelectie);
    FLEInstelling->setObjectName(S("LEInstelling"));
    FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { KiesInstelling(); };
    selectie->addWidget(Label(S("&Instelling"), FLEInstelling), 0, 0);
    selectie->addWidget(FLEInstelling, 0, 1);
    FLEVestiging = new TQumoLookupEdit(FPSelectie);
    FLEVestiging->setObjectName(S("LEVestiging"));
    FLEVestiging->SetLookupDataSet(FCDSVestigingen, S("VP_ID"), S("VP_CODE"));
    FLEVestiging->OnChange = [this] { KiesVestiging(); };
    selectie->addWidget(Label(S("Ves&tigingsplaats"), FLEVestiging), 1, 0);
    selectie->addWidget(FLEVestiging, 1, 1);
    FCBPeriode = new QComboBox(FPSelectie);
    FCBPeriode->setObjectName(S("CBPeriode"));
    FCBPeriode->addItems(Periodes());
    FCBPeriode->setCurrentIndex(pSchooljaar);
    selectie->addWidget(Label(S("&Periode"), FCBPeriode), 2, 0);
    selectie->addWidget(FCBPeriode, 2, 1);
    FLEKlas = new TQumoLookupEdit(FPSelectie);
    FLEKlas->setObjectName(S("LEKlas"));
    FLEKlas->SetLookupDataSet(FCDSKlassen, S("VWK_ID"), S("VWK_CODE"));
    FLEKlas->SetSearchTitle(S("Selecteer klas"));
    FLEKlas->OnChange = [this] { KiesKlas(); };
    FLBKlas = new QLabel(FPSelectie);
    FLBKlas->setObjectName(S("LBKlas"));
    selectie->addWidget(Label(S("&Klas"), FLEKlas), 3, 0);
    selectie->addWidget(FLEKlas, 3, 1);
    selectie->addWidget(FLBKlas, 3, 2);
    FLBVan = new QLabel(S("Van"), FPSelectie);
    FDEVan = new TQumoDBDateEdit(FPSelectie);
    FDEVan->setObjectName(S("DEVan"));
    FLBTot = new QLabel(S("Tot"), FPSelectie);
    FDETot = new TQumoDBDateEdit(FPSelectie);
    FDETot->setObjectName(S("DETot"));
    selectie->addWidget(FLBVan, 4, 0);
    selectie->addWidget(FDEVan, 4, 1);
    selectie->addWidget(FLBTot, 5, 0);
    selectie->addWidget(FDETot, 5, 1);
    FRGKeuze = new QGroupBox(S("Keuze controle"), FPSelectie);
    FRGKeuze->setObjectName(S("RGKeuzeControle"));
    auto* keuzes = new QVBoxLayout(FRGKeuze);
    for (const char* stap : cStappen) {
        auto* knop = new QRadioButton(S(stap), FRGKeuze);
        knop->setObjectName(S("RBStap%1").arg(FStappen.size()));
        keuzes->addWidget(knop);
        connect(knop, &QRadioButton::toggled, this, [this](bool aan) {
            if (aan)
                RunUserAction([this] { KiesStap(); });
        });
        FStappen << knop;
    }
    FStappen.first()->setChecked(true);
    selectie->addWidget(FRGKeuze, 0, 3, 6, 1);
    FCBEnkelFouten = new QCheckBox(S("Toon enkel fouten"), FPSelectie);
    FCBEnkelFouten->setObjectName(S("CBEnkelFouten"));
    FCBEnkelFouten->setChecked(true);
    FCBEnkelMislukt = new QCheckBox(S("Toon enkel 'Creatie mislukt'"), FPSelectie);
    FCBEnkelMislukt->setObjectName(S("CBEnkelMislukt"));
    selectie->addWidget(FCBEnkelFouten, 0, 4);
    selectie->addWidget(FCBEnkelMislukt, 1, 4);
    FLBNota = new QLabel(S("Enkel de cursussen met registratiemoment tussen 'Van' en 'Tot' worden opgehaald. "),
                         FPSelectie);
    FLBNota->setObjectName(S("LBNota"));
    selectie->addWidget(FLBNota, 6, 0, 1, 5);
    layout->addWidget(FPSelectie);

    auto* knoppen = new QHBoxLayout();
    const auto knop = [this, knoppen](const char* tekst, const char* naam) {
        auto* b = new QPushButton(S(tekst), this);
        b->setObjectName(S(naam));
        knoppen->addWidget(b);
        return b;
    };
    FBOphalen = knop(cOphalen, "BOphalen");
    FBOpnieuw = knop("Opnieuw ver&sturen", "BOpnieuwVersturen");
    FBAlles = knop("Selectie &alles", "BSelectieAlles");
    FBNiets = knop("Selectie &niets", "BSelectieNiets");
    FBVerberg = knop(cVerberg, "BVerbergSelectie");
    FBRaadpleegGRP = knop("Raadpleeg GRP", "BRaadpleegGRP");
    FBRaadpleegGRP->setToolTip(S("Raadpleeg de huidge geslecteerde (1record) geregistreerd persoon"));
    FBCreated = knop("Selectie op created en opkuisen", "BSelectieCreated");
    FBCreated->setToolTip(S("Zet de geselecteerde items op created \nen verwijder alle webservicecalls voor deze "
                            "selectie tot aan de laatst geslaagde call"));
    FBFixQuery = knop("AMakeFixQuery", "BFixQuery");
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(S("GRDavinci"));
    FGrid->SetDataSource(FDSActief);
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    FGrid->OnDblClick = Guarded([this] { ToonCalls(); });
    layout->addWidget(FGrid, 1);
    FMDetails = new TQumoDBMemo(this);
    FMDetails->setObjectName(S("MDetails"));
    FMDetails->setReadOnly(true);
    FMDetails->setMaximumHeight(120);
    FMDetails->Bind(FDSActief, S("J_MEMO"));
    layout->addWidget(FMDetails);

    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] {
                if (FOpgehaald)
                    Leegmaken();
                else
                    Ophalen();
            }));
    connect(FBOpnieuw, &QPushButton::clicked, this, Guarded([this] { OpnieuwVersturen(); }));
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    connect(FBVerberg, &QPushButton::clicked, this, Guarded([this] {
                FPSelectie->setVisible(!FPSelectie->isVisibleTo(this));
                FBVerberg->setText(FPSelectie->isVisibleTo(this) ? S(cVerberg) : S(cToon));
            }));
    connect(FBRaadpleegGRP, &QPushButton::clicked, this, Guarded([this] { RaadpleegGRP(); }));
    connect(FBCreated, &QPushButton::clicked, this, Guarded([this] { SelectieCreated(); }));
    connect(FBFixQuery, &QPushButton::clicked, this, Guarded([this] { MaakFixQuery(); }));
    connect(FCBPeriode, &QComboBox::currentIndexChanged, this, Guarded([this] { SetPeriode(); }));
    for (TQumoDBDateEdit* edit : {FDEVan, FDETot})
        connect(edit, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { DatumGewijzigd(); }); });
    connect(FCBEnkelFouten, &QCheckBox::toggled, this, [this] { UpdateKnoppen(); });
    FDSActief->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };

    const QList<std::pair<const char*, const char*>> links = {
        {"Fiche cursist", "TVWOFicheCursistForm"},
        {"Loopbanen", "TVWOLoopbaanForm"},
        {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm"},
        {"Studiebewijzen", "TVWOGetuigschriftForm"},
        {"LED Studiebewijzen", "TVWOCURSISTLEDFORM"},
        {"Bezochte scholen", "TVWOCursistInuitForm"},
        {"Vrijstellingen", "TVWOVrijstellingenForm"}};
    for (const auto& [naam, scherm] : links) {
        AddFormLink(S(naam), S(naam), S(scherm));
        FindFormLink(S(naam))->MasterSource = FDSActief;
    }

    // The date editors start on the work year.
    FBezig = true;
    FDEVan->SetDate(Adminprefs::StartOfWerkJaar());
    FDETot->SetDate(Adminprefs::EndOfWerkJaar());
    FBezig = false;
    FBCreated->setVisible(false);
    FBFixQuery->setVisible(false);
    SetPeriode();
    KiesStap();
}

TQumoClientDataSet* TVWODavinciSynchronisatieForm::MaakLijst(const char* provider, const char* name)
{
    TQumoClientDataSet* ds = CreateClientDataSet(S(provider), S(name));
    ds->SetIDField(S("J_ID"));
    ds->SetCheckField(S("J_BOOLEAN1"));
    return ds;
}

void TVWODavinciSynchronisatieForm::ZetVeldenCursist(TDataSet& ds)
{
    const TLabels labels = {{"J_TEXT1", "Naam"},
                            {"J_TEXT2", "Voornaam"},
                            {"J_DATE1", "Geboortedatum"},
                            {"J_TEXT3", "Code klas"},
                            {"J_DATE2", "Van"},
                            {"J_DATE3", "Tot"},
                            {"J_TEXT4", "Ing modulevariant"},
                            {"J_EXTRALONGTEXT1", "Opleidingsvariant"},
                            {"J_SHORTTEXT1", "Status call"},
                            {"J_SHORTTEXT2", "Foutcode call"},
                            {"J_TEXT5", "Status"},
                            {"J_EXTRALONGTEXT2", "Foutboodschap"},
                            {"J_DATE4", "IMV Reg.moment"},
                            {"J_BOOLEAN2", "Financierbaar"},
                            {"J_INTEGER6", "IMVID"}};
    ZetLabels(ds, labels);
    ZetLabels(ds, {{"J_BOOLEAN1", "Doorsturen"},
                   {"J_INTEGER1", "Id leerling"},
                   {"J_INTEGER2", "Id loopbaan"},
                   {"J_BIGINT1", "Id geregistreerd persoon"},
                   {"J_INTEGER5", "Personeel ID"},
                   {"J_INTEGER4", "IU_ID"}});
    ZetZichtbaar(ds, Namen(labels));
}

void TVWODavinciSynchronisatieForm::ZetVeldenParticipaties(TDataSet& ds)
{
    const TLabels labels = {{"LL_NAAM", "Naam"},
                            {"LL_VOORNAAM", "Voornaam"},
                            {"VWK_CODE", "Klas"},
                            {"IMV_OMSCHRIJVING", "Ingerichte modulevariant"},
                            {"VL_VAN", "Van"},
                            {"VL_TOT", "Tot"},
                            {"VWL_DATUM", "Datum les"},
                            {"VWL_VANUUR", "Van uur"},
                            {"VWL_TOTUUR", "Tot uur"},
                            {"VWA_CODE", "Davinci code"},
                            {"VAC_CODE", "Participatie code"},
                            {"J_SHORTTEXT1", "Participatie status"},
                            {"J_SHORTTEXT2", "Participatie foutcode"},
                            {"STATUSOBJECT", "Status participatie"},
                            {"VOO_OMSCHRIJVING", "Opleiding"},
                            {"J_EXTRALONGTEXT1", "Foutboodschap"},
                            {"IMV_REGISTRATIEMOMENT", "IMV Reg.moment"},
                            {"IMV_ID", "IMVID"},
                            {"VL_FINANCIERBAAR", "Financierbaar"}};
    ZetLabels(ds, labels);
    ZetLabels(ds, {{"J_BOOLEAN1", "Opnieuw verzenden"}});
    ZetZichtbaar(ds, Namen(labels));
    ds.FieldByName(S("VWL_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    ds.FieldByName(S("VWL_VANUUR"))->SetDisplayFormat(S("hh:nn"));
    ds.FieldByName(S("VWL_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
}

void TVWODavinciSynchronisatieForm::ZetVeldenStudiebewijzen(TDataSet& ds, bool vrijstellingen)
{
    ZetLabels(ds, {{"J_BOOLEAN1", "Opnieuw verzenden"},
                   {"J_TEXT1", "Naam"},
                   {"J_TEXT2", "Voornaam"},
                   {"J_TEXT3", "Klas"},
                   {"J_TEXT4", "Ingerichte modulevariant"},
                   {"J_DATE1", "Van"},
                   {"J_DATE2", "Tot"},
                   {"J_EXTRALONGTEXT1", "Opleiding"},
                   {"J_DATE3", "Datum getuigschrift"},
                   {"J_SHORTTEXT3", "Attest code"},
                   {"J_TEXT5", "Davinci type studiebewijs"},
                   {"J_LONGTEXT1", "Tekst diploma"},
                   {"J_EXTRALONGTEXT3", "Attest officiele naam"},
                   {"J_SHORTTEXT1", "Studiebewijs call status"},
                   {"J_SHORTTEXT2", "Studiebewijs call foutcode"},
                   {"J_TEXT8", "Status studiebewijs"},
                   {"J_EXTRALONGTEXT2", "Foutboodschap"},
                   {"J_DATE5", "IMV Reg.moment"},
                   {"J_INTEGER6", "IMVID"},
                   {"J_BOOLEAN2", "Financierbaar"},
                   {"J_INTEGER1", "LL ID"},
                   {"J_INTEGER2", "VGT ID"},
                   {"J_BIGINT1", "Studiebewijs ID"},
                   {"J_INTEGER3", "Status studiebewijs (getal)"},
                   {"J_INTEGER4", "Inuit ID"},
                   {"J_INTEGER5", "Personeel ID"},
                   {"J_DATE4", "Geboortedatum"}});
    if (!vrijstellingen) {
        ZetZichtbaar(ds, {S("J_TEXT1"), S("J_TEXT2"), S("J_TEXT3"), S("J_TEXT4"), S("J_DATE1"), S("J_DATE2"),
                          S("J_EXTRALONGTEXT1"), S("J_DATE3"), S("J_SHORTTEXT3"), S("J_TEXT5"), S("J_LONGTEXT1"),
                          S("J_EXTRALONGTEXT3"), S("J_SHORTTEXT1"), S("J_SHORTTEXT2"), S("J_TEXT8"),
                          S("J_EXTRALONGTEXT2"), S("J_DATE5"), S("J_INTEGER6"), S("J_BOOLEAN2")});
        return;
    }
    ZetLabels(ds, {{"J_TEXT3", "Vrijstellingsgrond"},
                   {"J_DATE3", "Datum vrijstelling"},
                   {"J_SHORTTEXT3", "code modulevariant"},
                   {"J_EXTRALONGTEXT3", "Module omschrijving"},
                   {"J_TEXT5", "Vrijstellingsgrond (eigen code)"},
                   {"J_TEXT8", "Status vrijstelling"}});
    ZetZichtbaar(ds, {S("J_TEXT1"), S("J_TEXT2"), S("J_TEXT3"), S("J_EXTRALONGTEXT1"), S("J_DATE3"),
                      S("J_SHORTTEXT3"), S("J_EXTRALONGTEXT3"), S("J_TEXT5"), S("J_SHORTTEXT1"), S("J_SHORTTEXT2"),
                      S("J_TEXT8"), S("J_EXTRALONGTEXT2")});
}

void TVWODavinciSynchronisatieForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSWebservicecall->ParamByName(S("WC_ID"))->SetAsLargeInt(-1);
    CDSWebservicecall->Open();
}

int TVWODavinciSynchronisatieForm::Stap() const
{
    for (int i = 0; i < FStappen.size(); ++i)
        if (FStappen.at(i)->isChecked())
            return i;
    return 0;
}

int TVWODavinciSynchronisatieForm::ISID() const
{
    const qint64 id = FLEInstelling->GetLookupID();
    return id > 0 ? int(id) : -1;
}

int TVWODavinciSynchronisatieForm::SCID() const
{
    // The school of the chosen institution, from the look-up's list.
    TDataSet* list = FLEInstelling->LookupDataSet();
    const int is = ISID();
    if (is > 0 && list && list->Active()) {
        const QVariant sc = list->Lookup(S("IS_ID"), is, S("SC_ID"));
        if (!sc.isNull() && sc.isValid())
            return sc.toInt();
    }
    return -1;
}

int TVWODavinciSynchronisatieForm::VPID() const
{
    const qint64 id = FLEVestiging->GetLookupID();
    return id > 0 ? int(id) : -1;
}

int TVWODavinciSynchronisatieForm::KlasID() const
{
    const qint64 id = FLEKlas->GetLookupID();
    return id > 0 ? int(id) : -1;
}

QVariantList TVWODavinciSynchronisatieForm::JobWaarden(bool support) const
{
    const bool fouten = FCBEnkelFouten->isChecked();
    const bool mislukt = FCBEnkelMislukt->isChecked();
    if (support)
        return {Stap() + 10, FBeginDatum, FEindDatum, KlasID(), fouten, mislukt, ISID(), VPID()};
    return {Stap(), FBeginDatum, FEindDatum, KlasID(), fouten, ISID(), VPID(), mislukt};
}

bool TVWODavinciSynchronisatieForm::DataOK() const
{
    if (FActief->Active())
        return false;
    if (FCBPeriode->currentIndex() != pPeriode)
        return true;
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    return van.isValid() && tot.isValid() && Dbchecks::GetSchooljaarFrom(van) == Dbchecks::GetSchooljaarFrom(tot);
}

QString TVWODavinciSynchronisatieForm::PeriodeTitel() const
{
    return FLBTitel->text();
}

bool TVWODavinciSynchronisatieForm::HeeftSupportRecht() const
{
    TDMQumo* dm = DMQumo();
    return dm && (dm->GetRights(S(SupportRights)) & RightEdit) != 0;
}

void TVWODavinciSynchronisatieForm::ZetSupportZichtbaar()
{
    const bool support = HeeftSupportRecht();
    FBCreated->setVisible(support);
    FBFixQuery->setVisible(support);
}

void TVWODavinciSynchronisatieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master) {
        TDataSource* school = FindDataSourceWithField(master, S("SC_ID"));
        if (!school || !school->DataSet())
            Qumoutils::RaiseClientError(S("Veld school ID niet gevonden"));
        if (!school->DataSet()->FindField(S("IS_ID")))
            Qumoutils::RaiseClientError(S("Veld instelling ID niet gevonden"));
    }
    FBezig = true;
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FBezig = false;
    KiesInstelling();
    SetPeriode();
    ZetSupportZichtbaar();
    UpdateKnoppen();
}

void TVWODavinciSynchronisatieForm::KiesInstelling()
{
    if (FBezig)
        return;
    const int is = ISID();
    // The locations of the institution, read again only for another one.
    const bool ander = !FCDSVestigingen->Active() || FCDSVestigingen->ParamByName(S("IS_ID"))->AsInteger() != is;
    if (ander) {
        FCDSVestigingen->Close();
        FLEVestiging->SetLookupID(-1);
        FCDSVestigingen->ParamByName(S("IS_ID"))->SetAsInteger(is);
        if (is > 0)
            FCDSVestigingen->Open();
    }
    HerlaadKlassen();
    UpdateKnoppen();
}

void TVWODavinciSynchronisatieForm::KiesVestiging()
{
    if (FBezig)
        return;
    HerlaadKlassen();
    UpdateKnoppen();
}

void TVWODavinciSynchronisatieForm::HerlaadKlassen()
{
    const int is = ISID();
    const int vp = VPID();
    if (FCDSKlassen->Active() && FCDSKlassen->ParamByName(S("IS_ID"))->AsInteger() == is
        && FCDSKlassen->ParamByName(S("VP_ID"))->AsInteger() == vp
        && FCDSKlassen->ParamByName(S("BEGINDATUM"))->Value().toDate() == FBeginDatum
        && FCDSKlassen->ParamByName(S("EINDDATUM"))->Value().toDate() == FEindDatum)
        return;
    FCDSKlassen->Close();
    FBezig = true;
    FLEKlas->SetLookupID(-1);
    FLBKlas->clear();
    FBezig = false;
    FCDSKlassen->ParamByName(S("IS_ID"))->SetAsInteger(is);
    FCDSKlassen->ParamByName(S("VP_ID"))->SetAsInteger(vp);
    FCDSKlassen->ParamByName(S("BEGINDATUM"))->SetValue(FBeginDatum);
    FCDSKlassen->ParamByName(S("EINDDATUM"))->SetValue(FEindDatum);
    if (is > 0 && FBeginDatum.isValid() && FEindDatum.isValid())
        FCDSKlassen->Open();
}

void TVWODavinciSynchronisatieForm::KiesKlas()
{
    if (FBezig)
        return;
    const int klas = KlasID();
    FLBKlas->setText(klas > 0 && FCDSKlassen->Active()
                         ? FCDSKlassen->Lookup(S("VWK_ID"), klas, S("VWK_OMSCHRIJVING")).toString()
                         : QString());
    // With "Periode" the class's own period goes in the editors.
    if (klas > 0 && FCBPeriode->currentIndex() == pPeriode && FCDSKlassen->Active()
        && FCDSKlassen->Locate(S("VWK_ID"), klas)) {
        const QDate van = FCDSKlassen->FieldByName(S("VWK_VAN"))->AsDate();
        const QDate tot = FCDSKlassen->FieldByName(S("VWK_TOT"))->AsDate();
        FBezig = true;
        FDEVan->SetDate(van);
        FDETot->SetDate(tot);
        FBezig = false;
        FBeginDatum = van;
        FEindDatum = tot;
        FLBTitel->setText(Frmvwodavincisync::PeriodeTitel(FBeginDatum, FEindDatum));
    }
    UpdateKnoppen();
}

void TVWODavinciSynchronisatieForm::SetPeriode()
{
    const int periode = FCBPeriode->currentIndex();
    const bool eigen = periode == pPeriode;
    for (QWidget* w : {static_cast<QWidget*>(FLBVan), static_cast<QWidget*>(FDEVan), static_cast<QWidget*>(FLBTot),
                       static_cast<QWidget*>(FDETot)})
        w->setVisible(eigen);
    FLBNota->setVisible(eigen && Stap() != cStapParticipatie);
    if (eigen) {
        FBeginDatum = FDEVan->Date();
        FEindDatum = FDETot->Date();
    } else {
        PeriodeDatums(periode, Adminprefs::WerkJaar(), Adminprefs::WerkDatum().date(), FBeginDatum, FEindDatum);
    }
    HerlaadKlassen();
    FLBTitel->setText(Frmvwodavincisync::PeriodeTitel(FBeginDatum, FEindDatum));
    UpdateKnoppen();
}

void TVWODavinciSynchronisatieForm::DatumGewijzigd()
{
    if (FBezig)
        return;
    FBeginDatum = FDEVan->Date();
    FEindDatum = FDETot->Date();
    FLBTitel->setText(Frmvwodavincisync::PeriodeTitel(FBeginDatum, FEindDatum));
    UpdateKnoppen();
}

void TVWODavinciSynchronisatieForm::KiesStap()
{
    if (!FLBNota || !FGrid)
        return;
    FLBNota->setVisible(Stap() != cStapParticipatie);
    if (!FOpgehaald)
        SetActiveCDS();
    UpdateKnoppen();
}

void TVWODavinciSynchronisatieForm::SetActiveCDS()
{
    TQumoClientDataSet* lijst = CDSCursist;
    switch (Stap()) {
    case 3:
        lijst = CDSParticipaties;
        break;
    case 4:
        lijst = CDSStudiebewijzen;
        break;
    case 5:
        lijst = CDSVrijstellingen;
        break;
    default:
        break;
    }
    if (lijst != FActief) {
        FActief = lijst;
        FDSActief->SetDataSet(FActief);
    }
    // The persons view draws its selected cells on silver.
    const bool personen = FActief == CDSCursist;
    QPalette palet = FGrid->palette();
    palet.setColor(QPalette::Highlight, personen ? QColor(192, 192, 192) : QApplication::palette().color(QPalette::Highlight));
    palet.setColor(QPalette::HighlightedText,
                   personen ? QColor(Qt::black) : QApplication::palette().color(QPalette::HighlightedText));
    FGrid->setPalette(palet);
}

void TVWODavinciSynchronisatieForm::ZetSelectieAan(bool aan)
{
    FPSelectie->setEnabled(aan);
    FOpgehaald = !aan;
    FBOphalen->setText(aan ? S(cOphalen) : S(cLeegmaken));
    UpdateKnoppen();
}

void TVWODavinciSynchronisatieForm::ClearData()
{
    for (TQumoClientDataSet* ds : {CDSCursist, CDSParticipaties, CDSStudiebewijzen, CDSVrijstellingen}) {
        if (!ds->Active())
            continue;
        if (ds->State() == dsEdit || ds->State() == dsInsert)
            ds->Cancel();
        ds->Close();
    }
    if (FJobID > 0)
        CleanJob(JobDavinciSync, FJobID, 0);
}

void TVWODavinciSynchronisatieForm::Ophalen()
{
    if (FOpgehaald || ISID() <= 0 || !DataOK())
        return;
    if (Stap() == cStapParticipatie) {
        const QString fout = ControleerParticipaties(KlasID() > 0, FBeginDatum, FEindDatum,
                                                     FCBEnkelFouten->isChecked(), FCBEnkelMislukt->isChecked());
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    }
    SetActiveCDS();
    try {
        if (FJobID > 0)
            ClearData();
        else
            FJobID = GetJobID();
        FActief->ParamByName(S("JobID"))->SetAsInteger(FJobID);
        PrepareJob(JobDavinciSync, FJobID, CreateJobData(JobWaarden()));
        FActief->Open();
    } catch (...) {
        // Also after a failure the selection stays locked until "&Leegmaken".
        ZetSelectieAan(false);
        throw;
    }
    ZetSelectieAan(false);
}

void TVWODavinciSynchronisatieForm::Leegmaken()
{
    try {
        ClearData();
    } catch (...) {
        ZetSelectieAan(true);
        throw;
    }
    ZetSelectieAan(true);
}

void TVWODavinciSynchronisatieForm::Versturen(bool support)
{
    if (!FActief->Active())
        return;
    try {
        // The ticks are the job's rows: a tick not posted yet goes first.
        if (FActief->State() == dsEdit || FActief->State() == dsInsert)
            FActief->Post();
        if (FActief->ChangeCount() > 0)
            FActief->ApplyUpdates(0);
        ExecuteJob(JobDavinciSync, FJobID, CreateJobData(JobWaarden(support)));
    } catch (...) {
        try {
            ClearData();
        } catch (...) {
        }
        ZetSelectieAan(true);
        throw;
    }
    ClearData();
    ZetSelectieAan(true);
}

void TVWODavinciSynchronisatieForm::OpnieuwVersturen()
{
    Versturen(false);
}

void TVWODavinciSynchronisatieForm::SelectieCreated()
{
    if (!HeeftSupportRecht())
        return;
    Versturen(true);
}

void TVWODavinciSynchronisatieForm::Selecteer(bool aan)
{
    if (!FActief->Active() || FActief->IsEmpty())
        return;
    if (aan && !FCBEnkelFouten->isChecked())
        return;
    FActief->DisableControls();
    try {
        FActief->SetSelectedField(S("J_BOOLEAN1"), aan);
    } catch (...) {
        FActief->EnableControls();
        throw;
    }
    FActief->EnableControls();
    UpdateKnoppen();
}

void TVWODavinciSynchronisatieForm::RaadpleegGRP()
{
    if (Stap() != 0 || !FActief->Active() || FActief->IsEmpty())
        return;
    const QVariant personeel = FActief->FieldByName(S("J_INTEGER5"))->Value();
    const QVariant object = FActief->FieldByName(S("J_BIGINT1"))->Value();
    if (personeel.isNull() || object.isNull())
        return;
    try {
        if (!CDSWebservicecall->Active())
            CDSWebservicecall->Open();
        CDSWebservicecall->Append();
        CDSWebservicecall->FieldByName(S("WC_CALLFOUTCODE"))->SetAsString(S("X"));
        CDSWebservicecall->FieldByName(S("WC_CALLSTATUS"))->SetAsString(S("X"));
        CDSWebservicecall->FieldByName(S("WC_CALLTYPE"))->SetAsInteger(cCallRaadpleegGRP);
        CDSWebservicecall->FieldByName(S("WC_DISCIMUSID_FK"))->SetValue(object);
        CDSWebservicecall->FieldByName(S("WC_PERSONEEL_FK"))->SetValue(personeel);
        CDSWebservicecall->FieldByName(S("WC_SCHOOL_FK"))->SetAsInteger(SCID());
        CDSWebservicecall->FieldByName(S("WC_AANMAAKDOOR"))->SetAsInteger(GetUID());
        CDSWebservicecall->FieldByName(S("WC_AANMAAKOP"))->SetValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
        CDSWebservicecall->FieldByName(S("WC_FLAGS"))->SetAsInteger(1);
        CDSWebservicecall->Post();
        if (CDSWebservicecall->ChangeCount() > 0)
            CDSWebservicecall->ApplyUpdates(0);
    } catch (const std::exception&) {
        if (CDSWebservicecall->State() == dsInsert || CDSWebservicecall->State() == dsEdit)
            CDSWebservicecall->Cancel();
        Qumodlg::ShowMessage(S("Fout bij het toevoegen van de raadpleging in de wachtrij."));
        return;
    }
    Qumodlg::ShowMessage(S("De raadpleging werd met succes in de wachtrij geplaatst."));
}

void TVWODavinciSynchronisatieForm::MaakFixQuery()
{
    if (!HeeftSupportRecht() || !FActief->Active() || FActief->IsEmpty())
        return;
    // Only put on the clipboard for support to check and run elsewhere:
    // the screen runs no statement.
    const QString statement = FixStatement(FActief->FieldByName(S("J_MEMO"))->AsString(),
                                           FActief->FieldByName(S("J_BIGINT1"))->AsLargeInt());
    if (!statement.isEmpty())
        QGuiApplication::clipboard()->setText(statement);
}

THistoriek TVWODavinciSynchronisatieForm::Historiek() const
{
    if (!FActief->Active() || FActief->IsEmpty())
        return {};
    const auto veld = [this](const char* naam) { return FActief->FieldByName(S(naam))->AsString(); };
    const auto datum = [this](const char* naam) { return Datum(FActief->FieldByName(S(naam))->AsDate()); };
    const QString sc = QString::number(SCID());
    QString header, provider, params;
    switch (Stap()) {
    case 0:
    case 1:
    case 2:
        header = Sysutils::Format(S("Davinci communicatie voor leerling %s %s"), {veld("J_TEXT1"), veld("J_TEXT2")});
        provider = S("DSPDavinciSynLL");
        params = S("LL_ID=") + veld("J_INTEGER1") + S(",SC_ID=") + sc + S(",VL_ID=") + veld("J_INTEGER2");
        break;
    case 3:
        header = Sysutils::Format(S("Davinci communicatie voor participatie %s %s, modulevar %s, datum %s"),
                                  {veld("LL_NAAM"), veld("LL_VOORNAAM"), veld("IMV_OMSCHRIJVING"), datum("VWL_DATUM")});
        provider = S("DSPDavinciSynPart");
        params = S("ID_ID=") + veld("J_BIGINT1") + S(",SC_ID=") + sc;
        break;
    case 4:
        header = Sysutils::Format(S("Davinci communicatie voor studiebewijzen %s %s, modulevar %s, datum %s"),
                                  {veld("J_TEXT1"), veld("J_TEXT2"), veld("J_TEXT4"), datum("J_DATE3")});
        provider = S("DSPDavinciSynStudiebewijzen");
        params = S("ID_ID=") + veld("J_BIGINT1") + S(",SC_ID=") + sc;
        break;
    default:
        header = Sysutils::Format(S("Davinci communicatie voor vrijstelling %s "), {veld("J_EXTRALONGTEXT3")});
        provider = S("DSPDavinciSynVrijstellingen");
        params = S("ID_ID=") + veld("J_BIGINT1") + S(",SC_ID=") + sc;
        break;
    }
    return {header, provider, params};
}

void TVWODavinciSynchronisatieForm::ToonCalls()
{
    const THistoriek h = Historiek();
    if (h.Provider.isEmpty())
        return;
    const QString& header = h.Header;
    const QString& provider = h.Provider;
    const QString& params = h.Params;
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(this, TDepartementCallsDialog::StaticClassName());
    auto* dialog = dynamic_cast<TDepartementCallsDialog*>(form.data());
    if (!dialog)
        return;
    dialog->SetHeader(header);
    try {
        dialog->InitData(DMQumo(), provider, params);
    } catch (...) {
        delete dialog;
        throw;
    }
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
    if (form)
        form->deleteLater();
}

void TVWODavinciSynchronisatieForm::UpdateKnoppen()
{
    if (!FBOphalen)
        return;
    const bool open = FActief && FActief->Active();
    FBOphalen->setEnabled(FOpgehaald || (ISID() > 0 && DataOK()));
    FBOpnieuw->setEnabled(open);
    FBAlles->setEnabled(open && FCBEnkelFouten->isChecked());
    FBNiets->setEnabled(open);
    FBVerberg->setEnabled(open || !FPSelectie->isVisibleTo(this));
    bool grp = false;
    if (open && !FActief->IsEmpty() && Stap() == 0 && FActief->FindField(S("J_INTEGER5")))
        grp = !FActief->FieldByName(S("J_INTEGER5"))->IsNull() && !FActief->FieldByName(S("J_BIGINT1"))->IsNull();
    FBRaadpleegGRP->setEnabled(grp);
    FBCreated->setEnabled(open);
    FBFixQuery->setEnabled(open);
}

bool TVWODavinciSynchronisatieForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    try {
        ClearData();
    } catch (const std::exception&) {
    }
    return true;
}

void TVWODavinciSynchronisatieForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    params << S("JOBID=") + QString::number(FJobID);
}
