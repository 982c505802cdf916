#include "Frmbrowseklasgroepenperklas.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

TBrowseKlasgroepenPerKlasForm::TBrowseKlasgroepenPerKlasForm(QWidget* parent)
    : TBrowseKlasgroepenForm(parent, QStringLiteral("DSPBrowseKlasGroepenPerKlas"), QStringLiteral("KL_ID"))
{
    SetCaption(QStringLiteral("Klasgroepen per klas"));
}
