/*
 * Runs a modal dialog that takes a new code and description, and has the server copy the current
 * row of a list under them. KopieerDefinitie drives the sequence: it fills the dialog, shows it,
 * checks the code against the rows, runs the job and refreshes the list. The dialog itself checks
 * only text lengths, so the duplicate test comes after it has closed.
 */
#include "Frmpersoontestkopieer.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPersoonTestKopieerForm::TPersoonTestKopieerForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("PS Evaluatieformulieren Nieuwe evaluatie maken dmv bestaande fiche"));
    FCode = Named<QLineEdit>(QStringLiteral("ECode"), this);
    // The limit also holds for SetCode: QLineEdit cuts longer text to its maximum length.
    FCode->setMaxLength(MaxCode);
    FOmschrijving = Named<QLineEdit>(QStringLiteral("EOmschrijving"), this);
    FOmschrijving->setMaxLength(MaxOmschrijving);
    auto* fields = new QFormLayout();
    fields->addRow(QStringLiteral("&Code"), FCode);
    fields->addRow(QStringLiteral("&Omschrijving"), FOmschrijving);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TPersoonTestKopieerForm::~TPersoonTestKopieerForm() = default;

QString TPersoonTestKopieerForm::Code() const
{
    return FCode->text();
}

void TPersoonTestKopieerForm::SetCode(const QString& code)
{
    FCode->setText(code);
}

QString TPersoonTestKopieerForm::Omschrijving() const
{
    return FOmschrijving->text();
}

void TPersoonTestKopieerForm::SetOmschrijving(const QString& omschrijving)
{
    FOmschrijving->setText(omschrijving);
}

namespace Frmpersoontestkopieer {

bool KopieerDefinitie(TQumoForm& form, TQumoClientDataSet& definities, TPersoonTestKopieerForm& dialog)
{
    // Without a current row there is nothing to copy, so the dialog does not appear.
    if (!definities.Active() || definities.IsEmpty())
        return false;
    dialog.SetCode(definities.FieldByName(QStringLiteral("VD_CODE"))->AsString());
    dialog.SetOmschrijving(definities.FieldByName(QStringLiteral("VD_OMSCHRIJVING"))->AsString());
    if (dialog.ShowModal() != mrOk)
        return false;
    const QString code = dialog.Code();
    const QString omschrijving = dialog.Omschrijving();
    // The scan below moves the cursor, so the id is kept for the way back and for the job.
    const qint64 huidig = definities.FieldByName(QStringLiteral("VD_ID"))->AsLargeInt();
    // Exactly the same code: another case is another code.
    bool bestaat = false;
    definities.DisableControls();
    // The source row takes part in the scan, so pressing OK on the unchanged prefilled code is
    // refused as well.
    for (definities.First(); !definities.Eof() && !bestaat; definities.Next())
        bestaat = definities.FieldByName(QStringLiteral("VD_CODE"))->AsString() == code;
    definities.Locate(QStringLiteral("VD_ID"), QVariant(huidig));
    definities.EnableControls();
    if (bestaat) {
        Qumodlg::MessageDlg(QStringLiteral("Code '") + code + QStringLiteral("' bestaat reeds !!!"), mtWarning, {mbOK});
        return false;
    }
    form.ExecuteJob(JobCopierenPersoneeltest, -1, TQumoForm::CreateJobData({int(huidig), -1, code, omschrijving}));
    // The job makes the copy outside this dataset; the refresh fetches it, and Locate returns to
    // the source row, not to the copy.
    definities.Refresh();
    definities.Locate(QStringLiteral("VD_ID"), QVariant(huidig));
    return true;
}

} // namespace Frmpersoontestkopieer
