/*
 * Shows the open classes whose rows the server picks for a date range, with a record page and a
 * read-only grid of the classes under the current one. The chosen period and the custom dates are
 * kept apart from the begin and end date worked out from them; those two feed the query when the
 * list opens. A menu choice and restored settings both end in the same step, which recomputes the
 * dates, updates label and ticks, and reopens a list that was open. The classes hang on the list
 * through VOK_ID, so they are opened after it.
 */
#include "Frmvwoopenklas.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Frmdaterange.h"
#include "Vwoklasperiode.h"
#include "Vwoklasperiodemenu.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypesperiodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QActionGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cOpenKlasProvider = "DSPVWOOPENKLAS";
constexpr auto cOpenKlasRights = "TVWOOpenKlasForm";
constexpr auto cKlassenProvider = "DSPSelectVWOOpenKlasKlassen";

} // namespace

TVWOOpenKlasForm::TVWOOpenKlasForm(QWidget* parent) : TVWOAanbodForm(parent)
{
    SetCaption(S("Struc VWO: Open klas"));
    SetTabCaption(S("Open klassen"));
    SetGroup(S("VWO structuur"));
    SetRightsKey(S(cOpenKlasRights));
    SetRapportMap(S(":/adultorg/classes/reports"));

    FOpenKlassen = CreateClientDataSet(S(cOpenKlasProvider), S("CDSOpenKlassen"));
    FOpenKlassen->SetIDField(S("VOK_ID"));
    FOpenKlassen->SetChangedByField(S("VOK_VERANDERDDOOR"));
    FOpenKlassen->SetChangedOnField(S("VOK_VERANDERDOP"));
    FOpenKlassen->Sort(S("VOK_CODE"));
    // The dates are read at each open, not when the period is chosen. A new period therefore
    // reaches the query only through a close and open of the list.
    FOpenKlassen->BeforeOpen = [this](TDataSet&) {
        FOpenKlassen->ParamByName(S("begindatum"))->SetValue(FBeginDatum);
        FOpenKlassen->ParamByName(S("einddatum"))->SetValue(FEindDatum);
    };
    FOpenKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOK_CODE", "Code"}, {"VOK_OMSCHRIJVING", "Omschrijving"}, {"VOK_GELDIGVAN", "Van"},
                                {"VOK_GELDIGTOT", "Tot"}});
        // The ampersands mark the accelerator keys for labels beside an editor. The grid captions
        // below repeat the texts without them.
        dataSet.SetDisplayLabels({{"VOK_CODE", "&Code"}, {"VOK_OMSCHRIJVING", "&Omschrijving"},
                                  {"VOK_GELDIGVAN", "&Van"}, {"VOK_GELDIGTOT", "&Tot"}});
        dataSet.SetGridCaptions({{"VOK_CODE", "Code"}, {"VOK_OMSCHRIJVING", "Omschrijving"}, {"VOK_GELDIGVAN", "Van"},
                                 {"VOK_GELDIGTOT", "Tot"}});
        for (const char* veld : {"VOK_GELDIGVAN", "VOK_GELDIGTOT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // A new row belongs to the institution the list was opened for: the key comes from the same
    // IS_ID parameter that the master browser fills.
    FOpenKlassen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VOK_INSTELLING_FK"))->SetValue(FOpenKlassen->ParamByName(S("IS_ID"))->Value());
    };
    // Code and description are trimmed before the test, so a value of only spaces counts as empty.
    // Both dates of the validity period must be filled.
    FOpenKlassen->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("VOK_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van de open klas is verplicht."));
        if (dataSet.FieldByName(S("VOK_OMSCHRIJVING"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De omschrijving van de open klas is verplicht."));
        if (dataSet.FieldByName(S("VOK_GELDIGVAN"))->IsNull() || dataSet.FieldByName(S("VOK_GELDIGTOT"))->IsNull())
            Qumoutils::RaiseClientError(S("De geldigheidsperiode van de open klas is verplicht."));
    };
    TDataSource* openKlassen = CreateDataSource(FOpenKlassen);
    SetMainDataSource(openKlassen);
    SetMasterKey(FOpenKlassen, S("IS_ID"));
    SetSaveOnPrint(true);
    AddReportDef(S("Open klas fiche"), S("VWOOpenklasFiche.arf"), true);

    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VWK_CODE", "Klas"}, {"VWK_OMSCHRIJVING", "Omschrijving"}, {"VWK_VAN", "Van"},
                                {"VWK_TOT", "Tot"}});
        for (const char* veld : {"VWK_VAN", "VWK_TOT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // Makes VOK_ID of the current open class the key of this query, so the classes follow the
    // selection in the list.
    FKlassen->SetMasterdataSource(openKlassen, S("VOK_ID"));
    TDataSource* klassen = CreateDataSource(FKlassen);

    // The period above the list, chosen in the filter menu.
    auto* kop = new QHBoxLayout;
    FPeriodeLabel = Named<QLabel>(S("LKlassenPeriode"), this);
    kop->addWidget(FPeriodeLabel, 1);
    auto* filter = Vwoklasperiodemenu::FilterKnop(this, FPeriodeMenu, FPeriodeItems,
                                                  [this](TKlasPeriode periode) { KiesPeriode(periode); });
    // Sets the ticks again each time the menu opens, so they show the stored period and not the
    // last item clicked.
    connect(FPeriodeMenu, &QMenu::aboutToShow, this, [this] { VinkPeriode(); });
    kop->addWidget(filter);

    auto* grid = Schermdelen::Grid(this, "GROpenKlassen", openKlassen);
    grid->SetReadOnly(true);
    FPages = Named<QTabWidget>(S("PCOpenKlas"), this);
    auto* fiche = new QWidget(FPages);
    auto* form = new QFormLayout(fiche);
    for (const char* veld : {"VOK_CODE", "VOK_OMSCHRIJVING", "VOK_GELDIGVAN", "VOK_GELDIGTOT"}) {
        QWidget* editor = nullptr;
        // The prefix decides the editor: VOK_GELDIGVAN and VOK_GELDIGTOT get a date editor, the
        // other two a text editor. A new date field without this prefix would become a plain text
        // box.
        if (QString::fromLatin1(veld).startsWith(S("VOK_GELDIG"))) {
            auto* datum = new TQumoDBDateEdit(fiche);
            datum->Bind(openKlassen, S(veld));
            editor = datum;
        } else {
            auto* edit = new TQumoDBEdit(fiche);
            edit->Bind(openKlassen, S(veld));
            editor = edit;
        }
        // Drops the four characters of "VOK_", so VOK_CODE gives the object name EDCODE and
        // VOK_GELDIGVAN gives EDGELDIGVAN.
        editor->setObjectName(S("ED") + S(veld).mid(4));
        auto* label = new TQumoFieldLabel(fiche);
        label->Bind(openKlassen, S(veld));
        label->setBuddy(editor);
        form->addRow(label, editor);
    }
    FPages->addTab(fiche, S("Open klas"));
    auto* klassenGrid = Schermdelen::Grid(FPages, "GRKlassen", klassen);
    klassenGrid->SetReadOnly(true);
    FPages->addTab(klassenGrid, S("Klassen"));

    auto* inhoud = new QWidget(this);
    auto* v = new QVBoxLayout(inhoud);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(grid, 1);
    v->addWidget(FPages, 1);
    Schik(inhoud, kop);

    // The dates of the first period, the school year.
    ZetPeriode(kpSchooljaar);
}

// The classes need VOK_ID of the list, so they are opened only when the list is active after the
// inherited step. If they are already open they are left alone.
void TVWOOpenKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    TVWOAanbodForm::DoSetMasterBrowser(master);
    if (FOpenKlassen->Active() && !FKlassen->Active())
        FKlassen->Open();
}

// Computes the dates without touching the data sets, which lets the constructor use it before
// anything is open. The period is counted from the working date of the preferences, not from the
// system date. For the custom period FCustomBegin and FCustomEind must be set before the call.
void TVWOOpenKlasForm::ZetPeriode(TKlasPeriode periode)
{
    FPeriode = periode;
    Vwoklasperiode::Datums(periode, Adminprefs::WerkDatum().date(), FCustomBegin, FCustomEind, FBeginDatum,
                           FEindDatum);
    FPeriodeLabel->setText(PeriodeTekst());
    VinkPeriode();
}

// Relies on the menu items standing in the same order as Vwoklasperiode::Items(): the action at
// index i is compared with the period at index i. An item added to the menu alone would shift the
// ticks or read past the list.
void TVWOOpenKlasForm::VinkPeriode()
{
    for (int i = 0; i < FPeriodeItems.size(); ++i)
        FPeriodeItems.at(i)->setChecked(Vwoklasperiode::Items().at(i).Periode == FPeriode);
}

// A closed list stays closed here; it takes the new dates when it is opened later.
void TVWOOpenKlasForm::SetKlassenperiode(TKlasPeriode periode)
{
    ZetPeriode(periode);
    if (FOpenKlassen->Active()) {
        FOpenKlassen->Close();
        FOpenKlassen->Open();
    }
}

QString TVWOOpenKlasForm::PeriodeTekst() const
{
    return Vwoklasperiode::Tekst(FBeginDatum, FEindDatum);
}

// Only the custom period asks for dates, and the dialog starts with the range now in use,
// whichever period gave it. The answers are stored first, since the recomputation reads them.
void TVWOOpenKlasForm::KiesPeriode(TKlasPeriode periode)
{
    if (periode == kpCustom) {
        TDateRangeForm dialog(this);
        dialog.SetCaption(S("Klassen in periode"));
        dialog.SetDatum(0, FBeginDatum);
        dialog.SetDatum(1, FEindDatum);
        if (dialog.ShowModal() != mrOk) {
            // The click may already have moved the tick to the custom item. After a cancel the
            // period is unchanged, so the tick goes back to it.
            VinkPeriode();
            return;
        }
        FCustomBegin = dialog.GetDatum(0);
        FCustomEind = dialog.GetDatum(1);
    }
    SetKlassenperiode(periode);
}

// Passes the id of the current open class to the report. With a closed or empty list it passes -1,
// so the parameter is present in every case.
void TVWOOpenKlasForm::DoOnGetPrintParams(QStringList& params)
{
    const QString id = FOpenKlassen->Active() && !FOpenKlassen->IsEmpty()
                           ? FOpenKlassen->FieldByName(S("VOK_ID"))->AsString()
                           : S("-1");
    params << S("VOK_ID=") + id;
    TVWOAanbodForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TVWOOpenKlasForm::ExtraReportDataSets() const
{
    return {FKlassen};
}

// Stores the kind of period and the custom dates, not the computed range. A restored school year
// is thus counted again from the working date of that moment.
void TVWOOpenKlasForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TVWOAanbodForm::DoSaveQumoFormSettings(ini, section);
    Admtypes::SavePeriode(ini, section, FPeriode, FCustomBegin, FCustomEind);
}

// Settings under the old section are moved first, so that the read after it finds them in this
// screen's section.
void TVWOOpenKlasForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TVWOAanbodForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, Admtypes::OldPeriodeSection(), section, Admtypes::PeriodeKeys());
    // Reads into copies that start with the present values, so the comparison below can tell
    // whether anything changed. Equal settings cause no second query on an open list.
    TKlasPeriode periode = FPeriode;
    QDate begin = FCustomBegin;
    QDate eind = FCustomEind;
    Admtypes::RestorePeriode(ini, section, periode, begin, eind);
    if (periode != FPeriode || begin != FCustomBegin || eind != FCustomEind) {
        FCustomBegin = begin;
        FCustomEind = eind;
        SetKlassenperiode(periode);
    }
}
