#include "Dlgircapaciteit.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* Getal(QWidget* parent, const char* name, bool readOnly)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    edit->setReadOnly(readOnly);
    if (!readOnly)
        // Digits only; backspace, tab and enter keep their work.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), edit));
    return edit;
}

void TijdstipVerplicht(const QTimeEdit& tijd)
{
    if (tijd.time() == QTime(0, 0))
        Qumoutils::RaiseClientError(S("Er moet een tijdstip opgegeven worden"));
}

} // namespace

TVerhoogCapaciteitDialog::TVerhoogCapaciteitDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Verhoging capaciteit"));
    FLabel = Named<QLabel>(S("LCapaciteit"), S("Capaciteit voor "), this);
    FDatum = Named<QDateEdit>(S("DEDatum"), this);
    FDatum->setDisplayFormat(S("dd/MM/yyyy"));
    FDatum->setCalendarPopup(true);
    FTijd = Named<QTimeEdit>(S("TETijd"), this);
    FTijd->setDisplayFormat(S("HH:mm"));
    FOudTotaal = Getal(this, "EDOudTotaal", true);
    FOudIndicator = Getal(this, "EDOudIndicator", true);
    FOudNietInd = Getal(this, "EDOudNietIndicator", true);
    FNieuwTotaal = Getal(this, "EDNieuwTotaal", false);
    FNieuwIndicator = Getal(this, "EDNieuwIndicator", false);
    FNieuwNietInd = Getal(this, "EDNieuwNietIndicator", true);
    connect(FNieuwTotaal, &QLineEdit::textChanged, this, [this] { Herbereken(); });
    connect(FNieuwIndicator, &QLineEdit::textChanged, this, [this] { Herbereken(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLabel);
    auto* moment = new QHBoxLayout();
    moment->addWidget(new QLabel(S("Tijdstip van verandering"), this));
    moment->addWidget(FDatum);
    moment->addWidget(FTijd);
    layout->addLayout(moment);
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(S("Totaal"), this), 0, 1);
    grid->addWidget(new QLabel(S("# Ind LL"), this), 0, 2);
    grid->addWidget(new QLabel(S("# n ind LL"), this), 0, 3);
    grid->addWidget(new QLabel(S("Oude capaciteit"), this), 1, 0);
    grid->addWidget(FOudTotaal, 1, 1);
    grid->addWidget(FOudIndicator, 1, 2);
    grid->addWidget(FOudNietInd, 1, 3);
    grid->addWidget(new QLabel(S("Nieuwe capaciteit"), this), 2, 0);
    grid->addWidget(FNieuwTotaal, 2, 1);
    grid->addWidget(FNieuwIndicator, 2, 2);
    grid->addWidget(FNieuwNietInd, 2, 3);
    layout->addLayout(grid);
    AddOkButton(S("Wijzigen"), S("BWijzigen"), [this] { Wijzigen(); });
    AddCancelButton(S("Annuleren"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

void TVerhoogCapaciteitDialog::SetLabel(const QString& capaciteit)
{
    FLabel->setText(S("Capaciteit voor ") + capaciteit);
}

void TVerhoogCapaciteitDialog::SetDatum(const QDateTime& moment)
{
    FDatum->setDate(moment.date());
    FTijd->setTime(QTime(moment.time().hour(), moment.time().minute()));
}

void TVerhoogCapaciteitDialog::SetAantallen(int totaal, const QVariant& indicator)
{
    FOudTotaalWaarde = totaal;
    FOudIndicatorWaarde = indicator.isNull() ? 0 : indicator.toInt();
    FOudTotaal->setText(QString::number(totaal));
    const QString ind = indicator.isNull() ? QString() : QString::number(indicator.toInt());
    FOudIndicator->setText(ind);
    FOudNietInd->setText(indicator.isNull() ? QString() : QString::number(totaal - indicator.toInt()));
    FNieuwTotaal->setText(QString::number(totaal));
    FNieuwIndicator->setText(ind);
    Herbereken();
}

void TVerhoogCapaciteitDialog::Herbereken()
{
    if (FNieuwIndicator->text().isEmpty())
        FNieuwNietInd->clear();
    else
        FNieuwNietInd->setText(QString::number(FNieuwTotaal->text().toInt() - FNieuwIndicator->text().toInt()));
}

QDateTime TVerhoogCapaciteitDialog::GetDatum() const
{
    return QDateTime(FDatum->date(), FTijd->time());
}

int TVerhoogCapaciteitDialog::NieuwTotaal() const
{
    return FNieuwTotaal->text().toInt();
}

QVariant TVerhoogCapaciteitDialog::NieuwIndicator() const
{
    return FNieuwIndicator->text().isEmpty() ? QVariant() : QVariant(FNieuwIndicator->text().toInt());
}

void TVerhoogCapaciteitDialog::Wijzigen()
{
    if (NieuwTotaal() < FOudTotaalWaarde || FNieuwIndicator->text().toInt() < FOudIndicatorWaarde)
        Qumoutils::RaiseClientError(S("De nieuwe totalen moeten groter zijn dan de oude"));
    TijdstipVerplicht(*FTijd);
    accept();
}

TVolzetVerklaringDialog::TVolzetVerklaringDialog(TTypeVolzetVerklaring type, QWidget* parent) : TQumoDlg(parent)
{
    const bool verklaren = type == TTypeVolzetVerklaring::tvvVolzetVerklaring;
    setWindowTitle(verklaren ? S("Volzet verklaring") : S("Volzet verklaring opheffen"));
    FTitel = Named<QLabel>(
        S("LTitel"), verklaren ? S("Volzet verklaring voor") : S("Volzet verklaring opheffen voor"), this);
    FPad = Named<QLabel>(S("LPad"), this);
    FDatum = Named<QDateEdit>(S("DEDatum"), this);
    FDatum->setDisplayFormat(S("dd/MM/yyyy"));
    FDatum->setCalendarPopup(true);
    FTijd = Named<QTimeEdit>(S("TETijd"), this);
    FTijd->setDisplayFormat(S("HH:mm"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTitel);
    layout->addWidget(FPad);
    auto* moment = new QHBoxLayout();
    moment->addWidget(new QLabel(S("Tijdstip"), this));
    moment->addWidget(FDatum);
    moment->addWidget(FTijd);
    layout->addLayout(moment);
    AddOkButton(verklaren ? S("Volzet verklaren") : S("Volzet opheffen"), S("BOK"), [this] {
        TijdstipVerplicht(*FTijd);
        accept();
    });
    AddCancelButton(S("Annuleren"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

void TVolzetVerklaringDialog::SetPad(const QString& pad)
{
    FPad->setText(pad);
}

void TVolzetVerklaringDialog::SetTijdstip(const QDateTime& moment)
{
    FDatum->setDate(moment.date());
    FTijd->setTime(QTime(moment.time().hour(), moment.time().minute()));
}

QDateTime TVolzetVerklaringDialog::GetTijdstip() const
{
    return QDateTime(FDatum->date(), FTijd->time());
}

QString TVolzetVerklaringDialog::Titel() const
{
    return FTitel->text();
}
