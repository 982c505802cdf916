// Writing and reading staff-platform answers in both key forms, 10 000 per
// run, beside nlohmann-json parsing and dumping the very same texts (what a
// peer without object mapping would pay), so the ratio shows the cost of the
// mapping itself.

#include "persona/PersonaAntwoorden.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace {

// Number of answers handled in one pass of a timed loop. The fixture and every SetItemsProcessed
// call use this one constant, so the reported rate stays a rate per answer when it changes.
constexpr int cAnswers = 10000;

// Builds one answer whose content follows from the index alone, so each run works on the same
// texts. Two messages are added, a warning and an information, so that a nested list is part of
// the measured work.
std::unique_ptr<TMaakPersoonAntwoord> MakeAnswer(int i)
{
    auto a = std::make_unique<TMaakPersoonAntwoord>();
    // The index is padded with zeros to twelve digits, which keeps all ids equally long: index 42
    // gives an id ending in 000000000042.
    a->Setpersoon_id(QStringLiteral("3b241101-e2bb-4255-8caf-%1").arg(i, 12, 10, QLatin1Char('0')));
    a->Setaanvraag_status(i % 2 ? TMaakPersoonAanvraagStatus::GEREGISTREERD : TMaakPersoonAanvraagStatus::VERWERKT);
    a->Setstamboeknummer(QString::number(10000000000LL + i));
    auto* w = a->informatie()->Add();
    w->Setidentificatie(QStringLiteral("W%1").arg(i));
    w->Setdiagnose(QStringLiteral("Adres onvolledig"));
    w->Set_type(TInformatieBerichtTye::WAARSCHUWING);
    auto* info = a->informatie()->Add();
    info->Setidentificatie(QStringLiteral("I%1").arg(i));
    info->Setdiagnose(QStringLiteral("Dossier wordt aangemaakt"));
    info->Set_type(TInformatieBerichtTye::INFORMATIE);
    return a;
}

// The same answers as objects, as QString texts and as UTF-8 texts. Entry i of each list belongs
// to answer i. The UTF-8 copies are made here so that no conversion falls inside the peer's
// timing.
struct TFixture
{
    std::vector<std::unique_ptr<TMaakPersoonAntwoord>> Answers;
    QStringList Compact;
    QStringList Names;
    std::vector<std::string> CompactUtf8;
    std::vector<std::string> NamesUtf8;

    TFixture()
    {
        for (int i = 0; i < cAnswers; ++i) {
            Answers.push_back(MakeAnswer(i));
            Compact.append(Answers.back()->ToJsonString(false));
            Names.append(Answers.back()->ToJsonString(true));
            CompactUtf8.push_back(Compact.back().toStdString());
            NamesUtf8.push_back(Names.back().toStdString());
        }
    }
};

// The fixture is built on the first call and then shared. Each benchmark calls this before its
// timed loop, so the cost of building stays out of the results.
const TFixture& Fixture()
{
    static const TFixture fixture;
    return fixture;
}

void BM_PersonaWrite(benchmark::State& state)
{
    const bool names = state.range(0) != 0;
    const TFixture& f = Fixture();
    for (auto _ : state) {
        qsizetype total = 0;
        for (const auto& a : f.Answers)
            total += a->ToJsonString(names).size();
        // Handing over the summed size keeps the compiler from dropping the writes as unused work.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * cAnswers);
    state.SetLabel(names ? "property names" : "compact");
}

void BM_PersonaRead(benchmark::State& state)
{
    const bool names = state.range(0) != 0;
    const TFixture& f = Fixture();
    const QStringList& texts = names ? f.Names : f.Compact;
    for (auto _ : state) {
        for (const QString& text : texts) {
            // A new object per text keeps the messages of an earlier read out of this one. Its
            // construction and destruction are therefore part of the measured time.
            TMaakPersoonAntwoord a;
            // This flag has the opposite sense of the one of ToJsonString: a text written with
            // true, for property names, is read with false.
            a.FromJsonString(text, !names);
            benchmark::DoNotOptimize(a.informatie()->Count());
        }
    }
    state.SetItemsProcessed(state.iterations() * cAnswers);
    state.SetLabel(names ? "property names" : "compact");
}

// The peer: the same texts parsed and dumped again, keys in order.
void BM_NlohmannParseDump(benchmark::State& state)
{
    const bool names = state.range(0) != 0;
    const TFixture& f = Fixture();
    const std::vector<std::string>& texts = names ? f.NamesUtf8 : f.CompactUtf8;
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& text : texts) {
            // ordered_json keeps the keys in the order of the text; the plain json type would sort
            // them and so do different work.
            const auto json = nlohmann::ordered_json::parse(text);
            total += json.dump().size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * cAnswers);
    state.SetLabel(names ? "property names" : "compact");
}

// The mapper's write and read together, to compare with the peer's pair.
void BM_PersonaReadWrite(benchmark::State& state)
{
    const bool names = state.range(0) != 0;
    const TFixture& f = Fixture();
    const QStringList& texts = names ? f.Names : f.Compact;
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString& text : texts) {
            TMaakPersoonAntwoord a;
            a.FromJsonString(text, !names);
            total += a.ToJsonString(names).size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * cAnswers);
    state.SetLabel(names ? "property names" : "compact");
}

} // namespace

// Argument 0 selects the compact form and 1 the property names; the functions read it through
// state.range(0).
BENCHMARK(BM_PersonaWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersonaRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersonaReadWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParseDump)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
