/*
 * Builds the six-step synchronisation screen on TVWODavinciSyncBaseForm, which supplies the shared
 * selection controls and the hooks overridden here. The zero-based Stap() ties the parts together:
 * LijstVanStap turns it into a dataset, JobWaarden hands it to the server job and Historiek picks
 * the call history by it. AfterOpen handlers caption and hide the generic J_ columns, while
 * OnCalcFields gives rows the field names the linked screens use. A location choice reloads the
 * class list, and a chosen class can fill in the dates. Raadpleeg GRP stays outside the job and
 * writes its own call record.
 */
#include "Frmvwodavincisync.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Vwoinstellingkeuze.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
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
// Feeds two datasets, CDSStudiebewijzen and CDSVrijstellingen; ZetVeldenStudiebewijzen gives the
// same columns different captions for each.
constexpr auto cStudiebewijzenProvider = "DSPVWODavinciSyncStudiebewijzen";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cKlassenProvider = "DSPKlassenMetDavinciID";
constexpr auto cWebservicecallProvider = "DSPWebservicecallFiche";
constexpr auto cOphalen = "&Ophalen";
constexpr auto cLeegmaken = "&Leegmaken";
constexpr auto cVerberg = "&Verberg selectie";
constexpr auto cToon = "&Toon selectie";
// Counted from zero like Stap(), so 3 is the step titled "Stap 4: Participaties".
constexpr int cStapParticipatie = 3;
constexpr int cCallRaadpleegGRP = 1015;

// The position of a title is its step number in LijstVanStap, Historiek and JobWaarden. Moving an
// entry would put a title above another step's rows.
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
        // Editing depends on the name alone, not on visibility: the ZetVelden methods leave
        // J_BOOLEAN1 out of their visible names, yet it stays writable.
        f->SetReadOnly(f->FieldName() != QLatin1String("J_BOOLEAN1"));
    }
}

// Lets one table supply both the captions and the list of visible columns, so a column added to
// that table gets a caption and is shown.
QStringList Namen(const TLabels& labels)
{
    QStringList namen;
    for (const auto& [veld, label] : labels)
        namen << S(veld);
    return namen;
}

void ZetLabels(TDataSet& ds, const TLabels& labels)
{
    // Names the dataset does not have are skipped, so a table may list more columns than a
    // provider returns.
    for (const auto& [veld, label] : labels)
        if (TField* f = ds.FindField(S(veld)))
            f->SetDisplayLabel(S(label));
}

// A caption whose mnemonic moves to its control.
using Buddylabel::Label;

QString Datum(const QDate& d)
{
    // In Qt patterns MM is the month and mm the minutes, unlike the field display formats set in
    // ZetVeldenParticipaties.
    return d.toString(S("dd/MM/yyyy"));
}

} // namespace

namespace Frmvwodavincisync {

// Tests the rules in turn and returns the message of the first one broken. A chosen class ends the
// test at once: with a class selected the period may span school years and both failure filters
// may be off.
QString ControleerParticipaties(bool klasGekozen, const QDate& begin, const QDate& eind, bool enkelFouten,
                                bool enkelMislukt)
{
    if (klasGekozen)
        return QString();
    if (Dbchecks::GetSchooljaarFrom(begin) != Dbchecks::GetSchooljaarFrom(eind))
        return S("Begin en eindperiode moeten binnen hetzelfde schooljaar vallen");
    // Without a class at least one failure filter has to be on; both off is accepted only by the
    // early return above.
    if (!enkelFouten && !enkelMislukt)
        return S("Correct verstuurde participaties kunnen enkel per klas");
    if (!begin.isValid() || !eind.isValid())
        return S("De van en tot datum moeten ingevuld worden");
    return QString();
}

// Cuts the Davinci id out of the error text and returns three lines: the update with its named
// parameters, then the value of ID_DAVINCIID and the value of ID_ID.
QString FixStatement(const QString& memo, qint64 objectID)
{
    const QString marker = S("davinciobjectid=");
    const int plaats = memo.indexOf(marker);
    if (plaats < 0)
        return QString();
    // The two error codes match in upper or lower case, whereas the marker has to match exactly.
    // One of the codes is enough.
    if (!memo.contains(S("[PLA0078]"), Qt::CaseInsensitive) && !memo.contains(S("[PLA0004]"), Qt::CaseInsensitive))
        return QString();
    // The id is the 48 characters after the marker, or fewer if the text ends sooner. With the
    // marker at position 10, its 16 characters fill 10 to 25 and the id starts at 26.
    const QString davinciID = memo.mid(plaats + marker.size(), 48);
    return S("UPDATE DISCIMUSID SET ID_DAVINCIID = :ID_DAVINCIID, ID_STATUSOBJECT = 3 WHERE ID_ID = :ID_ID\r\n")
           + S("ID_DAVINCIID = '") + davinciID + S("'\r\n") + S("ID_ID = ") + QString::number(objectID);
}

} // namespace Frmvwodavincisync

using namespace Frmvwodavincisync;

// Creates the lists first, then the selection widgets, buttons and links. The datasets get their
// handlers and calculated fields here, but none is opened in this body; the locations, for
// example, wait for InstellingGekozen.
TVWODavinciSynchronisatieForm::TVWODavinciSynchronisatieForm(QWidget* parent)
    : TVWODavinciSyncBaseForm(parent, JobDavinciSync,
                              {S(cStappen[0]), S(cStappen[1]), S(cStappen[2]), S(cStappen[3]), S(cStappen[4]),
                               S(cStappen[5])},
                              S("Opnieuw ver&sturen"), cKlassenProvider)
{
    SetCaption(S("VWO Davinci: Synchronisatie "));
    SetTabCaption(S("Synchronisatie Davinci"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingenDavinciForm"));

    CDSCursist = AddLijst(cCursistProvider, "CDSCursist");
    CDSParticipaties = AddLijst(cParticipatiesProvider, "CDSParticipaties");
    CDSStudiebewijzen = AddLijst(cStudiebewijzenProvider, "CDSStudiebewijzen");
    CDSVrijstellingen = AddLijst(cStudiebewijzenProvider, "CDSVrijstellingen");
    // The captions and visibility are set on the fields of the opened dataset, so this runs again
    // after every open.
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
        // The birth date sits in a different column per list: J_DATE1 for persons, J_DATE4 for
        // certificates and exemptions. In those two J_DATE1 is the start of the period, and in the
        // persons list J_DATE4 is the registration moment.
        const char* geboorte = ds == CDSCursist ? "J_DATE1" : "J_DATE4";
        ds->OnCalcFields = [this, geboorte](TDataSet& d) {
            d.FieldByName(S("LL_ID"))->SetValue(d.FieldByName(S("J_INTEGER1"))->Value());
            // SC_ID and IS_ID come from the form's current school and institution, not from the
            // row; the other values are copied from the row's J_ columns.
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
        // A null status has to be caught before toInt(), which would turn it into 0 and look up
        // the description of status 0.
        const QVariant status = d.FieldByName(S("J_INTEGER3"))->Value();
        d.FieldByName(S("STATUSOBJECT"))
            ->SetValue(status.isNull() ? QString() : Departementconst::GetDiscimusIDStatusdescription(status.toInt()));
    };
    CDSWebservicecall = CreateClientDataSet(S(cWebservicecallProvider), S("CDSWebservicecall"));
    FCDSVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    FCDSVestigingen->SetReadOnly(true);

    QGridLayout* selectie = SelectieLayout();
    FLEVestiging = Named<TQumoLookupEdit>(S("LEVestiging"), PSelectie());
    FLEVestiging->SetLookupDataSet(FCDSVestigingen, S("VP_ID"), S("VP_CODE"));
    // Runs for changes made through the control; the choice reaches the class list through
    // ExtraKlassenParams and the job through JobWaarden.
    FLEVestiging->OnChange = [this] { KiesVestiging(); };
    selectie->addWidget(Label(S("Ves&tigingsplaats"), FLEVestiging), 1, 0);
    selectie->addWidget(FLEVestiging, 1, 1);
    FCBEnkelMislukt = Named<QCheckBox>(S("CBEnkelMislukt"), S("Toon enkel 'Creatie mislukt'"), PSelectie());
    selectie->addWidget(FCBEnkelMislukt, 1, 4);
    FLBNota = new QLabel(S("Enkel de cursussen met registratiemoment tussen 'Van' en 'Tot' worden opgehaald. "),
                         PSelectie());
    FLBNota->setObjectName(S("LBNota"));
    selectie->addWidget(FLBNota, 6, 0, 1, 5);

    FBRaadpleegGRP = AddKnop(S("Raadpleeg GRP"), S("BRaadpleegGRP"));
    FBRaadpleegGRP->setToolTip(S("Raadpleeg de huidge geslecteerde (1record) geregistreerd persoon"));
    FBCreated = AddKnop(S("Selectie op created en opkuisen"), S("BSelectieCreated"));
    FBCreated->setToolTip(S("Zet de geselecteerde items op created \nen verwijder alle webservicecalls voor deze "
                            "selectie tot aan de laatst geslaagde call"));
    FBFixQuery = AddKnop(S("AMakeFixQuery"), S("BFixQuery"));
    connect(FBRaadpleegGRP, &QPushButton::clicked, this, Guarded([this] { RaadpleegGRP(); }));
    connect(FBCreated, &QPushButton::clicked, this, Guarded([this] { SelectieCreated(); }));
    connect(FBFixQuery, &QPushButton::clicked, this, Guarded([this] { MaakFixQuery(); }));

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
        // Ties each link to the main data source, so the linked screen can follow the current row
        // by the calculated fields added above.
        FindFormLink(S(naam))->MasterSource = MainDataSource();
    }
    // Hidden at first; ZetSupportZichtbaar shows both buttons once a master browser is set and the
    // user has the support right.
    FBCreated->setVisible(false);
    FBFixQuery->setVisible(false);
    // Has to come last: overrides such as StapGekozen and KnoppenBijgewerkt use the lists and
    // widgets made above. During the base constructor, virtual calls would not reach these
    // overrides at all.
    Start();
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
    // These columns get a caption but stay hidden, because only the first table goes to Namen.
    // They are still read: J_INTEGER1 and J_INTEGER2 by Historiek, J_INTEGER5 and J_BIGINT1 by
    // RaadpleegGRP.
    ZetLabels(ds, {{"J_BOOLEAN1", "Doorsturen"},
                   {"J_INTEGER1", "Id leerling"},
                   {"J_INTEGER2", "Id loopbaan"},
                   {"J_BIGINT1", "Id geregistreerd persoon"},
                   {"J_INTEGER5", "Personeel ID"},
                   {"J_INTEGER4", "IU_ID"}});
    ZetZichtbaar(ds, Namen(labels));
}

// This list has columns with names of their own, such as LL_NAAM and VWL_DATUM, beside a few J_
// columns, which is why Historiek reads other fields for this step. The numeric status in
// J_INTEGER3 stays hidden and is shown as text through STATUSOBJECT.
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
    // In these field formats mm is the month and nn the minutes, so five past nine shows as 09:05.
    ds.FieldByName(S("VWL_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    ds.FieldByName(S("VWL_VANUUR"))->SetDisplayFormat(S("hh:nn"));
    ds.FieldByName(S("VWL_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
}

// Works in two passes: the captions for certificates go on first, and for exemptions a second
// table replaces those whose meaning differs. Captions that are not replaced, such as those for
// the name and the error message, serve both lists.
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
    // The same column carries something else here: J_TEXT3 is the class of a certificate but the
    // ground of an exemption. This has to follow the general captions, which would otherwise
    // overwrite it.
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
    // Opened with key -1 rather than an existing call, since the dataset serves to append new
    // records in RaadpleegGRP.
    CDSWebservicecall->ParamByName(S("WC_ID"))->SetAsLargeInt(-1);
    CDSWebservicecall->Open();
}

// Folds "nothing chosen" and any id of 0 or less into -1, the one value passed on to the job and
// to the class list.
int TVWODavinciSynchronisatieForm::VPID() const
{
    const qint64 id = FLEVestiging->GetLookupID();
    return id > 0 ? int(id) : -1;
}

// The values are positional, so their order is part of the contract with the server job.
QVariantList TVWODavinciSynchronisatieForm::JobWaarden(bool support) const
{
    const bool fouten = CBEnkelFouten()->isChecked();
    const bool mislukt = FCBEnkelMislukt->isChecked();
    // The support variant adds 10 to the step and moves the "Creatie mislukt" filter from last
    // place to sixth. For participations, step 3, the list starts with 13 instead of 3, and the
    // institution and location shift one place back.
    if (support)
        return {Stap() + 10, BeginDatum(), EindDatum(), KlasID(), fouten, mislukt, ISID(), VPID()};
    return {Stap(), BeginDatum(), EindDatum(), KlasID(), fouten, ISID(), VPID(), mislukt};
}

bool TVWODavinciSynchronisatieForm::DataOK() const
{
    if (!TVWODavinciSyncBaseForm::DataOK())
        return false;
    // Only a period typed in by the user is compared; for the other choices of the period box the
    // base check is enough.
    if (CBPeriode()->currentIndex() != pPeriode)
        return true;
    return Dbchecks::GetSchooljaarFrom(DEVan()->Date()) == Dbchecks::GetSchooljaarFrom(DETot()->Date());
}

bool TVWODavinciSynchronisatieForm::HeeftSupportRecht() const
{
    TDMQumo* dm = DMQumo();
    // GetRights returns a set of bits, of which only the edit bit counts here. Without a data
    // module the answer is no.
    return dm && (dm->GetRights(S(SupportRights)) & RightEdit) != 0;
}

// Governs visibility only; whether the two buttons are enabled is decided separately in
// KnoppenBijgewerkt.
void TVWODavinciSynchronisatieForm::ZetSupportZichtbaar()
{
    const bool support = HeeftSupportRecht();
    FBCreated->setVisible(support);
    FBFixQuery->setVisible(support);
}

void TVWODavinciSynchronisatieForm::DoSetMasterBrowser(TDataSource* master)
{
    // The school check gets the master before the base class starts to work with it. The rights
    // and button states follow afterwards, when the form has its new master.
    Vwoinstellingkeuze::ControleerSchool(*this, master);
    TVWODavinciSyncBaseForm::DoSetMasterBrowser(master);
    ZetSupportZichtbaar();
    UpdateKnoppen();
}

void TVWODavinciSynchronisatieForm::InstellingGekozen()
{
    const int is = ISID();
    // The locations of the institution, read again only for another one.
    const bool ander = !FCDSVestigingen->Active() || FCDSVestigingen->ParamByName(S("IS_ID"))->AsInteger() != is;
    // A closed dataset counts as a change too. An institution id of 0 or less leaves the dataset
    // closed, so the next call passes through here again.
    if (ander) {
        FCDSVestigingen->Close();
        // The chosen location belongs to the previous institution and would otherwise still be
        // sent as VP_ID.
        FLEVestiging->SetLookupID(-1);
        FCDSVestigingen->ParamByName(S("IS_ID"))->SetAsInteger(is);
        if (is > 0)
            FCDSVestigingen->Open();
    }
}

void TVWODavinciSynchronisatieForm::KiesVestiging()
{
    // A change of location made while the form is busy does not reload the classes.
    if (Bezig())
        return;
    HerlaadKlassen();
    UpdateKnoppen();
}

// Narrows the class list to the chosen location; VP_ID is -1 when none is chosen.
QVariantMap TVWODavinciSynchronisatieForm::ExtraKlassenParams() const
{
    return {{S("VP_ID"), VPID()}};
}

// Locate moves CDSKlassen to the chosen class, so the two dates are read from that row. If the
// class is not found, or another period choice is active, the dates stay as they are.
void TVWODavinciSynchronisatieForm::KlasGekozen(int klas)
{
    // With "Periode" the class's own period goes in the editors.
    if (klas > 0 && CBPeriode()->currentIndex() == pPeriode && CDSKlassen->Active()
        && CDSKlassen->Locate(S("VWK_ID"), klas))
        ZetDatums(CDSKlassen->FieldByName(S("VWK_VAN"))->AsDate(), CDSKlassen->FieldByName(S("VWK_TOT"))->AsDate());
}

// The note speaks of the "Van" and "Tot" dates and of courses, so it shows for a period of the
// user's own and not for participations.
void TVWODavinciSynchronisatieForm::PeriodeGekozen(bool eigenPeriode)
{
    FLBNota->setVisible(eigenPeriode && Stap() != cStapParticipatie);
}

void TVWODavinciSynchronisatieForm::StapGekozen()
{
    FLBNota->setVisible(Stap() != cStapParticipatie);
    // The persons view draws its selected cells on silver.
    const bool personen = ActiveCDS() == CDSCursist;
    // The steps share one grid, so both colours are set on every change of step: leaving the
    // persons view has to bring back the application's own highlight colours.
    QPalette palet = Grid()->palette();
    palet.setColor(QPalette::Highlight, personen ? QColor(192, 192, 192) : QApplication::palette().color(QPalette::Highlight));
    palet.setColor(QPalette::HighlightedText,
                   personen ? QColor(Qt::black) : QApplication::palette().color(QPalette::HighlightedText));
    Grid()->setPalette(palet);
}

// Steps 0, 1 and 2 fall through to the same persons list; the later steps have one each.
TQumoClientDataSet* TVWODavinciSynchronisatieForm::LijstVanStap(int stap) const
{
    switch (stap) {
    case 3:
        return CDSParticipaties;
    case 4:
        return CDSStudiebewijzen;
    case 5:
        return CDSVrijstellingen;
    default:
        return CDSCursist;
    }
}

// Runs the participation rules before a fetch and raises the message found as a client error. The
// other steps have no extra rules here.
void TVWODavinciSynchronisatieForm::ControleerOphalen()
{
    if (Stap() != cStapParticipatie)
        return;
    const QString fout = ControleerParticipaties(KlasID() > 0, BeginDatum(), EindDatum(), CBEnkelFouten()->isChecked(),
                                                 FCBEnkelMislukt->isChecked());
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
}

void TVWODavinciSynchronisatieForm::SelectieCreated()
{
    // Checked again although the button is hidden without the right, because the method is public
    // and can be called without the button.
    if (!HeeftSupportRecht())
        return;
    // Takes the same route as an ordinary resend; only the job values differ, with a step number
    // of 10 or more.
    Versturen(JobWaarden(true));
}

// Raadpleeg GRP needs a row in the first step with both a staff id and a registered person id, the
// same conditions RaadpleegGRP tests itself. The support buttons depend only on an open list.
void TVWODavinciSynchronisatieForm::KnoppenBijgewerkt(bool open)
{
    TQumoClientDataSet* rijen = ActiveCDS();
    bool grp = false;
    // The tests run from left to right, so the row's fields are read only when the list is open,
    // has rows and has the J_INTEGER5 column.
    if (open && !rijen->IsEmpty() && Stap() == 0 && rijen->FindField(S("J_INTEGER5")))
        grp = !rijen->FieldByName(S("J_INTEGER5"))->IsNull() && !rijen->FieldByName(S("J_BIGINT1"))->IsNull();
    FBRaadpleegGRP->setEnabled(grp);
    FBCreated->setEnabled(open);
    FBFixQuery->setEnabled(open);
}

// Queues a request to consult the registered person of the current row by adding one record to
// CDSWebservicecall. Both ids are read first, so a row lacking either one leaves the queue
// untouched and gives no message.
void TVWODavinciSynchronisatieForm::RaadpleegGRP()
{
    if (Stap() != 0 || !ActiveCDS()->Active() || ActiveCDS()->IsEmpty())
        return;
    const QVariant personeel = ActiveCDS()->FieldByName(S("J_INTEGER5"))->Value();
    const QVariant object = ActiveCDS()->FieldByName(S("J_BIGINT1"))->Value();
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
        // Stores today's date at midnight; the time of day is not kept.
        CDSWebservicecall->FieldByName(S("WC_AANMAAKOP"))->SetValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
        CDSWebservicecall->FieldByName(S("WC_FLAGS"))->SetAsInteger(1);
        CDSWebservicecall->Post();
        // Post only stores the record in the client dataset; ApplyUpdates sends it to the server,
        // with no errors allowed.
        if (CDSWebservicecall->ChangeCount() > 0)
            CDSWebservicecall->ApplyUpdates(0);
    } catch (const std::exception&) {
        // A failure before Post has finished leaves the new record in insert state; Cancel drops
        // it, so a half-filled record does not linger for the next attempt.
        if (CDSWebservicecall->State() == dsInsert || CDSWebservicecall->State() == dsEdit)
            CDSWebservicecall->Cancel();
        Qumodlg::ShowMessage(S("Fout bij het toevoegen van de raadpleging in de wachtrij."));
        // Leaves here so that the message about success is not shown after the one about failure.
        return;
    }
    Qumodlg::ShowMessage(S("De raadpleging werd met succes in de wachtrij geplaatst."));
}

// Works on the current row alone, not on the ticked ones, taking the error text from J_MEMO and
// the object id from J_BIGINT1.
void TVWODavinciSynchronisatieForm::MaakFixQuery()
{
    if (!HeeftSupportRecht() || !ActiveCDS()->Active() || ActiveCDS()->IsEmpty())
        return;
    // Only put on the clipboard for support to check and run elsewhere:
    // the screen runs no statement.
    const QString statement = FixStatement(ActiveCDS()->FieldByName(S("J_MEMO"))->AsString(),
                                           ActiveCDS()->FieldByName(S("J_BIGINT1"))->AsLargeInt());
    // Without a statement the clipboard keeps what the user had on it.
    if (!statement.isEmpty())
        QGuiApplication::clipboard()->setText(statement);
}

// Builds the dialog title, provider and parameter text from the current row. The first three steps
// look up the history by student and career, the later ones by the object id in J_BIGINT1.
THistoriek TVWODavinciSynchronisatieForm::Historiek() const
{
    TQumoClientDataSet* rijen = ActiveCDS();
    // Without a current row there is nothing to look up, and the caller gets an empty result.
    if (!rijen->Active() || rijen->IsEmpty())
        return {};
    const auto veld = [rijen](const char* naam) { return rijen->FieldByName(S(naam))->AsString(); };
    const auto datum = [rijen](const char* naam) { return Datum(rijen->FieldByName(S(naam))->AsDate()); };
    const QString sc = QString::number(SCID());
    QString header, provider, params;
    switch (Stap()) {
    case 0:
    case 1:
    case 2:
        header = Sysutils::Format(S("Davinci communicatie voor leerling %s %s"), {veld("J_TEXT1"), veld("J_TEXT2")});
        provider = S("DSPDavinciSynLL");
        // The parameters form one comma-separated text: student 12, school 3 and career 45 give
        // "LL_ID=12,SC_ID=3,VL_ID=45".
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

void TVWODavinciSynchronisatieForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Added after the base parameters, so that a report can find the rows of this screen's job.
    params << S("JOBID=") + QString::number(JobID());
}
