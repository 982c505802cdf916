/*
 * Builds the screen that fetches the classes of one institution, lets the user tick them and
 * produces an empty tick list for each ticked class. Ophalen fixes the class period and the
 * counting period in members and opens FKlassen; changing the institution, the class period or the
 * counting dates closes it again through Leegmaken. AfdrukLus walks the ticked ids and, for each
 * page, has OpenPagina load the lesson moments before the report runs. FBezig tells the print
 * overrides whether that loop is running, so that they either start it or pass the call on to the
 * base form. UpdateActions derives from the data and the choices which actions are enabled.
 */
#include "Frmvwoklasaanstiplijst.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwoaanstiplijst.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cKlassenProvider = "DSPVWOAanstiplijstenKlassen";
constexpr auto cLesmomentenProvider = "DSPVWOAanstiplijstLesmomenten";
constexpr auto cCursistenProvider = "DSPVWOAanstiplijstCursisten";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingCursistHulpschermenForm";
constexpr auto cRapport = "Aanstiplijst";
constexpr auto cRapportBestand = "vwoaanwll.arf";
constexpr auto cRapporten = ":/adultcourses/attendance/reports";
// AfdrukLus takes a class as ticked when this field holds "+".
constexpr auto cSelected = "VWK_SELECTED";
// Appended to the form's own section name, so the choices live apart from what the base form
// stores there. cOudePrefs is the bare section from which the restore moves values across.
constexpr auto cPrefs = ".Prefs";
constexpr auto cOudePrefs = "Prefs";
constexpr int cStandaardKolommen = 41;

// ISO text goes into the dataset parameters, the day-first text into headings and report
// parameters: 2 September 2024 gives "2024-09-02" here and "02/09/2024" below. An invalid date
// gives an empty text in both.
QString IsoDatum(const QDate& d) { return d.toString(Qt::ISODate); }
QString KorteDatum(const QDate& d) { return d.toString(S("dd/MM/yyyy")); }

} // namespace

TVWOKlasAanstiplijstForm::TVWOKlasAanstiplijstForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal aanmaken lege aanwezigheidslijst/aanstiplijst"));
    SetTabCaption(S("Aanmaak aanstiplijst per klas"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(cMasterBrowser));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetIDField(S("VWK_ID"));
    FKlassen->SetCheckField(S(cSelected));
    // The tick is the screen's own: nothing of it goes to the server.
    FKlassen->SetAutoCommit(false);
    // Runs at each open, so labels, hidden columns and read-only flags are set again after every
    // fetch.
    FKlassen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"VWK_SELECTED", "?"},
                             {"VWK_CODE", "Code"},
                             {"VWK_OMSCHRIJVING", "Omschrijving"},
                             {"IMV_LESVAN", "Les van"},
                             {"IMV_LESTOT", "Les tot"},
                             {"VWK_EENHEDEN", "# eenheden"},
                             {"KL_LESMOMENTEN", "# lesmomenten"}});
        // The tick field is hidden as an ordinary column; the grid learns of it separately through
        // SetCheckField.
        ds.HideFields({"VWK_SELECTED", "VWK_ID"});
        for (const char* veld : {"IMV_LESVAN", "IMV_LESTOT"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Every field except the tick becomes read-only, so the user can tick a class but not
        // alter its data.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetReadOnly(ds.Fields(i)->FieldName() != QLatin1String(cSelected));
        UpdateActions();
    };
    FKlassen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    // Posting a tick changes the checked count, and FAAfdrukken depends on that count.
    FKlassen->AfterPost = [this](TDataSet&) { UpdateActions(); };
    FDSKlassen = CreateDataSource(FKlassen);
    SetMainDataSource(FDSKlassen);
    SetStatusFields({S("VWK_CODE")});
    Screenrights::NoInsertOrDelete(*this);

    // What the layout prints of a page: its lesson moments and the class's
    // participants.
    FLesmomenten = CreateClientDataSet(S(cLesmomentenProvider), S("CDSLesmomenten"));
    FLesmomenten->SetReadOnly(true);
    // KOP is computed on the client from the date and times of the lesson moment; the server does
    // not deliver it.
    FLesmomenten->AddCalcField(S("KOP"), TFieldType::ftString, 80);
    FLesmomenten->OnCalcFields = [this](TDataSet& ds) {
        const QDate dag = ds.FieldByName(S("VWL_DATUM"))->AsDate();
        const QString van = ds.FieldByName(S("VWL_VANUUR"))->Value().toDateTime().time().toString(S("HH:mm"));
        const QString tot = ds.FieldByName(S("VWL_TOTUUR"))->Value().toDateTime().time().toString(S("HH:mm"));
        QString kop;
        // For a lesson on 2 September 2024 from 09:00 to 12:00, index 0 gives "maandag 2 september
        // 2024", index 1 "02/09/2024 09:00" and the default "02/09/2024 09:00 - 12:00". The fixed
        // Belgian Dutch locale keeps day and month names Dutch whatever the system language is.
        switch (FCBHoofding->currentIndex()) {
        case 0:
            kop = QLocale(QLocale::Dutch, QLocale::Belgium).toString(dag, S("dddd d MMMM yyyy"));
            break;
        case 1:
            kop = KorteDatum(dag) + S(" ") + van;
            break;
        default:
            kop = KorteDatum(dag) + S(" ") + van + S(" - ") + tot;
            break;
        }
        ds.FieldByName(S("KOP"))->SetAsString(kop);
    };
    FCursisten = CreateClientDataSet(S(cCursistenProvider), S("CDSCursisten"));
    FCursisten->SetReadOnly(true);
    AddReportDef(S(cRapport), S(cRapportBestand), true);

    FAOphalen = Basescreens::NewAction(this, S("Oph&alen"), S("AOphalen"), [this] { Ophalen(); });
    FAAfdrukken = Basescreens::NewAction(this, S("&Afdrukken"), S("AAfdrukken"), [this] { Afdrukken(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FAAlles = Basescreens::NewAction(this, S("Alle&s selecteren"), S("AAllesSelecteren"), [this] { AllesSelecteren(true); });
    FANiets = Basescreens::NewAction(this, S("Niets s&electeren"), S("ANietsSelecteren"),
                                     [this] { AllesSelecteren(false); });

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QGridLayout();
    layout->addLayout(kop);
    using Buddylabel::Label;
    FLUInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FLUInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    FLUInstelling->OnChange = [this] { InstellingGewijzigd(); };
    FCBKlassen = Named<QComboBox>(S("CBKlassen"), this);
    FCBKlassen->addItems(Vwoaanstiplijst::KlasPeriodeItems());
    FCBKlassen->setCurrentIndex(0);
    FCBHoofding = Named<QComboBox>(S("CBHoofding"), this);
    FCBHoofding->addItems(Vwoaanstiplijst::HoofdingItems());
    FCBHoofding->setCurrentIndex(0);
    FSEKolommen = Named<QSpinBox>(S("SEKolommen"), this);
    // The minimum of 1 keeps the page size handed to SkipCounts and OpenPagina above zero.
    FSEKolommen->setRange(1, 999);
    FSEKolommen->setValue(cStandaardKolommen);
    FCBActie = Named<QComboBox>(S("CBActie"), this);
    FCBActie->addItems(Vwoaanstiplijst::ActieItems());
    // No action is chosen at first, which keeps FAAfdrukken disabled until the user picks one or
    // the settings restore one.
    FCBActie->setCurrentIndex(-1);
    FCBBeperk = Named<QCheckBox>(S("CBBeperk"), S("Beperk lesmomenten tot periode:"), this);
    FDEVan = Basescreens::DateBox(this, S("DEVan"));
    FDETot = Basescreens::DateBox(this, S("DETot"));

    int r = 0;
    kop->addWidget(Label(S("&Instelling"), FLUInstelling, this), r, 0);
    kop->addWidget(FLUInstelling, r, 1, 1, 3);
    kop->addWidget(Label(S("&Klassen"), FCBKlassen, this), r, 4);
    kop->addWidget(FCBKlassen, r++, 5);
    kop->addWidget(Label(S("H&oofding"), FCBHoofding, this), r, 0);
    kop->addWidget(FCBHoofding, r, 1);
    kop->addWidget(Label(S("Kolo&mmen"), FSEKolommen, this), r, 2);
    kop->addWidget(FSEKolommen, r, 3);
    kop->addWidget(Label(S("A&ctie"), FCBActie, this), r, 4);
    kop->addWidget(FCBActie, r++, 5);
    kop->addWidget(FCBBeperk, r, 0, 1, 2);
    kop->addWidget(Label(S("Van"), FDEVan, this), r, 2);
    kop->addWidget(FDEVan, r, 3);
    kop->addWidget(Label(S("Tot"), FDETot, this), r, 4);
    kop->addWidget(FDETot, r, 5);
    // One button serves two steps: it starts as fetch, becomes print in Ophalen and turns back
    // into fetch in Leegmaken.
    FBHoofd = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    kop->addWidget(FBHoofd, 0, 6);
    kop->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")), 1, 6);
    kop->setColumnStretch(1, 1);

    FGrid = Named<TQumoDBgrid>(S("GRKlassen"), this);
    FGrid->SetDataSource(FDSKlassen);
    FGrid->SetCheckField(S(cSelected));
    layout->addWidget(FGrid, 1);
    auto* onder = new QHBoxLayout();
    onder->addWidget(Basescreens::ActionButton(this, FAAlles, S("BAllesSelecteren")));
    onder->addWidget(Basescreens::ActionButton(this, FANiets, S("BNietsSelecteren")));
    FLKlas = Named<QLabel>(S("LKlas"), this);
    FVoortgang = Named<QProgressBar>(S("PBVoortgang"), this);
    FVoortgang->hide();
    FLKlas->hide();
    onder->addWidget(FLKlas);
    onder->addWidget(FVoortgang, 1);
    layout->addLayout(onder);
    resize(900, 600);

    // Connected after the controls have their first values, so filling them does not run the
    // handlers on a half-built form.
    connect(FCBActie, &QComboBox::currentIndexChanged, this, [this] { ActieGewijzigd(); });
    connect(FCBHoofding, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    connect(FCBKlassen, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { KeuzeGewijzigd(); }); });
    connect(FCBBeperk, &QCheckBox::toggled, this, [this] { RunUserAction([this] { KeuzeGewijzigd(); }); });
    // Each edit of a date text counts as a new choice, so an open class list is closed at the
    // first keystroke.
    for (TQumoDBDateEdit* d : {FDEVan, FDETot})
        connect(d, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { KeuzeGewijzigd(); }); });
    UpdateActions();
}

// --- the choices

void TVWOKlasAanstiplijstForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The institutions have to be open before the lookup is given its first value from the master.
    if (!FInstellingen->Active())
        FInstellingen->Open();
    if (master)
        Adminprefs::InitInstellingLookup(FLUInstelling, master);
    UpdateActions();
}

int TVWOKlasAanstiplijstForm::InstellingID() const
{
    // UpdateActions takes only a result above zero as a chosen institution.
    return int(FLUInstelling->GetLookupID());
}

void TVWOKlasAanstiplijstForm::InstellingGewijzigd()
{
    // OnChange may report the institution that is already in use; without this test the fetched
    // classes and their ticks would be lost for nothing. FInstelling starts at -1, so the first
    // real choice passes.
    if (InstellingID() == FInstelling)
        return;
    FInstelling = InstellingID();
    Leegmaken();
}

void TVWOKlasAanstiplijstForm::KeuzeGewijzigd()
{
    // The fetched list belongs to the former choices, so it is closed rather than left beside new
    // ones. UpdateActions still runs when nothing was open, because the dates may just have become
    // valid or invalid.
    if (FKlassen->Active())
        Leegmaken();
    UpdateActions();
}

void TVWOKlasAanstiplijstForm::ActieGewijzigd()
{
    // The print action carries the caption of the chosen action, so the button says what it will
    // do.
    FAAfdrukken->setText(Vwoaanstiplijst::ActieCaption(FCBActie->currentIndex()));
    UpdateActions();
}

void TVWOKlasAanstiplijstForm::TelPeriode(QDate& begin, QDate& eind) const
{
    Vwoaanstiplijst::TelPeriode(FCBBeperk->isChecked(), FDEVan->Date(), FDETot->Date(), Adminprefs::WerkDatum().date(),
                                begin, eind);
}

void TVWOKlasAanstiplijstForm::UpdateActions()
{
    // The datasets and their handlers exist before the actions do, so an early call has nothing to
    // update yet.
    if (!FAOphalen)
        return;
    const bool open = FKlassen->Active();
    const bool rijen = open && !FKlassen->IsEmpty();
    // The dates count only while the limit is ticked; otherwise whatever stands in the boxes does
    // not block the fetch.
    const bool telGeldig = !FCBBeperk->isChecked()
                           || Vwoaanstiplijst::TelPeriodeGeldig(FDEVan->Date(), FDETot->Date(),
                                                                Adminprefs::WerkDatum().date());
    // Fetching needs a closed list and printing needs rows in an open one, so these two are never
    // enabled together. That suits the single button they share.
    FAOphalen->setEnabled(!open && InstellingID() > 0 && FCBKlassen->currentIndex() >= 0 && telGeldig);
    FAAfdrukken->setEnabled(rijen && FKlassen->GetCheckedCount() > 0 && FCBHoofding->currentIndex() >= 0
                            && FCBActie->currentIndex() >= 0);
    FALeegmaken->setEnabled(open);
    FAAlles->setEnabled(rijen);
    FANiets->setEnabled(rijen);
}

// --- the classes

void TVWOKlasAanstiplijstForm::Ophalen()
{
    TCursorGuard wacht;
    // The empty item of "&Klassen" names no period: the list stays empty.
    if (!Vwoaanstiplijst::KlasPeriode(FCBKlassen->currentIndex(), Adminprefs::WerkDatum().date(), FBegin, FEind)) {
        FBegin = QDate();
        FEind = QDate();
    }
    // The counting period is fixed here and reused by OpenPagina and the report parameters, so the
    // pages cover the same period as the class list, even if the work date moves on in between.
    TelPeriode(FTelVan, FTelTot);
    // The order matters: close first, fetch the parameter definitions, fill them by name, and open
    // last.
    FKlassen->Close();
    FKlassen->FetchParams();
    FKlassen->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
    // An invalid date travels as a null value, which is how a choice without a class period
    // reaches the server.
    FKlassen->ParamByName(S("BEGINDATUM"))->SetValue(FBegin.isValid() ? QVariant(FBegin) : QVariant());
    FKlassen->ParamByName(S("EINDDATUM"))->SetValue(FEind.isValid() ? QVariant(FEind) : QVariant());
    FKlassen->ParamByName(S("BEGINTEL"))->SetAsString(IsoDatum(FTelVan));
    FKlassen->ParamByName(S("EINDTEL"))->SetAsString(IsoDatum(FTelTot));
    FKlassen->Open();
    Basescreens::SwitchAction(FBHoofd, FAAfdrukken);
    UpdateActions();
}

void TVWOKlasAanstiplijstForm::Leegmaken()
{
    // Closing drops the ticks too, since they were never sent anywhere. The period members keep
    // their last values until the next Ophalen.
    FKlassen->Close();
    Basescreens::SwitchAction(FBHoofd, FAOphalen);
    UpdateActions();
}

void TVWOKlasAanstiplijstForm::AllesSelecteren(bool aan)
{
    if (!FKlassen->Active() || FKlassen->IsEmpty())
        return;
    // A row still in edit is posted first, so its pending state cannot get in the way of setting
    // the whole column.
    if (FKlassen->State() == dsEdit)
        FKlassen->Post();
    FKlassen->SetSelectedField(S(cSelected), aan);
    UpdateActions();
}

// --- printing

QString TVWOKlasAanstiplijstForm::DefaultReportName() const
{
    return S(cRapport);
}

void TVWOKlasAanstiplijstForm::Afdrukken()
{
    AfdrukLus(FCBActie->currentIndex());
}

// Outside the loop only the mode counts: preview becomes action 1, export 2 and anything else 0.
// Inside the loop the call goes to the base form with its own arguments; sent to AfdrukLus
// instead, it would return at once on FBezig and print nothing.
void TVWOKlasAanstiplijstForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                       const QString& fileName)
{
    if (FBezig) {
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // Outside the loop the framework's print runs the loop in its kind.
    AfdrukLus(mode == TPrintMode::pmPreview ? 1 : mode == TPrintMode::pmExport ? 2 : 0);
}

void TVWOKlasAanstiplijstForm::PrintAction(int action, const QString& reportName)
{
    // Actions outside 0 to 2, and those arriving while the loop runs, are left to the base form.
    if (!FBezig && action >= 0 && action <= 2) {
        AfdrukLus(action);
        return;
    }
    TQumoDBForm::PrintAction(action, reportName);
}

void TVWOKlasAanstiplijstForm::AfdrukLus(int actie)
{
    // The loop processes events between classes, so a second click can arrive halfway; this test
    // makes it return without starting a nested run.
    if (FBezig || actie < 0 || actie > 2)
        return;
    // Raised before FBezig and the progress widgets are touched, so there is nothing to restore.
    if (!FKlassen->Active())
        Qumoutils::RaiseClientError(S("Haal eerst de klassen op."));
    // A tick still being edited is posted first, so the scan below sees it.
    if (FKlassen->State() == dsEdit)
        FKlassen->Post();
    FBezig = true;
    const int kolommen = FSEKolommen->value();
    // The ids are gathered before any printing, because the printing itself moves the cursor of
    // FKlassen with Locate.
    QList<int> ids;
    for (FKlassen->First(); !FKlassen->Eof(); FKlassen->Next())
        if (FKlassen->FieldByName(S(cSelected))->AsString() == QLatin1String("+"))
            ids << FKlassen->FieldByName(S("VWK_ID"))->AsInteger();
    // Classes come out in order of id, whatever the order in the grid: ticked as 12, 5, 9 they
    // print as 5, 9, 12.
    std::sort(ids.begin(), ids.end());
    FVoortgang->setRange(0, int(ids.size()));
    FVoortgang->setValue(0);
    FVoortgang->show();
    FLKlas->show();
    // From here on the widgets, FSkipCount and FBezig are reset however the method ends, also when
    // a report throws. If FBezig stayed true, no later run could start.
    const auto klaar = qScopeGuard([this] {
        FVoortgang->hide();
        FLKlas->hide();
        FSkipCount = -1;
        FBezig = false;
    });
    // The print setup has to come before the manager is asked for its export folder.
    Appqumoglue::MaybeInitAppPrint();
    const QString map = Printmanager::PrintManager()->ExportDir();
    for (const int id : std::as_const(ids)) {
        // The cursor must stand on this class, since OpenPagina and DoOnGetPrintParams read VWK_ID
        // from the current row. An id no longer in the list is passed over.
        if (!FKlassen->Locate(S("VWK_ID"), id))
            continue;
        FVoortgang->setValue(FVoortgang->value() + 1);
        const QString code = FKlassen->FieldByName(S("VWK_CODE"))->AsString();
        FLKlas->setText(code);
        // Lets the label and the bar repaint before the next reports hold up the event loop.
        QApplication::processEvents();
        // The participants are the same on each page of a class, so they are loaded once per class
        // and the lesson moments once per page.
        FCursisten->Close();
        FCursisten->FetchParams();
        FCursisten->ParamByName(S("VWK_ID"))->SetAsInteger(id);
        FCursisten->Open();
        // Each entry is the number of lesson moments before a page. With 41 columns, a skip of 41
        // asks for the 42nd up to the 82nd. If the list is empty, the class gives no page.
        const QList<int> skips = Vwoaanstiplijst::SkipCounts(FKlassen->FieldByName(S("KL_LESMOMENTEN"))->AsInteger(), kolommen);
        for (int pagina = 0; pagina < skips.size(); ++pagina) {
            // Set before the report starts, because DoOnGetPrintParams passes it on as SkipCount.
            FSkipCount = skips.at(pagina);
            OpenPagina(FSkipCount, kolommen);
            switch (actie) {
            case 0:
                Print(S(cRapport));
                break;
            case 1:
                Preview(S(cRapport));
                break;
            default:
                // Pages are numbered from 1 in the name, so the first page, index 0, is passed as
                // 1.
                ReportExport(S(cRapport), S("PDF"), QDir(map).filePath(Vwoaanstiplijst::PdfNaam(code, pagina + 1)), false);
                break;
            }
        }
    }
}

void TVWOKlasAanstiplijstForm::OpenPagina(int skip, int aantal)
{
    // Loads one page for the class on the current row of FKlassen, so the caller must have placed
    // that cursor. Reopening also recomputes KOP with the heading chosen at that moment.
    FLesmomenten->Close();
    FLesmomenten->FetchParams();
    FLesmomenten->ParamByName(S("VWK_ID"))->SetAsInteger(FKlassen->FieldByName(S("VWK_ID"))->AsInteger());
    FLesmomenten->ParamByName(S("BEGINTEL"))->SetAsString(IsoDatum(FTelVan));
    FLesmomenten->ParamByName(S("EINDTEL"))->SetAsString(IsoDatum(FTelTot));
    FLesmomenten->ParamByName(S("SKIP"))->SetAsInteger(skip);
    FLesmomenten->ParamByName(S("AANTAL"))->SetAsInteger(aantal);
    FLesmomenten->Open();
}

void TVWOKlasAanstiplijstForm::DoOnGetPrintParams(QStringList& params)
{
    // The heading format counts from 1, so combo index 0 goes out as KopFormaat=1. Outside the
    // loop FSkipCount is -1 and is sent as 0, and without a class row VWK_ID becomes -1.
    params << S("KopFormaat=%1").arg(FCBHoofding->currentIndex() + 1) << S("RecCount=%1").arg(FSEKolommen->value())
           << S("SkipCount=%1").arg(std::max(FSkipCount, 0)) << S("TelVan=") + KorteDatum(FTelVan)
           << S("TelTot=") + KorteDatum(FTelTot)
           << S("VWK_ID=%1").arg(FKlassen->Active() && !FKlassen->IsEmpty()
                                     ? FKlassen->FieldByName(S("VWK_ID"))->AsInteger()
                                     : -1)
           << S("IS_ID=%1").arg(InstellingID()) << S("BEGINDATUM=") + KorteDatum(FBegin)
           << S("EINDDATUM=") + KorteDatum(FEind);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TVWOKlasAanstiplijstForm::ExtraReportDataSets() const
{
    // Hands the report the page's lesson moments and the class's participants, which AfdrukLus has
    // opened just before.
    return {FLesmomenten, FCursisten};
}

QString TVWOKlasAanstiplijstForm::GetReportFileName(const QString& reportName)
{
    // The base form decides the file name; the manager then resolves it with the built-in report
    // folder as second source. Without a manager the plain name is returned.
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(cRapporten)) : fileName;
}

// --- settings

void TVWOKlasAanstiplijstForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString prefs = section + S(cPrefs);
    // The combo positions are stored as indexes, so reordering the items of a combo would change
    // what a stored setting means.
    ini.WriteInteger(prefs, S("ColCount"), FSEKolommen->value());
    ini.WriteInteger(prefs, S("Action"), FCBActie->currentIndex());
    ini.WriteInteger(prefs, S("Klassen"), FCBKlassen->currentIndex());
    ini.WriteInteger(prefs, S("Hoofding"), FCBHoofding->currentIndex());
}

void TVWOKlasAanstiplijstForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString prefs = section + S(cPrefs);
    // Has to run before the reads below, or values still in the old section would be missed.
    MoveOldSettings(ini, S(cOudePrefs), prefs, {S("ColCount"), S("Action"), S("Klassen"), S("Hoofding")});
    // The present value of each control is its own default, so a missing key changes nothing. The
    // spin box holds a stored number within 1 to 999.
    FSEKolommen->setValue(ini.ReadInteger(prefs, S("ColCount"), FSEKolommen->value()));
    FCBActie->setCurrentIndex(ini.ReadInteger(prefs, S("Action"), FCBActie->currentIndex()));
    FCBKlassen->setCurrentIndex(ini.ReadInteger(prefs, S("Klassen"), FCBKlassen->currentIndex()));
    FCBHoofding->setCurrentIndex(ini.ReadInteger(prefs, S("Hoofding"), FCBHoofding->currentIndex()));
    // Called outright because the combo sends no signal when the restored index equals the current
    // one, and the caption has to be right in that case too.
    ActieGewijzigd();
}
