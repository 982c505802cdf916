#include "Dlgircheck.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TMessagesForm::TMessagesForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(S("MessagesForm"));
    setWindowTitle(S("Opmerkingen"));
    FMemo = Named<QPlainTextEdit>(S("MMessages"), this);
    FMemo->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMemo);
    resize(600, 350);
}

void TMessagesForm::AddMessage(const QString& text)
{
    FMemo->appendPlainText(text);
}

void TMessagesForm::AddMessage(const QString& format, const QStringList& args)
{
    QString text = format;
    for (const QString& arg : args)
        text = text.arg(arg);
    AddMessage(text);
}

void TMessagesForm::Clear()
{
    FMemo->clear();
}

void TMessagesForm::SetMessages(const QString& text)
{
    FMemo->setPlainText(text);
}

void TMessagesForm::SetMessages(const QStringList& lines)
{
    SetMessages(lines.join(QLatin1Char('\n')));
}

QStringList TMessagesForm::Messages() const
{
    const QString text = FMemo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

TCopyCapaciteitenDialog::TCopyCapaciteitenDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Kopieren capaciteiten van schooljaar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Selecteer het schooljaar dat de capaciteiten die u wilt kopieren bevat"), this));
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), this);
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    FLESchooljaar->OnChange = [this] { UpdateOK(); };
    layout->addWidget(FLESchooljaar);
    FBOK = AddOkButton(S("&OK"), S("BOK"), [this] {
        if (GetSJ() > 0)
            accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    UpdateOK();
}

void TCopyCapaciteitenDialog::SetDataset(TDataSet* dataSet)
{
    FLESchooljaar->SetLookupDataSet(dataSet, S("SJ_ID"), S("SJ_OMSCHRIJVINGKORT"));
    if (dataSet && dataSet->Active() && dataSet->RecordCount() == 1) {
        dataSet->First();
        SetSJ(dataSet->FieldByName(S("SJ_ID"))->AsInteger());
    }
    UpdateOK();
}

int TCopyCapaciteitenDialog::GetSJ() const
{
    return int(FLESchooljaar->GetLookupID());
}

void TCopyCapaciteitenDialog::SetSJ(int sjID)
{
    FLESchooljaar->SetLookupID(sjID);
    UpdateOK();
}

void TCopyCapaciteitenDialog::UpdateOK()
{
    FBOK->setEnabled(GetSJ() > 0);
}
