/*
 * Builds a second list under a pupil selection with the course lines of the selected pupil, and
 * keeps its year range, domain filter and row colours in step with the user's choices. The year
 * range goes to the provider as parameters, so changing it closes and reopens the dataset; the
 * domain is a filter on the rows already fetched. Each opening passes through the AfterOpen
 * handler, which sets up the columns, colours and filter again and then tells the derived screen
 * through LoopbanenGewijzigd. The colours are worked out per opening and looked up by DKB_ID while
 * the grid paints.
 */
#include "Frmdkoloopbaanselectiebase.h"

#include "Dkoselectieregels.h"
#include "Dkoverificatieregels.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLoopbaanProvider = "DSPDKOVerificatieLoopbanen";

// Fills the moment number into a field name pattern: "DKV_VERIFICATIEOP%1" with 2 gives
// "DKV_VERIFICATIEOP2".
QString Veld(const char* naam, int moment)
{
    return S(naam).arg(moment);
}

} // namespace

// Only wires things up and opens nothing. The AfterOpen handler calls LoopbaanKolommen, which is
// pure virtual here, so the list may not be opened before the derived constructor has taken over.
TDKOLoopbaanSelectieBaseForm::TDKOLoopbaanSelectieBaseForm(QWidget* parent, TDKOLoopbaanLijstDef def)
    : TDKOLeerlingSelectieBaseForm(parent), FDef(def)
{
    FLoopbanen = CreateClientDataSet(S(cLoopbaanProvider), S("CDSLoopbanen"));
    FLoopbanen->SetIDField(S("DKB_ID"));
    if (FDef.AlleenLezen)
        FLoopbanen->SetReadOnly(true);
    FLoopbanen->AddCalcField(S("DKB_Leerkracht"), TFieldType::ftString, 80);
    for (const char* naam : {"Verified1", "Verified2"})
        FLoopbanen->AddCalcField(S(naam), TFieldType::ftString, 1);
    // CalcLoopbaan looks these fields up by the same literal names, so the spelling "VerfiedDoor2"
    // has to stay equal in both places.
    for (const char* naam : {"VerifiedDoor1", "VerfiedDoor2"})
        FLoopbanen->AddCalcField(S(naam), TFieldType::ftString, 30);
    FLoopbanen->AddCalcField(S("AGOmschrijving"), TFieldType::ftString, 70);
    FLoopbanen->OnCalcFields = [this](TDataSet& dataSet) { CalcLoopbaan(dataSet); };
    FLoopbanen->AfterOpen = [this](TDataSet& dataSet) {
        // Everything is hidden first, so a column is visible only when LoopbaanKolommen shows it.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        LoopbaanKolommen(dataSet);
        for (const char* datum : {"DKB_VAN", "DKB_TOT"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("DKB_SCORE"))->OnGetText = [](TField& field, QString& text, bool) {
            text = Dkoverificatieregels::Score(field.Value());
        };
        // The maximum is read from the same row as the points, so DKB_MAXLERAAR, like DKB_MAXJURY
        // below, must stay in the dataset even when its column is hidden.
        dataSet.FieldByName(S("DKB_PUNTLERAAR"))->OnGetText = [](TField& field, QString& text, bool) {
            text = Dkoverificatieregels::Punten(field.Value(), field.DataSet()->FieldByName(S("DKB_MAXLERAAR"))->Value());
        };
        dataSet.FieldByName(S("DKB_PUNTJURY"))->OnGetText = [](TField& field, QString& text, bool) {
            text = Dkoverificatieregels::Punten(field.Value(), field.DataSet()->FieldByName(S("DKB_MAXJURY"))->Value());
        };
        // BerekenKleuren walks through the rows and ends on the first one, so it has to come
        // before the Locate below, which would otherwise lose its position. The hook comes last
        // and finds the list coloured, filtered and positioned.
        BerekenKleuren();
        DomeinFilter();
        // On the group of the selection row.
        if (CDSSelectie->Active() && !CDSSelectie->IsEmpty())
            dataSet.Locate(S("AG_ID"), CDSSelectie->FieldByName(S("DKV_ADMGROEP_FK"))->Value());
        LoopbanenGewijzigd();
    };
    FLoopbanen->AfterClose = [this](TDataSet&) { LoopbanenGewijzigd(); };
    FDSLoopbanen = CreateDataSource(FLoopbanen);

    // Each click moves one step on and wraps round: 0, 1, 2 and back to 0.
    FAFilterYears = Basescreens::NewAction(this, Dkoverificatieregels::FilterNaam(FLoopbaanFilter), S("AFilterYears"),
                                           [this] { SetLoopbaanFilter((FLoopbaanFilter + 1) % 3); });
    auto* filterMenu = new QMenu(this);
    const char* const filters[] = {"&Huidig  schooljaar", "Huidig en &vorig jaar", "&Alle schooljaren"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = filterMenu->addAction(S(filters[i]));
        a->setObjectName(S("AFilter%1").arg(i));
        a->setCheckable(true);
        // A checkable action flips its own mark when clicked; FilterJaren then sets the marks of
        // the whole menu, so choosing the current filter again leaves it marked. It uses
        // setChecked, which does not emit triggered, so this does not loop.
        connect(a, &QAction::triggered, this, [this, i] { RunUserAction([this, i] { SetLoopbaanFilter(i); }); });
        FFilterActies << a;
    }

    FPLoopbanen = Named<QWidget>(S("PLoopbanen"), TSResultaat);
    auto* loopbaanLayout = new QVBoxLayout(FPLoopbanen);
    loopbaanLayout->setContentsMargins(0, 0, 0, 0);
    auto* kop = new QHBoxLayout;
    FCBShowVakken = Named<QCheckBox>(S("CBShowVakken"), FPLoopbanen);
    // Checked before the signal is connected: ToonVakken uses the grid, which is created only
    // further down.
    FCBShowVakken->setChecked(true);
    connect(FCBShowVakken, &QCheckBox::toggled, this, [this](bool) { RunUserAction([this] { ToonVakken(); }); });
    kop->addWidget(FCBShowVakken);
    auto* filterKnop = Basescreens::ActionButton(this, FAFilterYears, S("BFilterYears"));
    filterKnop->setMenu(filterMenu);
    filterKnop->setPopupMode(QToolButton::MenuButtonPopup);
    kop->addWidget(filterKnop);
    kop->addStretch(1);
    const auto domein = [&](const char* tekst, const char* naam) {
        auto* knop = Named<QToolButton>(S(naam), FPLoopbanen);
        knop->setText(S(tekst));
        knop->setCheckable(true);
        // Stays disabled until ZetDomeinen enables the domains found in the institution's flags.
        knop->setEnabled(false);
        connect(knop, &QToolButton::toggled, this, [this, knop](bool aan) {
            RunUserAction([this, knop, aan] {
                if (aan && FDef.EenDomein)
                    for (QToolButton* ander : {FSBMuziek, FSBWoord, FSBDans, FSBBeeldendeKunst})
                        if (ander && ander != knop && ander->isChecked()) {
                            // Without the blocker, releasing the other button would run this
                            // handler again and filter once more in between; now DomeinFilter runs
                            // once, with the final state of the buttons.
                            const QSignalBlocker blocker(ander);
                            ander->setChecked(false);
                        }
                DomeinFilter();
            });
        });
        kop->addWidget(knop);
        return knop;
    };
    FSBMuziek = domein("M", "SBMuziek");
    FSBWoord = domein("W", "SBWoord");
    FSBDans = domein("D", "SBDans");
    FSBBeeldendeKunst = domein("B", "SBBeeldendeKunst");
    loopbaanLayout->addLayout(kop);
    FGRLoopbanen = Basescreens::NewReadOnlyGrid(FPLoopbanen, "GRLoopbanen", FDSLoopbanen);
    FGRLoopbanen->SetOnGetRowColor([this](const TGridRow& row) {
        return LoopbaanKleur(row.Value(S("DKB_ID")).toInt());
    });
    loopbaanLayout->addWidget(FGRLoopbanen, 1);
    FPLoopbanen->setMinimumHeight(175);
    ResultaatLayout->addWidget(FPLoopbanen);
}

// Expects the selection to have its job already, as JobID is passed on here. Calling it again
// while the list is open does not reopen it.
void TDKOLoopbaanSelectieBaseForm::OpenLoopbanen()
{
    // An empty BeginJaar means no year range has been set yet, so the current filter is turned
    // into dates before the first opening.
    if (FLoopbanen->ParamByName(S("BeginJaar"))->IsNull())
        FilterJaren();
    FLoopbanen->ParamByName(S("JobID"))->SetValue(JobID());
    FLoopbanen->SetMasterdataSource(DSSelectie, S("SC_ID;J_ID"));
    if (FCBShowVakken->isChecked() && !FLoopbanen->Active())
        FLoopbanen->Open();
}

void TDKOLoopbaanSelectieBaseForm::CloseData()
{
    // The course list hangs on the selection as its master, so it closes before the base closes
    // its own data.
    FLoopbanen->Close();
    TDKOLeerlingSelectieBaseForm::CloseData();
}

void TDKOLoopbaanSelectieBaseForm::ZetDomeinen(int isFlags)
{
    const auto domeinen = Dkoselectieregels::Domeinen(isFlags);
    FSBMuziek->setEnabled(domeinen.Muziek);
    FSBWoord->setEnabled(domeinen.Woord);
    FSBDans->setEnabled(domeinen.Dans);
    FSBBeeldendeKunst->setEnabled(domeinen.Beeldend);
}

// --- the course list

void TDKOLoopbaanSelectieBaseForm::CalcLoopbaan(TDataSet& dataSet)
{
    dataSet.FieldByName(S("DKB_Leerkracht"))
        ->SetAsString((dataSet.FieldByName(S("PS_VOORNAAM"))->AsString() + QLatin1Char(' ')
                       + dataSet.FieldByName(S("PS_NAAM"))->AsString())
                          .left(80));
    const char* const door[] = {"VerifiedDoor1", "VerfiedDoor2"};
    for (int n = 1; n <= 2; ++n) {
        // A moment counts as signed when its date is filled. Without a date the row shows "-" and
        // no name, even if a user or stored name is present.
        const bool getekend = !dataSet.FieldByName(Veld("DKV_VERIFICATIEOP%1", n))->IsNull();
        dataSet.FieldByName(Veld("Verified%1", n))->SetAsString(getekend ? S("+") : S("-"));
        QString naam = dataSet.FieldByName(Veld("VERIFICATIEGEBRUIKER%1", n))->AsString();
        if (naam.isEmpty() && FDef.DoorAlsGeenGebruiker)
            naam = dataSet.FieldByName(Veld("DKV_VERIFICATIEDOOR%1", n))->AsString();
        dataSet.FieldByName(S(door[n - 1]))->SetAsString(getekend ? naam : QString());
    }
    // The group among the institution's groups of the selection (as the base names them).
    QString groep;
    // Only lines of the group in the current selection row get a description; lines of other
    // groups keep it empty.
    if (CDSSelectie->Active() && !CDSSelectie->IsEmpty()
        && CDSSelectie->FieldByName(S("DKV_ADMGROEP_FK"))->AsInteger() == dataSet.FieldByName(S("AG_ID"))->AsInteger())
        groep = CDSSelectie->FieldByName(S("AGOmschrijving"))->AsString();
    dataSet.FieldByName(S("AGOmschrijving"))->SetAsString(groep.left(70));
}

void TDKOLoopbaanSelectieBaseForm::SetLoopbaanFilter(int filter)
{
    // Also guards values read from the settings: 7 becomes 2 and -1 becomes 0.
    FLoopbaanFilter = qBound(0, filter, 2);
    FilterJaren();
}

void TDKOLoopbaanSelectieBaseForm::FilterJaren()
{
    const auto jaren = Dkoverificatieregels::FilterJaren(FLoopbaanFilter, Adminprefs::WerkDatum().date());
    const bool open = FLoopbanen->Active();
    // The parameters change while the list is closed, and it reopens only if it was open before.
    // LoopbanenGewijzigd then runs twice, once for the closing and once for the opening.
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

void TDKOLoopbaanSelectieBaseForm::ToonVakken()
{
    FGRLoopbanen->setVisible(FCBShowVakken->isChecked());
    // Without a job or an open selection there is nothing to fetch; the grid's visibility has been
    // set by then, and OpenLoopbanen reads the check box later.
    if (JobID() == -1 || !CDSSelectie->Active())
        return;
    if (FCBShowVakken->isChecked())
        FLoopbanen->Open();
    else
        FLoopbanen->Close();
}

void TDKOLoopbaanSelectieBaseForm::DomeinFilter()
{
    const QString domein = Dkoselectieregels::Domeinfilter(FSBMuziek->isChecked(), FSBWoord->isChecked(),
                                                           FSBDans->isChecked(), FSBBeeldendeKunst->isChecked());
    // Buttons pressed while the list is closed are not lost, because AfterOpen calls this again.
    if (!FLoopbanen->Active())
        return;
    FLoopbanen->MaybeApplyFilter(domein.isEmpty() ? QString() : S("(DOMEIN=%1)").arg(domein));
}

void TDKOLoopbaanSelectieBaseForm::BerekenKleuren()
{
    // Collects dates and ids in the same row order, as the colours come back by position:
    // kleuren.at(i) belongs to ids.at(i), so Jaarkleuren must return one entry per date.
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

QColor TDKOLoopbaanSelectieBaseForm::LoopbaanKleur(int dkbID) const
{
    // Only colour number 1 gives FKleur1. Any other number, and an id not in the table, gives
    // FKleur2.
    return Iscolor::ColorToQColor(FJaarkleur.value(dkbID, 2) == 1 ? FKleur1 : FKleur2);
}

void TDKOLoopbaanSelectieBaseForm::SetKleuren(TColor kleur1, TColor kleur2)
{
    FKleur1 = kleur1;
    FKleur2 = kleur2;
    // The row colours are looked up at painting, so a repaint is enough and the list need not
    // reopen.
    FGRLoopbanen->viewport()->update();
}

// --- settings

void TDKOLoopbaanSelectieBaseForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDKOLeerlingSelectieBaseForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S("VorigJaar"), FKleur1);
    ini.WriteInteger(section, S("HuidigJaar"), FKleur2);
    // Stores the panel's actual height, which comes back as its minimum height: a panel saved at
    // 240 is at least 240 high next time.
    ini.WriteInteger(section, S("Splitter"), FPLoopbanen->height());
    ini.WriteInteger(section, S("LoopbaanFilter"), FLoopbaanFilter);
    ini.WriteBool(section, S("ShowVakken"), FCBShowVakken->isChecked());
}

void TDKOLoopbaanSelectieBaseForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDKOLeerlingSelectieBaseForm::DoRestoreQumoFormSettings(ini, section);
    // Runs before the reads below, which look only in this section.
    MoveOldSettings(ini, S("Settings"), section,
                    {S("VorigJaar"), S("HuidigJaar"), S("Splitter"), S("LoopbaanFilter"), S("ShowVakken")});
    FKleur1 = ini.ReadInteger(section, S("VorigJaar"), Adminprefs::clWindow);
    FKleur2 = ini.ReadInteger(section, S("HuidigJaar"), 0x00FFFF);
    FPLoopbanen->setMinimumHeight(ini.ReadInteger(section, S("Splitter"), 175));
    // Sets the year parameters too, even with the list closed, so OpenLoopbanen finds BeginJaar
    // filled.
    SetLoopbaanFilter(ini.ReadInteger(section, S("LoopbaanFilter"), 1));
    // Without a stored value the box keeps its state. A real change emits toggled and so runs
    // ToonVakken, by now with the restored year range.
    FCBShowVakken->setChecked(ini.ReadBool(section, S("ShowVakken"), FCBShowVakken->isChecked()));
}
