// The modular assignments of adult education on the assignments tab: the
// linear and modular pages, the hours per week from the module hours, the
// administrative group, study area, training and module with the lists
// they limit each other to, the homogeneous training and the hours
// calculator.

#include "Dlgcvocalcuren.h"
#include "Frmpersoneelopdrachten.h"
#include "Opdrachtregels.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "staff/Dmperschecks.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QToolBar>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// Shared by two tests that look at different dates: IsHomogeen compares it with an end date,
// CheckModuleNeeded with a begin date. A period on 1 September 2017 itself passes both.
const QDate& Homogeen2017()
{
    static const QDate date(2017, 9, 1);
    return date;
}

// The list must be sorted ascending, as binary search gives wrong answers otherwise. FOPLIDS and
// FVOMIDS therefore go through SortUnique after each rebuild and before a filter reads them.
bool Contains(const QList<qint64>& sorted, qint64 id)
{
    return std::binary_search(sorted.begin(), sorted.end(), id);
}

// std::unique drops only neighbouring duplicates, so the sort has to come first: 7, 3, 7 becomes
// 3, 7, 7 and then 3, 7.
void SortUnique(QList<qint64>& ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

void EnsureOpen(TDataSet* ds)
{
    if (!ds->Active())
        ds->Open();
}

} // namespace

namespace Opdrachtregels {

// The school year is named by the year it starts in, so a start year of 2023 gives 30 June 2024.
QDate EindeSchooljaar(const QDate& date)
{
    return QDate(Dbchecks::GetSchooljaarFrom(date) + 1, 6, 30);
}

namespace {
// A school year or a half of it counts in weeks; another period by its
// days, 300 school days making 40 weeks. Nothing for a period without days.
std::optional<double> Weken(const QDate& begin, const QDate& end)
{
    const bool beginSeptember = begin.day() == 1 && begin.month() == 9;
    const bool beginFebruari = begin.day() == 1 && begin.month() == 2;
    const bool eindJuni = end.day() == 30 && end.month() == 6;
    const bool eindJanuari = end.day() == 31 && end.month() == 1;
    if (beginSeptember && eindJuni)
        return 40.0;
    // The full year has already returned above, so 1 September to 31 January and 1 February to 30
    // June end up here as half years.
    if ((beginSeptember || beginFebruari) && (eindJuni || eindJanuari))
        return 20.0;
    // Both end days count, hence the + 1: a period that begins and ends on the same day has one
    // day. An end before the begin gives zero or less, which yields no weeks and spares the
    // callers a division by zero.
    const qint64 n = begin.daysTo(end) + 1;
    if (n <= 0)
        return std::nullopt;
    // A period of 75 days gives 75 * 40 / 300 = 10 weeks.
    return double(n) * 40.0 / 300.0;
}
} // namespace

// The result has three outcomes, which CalcUren acts on: Wijzigen not set leaves the hours alone,
// Wijzigen without Uren clears them, and Wijzigen with Uren overwrites them.
TUrenPerWeek ModuleUrenPerWeek(int schaal, const QDate& begin, const QDate& end, Currency effectief)
{
    TUrenPerWeek result;
    // Scale 0, the linear assignment, stops here, so its hours are not derived from module hours.
    // Both dates must be valid even for scales 1 and 2, whose number of weeks does not depend on
    // them.
    if (schaal < 1 || schaal > 3 || !begin.isValid() || !end.isValid() || effectief.Raw() <= 0)
        return result;
    result.Wijzigen = true;
    const double uren = double(effectief.Raw()) / double(Currency::Scale);
    // With 80 effective hours, scale 1 gives 80 / 20 = 4 hours per week and scale 2 gives 80 / 40
    // = 2. Scale 3 replaces this starting value by the weeks of its own period, so 75 days, or 10
    // weeks, give 8.
    double weken = schaal == 1 ? 20.0 : 40.0;
    if (schaal == 3) {
        const std::optional<double> w = Weken(begin, end);
        // Wijzigen is already true here while Uren is still empty, so a period without days makes
        // the caller clear the hours rather than keep an outdated number.
        if (!w)
            return result;
        weken = *w;
    }
    result.Uren = Currency::FromDouble(uren / weken);
    return result;
}

// Unlike ModuleUrenPerWeek this takes no scale: the weeks come from the period alone. 60 hours
// from 1 September to 31 January give 60 / 20 = 3. An empty result means a date is invalid or the
// period has no days; zero hours simply give zero.
std::optional<Currency> CursusUrenPerWeek(Currency uren, const QDate& van, const QDate& tot)
{
    if (!van.isValid() || !tot.isValid())
        return std::nullopt;
    const std::optional<double> weken = Weken(van, tot);
    if (!weken)
        return std::nullopt;
    return Currency::FromDouble(double(uren.Raw()) / double(Currency::Scale) / *weken);
}

// Whether a training is homogeneous is judged on the end date alone. An end date of 30 June 2017
// gives false whatever the history says.
bool IsHomogeen(const QList<THomogeenPeriode>& historiek, const QDate& eind)
{
    if (!eind.isValid() || eind < Homogeen2017())
        return false;
    // An invalid begin or end leaves the period open on that side, and both bounds are inclusive.
    // The first period that covers the date decides, even when it says no, so the order of the
    // list matters if periods overlap.
    for (const THomogeenPeriode& periode : historiek)
        if ((!periode.Begin.isValid() || periode.Begin <= eind) && (!periode.Eind.isValid() || periode.Eind >= eind))
            return periode.Homogeen;
    return false;
}

} // namespace Opdrachtregels

using namespace Opdrachtregels;

// --- datasets

void TPersoneelOpdrachtenForm::CreateModulairDatasets()
{
    // The dataset is handed over as a unique_ptr; the form's members keep only the plain pointer
    // that comes back and must not delete it.
    const auto cached = [this](const char* provider, const char* name) {
        auto* ds = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(provider)));
        ds->SetName(S(name));
        return ds;
    };
    FAdmGroep = cached("DSPSelectOSPAdmGroep", "CDSSelectAdmgroep");
    FAdmGroep->AddCalcField(S("AG_DESCRIPTION"), TFieldType::ftString, 120);
    // The text is cut to 120 characters to match the size the calculated field was given above.
    FAdmGroep->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("AG_DESCRIPTION"))
            ->SetAsString(S("(%1) %2")
                              .arg(ds.FieldByName(S("AG_CODE"))->AsString(), ds.FieldByName(S("AG_OMSCHRIJVING"))->AsString())
                              .left(120));
    };
    // Builds an OnCalcFields handler that joins code and description as "code - description". The
    // handler outlives this method; capturing the bare char pointers by value works because the
    // arguments are string literals, which live as long as the program. Do not pass temporary
    // strings here.
    const auto description = [](const char* code, const char* omschrijving, const char* target) {
        return [=](TDataSet& ds) {
            ds.FieldByName(S(target))->SetAsString(S("%1 - %2").arg(ds.FieldByName(S(code))->AsString(),
                                                                    ds.FieldByName(S(omschrijving))->AsString()));
        };
    };
    FStudieGebied = cached("DSPSelectVWOStudiegebied", "CDSVWOStudieGebied");
    FStudieGebied->AddCalcField(S("VSG_DESCRIPTION"), TFieldType::ftString, 255);
    FStudieGebied->OnCalcFields = description("VSG_CODE", "VSG_OMSCHRIJVING", "VSG_DESCRIPTION");
    FVWOOpleiding = cached("DSPOpdrachtOSPOffOpleiding", "CDSVWOOpleiding");
    FVWOOpleiding->AddCalcField(S("OO_DESCRIPTION"), TFieldType::ftString, 255);
    FVWOOpleiding->OnCalcFields = description("OO_CODE", "OO_OMSCHRIJVING", "OO_DESCRIPTION");
    // A training shows only if the chosen study area allows it and its trimmed code has exactly
    // four characters. The handler reads FOPLIDS while the filter runs, so a change to that list
    // shows only after RefreshFilter or after the filter is switched on.
    FVWOOpleiding->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        accept = Contains(FOPLIDS, ds.FieldByName(S("OO_ID"))->AsLargeInt())
                 && ds.FieldByName(S("OO_CODE"))->AsString().trimmed().size() == 4;
    };
    FVWOModule = cached("DSPSelectVWOModule", "CDSSelectVWOModule");
    FVWOModule->AddCalcField(S("VOM_DESCRIPTION"), TFieldType::ftString, 255);
    FVWOModule->OnCalcFields = description("VOM_CODE", "VOM_OMSCHRIJVING", "VOM_DESCRIPTION");
    // FVOMIDS is filled by RefilterModules. While it is empty, no module passes the filter.
    FVWOModule->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        accept = Contains(FVOMIDS, ds.FieldByName(S("VOM_ID"))->AsLargeInt());
    };
    FModuleStudiegebied =
        CreateClientDataSet(S("DSPSelectVWOModuleStudiegebiedCombinaties"), S("CDSVWOModuleStudiegebiedCombinaties"));
    FModuleOpleiding =
        CreateClientDataSet(S("DSPSelectVWOModuleOpleidingCombinaties"), S("CDSVWOModuleOpleidingCombinaties"));
    FStudiegebiedOpleiding =
        CreateClientDataSet(S("DSPSelectVWOStudiegebiedOpleidingCombinatie"), S("CDSVWOStudiegebiedOpleiding"));
    FOpleidingHist = cached("DSPOpdrachtOSPOffOpleidingHist", "CDSOSPOffOpleidingHist");
    FOpdrachten->AfterCancel = [this](TDataSet&) { VernieuwingGeannuleerd(); };
}

namespace {
// A look-up in a list whatever its filter: the filter hides rows the
// look-up must see; the widgets showing the list keep their row.
QVariant LookupAll(TDataSet* list, const QString& key, const QVariant& value, const QString& fields)
{
    // With several field names separated by semicolons the look-up returns a list of values, which
    // callers unpack with toList; with one name it returns a single value.
    EnsureOpen(list);
    if (!list->Filtered())
        return list->Lookup(key, value, fields);
    // Controls are disabled before the filter goes off, so widgets on this list do not react to
    // the rows that appear for a moment. The guard reverses this in the opposite order, also when
    // the look-up throws: filter on first, controls after.
    list->DisableControls();
    const auto restore = qScopeGuard([list] {
        list->SetFiltered(true);
        list->EnableControls();
    });
    list->SetFiltered(false);
    // The return value is built before the guard runs, so it comes from the unfiltered rows.
    return list->Lookup(key, value, fields);
}
} // namespace

// The code of an id in a list (empty when not found).
QString TPersoneelOpdrachtenForm::VWOCode(TDataSet* list, const char* key, const char* code, int id) const
{
    // Going through LookupAll means an id still yields its code when the current study area or
    // training hides that row from the widgets.
    const QVariant found = LookupAll(list, S(key), id, S(code));
    return found.isNull() || !found.isValid() ? QString() : found.toString().trimmed();
}

// The handlers capture this form and read its datasets, so CreateModulairDatasets must have run
// before one of them is called, and the form must still exist at that time.
void TPersoneelOpdrachtenForm::AttachModulairChecks()
{
    TPersChecksDataModule& checks = *FPSChecks;
    checks.OnGetModuleCode = [this](int id) { return VWOCode(FVWOModule, "VOM_ID", "VOM_CODE", id); };
    checks.OnGetOpleidingVWOCode = [this](int id) { return VWOCode(FVWOOpleiding, "OO_ID", "OO_CODE", id); };
    checks.OnGetStudiegebiedVWOCode = [this](int id) { return VWOCode(FStudieGebied, "VSG_ID", "VSG_CODE", id); };
    checks.OnGetIsHomogeneOpdracht = [this](TField* opleiding, TField* einddatum) {
        return GetIsHomogeneOpdracht(opleiding, einddatum);
    };
}

// --- pages

void TPersoneelOpdrachtenForm::BuildModulairPages()
{
    // The modular "&Opdracht" page, beside the linear one.
    auto* modulair = Named<QWidget>(S("TSModulair"), FPages);
    // The pages TSOpdracht and TSVWO must already exist as children of the form, because this
    // method places its own page beside the first and fills both of them further without testing
    // for null.
    auto* form = new QFormLayout(modulair);
    const auto row = [&](const char* caption, QWidget* editor) {
        auto* label = new QLabel(S(caption), modulair);
        label->setBuddy(editor);
        form->addRow(label, editor);
    };
    const auto date = [&](const char* field, const char* name, const char* caption) {
        auto* edit = Named<TQumoDBDateEdit>(S(name), modulair);
        edit->Bind(FDSOpdrachten, S(field));
        row(caption, edit);
    };
    const auto edit = [&](const char* field, const char* name, const char* caption) {
        auto* e = Named<TQumoDBEdit>(S(name), modulair);
        e->Bind(FDSOpdrachten, S(field));
        row(caption, e);
        return e;
    };
    date("OP_BEGINDATUM", "EDBeginDatumModulair", "&Begindatum");
    date("OP_EINDDATUM", "EDEindDatumModulair", "&Einddatum");
    auto* schaal = Named<TQumoDBComboBox>(S("CBSchaal"), modulair);
    // The stored values 1, 2 and 3 are the scales ModuleUrenPerWeek works with. 0, the linear
    // assignment, is not offered: going back to linear goes through SwitchModulairLineair, which
    // also clears the administrative group.
    schaal->SetItems({S("Semester"), S("Jaar"), S("Periode")}, {S("1"), S("2"), S("3")});
    schaal->Bind(FDSOpdrachten, S("OP_SCHAAL"));
    row("Betalingswijze", schaal);
    edit("OP_MODULEURENEFFECTIEF", "EDModuleUrenEffectief", "&Uren effectief");
    edit("OP_MODULEURENVOLLEDIG", "EDModuleUrenVolledig", "Uren volledig");
    edit("OP_AANTALUREN", "EDUrenPerWeek", "Uren per week");
    edit("OP_VOLLEDIGEUREN", "EDVolledigeUrenModulair", "Noemer");
    FPages->insertTab(FPages->indexOf(findChild<QWidget*>(S("TSOpdracht"))) + 1, modulair,
                      FOSPView ? S("Modulaire &Opdracht") : S("&Opdracht"));

    // The switch buttons and the calculator (adult-education schools).
    auto* lineairPage = findChild<QWidget*>(S("TSOpdracht"));
    auto* naarModulair = Named<QPushButton>(S("BModulairMaken"), S("Modulair maken..."), lineairPage);
    auto* naarLineair = Named<QPushButton>(S("BLineairMaken"), S("Lineair maken..."), modulair);
    auto* calc = Named<QPushButton>(S("BCalcCVOUren"), S("Bereken uren..."), lineairPage);
    if (auto* lineairForm = qobject_cast<QFormLayout*>(lineairPage->layout())) {
        lineairForm->addRow(naarModulair);
        lineairForm->addRow(calc);
    }
    form->addRow(naarLineair);
    // The buttons are created in every view and merely hidden outside FOSPView, so looking them up
    // by name works either way.
    for (QPushButton* button : {naarModulair, naarLineair, calc})
        button->setVisible(FOSPView);
    connect(naarModulair, &QPushButton::clicked, this, Guarded([this] { SwitchModulairLineair(false); }));
    connect(naarLineair, &QPushButton::clicked, this, Guarded([this] { SwitchModulairLineair(true); }));
    connect(calc, &QPushButton::clicked, this, Guarded([this] { CalcCVOuren(); }));

    // The renewal.
    FAVernieuwen = Named<QAction>(S("AVernieuwen"), S("Vernieuwen..."), this);
    FAVernieuwen->setToolTip(S("Opdracht hernieuwen"));
    connect(FAVernieuwen, &QAction::triggered, this, Guarded([this] { RenewOpdracht(); }));
    FAVervanging = Named<QAction>(S("AVervanging"), S("Vervanging..."), this);
    FAVervanging->setToolTip(S("Vervanging"));
    connect(FAVervanging, &QAction::triggered, this, Guarded([this] { VervangingExecute(); }));
    // The toolbar is optional. The actions exist without it, and ModulairStateChanged enables or
    // disables them in both cases.
    if (auto* tools = findChild<QToolBar*>(S("TBOpdrachten"))) {
        tools->addAction(FAVernieuwen);
        tools->addAction(FAVervanging);
    }

    // "VWO Module/Adm. groep".
    auto* vwo = findChild<QWidget*>(S("TSVWO"));
    auto* vform = new QFormLayout(vwo);
    const auto lookup = [&](const char* field, const char* name, const char* caption, TDataSet* list,
                            const char* key, const char* display) {
        auto* le = Named<TQumoLookupEdit>(S(name), vwo);
        le->SetLookupDataSet(list, S(key), S(display));
        le->Bind(FDSOpdrachten, S(field));
        // The label is named "L" plus the editor's name, giving LLEAdmGroep for LEAdmGroep.
        // HintLineairModulair finds the label by that name to hide it together with its editor, so
        // the two must stay in step.
        auto* label = Named<QLabel>(S("L") + S(name), S(caption), vwo);
        label->setBuddy(le);
        vform->addRow(label, le);
    };
    lookup("OP_ADMGROEP_FK", "LEAdmGroep", "Adm groep", FAdmGroep, "AG_ID", "AG_DESCRIPTION");
    lookup("OP_VWOSTUDIEGEBIED_FK", "LEStudiegebied", "&Studiegebied", FStudieGebied, "VSG_ID", "VSG_DESCRIPTION");
    lookup("OP_OFFOSPOPLEIDING_FK", "LEOpleiding", "&Opleiding", FVWOOpleiding, "OO_ID", "OO_DESCRIPTION");
    lookup("OP_VWOMODULE_FK", "LEModule", "&Module", FVWOModule, "VOM_ID", "VOM_DESCRIPTION");
    HintLineairModulair(false);
}

// --- which page shows

void TPersoneelOpdrachtenForm::HintLineairModulair(bool focus)
{
    // Can be reached through the field rules before the pages are there; a missing page tab is
    // caught below, where indexOf gives -1.
    if (!FPages)
        return;
    const int lineair = FPages->indexOf(findChild<QWidget*>(S("TSOpdracht")));
    const int modulair = FPages->indexOf(findChild<QWidget*>(S("TSModulair")));
    const int vwo = FPages->indexOf(findChild<QWidget*>(S("TSVWO")));
    if (lineair < 0 || modulair < 0 || vwo < 0)
        return;
    const bool hasRow = FOpdrachten->Active() && !FOpdrachten->IsEmpty();
    // Any scale other than 0 counts as modular. Without a row the linear page is the one that
    // shows.
    const bool isModulair = hasRow && FOpdrachten->FieldByName(S("OP_SCHAAL"))->AsInteger() != 0;
    const int right = isModulair ? modulair : lineair;
    const int wrong = isModulair ? lineair : modulair;
    const bool vwoOn = hasRow && (FHS == hs317 || FHS == hs417);
    // The order matters: the right page is made visible, then made current, and only then is the
    // wrong one hidden. Hiding the current tab first would leave the choice of the next page to
    // QTabWidget.
    FPages->setTabVisible(right, true);
    // The page changes in three cases only: the user is on the page about to be hidden, the caller
    // asks for focus, or the VWO page is current and about to disappear. Otherwise the user stays
    // where he is.
    if (FPages->currentIndex() == wrong || focus || (!vwoOn && FPages->currentIndex() == vwo))
        FPages->setCurrentIndex(right);
    FPages->setTabVisible(wrong, false);
    FPages->setTabVisible(vwo, vwoOn);
    // The administrative group is for structure hs417 only, while the rest of the VWO page also
    // serves hs317.
    for (const char* name : {"LEAdmGroep", "LLEAdmGroep"})
        if (QWidget* w = findChild<QWidget*>(S(name)))
            w->setVisible(hasRow && FHS == hs417);
    if (focus)
        if (QWidget* begin = findChild<QWidget*>(S(isModulair ? "EDBeginDatumModulair" : "EDBeginDatum")))
            begin->setFocus();
}

void TPersoneelOpdrachtenForm::SwitchModulairLineair(bool naarLineair)
{
    if (!FOpdrachten->Active() || FOpdrachten->IsEmpty())
        return;
    if (!Editing())
        FOpdrachten->Edit();
    // Setting OP_SCHAAL runs ModulairRules, which recalculates the hours per week unless
    // FSwitching is set. The guard clears the flag again even when a field assignment throws.
    FSwitching = true;
    const auto done = qScopeGuard([this] { FSwitching = false; });
    TDataSet& ds = *FOpdrachten;
    if (naarLineair) {
        ds.FieldByName(S("OP_SCHAAL"))->SetAsInteger(0);
        ds.FieldByName(S("OP_ADMGROEP_FK"))->Clear();
    } else {
        // A subject set its hours already: they stay.
        FSwitching = !ds.FieldByName(S("OP_VAK_FK"))->IsNull();
        // The switch starts at scale 2, a full year. Without a subject FSwitching is false at this
        // moment, so the rule does run CalcUren: with 80 effective hours it writes 80 / 40 = 2.
        ds.FieldByName(S("OP_SCHAAL"))->SetAsInteger(2);
        FSwitching = true;
        ds.FieldByName(S("OP_LEERJAAR_FKP"))->Clear();
    }
    HintLineairModulair(false);
}

// --- hours

void TPersoneelOpdrachtenForm::CalcUren()
{
    TDataSet& ds = *FOpdrachten;
    TField* effectief = ds.FieldByName(S("OP_MODULEURENEFFECTIEF"));
    // Without effective module hours there is nothing to derive from, so hours typed by hand stay.
    if (effectief->IsNull())
        return;
    const TUrenPerWeek uren =
        ModuleUrenPerWeek(ds.FieldByName(S("OP_SCHAAL"))->AsInteger(), ds.FieldByName(S("OP_BEGINDATUM"))->AsDate(),
                          ds.FieldByName(S("OP_EINDDATUM"))->AsDate(), effectief->AsCurrency());
    if (!uren.Wijzigen)
        return;
    TField* aantal = ds.FieldByName(S("OP_AANTALUREN"));
    // Reached for scale 3 when the end date lies before the begin date: the hours become empty,
    // not zero.
    if (!uren.Uren)
        aantal->Clear();
    else
        aantal->SetAsCurrency(*uren.Uren);
}

void TPersoneelOpdrachtenForm::CalcCVOuren()
{
    // The record must already be in edit or insert state; unlike SwitchModulairLineair, this does
    // not start editing itself.
    if (!FOpdrachten->Active() || FOpdrachten->IsEmpty() || !Editing())
        return;
    TDataSet& ds = *FOpdrachten;
    TField* begin = ds.FieldByName(S("OP_BEGINDATUM"));
    TField* eind = ds.FieldByName(S("OP_EINDDATUM"));
    // ATOID(4) can be -1, and that value must not count as a match with the stored id, hence the
    // separate test.
    const bool ato4 = ATOID(4) != -1 && !ds.FieldByName(S("OP_ADMTOESTAND_FKP"))->IsNull()
                      && ds.FieldByName(S("OP_ADMTOESTAND_FKP"))->AsLargeInt() == ATOID(4);
    TCVOCalcUrenForm dlg(this);
    dlg.SetAto4(ato4);
    QDate van;
    QDate tot;
    // In this case the period runs from the begin date to the end of its school year, and
    // OP_EINDDATUM is not looked at. Without a valid begin both dates stay empty.
    if (ato4) {
        van = begin->AsDate();
        if (van.isValid())
            tot = EindeSchooljaar(van);
    } else {
        if (!begin->IsNull())
            van = begin->AsDate();
        if (!eind->IsNull()) {
            tot = eind->AsDate();
            // An end date of 31 December 2999 would give an absurd number of weeks, so the dialog
            // gets the end of the begin date's school year instead: a begin in the school year
            // starting in 2023 gives 30 June 2024.
            if (tot == QDate(2999, 12, 31) && van.isValid())
                tot = EindeSchooljaar(van);
        }
    }
    dlg.SetDatums(van, tot);
    // Accepting the dialog with zero hours has the same effect as cancelling: nothing is written.
    if (dlg.exec() != QDialog::Accepted || dlg.Uren() == Currency())
        return;
    ds.FieldByName(S("OP_AANTALUREN"))->SetAsCurrency(dlg.Uren());
    // Here only the hours are taken over; the dates of the assignment keep their values.
    if (ato4)
        return;
    // A date is written only when it is valid and really differs, so an unchanged date does not
    // set off the field rules.
    if (dlg.Van().isValid() && dlg.Van() != begin->AsDate())
        begin->SetAsDate(dlg.Van());
    if (dlg.Tot().isValid() && dlg.Tot() != eind->AsDate() && eind->AsDate() != QDate(2999, 12, 31))
        eind->SetAsDate(dlg.Tot());
}

// --- field rules

void TPersoneelOpdrachtenForm::ModulairRules(TField& field)
{
    // Without the modular datasets there are no rules to apply. Below, FFilling separates filling
    // a record, where at most derived display columns and the homogeneous flag are set, from a
    // change that must carry on to other fields.
    if (!FStudieGebied)
        return;
    TDataSet& ds = *FOpdrachten;
    const QString name = field.FieldName().toUpper();
    // Fills a display column with "code - description" for the field's id. A null id or an id
    // missing from the list gives an empty text, so no description of an earlier choice remains.
    const auto describe = [&](TDataSet* list, const char* key, const char* code, const char* omschrijving,
                              const char* target, int size) {
        QString text;
        if (!field.IsNull()) {
            const QVariantList found =
                LookupAll(list, S(key), field.Value(), S(code) + S(";") + S(omschrijving)).toList();
            if (found.size() == 2)
                text = S("%1 - %2").arg(found.at(0).toString(), found.at(1).toString()).left(size);
        }
        ds.FieldByName(S(target))->SetAsString(text);
    };
    if (name == QLatin1String("OP_SCHAAL")) {
        if (FFilling)
            return;
        if (!FSwitching)
            CalcUren();
        HintLineairModulair(false);
    } else if (name == QLatin1String("OP_MODULEURENEFFECTIEF") || name == QLatin1String("OP_MODULEURENVOLLEDIG")) {
        if (FFilling)
            return;
        TField* volledig = ds.FieldByName(S("OP_MODULEURENVOLLEDIG"));
        // The first effective hours entered also become the full hours: entering 80 sets both to
        // 80, and lowering the effective hours to 60 later leaves the full hours at 80. Clearing
        // the full hours does not refill them, because the changed field is then null.
        if (!field.IsNull() && volledig->IsNull())
            volledig->SetValue(ds.FieldByName(S("OP_MODULEURENEFFECTIEF"))->Value());
        CalcUren();
    } else if (name == QLatin1String("OP_BEGINDATUM") || name == QLatin1String("OP_EINDDATUM")) {
        if (!FFilling && ds.FieldByName(S("OP_SCHAAL"))->AsInteger() > 0
            && !ds.FieldByName(S("OP_MODULEURENEFFECTIEF"))->IsNull())
            CalcUren();
    } else if (name == QLatin1String("OP_HOOFDSTRUCTUUR_FKP")) {
        // A different structure changes both which groups may be chosen and whether the VWO page
        // and the group editor show.
        if (FFilling)
            return;
        FilterAdmGroep();
        HintLineairModulair(false);
    } else if (name == QLatin1String("OP_ADMGROEP_FK")) {
        if (FFilling) {
            // The display column of a stored group.
            QString text;
            if (!field.IsNull()) {
                text = VWOCode(FAdmGroep, "AG_ID", "AG_DESCRIPTION", field.AsInteger());
            }
            ds.FieldByName(S("OP_ADMGROEP"))->SetAsString(text);
            return;
        }
        // FInAdmGroep stops this rule from running again while it is writing the grade and the
        // type of education below.
        if (FInAdmGroep || field.IsNull() || field.AsLargeInt() == 0)
            return;
        const QVariantList found = LookupAll(FAdmGroep, S("AG_ID"), field.Value(),
                                             S("AG_ID;AG_GRAAD_FKP;AG_ONDERWIJSVORM_FKP;AG_DESCRIPTION"))
                                       .toList();
        // Four values are expected, in the order asked for. An unknown group leaves the grade and
        // type of education untouched.
        if (found.size() != 4 || found.at(0).isNull())
            return;
        FInAdmGroep = true;
        const auto done = qScopeGuard([this] { FInAdmGroep = false; });
        ds.FieldByName(S("OP_GRAAD_FKP"))->SetValue(found.at(1));
        ds.FieldByName(S("OP_ONDERWIJSVORM_FKP"))->SetValue(found.at(2));
        ds.FieldByName(S("OP_ADMGROEP"))->SetAsString(found.at(3).toString());
    } else if (name == QLatin1String("OP_VWOSTUDIEGEBIED_FK")) {
        describe(FStudieGebied, "VSG_ID", "VSG_CODE", "VSG_OMSCHRIJVING", "OP_VWOSTUDIEGEBIED", 100);
        if (FFilling)
            return;
        // Cleared even when the study area is null, so that no training passes the filter until an
        // area is chosen.
        FOPLIDS.clear();
        if (!field.IsNull()) {
            EnsureOpen(FStudiegebiedOpleiding);
            for (FStudiegebiedOpleiding->First(); !FStudiegebiedOpleiding->Eof(); FStudiegebiedOpleiding->Next())
                if (FStudiegebiedOpleiding->FieldByName(S("VSG_ID"))->AsLargeInt() == field.AsLargeInt())
                    FOPLIDS << FStudiegebiedOpleiding->FieldByName(S("OO_ID"))->AsLargeInt();
        }
        SortUnique(FOPLIDS);
        if (FVWOOpleiding->Active() && FVWOOpleiding->Filtered())
            FVWOOpleiding->RefreshFilter();
        // Comes after the training list because the modules depend on the study area too, as long
        // as no training is filled in.
        RefilterModules();
        if (!field.IsNull())
            CheckNoemer();
    } else if (name == QLatin1String("OP_OFFOSPOPLEIDING_FK")) {
        // Must be set before CheckModuleNeeded runs at the end of this branch, as that method
        // reads this flag. It is also worked out while a record is being filled.
        ds.FieldByName(S("OP_VWOHOMOGENEOPLEIDING"))
            ->SetAsBoolean(GetIsHomogeneOpdracht(&field, ds.FieldByName(S("OP_EINDDATUM"))));
        describe(FVWOOpleiding, "OO_ID", "OO_CODE", "OO_OMSCHRIJVING", "OP_VWOOPLEIDING", 100);
        if (FFilling)
            return;
        RefilterModules();
        CheckModuleNeeded();
    } else if (name == QLatin1String("OP_VWOMODULE_FK")) {
        describe(FVWOModule, "VOM_ID", "VOM_CODE", "VOM_OMSCHRIJVING", "OP_VWOMODULE", 100);
    }
}

void TPersoneelOpdrachtenForm::ModulairStateChanged()
{
    if (FAVernieuwen)
        FAVernieuwen->setEnabled(RenewEnabled());
    if (FAVervanging)
        FAVervanging->setEnabled(VervangingEnabled());
    // FLastState is not updated while filling, so state changes during that time do not count as
    // the start or end of editing.
    if (!FStudieGebied || FFilling)
        return;
    const TDataSetState state = FOpdrachten->State();
    const bool wasEditing = FLastState == dsEdit || FLastState == dsInsert;
    const bool editing = state == dsEdit || state == dsInsert;
    FLastState = state;
    // Only the step from browsing to editing or back touches the lists; going from insert to edit
    // leaves them as they are.
    if (editing && !wasEditing) {
        FilterAdmGroep();
        FilterModulairLijsten(true);
    } else if (!editing && wasEditing) {
        FilterModulairLijsten(false);
    }
}

// The groups of the assignment's structure while it is edited.
void TPersoneelOpdrachtenForm::FilterAdmGroep()
{
    TField* hs = FOpdrachten->FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"));
    // Outside editing the list stays complete, so that the group of any record can be shown.
    if (!Editing() || hs->IsNull()) {
        FAdmGroep->SetFiltered(false);
        FAdmGroep->SetFilter(QString());
        return;
    }
    EnsureOpen(FAdmGroep);
    FAdmGroep->SetFilter(S("(AG_HOOFDSTRUCTUUR_FKP=%1)").arg(hs->AsLargeInt()));
    FAdmGroep->SetFiltered(true);
}

void TPersoneelOpdrachtenForm::FilterModulairLijsten(bool on)
{
    if (on) {
        // The lists follow the assignment being edited.
        FOPLIDS.clear();
        TField* vsg = FOpdrachten->FieldByName(S("OP_VWOSTUDIEGEBIED_FK"));
        if (!vsg->IsNull()) {
            EnsureOpen(FStudiegebiedOpleiding);
            for (FStudiegebiedOpleiding->First(); !FStudiegebiedOpleiding->Eof(); FStudiegebiedOpleiding->Next())
                if (FStudiegebiedOpleiding->FieldByName(S("VSG_ID"))->AsLargeInt() == vsg->AsLargeInt())
                    FOPLIDS << FStudiegebiedOpleiding->FieldByName(S("OO_ID"))->AsLargeInt();
        }
        // The id lists are rebuilt before the filters go on below, so the first filter pass
        // already sees the ids of this assignment.
        SortUnique(FOPLIDS);
        RefilterModules();
    }
    for (TDataSet* list : {static_cast<TDataSet*>(FVWOOpleiding), static_cast<TDataSet*>(FVWOModule)}) {
        if (on)
            EnsureOpen(list);
        // Switching a filter on evaluates it anew, but one that was already on needs an explicit
        // refresh to pick up the new ids. With on false the lists become complete again.
        if (list->Filtered() != on)
            list->SetFiltered(on);
        else if (on)
            list->RefreshFilter();
    }
}

void TPersoneelOpdrachtenForm::RefilterModules()
{
    FVOMIDS.clear();
    TField* oo = FOpdrachten->FieldByName(S("OP_OFFOSPOPLEIDING_FK"));
    TField* vsg = FOpdrachten->FieldByName(S("OP_VWOSTUDIEGEBIED_FK"));
    EnsureOpen(FModuleOpleiding);
    EnsureOpen(FModuleStudiegebied);
    // A chosen training takes precedence, and the study area counts only without one. With
    // neither, the list stays empty and the filter hides all modules.
    if (!oo->IsNull()) {
        for (FModuleOpleiding->First(); !FModuleOpleiding->Eof(); FModuleOpleiding->Next())
            if (FModuleOpleiding->FieldByName(S("OO_ID"))->AsLargeInt() == oo->AsLargeInt())
                FVOMIDS << FModuleOpleiding->FieldByName(S("VOM_ID"))->AsLargeInt();
    } else if (!vsg->IsNull()) {
        // By study area alone, only modules of type "Z" are offered; those of other types appear
        // after choosing a training that contains them.
        for (FModuleStudiegebied->First(); !FModuleStudiegebied->Eof(); FModuleStudiegebied->Next())
            if (FModuleStudiegebied->FieldByName(S("VSG_ID"))->AsLargeInt() == vsg->AsLargeInt()
                && FModuleStudiegebied->FieldByName(S("VOM_TYPEMODULE"))->AsString() == QLatin1String("Z"))
                FVOMIDS << FModuleStudiegebied->FieldByName(S("VOM_ID"))->AsLargeInt();
    }
    SortUnique(FVOMIDS);
    // When the filter is still off, the new ids wait until FilterModulairLijsten switches it on.
    if (FVWOModule->Active() && FVWOModule->Filtered())
        FVWOModule->RefreshFilter();
}

void TPersoneelOpdrachtenForm::CheckNoemer()
{
    TDataSet& ds = *FOpdrachten;
    const QVariant found =
        LookupAll(FStudieGebied, S("VSG_ID"), ds.FieldByName(S("OP_VWOSTUDIEGEBIED_FK"))->Value(), S("VSG_ID"));
    // The look-up confirms that the study area exists; Locate then moves the list to that row,
    // because the denominator below is read from the current row.
    if (found.isNull() || !found.isValid() || !FStudieGebied->Locate(S("VSG_ID"), found))
        return;
    const Currency noemer = FStudieGebied->FieldByName(S("VSG_OPDRACHTNOEMER"))->AsCurrency();
    if (noemer.Raw() <= 0)
        return;
    TField* volledig = ds.FieldByName(S("OP_VOLLEDIGEUREN"));
    // An empty denominator is filled without asking. The user is asked only when an existing value
    // differs, and any answer but yes keeps it.
    if (volledig->IsNull()) {
        volledig->SetAsCurrency(noemer);
        return;
    }
    const Currency huidig = volledig->AsCurrency();
    if (huidig == noemer)
        return;
    const auto value = [](Currency c) { return double(c.Raw()) / double(Currency::Scale); };
    if (Qumodlg::QumoQuestion(Sysutils::Format(S("De noemer van de opdracht (%5.2f) verschilt van het aantal uren van "
                                                 "een volledige opdracht in dit studiegebied (%5.2f)\r\nWenst u de "
                                                 "opdracht noemer aan te passen ?"),
                                               {value(huidig), value(noemer)}))
        == mrYes)
        volledig->SetAsCurrency(noemer);
}

bool TPersoneelOpdrachtenForm::GetIsHomogeneOpdracht(TField* opleiding, TField* einddatum)
{
    // A missing field object is a programming error and raises, while an empty training or end
    // date is normal during entry and simply means not homogeneous.
    if (!opleiding || !einddatum)
        Qumoutils::RaiseClientError(S("Interne fout: GetIsHomogeneOpdracht fields not assigned"));
    if (opleiding->IsNull() || einddatum->IsNull())
        return false;
    EnsureOpen(FOpleidingHist);
    QList<THomogeenPeriode> historiek;
    for (FOpleidingHist->First(); !FOpleidingHist->Eof(); FOpleidingHist->Next()) {
        if (FOpleidingHist->FieldByName(S("OOH_OSPOFFOPLEIDING_FK"))->AsLargeInt() != opleiding->AsLargeInt())
            continue;
        THomogeenPeriode periode;
        // A null date leaves the period's date invalid, which IsHomogeen reads as open on that
        // side.
        TField* begin = FOpleidingHist->FieldByName(S("OOH_BEGINDATUM"));
        TField* eind = FOpleidingHist->FieldByName(S("OOH_EINDDATUM"));
        if (!begin->IsNull())
            periode.Begin = begin->AsDate();
        if (!eind->IsNull())
            periode.Eind = eind->AsDate();
        periode.Homogeen = FOpleidingHist->FieldByName(S("OOH_HOMOGENEOPLEIDING"))->AsString() == QLatin1String("+");
        historiek << periode;
    }
    return IsHomogeen(historiek, einddatum->AsDate());
}

void TPersoneelOpdrachtenForm::CheckModuleNeeded()
{
    TDataSet& ds = *FOpdrachten;
    TField* begin = ds.FieldByName(S("OP_BEGINDATUM"));
    // This looks at the begin date, where IsHomogeen looks at the end date. An assignment from 1
    // September 2016 to 30 June 2018 can therefore be homogeneous and still keep its module, while
    // one starting on 1 September 2017 loses it.
    if (ds.FieldByName(S("OP_VWOHOMOGENEOPLEIDING"))->AsBoolean() && !begin->IsNull()
        && begin->AsDate() >= Homogeen2017() && Editing())
        ds.FieldByName(S("OP_VWOMODULE_FK"))->Clear();
}
