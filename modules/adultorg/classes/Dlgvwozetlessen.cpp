/*
 * Collects a set of changes for many lessons in one dialog and then applies them to a lesson
 * dataset. The caller first hands over variants, data sources and period. While the dialog is
 * open, PasAan keeps the boxes and editors consistent with each other, and Herbereken derives the
 * lesson periods from the times. BOKClick validates and closes but changes no lesson. The caller
 * then calls SetLessen, which reads the controls again, so the dialog object must still exist at
 * that point. SetLessen picks lessons through ModuleFilter and Geselecteerd, and afterwards
 * deletes or edits them one by one.
 */
#include "Dlgvwozetlessen.h"

#include "Schermdelen.h"
#include "Lesmomenteditor.h"
#include "Vwochecks.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Bits of VWL_FLAGS.
constexpr int cBuitenschools = 1;
constexpr int cVervalt = 2;
constexpr int cGeenStandaardLes = 4;
constexpr int cAfstand = 8;

const char* const cDagNamen[] = {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag", "Zondag"};

bool TijdVan(const QLineEdit* edit, TDateTime& value)
{
    return TCustomLesMomentDialoog::ParseTime(edit->text(), value);
}

// Folds zero and negative ids into -1, so that callers can test for "nothing chosen" with either <
// 0 or > 0.
int IDVan(const TQumoCustomLookupEdit* lookup)
{
    const qint64 id = lookup->GetLookupID();
    return id > 0 ? int(id) : -1;
}

TDataSet* DataSetVan(TDataSource* source)
{
    return source ? source->DataSet() : nullptr;
}

} // namespace

TVWOZetLessenForm::TVWOZetLessenForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOZetLessenForm"));
    setWindowTitle(S("Lessen Wijzigen"));
    auto* layout = new QVBoxLayout(this);

    auto* periode = Named<QGroupBox>(S("GBPeriode"), S("Periode lessen"), this);
    auto* pgrid = new QGridLayout(periode);
    const auto datum = [periode](const char* name) {
        auto* edit = Named<TQumoDBDateEdit>(S(name), periode);
        return edit;
    };
    DEVan = datum("DEVan");
    DETot = datum("DETot");
    auto* lvan = new QLabel(S("&Van datum"), periode);
    lvan->setBuddy(DEVan);
    auto* ltot = new QLabel(S("&T.e.m. datum"), periode);
    ltot->setBuddy(DETot);
    pgrid->addWidget(lvan, 0, 0);
    pgrid->addWidget(DEVan, 0, 1);
    pgrid->addWidget(ltot, 0, 2);
    pgrid->addWidget(DETot, 0, 3);
    CBEnkelOp = Named<QCheckBox>(S("CBEnkelOp"), S("Enkel de lessen op:"), periode);
    pgrid->addWidget(CBEnkelOp, 1, 0, 1, 4);
    auto* dagen = new QHBoxLayout;
    // The index runs from Monday = 0 to Sunday = 6. Geselecteerd relies on this order when it
    // turns a date's weekday into an index, so the names and the boxes must not be reordered.
    for (int i = 0; i < 7; ++i) {
        CBDagen[i] = Named<QCheckBox>(S("CB") + S(cDagNamen[i]), S(cDagNamen[i]), periode);
        dagen->addWidget(CBDagen[i]);
    }
    pgrid->addLayout(dagen, 2, 0, 1, 4);
    CBTweewekelijks =
        Named<QCheckBox>(S("CBTweewekelijks"),
                         S("Tweewekelijks (startweek = week van de startdatum hierboven gekozen)"), periode);
    pgrid->addWidget(CBTweewekelijks, 3, 0, 1, 4);
    layout->addWidget(periode);

    LModules = new QLabel(S("   Gelieve de modules te selecteren waarvan de lesmomenten dienen te worden gewijzigd"), this);
    LModules->setObjectName(S("LModules"));
    LBModules = new QListWidget(this);
    LBModules->setObjectName(S("LBModules"));
    layout->addWidget(LModules);
    layout->addWidget(LBModules);
    // Hidden until VulModules finds more than one variant to choose from.
    LModules->setVisible(false);
    LBModules->setVisible(false);

    auto* wijzigen = Named<QGroupBox>(S("GBTeWijzigen"), S("Te wijzigen"), this);
    auto* grid = new QGridLayout(wijzigen);
    int rij = 0;
    const auto box = [wijzigen](const char* name, const QString& caption) {
        auto* check = Named<QCheckBox>(S(name), caption, wijzigen);
        return check;
    };
    // Lays out one row and moves the shared row counter on. The label follows its "Wijzigen?" box
    // here through a direct connection, whereas the editor itself is enabled in PasAan, because it
    // can depend on more than that one box.
    const auto regel = [&](QCheckBox* wijzig, const QString& caption, QWidget* editor) {
        grid->addWidget(wijzig, rij, 0);
        auto* label = new QLabel(caption, wijzigen);
        label->setBuddy(editor);
        grid->addWidget(label, rij, 1);
        grid->addWidget(editor, rij, 2, 1, 3);
        connect(wijzig, &QCheckBox::toggled, label, &QWidget::setEnabled);
        label->setEnabled(false);
        ++rij;
    };
    const auto lookup = [wijzigen](const char* name) {
        auto* lu = Named<TQumoCustomLookupEdit>(S(name), wijzigen);
        return lu;
    };
    CBWLesgever = box("CBWLesgever", S("Wijzigen?"));
    LULesgever = lookup("LULesgever");
    LULesgever->SetSearchTitle(S("Selecteer personeelslid"));
    regel(CBWLesgever, S("Les&gever"), LULesgever);
    CBWLokaal = box("CBWLokaal", S("Wijzigen?"));
    LULokaal = lookup("LULokaal");
    regel(CBWLokaal, S("Lo&kaal"), LULokaal);
    CBWLesplaats = box("CBWLesplaats", S("Wijzigen?"));
    LULesplaats = lookup("LULesplaats");
    regel(CBWLesplaats, S("Les&plaats"), LULesplaats);

    CBWUren = box("CBWUren", S("Wijzigen?"));
    auto* uren = new QWidget(wijzigen);
    auto* urenLayout = new QHBoxLayout(uren);
    urenLayout->setContentsMargins(0, 0, 0, 0);
    const auto edit = [uren](const char* name) {
        auto* ed = Named<QLineEdit>(S(name), uren);
        return ed;
    };
    EVanuur = edit("EVanuur");
    ETotuur = edit("ETotuur");
    EPauze = edit("EPauze");
    ELestijden = edit("ELestijden");
    EVanuur->setText(S("18:00"));
    ETotuur->setText(S("20:00"));
    EPauze->setText(S("0"));
    const auto urenLabel = [uren, urenLayout](const QString& caption, QWidget* editor) {
        auto* label = new QLabel(caption, uren);
        label->setBuddy(editor);
        urenLayout->addWidget(label);
        urenLayout->addWidget(editor);
    };
    urenLabel(S("&Van uur"), EVanuur);
    urenLabel(S("&Tot uur"), ETotuur);
    urenLabel(S("&Pauze"), EPauze);
    urenLabel(S("L&estijden"), ELestijden);
    grid->addWidget(CBWUren, rij, 0);
    grid->addWidget(uren, rij, 1, 1, 4);
    ++rij;

    // The two boxes come in as references to pointers, so the call itself fills the member fields.
    // PasAan and SetLessen can use those fields only after these calls have run.
    const auto vlag = [&](QCheckBox*& wijzig, const char* wnaam, QCheckBox*& waarde, const char* naam,
                          const char* caption) {
        wijzig = box(wnaam, S("Wijzigen?"));
        waarde = box(naam, S(caption));
        grid->addWidget(wijzig, rij, 0);
        grid->addWidget(waarde, rij, 1, 1, 4);
        ++rij;
    };
    vlag(CBWAfstand, "CBWAfstand", CBAfstand, "CBAfstand", "Afstands-lesmoment");
    vlag(CBWGeenStandaard, "CBWGeenStandaard", CBGeenStandaard, "CBGeenStandaard", "Geen standaardles");
    vlag(CBWVervalt, "CBWVervalt", CBVervalt, "CBVervalt", "Vervalt");
    vlag(CBWBuitenschools, "CBWBuitenschools", CBBuitenschools, "CBBuitenschools", "Buitenschoolse activiteit");
    CBWEnkelLestijden = box("CBWEnkelLestijden", S("Wijzigen?"));
    EEnkelLestijden = new QLineEdit(wijzigen);
    EEnkelLestijden->setObjectName(S("EEnkelLestijden"));
    regel(CBWEnkelLestijden, S("Enkel lestijden"), EEnkelLestijden);
    CBVerwijderen = box("CBVerwijderen", S("Lessen verwijderen?"));
    grid->addWidget(CBVerwijderen, rij, 0, 1, 5);
    layout->addWidget(wijzigen);

    // CBBuitenschools is the one value box in this list, because its state also decides whether
    // room and lesson place may be edited. The other value boxes influence no other control.
    for (QCheckBox* check : {CBEnkelOp, CBTweewekelijks, CBWLesgever, CBWLokaal, CBWLesplaats, CBWUren, CBWAfstand,
                             CBWGeenStandaard, CBWVervalt, CBWBuitenschools, CBBuitenschools, CBWEnkelLestijden})
        connect(check, &QCheckBox::toggled, this, [this] { PasAan(); });
    for (QCheckBox* check : CBDagen)
        connect(check, &QCheckBox::toggled, this, [this] { PasAan(); });
    // textEdited fires for typing only, not for setText. Code that fills these fields itself must
    // therefore call Herbereken, as VanuurGewijzigd and SetUur do.
    connect(EVanuur, &QLineEdit::textEdited, this, [this] { VanuurGewijzigd(); });
    connect(ETotuur, &QLineEdit::textEdited, this, [this] { Herbereken(); });
    connect(EPauze, &QLineEdit::textEdited, this, [this] { Herbereken(); });

    AddOkButton(S("&OK"), S("BOK"), [this] { BOKClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    // Brings the dialog into a consistent first state: the default times give 120 / 50 = 2.4
    // lesson periods, and editors whose box is not ticked start disabled.
    Herbereken();
    PasAan();
}

TVWOZetLessenForm::~TVWOZetLessenForm() = default;

// --- what the caller hands over

void TVWOZetLessenForm::SetIMVIDS(const QStringList& lines)
{
    // The module list needs both these lines and the lesson source. VulModules runs after either
    // one arrives, so the caller may set them in any order.
    FIMVIDS = lines;
    VulModules();
}

// The source pointer is kept for GetDS, but the lookups receive the dataset the source has at this
// moment. A dataset attached to the source later reaches the lookup only through another call.
// Unknown kinds are ignored.
void TVWOZetLessenForm::SetDS(int kind, TDataSource* source)
{
    switch (kind) {
    case 0:
        FLesgevers = source;
        LULesgever->SetLookupDataSet(DataSetVan(source), S("PS_ID"), S("PS_CODE"));
        break;
    case 1:
        FLokalen = source;
        LULokaal->SetLookupDataSet(DataSetVan(source), S("LK_ID"), S("LK_CODE"));
        break;
    case 2:
        FLessen = source;
        VulModules();
        break;
    case 3:
        FLesplaatsen = source;
        LULesplaats->SetLookupDataSet(DataSetVan(source), S("VLP_ID"), S("VLP_OMSCHRIJVING"));
        break;
    default:
        break;
    }
}

TDataSource* TVWOZetLessenForm::GetDS(int kind) const
{
    switch (kind) {
    case 0:
        return FLesgevers;
    case 1:
        return FLokalen;
    case 2:
        return FLessen;
    case 3:
        return FLesplaatsen;
    default:
        return nullptr;
    }
}

void TVWOZetLessenForm::SetID(int kind, int id)
{
    // The numbering differs from SetDS: lesson place is 2 here and 3 there, since the lesson data
    // has no lookup. Any other kind is ignored.
    TQumoCustomLookupEdit* lookup = kind == 0 ? LULesgever : kind == 1 ? LULokaal : kind == 2 ? LULesplaats : nullptr;
    if (lookup)
        lookup->SetLookupID(id);
}

int TVWOZetLessenForm::GetID(int kind) const
{
    const TQumoCustomLookupEdit* lookup = kind == 0 ? LULesgever : kind == 1 ? LULokaal : kind == 2 ? LULesplaats : nullptr;
    return lookup ? IDVan(lookup) : -1;
}

void TVWOZetLessenForm::SetUur(int kind, double time)
{
    // Setting the start this way leaves the end time alone, unlike typing it, which moves the end
    // along.
    const QString tekst = Sysutils::FormatDateTime(S("hh:nn"), time);
    if (kind == 0)
        EVanuur->setText(tekst);
    else if (kind == 1)
        ETotuur->setText(tekst);
    Herbereken();
}

void TVWOZetLessenForm::SetPeriode(const QDate& van, const QDate& tot)
{
    DEVan->SetDate(van);
    DETot->SetDate(tot);
}

QDate TVWOZetLessenForm::Van() const
{
    return DEVan->Date();
}

QDate TVWOZetLessenForm::Tot() const
{
    return DETot->Date();
}

// Rebuilds the list from scratch, so ticks the user removed are lost when it runs again.
// ModuleFilter uses the visibility flag set here to decide whether the ticks count at all.
void TVWOZetLessenForm::VulModules()
{
    // The list shows only when there is a choice to make.
    FModulesZichtbaar = FLessen && FIMVIDS.size() > 1;
    LModules->setVisible(FModulesZichtbaar);
    LBModules->setVisible(FModulesZichtbaar);
    LBModules->clear();
    if (!FModulesZichtbaar)
        return;
    for (const QString& line : std::as_const(FIMVIDS)) {
        // Splits at the first '=' only, so a description may contain one itself: "12=Module A"
        // gives id 12 and the text "Module A". A line without '=' is shown whole and gets id -1.
        const qsizetype is = line.indexOf(u'=');
        auto* item = new QListWidgetItem(is < 0 ? line : line.mid(is + 1), LBModules);
        item->setData(Qt::UserRole, is < 0 ? -1 : line.left(is).trimmed().toInt());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

// --- the editors

void TVWOZetLessenForm::PasAan()
{
    // The setChecked calls below emit toggled and would enter this method again halfway through.
    // The flag stops that, and the scope guard resets it even when an exception leaves the method.
    if (FBezig)
        return;
    FBezig = true;
    const auto klaar = qScopeGuard([this] { FBezig = false; });
    // 5. Weekdays only while "Enkel de lessen op:", every other week only
    // while a weekday is ticked.
    bool dag = false;
    // The weekdays are unticked before they are read, so switching off "Enkel de lessen op:" also
    // makes dag false and thereby clears the two-weekly box below.
    for (QCheckBox* check : CBDagen) {
        if (!CBEnkelOp->isChecked())
            check->setChecked(false);
        check->setEnabled(CBEnkelOp->isChecked());
        dag = dag || check->isChecked();
    }
    if (!dag)
        CBTweewekelijks->setChecked(false);
    CBTweewekelijks->setEnabled(dag);

    // 2. Extra-mural activity takes room and lesson place away.
    const bool buitenschools = CBWBuitenschools->isChecked() && CBBuitenschools->isChecked();
    // Ticking both boxes with empty lookups shows the user that room and place will be emptied.
    // SetLessen does the emptying itself, based on the extra-mural boxes. When the activity is
    // switched off again the two boxes stay ticked and the old choices do not come back.
    if (buitenschools) {
        CBWLokaal->setChecked(true);
        CBWLesplaats->setChecked(true);
        LULokaal->SetLookupID(-1);
        LULesplaats->SetLookupID(-1);
    }
    CBWLokaal->setEnabled(!buitenschools);
    CBWLesplaats->setEnabled(!buitenschools);
    // 3. Times and lesson periods alone exclude each other.
    CBWEnkelLestijden->setEnabled(!CBWUren->isChecked());
    // Whichever of the two is ticked first disables the other, which becomes available again only
    // after the first is unticked.
    CBWUren->setEnabled(!CBWEnkelLestijden->isChecked());
    // 1. Each editor while its box is ticked.
    LULesgever->setEnabled(CBWLesgever->isChecked());
    LULokaal->setEnabled(CBWLokaal->isChecked() && !buitenschools);
    LULesplaats->setEnabled(CBWLesplaats->isChecked() && !buitenschools);
    for (QLineEdit* ed : {EVanuur, ETotuur, EPauze, ELestijden})
        ed->setEnabled(CBWUren->isChecked());
    CBAfstand->setEnabled(CBWAfstand->isChecked());
    CBGeenStandaard->setEnabled(CBWGeenStandaard->isChecked());
    CBVervalt->setEnabled(CBWVervalt->isChecked());
    CBBuitenschools->setEnabled(CBWBuitenschools->isChecked());
    EEnkelLestijden->setEnabled(CBWEnkelLestijden->isChecked());
}

// Typing a start time moves the end to two hours later, as times are fractions of a day: 18:30
// gives 20:30. Only the clock time is kept, so 23:00 gives 01:00, which BOKClick refuses because
// the end then lies before the start.
void TVWOZetLessenForm::VanuurGewijzigd()
{
    TDateTime van = 0;
    if (TijdVan(EVanuur, van))
        ETotuur->setText(Sysutils::FormatDateTime(S("hh:nn"), van + 2.0 / 24.0));
    Herbereken();
}

// Computes the lesson periods of 50 minutes from the times less the pause. For 18:00 to 20:00 with
// a pause of 20 this is (120 - 20) / 50 = 2. While either time cannot be read the previous result
// stays, and an unreadable pause counts as 0. The result overwrites whatever was typed in
// ELestijden.
void TVWOZetLessenForm::Herbereken()
{
    TDateTime van = 0;
    TDateTime tot = 0;
    if (!TijdVan(EVanuur, van) || !TijdVan(ETotuur, tot))
        return;
    const double pauze = Sysutils::StrToFloatDef(EPauze->text().trimmed(), 0);
    // Rounding to whole minutes removes the small error that comes from holding times as fractions
    // of a day.
    const double minuten = std::round((tot - van) * 24 * 60);
    ELestijden->setText(Sysutils::FormatFloat(S("0.##"), (minuten - pauze) / 50.0));
}

// --- OK

void TVWOZetLessenForm::BOKClick()
{
    // 1. Deleting changes nothing else.
    if (CBVerwijderen->isChecked()) {
        // Any ticked "Wijzigen?" box blocks deletion, whatever its editor holds. No check here
        // returns after reporting an error, so they all depend on RaiseClientError leaving the
        // method by an exception.
        for (QCheckBox* check : {CBWLesgever, CBWLokaal, CBWLesplaats, CBWUren, CBWAfstand, CBWGeenStandaard, CBWVervalt,
                                 CBWBuitenschools, CBWEnkelLestijden})
            if (check->isChecked())
                Qumoutils::RaiseClientError(S("Verwijderen én wijzigen kan niet."));
    }
    // 2. The times.
    if (CBWUren->isChecked()) {
        double lestijden = 0;
        if (!Sysutils::TryStrToFloat(ELestijden->text().trimmed(), lestijden) || lestijden < 0) {
            ELestijden->setFocus();
            Qumoutils::RaiseClientError(S("Lesuren bevat geen geldig aantal."));
        }
        TDateTime van = 0;
        TDateTime tot = 0;
        TijdVan(EVanuur, van);
        TijdVan(ETotuur, tot);
        if (tot < van) {
            ETotuur->setFocus();
            Qumoutils::RaiseClientError(S("De starttijd moet voor de eindtijd liggen."));
        }
        // The small addition keeps exactly 50 minutes from being floored to 49 by a rounding error
        // in the day fractions. From 18:00, an end of 18:50 passes and 18:49 does not. The pause
        // plays no part in this minimum.
        if (std::floor((tot - van) * 24 * 60 + 1e-6) < 50) {
            ETotuur->setFocus();
            Qumoutils::RaiseClientError(S("De geplande les (start- en eindtijd) moet minstens één lestijd bevatten."));
        }
        if (Sysutils::StrToFloatDef(EPauze->text().trimmed(), 0) < 0) {
            EPauze->setFocus();
            Qumoutils::RaiseClientError(S("Pauze bevat geen geldig aantal."));
        }
        Vwochecks::CheckDuurtijdLes(lestijden, Sysutils::DateTimeToQDateTime(van), Sysutils::DateTimeToQDateTime(tot));
    }
    // 3. Lessons that stop being extra-mural need a lesson place and a room.
    if (CBWBuitenschools->isChecked() && !CBBuitenschools->isChecked()) {
        // Ticking the box runs PasAan, which enables the lookup. That has to happen before
        // setFocus, because a disabled widget cannot take the focus. The same order is used for
        // the room below.
        if (!CBWLesplaats->isChecked() || IDVan(LULesplaats) < 0) {
            CBWLesplaats->setChecked(true);
            LULesplaats->setFocus();
            Qumoutils::RaiseClientError(
                S("Lesplaats (en lokaal) dienen ingevuld te worden indien het geen buitenschoolse activiteit is."));
        }
        if (!CBWLokaal->isChecked() || IDVan(LULokaal) < 0) {
            CBWLokaal->setChecked(true);
            LULokaal->setFocus();
            Qumoutils::RaiseClientError(
                S("Lokaal (en lesplaats) dienen ingevuld te worden indien het geen buitenschoolse activiteit is."));
        }
    }
    // 4. The lesson periods alone.
    if (CBWEnkelLestijden->isChecked()) {
        double lestijden = 0;
        if (!Sysutils::TryStrToFloat(EEnkelLestijden->text().trimmed(), lestijden) || lestijden < 0) {
            EEnkelLestijden->setFocus();
            Qumoutils::RaiseClientError(S("'Enkel lestijden' bevat geen geldig aantal."));
        }
    }
    const QDate van = Van();
    const QDate tot = Tot();
    // Without two valid dates, or when the start is not before the end, the dialog simply stays
    // open.
    if (van.isValid() && tot.isValid() && van < tot)
        accept();
}

// --- applying

int TVWOZetLessenForm::AantalBlokken(const QDate& van, const QDate& tot)
{
    // This counts weeks, for example 31 days / 7 = 4.43, so 4, while each step in Geselecteerd
    // covers two weeks. The loop there can therefore run past the end date, which does no harm
    // because later dates have already been refused.
    const double weken = double(van.daysTo(tot)) / 7.0;
    return int(std::nearbyint(weken)); // the default rounding: halves to even
}

bool TVWOZetLessenForm::Geselecteerd(const QDate& datum, const QDate& van, const QDate& tot) const
{
    if (!datum.isValid() || datum < van || datum > tot)
        return false;
    // QDate numbers the weekdays from Monday = 1 to Sunday = 7, so Wednesday is 3 and uses box 2.
    // If "Enkel de lessen op:" is ticked without any weekday, no lesson qualifies.
    if (CBEnkelOp->isChecked() && !CBDagen[datum.dayOfWeek() - 1]->isChecked())
        return false;
    if (!CBTweewekelijks->isChecked())
        return true;
    // The Sunday of the start week; a start on a Sunday is its own week end. Starting on Wednesday
    // the 4th gives Sunday the 8th: the 4th to the 8th are selected, the 9th to the 15th skipped,
    // the 16th to the 22nd selected, and so on.
    const QDate einde = van.addDays(7 - van.dayOfWeek());
    if (datum <= einde)
        return true;
    const int n = AantalBlokken(van, tot);
    for (int k = 0; k < n; ++k) {
        const QDate vanaf = einde.addDays(14 * k + 7);
        const QDate tem = einde.addDays(14 * k + 14);
        if (vanaf < datum && datum <= tem)
            return true;
    }
    return false;
}

// An empty result means no restriction by variant, which is the case while the list is hidden.
// Ticked variants 12 and 9 give "VWL_INGMODULEVARIANT_FK=12 OR VWL_INGMODULEVARIANT_FK=9".
QString TVWOZetLessenForm::ModuleFilter() const
{
    if (!FModulesZichtbaar)
        return {};
    QStringList delen;
    for (int i = 0; i < LBModules->count(); ++i) {
        const QListWidgetItem* item = LBModules->item(i);
        if (item->checkState() == Qt::Checked)
            delen << S("VWL_INGMODULEVARIANT_FK=%1").arg(item->data(Qt::UserRole).toInt());
    }
    // No variant ticked: no lesson qualifies.
    return delen.isEmpty() ? S("VWL_INGMODULEVARIANT_FK=-1") : delen.join(S(" OR "));
}

void TVWOZetLessenForm::SetLessen(TDataSet& lessen, const QDate& van, const QDate& tot)
{
    lessen.DisableControls();
    const QString filter = ModuleFilter();
    // Runs on every way out, including the early return after deleting and any exception, so the
    // controls never stay disabled. Filtering is switched off only if it was switched on here.
    const auto terug = qScopeGuard([&lessen, filter] {
        if (!filter.isEmpty())
            lessen.SetFiltered(false);
        lessen.EnableControls();
    });
    if (!filter.isEmpty()) {
        lessen.SetFilter(filter);
        lessen.SetFiltered(true);
    }
    // The ids are gathered before anything changes, because deleting a row moves the cursor and
    // would make a running loop skip lessons. Each lesson is looked up again by its id afterwards.
    TIDList ids;
    for (lessen.First(); !lessen.Eof(); lessen.Next())
        if (Geselecteerd(lessen.FieldByName(S("VWL_DATUM"))->AsDate(), van, tot))
            ids.Add(lessen.FieldByName(S("VWL_ID"))->AsInteger());

    if (CBVerwijderen->isChecked()) {
        // The question is asked once for the whole selection, and only when ConfirmDeletion is on.
        // Any answer but yes leaves all lessons as they are.
        if (Qumoclientdataset::ConfirmDeletion()
            && Qumodlg::MessageDlg(S("Wilt u de geselecteerde lessen verwijderen ?"), mtConfirmation, mbYesNo, 0)
                   != mrYes)
            return;
        auto* client = dynamic_cast<TQumoClientDataSet*>(&lessen);
        // The dataset's own confirmation setting is turned off during the loop and put back by the
        // guard, even when a Delete throws. The cast gives null for another kind of dataset, in
        // which case there is no setting to change.
        const bool bevestigen = client && client->ConfirmDelete();
        const auto herstel = qScopeGuard([client, bevestigen] {
            if (client)
                client->SetConfirmDelete(bevestigen);
        });
        if (client)
            client->SetConfirmDelete(false);
        for (int i = 0; i < ids.Count(); ++i)
            if (lessen.Locate(S("VWL_ID"), ids.GetID(i)))
                lessen.Delete();
        return;
    }

    // An id of -1 means nothing was chosen. A ticked "Wijzigen?" box with an empty lookup then
    // leaves that field unchanged, unless extra-mural activity is being set.
    const int lesgever = IDVan(LULesgever);
    const int lokaal = IDVan(LULokaal);
    const int lesplaats = IDVan(LULesplaats);
    const bool buitenschoolsZetten = CBWBuitenschools->isChecked() && CBBuitenschools->isChecked();
    TDateTime vanuur = 0;
    TDateTime totuur = 0;
    TijdVan(EVanuur, vanuur);
    TijdVan(ETotuur, totuur);
    for (int i = 0; i < ids.Count(); ++i) {
        if (!lessen.Locate(S("VWL_ID"), ids.GetID(i)))
            continue;
        lessen.Edit();
        TField* flags = lessen.FieldByName(S("VWL_FLAGS"));
        // Reads the current value each time, so successive calls for one lesson add up and the
        // other bits survive: clearing 1 in 5 leaves 4, and setting 2 in 5 gives 7.
        const auto zetBit = [flags](int bit, bool aan) {
            const int waarde = flags->AsInteger();
            flags->SetAsInteger(aan ? (waarde | bit) : (waarde & ~bit));
        };
        // 1. The teacher.
        TField* lesgeverVeld = lessen.FieldByName(S("VWL_LESGEVER_FK"));
        if (CBWLesgever->isChecked() && lesgever > 0 && lesgeverVeld->AsInteger() != lesgever)
            lesgeverVeld->SetAsInteger(lesgever);
        // 2. The room, only beside a lesson place.
        TField* lokaalVeld = lessen.FieldByName(S("VWL_LOKAAL_FK"));
        TField* lesplaatsVeld = lessen.FieldByName(S("VWL_LESPLAATS_FK"));
        if (CBWLokaal->isChecked() && lokaal > 0) {
            // A lesson with neither room nor place can receive both in one go: the room is allowed
            // because a place is about to follow, and the place step below then finds the room
            // filled. With only the room ticked, such a lesson stays unchanged.
            if (!lesplaatsVeld->IsNull() || (CBWLesplaats->isChecked() && lesplaats > 0)) {
                lokaalVeld->SetAsInteger(lokaal);
                zetBit(cBuitenschools, false);
            }
        } else if (buitenschoolsZetten) {
            lokaalVeld->Clear();
        }
        // 3. The lesson place, only beside a room.
        if (CBWLesplaats->isChecked() && lesplaats > 0) {
            // Tests the room as the previous step left it, so this step must stay after the room
            // step.
            if (!lokaalVeld->IsNull()) {
                lesplaatsVeld->SetAsInteger(lesplaats);
                zetBit(cBuitenschools, false);
            }
        } else if (buitenschoolsZetten) {
            lesplaatsVeld->Clear();
        }
        // 4. The times.
        if (CBWUren->isChecked()) {
            // Start and end are stored as the lesson's own day plus the time of day. A lesson
            // without a valid date gets the bare time.
            const QDate dag = lessen.FieldByName(S("VWL_DATUM"))->AsDate();
            const TDateTime basis = dag.isValid() ? Sysutils::QDateToDateTime(dag) : 0;
            lessen.FieldByName(S("VWL_VANUUR"))->SetAsDateTime(basis + vanuur);
            lessen.FieldByName(S("VWL_TOTUUR"))->SetAsDateTime(basis + totuur);
            const QString tekst = ELestijden->text().trimmed();
            double lestijden = 0;
            TField* uren = lessen.FieldByName(S("VWL_LESUREN"));
            // An empty text or "0" keeps the lesson's present number of periods. The comparison is
            // made in Currency, the type in which the value is stored, so an equal amount is not
            // written again.
            if (!tekst.isEmpty() && tekst != S("0") && Sysutils::TryStrToFloat(tekst, lestijden)
                && Currency::FromDouble(lestijden) != uren->AsCurrency())
                uren->SetAsCurrency(Currency::FromDouble(lestijden));
        }
        // Set inside the loop, so it becomes true only when at least one lesson was found while
        // the times were to change. The deletion path does not touch it.
        FBerekenLesDagen = CBWUren->isChecked();
        // 5. The flags.
        if (CBWBuitenschools->isChecked())
            zetBit(cBuitenschools, CBBuitenschools->isChecked());
        if (CBWVervalt->isChecked())
            zetBit(cVervalt, CBVervalt->isChecked());
        if (CBWGeenStandaard->isChecked())
            zetBit(cGeenStandaardLes, CBGeenStandaard->isChecked());
        if (CBWAfstand->isChecked())
            zetBit(cAfstand, CBAfstand->isChecked());
        // 6. The lesson periods alone.
        if (CBWEnkelLestijden->isChecked()) {
            // Unlike the times step above, a 0 entered here is written to the lesson. Text that is
            // not a number leaves the field alone.
            double lestijden = 0;
            if (Sysutils::TryStrToFloat(EEnkelLestijden->text().trimmed(), lestijden))
                lessen.FieldByName(S("VWL_LESUREN"))->SetAsCurrency(Currency::FromDouble(lestijden));
        }
        // 7.
        lessen.Post();
    }
}
