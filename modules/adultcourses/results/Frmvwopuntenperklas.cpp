/*
 * Narrows the shared points entry to the classes of one institution in a period the user sets. The
 * institution comes from IS_ID in the master browser and the period from the two date editors;
 * ZetKlasParams hands both to the class list. A change of date first gives up the chosen class,
 * and the list reopens only when that succeeded. A typed course number is turned into a class id
 * and passed to the base as if the user had picked it.
 */
#include "Frmvwopuntenperklas.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwocursusnummer.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassenProvider = "DSPBrowseVWOKlasInPeriode";
constexpr auto cPuntenProvider = "DSPVWOLoopbaanPunten";
constexpr auto cZoekProvider = "DSPVWOZoekCursusNR";
constexpr auto cRights = "TVWOPuntenPerKlasForm";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingKlasHulpschermenForm";

} // namespace

TVWOPuntenPerKlasForm::TVWOPuntenPerKlasForm(QWidget* parent)
    : TVWOPuntenForm(parent, cKlassenProvider, cPuntenProvider)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal ingave punten per klas"));
    SetTabCaption(S("Ingave punten"));
    SetGroup(S("Structuur"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S(cMasterBrowser));
    FZoek = CreateClientDataSet(S(cZoekProvider), S("CDSZoekCursusNR"));
    FZoek->SetReadOnly(true);

    AddReportDef(S("PV per klas"), S("VWOpv_klas.arf"));
    AddReportDef(S("Proces verbaal vrijstelling"), S("VWOPVVrijstelling.arf"));

    auto* periode = new QHBoxLayout();
    const auto datum = [this](const char* naam) {
        auto* d = Named<QDateEdit>(S(naam), this);
        d->setCalendarPopup(true);
        d->setDisplayFormat(S("dd/MM/yyyy"));
        return d;
    };
    FDEVan = datum("DEVan");
    FDETot = datum("DETot");
    auto* van = Buddylabel::Label(S("V&an"), FDEVan, this);
    auto* tot = Buddylabel::Label(S("&Tot"), FDETot, this);
    periode->addWidget(van);
    periode->addWidget(FDEVan);
    periode->addWidget(tot);
    periode->addWidget(FDETot);
    QAction* zoek = Basescreens::NewAction(this, S("..."), S("AZoekCursusnummer"), [this] {
        QString nummer;
        if (Qumodlg::InputQuery(S("Geef het cursusnummer in..."), S("Cursusnummer:"), nummer))
            ZoekCursusnummer(nummer);
    });
    zoek->setToolTip(S("Davinci cursuscode zoeken"));
    periode->addWidget(Basescreens::ActionButton(this, zoek, S("BZoekCursusnummer")));
    periode->addStretch(1);
    // Index 0 puts the period row above the choice rows the base has already laid out.
    Boven()->insertLayout(0, periode);
    connect(FDEVan, &QDateEdit::dateChanged, this, [this] { RunUserAction([this] { PeriodeGewijzigd(true); }); });
    connect(FDETot, &QDateEdit::dateChanged, this, [this] { RunUserAction([this] { PeriodeGewijzigd(false); }); });
}

void TVWOPuntenPerKlasForm::InitDataModule()
{
    TVWOPuntenForm::InitDataModule();
    // The school year of the work date, 1 September to 31 August.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // Both editors stay silent until the end of the method. A QDateEdit starts at 1 January 2000,
    // so setting only the start to 1 September 2023 would make PeriodeGewijzigd see a start after
    // the end and raise its error.
    const QSignalBlocker van(FDEVan);
    const QSignalBlocker tot(FDETot);
    FDEVan->setDate(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    FDETot->setDate(Dbchecks::GetSchooljaarEndExtFrom(werkdatum));
}

void TVWOPuntenPerKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    TVWOPuntenForm::DoSetMasterBrowser(master);
    TDataSet* ds = master ? master->DataSet() : nullptr;
    // The field is kept rather than its value, so InstellingID follows the current row. It is
    // assigned before the check, which leaves it null and the institution at -1 when the error is
    // raised.
    FISID = ds ? ds->FindField(S("IS_ID")) : nullptr;
    if (!FISID)
        Qumoutils::RaiseClientError(S("Kan de instellings ID niet vinden"));
    ZetKlasParams();
    // The parameters are filled before the link is made. The test on Active then opens the list
    // only if the link has not left it open.
    CDSKlassen()->SetMasterdataSource(master, S("IS_ID"));
    if (!CDSKlassen()->Active())
        OpenKlassen();
}

int TVWOPuntenPerKlasForm::InstellingID() const { return FISID && !FISID->IsNull() ? FISID->AsInteger() : -1; }

void TVWOPuntenPerKlasForm::ZetKlasParams()
{
    CDSKlassen()->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    CDSKlassen()->ParamByName(S("BeginDatum"))->SetValue(FDEVan->date());
    CDSKlassen()->ParamByName(S("EindDatum"))->SetValue(FDETot->date());
}

// The flag tells which editor was changed, so that the message and the focus go to that one. Equal
// dates are accepted as a period of one day.
void TVWOPuntenPerKlasForm::PeriodeGewijzigd(bool van)
{
    if (FDEVan->date() > FDETot->date()) {
        QDateEdit* terug = van ? FDEVan : FDETot;
        // The focus call is queued before the error is raised, as nothing after the raise runs. It
        // takes effect once control is back in the event loop, and is dropped if the editor is
        // destroyed first.
        QTimer::singleShot(0, terug, [terug] { terug->setFocus(); });
        Qumoutils::RaiseClientError(van ? S("De begindatum moet kleiner zijn dan de einddatum.")
                                        : S("De einddatum moet groter zijn dan de begindatum."));
    }
    // Clearing the class goes through the lookup, where unapplied points can still hold it back.
    // An id above 0 afterwards means the choice was not given up.
    LUKlas()->SetLookupID(-1);
    if (LUKlas()->GetLookupID() > 0)
        return; // the user kept the class and its points
    // Before a master browser is set there is no institution to list classes for.
    if (FISID)
        OpenKlassen();
}

void TVWOPuntenPerKlasForm::ZoekCursusnummer(const QString& nummer)
{
    if (nummer.isEmpty())
        return;
    bool ok = false;
    // Course numbers are read as hexadecimal: "1F" gives 31 and "12" gives 18. Surrounding blanks
    // are dropped; other characters, a value too large for 64 bits, zero and negatives end in the
    // error.
    const qlonglong id = nummer.trimmed().toLongLong(&ok, 16);
    if (!ok || id <= 0)
        Qumoutils::RaiseClientError(S("Ongeldig cursusnummer: %s"), {nummer});
    KiesKlas(Vwocursusnummer::Klas(*FZoek, InstellingID(), id, nummer, *CDSKlassen()));
}
