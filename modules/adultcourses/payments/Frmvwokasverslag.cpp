/*
 * Lets a user choose a school and a period, fetches the amounts received and the amounts due for
 * it, and shows, prints or details them. Ophalen converts the from and to moments, then sends both
 * queries through OpenKasDataset, which passes school, period and check box as parameters. Two
 * data sets can supply the amounts due, and the preference set in the last class decides at each
 * fetch which one feeds the second tab and the reports. Printing runs between DoBeforePrint and
 * DoAfterPrint, which share the remembered user in FPrintGebruiker. The details dialog gets its
 * values through SetParams and queries only in Init, so that order is fixed.
 */
#include "Frmvwokasverslag.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwoinstellingkeuze.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cOntvangenProvider = "DSPVWOOntvangenGelden";
constexpr auto cTeBetalenProvider = "DSPVWOTeBetalenInPeriode";
constexpr auto cOpgesplitstProvider = "DSPVWOTeBetalenInPeriodeOpgesplitst";
constexpr auto cPerPersoonProvider = "DSPVWOOntvangenGeldenPerPersoon";
constexpr auto cPerVestigingProvider = "DSPVWOOntvangenGeldenPerVestiging";
constexpr auto cUsersProvider = "DSPUsers";
constexpr auto cScholenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cOpsplitsingKey = "OpsplitsingLesmateriaal";
constexpr auto cRapportenMap = ":/adultcourses/payments/reports";

// Indexed by the number in VTB_TYPE, so the order is part of the data: an entry inserted in the
// middle would relabel the types after it. Type 0 gives "Officieel inschrijvingsgeld" and type 3
// "Teruggave Officieel Inschrijvingsgeld".
const char* const cTypeTeksten[] = {"Officieel inschrijvingsgeld",
                                    "Geld voor materialen",
                                    "Extra inschrijvingsgeld",
                                    "Teruggave Officieel Inschrijvingsgeld",
                                    "Teruggave Materiaal",
                                    "Teruggave Extra Inschrijvingsgeld",
                                    "Korting Officieel inschrijvingsgeld",
                                    "Administratieve kost bij uitschrijving",
                                    "Korting door plafond",
                                    "Officieel Inschrijvingsgeld betaald in ander centrum"};

using Buddylabel::Label;

// The mask keeps the colon in place, and text() leaves out positions that are still blank. An
// untouched box therefore reads ":" and a half-filled one has fewer than five characters, which is
// how Moment recognises an incomplete time.
QLineEdit* TijdVak(QWidget* parent, const char* name)
{
    auto* tijd = Named<QLineEdit>(S(name), parent);
    tijd->setInputMask(S("90:00;_"));
    tijd->setMaximumWidth(60);
    return tijd;
}

QString DatumTijdTekst(const QDateTime& moment)
{
    return Sysutils::DateTimeToStr(Sysutils::QDateTimeToDateTime(moment));
}

} // namespace

// ---------------------------------------------------------------------------
// The cash report

TVWOKasVerslagForm::TVWOKasVerslagForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Kasverslag"));
    SetTabCaption(S("Kasverslag"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    FOntvangen = CreateClientDataSet(S(cOntvangenProvider), S("CDSOntvangen"));
    FOntvangen->SetReadOnly(true);
    // Labels and formats are set after each open, on the fields the query returned.
    // VWB_ONTVANGENDOOR is hidden from the grid but must stay in the result: HuidigeGebruiker
    // reads it and DoAfterPrint searches on it.
    FOntvangen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"U_NAAMVOLLEDIG", "Ontvangen door"},
                             {"VWB_BETALINGSWIJZE", "Betalingswijze"},
                             {"TOTBEDRAG", "Bedrag"}});
        ds.HideFields({"VWB_ONTVANGENDOOR", "VWB_BETALINGSWIJZE_FKP"});
        ds.FieldByName(S("TOTBEDRAG"))->SetDisplayFormat(S("#,##0.00"));
    };
    // One setup for both sets of amounts due, so the grid and the reports find the same fields
    // whichever of the two is in use.
    const auto teBetalen = [](TQumoClientDataSet* ds) {
        ds->SetReadOnly(true);
        ds->AddCalcField(S("TypeBedrag"), TFieldType::ftString, 50);
        ds->OnCalcFields = [](TDataSet& d) {
            // The material's description wins; the type text is used when the row has none. The
            // description is cut to 50 characters, the size TypeBedrag is declared with.
            const QString materiaal = d.FieldByName(S("VWM_OMSCHRIJVING"))->AsString();
            d.FieldByName(S("TypeBedrag"))
                ->SetAsString(!materiaal.isEmpty() ? materiaal.left(50)
                                                   : TypeTekst(d.FieldByName(S("VTB_TYPE"))->AsInteger()));
        };
        ds->AfterOpen = [](TDataSet& d) {
            d.SetDisplayLabels({{"THEBEDRAG", "Bedrag"}, {"TypeBedrag", "Type Bedrag"}});
            d.HideFields({"VTB_TYPE", "VWM_OMSCHRIJVING"});
            d.FieldByName(S("THEBEDRAG"))->SetDisplayFormat(S("#,##0.00"));
        };
    };
    FTeBetalen = CreateClientDataSet(S(cTeBetalenProvider), S("CDSTeBetalen"));
    teBetalen(FTeBetalen);
    FTeBetalenOpgesplitst = CreateClientDataSet(S(cOpgesplitstProvider), S("CDSTeBetalenOpgesplitst"));
    teBetalen(FTeBetalenOpgesplitst);
    // This set and the next have no grid here: DoBeforePrint fills them when a report that needs
    // them is printed.
    FDetails = CreateClientDataSet(S(cPerPersoonProvider), S("CDSDetails"));
    FDetails->SetReadOnly(true);
    FPerVestiging = CreateClientDataSet(S(cPerVestigingProvider), S("CDSPerVestiging"));
    FPerVestiging->SetReadOnly(true);
    FDSOntvangen = CreateDataSource(FOntvangen);
    FDSTeBetalen = CreateDataSource(FTeBetalen);
    SetMainDataSource(FDSOntvangen);
    Screenrights::NoRecordChanges(*this);

    AddReportDef(S("Ontvangen gelden"), S("vwoontvangengelden.arf"), true);
    // DoBeforePrint recognises this report and the one per location by file name, so renaming
    // either file here means changing the comparison there too, or the report's rows are no longer
    // fetched.
    AddReportDef(S("Ontvangen gelden details"), S("vwoontvangengeldenperpersoon.arf"));
    AddReportDef(S("Te betalen overzicht"), S("vwokastebetalen.arf"));
    AddReportDef(S("Ontvangen gelden per betaalwijze"), S("vwoontvangengeldenbw.arf"));
    AddReportDef(S("Ontvangen gelden per vestiging"), S("vwoontvangengeldenvp.arf"));

    auto* boven = new QGridLayout();
    FInstelling = Vwoinstellingkeuze::Keuze(this, S("SC_ID"), [this] { UpdateKnoppen(); });
    boven->addWidget(Label(S("&Instelling"), FInstelling), 0, 0);
    boven->addWidget(FInstelling, 0, 1, 1, 3);
    FVanDatum = Basescreens::DateBox(this, S("DEVan"));
    FVanTijd = TijdVak(this, "TEVan");
    FTotDatum = Basescreens::DateBox(this, S("DETot"));
    FTotTijd = TijdVak(this, "TETot");
    boven->addWidget(Label(S("V&an"), FVanDatum), 1, 0);
    boven->addWidget(FVanDatum, 1, 1);
    boven->addWidget(FVanTijd, 1, 2);
    boven->addWidget(Label(S("&Tot"), FTotDatum), 2, 0);
    boven->addWidget(FTotDatum, 2, 1);
    boven->addWidget(FTotTijd, 2, 2);
    FNogTeVerwachten = Named<QCheckBox>(S("CBNogTeVerwachten"), S("Nog te verwachten gelden"), this);
    boven->addWidget(FNogTeVerwachten, 3, 1, 1, 2);
    FOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), this);
    FBDetails = Named<QPushButton>(S("BDetails"), S("&Details"), this);
    boven->addWidget(FOphalen, 1, 4);
    boven->addWidget(FBDetails, 2, 4);
    boven->setColumnStretch(5, 1);

    FPaginas = Named<QTabWidget>(S("PCKasverslag"), this);
    FGridOntvangen = Named<TQumoDBgrid>(S("GROntvangen"), FPaginas);
    FGridOntvangen->SetDataSource(FDSOntvangen);
    FGridOntvangen->SetReadOnly(true);
    FGridTeBetalen = Named<TQumoDBgrid>(S("GRTeBetalen"), FPaginas);
    FGridTeBetalen->SetDataSource(FDSTeBetalen);
    FGridTeBetalen->SetReadOnly(true);
    FPaginas->addTab(FGridOntvangen, S("Ontvangen bedragen"));
    FPaginas->addTab(FGridTeBetalen, S("Geregistreerd als te betalen bij inschrijvingen"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FPaginas, 1);

    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
    connect(FBDetails, &QPushButton::clicked, this, Guarded([this] { Details(); }));
    // Runs on every change of the text, so a valid from date resets the to date and both times.
    // Times must thus be entered after the from date, or they are overwritten. The constructor
    // uses the same handler: setting the first date below fills in the rest of the period.
    connect(FVanDatum, &QLineEdit::textChanged, this, [this] {
        if (!FBezig && FVanDatum->Date().isValid())
            VanGewijzigd();
        UpdateKnoppen();
    });
    // The cast gives the three list elements one type, QLineEdit*, without which the compiler
    // can't deduce the type of the braced list.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(FTotDatum), FVanTijd, FTotTijd})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    // Any close of the received amounts, also the one at the start of a new fetch, disables the
    // details button until there are rows again.
    FOntvangen->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };

    // Today, the whole day.
    FVanDatum->SetDate(Adminprefs::WerkDatum().date());
    UpdateKnoppen();
}

QString TVWOKasVerslagForm::TypeTekst(int type)
{
    // A type outside the table, such as -1 or 10, gives an empty text instead of reading past the
    // array.
    return type >= 0 && type < int(std::size(cTypeTeksten)) ? S(cTypeTeksten[type]) : QString();
}

void TVWOKasVerslagForm::InitDataModule() { UpdateKnoppen(); }

void TVWOKasVerslagForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
    UpdateKnoppen();
}

void TVWOKasVerslagForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S(cOpsplitsingKey), FDoeOpsplitsing);
}

void TVWOKasVerslagForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Must come before the read, so that a value brought over from the "Settings" section is the
    // one picked up below. With no value at all the split is off.
    MoveOldSettings(ini, S("Settings"), section, {S(cOpsplitsingKey)});
    FDoeOpsplitsing = ini.ReadBool(section, S(cOpsplitsingKey), false);
}

TSettingsFrameClass TVWOKasVerslagForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TVWOKasVerslagPrefsFrame>(S("TVWOKasVerslagPrefsFrame"));
}

// Makes the period one whole day: a from date of the 5th gives the 5th 00:00 up to the 5th 23:59.
// FBezig is up while the other boxes are filled, which keeps the from-date handler from starting
// this again; the buttons are still updated by the change signals of those boxes.
void TVWOKasVerslagForm::VanGewijzigd()
{
    FBezig = true;
    FTotDatum->SetDate(FVanDatum->Date());
    FVanTijd->setText(S("00:00"));
    FTotTijd->setText(S("23:59"));
    FBezig = false;
}

QDateTime TVWOKasVerslagForm::Moment(const QDate& date, const QString& time, bool lenient)
{
    const QTime tijd = QTime::fromString(time, S("hh:mm"));
    // The length is tested as well as the value, so "08:30" passes but "8:30", with four
    // characters, counts as incomplete. The date isn't checked here; ValidDate does that for the
    // form.
    if (!tijd.isValid() || time.size() != 5) {
        if (!lenient)
            Qumoutils::RaiseClientError(S("'%s' is geen geldig tijdstip"), {time});
        return QDateTime(date, QTime(0, 0));
    }
    return QDateTime(date, tijd);
}

QDateTime TVWOKasVerslagForm::Begin(bool lenient) const { return Moment(FVanDatum->Date(), FVanTijd->text(), lenient); }

QDateTime TVWOKasVerslagForm::Eind(bool lenient) const { return Moment(FTotDatum->Date(), FTotTijd->text(), lenient); }

bool TVWOKasVerslagForm::ValidDate() const
{
    if (!FVanDatum->Date().isValid() || !FTotDatum->Date().isValid())
        return false;
    // Equal moments are valid. Lenient conversion keeps this from raising while the user types:
    // with 00:00 as from time, an incomplete to time on the same day also counts as 00:00 and
    // passes, and the strict conversion in Ophalen then reports it. With 08:00 as from time the
    // same input is invalid.
    return Eind(true) >= Begin(true);
}

int TVWOKasVerslagForm::SCID() const
{
    const qint64 id = FInstelling->GetLookupID();
    // Turns any id that is zero or negative into -1, so callers test for "no school" with one
    // comparison.
    return id > 0 ? int(id) : -1;
}

void TVWOKasVerslagForm::UpdateKnoppen()
{
    // Signals and callbacks can arrive while the constructor is still building the form. FBDetails
    // is the last created of the widgets used here, so once it exists the others do too.
    if (!FBDetails)
        return;
    FOphalen->setEnabled(SCID() > 0 && ValidDate());
    FBDetails->setEnabled(FOntvangen->Active() && !FOntvangen->IsEmpty());
}

// Closes, fills the parameters and opens again, so the rows match the current input. The strict
// conversions can raise after the close and then leave the set closed. A query with a parameter of
// its own, such as UID, needs it set by the caller beforehand.
void TVWOKasVerslagForm::OpenKasDataset(TQumoClientDataSet* dataSet)
{
    dataSet->Close();
    dataSet->ParamByName(S("SC_ID"))->SetValue(SCID());
    dataSet->ParamByName(S("BeginDatum"))->SetValue(Begin(false));
    dataSet->ParamByName(S("EindDatum"))->SetValue(Eind(false));
    // Not every query that comes through here needs to have this parameter, hence the lookup that
    // may find nothing.
    if (TParam* nog = dataSet->FindParam(S("NogTeOntvangen")))
        nog->SetValue(FNogTeVerwachten->isChecked() ? 1 : 0);
    dataSet->Open();
}

void TVWOKasVerslagForm::Ophalen()
{
    // The method is public and can be called without a click, so the button's state is used as the
    // precondition: a school chosen and a valid period.
    if (!FOphalen->isEnabled())
        return;
    // The conversion of both times first: nothing opens on a wrong one.
    Begin(false);
    Eind(false);
    Qumostatus::TCursorGuard wacht;
    OpenKasDataset(FOntvangen);
    // Both sets are closed, not just the one about to be opened: CDSTeBetalen() picks the split
    // set whenever it is open, so one left open from an earlier fetch would hide the unsplit rows.
    FTeBetalenOpgesplitst->Close();
    FTeBetalen->Close();
    // The preference is read here, so a change to it shows at the next fetch and leaves the rows
    // on screen as they are.
    TQumoClientDataSet* teBetalen = FDoeOpsplitsing ? FTeBetalenOpgesplitst : FTeBetalen;
    // The reports read the amounts due under one name, split or not.
    (FDoeOpsplitsing ? FTeBetalen : FTeBetalenOpgesplitst)->SetName(S("CDSTeBetalenNiet"));
    // The set not in use gave up this name in the statement before; swapping the two statements
    // would give both sets the same name.
    teBetalen->SetName(S("CDSTeBetalen"));
    FDSTeBetalen->SetDataSet(teBetalen);
    OpenKasDataset(teBetalen);
    UpdateKnoppen();
}

int TVWOKasVerslagForm::HuidigeGebruiker() const
{
    // With no rows there is no user, and -1 stands for that. DoBeforePrint and DoAfterPrint rely
    // on it being negative.
    if (!FOntvangen->Active() || FOntvangen->IsEmpty())
        return -1;
    return FOntvangen->FieldByName(S("VWB_ONTVANGENDOOR"))->AsInteger();
}

void TVWOKasVerslagForm::Details()
{
    if (!FBDetails->isEnabled())
        return;
    TVWODetailKasVerslagForm dialoog(this);
    dialoog.SetConnection(GetConnection());
    dialoog.InitDataModule(DMQumo());
    // The user comes from the current row, but the period and the check box are read at this
    // moment, and an incomplete time raises here before the dialog queries anything.
    dialoog.SetParams(HuidigeGebruiker(), SCID(), FNogTeVerwachten->isChecked(), Begin(false), Eind(false));
    dialoog.Init();
    // The dialog lives on the stack of this method, so the hook must be done with the reference
    // when it returns.
    if (OnToonDetails)
        OnToonDetails(dialoog);
    else
        dialoog.ShowModal();
}

void TVWOKasVerslagForm::DoOnGetPrintParams(QStringList& params)
{
    // During a print the user remembered by DoBeforePrint is passed, otherwise that of the current
    // row. The lenient conversion makes an incomplete time 00:00 instead of raising while the
    // parameters are collected.
    params << S("sc_id=%1").arg(SCID()) << S("u_id=%1").arg(FPrintGebruiker >= 0 ? FPrintGebruiker : HuidigeGebruiker())
           << S("BeginDatum=") + DatumTijdTekst(Begin(true)) << S("EindDatum=") + DatumTijdTekst(Eind(true))
           << S("NogTeOntvangen=") + (FNogTeVerwachten->isChecked() ? S("1") : S("0"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

TQumoClientDataSet* TVWOKasVerslagForm::CDSTeBetalen() const
{
    // Goes by which set is open, not by the preference, so reports match what was last fetched
    // even if the preference has changed since. When neither is open the unsplit set is returned,
    // closed.
    return FTeBetalenOpgesplitst->Active() ? FTeBetalenOpgesplitst : FTeBetalen;
}

QList<TDataSet*> TVWOKasVerslagForm::ExtraReportDataSets() const
{
    return {CDSTeBetalen(), FDetails, FPerVestiging};
}

bool TVWOKasVerslagForm::DoBeforePrint(const QString& reportName)
{
    // The reports of one user and per location read rows of their own; the
    // user is the current row's, whatever the print does with the cursor.
    FPrintGebruiker = HuidigeGebruiker();
    // The base class version is called on purpose: the override in this class may return a
    // location from the print manager, which would not equal the bare file names compared below.
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    if (file.compare(S("vwoontvangengeldenperpersoon.arf"), Qt::CaseInsensitive) == 0) {
        FDetails->Close();
        // OpenKasDataset doesn't know UID, so it is set first; that call then fills school and
        // period and opens the set.
        FDetails->ParamByName(S("UID"))->SetValue(FPrintGebruiker);
        OpenKasDataset(FDetails);
    } else if (file.compare(S("vwoontvangengeldenvp.arf"), Qt::CaseInsensitive) == 0) {
        OpenKasDataset(FPerVestiging);
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TVWOKasVerslagForm::DoAfterPrint(const QString& reportName)
{
    // Puts the cursor back on a row of the remembered user. The search is on the user alone, not
    // on the payment method. It is skipped when there was no user or the rows have been closed.
    if (FPrintGebruiker >= 0 && FOntvangen->Active())
        FOntvangen->Locate(S("VWB_ONTVANGENDOOR"), FPrintGebruiker);
    // Back to "not printing", so that DoOnGetPrintParams follows the current row again.
    FPrintGebruiker = -1;
    TQumoDBForm::DoAfterPrint(reportName);
}

QString TVWOKasVerslagForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // Has to precede the request for the print manager. If there is still no manager after it, the
    // plain file name is returned.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cRapportenMap)) : file;
}

// ---------------------------------------------------------------------------
// The details of one user

TVWODetailKasVerslagForm::TVWODetailKasVerslagForm(QWidget* parent) : TQumoDBForm(parent)
{
    // Makes this a window of its own; a widget with a parent would otherwise be drawn inside that
    // parent.
    setWindowFlags(Qt::Dialog);
    SetCaption(S("VWO Hulpschermen: Details kasverslag"));
    FLInstelling = Named<QLabel>(S("LInstelling"), this);
    FLOntvangenDoor = Named<QLabel>(S("LOntvangenDoor"), this);
    FLPeriode = Named<QLabel>(S("LPeriode"), this);
    auto* kop = new QFormLayout();
    kop->addRow(S("Instelling:"), FLInstelling);
    kop->addRow(S("Ontvangen door:"), FLOntvangenDoor);
    kop->addRow(S("Periode:"), FLPeriode);
    auto* grid = Named<TQumoDBgrid>(S("GRDetails"), this);
    grid->SetReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kop);
    layout->addWidget(grid, 1);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch();
    FSluiten = Basescreens::AddButton(this, knoppen, S("&Sluiten"), S("BSluiten"), true);
    layout->addLayout(knoppen);
    // Setting a modal result is what ends ShowModal in the caller.
    connect(FSluiten, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });

    FDetails = CreateClientDataSet(S(cPerPersoonProvider), S("CDSDetails"));
    FDetails->SetReadOnly(true);
    FDetails->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"TOTBEDRAG", "Bedrag"},
                             {"VWB_BETALINGSWIJZE", "Betalingswijze"}});
        ds.HideFields({"LL_ID", "VWB_BETALINGSWIJZE_FKP"});
        ds.FieldByName(S("TOTBEDRAG"))->SetDisplayFormat(S("#,##0.00"));
    };
    grid->SetDataSource(CreateDataSource(FDetails));
    FScholen = CreateClientDataSet(S(cScholenProvider), S("CDSScholen"));
    FScholen->SetReadOnly(true);
    FUsers = CreateClientDataSet(S(cUsersProvider), S("CDSUsers"));
    FUsers->SetReadOnly(true);
    resize(640, 420);
    Basescreens::CenterOnMainWindow(*this);
}

void TVWODetailKasVerslagForm::InitDataModule(TDMQumo* session)
{
    // Without a session the data sets stay unbound and nothing else happens.
    if (session)
        Basescreens::InitDataModule(*this, session);
}

// Only stores the values. Init reads them, so a call after Init has no effect until Init runs
// again.
void TVWODetailKasVerslagForm::SetParams(int userID, int schoolID, bool nogTeOntvangen, const QDateTime& begin,
                                         const QDateTime& end)
{
    FUserID = userID;
    FSchoolID = schoolID;
    FNogTeOntvangen = nogTeOntvangen;
    FBegin = begin;
    FEind = end;
}

// Needs the connection and SetParams first: with the initial values it would query for user -1 and
// school -1. The close at the start allows a repeated call with other parameters.
void TVWODetailKasVerslagForm::Init()
{
    FDetails->Close();
    FDetails->ParamByName(S("UID"))->SetValue(FUserID);
    FDetails->ParamByName(S("SC_ID"))->SetValue(FSchoolID);
    FDetails->ParamByName(S("BeginDatum"))->SetValue(FBegin);
    FDetails->ParamByName(S("EindDatum"))->SetValue(FEind);
    FDetails->ParamByName(S("NogTeOntvangen"))->SetValue(FNogTeOntvangen ? 1 : 0);
    FDetails->Open();
    FScholen->Open();
    FUsers->Open();
    // The school and user sets are opened just to turn ids into names. An id that isn't found,
    // such as -1, leaves its label empty.
    FLInstelling->setText(FScholen->Locate(S("SC_ID"), FSchoolID) ? FScholen->FieldByName(S("SC_NAAM"))->AsString()
                                                                  : QString());
    FLOntvangenDoor->setText(FUsers->Locate(S("U_ID"), FUserID) ? FUsers->FieldByName(S("U_NAAMVOLLEDIG"))->AsString()
                                                                : QString());
    // Shows the dates without the times, although the query uses both: 08:00 to 12:00 on one day
    // reads as the same date twice.
    FLPeriode->setText(Sysutils::DateToStr(Sysutils::QDateToDateTime(FBegin.date())) + S(" tot ")
                       + Sysutils::DateToStr(Sysutils::QDateToDateTime(FEind.date())));
}

// ---------------------------------------------------------------------------
// The preference tab

TVWOKasVerslagPrefsFrame::TVWOKasVerslagPrefsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TVWOKasVerslagPrefsFrame"));
    auto* layout = new QVBoxLayout(this);
    FOpsplitsing = Named<QCheckBox>(S("COpsplitsing"), S("&Opsplitsing per lesmateriaal"), this);
    layout->addWidget(FOpsplitsing);
    layout->addStretch();
}

QString TVWOKasVerslagPrefsFrame::GetTabCaption() { return S("VWO Kasverslag"); }

void TVWOKasVerslagPrefsFrame::Load()
{
    auto* form = FormAs<TVWOKasVerslagForm>();
    // Without a form to ask, the box is shown unchecked.
    FOpsplitsing->setChecked(form && form->DoeOpsplitsing());
}

// Changes the setting in the form's memory; it reaches the ini file when the form saves its
// settings.
void TVWOKasVerslagPrefsFrame::Save()
{
    if (auto* form = FormAs<TVWOKasVerslagForm>())
        form->SetDoeOpsplitsing(FOpsplitsing->isChecked());
}

bool TVWOKasVerslagPrefsFrame::Modified()
{
    auto* form = FormAs<TVWOKasVerslagForm>();
    // Compares with the form's present value, so ticking and unticking the box counts as
    // unchanged. Without a form there is nothing to save and the answer is false.
    return form && form->DoeOpsplitsing() != FOpsplitsing->isChecked();
}
