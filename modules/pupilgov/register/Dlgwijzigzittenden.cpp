#include "Dlgwijzigzittenden.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

TWijzigZittendenDialog::TWijzigZittendenDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Wijziginging van het aantal zittende leerlingen"));
    FTitel = Named<QLabel>(S("LTitel"), S("Wijzig voor volgende capaciteiten:"), this);
    FLijst = Named<QLabel>(S("LLijst"), this);
    FLijst->setTextFormat(Qt::PlainText);

    FGegevens = Named<QWidget>(S("PGegevens"), this);
    auto* gegevens = new QVBoxLayout(FGegevens);
    gegevens->setContentsMargins(0, 0, 0, 0);
    FDatum = Named<QDateEdit>(S("DEDatum"), FGegevens);
    FDatum->setDisplayFormat(S("dd/MM/yyyy"));
    FDatum->setCalendarPopup(true);
    FTijd = Named<QTimeEdit>(S("TETijd"), FGegevens);
    FTijd->setDisplayFormat(S("HH:mm"));
    auto* moment = new QHBoxLayout();
    moment->addWidget(new QLabel(S("Tijdstip van verandering"), FGegevens));
    moment->addWidget(FDatum);
    moment->addWidget(FTijd);
    moment->addStretch(1);
    gegevens->addLayout(moment);

    auto* indicator =
        Named<QGroupBox>(S("RGIndicator"), S("Is/zijn het indicator leerling(en) ? "), FGegevens);
    FIndicatorJa = Named<QRadioButton>(S("RBIndicatorJa"), S("Ja, indicator leerling"), indicator);
    FIndicatorNee = Named<QRadioButton>(S("RBIndicatorNee"), S("Nee, niet indicator leerling"), indicator);
    FIndicatorNee->setChecked(true);
    auto* il = new QVBoxLayout(indicator);
    il->addWidget(FIndicatorJa);
    il->addWidget(FIndicatorNee);
    gegevens->addWidget(indicator);

    auto* richting =
        Named<QGroupBox>(S("RGRichting"), S("Is het een verhoging (+) of een verlaging (-) ?"), FGegevens);
    FVerhoging = Named<QRadioButton>(S("RBVerhoging"), S("Verhoging (+)"), richting);
    FVerhoging->setChecked(true);
    FVerlaging = Named<QRadioButton>(S("RBVerlaging"), S("Verlaging (-)"), richting);
    auto* rl = new QVBoxLayout(richting);
    rl->addWidget(FVerhoging);
    rl->addWidget(FVerlaging);
    gegevens->addWidget(richting);
    connect(FVerhoging, &QRadioButton::toggled, this, [this] { ToonRichting(); });

    FLAantal = Named<QLabel>(S("LAantal"), FGegevens);
    FAantal = Named<QSpinBox>(S("SEAantal"), FGegevens);
    FAantal->setRange(1, 5555);
    FAantal->setValue(1);
    FLAantal->setBuddy(FAantal);
    auto* aantal = new QHBoxLayout();
    aantal->addWidget(FLAantal);
    aantal->addWidget(FAantal);
    aantal->addStretch(1);
    gegevens->addLayout(aantal);
    ToonRichting();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTitel);
    layout->addWidget(FLijst);
    layout->addWidget(FGegevens);
    AddOkButton(S("Wijzigen"), S("BWijzigen"));
    AddCancelButton(S("Annuleren"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

void TWijzigZittendenDialog::showEvent(QShowEvent* event)
{
    setTijdstip(QDateTime::currentDateTime());
    TQumoDlg::showEvent(event);
}

void TWijzigZittendenDialog::ToonRichting()
{
    FLAantal->setText(FVerhoging->isChecked() ? S("Verhogen met") : S("Verlagen met"));
}

int TWijzigZittendenDialog::GetAantal() const
{
    return FAantal->value();
}

void TWijzigZittendenDialog::SetAantal(int aantal)
{
    FAantal->setValue(aantal);
}

bool TWijzigZittendenDialog::GetVerhoging() const
{
    return FVerhoging->isChecked();
}

void TWijzigZittendenDialog::SetVerhoging(bool verhoging)
{
    (verhoging ? FVerhoging : FVerlaging)->setChecked(true);
}

bool TWijzigZittendenDialog::GetIsIndicator() const
{
    return FIndicatorJa->isChecked();
}

void TWijzigZittendenDialog::SetIsIndicator(bool indicator)
{
    (indicator ? FIndicatorJa : FIndicatorNee)->setChecked(true);
}

QDateTime TWijzigZittendenDialog::Gettijdstip() const
{
    return QDateTime(FDatum->date(), FTijd->time());
}

void TWijzigZittendenDialog::setTijdstip(const QDateTime& moment)
{
    FDatum->setDate(moment.date());
    FTijd->setTime(QTime(moment.time().hour(), moment.time().minute()));
}

void TWijzigZittendenDialog::SetList(const QString& lijst)
{
    FLijst->setText(lijst);
    // Wide and high enough for the title, every line of the list and the data.
    const QSize nodig = layout()->sizeHint();
    resize(std::max(width(), nodig.width()), std::max(height(), nodig.height()));
}

QString TWijzigZittendenDialog::List() const
{
    return FLijst->text();
}

QString TWijzigZittendenDialog::AantalLabel() const
{
    return FLAantal->text();
}
