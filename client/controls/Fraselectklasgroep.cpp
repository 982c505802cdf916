#include "Fraselectklasgroep.h"

#include "Adminprefs.h"
#include "Fradropdownklasgroep.h"
#include "rtl/Literal.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbgrid.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {
constexpr auto cKlasGroepProvider = "DSPSelectKlasGroep";

QString rsSelecteerEen()
{
    return S("&Selecteer een %s");
}
QString rsMeervoudKlas()
{
    return S("sen");
}
QString rsMeervoudKlasGroep()
{
    return S("en");
}
} // namespace

TSelectKLasGroepFrame::TSelectKLasGroepFrame(QWidget* parent) : QWidget(parent), FCaptionSelect(rsSelecteerEen())
{
    CDSSelectKlasGroep = FData.CreateClientDataSet(S(cKlasGroepProvider));
    CDSSelectKlasGroep->SetReadOnly(true);
    CDSSelectKlasGroep->SetIndexFieldNames(S("KG_CODE"));
    CDSSelectKlasGroep->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KL_CODE", "Klas"},
                                  {"KL_OMSCHRIJVING", "Klas omschrijving"},
                                  {"KG_CODE", "Groep"},
                                  {"KG_OMSCHRIJVING", "Groep omschrijving"}});
        dataSet.HideFields({"KG_ID", "KG_VAKKENPAKKET_FK", "VK_ADMGROEP_FK"});
    };
    DSSelectKlasGroep = FData.CreateDataSource(CDSSelectKlasGroep);

    GBKlasGroep = new QGroupBox(this);
    GBKlasGroep->setObjectName(S("GBKlasGroep"));
    GBKlasGroep->setTitle(FCaptionSelect);
    GSelectKlasGroep = new TQumoDBgrid(GBKlasGroep);
    GSelectKlasGroep->setObjectName(S("GSelectKlasGroep"));
    GSelectKlasGroep->SetReadOnly(true);
    GSelectKlasGroep->SetDataSource(DSSelectKlasGroep);
    auto* inner = new QVBoxLayout(GBKlasGroep);
    inner->addWidget(GSelectKlasGroep);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GBKlasGroep);
}

TSelectKLasGroepFrame::~TSelectKLasGroepFrame() = default;

void TSelectKLasGroepFrame::ApplySettings()
{
    const bool groepen = Adminprefs::ToonKlasGroepen();
    // Which class-group columns show and how wide the class columns are is
    // the fields'.
    for (const char* name : {"KG_CODE", "KG_OMSCHRIJVING"})
        if (TField* field = CDSSelectKlasGroep->FindField(S(name)))
            field->SetVisible(groepen);
    for (const auto& [name, width] : {std::pair{"KL_CODE", 55}, std::pair{"KL_OMSCHRIJVING", 180}})
        if (TField* field = CDSSelectKlasGroep->FindField(S(name)))
            field->SetDisplayPixels(width);
    const QString word = groepen ? Fradropdownklasgroep::rsKlasGroep() : Fradropdownklasgroep::rsKlas();
    const QString ending = groepen ? rsMeervoudKlasGroep() : rsMeervoudKlas();
    GBKlasGroep->setTitle(Sysutils::Format(FCaptionSelect, {word, ending}));
}
