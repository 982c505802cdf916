/*
 * Builds three dialogs that turn their controls into a list of values for a scheduled job and
 * back. The base connects the prepare, execute and clean steps to one Configuratie and passes
 * stored values to ToonConfiguratie. Position 0 of the list is the database name, so a dialog's
 * own values start at 1, and both methods of a dialog must keep the same order. Each constructor
 * creates its controls first and ends with Opbouw, which places them and connects the buttons.
 */
#include "Dlgo365schedule.h"

#include "O365powershellregels.h"
#include "O365utils.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// User 0 is the administrator in the tests below, so "no connection" and "not logged in" return -1
// and do not pass for that user.
int GebruikerID(const TQumoForm& form)
{
    const auto connection = form.FindConnection();
    return connection && connection->LoggedIn() ? connection->UserID() : -1;
}

} // namespace

// ---------------------------------------------------------------- TO365ScheduleDialogBase

TO365ScheduleDialogBase::TO365ScheduleDialogBase(QWidget* parent, int jobNumber) : TQumoScheduledJobForm(parent)
{
    SetJobNumber(jobNumber);
    SetGroup(S("Office365"));
    LDatabanknaam = new QLabel(this);
    LDatabanknaam->setObjectName(S("LDatabanknaam"));
    // One handler for the configuration of the three steps.
    const auto configuratie = [this](TQumoScheduledJobForm&) { return CreateJobData(Configuratie()); };
    OnGetPrepareConfig = configuratie;
    OnGetExecuteConfig = configuratie;
    OnGetCleanConfig = configuratie;
    // Null data leaves the screen with its defaults. Otherwise the label shows the stored database
    // name, while Configuratie takes the name from the connection again and does not read the
    // label.
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        if (data.isNull())
            return;
        const QVariantList values = data.toList();
        LDatabanknaam->setText(values.value(0).toString());
        ToonConfiguratie(values);
    };
}

// To be called once, at the end of a derived constructor: it installs the layout of the dialog,
// and a widget can have just one.
void TO365ScheduleDialogBase::Opbouw(QWidget* inhoud)
{
    LDatabanknaam->setText(O365utils::DatabaseName(*this));
    auto* databank = new QHBoxLayout();
    databank->addWidget(new QLabel(S("Databanknaam:"), this));
    databank->addWidget(LDatabanknaam, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inhoud);
    layout->addLayout(databank);
    layout->addStretch(1);
    // Fills BOK and BAnnuleren, so it has to come before the two connects that use them.
    Basescreens::AddOkAnnuleren(this, layout, BOK, BAnnuleren);
    // The check comes before the modal result: an error raised in ControleerOK skips
    // SetModalResult, and the dialog does not close with mrOk.
    connect(BOK, &QPushButton::clicked, this, Guarded([this] {
                ControleerOK();
                SetModalResult(mrOk);
            }));
    connect(BAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

// ---------------------------------------------------------------- 425

TOffice365ScheduleConfigDialog::TOffice365ScheduleConfigDialog(QWidget* parent)
    : TO365ScheduleDialogBase(parent, JobActiesVerwerken)
{
    SetCaption(S("Office365: Acties verwerken"));
    SetTabCaption(S("Office 365 acties verwerken"));
    auto* inhoud = new QWidget(this);
    PNThreads = new QWidget(inhoud);
    PNThreads->setObjectName(S("PNThreads"));
    CBThreads = new QCheckBox(S("Threads gebruiken"), PNThreads);
    CBThreads->setObjectName(S("CBThreads"));
    SEAantal = new QSpinBox(PNThreads);
    SEAantal->setObjectName(S("SEAantal"));
    // The spin box also limits stored values: setValue turns 0 into 1 and 25 into 10.
    SEAantal->setRange(1, 10);
    SEAantal->setValue(1);
    CBPrioriteit = new QComboBox(PNThreads);
    CBPrioriteit->setObjectName(S("CBPrioriteit"));
    CBPrioriteit->addItems(O365powershellregels::Prioriteiten());
    // Qt selects the first item when an empty combo box is filled; -1 undoes that, so "nothing
    // chosen" remains distinguishable.
    CBPrioriteit->setCurrentIndex(-1);
    auto* threads = new QFormLayout(PNThreads);
    threads->setContentsMargins(0, 0, 0, 0);
    threads->addRow(CBThreads);
    threads->addRow(S("Aantal"), SEAantal);
    threads->addRow(S("Prioriteit"), CBPrioriteit);
    // The thread options are the top administrator's.
    PNThreads->setVisible(GebruikerID(*this) == 0);

    CBLogniveau = new QComboBox(inhoud);
    CBLogniveau->setObjectName(S("CBLogniveau"));
    CBLogniveau->addItems(O365powershellregels::Logniveaus());
    CBLogniveau->setCurrentIndex(-1);
    auto* layout = new QFormLayout(inhoud);
    layout->addRow(PNThreads);
    layout->addRow(S("Logniveau schedulerlog"), CBLogniveau);
    Opbouw(inhoud);
}

// Gathers the screen into a TConfig425 and lets Config425Waarden put it in list order: name,
// threads, number, priority, log level. It also writes to the screen, because the priority may be
// adjusted on the way.
QVariantList TOffice365ScheduleConfigDialog::Configuratie()
{
    O365powershellregels::TConfig425 config;
    config.Databank = O365utils::DatabaseName(*this);
    config.Threads = CBThreads->isChecked();
    config.Aantal = SEAantal->value();
    config.Prioriteit = CBPrioriteit->currentIndex();
    config.Logniveau = CBLogniveau->currentIndex();
    const QVariantList values = O365powershellregels::Config425Waarden(config);
    // A ticked box without priority chooses Lowest on the screen too.
    CBPrioriteit->setCurrentIndex(values.at(3).toInt());
    return values;
}

void TOffice365ScheduleConfigDialog::ToonConfiguratie(const QVariantList& values)
{
    // Applies the stored values only if the list has exactly five. Any other length sets the log
    // level to normal and leaves the thread options as they are.
    if (values.size() == 5) {
        CBThreads->setChecked(values.at(1).toBool());
        SEAantal->setValue(values.at(2).toInt());
        CBPrioriteit->setCurrentIndex(values.at(3).toInt());
        CBLogniveau->setCurrentIndex(values.at(4).toInt());
    } else {
        CBLogniveau->setCurrentIndex(O365powershellregels::LogniveauNormaal);
    }
}

void TOffice365ScheduleConfigDialog::DoConnectionChanged()
{
    TO365ScheduleDialogBase::DoConnectionChanged();
    // The login can change after construction, so the visibility is decided again here. PNThreads
    // is null until the constructor has created it.
    if (PNThreads)
        PNThreads->setVisible(GebruikerID(*this) == 0);
}

void TOffice365ScheduleConfigDialog::ControleerOK()
{
    // Raising the error is what keeps OK from closing the dialog. A user id of -1, without a
    // login, is refused as well. The test looks at the chosen level, so a stored debug level also
    // stops another user who presses OK.
    if (CBLogniveau->currentIndex() == O365powershellregels::LogniveauDebug && GebruikerID(*this) != 0)
        Qumoutils::RaiseClientError(S("Logniveau debug kan enkel ingesteld worden door qumo beheerder"));
}

// ---------------------------------------------------------------- 428

TOffice365ScheduleSyncMembersDialog::TOffice365ScheduleSyncMembersDialog(QWidget* parent)
    : TO365ScheduleDialogBase(parent, JobSyncGroepsleden)
{
    SetCaption(S("Office365: Schedule synchronisatie groepsleden"));
    SetTabCaption(S("Synchroniseer groepsleden"));
    auto* inhoud = new QWidget(this);
    auto* groep = Named<QGroupBox>(S("GBOverslaan"), S("Volgende synchronisaties overslaan"), inhoud);
    auto* boxes = new QVBoxLayout(groep);
    // The two arrays run in parallel, and their order is also that of the stored values: box i is
    // value i + 1. Inserting a box in the middle would shift the meaning of stored configurations.
    const char* const namen[] = {"CBGroepsleden", "CBStudenten", "CBLeerkrachten",
                                 "CBTeamnamen",   "CBSchooljaren", "CBDisabled"};
    const char* const teksten[] = {"Leden van Office 365 groepen",
                                   "Studenten uit teams",
                                   "Leerkrachten uit teams",
                                   "Groepsnamen van teams en verwijderde teams",
                                   "Vergelijk alle schooljaren",
                                   "Disabled accounts uit Office synchroniseren met Qumo"};
    for (int i = 0; i < 6; ++i) {
        auto* box = Named<QCheckBox>(S(namen[i]), S(teksten[i]), groep);
        boxes->addWidget(box);
        Overslaan << box;
    }
    auto* layout = new QVBoxLayout(inhoud);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(S("Het synchroniseren van groepsleden kan je best 1 keer per nacht laten lopen."),
                                 inhoud));
    layout->addWidget(groep);
    Opbouw(inhoud);
}

QVariantList TOffice365ScheduleSyncMembersDialog::Configuratie()
{
    QVariantList values{O365utils::DatabaseName(*this)};
    for (QCheckBox* box : std::as_const(Overslaan))
        values << box->isChecked();
    return values;
}

// Accepts shorter lists. The boxes are read in three groups, each from a minimum length, and zet
// also checks that the value exists. With 4 values boxes 0 to 2 are set, with 5 also box 3, with 6
// also box 4, and from 7 on all six.
void TOffice365ScheduleSyncMembersDialog::ToonConfiguratie(const QVariantList& values)
{
    const int count = int(values.size());
    // Boxes without a stored value keep their state.
    const auto zet = [&](int box, bool when) {
        if (when && box + 1 < count)
            Overslaan.at(box)->setChecked(values.at(box + 1).toBool());
    };
    for (int i = 0; i < 3; ++i)
        zet(i, count > 1);
    for (int i = 3; i < 5; ++i)
        zet(i, count > 4);
    zet(5, count > 6);
}

// ---------------------------------------------------------------- 434

TOffice365ScheduleSyncPowerShellDialog::TOffice365ScheduleSyncPowerShellDialog(QWidget* parent)
    : TO365ScheduleDialogBase(parent, JobSyncPowershell)
{
    SetCaption(S("Office 365: powershell synchronisatie"));
    SetTabCaption(S("Powershell Synchronisatie"));
    // The text itself is the content widget, since this job has nothing to set.
    auto* inhoud = new QLabel(
        S("Het synchroniseren van Powershell groepen en groepsleden kan je best 1 keer per nacht laten lopen."), this);
    Opbouw(inhoud);
}

// The list holds the database name alone.
QVariantList TOffice365ScheduleSyncPowerShellDialog::Configuratie()
{
    return {O365utils::DatabaseName(*this)};
}

// Empty because the base has already put the one stored value in the label.
void TOffice365ScheduleSyncPowerShellDialog::ToonConfiguratie(const QVariantList&) {}
