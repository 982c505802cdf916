/*
 * Builds the input rows and flag boxes of a free-field tab and binds them to a record's fields by
 * composed names. The labels get positive tags for texts and negative ones for codes and are
 * gathered in the caller's list, so that a later pass can find and rename them by tag. The code
 * tables behind the look-ups depend on an institution: Instelling reads it from the current row
 * and Herlaad reopens the tables for it.
 */
#include "Vrijveldpagina.h"

#include "Iscolor.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>

namespace Vrijveldpagina {

QLabel* Label(QWidget* parent, const QString& tekst, int tag, const QString& naam)
{
    auto* label = Named<QLabel>(naam, tekst, parent);
    label->setProperty("tag", tag);
    return label;
}

// Numbers start at 1: with prefix "X_" the third row edits field "X_VRIJVELD3" in a box named
// "EX_VRIJVELD3". Labels are appended, so what the list already holds stays.
void VoegTekstenToe(QFormLayout& form, QWidget* parent, TDataSource* bron, const QString& prefix, int aantal,
                    int lengte, QList<QLabel*>& labels)
{
    for (int i = 1; i <= aantal; ++i) {
        auto* e = Named<TQumoDBEdit>(QStringLiteral("E%1VRIJVELD%2").arg(prefix).arg(i), parent);
        e->setMaxLength(lengte);
        e->Bind(bron, QStringLiteral("%1VRIJVELD%2").arg(prefix).arg(i));
        QLabel* label = Label(parent, QStringLiteral("Vrij veld %1").arg(i), i, QStringLiteral("LVrijVeld%1").arg(i));
        labels << label;
        form.addRow(label, e);
    }
}

void VoegParametersToe(QFormLayout& form, QWidget* parent, TDataSource* bron, const QString& prefix,
                       const QList<TInstellingParamClientDataset*>& lijsten, QList<QLabel*>& labels)
{
    for (int i = 1; i <= lijsten.size(); ++i) {
        auto* e = Named<TQumoLookupEdit>(QStringLiteral("E%1VRIJPARAM%2_FKP").arg(prefix).arg(i), parent);
        // Field number i uses list entry i - 1, so the order of `lijsten` decides which table
        // serves which field.
        e->SetLookupDataSet(lijsten.at(i - 1), QStringLiteral("P_ID"), QStringLiteral("P_OMSCHRIJVING"));
        e->Bind(bron, QStringLiteral("%1VRIJPARAM%2_FKP").arg(prefix).arg(i));
        e->SetRecordForm(QStringLiteral("TISParamsForm"), {QStringLiteral("IS_ID")});
        // The minus sign keeps code 1 apart from free text 1 when both labels are in the same
        // list.
        QLabel* label =
            Label(parent, QStringLiteral("Vrije parameter %1").arg(i), -i, QStringLiteral("LVrijParam%1").arg(i));
        labels << label;
        form.addRow(label, e);
    }
}

QList<TQumoDBCheckFlags*> Vlaggen(QWidget* parent, TDataSource* bron, const QString& veld)
{
    QList<TQumoDBCheckFlags*> vlaggen;
    for (int bit = 1; bit <= 10; ++bit) {
        auto* vlag = Named<TQumoDBCheckFlags>(QStringLiteral("CBVlag%1").arg(bit), parent);
        // The digit after the ampersand is the shortcut key. Flag 1 already uses the 1, so flag 10
        // takes its 0.
        vlag->setText(bit == 10 ? QStringLiteral("Vlag 1&0") : QStringLiteral("Vlag &%1").arg(bit));
        vlag->Bind(bron, veld, bit);
        vlaggen << vlag;
    }
    return vlaggen;
}

TQumoDBCheckFlags* Vlag(const QList<TQumoDBCheckFlags*>& vlaggen, int bit)
{
    for (TQumoDBCheckFlags* vlag : vlaggen)
        if (vlag->Bit() == bit)
            return vlag;
    return nullptr;
}

int Instelling(TDataSet* dataSet)
{
    // A closed or empty dataset has no current row to read, so it is ruled out before the field is
    // looked up.
    if (dataSet == nullptr || !dataSet->Active() || dataSet->IsEmpty())
        return -1;
    const TField* veld = dataSet->FindField(QStringLiteral("IS_ID"));
    if (veld == nullptr || veld->IsNull())
        return -1;
    return veld->AsInteger();
}

// The parameter is set while the table is closed, so that opening it reads the rows of the new
// institution. The value goes in as given, also the -1 that Instelling returns when there is none.
void Herlaad(const QList<TInstellingParamClientDataset*>& lijsten, int instelling)
{
    for (TInstellingParamClientDataset* lijst : lijsten) {
        lijst->Close();
        lijst->ParamByName(QStringLiteral("IS_ID"))->SetValue(instelling);
        lijst->Open();
    }
}

} // namespace Vrijveldpagina
