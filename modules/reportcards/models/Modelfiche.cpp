/*
 * Builds the opening rows of a model screen's form: each editor is created on the panel, bound to
 * the data source under a prefixed field name and then handed to AddRow, which names it, pairs it
 * with a caption and appends the row.
 */
#include "models/Modelfiche.h"

#include "widgets/Dbcontrols.h"

#include <QFormLayout>
#include <QLabel>
#include <QString>

namespace Modelfiche {

void AddRow(QFormLayout* form, QWidget* fiche, const char* caption, const char* name, QWidget* editor)
{
    editor->setObjectName(QString::fromUtf8(name));
    auto* label = new QLabel(QString::fromUtf8(caption), fiche);
    label->setBuddy(editor);
    form->addRow(label, editor);
}

void AddModelFields(QFormLayout* form, QWidget* fiche, TDataSource* source, const QString& prefix,
                    const char* vanCaption, const char* totCaption)
{
    // Returns a temporary byte array, so constData() is valid only until the end of the calling
    // statement; AddRow turns it into a QString before that. With prefix "RM", the field "CODE"
    // gives the editor name "ERMCODE".
    const auto naam = [&prefix](const char* field) { return (QStringLiteral("E") + prefix + QLatin1String(field)).toUtf8(); };
    auto* code = new TQumoDBEdit(fiche);
    code->Bind(source, prefix + QStringLiteral("CODE"));
    code->setMaxLength(5);
    AddRow(form, fiche, "&Code", naam("CODE").constData(), code);
    auto* omschrijving = new TQumoDBEdit(fiche);
    omschrijving->Bind(source, prefix + QStringLiteral("OMSCHRIJVING"));
    omschrijving->setMaxLength(80);
    AddRow(form, fiche, "&Omschrijving", naam("OMSCHRIJVING").constData(), omschrijving);
    auto* van = new TQumoDBDateEdit(fiche);
    van->Bind(source, prefix + QStringLiteral("VAN"));
    AddRow(form, fiche, vanCaption, naam("VAN").constData(), van);
    auto* tot = new TQumoDBDateEdit(fiche);
    tot->Bind(source, prefix + QStringLiteral("TOT"));
    AddRow(form, fiche, totCaption, naam("TOT").constData(), tot);
}

} // namespace Modelfiche
