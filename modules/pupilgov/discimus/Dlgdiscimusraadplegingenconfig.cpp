/*
 * Edits the configuration of a scheduled job as a pair of institution id and frequency index. The
 * same getter and setter serve the prepare, execute and clean steps, so all three share one
 * configuration. Each change of the look-up, the check box or the frequency runs UpdateOK, which
 * allows OK only when both an institution and a frequency are chosen. The check box is not stored
 * itself: it follows from the frequency, where -1 means unchecked.
 */
#include "discimus/Dlgdiscimusraadplegingenconfig.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPSelectInstellingSchool";
// The scheduler's options of the run.
constexpr int cOpties = 12;

} // namespace

TDiscimusRaadplegingenConfigDialog::TDiscimusRaadplegingenConfigDialog(QWidget* parent)
    : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Discimus raadplegingen aanmaken"));
    SetTabCaption(S("Discimus raadplegingen"));
    SetJobNumber(JobRaadplegingenAanmaken);
    SetOptions(cOpties);
    FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider));
    FCDSInstellingen->SetReadOnly(true);

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] {
        ToonInstelling();
        UpdateOK();
    };
    FLInstelling = Named<QLabel>(S("LInstelling"), this);
    FCBDubbel = Named<QCheckBox>(S("CBDubbeleInschrijvingen"), S("Dubbele inschrijvingen"), this);
    FCBFrequentie = Named<QComboBox>(S("CBFrequentie"), this);
    FCBFrequentie->addItems({S("dagelijks"), S("wekelijks")});
    FCBFrequentie->setCurrentIndex(-1);
    // Matches the check box, which starts unchecked; its toggled handler enables the frequency
    // later.
    FCBFrequentie->setEnabled(false);

    auto* form = new QFormLayout();
    form->addRow(S("Instelling"), FLEInstelling);
    form->addRow(QString(), FLInstelling);
    form->addRow(FCBDubbel, FCBFrequentie);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    QPushButton* annuleren = nullptr;
    Basescreens::AddOkAnnuleren(this, layout, FBOK, annuleren);

    connect(FCBDubbel, &QCheckBox::toggled, this, Guarded([this] {
                // Unchecking drops the frequency, so ConfigData then returns -1 for it and OK is
                // disabled.
                if (!FCBDubbel->isChecked())
                    FCBFrequentie->setCurrentIndex(-1);
                FCBFrequentie->setEnabled(FCBDubbel->isChecked());
                UpdateOK();
            }));
    connect(FCBFrequentie, &QComboBox::currentIndexChanged, this, Guarded([this] { UpdateOK(); }));

    // One pair for the three steps.
    const auto get = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    const auto set = [this](TQumoScheduledJobForm&, const QVariant& data) { SetConfigData(data); };
    OnGetPrepareConfig = get;
    OnGetExecuteConfig = get;
    OnGetCleanConfig = get;
    OnSetPrepareConfig = set;
    OnSetExecuteConfig = set;
    OnSetCleanConfig = set;
    RunUserAction([this] {
        FCDSInstellingen->Open();
        // The list shows the code, the institution number and the name.
        const QStringList kolommen{S("IS_CODE"), S("SC_INSTELLINGSNUMMER"), S("IS_NAAMGEBRUIKER")};
        // The other fields are only hidden: IS_ID stays in the dataset, as the look-up and
        // ToonInstelling use it as the key.
        for (int i = 0; i < FCDSInstellingen->FieldCount(); ++i)
            FCDSInstellingen->Fields(i)->SetVisible(kolommen.contains(FCDSInstellingen->Fields(i)->FieldName()));
    });
    UpdateOK();
}

int TDiscimusRaadplegingenConfigDialog::GetOptions() const
{
    return cOpties;
}

QVariant TDiscimusRaadplegingenConfigDialog::ConfigData() const
{
    return CreateJobData({int(FLEInstelling->GetLookupID()), FCBFrequentie->currentIndex()});
}

void TDiscimusRaadplegingenConfigDialog::SetConfigData(const QVariant& data)
{
    const QVariantList values = data.toList();
    if (data.isNull() || values.isEmpty()) {
        FLEInstelling->SetLookupID(-1);
        FCBDubbel->setChecked(false);
        FCBFrequentie->setCurrentIndex(-1);
    } else {
        // A configuration with only an institution gives -1, which leaves the check box unchecked.
        const int frequentie = values.value(1, -1).toInt();
        FLEInstelling->SetLookupID(values.value(0).toLongLong());
        FCBDubbel->setChecked(frequentie > -1);
        // The toggled signal fires only on a change, so the enabled state is set here as well. The
        // index comes last, because unchecking resets it. A stored pair of 12 and 1 selects
        // institution 12 and "wekelijks"; a frequency of 5 checks the box but selects nothing, so
        // OK waits for a choice.
        FCBFrequentie->setEnabled(FCBDubbel->isChecked());
        FCBFrequentie->setCurrentIndex(frequentie >= 0 && frequentie < FCBFrequentie->count() ? frequentie : -1);
    }
    UpdateOK();
}

void TDiscimusRaadplegingenConfigDialog::ToonInstelling()
{
    const qint64 id = FLEInstelling->GetLookupID();
    // The look-up can report a change before the dataset is open; the label then stays empty, as
    // it does for an id that is not in the list.
    if (id > 0 && FCDSInstellingen->Active() && FCDSInstellingen->LocateID(id, S("IS_ID")))
        FLInstelling->setText(FCDSInstellingen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() + S(" ") +
                              FCDSInstellingen->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString());
    else
        FLInstelling->clear();
}

void TDiscimusRaadplegingenConfigDialog::UpdateOK()
{
    // FBOK is null until the constructor has added the buttons, and a change can arrive before
    // that.
    if (FBOK)
        FBOK->setEnabled(FLEInstelling->GetLookupID() > 0 && FCBFrequentie->currentIndex() >= 0);
}
