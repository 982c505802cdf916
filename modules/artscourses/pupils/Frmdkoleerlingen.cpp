/*
 * Browses the pupils of a school for one period and passes the row's pupil and enrolment on to the
 * linked screens and reports. Switching a radio or domain button runs Herladen, which has the
 * virtual KiesPeriode set the period, closes the query, reopens it if KanOpenen agrees and then
 * refreshes the domain buttons. DoBeforeOpen copies FPeriode and the domain buttons' state into
 * the query, so the period has to be settled before an open. The enrolled-pupils list at the end
 * brings three radio buttons of its own and reuses the rest.
 */
#include "Frmdkoleerlingen.h"

#include "Adminprefs.h"
#include "Dkonaamsortering.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cIngeschrevenProvider = "DSPDKOBrowseIngeschrevenLeerlingen";
constexpr auto cVorige = "Vorige";
constexpr auto cInstellingenBrowser = "TDKOBrowseLeerlingInstellingenForm";

// The pupil's screens, in the order the lists offer them.
struct TLink
{
    const char* Name;
    const char* FormClass;
};
constexpr TLink cLinks[] = {
    {"Fiche", "TDKOLeerlingFicheForm"},
    {"Gezin", "TDKOLeerlingGezinForm"},
    {"Extra adressen", "TLeerlingAdresForm"},
    {"Memo", "TLeerlingMemoForm"},
    {"Vrije velden", "TLeerlingVrijVeldForm"},
    {"Inschrijvingen", "TDKOInuitForm"},
    {"Betalingen", "TDKOBetalingForm"},
    {"Huur instrumenten", "TDKOLeerlingInstrumentenForm"},
    {"Cursussen", "TDKOLeerlingCursussenForm"},
    {"Cursussen in andere scholen", "TDKOVakkenInAndereScholenForm"},
    {"Studiebewijzen", "TDKOLeerlingStudiebewijzenForm"},
    {"Evaluaties", "TDKOLeerlingEvaluatieFichesForm"},
};

} // namespace

TDKOLeerlingenForm::TDKOLeerlingenForm(QWidget* parent)
    : TDKOLeerlingenForm(parent, S(cIngeschrevenProvider))
{
    // On its own the base lists the pupils enrolled in the work year.
    FPeriode = {Adminprefs::StartOfWerkJaar(), Adminprefs::EndOfWerkJaar()};
}

TDKOLeerlingenForm::TDKOLeerlingenForm(QWidget* parent, const QString& providerName, const QString& masterKey)
    : TBrowseBasisForm(parent, providerName, S("IU_ID"))
{
    SetCaption(S("Steekkaart overzicht leerlingen DKO"));
    SetTabCaption(S("Leerlingen DKO"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S(cInstellingenBrowser));
    // The layouts shipped with the module while the report folder has none
    // of that name.
    SetShippedReportFolder(S(":/artscourses/pupils/reports"));
    CDSBrowse()->SetName(S("CDSLeerlingen"));
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknr")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("IU_DATUMUITSCHRIJVING"), S("Datum uitschrijving")}});
    // The pupil's screens take the row's pupil and enrolment.
    SetFieldsToParams({S("LL_ID"), S("IU_ID")});
    for (const TLink& link : cLinks)
        AddFormLink(S(link.Name), S(link.Name), S(link.FormClass), QLatin1String(link.Name) == QLatin1String("Fiche"));
    SetSaveOnPrint(true);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    DBGBrowse()->OnGetSortField = Dkonaamsortering::NaamSortering;
    // The school of the institution list the screen follows (or the class,
    // subject or teacher of a structure list).
    SetMasterKey(CDSBrowse(), masterKey);
    FPeriode = {Adminprefs::StartOfWerkJaar(), Adminprefs::EndOfWerkJaar()};

    // The bar starts hidden with just a stretch in it; AddKeuze and AddDomeinKnoppen show it once
    // they add a button, so a list with neither shows no empty strip.
    FKeuzes = Named<QWidget>(S("PKeuzes"), this);
    auto* keuzes = new QHBoxLayout(FKeuzes);
    keuzes->setContentsMargins(4, 0, 4, 0);
    keuzes->addStretch();
    FKeuzes->setVisible(false);
    MainLayout()->insertWidget(1, FKeuzes);
}

QRadioButton* TDKOLeerlingenForm::AddKeuze(const QString& caption, const char* name)
{
    auto* knop = Named<QRadioButton>(S(name), caption, FKeuzes);
    auto* layout = static_cast<QHBoxLayout*>(FKeuzes->layout());
    // Keeps the stretch last: with two buttons present count() is 3, so the new one goes in at
    // index 2, and the buttons stay at the left in the order they were added.
    layout->insertWidget(layout->count() - 1, knop);
    FKeuzes->setVisible(true);
    // Switching within a group toggles two buttons, one off and one on. Reacting to the one that
    // goes on gives a single reload per switch.
    connect(knop, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            RunUserAction([this] { Herladen(); });
    });
    return knop;
}

void TDKOLeerlingenForm::AddIngeschrevenKeuze()
{
    FIngDitJaar = AddKeuze(S("Ingeschreven &dit jaar"), "RBDitJaar");
    FIngOpWerkdatum = AddKeuze(S("Ingeschreven op &werkdatum"), "RBOpWerkdatum");
    auto* groep = new QButtonGroup(this);
    groep->addButton(FIngDitJaar);
    groep->addButton(FIngOpWerkdatum);
    // AddKeuze has already connected toggled, so without the blocker this default would reload the
    // list while the form is still being built.
    const QSignalBlocker stil(FIngDitJaar);
    FIngDitJaar->setChecked(true);
}

// A list without the enrolled choice keeps the period it has: the whole work year from the
// constructor, unless a member called SetPeriode.
void TDKOLeerlingenForm::KiesPeriode()
{
    if (FIngDitJaar != nullptr)
        FPeriode = Dkoleerlingenlijsten::DitJaarOfWerkdatum(FIngDitJaar->isChecked(), Adminprefs::StartOfWerkJaar(),
                                                            Adminprefs::EndOfWerkJaar(), Adminprefs::WerkDatum().date());
}

void TDKOLeerlingenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoSaveQumoFormSettings(ini, section);
    if (FIngDitJaar != nullptr)
        ini.WriteString(VorigeSectie(section), S("IngeschrevenDitJaar"),
                        Dkoleerlingenlijsten::BoolTekst(FIngDitJaar->isChecked()));
}

void TDKOLeerlingenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoRestoreQumoFormSettings(ini, section);
    if (FIngDitJaar == nullptr)
        return;
    VorigeOvernemen(ini, section, {S("IngeschrevenDitJaar")});
    const bool ditJaar =
        Dkoleerlingenlijsten::BoolTekst(ini.ReadString(VorigeSectie(section), S("IngeschrevenDitJaar"), S("-1")), true);
    QRadioButton* gekozen = ditJaar ? FIngDitJaar : FIngOpWerkdatum;
    // Signals are not blocked here, so a stored choice that differs from the current one reloads
    // the list through toggled.
    if (!gekozen->isChecked())
        gekozen->setChecked(true);
}

// Unlike the radio buttons these share no group, so several can be down at once, and releasing one
// reloads as well. A button's position in FDomeinKnoppen is its domain index for DomeinCode and
// DomeinIngericht, so the table's order has to be kept.
void TDKOLeerlingenForm::AddDomeinKnoppen()
{
    auto* layout = static_cast<QHBoxLayout*>(FKeuzes->layout());
    for (const Dkoleerlingenlijsten::TDomeinKnop& domein : Dkoleerlingenlijsten::DomeinKnoppen()) {
        auto* knop = Named<QToolButton>(S(domein.Name), FKeuzes);
        knop->setText(S(domein.Caption));
        knop->setToolTip(S(domein.Hint));
        knop->setCheckable(true);
        knop->setEnabled(false);
        connect(knop, &QToolButton::toggled, this, [this](bool) { RunUserAction([this] { Herladen(); }); });
        layout->insertWidget(layout->count() - 1, knop);
        FDomeinKnoppen << knop;
    }
    FKeuzes->setVisible(true);
}

QString TDKOLeerlingenForm::DomeinCode() const
{
    QList<bool> ingedrukt;
    for (const QToolButton* knop : FDomeinKnoppen)
        ingedrukt << knop->isChecked();
    return Dkoleerlingenlijsten::DomeinCode(ingedrukt);
}

// KiesPeriode comes first because DoBeforeOpen takes its dates from FPeriode. Whatever the base
// does with the query, it ends closed when the criterion is incomplete.
void TDKOLeerlingenForm::InitDataModule()
{
    KiesPeriode();
    TBrowseBasisForm::InitDataModule();
    if (!KanOpenen())
        CDSBrowse()->Close();
}

void TDKOLeerlingenForm::Herladen()
{
    KiesPeriode();
    CDSBrowse()->Close();
    if (KanOpenen())
        CDSBrowse()->Open();
    // Stands outside the if so that the domain buttons are also disabled when the list stays
    // closed. Running it more than once changes nothing, as it works from the current row alone.
    DoAfterOpen();
}

// Skips a parameter the provider does not have, so one DoBeforeOpen serves providers with and
// without dates or DKDO.
void TDKOLeerlingenForm::SetParam(const char* name, const QVariant& value)
{
    if (CDSBrowse()->FindParam(S(name)))
        CDSBrowse()->ParamByName(S(name))->SetValue(value);
}

void TDKOLeerlingenForm::DoBeforeOpen()
{
    SetParam("BeginDatum", FPeriode.Begin);
    SetParam("EindDatum", FPeriode.Eind);
    SetParam("DKDO", DomeinCode());
}

void TDKOLeerlingenForm::DoAfterOpen()
{
    // The institution's flags come with its pupils: an empty list offers
    // no domain.
    TQumoClientDataSet* rijen = CDSBrowse();
    // A provider without IS_FLAGS is treated like an empty list, which disables the buttons
    // instead of reading a field that is not there.
    const bool rij = rijen->Active() && !rijen->IsEmpty() && rijen->FindField(S("IS_FLAGS")) != nullptr;
    const qint64 flags = rij ? rijen->FieldByName(S("IS_FLAGS"))->AsLargeInt() : 0;
    for (int i = 0; i < FDomeinKnoppen.size(); ++i)
        FDomeinKnoppen.at(i)->setEnabled(rij && Dkoleerlingenlijsten::DomeinIngericht(flags, i));
}

// Members add their own parameters before they call this, because the KL_ID test below sees just
// what is already in the list.
void TDKOLeerlingenForm::DoOnGetPrintParams(QStringList& params)
{
    // These two are left out when no data source has the field or it holds no row. The pupil and
    // enrolment below are sent in either case, so "LL_ID=-1" stands for no pupil.
    for (const char* name : {"IS_ID", "SC_ID"})
        if (TDataSource* source = FindDataSourceWithField(DSBrowse(), S(name)))
            if (TDataSet* rijen = source->DataSet(); rijen && rijen->Active() && !rijen->IsEmpty())
                params << S("%1=%2").arg(S(name), rijen->FieldByName(S(name))->AsString());
    TQumoClientDataSet* rijen = CDSBrowse();
    const bool rij = rijen->Active() && !rijen->IsEmpty();
    for (const char* name : {"LL_ID", "IU_ID"})
        params << S("%1=%2").arg(S(name), rij ? rijen->FieldByName(S(name))->AsString() : S("-1"));
    // No class, unless the member's list is one of a class.
    if (params.filter(QRegularExpression(S("^KL_ID="), QRegularExpression::CaseInsensitiveOption)).isEmpty())
        params << S("KL_ID=-1");
    TBrowseBasisForm::DoOnGetPrintParams(params);
}

// The section "Lijst" gives "Lijst.Vorige", so lists with different sections keep separate
// choices.
QString TDKOLeerlingenForm::VorigeSectie(const QString& section)
{
    return section + QLatin1Char('.') + S(cVorige);
}

void TDKOLeerlingenForm::VorigeOvernemen(TCustomIniFile& ini, const QString& section, const QStringList& keys)
{
    MoveOldSettings(ini, S(cVorige), VorigeSectie(section), keys);
}

// --- the pupils enrolled ------------------------------------------------------------------

TDKOIngeschrevenLeerlingenForm::TDKOIngeschrevenLeerlingenForm(QWidget* parent)
    : TDKOLeerlingenForm(parent, S(cIngeschrevenProvider))
{
    SetCaption(S("DKO Ingeschreven leerlingen"));
    SetTabCaption(S("Ingeschreven leerlingen"));
    // Makes its own buttons instead of calling AddIngeschrevenKeuze. FIngDitJaar stays null, so
    // the base leaves the key IngeschrevenDitJaar alone and this form saves and restores it.
    FDitJaar = AddKeuze(S("Ingeschreven &dit jaar"), "RBDitJaar");
    FOpWerkdatum = AddKeuze(S("Ingeschreven op &werkdatum"), "RBOpWerkdatum");
    FVolgendJaar = AddKeuze(S("Ingeschreven v&olgend schooljaar"), "RBVolgendJaar");
    auto* groep = new QButtonGroup(this);
    for (QRadioButton* knop : {FDitJaar, FOpWerkdatum, FVolgendJaar})
        groep->addButton(knop);
    {
        const QSignalBlocker stil(FVolgendJaar);
        FVolgendJaar->setChecked(true);
    }
    AddDomeinKnoppen();
    AddReportDef(S("Overzicht leerlingen toestemming publicatie beeldmateriaal"), S("dkotoestemmingbeeldmateriaal.arf"),
                 true);
}

// Goes through SetPeriode because FPeriode is private to the base. Next school year is worked out
// from the end of the current work year alone.
void TDKOIngeschrevenLeerlingenForm::KiesPeriode()
{
    if (FVolgendJaar->isChecked())
        SetPeriode(Dkoleerlingenlijsten::VolgendSchooljaar(Adminprefs::EndOfWerkJaar()));
    else
        SetPeriode(Dkoleerlingenlijsten::DitJaarOfWerkdatum(FDitJaar->isChecked(), Adminprefs::StartOfWerkJaar(),
                                                            Adminprefs::EndOfWerkJaar(),
                                                            Adminprefs::WerkDatum().date()));
}

void TDKOIngeschrevenLeerlingenForm::DoOnGetPrintParams(QStringList& params)
{
    // Dates go out as text with a two-digit day and month and a four-digit year. They come from
    // the period KiesPeriode last set, not straight from the buttons.
    params << S("BeginDatum=%1").arg(Periode().Begin.toString(S("dd/MM/yyyy")))
           << S("EindDatum=%1").arg(Periode().Eind.toString(S("dd/MM/yyyy")));
    TDKOLeerlingenForm::DoOnGetPrintParams(params);
}

void TDKOIngeschrevenLeerlingenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDKOLeerlingenForm::DoSaveQumoFormSettings(ini, section);
    const QString vorige = VorigeSectie(section);
    ini.WriteString(vorige, S("IngeschrevenDitJaar"), Dkoleerlingenlijsten::BoolTekst(FDitJaar->isChecked()));
    ini.WriteString(vorige, S("IngeschrevenOpWerkdatum"), Dkoleerlingenlijsten::BoolTekst(FOpWerkdatum->isChecked()));
    ini.WriteString(vorige, S("IngeschrevenVolgendJaar"), Dkoleerlingenlijsten::BoolTekst(FVolgendJaar->isChecked()));
}

void TDKOIngeschrevenLeerlingenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDKOLeerlingenForm::DoRestoreQumoFormSettings(ini, section);
    const QStringList keys{S("IngeschrevenDitJaar"), S("IngeschrevenOpWerkdatum"), S("IngeschrevenVolgendJaar")};
    VorigeOvernemen(ini, section, keys);
    const QString vorige = VorigeSectie(section);
    // Applied in this order: the last one set wins.
    QRadioButton* gekozen = FVolgendJaar;
    bool een = false;
    // The keys and the button list below run parallel. With true stored for the first two keys and
    // false for the third, i = 0 picks FDitJaar and i = 1 replaces it by FOpWerkdatum.
    for (int i = 0; i < keys.size(); ++i)
        if (Dkoleerlingenlijsten::BoolTekst(ini.ReadString(vorige, keys.at(i), S("-1")), true)) {
            gekozen = QList<QRadioButton*>{FDitJaar, FOpWerkdatum, FVolgendJaar}.at(i);
            een = true;
        }
    if (!een)
        gekozen = FVolgendJaar;
    if (!gekozen->isChecked())
        gekozen->setChecked(true);
}
