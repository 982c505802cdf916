/*
 * Shows a read-only list of trainings for one institution and one period. The two choices feed
 * FISID, FBegin and FEind; Ophalen copies these into the parameters of the list and opens it, and
 * Leegmaken closes it again. Whether FOverzicht is open is the state that UpdateActions turns into
 * enabled buttons and locked choices. The print parameters come from the same three fields, so
 * they must not change while a list is on screen.
 */
#include "file/Frmpsoverzichtvormingen.h"

#include "Adminprefs.h"
#include "Pstabs.h"
#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cOverzichtProvider = "DSPOverzichtVormingen";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cFicheLink = "Fiche vorming/opleiding";

} // namespace

TPSOverzichtVormingenForm::TPSOverzichtVormingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Overzicht Vormingen"));
    SetTabCaption(S("Overzicht vormingen (VTO)"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));

    FOverzicht = CreateClientDataSet(S(cOverzichtProvider), S("CDSOverzicht"));
    FOverzicht->SetIDField(S("VTO_ID"));
    FOverzicht->SetReadOnly(true);
    // Labels and formats are set on each open, because they are laid on the fields of the opened
    // dataset.
    FOverzicht->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"NAAMVOLLEDIG", "Naam voornaam"},
                                  {"VTO_VAN", "Van"},
                                  {"VTO_TOT", "Tot"},
                                  {"VTO_OMSCHRIJVING", "Omschrijving"},
                                  {"VTO_ATTESTOMSCHRIJVING", "Attest"},
                                  {"VTD_BEDRAGSCHOOL", "Bedrag dr school"}});
        dataSet.HideFields({"PS_ID", "VTO_ID"});
        for (const char* name : {"VTO_VAN", "VTO_TOT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    TDataSource* source = CreateDataSource(FOverzicht);
    // Opening or closing the list changes its state, so the buttons follow even when the list is
    // closed by something other than Leegmaken.
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);
    SetFieldsToParams({S("PS_ID")});
    AddFormLink(S(cFicheLink), S(cFicheLink), S("TPersoneelVormingenForm"), true);
    // Only what the list shows: nothing of it is changed here.
    Screenrights::NoRecordChanges(*this);

    FSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    // Uses FLESchooljaar, which is only created further down, so this dataset has to stay closed
    // until the constructor has passed that point; InitDataModule opens it.
    FSchooljaren->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SJ_CODE", "Code"},
                                  {"SJ_OMSCHRIJVING", "Omschrijving"},
                                  {"SJ_GELDIGVAN", "Geldig van"},
                                  {"SJ_GELDIGTOT", "Geldig tot"},
                                  {"SJ_GELDIGEXT", "Einde na verlof"}});
        // The work year when it is in the list.
        if (Adminprefs::WerkJaarID() > 0 && dataSet.Lookup(S("SJ_ID"), Adminprefs::WerkJaarID(), S("SJ_ID")).isValid())
            FLESchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    };
    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    FLESchooljaar = Schermdelen::Keuze(selectie, "LESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FLESchooljaar->SetSearchTitle(S("Selecteer een schooljaar"));
    FLESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarChanged(); }); };
    FKeuze = std::make_unique<Pstabs::TInstellingKeuze>(selectie, FInstellingen, [this] { InstellingChanged(); });
    FLEInstelling = FKeuze->Lookup();
    auto* form = new QFormLayout(selectie);
    form->addRow(S("&Schooljaar"), FLESchooljaar);
    form->addRow(FKeuze->Caption(), FKeuze->Row());

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FBOphalen = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    form->addRow(QString(), FBOphalen);

    auto* grid = Schermdelen::Grid(this, "GROverzicht", source);
    grid->OnDblClick = Guarded([this] {
        // Without a row there is no staff member to open the linked form for.
        if (FOverzicht->Active() && !FOverzicht->IsEmpty())
            OpenDefaultFormLink();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(grid, 1);
    AddReportDef(S("Overzichtslijst"), S("PSOverzichtVormingen.arf"), true);
    resize(820, 560);
    UpdateActions();
}

// Defined here and not in the header, where TInstellingKeuze is only declared: the unique_ptr
// needs the complete type to delete it.
TPSOverzichtVormingenForm::~TPSOverzichtVormingenForm() = default;

void TPSOverzichtVormingenForm::InitDataModule()
{
    FSchooljaren->Open();
    // The look-up dataset may already have been opened by then, so it is opened only when it is
    // still closed.
    if (!FLEInstelling->LookupDataSet()->Active())
        FLEInstelling->LookupDataSet()->Open();
}

void TPSOverzichtVormingenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

void TPSOverzichtVormingenForm::SchooljaarChanged()
{
    // Clearing first means that no choice, or a year that is not found, leaves null dates and not
    // the period of the previous year.
    FBegin = QDate();
    FEind = QDate();
    const qint64 id = FLESchooljaar->GetLookupID();
    // Two field names parted by a semicolon give a list of two values in that order. The end is
    // SJ_GELDIGEXT, the end after the leave, and not SJ_GELDIGTOT.
    const QVariant periode = id > 0 ? FSchooljaren->Lookup(S("SJ_ID"), id, S("SJ_GELDIGVAN;SJ_GELDIGEXT")) : QVariant();
    if (periode.isValid() && !periode.isNull()) {
        FBegin = periode.toList().value(0).toDate();
        FEind = periode.toList().value(1).toDate();
    }
    UpdateActions();
}

void TPSOverzichtVormingenForm::InstellingChanged()
{
    FISID = int(FKeuze->ToonNaam());
    UpdateActions();
}

void TPSOverzichtVormingenForm::UpdateActions()
{
    // A state change can come in while the constructor is still building the form, before the
    // actions exist.
    if (!FAOphalen)
        return;
    const bool open = FOverzicht->Active();
    FAOphalen->setEnabled(!open && FISID > 0 && FLESchooljaar->GetLookupID() > 0);
    FALeegmaken->setEnabled(open);
    // One button serves both actions: it fetches while the list is closed and empties it while it
    // is open.
    Basescreens::SwitchAction(FBOphalen, open ? FALeegmaken : FAOphalen);
    FLESchooljaar->setEnabled(!open);
    FLEInstelling->setEnabled(!open);
}

void TPSOverzichtVormingenForm::Ophalen()
{
    // Repeats the conditions of the action, because this method is public and can be called
    // without the button.
    if (FOverzicht->Active() || FISID <= 0 || FLESchooljaar->GetLookupID() <= 0)
        return;
    FOverzicht->ParamByName(S("IS_ID"))->SetValue(FISID);
    FOverzicht->ParamByName(S("begindatum"))->SetValue(FBegin);
    FOverzicht->ParamByName(S("einddatum"))->SetValue(FEind);
    FOverzicht->Open();
    UpdateActions();
}

void TPSOverzichtVormingenForm::Leegmaken()
{
    FOverzicht->Close();
    UpdateActions();
}

void TPSOverzichtVormingenForm::DoOnGetPrintParams(QStringList& params)
{
    // The dates as the short date format writes them.
    const auto datum = [](const QDate& date) {
        return date.isValid() ? Sysutils::DateToStr(Sysutils::QDateToDateTime(date)) : QString();
    };
    // An institution 12 without a period gives "IS_ID=12", "begindatum=" and "einddatum=": a null
    // date becomes an empty text and the name is still passed.
    params << S("IS_ID=%1").arg(FISID) << S("begindatum=%1").arg(datum(FBegin)) << S("einddatum=%1").arg(datum(FEind));
    TQumoDBForm::DoOnGetPrintParams(params);
}
