/*
 * Lists the institution groups of all types and shows each row's type number as text, through a
 * calculated field that a static look-up fills.
 */
#include "Frmafwbrowseinstellingsgroep.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "exchange/sync/Qumoexternalsync.h"

TAfwBrowseInstellingsGroepForm::TAfwBrowseInstellingsGroepForm(QWidget* parent) : TBrowseInstellingsgroepForm(parent)
{
    SetCaption(QStringLiteral("LL Afwezigheden Overzicht Instellingsgroepen"));
    SetTabCaption(QStringLiteral("Instellingsgroepen"));
    SetGroup(QStringLiteral("Afwezigheden"));
    // Every type of group.
    SetParamValue(QStringLiteral("IG_TYPE"), -1);
    TQumoClientDataSet* groups = CDSBrowse();
    // The text exists on the client alone. Its handler captures nothing, because TypeDescription
    // is static and needs no form.
    groups->AddCalcField(QStringLiteral("IG_TYPEDESC"), TFieldType::ftString, 25);
    groups->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(QStringLiteral("IG_TYPEDESC"))
            ->SetAsString(TypeDescription(dataSet.FieldByName(QStringLiteral("IG_TYPE"))->AsInteger()));
    };
    SetColumns({{QStringLiteral("IG_CODE"), QStringLiteral("Code")},
                {QStringLiteral("IG_NAAM"), QStringLiteral("Naam")},
                {QStringLiteral("IG_TYPEDESC"), QStringLiteral("Type")}});
}

QString TAfwBrowseInstellingsGroepForm::TypeDescription(int type)
{
    // The first entry with the same number wins. A number the table lacks ends in a null string,
    // so its cell stays blank.
    for (const TInstellingGroep& groep : cInstellingGroeptypes)
        if (int(groep.Typegroep) == type)
            return QString::fromLatin1(groep.Omschrijving);
    return QString();
}
