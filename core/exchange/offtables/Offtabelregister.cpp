/*
 * Builds the list of importer classes once and hands it, with the dependencies between rows, to a
 * TRegisteredImporters object. RegisterAll first registers the classes in list order and then
 * links rows, looking both ends of a link up by position in that same list. ClassByName searches
 * the list by name, so registration and lookup share one source.
 */
#include "exchange/offtables/Offtabelregister.h"

#include "exchange/offtables/Admgroepimporter.h"
#include "exchange/offtables/Beroepskwalificatieimporters.h"
#include "exchange/offtables/Codetabelimporters.h"
#include "exchange/offtables/Ingerichteambten.h"
#include "exchange/offtables/Mngicontacten.h"
#include "exchange/offtables/Duaalimporters.h"
#include "exchange/offtables/Instellingimporter.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "exchange/offtables/Structuuronderdeelimporters.h"
#include "exchange/offtables/Vwoimporters.h"

#include <QList>

namespace {

// The classes in registration (= import) order.
const QList<TTableImporterClass>& Classes()
{
    // Built on the first call and then reused. Position matters here: Dependencies() names rows by
    // their place in this list, so inserting, removing or moving a class means renumbering the
    // entries there.
    static const QList<TTableImporterClass> classes = {
        TNationaliteitImporter::StaticClass(),
        TAmbtCodes::StaticClass(),
        TVakCodesImporter::StaticClass(),
        TScholenAPIImporter::StaticClass(),
        TDienstonderbrekingImporter::StaticClass(),
        TBasisoptieImporter::StaticClass(),
        TStandaardTrajectenDuaal::StaticClass(),
        TPakketbijbasisoptieImporter::StaticClass(),
        TKwalificatieImporter::StaticClass(),
        TMNGIContactgegevens::StaticClass(),
        TBeroepsKwalificatieAPIImporter::StaticClass(),
        TDeelKwalificatieAPIImporter::StaticClass(),
        TStructuurOnderdeelGroepAPIImporter::StaticClass(),
        TStructuurOnderdeelImporter::StaticClass(),
        TStructuurOnderdeelParamsImporter::StaticClass(),
        TStructuurOnderdeelDetailsImporter::StaticClass(),
        TStudieBKImporter::StaticClass(),
        TOTrajectImporter::StaticClass(),
        TStructuurOnderdeelDetailItemImporter::StaticClass(),
        Admgroepimporter::TAdmgroep::StaticClass(),
        TADMGroepBasisoptie::StaticClass(),
        TOpleidingVWOImporter::StaticClass(),
        TOpleidingHistVwoImporter::StaticClass(),
        TStudiegebiedVwoImporter::StaticClass(),
        TIngerichteAmbtenImporter::StaticClass(),
        TIngerichteVakkenImporter::StaticClass(),
        TOpleidingStudiegebiedVWoImporter::StaticClass(),
        TModuleEpdVwoImporter::StaticClass(),
        TZwevendeModuleEpdVwo::StaticClass(),
        TAdmGroepKoppelingBKW::StaticClass(),
        TBeroepsKwalificatieDetailsAPIImporter::StaticClass(),
    };
    return classes;
}

// Dependencies by row number (1-based, as the register lists them).
struct TDependency
{
    int Row;
    QList<int> On;
};

const QList<TDependency>& Dependencies()
{
    // The entry {26, {2, 3}} makes TIngerichteVakkenImporter depend on TAmbtCodes and
    // TVakCodesImporter. Rows 13 to 19 have no entry, though they pass ids to one another, so
    // their order in Classes() has to stay as it is.
    static const QList<TDependency> list = {
        {8, {6}}, {9, {7}}, {20, {7}}, {21, {20}}, {25, {2}}, {26, {2, 3}},
        {27, {22, 24}}, {28, {22}}, {29, {24}}, {30, {20, 11}}, {31, {30}},
    };
    return list;
}

} // namespace

void Offtabelregister::RegisterAll(TRegisteredImporters& AImporters)
{
    // Registration is finished before the first link is made, because GetImporterInfo looks up
    // rows that must already exist.
    const QList<TTableImporterClass>& classes = Classes();
    for (TTableImporterClass cls : classes)
        AImporters.RegisterImporter(cls);
    for (const TDependency& d : Dependencies()) {
        // Rows count from 1 and the list from 0: row 8 is index 7, TPakketbijbasisoptieImporter,
        // and its dependency 6 is index 5, TBasisoptieImporter.
        TRegisteredImporter* row = AImporters.GetImporterInfo(classes.at(d.Row - 1));
        for (int on : d.On)
            row->AddDependencyImporter(classes.at(on - 1));
    }
}

TTableImporterClass Offtabelregister::ClassByName(const QString& AClassName)
{
    // The comparison is exact, including upper and lower case.
    for (TTableImporterClass cls : Classes()) {
        if (cls->ClassName() == AClassName)
            return cls;
    }
    return nullptr;
}
