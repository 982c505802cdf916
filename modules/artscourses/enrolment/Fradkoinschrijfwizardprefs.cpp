/*
 * Shows and edits settings that live in the open wizard screen, looked up again through the form
 * at each use. Load copies the wizard's values into the controls, Modified compares the two, and
 * Save copies the controls back, so an edit has no effect on the wizard before Save. The reload
 * button is the exception and acts at once. Without a wizard screen all of these do nothing, and
 * Modified answers false.
 */
#include "Fradkoinschrijfwizardprefs.h"

#include "Fradkoinschrijfwizardbase.h"
#include "Frmdkoinschrijfwizardbase.h"
#include "Newparts.h"
#include "rtl/Literal.h"
#include "widgets/Qumoform.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDKOInschrijfwizardPrefsFrame::TDKOInschrijfwizardPrefsFrame(QWidget* parent)
    : TDKOInschrijfwizardPrefsFrame(false, parent)
{
}

// Both public constructors end here; the flag decides only whether the box for the extra subjects
// is made.
TDKOInschrijfwizardPrefsFrame::TDKOInschrijfwizardPrefsFrame(bool nieuwDecreet, QWidget* parent)
    : TFormSettingsFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    CBControleRijksregisternr =
        Named<QCheckBox>(S("CBControleRijksregisternr"), S("&Controle op rijksregisternummer"), this);
    layout->addWidget(CBControleRijksregisternr);
    CBGebdatGeslachtUitRR =
        new QCheckBox(S("&Automatisch invullen van geboortedatum en geslacht a.h.v. rijksregisternummer"), this);
    CBGebdatGeslachtUitRR->setObjectName(S("CBGebdatGeslachtUitRR"));
    layout->addWidget(CBGebdatGeslachtUitRR);
    // In the old decree the pointer stays null, and Load, Modified and Save test it before they
    // touch the class page's role.
    if (nieuwDecreet) {
        cbHideKeuzevakken =
            Named<QCheckBox>(S("cbHideKeuzevakken"), S("Mogelijkheid tot extra keuzevakken verbergen"), this);
        layout->addWidget(cbHideKeuzevakken);
    }
    auto* label = new QLabel(S("Mails met inschrijvingen standaard in map:"), this);
    layout->addWidget(label);
    auto* map = new QHBoxLayout;
    DEMailDir = Named<QLineEdit>(S("DEMailDir"), this);
    label->setBuddy(DEMailDir);
    BMailDir = Named<QPushButton>(S("BMailDir"), S("..."), this);
    map->addWidget(DEMailDir, 1);
    map->addWidget(BMailDir);
    layout->addLayout(map);
    QObject::connect(BMailDir, &QPushButton::clicked, this, TQumoForm::Guarded([this] {
                         // The dialog starts in the folder now in the edit box, which may be a
                         // typed one that is not saved yet. Cancelling returns an empty string,
                         // and the test below then keeps the old text.
                         const QString folder = QFileDialog::getExistingDirectory(this, QString(), DEMailDir->text());
                         if (!folder.isEmpty())
                             DEMailDir->setText(folder);
                     }));
    BHerladen = Named<QPushButton>(S("BHerladen"), S("Herladen gegevens van server"), this);
    layout->addWidget(BHerladen, 0, Qt::AlignLeft);
    QObject::connect(BHerladen, &QPushButton::clicked, this, TQumoForm::Guarded([this] {
                         // The form is looked up at the click and not when the button is made, so
                         // no pointer to a wizard is held between clicks.
                         if (TDKOInschrijfWizardBaseForm* wizard = Wizard())
                             wizard->Wizard()->ReloadFromServer();
                     }));
    layout->addStretch(1);
}

TDKOInschrijfwizardNDPrefsFrame::TDKOInschrijfwizardNDPrefsFrame(QWidget* parent)
    : TDKOInschrijfwizardPrefsFrame(true, parent)
{
}

QString TDKOInschrijfwizardPrefsFrame::GetTabCaption()
{
    return S("DKO Inschrijvingswizard");
}

TDKOInschrijfWizardBaseForm* TDKOInschrijfwizardPrefsFrame::Wizard() const
{
    return FormAs<TDKOInschrijfWizardBaseForm>();
}

// Without a wizard the controls keep what they showed before.
void TDKOInschrijfwizardPrefsFrame::Load()
{
    TDKOInschrijfWizardBaseForm* wizard = Wizard();
    if (!wizard)
        return;
    TDKOIWLeerlingRol& leerling = wizard->Wizard()->LeerlingRol();
    CBControleRijksregisternr->setChecked(leerling.FDoeControleRR);
    CBGebdatGeslachtUitRR->setChecked(leerling.FGetGebDatGeslachtUitRR);
    if (cbHideKeuzevakken)
        cbHideKeuzevakken->setChecked(wizard->Wizard()->KlasRol().FHideKeuzevakken);
    DEMailDir->setText(wizard->GetMailDir());
}

// Compares with the wizard's present values, not with those seen at Load, so changing a box and
// changing it back counts as unmodified. The folder is compared as plain text: a difference in
// case or a trailing slash is a change.
bool TDKOInschrijfwizardPrefsFrame::Modified()
{
    TDKOInschrijfWizardBaseForm* wizard = Wizard();
    if (!wizard)
        return false;
    TDKOIWLeerlingRol& leerling = wizard->Wizard()->LeerlingRol();
    return CBControleRijksregisternr->isChecked() != leerling.FDoeControleRR
           || CBGebdatGeslachtUitRR->isChecked() != leerling.FGetGebDatGeslachtUitRR
           || (cbHideKeuzevakken && cbHideKeuzevakken->isChecked() != wizard->Wizard()->KlasRol().FHideKeuzevakken)
           || DEMailDir->text() != wizard->GetMailDir();
}

void TDKOInschrijfwizardPrefsFrame::Save()
{
    TDKOInschrijfWizardBaseForm* wizard = Wizard();
    if (!wizard)
        return;
    // This must stay a reference, because the assignments below have to reach the role the wizard
    // uses; a copy would lose them.
    TDKOIWLeerlingRol& leerling = wizard->Wizard()->LeerlingRol();
    leerling.FDoeControleRR = CBControleRijksregisternr->isChecked();
    leerling.FGetGebDatGeslachtUitRR = CBGebdatGeslachtUitRR->isChecked();
    if (cbHideKeuzevakken)
        wizard->Wizard()->KlasRol().FHideKeuzevakken = cbHideKeuzevakken->isChecked();
    wizard->SetMailDir(DEMailDir->text());
}
