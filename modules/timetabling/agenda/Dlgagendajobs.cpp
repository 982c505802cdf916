/*
 * Shows the settings of the scheduled agenda jobs and turns them into job data and back. Each
 * dialog hangs two handlers on the scheduled job form: OnGetExecuteConfig packs the controls into
 * a list of values and OnSetExecuteConfig fills the controls from such a list. The values are
 * known by their place, so the two handlers of a dialog have to change together, and lists stored
 * earlier keep the old places.
 */
#include "Dlgagendajobs.h"

#include "Modaleknoppen.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dmqumo.h"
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

// The action bits of job 486.
constexpr int cRechten = 1;
// The bits are added up into one number: granting rights and checking names together give 1 + 8 =
// 9.
constexpr int cActief = 2;
constexpr int cOverbodig = 4;
constexpr int cNamen = 8;

// Empty as long as there is no data module, so a dialog can be made without a connection.
QString HuidigeDatabank()
{
    return DMQumo() ? DMQumo()->DatabaseName() : QString();
}

} // namespace

// --- TAgendaSchedulerDialog

TAgendaSchedulerDialog::TAgendaSchedulerDialog(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    FLDatabank = Named<QLabel>(S("LDatabank"), HuidigeDatabank(), this);
    FSEAantal = Named<QSpinBox>(S("SEAantal"), this);
    // Page up and down step by 100.
    FSEAantal->setRange(MinimumRecords, 1000000);
    // A page step of a spin box is ten single steps, which makes this 10 the 100 named above.
    FSEAantal->setSingleStep(10);
    FSEAantal->setValue(MinimumRecords);

    auto* form = new QFormLayout();
    form->addRow(S("Databanknaam"), FLDatabank);
    form->addRow(S("Aantal records per run"), FSEAantal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    Modaleknoppen::AddOkAnnuleren(*this, layout);

    OnCanUseDefault = [](TQumoScheduledJobForm&) { return true; };
    // The database name goes first and the number of records second; the handler below reads them
    // back by those places.
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) {
        return CreateJobData({FLDatabank->text(), FSEAantal->value()});
    };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        const QVariantList values = data.toList();
        // A job without stored settings shows the current database and leaves the number of
        // records as it is.
        if (data.isNull() || values.isEmpty()) {
            FLDatabank->setText(HuidigeDatabank());
            return;
        }
        // The spin box keeps the value within its range: a list without a second value gives 0,
        // which becomes the minimum of 100.
        FSEAantal->setValue(values.value(1).toInt());
        FLDatabank->setText(values.value(0).toString());
    };
}

TAgendaSchedulerDialog::~TAgendaSchedulerDialog() = default;

TAgendaTriggersSchedulerDialog::TAgendaTriggersSchedulerDialog(QWidget* parent) : TAgendaSchedulerDialog(parent)
{
    SetCaption(S("Agenda trigger acties verwerken"));
}

TAgendaActionsSchedulerDialog::TAgendaActionsSchedulerDialog(QWidget* parent) : TAgendaSchedulerDialog(parent)
{
    SetCaption(S("Agenda Acties verwerken"));
}

// --- TAgendaNazichtJobDialog

TAgendaNazichtJobDialog::TAgendaNazichtJobDialog(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Agenda rechten instellen"));
    const auto box = [](QWidget* owner, const char* naam, const char* tekst) {
        auto* check = Named<QCheckBox>(S(naam), S(tekst), owner);
        return check;
    };
    auto* algemeen = new QGroupBox(S("Algemeen"), this);
    auto* algemeenLayout = new QVBoxLayout(algemeen);
    FCBNamen = box(algemeen, "CBNamen", "Agendanamen nakijken");
    algemeenLayout->addWidget(FCBNamen);

    auto* leerlingen = new QGroupBox(S("Agendarechten voor leerlingen"), this);
    auto* leerlingenLayout = new QVBoxLayout(leerlingen);
    FCBRechten = box(leerlingen, "CBRechten", "Benodigde rechten toekennen a.d.h. van lesverdeling");
    FCBOverbodig = box(leerlingen, "CBOverbodig", "Overbodige rechten verwijderen");
    FCBActief = box(leerlingen, "CBActief", "Actief - niet actief zetten a.d.h.v. systeemdatum");
    FCBVakantie = box(leerlingen, "CBVakantie", "Actief - niet actief ook uitvoeren tijdens vakantie ");
    FCBVakantieDatum = Named<QComboBox>(S("CBVakantieDatum"), leerlingen);
    // The places count, not the texts: 0 is sent as month 6 and 1 as month 9, in both handlers
    // below.
    FCBVakantieDatum->addItems({S("30/06"), S("01/09")});
    // No date is chosen beforehand; OK asks for one when the holiday box is ticked.
    FCBVakantieDatum->setCurrentIndex(-1);
    for (QWidget* widget : {static_cast<QWidget*>(FCBRechten), static_cast<QWidget*>(FCBOverbodig),
                            static_cast<QWidget*>(FCBActief), static_cast<QWidget*>(FCBVakantie)})
        leerlingenLayout->addWidget(widget);
    auto* vakantie = new QHBoxLayout();
    vakantie->addWidget(new QLabel(S("simuleren tijdens grote vakantie"), leerlingen));
    vakantie->addWidget(FCBVakantieDatum);
    leerlingenLayout->addLayout(vakantie);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(algemeen);
    layout->addWidget(leerlingen);
    // The OK button runs the dialog's own check instead of closing at once.
    Modaleknoppen::AddOkAnnuleren(*this, layout, [this] { OK(); });

    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) {
        const int acties = (FCBRechten->isChecked() ? cRechten : 0) | (FCBActief->isChecked() ? cActief : 0)
                           | (FCBOverbodig->isChecked() ? cOverbodig : 0) | (FCBNamen->isChecked() ? cNamen : 0);
        const int index = FCBVakantieDatum->currentIndex();
        // The month of the chosen date, or -1 without a choice.
        const int maand = index == 0 ? 6 : index == 1 ? 9 : -1;
        // The two -1 values stand where the agenda management screen sends an institution and a
        // user. The last value is 1 when the names are checked and 0 otherwise.
        return CreateJobData({acties, FCBVakantie->isChecked(), maand, -1, -1, FCBNamen->isChecked() ? 1 : 0});
    };
    // The type mask isn't read back, as it follows from the names bit. Without stored settings the
    // controls stay as they are.
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        const QVariantList values = data.toList();
        if (data.isNull() || values.isEmpty())
            return;
        const int acties = values.value(0).toInt();
        FCBRechten->setChecked((acties & cRechten) != 0);
        FCBActief->setChecked((acties & cActief) != 0);
        FCBOverbodig->setChecked((acties & cOverbodig) != 0);
        FCBNamen->setChecked((acties & cNamen) != 0);
        FCBVakantie->setChecked(values.value(1).toBool());
        switch (values.value(2).toInt()) {
        case 6:
            FCBVakantieDatum->setCurrentIndex(0);
            break;
        case 9:
            FCBVakantieDatum->setCurrentIndex(1);
            break;
        // Any other month, the stored -1 among them, clears the choice.
        default:
            FCBVakantieDatum->setCurrentIndex(-1);
            break;
        }
    };
}

TAgendaNazichtJobDialog::~TAgendaNazichtJobDialog() = default;

// The check comes before the modal result is set, so the message leaves the dialog open with its
// choices. Without it a job could go out with the holiday box on and month -1. A date without the
// box ticked is let through.
void TAgendaNazichtJobDialog::OK()
{
    if (FCBVakantie->isChecked() && FCBVakantieDatum->currentIndex() < 0)
        Qumoutils::RaiseClientError(S("Voor actief - niet actief tijdens vakantie is er een vakantiedatum nodig"));
    SetModalResult(mrOk);
}
