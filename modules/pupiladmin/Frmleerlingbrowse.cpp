#include "Frmleerlingbrowse.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"

#include <QHeaderView>
#include <QStringList>
#include <QVBoxLayout>

#include <utility>

TLeerlingBrowseForm::TLeerlingBrowseForm(QWidget* parent)
    : TQumoDBForm(parent)
    , FLeerlingen(std::make_unique<TQumoClientDataSet>(QStringLiteral("DSPLeerlingen")))
    , FSource(std::make_unique<TDataSource>(FLeerlingen.get()))
{
    SetCaption(QStringLiteral("Leerlingen overzicht"));
    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(QStringLiteral("GRLeerlingen"));
    FGrid->SetDataSource(FSource.get());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FGrid);
    SetMainDataSource(FSource.get());
    resize(900, 520);
}

TLeerlingBrowseForm::~TLeerlingBrowseForm()
{
    // The grid observes the data source; it goes before the source does.
    delete FGrid;
    FGrid = nullptr;
}

void TLeerlingBrowseForm::InitDataModule()
{
    FLeerlingen->Open();
    static const std::pair<const char*, const char*> titles[] = {
        {"LL_NAAM", "Naam"},           {"LL_VOORNAAM", "Voornaam"},        {"KL_CODE", "Klas"},
        {"LL_GESLACHT", "Geslacht"},   {"LL_GEBOORTEDATUM", "Geboren"},    {"LA_STRAAT", "Straat"},
        {"LA_HUISNUMMER", "Nr"},       {"LA_POSTNUMMER", "Postnr"},        {"LA_GEMEENTE", "Gemeente"},
        {"LL_EMAIL", "E-mail"},        {"LL_GSM", "GSM"},                  {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
    };
    for (const auto& [field, title] : titles)
        FGrid->SetColumnTitle(QString::fromLatin1(field), QString::fromUtf8(title));
    FGrid->HideColumns({QStringLiteral("LL_ID"), QStringLiteral("LL_NAAMSORT"), QStringLiteral("LL_VOORNAAMSORT"),
                        QStringLiteral("LL_FLAGS"), QStringLiteral("LL_VERANDERDDOOR"),
                        QStringLiteral("LL_VERANDERDOP")});
    // The class next to the name, as on a class list.
    const int klas = FGrid->ColumnByName(QStringLiteral("KL_CODE"));
    const int voornaam = FGrid->ColumnByName(QStringLiteral("LL_VOORNAAM"));
    if (klas >= 0 && voornaam >= 0) {
        QHeaderView* header = FGrid->horizontalHeader();
        const int from = header->visualIndex(klas);
        const int after = header->visualIndex(voornaam);
        header->moveSection(from, from > after ? after + 1 : after);
    }
}
