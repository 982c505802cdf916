/*
 * Sets up the settings dialogs of two scheduled jobs. The first only adjusts the inherited
 * dialog's caption and drop-down columns; the second builds its own controls and exchanges its one
 * setting with the scheduler through the two config callbacks.
 */
#include "Dlgvwovolgjobs.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int cMaxDagen = 60;
constexpr int cStandaardDagen = 30;

} // namespace

TSyncCursistenMijnGroepenForm::TSyncCursistenMijnGroepenForm(QWidget* parent) : TSyncMijnLijstForm(parent)
{
    SetCaption(S("Mijn Cursisten opvullen uit mijn groepen"));
    // The drop-down shows the code, the institution number and the name.
    if (CDSInstellingen->Active())
        for (int i = 0; i < CDSInstellingen->FieldCount(); ++i) {
            TField* field = CDSInstellingen->Fields(i);
            const QString naam = field->FieldName();
            // Sets the visibility of every field, so a column that is not named here is hidden
            // whatever its earlier setting was.
            field->SetVisible(naam == S("IS_CODE") || naam == S("SC_INSTELLINGSNUMMER") || naam == S("IS_NAAMGEBRUIKER"));
        }
}

TVWOMijnUnreadCursistConfigDialog::TVWOMijnUnreadCursistConfigDialog(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Instellingen job ongelezen vwointerventies"));
    SEDagen = new QSpinBox(this);
    SEDagen->setObjectName(S("SEDagen"));
    SEDagen->setRange(0, cMaxDagen);
    SEDagen->setValue(cStandaardDagen);
    auto* ok = Named<QPushButton>(S("BOK"), S("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* rij = new QHBoxLayout();
    rij->addWidget(new QLabel(S("Ongelezen record indicaties verwijderen na"), this));
    rij->addWidget(SEDagen);
    rij->addWidget(new QLabel(S("dagen"), this));
    rij->addStretch(1);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rij);
    layout->addLayout(knoppen);
    // The job data is a list with the number of days as its only element; the callback below reads
    // it back from position 0, so the two must change together.
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return CreateJobData({SEDagen->value()}); };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        // Without stored data the box keeps its initial 30 days. An empty list yields 0, and the
        // spin box pulls a number outside its range to the nearest limit: 90 becomes 60.
        if (!data.isNull())
            SEDagen->setValue(data.toList().value(0).toInt());
    };
}
