/*
 * Lets the user pick a sheet of a workbook, and builds the form that collects a file name, a date
 * and an update flag for an export. SelectWorkSheet stands on its own and opens the workbook just
 * to read its sheet names. The form writes no file itself: its caller runs Init, executes it and
 * reads the three values afterwards.
 */
#include "Dlgexportdata.h"

#include "files/Xlsx.h"
#include "rtl/Literal.h"
#include "widgets/Selectitemform.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Excelwerkblad {

QString SelectWorkSheet(QWidget* owner, const QString& fileName, const QString& proposed, bool alwaysAsk)
{
    const TXlsxWorkbook book(fileName);
    const QStringList sheets = book.SheetNames();
    // Stays -1 when no sheet has the proposed name; otherwise the first match ends the loop.
    int index = -1;
    for (int i = 0; i < sheets.size() && index < 0; ++i)
        if (sheets.at(i).compare(proposed, Qt::CaseInsensitive) == 0)
            index = i;
    if (index >= 0 && !alwaysAsk)
        return sheets.at(index);
    // The index goes in as the proposed choice and comes back as the user's choice.
    if (!Basegui::SelectItem(owner, S("Selecteer een werkblad"), S("Selecteer een werkblad"), sheets, index))
        return QString();
    // value() gives an empty string for an index outside the list, where at() requires a valid
    // one.
    return sheets.value(index);
}

} // namespace Excelwerkblad

TExportDialogForm::TExportDialogForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("ExportDialogForm"));
    setWindowTitle(S("Export data"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* bestand = new QHBoxLayout;
    FEExport = new QLineEdit(this);
    FEExport->setObjectName(S("FEExport"));
    bestand->addWidget(FEExport, 1);
    BBladeren = new QPushButton(S("..."), this);
    BBladeren->setObjectName(S("BBladeren"));
    bestand->addWidget(BBladeren);
    connect(BBladeren, &QPushButton::clicked, this, Guarded([this] {
        const QString name = Qumodlg::SaveFileName(S("Export data"), FEExport->text(), S("All files (*.*)|*.*"));
        // An empty result leaves the name already typed untouched.
        if (!name.isEmpty())
            FEExport->setText(name);
    }));
    form->addRow(S("&Filename"), bestand);
    DESince = new QDateEdit(this);
    DESince->setObjectName(S("DESince"));
    DESince->setDisplayFormat(S("dd/MM/yyyy"));
    DESince->setCalendarPopup(true);
    DESince->setDate(QDate::currentDate());
    form->addRow(S("&Since"), DESince);
    CBupdate = new QCheckBox(S("&Update"), this);
    CBupdate->setObjectName(S("CBupdate"));
    form->addRow(QString(), CBupdate);
    layout->addLayout(form);
    BOK = AddOkButton(S("&OK"), S("BOK"));
    BCancel = AddCancelButton(S("&Cancel"), S("BCancel"));
    layout->addWidget(ButtonRow());
}

TExportDialogForm::~TExportDialogForm() = default;

void TExportDialogForm::Init(bool alwaysUpdate)
{
    CBupdate->setChecked(alwaysUpdate);
    // Disabling the box stops the user only; SetUpdate can still change it.
    CBupdate->setEnabled(!alwaysUpdate);
}

QString TExportDialogForm::FileName() const
{
    // A name of nothing but spaces reads as empty, so callers can test isEmpty().
    return FEExport->text().trimmed();
}

void TExportDialogForm::SetFileName(const QString& name)
{
    FEExport->setText(name);
}

bool TExportDialogForm::Update() const
{
    return CBupdate->isChecked();
}

void TExportDialogForm::SetUpdate(bool update)
{
    CBupdate->setChecked(update);
}

QDate TExportDialogForm::Since() const
{
    return DESince->date();
}

void TExportDialogForm::SetSince(const QDate& date)
{
    DESince->setDate(date);
}
