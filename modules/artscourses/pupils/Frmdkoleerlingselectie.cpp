#include "Frmdkoleerlingselectie.h"

#include "Colorbutton.h"
#include "Dkonaamsortering.h"
#include "Dkoselectieregels.h"
#include "Dkoverificatieregels.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSelectieProvider = "DSPDKOSelectieLeerlingen";
constexpr auto cLoopbaanProvider = "DSPDKOVerificatieLoopbanen";

// The pupil's detail screens, in the order of the pupil lists' links.
const char* const cLinks[][2] = {{"Fiche", "TDKOLeerlingFicheForm"},
                                 {"Gezin", "TDKOLeerlingGezinForm"},
                                 {"Adressen", "TLeerlingAdresForm"},
                                 {"Memo", "TLeerlingMemoForm"},
                                 {"Vrije velden", "TLeerlingVrijVeldForm"},
                                 {"Inschrijvingen", "TDKOInuitForm"},
                                 {"Betalingen", "TDKOBetalingForm"},
                                 {"Instrumenten", "TDKOLeerlingInstrumentenForm"},
                                 {"Cursussen", "TDKOLeerlingCursussenForm"},
                                 {"Vakken in andere scholen", "TDKOVakkenInAndereScholenForm"},
                                 {"Studiebewijzen", "TDKOLeerlingStudiebewijzenForm"},
                                 {"Evaluaties", "TDKOLeerlingEvaluatieFichesForm"}};

} // namespace

TDKOLeerlingSelectieForm::TDKOLeerlingSelectieForm(QWidget* parent) : TDKOLeerlingSelectieBaseForm(parent)
{
    SetCaption(S("DKO leerling selectie"));
    SetTabCaption(S("Leerling selectie"));
    OnCanDelete = [](TQumoDBForm&) { return false; };

    CDSSelectie->SetProvName(S(cSelectieProvider));
    CDSSelectie->SetIDField(S("J_ID"));
    CDSSelectie->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LL_LEEFTIJD", "Leeftijd op 31/12"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"},
                                  {"financierbaarheid", "Financierbaarheid"},
                                  {"DKV_GESLAAGD", "Geslaagd"},
                                  {"AGOmschrijving", "Adm. groep"}});
        dataSet.HideFields({"J_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "IU_ID", "DIU_ID", "DKV_ID",
                            "DKV_ADMGROEP_FK", "DKV_FINANCIERBAARHEID_FKP", "DKV_FLAGS", "AG_DKODOMEIN_FKP", "SC_ID",
                            "IS_ID"});
        for (const char* datum : {"LL_GEBOORTEDATUM", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        VolgUniek();
    };
    DBGSelectie->OnGetSortField = Dkonaamsortering::NaamSortering;

    FLoopbanen = CreateClientDataSet(S(cLoopbaanProvider), S("CDSLoopbanen"));
    FLoopbanen->SetIDField(S("DKB_ID"));
    FLoopbanen->SetReadOnly(true);
    FLoopbanen->AddCalcField(S("DKB_Leerkracht"), TFieldType::ftString, 80);
    for (const char* naam : {"Verified1", "Verified2"})
        FLoopbanen->AddCalcField(S(naam), TFieldType::ftString, 1);
    for (const char* naam : {"VerifiedDoor1", "VerfiedDoor2"})
        FLoopbanen->AddCalcField(S(naam), TFieldType::ftString, 30);
    FLoopbanen->AddCalcField(S("AGOmschrijving"), TFieldType::ftString, 70);
    FLoopbanen->OnCalcFields = [this](TDataSet& dataSet) { CalcLoopbaan(dataSet); };
    FLoopbanen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DKB_VAN", "Van"},
                                  {"DKB_TOT", "Tot"},
                                  {"IV_CODE", "Vak"},
                                  {"IV_Naamgebruiker", "Vak omschrijving"},
                                  {"DKB_VRIJSTELLING", "Vrijstelling"},
                                  {"GRAADCODE", "Graad"},
                                  {"LEERJAARCODE", "Leerjaar"},
                                  {"SECTIECODE", "Sectie"},
                                  {"AGOmschrijving", "Adm. groep"},
                                  {"DKB_LESTIJDEN", "Lestijden"},
                                  {"KL_CODE", "Klas"},
                                  {"KL_OMSCHRIJVING", "Klas omschrijving"},
                                  {"DKB_Leerkracht", "Leerkracht"},
                                  {"DKB_Financierbaarheid", "Financierbaarheid"},
                                  {"DKB_REDEN", "Reden vrijstelling"},
                                  {"DKB_SCORE", "Score"},
                                  {"DKB_PUNTLERAAR", "Punten leraar"},
                                  {"DKB_PUNTJURY", "Punten jury"},
                                  {"Verified1", "Okt. Geverifieerd"},
                                  {"VerifiedDoor1", "Okt. verificatie door"},
                                  {"Verified2", "Feb. Geverifieerd"},
                                  {"VerfiedDoor2", "Feb. verificatie door"},
                                  {"DKV_GESLAAGD", "Geslaagd"}});
        const char* const zichtbaar[] = {"DKB_VAN", "DKB_TOT", "IV_CODE", "IV_Naamgebruiker", "DKB_VRIJSTELLING",
                                         "GRAADCODE", "LEERJAARCODE", "SECTIECODE", "AGOmschrijving",
                                         "DKB_LESTIJDEN", "KL_CODE", "KL_OMSCHRIJVING", "DKB_Leerkracht",
                                         "DKB_Financierbaarheid", "DKB_REDEN", "DKB_SCORE", "DKB_PUNTLERAAR",
                                         "DKB_PUNTJURY", "Verified1", "VerifiedDoor1", "Verified2", "VerfiedDoor2",
                                         "DKV_GESLAAGD"};
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* naam : zichtbaar)
            dataSet.FieldByName(S(naam))->SetVisible(true);
        for (const char* datum : {"DKB_VAN", "DKB_TOT"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("DKB_SCORE"))->OnGetText = [](TField& field, QString& text, bool) {
            text = Dkoverificatieregels::Score(field.Value());
        };
        dataSet.FieldByName(S("DKB_PUNTLERAAR"))->OnGetText = [](TField& field, QString& text, bool) {
            text = Dkoverificatieregels::Punten(field.Value(), field.DataSet()->FieldByName(S("DKB_MAXLERAAR"))->Value());
        };
        dataSet.FieldByName(S("DKB_PUNTJURY"))->OnGetText = [](TField& field, QString& text, bool) {
            text = Dkoverificatieregels::Punten(field.Value(), field.DataSet()->FieldByName(S("DKB_MAXJURY"))->Value());
        };
        BerekenKleuren();
        DomeinFilter();
        // On the group of the selection row.
        if (CDSSelectie->Active() && !CDSSelectie->IsEmpty())
            dataSet.Locate(S("AG_ID"), CDSSelectie->FieldByName(S("DKV_ADMGROEP_FK"))->Value());
    };
    FDSLoopbanen = CreateDataSource(FLoopbanen);

    FAFilterYears = Basescreens::NewAction(this, Dkoverificatieregels::FilterNaam(FLoopbaanFilter), S("AFilterYears"),
                                           [this] { SetLoopbaanFilter((FLoopbaanFilter + 1) % 3); });
    auto* filterMenu = new QMenu(this);
    const char* const filters[] = {"&Huidig  schooljaar", "Huidig en &vorig jaar", "&Alle schooljaren"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = filterMenu->addAction(S(filters[i]));
        a->setObjectName(S("AFilter%1").arg(i));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { RunUserAction([this, i] { SetLoopbaanFilter(i); }); });
        FFilterActies << a;
    }

    FPLoopbanen = new QWidget(TSResultaat);
    FPLoopbanen->setObjectName(S("PLoopbanen"));
    auto* loopbaanLayout = new QVBoxLayout(FPLoopbanen);
    loopbaanLayout->setContentsMargins(0, 0, 0, 0);
    auto* kop = new QHBoxLayout;
    FCBShowVakken = new QCheckBox(FPLoopbanen);
    FCBShowVakken->setObjectName(S("CBShowVakken"));
    FCBShowVakken->setChecked(true);
    connect(FCBShowVakken, &QCheckBox::toggled, this, [this](bool) { RunUserAction([this] { ToonVakken(); }); });
    kop->addWidget(FCBShowVakken);
    auto* filterKnop = Basescreens::ActionButton(this, FAFilterYears, S("BFilterYears"));
    filterKnop->setMenu(filterMenu);
    filterKnop->setPopupMode(QToolButton::MenuButtonPopup);
    kop->addWidget(filterKnop);
    kop->addStretch(1);
    const auto domein = [&](const char* tekst, const char* naam) {
        auto* knop = new QToolButton(FPLoopbanen);
        knop->setObjectName(S(naam));
        knop->setText(S(tekst));
        knop->setCheckable(true);
        knop->setEnabled(false);
        connect(knop, &QToolButton::toggled, this, [this](bool) { RunUserAction([this] { DomeinFilter(); }); });
        kop->addWidget(knop);
        return knop;
    };
    FSBMuziek = domein("M", "SBMuziek");
    FSBWoord = domein("W", "SBWoord");
    FSBDans = domein("D", "SBDans");
    FSBBeeldendeKunst = domein("B", "SBBeeldendeKunst");
    loopbaanLayout->addLayout(kop);
    FGRLoopbanen = new TQumoDBgrid(FPLoopbanen);
    FGRLoopbanen->setObjectName(S("GRLoopbanen"));
    FGRLoopbanen->SetDataSource(FDSLoopbanen);
    FGRLoopbanen->SetReadOnly(true);
    FGRLoopbanen->SetOnGetRowColor([this](const TGridRow& row) {
        return LoopbaanKleur(row.Value(S("DKB_ID")).toInt());
    });
    loopbaanLayout->addWidget(FGRLoopbanen, 1);
    FPLoopbanen->setMinimumHeight(175);
    ResultaatLayout->addWidget(FPLoopbanen);

    for (const auto& link : cLinks)
        AddFormLink(S(link[0]), S(link[0]), S(link[1]), QLatin1String(link[0]) == QLatin1String("Fiche"));

    SetLoopbaanFilter(1);
}

// --- the base's operations

QDate TDKOLeerlingSelectieForm::GetGeboorteDatum()
{
    return CDSSelectie->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate();
}

int TDKOLeerlingSelectieForm::GetAGID()
{
    return CDSSelectie->FieldByName(S("DKV_ADMGROEP_FK"))->AsInteger();
}

void TDKOLeerlingSelectieForm::SetupForm() {}

int TDKOLeerlingSelectieForm::GetUniek()
{
    return CBLLUniek->isChecked() ? 1 : 2;
}

void TDKOLeerlingSelectieForm::RegisterFormLinks()
{
    for (const auto& link : cLinks)
        RegisteredFormlinks().RegisterFormlink(S(link[1]), false);
}

void TDKOLeerlingSelectieForm::Opendata()
{
    TDKOLeerlingSelectieBaseForm::Opendata();
    const auto domeinen = Dkoselectieregels::Domeinen(GetISFlags());
    FSBMuziek->setEnabled(domeinen.Muziek);
    FSBWoord->setEnabled(domeinen.Woord);
    FSBDans->setEnabled(domeinen.Dans);
    FSBBeeldendeKunst->setEnabled(domeinen.Beeldend);
    FLoopbanen->ParamByName(S("JobID"))->SetValue(JobID());
    FLoopbanen->SetMasterdataSource(DSSelectie, S("SC_ID;J_ID"));
    if (FCBShowVakken->isChecked() && !FLoopbanen->Active())
        FLoopbanen->Open();
}

void TDKOLeerlingSelectieForm::CloseData()
{
    FLoopbanen->Close();
    TDKOLeerlingSelectieBaseForm::CloseData();
}

// Each pupil once: the columns of the option enrolment say nothing.
void TDKOLeerlingSelectieForm::VolgUniek()
{
    const bool uniek = GetUniek() == 1;
    for (const char* naam : {"financierbaarheid", "AGOmschrijving"})
        if (TField* veld = CDSSelectie->FindField(S(naam)))
            veld->SetVisible(!uniek);
}

// --- the course list

void TDKOLeerlingSelectieForm::CalcLoopbaan(TDataSet& dataSet)
{
    dataSet.FieldByName(S("DKB_Leerkracht"))
        ->SetAsString((dataSet.FieldByName(S("PS_VOORNAAM"))->AsString() + QLatin1Char(' ')
                       + dataSet.FieldByName(S("PS_NAAM"))->AsString())
                          .left(80));
    const char* const op[] = {"DKV_VERIFICATIEOP1", "DKV_VERIFICATIEOP2"};
    const char* const gebruiker[] = {"VERIFICATIEGEBRUIKER1", "VERIFICATIEGEBRUIKER2"};
    const char* const verified[] = {"Verified1", "Verified2"};
    const char* const door[] = {"VerifiedDoor1", "VerfiedDoor2"};
    for (int n = 0; n < 2; ++n) {
        const bool getekend = !dataSet.FieldByName(S(op[n]))->IsNull();
        dataSet.FieldByName(S(verified[n]))->SetAsString(getekend ? S("+") : S("-"));
        dataSet.FieldByName(S(door[n]))->SetAsString(getekend ? dataSet.FieldByName(S(gebruiker[n]))->AsString()
                                                              : QString());
    }
    QString groep;
    if (CDSSelectie->Active() && !CDSSelectie->IsEmpty()
        && CDSSelectie->FieldByName(S("DKV_ADMGROEP_FK"))->AsInteger() == dataSet.FieldByName(S("AG_ID"))->AsInteger())
        groep = CDSSelectie->FieldByName(S("AGOmschrijving"))->AsString();
    dataSet.FieldByName(S("AGOmschrijving"))->SetAsString(groep.left(70));
}

void TDKOLeerlingSelectieForm::SetLoopbaanFilter(int filter)
{
    FLoopbaanFilter = qBound(0, filter, 2);
    FilterJaren();
}

void TDKOLeerlingSelectieForm::FilterJaren()
{
    const auto jaren = Dkoverificatieregels::FilterJaren(FLoopbaanFilter, Adminprefs::WerkDatum().date());
    const bool open = FLoopbanen->Active();
    FLoopbanen->Close();
    FLoopbanen->ParamByName(S("BeginJaar"))->SetAsDate(jaren.Begin);
    FLoopbanen->ParamByName(S("EindJaar"))->SetAsDate(jaren.Eind);
    if (open)
        FLoopbanen->Open();
    const QString naam = Dkoverificatieregels::FilterNaam(FLoopbaanFilter);
    FCBShowVakken->setText(S("Gevolgde vakken van leerling: ") + naam);
    FAFilterYears->setText(naam);
    for (int i = 0; i < FFilterActies.size(); ++i)
        FFilterActies.at(i)->setChecked(i == FLoopbaanFilter);
}

void TDKOLeerlingSelectieForm::ToonVakken()
{
    FGRLoopbanen->setVisible(FCBShowVakken->isChecked());
    if (JobID() == -1 || !CDSSelectie->Active())
        return;
    if (FCBShowVakken->isChecked())
        FLoopbanen->Open();
    else
        FLoopbanen->Close();
}

void TDKOLeerlingSelectieForm::DomeinFilter()
{
    const QString domein = Dkoselectieregels::Domeinfilter(FSBMuziek->isChecked(), FSBWoord->isChecked(),
                                                           FSBDans->isChecked(), FSBBeeldendeKunst->isChecked());
    if (!FLoopbanen->Active())
        return;
    FLoopbanen->MaybeApplyFilter(domein.isEmpty() ? QString() : S("(DOMEIN=%1)").arg(domein));
}

void TDKOLeerlingSelectieForm::BerekenKleuren()
{
    FJaarkleur.clear();
    QList<QDate> van;
    QList<int> ids;
    for (FLoopbanen->First(); !FLoopbanen->Eof(); FLoopbanen->Next()) {
        van << FLoopbanen->FieldByName(S("DKB_VAN"))->AsDate();
        ids << FLoopbanen->FieldByName(S("DKB_ID"))->AsInteger();
    }
    FLoopbanen->First();
    const QList<int> kleuren = Dkoverificatieregels::Jaarkleuren(van, Adminprefs::WerkJaar());
    for (int i = 0; i < ids.size(); ++i)
        FJaarkleur.insert(ids.at(i), kleuren.at(i));
}

QColor TDKOLeerlingSelectieForm::LoopbaanKleur(int dkbID) const
{
    return Iscolor::ColorToQColor(FJaarkleur.value(dkbID, 2) == 1 ? FKleur1 : FKleur2);
}

void TDKOLeerlingSelectieForm::SetKleuren(TColor kleur1, TColor kleur2)
{
    FKleur1 = kleur1;
    FKleur2 = kleur2;
    FGRLoopbanen->viewport()->update();
}

// --- settings

TSettingsFrameClass TDKOLeerlingSelectieForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TLeerlingSelectieSettingsFrame>(S("TLeerlingSelectieSettingsFrame"));
}

void TDKOLeerlingSelectieForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDKOLeerlingSelectieBaseForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S("VorigJaar"), FKleur1);
    ini.WriteInteger(section, S("HuidigJaar"), FKleur2);
    ini.WriteInteger(section, S("Splitter"), FPLoopbanen->height());
    ini.WriteInteger(section, S("LoopbaanFilter"), FLoopbaanFilter);
    ini.WriteBool(section, S("ShowVakken"), FCBShowVakken->isChecked());
}

void TDKOLeerlingSelectieForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDKOLeerlingSelectieBaseForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S("Settings"), section,
                    {S("VorigJaar"), S("HuidigJaar"), S("Splitter"), S("LoopbaanFilter"), S("ShowVakken")});
    FKleur1 = ini.ReadInteger(section, S("VorigJaar"), Adminprefs::clWindow);
    FKleur2 = ini.ReadInteger(section, S("HuidigJaar"), 0x00FFFF);
    FPLoopbanen->setMinimumHeight(ini.ReadInteger(section, S("Splitter"), 175));
    SetLoopbaanFilter(ini.ReadInteger(section, S("LoopbaanFilter"), 1));
    FCBShowVakken->setChecked(ini.ReadBool(section, S("ShowVakken"), FCBShowVakken->isChecked()));
}

// --- the settings page

TLeerlingSelectieSettingsFrame::TLeerlingSelectieSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TLeerlingSelectieSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    BKleur1 = new TColorButton(S("Kleur &1"), this);
    BKleur1->setObjectName(S("BKleur1"));
    BKleur2 = new TColorButton(S("Kleur &2"), this);
    BKleur2->setObjectName(S("BKleur2"));
    layout->addWidget(BKleur1);
    layout->addWidget(BKleur2);
    layout->addStretch(1);
}

QString TLeerlingSelectieSettingsFrame::GetTabCaption()
{
    return S("DKO Leerling Selectie");
}

void TLeerlingSelectieSettingsFrame::Load()
{
    if (auto* scherm = FormAs<TDKOLeerlingSelectieForm>()) {
        BKleur1->SetColor(scherm->Kleur1());
        BKleur2->SetColor(scherm->Kleur2());
    }
}

bool TLeerlingSelectieSettingsFrame::Modified()
{
    auto* scherm = FormAs<TDKOLeerlingSelectieForm>();
    return scherm && (BKleur1->Color() != scherm->Kleur1() || BKleur2->Color() != scherm->Kleur2());
}

void TLeerlingSelectieSettingsFrame::Save()
{
    if (auto* scherm = FormAs<TDKOLeerlingSelectieForm>())
        scherm->SetKleuren(BKleur1->Color(), BKleur2->Color());
}
