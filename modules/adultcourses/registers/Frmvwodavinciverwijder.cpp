/*
 * Holds smaller screens around the Davinci synchronisation: the institution browser, the form for
 * cancellations, the dialog that schedules a resend of failed participations, and the Dimona
 * screen for student placements. The browser is the default master of the cancellation and Dimona
 * forms, which refer to it by class name. The dialog stores its two choices as job data and reads
 * them back when a schedule is opened again.
 */
#include "Frmvwodavinciverwijder.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cInstellingenDavinci = "TBrowseVWOInstellingenDavinciForm";
constexpr int cMaxDagen = 3650;

} // namespace

TBrowseVWOInstellingenDavinciForm::TBrowseVWOInstellingenDavinciForm(QWidget* parent)
    : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("VWO Davinci: Overzicht instellingen"));
}

TVWODavinciSyncVerwijderForm::TVWODavinciSyncVerwijderForm(QWidget* parent)
    : TVWODavinciSyncVerwijderBaseForm(parent)
{
    SetCaption(S("VWO Davinci: Synchronisatie annulaties"));
    SetDefaultBrowserForm(S(cInstellingenDavinci));
    // The second argument is a code of its own, not the step number in the title: "Stap 3" carries
    // 7 and "Stap 4" carries 2. Participations come before the placements and registrations, the
    // reverse of the order in which the synchronisation screen lists them.
    AddKeuzeControle(S("Stap 1: Participaties"), 0);
    AddKeuzeControle(S("Stap 2: Studiebewijzen"), 1);
    AddKeuzeControle(S("Stap 3: Vrijstellingen"), 7);
    AddKeuzeControle(S("Stap 4: Plaatsingen"), 2);
    AddKeuzeControle(S("Stap 5: Aanmeldingen"), 3);
    UpdateActions();
}

TScheduleZendMislukteParticipatiesDialog::TScheduleZendMislukteParticipatiesDialog(QWidget* parent)
    : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Mislukte participaties opnieuw versturen"));
    // The form takes over ownership through the unique_ptr; FCDSInstellingen is only a pointer for
    // use here.
    FCDSInstellingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S("DSPSelectIS")));
    FCDSInstellingen->SetReadOnly(true);
    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    SEDagen = new QSpinBox(this);
    SEDagen->setObjectName(S("SEDagen"));
    // The spin box also limits values set from code, so a stored 5000 would come back as 3650.
    SEDagen->setRange(0, cMaxDagen);
    // The date is fixed when the dialog is built and only explains the number; the job data holds
    // the number of days, not a date.
    LBDagen = new QLabel(S("Aantal dagen terug vanaf ") + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
                         this);
    LBDagen->setObjectName(S("LBDagen"));
    BOK = new QPushButton(S("&OK"), this);
    BOK->setObjectName(S("BOK"));
    BOK->setDefault(true);
    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    auto* instelling = new QHBoxLayout();
    instelling->addWidget(new QLabel(S("Instelling"), this));
    instelling->addWidget(LEInstelling, 1);
    auto* dagen = new QHBoxLayout();
    dagen->addWidget(LBDagen);
    dagen->addWidget(SEDagen);
    dagen->addStretch(1);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(BOK);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(instelling);
    layout->addLayout(dagen);
    layout->addLayout(knoppen);

    RunUserAction([this] { FCDSInstellingen->Open(); });
    // The order is institution, then days, and the handler below reads it back by position. No
    // institution and 7 days give -1 and 7.
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) {
        const qint64 is = LEInstelling->GetLookupID();
        return CreateJobData({is > 0 ? int(is) : -1, SEDagen->value()});
    };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        // A schedule without stored data leaves both controls at their initial values.
        if (data.isNull() || !data.isValid() || data.toList().isEmpty())
            return;
        const QVariantList waarden = data.toList();
        LEInstelling->SetLookupID(waarden.value(0).toInt());
        SEDagen->setValue(waarden.value(1).toInt());
    };
}

TVWODimonaCursistStagesForm::TVWODimonaCursistStagesForm(QWidget* parent) : TDimonaStagesForm(parent)
{
    SetCaption(S("VWO Stages: Dimona"));
    SetTabCaption(S("Dimona cursist stages"));
    SetDefaultBrowserForm(S(cInstellingenDavinci));
}

TVWODimonaCursistStagesForm::~TVWODimonaCursistStagesForm() = default;
