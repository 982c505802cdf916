/*
 * Builds three settings dialogs for scheduled points-book jobs, each handing its job number,
 * controls and configuration callbacks to the scheduled-job base form. A configuration is a plain
 * list of values: the execute callback packs the controls into positions, and the set callback
 * reads the same positions back, so the two must change together. The callbacks capture the dialog
 * and look at the controls when called, not when they are set up.
 */
#include "entry/Dlgpuntenboekjobs.h"

#include "Schermdelen.h"
#include "Modaleknoppen.h"
#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int cJobSyncLeerlingen = 399;
constexpr int cJobPuntenVerzamelen = 437;
constexpr int cJobOpkuisen = 438;

// The label is added before the edit, so it stands above it. The edit is returned because the
// callbacks of the calling dialog read and fill it later.
QLineEdit* DatabankEdit(TQumoScheduledJobForm& dialog, QVBoxLayout* layout, const char* label)
{
    auto* edit = Named<QLineEdit>(S("EPuntenboek"), &dialog);
    auto* tekst = new QLabel(S(label), &dialog);
    tekst->setBuddy(edit);
    layout->addWidget(tekst);
    layout->addWidget(edit);
    return edit;
}

} // namespace

TSyncPuntenboekLeerlingenSettingsDialog::TSyncPuntenboekLeerlingenSettingsDialog(QWidget* parent)
    : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Synchronisatie van leerlingen met puntenboek databank"));
    SetJobNumber(cJobSyncLeerlingen);
    auto* layout = new QVBoxLayout(this);
    EPuntenboek = DatabankEdit(*this, layout, "Puntenboek databank");
    Modaleknoppen::AddOkAnnuleren(*this, layout);
    // Position 0 holds the database name and position 1 a constant 0. OnSetExecuteConfig below
    // takes the name from position 0.
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return CreateJobData({EPuntenboek->text(), 0}); };
    // Keeps the two-value shape of the execute configuration but without a name. It reads no
    // control, hence the missing capture.
    OnGetCleanConfig = [](TQumoScheduledJobForm&) { return CreateJobData({QString(), 0}); };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        QVariantList waarden = data.toList();
        // A job without stored settings gets the default list, so the edit is emptied instead of
        // keeping the name of a job shown earlier.
        if (data.isNull() || waarden.isEmpty())
            waarden = {QString(), 0};
        EPuntenboek->setText(waarden.value(0).toString());
    };
}

TSchedulePuntenVerzamelenDialog::TSchedulePuntenVerzamelenDialog(QWidget* parent)
    : TQumoScheduledJobForm(parent)
{
    // The dataset must exist before the lookup is built on it; it is opened as the last step, once
    // the controls stand.
    FInstellingen = CreateClientDataSet(S("DSPSelectIS"));
    SetCaption(S("Periodisch Rapportpunten verzamelen instellingen"));
    SetJobNumber(cJobPuntenVerzamelen);
    FInstellingen->SetReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    auto* uitleg = new QLabel(
        S("Standaard worden alleen punten verzameld voor klassen waarvoor daadwerkelijk punten gewijzigd zijn."), this);
    uitleg->setWordWrap(true);
    layout->addWidget(uitleg);
    LEinstelling = Schermdelen::Keuze(this, "LEinstelling", FInstellingen, "IS_ID", "IS_CODE");
    auto* label = new QLabel(S("Instelling"), this);
    label->setBuddy(LEinstelling->Editor());
    layout->addWidget(label);
    layout->addWidget(LEinstelling);
    CBForceerAlleKlassen = Named<QCheckBox>(S("CBForceerAlleKlassen"), S("Forceer alle klassen"), this);
    layout->addWidget(CBForceerAlleKlassen);
    Modaleknoppen::AddOkAnnuleren(*this, layout);
    // The institution ID goes first and the forced-classes flag second; the loader below relies on
    // that order.
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) {
        return CreateJobData({int(LEinstelling->GetLookupID()), CBForceerAlleKlassen->isChecked()});
    };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        const QVariantList waarden = data.toList();
        // Without stored settings the controls keep what they show, where the two database dialogs
        // empty their edit.
        if (data.isNull() || waarden.isEmpty())
            return;
        LEinstelling->SetLookupID(waarden.value(0).toInt());
        // QVariantList::value gives an invalid variant past the end, so a list that holds just the
        // institution leaves the box unchecked.
        CBForceerAlleKlassen->setChecked(waarden.value(1).toBool());
    };
    RunUserAction([this] { FInstellingen->Open(); });
}

TSchedulePuntenVerzamelenDialog::~TSchedulePuntenVerzamelenDialog() = default;

TOpkuisenPuntenboekdatabankDialog::TOpkuisenPuntenboekdatabankDialog(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Rapport opkuisen puntenboek"));
    SetJobNumber(cJobOpkuisen);
    auto* layout = new QVBoxLayout(this);
    EPuntenboek = DatabankEdit(*this, layout, "Puntenboek databank naam");
    auto* uitleg = new QLabel(S("Geef de puntenboek databank naam zoals deze is gedefinieerd op de server"), this);
    uitleg->setWordWrap(true);
    layout->addWidget(uitleg);
    Modaleknoppen::AddOkAnnuleren(*this, layout);
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return CreateJobData({EPuntenboek->text(), 0}); };
    OnGetCleanConfig = [](TQumoScheduledJobForm&) { return CreateJobData({QString(), 0}); };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        const QVariantList waarden = data.toList();
        // Null data and an empty list are treated alike: both empty the edit.
        if (data.isNull() || waarden.isEmpty()) {
            EPuntenboek->clear();
            return;
        }
        EPuntenboek->setText(waarden.value(0).toString());
    };
}
