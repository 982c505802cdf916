#include "Dlgwijzigzittenden.h"

#include "rtl/Literal.h"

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
    FTitel = new QLabel(S("Wijzig voor volgende capaciteiten:"), this);
    FTitel->setObjectName(S("LTitel"));
    FLijst = new QLabel(this);
    FLijst->setObjectName(S("LLijst"));
    FLijst->setTextFormat(Qt::PlainText);

    FGegevens = new QWidget(this);
    FGegevens->setObjectName(S("PGegevens"));
    auto* gegevens = new QVBoxLayout(FGegevens);
    gegevens->setContentsMargins(0, 0, 0, 0);
    FDatum = new QDateEdit(FGegevens);
    FDatum->setObjectName(S("DEDatum"));
    FDatum->setDisplayFormat(S("dd/MM/yyyy"));
    FDatum->setCalendarPopup(true);
    FTijd = new QTimeEdit(FGegevens);
    FTijd->setObjectName(S("TETijd"));
    FTijd->setDisplayFormat(S("HH:mm"));
    auto* moment = new QHBoxLayout();
    moment->addWidget(new QLabel(S("Tijdstip van verandering"), FGegevens));
    moment->addWidget(FDatum);
    moment->addWidget(FTijd);
    moment->addStretch(1);
    gegevens->addLayout(moment);

    auto* indicator = new QGroupBox(S("Is/zijn het indicator leerling(en) ? "), FGegevens);
    indicator->setObjectName(S("RGIndicator"));
    FIndicatorJa = new QRadioButton(S("Ja, indicator leerling"), indicator);
    FIndicatorJa->setObjectName(S("RBIndicatorJa"));
    FIndicatorNee = new QRadioButton(S("Nee, niet indicator leerling"), indicator);
    FIndicatorNee->setObjectName(S("RBIndicatorNee"));
    FIndicatorNee->setChecked(true);
    auto* il = new QVBoxLayout(indicator);
    il->addWidget(FIndicatorJa);
    il->addWidget(FIndicatorNee);
    gegevens->addWidget(indicator);

    auto* richting = new QGroupBox(S("Is het een verhoging (+) of een verlaging (-) ?"), FGegevens);
    richting->setObjectName(S("RGRichting"));
    FVerhoging = new QRadioButton(S("Verhoging (+)"), richting);
    FVerhoging->setObjectName(S("RBVerhoging"));
    FVerhoging->setChecked(true);
    FVerlaging = new QRadioButton(S("Verlaging (-)"), richting);
    FVerlaging->setObjectName(S("RBVerlaging"));
    auto* rl = new QVBoxLayout(richting);
    rl->addWidget(FVerhoging);
    rl->addWidget(FVerlaging);
    gegevens->addWidget(richting);
    connect(FVerhoging, &QRadioButton::toggled, this, [this] { ToonRichting(); });

    FLAantal = new QLabel(FGegevens);
    FLAantal->setObjectName(S("LAantal"));
    FAantal = new QSpinBox(FGegevens);
    FAantal->setObjectName(S("SEAantal"));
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
