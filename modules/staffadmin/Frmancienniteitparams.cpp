/*
 * A dialog that collects a date and an optional school community and leaves the calculation to its
 * caller. The caller fills both boxes from its datasets and may set a starting date; each change
 * of the date text runs DatumChanged, which updates the label beside it and allows OK only for a
 * readable date. Afterwards the caller reads Datum and TheSG.
 */
#include "Frmancienniteitparams.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Tries the formats in turn and returns the first valid date: "1/9/2024" is read as 1 September
// 2024 by way of the second. Text that fits none, or an impossible day such as 31/02/2024, gives
// an invalid date.
QDate LeesDatum(const QString& text)
{
    for (const char* formaat : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(text.trimmed(), S(formaat));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

TAncienniteitParamsForm::TAncienniteitParamsForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("Bereken anciënniteiten"));
    FDatum = Named<QComboBox>(S("CBDatum"), this);
    FDatum->setEditable(true);
    FDatumExt = Named<QLabel>(S("LDatumExt"), this);
    FSG = Named<QComboBox>(S("CBSG"), this);
    // The empty first entry stands for no community; its data 0 matches the initial FTheSG.
    FSG->addItem(QString(), 0);

    auto* form = new QFormLayout();
    auto* datumRij = new QHBoxLayout();
    datumRij->addWidget(FDatum);
    datumRij->addWidget(FDatumExt);
    form->addRow(S("Op &datum"), datumRij);
    form->addRow(QString(), new QLabel(S("voor dienstanciënniteit en vaste benoeming"), this));
    form->addRow(S("&Sch. gem."), FSG);
    form->addRow(QString(), new QLabel(S("voor TADD"), this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* waarschuwing = new QLabel(S("TADD en vaste benoeming worden enkel voor de gekozen scholengemeenschap berekend."), this);
    waarschuwing->setWordWrap(true);
    layout->addWidget(waarschuwing);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FSG, &QComboBox::currentIndexChanged, this, [this] { FTheSG = FSG->currentData().toInt(); });
    connect(FDatum, &QComboBox::currentTextChanged, this, [this] { DatumChanged(); });
    adjustSize();
}

TAncienniteitParamsForm::~TAncienniteitParamsForm() = default;

// Appends to the box without clearing it, so a second call would list the years twice. It leaves
// the caller's dataset at its end. The item's data is the text that DatumChanged shows beside the
// box.
void TAncienniteitParamsForm::SetSchooljaren(TDataSet& schooljaren)
{
    schooljaren.First();
    while (!schooljaren.Eof()) {
        const QDate tot = schooljaren.FieldByName(S("SJ_GELDIGTOT"))->AsDate();
        const QDate ext = schooljaren.FieldByName(S("SJ_GELDIGEXT"))->AsDate();
        FDatum->addItem(tot.toString(S("dd/MM/yyyy")), ext.toString(S("dd/MM/yyyy")) + S("  ")
                                                           + schooljaren.FieldByName(S("SJ_OMSCHRIJVING"))->AsString());
        schooljaren.Next();
    }
}

void TAncienniteitParamsForm::SetScholengemeenschappen(TDataSet& scholengemeenschappen)
{
    scholengemeenschappen.First();
    while (!scholengemeenschappen.Eof()) {
        FSG->addItem(scholengemeenschappen.FieldByName(S("SG_NUMMER"))->AsString() + S(" ")
                         + scholengemeenschappen.FieldByName(S("SG_NAAMGEBRUIKER"))->AsString(),
                     scholengemeenschappen.FieldByName(S("SG_ID"))->AsInteger());
        scholengemeenschappen.Next();
    }
}

void TAncienniteitParamsForm::SetDatumText(const QString& text)
{
    FDatum->setEditText(text);
    // Called directly because the box sends no signal when the new text equals the old one.
    DatumChanged();
}

QDate TAncienniteitParamsForm::Datum() const
{
    return LeesDatum(FDatum->currentText());
}

// The label needs an exact match with a list entry, while OK needs only a valid date. Typing
// 30/6/2025 where the list has 30/06/2025 empties the label but leaves OK enabled.
void TAncienniteitParamsForm::DatumChanged()
{
    const int index = FDatum->findText(FDatum->currentText());
    FDatumExt->setText(index >= 0 ? FDatum->itemData(index).toString() : QString());
    FOK->setEnabled(Datum().isValid());
}
